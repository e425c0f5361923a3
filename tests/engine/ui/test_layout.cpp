// Canvas scaling and UiRect layout on the screen shapes the game runs on.
#include "UiFixture.h"

#include "engine/ui/AspectRatioFitter.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Lays out elements on the fixture's canvas for several screen sizes and compares where they land
// with positions worked out by hand. Each check sets the size override, calls layoutAll() and only
// then reads corners or sizes. Offsets count y upwards and screen points count it downwards, so a
// raised element is expected at a smaller screen y.
struct ScreenCase {
    Vec2 screen;
    float scale;       // screen pixels per reference pixel
    Vec2 canvasSize;   // in reference pixels
};
// The scale is the smaller of width / 1920 and height / 1080. For 2048x1536 these are 1.067 and
// 1.422, so 1.067 wins and the canvas becomes 1536 / 1.067 = 1440 high.
const ScreenCase kScreens[] = {
    {{1280, 720}, 1280.f / 1920.f, {1920, 1080}},    // 16:9
    {{2400, 1080}, 1.f, {2400, 1080}},               // 20:9 phone: wider canvas
    {{2048, 1536}, 2048.f / 1920.f, {1920, 1440}},   // 4:3 tablet: taller canvas
};

void expectNear(Vec2 a, Vec2 b, const char* what, Vec2 screen) {
    EXPECT_NEAR(a.x, b.x, 0.05f) << what << " at " << screen.x << "x" << screen.y;
    EXPECT_NEAR(a.y, b.y, 0.05f) << what << " at " << screen.x << "x" << screen.y;
}
}  // namespace

TEST_F(UiTest, CanvasScalesSoTheReferenceAreaFitsAndAnchorsFollowTheEdges) {
    Object* topLeft = element("SolUst", nullptr, {40, -40}, {200, 100});
    topLeft->get<UiRect>()->anchor({0, 1});
    Object* bottomRight = element("SagAlt", nullptr, {-40, 40}, {200, 100});
    bottomRight->get<UiRect>()->anchor({1, 0});
    Object* bar = element("UstSerit", nullptr, {0, 0}, {0, 120});
    auto* br = bar->get<UiRect>();
    // Anchors on both side edges with a width of 0 make the bar as wide as the canvas; the top
    // pivot hangs its 120 down from the edge.
    br->anchorMin = {0, 1};
    br->anchorMax = {1, 1};
    br->pivot = {0.5f, 1};
    Object* design = element("Tasarim", nullptr, {0, 0}, {1920, 1080});   // the whole reference area

    for (const auto& c : kScreens) {
        setScreenSizeOverride(c.screen);
        layoutAll();
        EXPECT_NEAR(canvas->scale(), c.scale, 1e-4f);
        expectNear(canvas->size(), c.canvasSize, "canvas size", c.screen);

        Vec2 q[4];
        ASSERT_TRUE(screenCorners(*topLeft, q));
        expectNear(q[0], {40 * c.scale, 40 * c.scale}, "top-left corner", c.screen);
        expectNear(q[2], {240 * c.scale, 140 * c.scale}, "top-left element's far corner", c.screen);

        ASSERT_TRUE(screenCorners(*bottomRight, q));
        expectNear(q[2], {c.screen.x - 40 * c.scale, c.screen.y - 40 * c.scale}, "bottom-right corner", c.screen);

        ASSERT_TRUE(screenCorners(*bar, q));
        expectNear(q[0], {0, 0}, "bar left", c.screen);
        expectNear(q[2], {c.screen.x, 120 * c.scale}, "bar right", c.screen);

        ASSERT_TRUE(screenCorners(*design, q));
        for (auto& p : q) {
            EXPECT_GE(p.x, -0.5f);
            EXPECT_LE(p.x, c.screen.x + 0.5f);
            EXPECT_GE(p.y, -0.5f);
            EXPECT_LE(p.y, c.screen.y + 0.5f);
        }
    }
}

TEST_F(UiTest, ChildrenLayOutInTheirParentsRectAndFollowItsTransform) {
    Object* panel = element("Panel", nullptr, {100, 0}, {600, 400});
    Object* knob = element("Dugme", panel, {0, 0}, {50, 50});
    auto* kr = knob->get<UiRect>();
    kr->anchorMin = kr->anchorMax = {1, 0.5f};   // right edge, middle
    kr->pivot = {1, 0.5f};
    Object* inner = element("Ic", panel, {0, 0}, {0, 0});
    inner->get<UiRect>()->fill(20);

    for (const auto& c : kScreens) {
        setScreenSizeOverride(c.screen);
        layoutAll();
        Vec2 mid{c.screen.x / 2, c.screen.y / 2};
        // The panel's right edge is 300 from its centre and half the knob's width comes back off:
        // 100 + 300 - 25 = 375 reference pixels right of the middle.
        expectNear(center(*knob), {mid.x + (100 + 300 - 25) * c.scale, mid.y}, "knob", c.screen);
        Vec2 q[4];
        ASSERT_TRUE(screenCorners(*inner, q));
        expectNear(q[0], {mid.x + (100 - 300 + 20) * c.scale, mid.y - (200 - 20) * c.scale}, "padded fill", c.screen);
    }

    // The parent doubled in size and turned a quarter: the knob goes with it.
    setScreenSizeOverride(Vec2{1920, 1080});
    // The knob's centre sits 275 right of the panel's. Doubled that is 550, and the quarter turn
    // points it straight up, to y = 540 - 550 = -10.
    panel->localScale = {2, 2, 1};
    panel->localRotation = 90;
    layoutAll();
    expectNear(center(*knob), {960 + 100, 540 - 275 * 2}, "knob of the turned panel", {1920, 1080});
}

TEST_F(UiTest, MovingAUiObjectByItsTransformMovesItsAnchoredPosition) {
    Object* o = element("Kutu", nullptr, {10, 20}, {100, 100});
    setScreenSizeOverride(Vec2{1920, 1080});
    layoutAll();
    o->localPosition.x += 50;   // as code or an animation would
    // Layout takes the move into anchoredPosition, 10 + 50 = 60, instead of putting the box back.
    // Were the second pass to add it again, the result would be 110.
    layoutAll();
    layoutAll();                // a second pass changes nothing
    EXPECT_NEAR(o->get<UiRect>()->anchoredPosition.x, 60, 1e-4f);
    expectNear(center(*o), {960 + 60, 540 - 20}, "moved box", {1920, 1080});
}

// The parent is 2400x1080, wider than 4:3. Fitting is limited by the height, 1080 * 4/3 = 1440
// wide; enveloping by the width, 2400 * 3/4 = 1800 high, which overhangs 360 above and below.
TEST_F(UiTest, AspectRatioFitterFitsOrEnvelopesTheParent) {
    Object* fit = element("Sigdir", nullptr, {0, 0}, {0, 0});
    fit->add<AspectRatioFitter>(AspectRatioFitter::Mode::FitInParent, 4.f / 3.f);
    Object* env = element("Kapla", nullptr, {0, 0}, {0, 0});
    env->add<AspectRatioFitter>(AspectRatioFitter::Mode::EnvelopeParent, 4.f / 3.f);
    setScreenSizeOverride(Vec2{2400, 1080});
    layoutAll();
    Vec2 fs = fit->get<UiRect>()->rect().size(), es = env->get<UiRect>()->rect().size();
    EXPECT_NEAR(fs.x, 1440, 0.1f);
    EXPECT_NEAR(fs.y, 1080, 0.1f);
    EXPECT_NEAR(es.x, 2400, 0.1f);
    EXPECT_NEAR(es.y, 1800, 0.1f);
    expectNear(center(*env), {1200, 540}, "envelope centre", {2400, 1080});
}
