// A line draws only the points its shape needs on screen. Wherever points are dropped, the line
// must still cover the pixels it covered, keep its ends and its corners, and keep its colours;
// and a stroke that grows point by point must end up exactly as one given all its points.
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// The corners resampled every `step` world units along each straight piece (the corners
// themselves included): the same shape, drawn from many more points.
std::vector<Vec3> resample(const std::vector<Vec2>& corners, float step) {
    std::vector<Vec3> out;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        Vec2 a = corners[i], d = corners[i + 1] - a;
        int n = std::max(1, int(std::ceil(d.length() / step)));
        for (int k = 0; k < n; ++k) out.push_back({a.x + d.x * float(k) / float(n), a.y + d.y * float(k) / float(n), 0});
    }
    out.push_back({corners.back().x, corners.back().y, 0});
    return out;
}

// The point at `t` (0..1) of the polyline's length.
Vec2 pointAlong(const std::vector<Vec2>& corners, float t) {
    float total = 0;
    for (size_t i = 0; i + 1 < corners.size(); ++i) total += (corners[i + 1] - corners[i]).length();
    float at = t * total;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        Vec2 d = corners[i + 1] - corners[i];
        float len = d.length();
        if (at <= len) return corners[i] + d * (at / len);
        at -= len;
    }
    return corners.back();
}

std::vector<Vec3> asPoints(const std::vector<Vec2>& corners) {
    std::vector<Vec3> out;
    for (Vec2 c : corners) out.push_back({c.x, c.y, 0});
    return out;
}

Picture wholeFrame() { return captureScreen({0, 0, int(screenSize().x), int(screenSize().y)}); }

bool lit(const Picture& p, int x, int y) {
    if (x < 0 || y < 0 || x >= p.width || y >= p.height) return false;
    size_t i = (size_t(y) * size_t(p.width) + size_t(x)) * 3;
    return p.pixels[i] | p.pixels[i + 1] | p.pixels[i + 2];
}

int litCount(const Picture& p) {
    int n = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) n += lit(p, x, y);
    return n;
}

// Pixels lit in `a` with nothing lit in `b` at or next to them: where the two lines part by more
// than the rasteriser's own pixel of play (it puts corners on whole pixels).
int litFarFrom(const Picture& a, const Picture& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            if (!lit(a, x, y)) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = lit(b, x + dx, y + dy);
            n += !near;
        }
    return n;
}

struct ThinCase {
    const char* name;
    std::vector<Vec2> corners;
    float widthStart, widthEnd;
    int caps;
    bool roundJoins;
    bool gradient;
    float step;          // spacing of the dense points, world units
    float halfHeight;    // the camera's, when the line is compared
};

class DenseLine : public RenderTest, public ::testing::WithParamInterface<ThinCase> {
protected:
    LineRenderer& line(const ThinCase& c) {
        auto& l = World::create("cizgi")->add<LineRenderer>();
        l.widthStart = c.widthStart;
        l.widthEnd = c.widthEnd;
        l.capVertices = c.caps;
        l.roundJoins = c.roundJoins;
        l.colorStart = {1, 0.8f, 0.1f, 1};
        l.colorEnd = c.gradient ? Color{0.1f, 0.2f, 1, 1} : l.colorStart;
        return l;
    }
};

}  // namespace

// The same shape from its corners and from points a tenth of a pixel apart: the dense one is
// drawn from a fraction of its points, with the gradient's colours, and lights the same pixels
// but for the rasteriser's pixel of play along an edge. A corner cut, an end lost or a tolerance
// that does not follow the zoom shows as pixels farther apart than that.
TEST_P(DenseLine, CoversThePixelsOfItsCornersWithAFractionOfItsPoints) {
    const ThinCase& c = GetParam();
    camera->halfHeight = 5;   // drawn first at the usual zoom, then compared at the case's zoom
    LineRenderer& l = line(c);
    std::vector<Vec3> dense = resample(c.corners, c.step);
    l.setPoints(dense);
    App::get().frame();
    camera->halfHeight = c.halfHeight;
    App::get().frame();
    Picture fromDense = wholeFrame();
    EXPECT_LT(l.indices().size() / 3, dense.size() / 4) << c.name << ": " << dense.size() << " points";
    if (c.gradient) {
        // The colour along the dense line is the gradient's at that length (a round join has the
        // colour of its corner, a few steps off right beside it).
        for (float t = 0.05f; t < 0.96f; t += 0.05f) {
            unsigned got = pixelAt(pointAlong(c.corners, t));
            Color want = lerp(l.colorStart, l.colorEnd, t);
            EXPECT_NEAR(int(got >> 16), want.r * 255.f, 6.f) << c.name << " at " << t;
            EXPECT_NEAR(int((got >> 8) & 0xff), want.g * 255.f, 6.f) << c.name << " at " << t;
            EXPECT_NEAR(int(got & 0xff), want.b * 255.f, 6.f) << c.name << " at " << t;
        }
    }

    // Its corners and ends are where the points put them: every corner's point and the outer
    // side of its turn are drawn, and the caps reach as far beyond the ends as they should.
    auto litAt = [&](Vec2 w) {
        Vec2 s = camera->worldToScreen(w);
        return lit(fromDense, int(s.x), int(s.y));
    };
    auto unit = [](Vec2 v) { return v * (1.f / v.length()); };
    float px = 1.f / camera->pixelsPerUnit();
    size_t n = c.corners.size();
    for (size_t k = 0; k < n; ++k) {
        Vec2 at = c.corners[k];
        // At an end its own width; at a corner between, at least the narrower end's.
        float hw = 0.5f * (k == 0 ? c.widthStart : k + 1 == n ? c.widthEnd : std::min(c.widthStart, c.widthEnd));
        EXPECT_TRUE(litAt(at)) << c.name << ": corner " << k;
        if (k == 0 || k + 1 == n) {
            Vec2 out = k == 0 ? unit(at - c.corners[1]) : unit(at - c.corners[n - 2]);
            EXPECT_TRUE(litAt(at + out * (0.5f * hw))) << c.name << ": cap at end " << k;
            EXPECT_FALSE(litAt(at + out * (hw + 2 * px))) << c.name << ": beyond end " << k;
        } else {
            Vec2 outer = unit(unit(at - c.corners[k - 1]) + unit(at - c.corners[k + 1]));
            if (0.5f * hw > px) {
                EXPECT_TRUE(litAt(at + outer * (0.5f * hw))) << c.name << ": outside of corner " << k;
            }
        }
    }

    l.setPoints(asPoints(c.corners));
    App::get().frame();
    Picture fromCorners = wholeFrame();
    ASSERT_GT(litCount(fromCorners), 500) << c.name;
    EXPECT_EQ(litFarFrom(fromCorners, fromDense), 0) << c.name << ": lost from the dense line";
    EXPECT_EQ(litFarFrom(fromDense, fromCorners), 0) << c.name << ": added by the dense line";
}

// The screen is 320x180; at a half height of 5 a world unit is 18 pixels.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DenseLine,
    ::testing::Values(
        ThinCase{"zigzag", {{-7, -2}, {-5, 2}, {-3, -2}, {-1, 2}, {1, -2}, {3, 2}, {5, -2}, {7, 2}}, 0.4f, 0.4f, 6,
                 false, false, 1 / 180.f, 5},
        ThinCase{"hairpins", {{-6, 0}, {5, 0}, {-6, -0.6f}, {5, -1.4f}, {0, 3}, {0.3f, -3}}, 0.8f, 0.8f, 8, true,
                 false, 1 / 180.f, 5},
        ThinCase{"taper", {{-7, -3}, {0, 3}, {7, -3}, {7.5f, 3}}, 0.2f, 0.9f, 4, false, true, 1 / 180.f, 5},
        ThinCase{"roundTaper", {{-7, 3}, {-2, -3}, {3, 3}, {6, -2}}, 0.9f, 0.2f, 6, true, true, 1 / 180.f, 5},
        // 0.01 world units is a fifth of a pixel at the usual zoom and 7 pixels zoomed in.
        ThinCase{"tinyZigzagZoomedIn",
                 {{-0.1f, 0}, {-0.06f, 0.01f}, {-0.02f, -0.01f}, {0.02f, 0.01f}, {0.06f, -0.01f}, {0.1f, 0}},
                 0.006f, 0.006f, 4, false, false, 1 / 7500.f, 0.12f}),
    [](const ::testing::TestParamInfo<ThinCase>& i) { return std::string(i.param.name); });

// A finger's stroke, one point a frame: a straight run, a sharp turn, a finger held still and
// waves. Built by extending, it must be exactly the stroke given all its points at once,
// with its last point drawn.
struct GrowCase { const char* name; bool roundJoins; int caps; };

class GrowingStroke : public RenderTest, public ::testing::WithParamInterface<GrowCase> {};

TEST_P(GrowingStroke, EndsUpAsTheStrokeGivenAllItsPointsAtOnce) {
    const GrowCase& c = GetParam();
    std::vector<Vec3> path;
    for (int i = 0; i < 120; ++i) path.push_back({-6.f + 0.05f * float(i), 0, 0});                 // straight
    for (int i = 0; i < 80; ++i) path.push_back({0, 0.04f * float(i), 0});                         // sharp turn up
    for (int i = 0; i < 30; ++i) path.push_back({0, 3.2f, 0});                                     // held still
    for (int i = 0; i < 200; ++i)
        path.push_back({0.025f * float(i), 3.2f - 0.03f * float(i) + 0.3f * std::sin(float(i) * 0.1f), 0});   // waves
    auto make = [&](const char* name) -> LineRenderer& {
        auto& l = World::create(name)->add<LineRenderer>();
        l.roundJoins = c.roundJoins;
        l.capVertices = c.caps;
        l.setWidth(0.5f);
        l.setColor({0.2f, 0.7f, 0.3f, 1});
        return l;
    };
    LineRenderer& grown = make("parmak");
    for (const Vec3& p : path) {
        grown.appendPoint(p);
        App::get().frame();
    }
    // Built once its first points were there (two, for a mitred line); every later point only
    // extended it.
    EXPECT_LE(grown.rebuildCount(), 2u) << c.name;
    EXPECT_EQ(grown.extendCount(), path.size() - grown.rebuildCount()) << c.name;
    LineRenderer& whole = make("butun");
    whole.setPoints(path);
    App::get().frame();

    const auto& a = grown.geometry();
    const auto& b = whole.geometry();
    ASSERT_EQ(a.size(), b.size()) << c.name;
    for (size_t i = 0; i < a.size(); ++i) {
        ASSERT_EQ(a[i].position.x, b[i].position.x) << c.name << " vertex " << i;
        ASSERT_EQ(a[i].position.y, b[i].position.y) << c.name << " vertex " << i;
    }
    EXPECT_EQ(grown.indices(), whole.indices()) << c.name;
    EXPECT_LT(a.size(), path.size()) << c.name;   // and it was thinned

    // The last point is drawn: the stroke reaches its end (and, being round, a little beyond).
    whole.setEnabled(false);
    App::get().frame();
    Vec2 end = path.back().xy(), d = end - path[path.size() - 2].xy();
    d = d * (1.f / d.length());
    EXPECT_NE(pixelAt(end + d * 0.2f), 0u) << c.name;
    EXPECT_EQ(pixelAt(end + d * 0.5f), 0u) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Joins, GrowingStroke,
                         ::testing::Values(GrowCase{"round", true, 8}, GrowCase{"mitred", false, 6}),
                         [](const ::testing::TestParamInfo<GrowCase>& i) { return std::string(i.param.name); });
