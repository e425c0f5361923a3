#include "engine/render/LineRenderer.h"

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
// How far the drawn line may stray from its points, and a round piece fall inside its circle,
// in pixels. The software rasteriser puts every corner on a whole pixel, so neither shows.
constexpr float kStrayPx = 0.25f;
// How many steps (of 255) a channel of the gradient may change along one segment, which then
// has a single colour.
constexpr int kFlatSteps = 2;

Vec2 normalized(Vec2 v) {
    float l = v.length();
    return l > 1e-9f ? v * (1.f / l) : Vec2{0, 0};
}
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 rotated(Vec2 v, float a) {
    float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
SDL_Vertex vert(Vec2 p, SDL_Color c) { return {{p.x, p.y}, c, {0, 0}}; }
SDL_Color tinted(Color k, Color tint) { return Renderer::toSdl({k.r * tint.r, k.g * tint.g, k.b * tint.b, k.a * tint.a}); }

// The view's largest stretch (pixels per line unit) in half-octave steps, rounded down; false
// for a view that flattens the line.
bool scaleStepOf(const Affine& v, int& step) {
    float s = v.a * v.a + v.b * v.b + v.c * v.c + v.d * v.d, det = v.a * v.d - v.b * v.c;
    float stretch = std::sqrt(0.5f * (s + std::sqrt(std::max(s * s - 4.f * det * det, 0.f))));
    if (!(stretch > 1e-6f) || !std::isfinite(stretch)) return false;
    step = int(std::floor(2.f * std::log2(stretch)));
    return true;
}

// The points strictly inside an arc round `at`: from the direction `from` turning by `angle`
// radians in `segs` chords.
void arcInside(std::vector<Vec2>& out, Vec2 at, Vec2 from, float angle, int segs, float radius) {
    for (int k = 1; k < segs; ++k) out.push_back(at + rotated(from, angle * float(k) / float(segs)) * radius);
}

// The same for a circle of `segs` corners at the fixed angles 2*pi*k/segs (a round join's disc
// keeps its corners where they are however the line turns): those strictly inside the arc from
// the direction `from` turning by `angle`.
void circleInside(std::vector<Vec2>& out, Vec2 at, Vec2 from, float angle, int segs, float radius) {
    const float step = 2 * kPi / float(segs), eps = 1e-3f;
    float a0 = std::atan2(from.y, from.x);
    auto corner = [&](int k) {
        int m = ((k % segs) + segs) % segs;
        float ang = 2 * kPi * float(m) / float(segs);
        out.push_back(at + Vec2{std::cos(ang), std::sin(ang)} * radius);
    };
    if (angle > 0)
        for (int k = int(std::floor((a0 + eps) / step)) + 1; float(k) * step < a0 + angle - eps; ++k) corner(k);
    else
        for (int k = int(std::ceil((a0 - eps) / step)) - 1; float(k) * step > a0 + angle + eps; --k) corner(k);
}
}  // namespace

void LineRenderer::setPoints(std::vector<Vec3> pts) {
    points_ = std::move(pts);
    dirty_ = true;
    appendOnly_ = false;
}

void LineRenderer::setPoint(int i, Vec3 p) {
    if (i < 0 || size_t(i) >= points_.size()) return;
    if (points_[size_t(i)] == p) return;
    points_[size_t(i)] = p;
    dirty_ = true;
    appendOnly_ = false;
}

void LineRenderer::appendPoint(Vec3 p) {
    if (!dirty_) {
        appendOnly_ = true;   // everything up to builtPoints_ is still right
        dirty_ = true;
    }
    points_.push_back(p);
}

void LineRenderer::setPointCount(int n) {
    n = std::max(0, n);
    if (size_t(n) == points_.size()) return;
    points_.resize(size_t(n));
    dirty_ = true;
    appendOnly_ = false;
}

// The top of the scale step: the line is built for the largest scale of its step.
float LineRenderer::pixelsPerUnit() const {
    return scaleStep_ == kNoView ? 0.f : std::exp2(float(scaleStep_ + 1) * 0.5f);
}

// Pieces for an arc of `angle` radians and `radius` line units: enough that no chord falls more
// than kStrayPx inside the circle on screen, at most `most` (and all of them with no view yet).
int LineRenderer::arcSegments(float angle, float radius, int most) const {
    float r = radius * pixelsPerUnit();
    if (r <= 0.f) return most;
    if (r <= kStrayPx) return std::min(most, 1);
    float step = 2.f * std::acos(1.f - kStrayPx / r);   // the widest angle one chord may span
    return std::clamp(int(std::ceil(angle / step)), 1, most);
}

// A convex piece, fanned from its first corner. Pieces that meet share the very same corner
// values, so the software rasteriser leaves no pinholes along their seams.
void LineRenderer::addConvex(const std::vector<Vec2>& poly, SDL_Color c) {
    int first = int(verts_.size());
    for (Vec2 v : poly) verts_.push_back(vert(v, c));
    for (int k = 1; k + 1 < int(poly.size()); ++k) {
        indices_.push_back(first);
        indices_.push_back(first + k);
        indices_.push_back(first + k + 1);
    }
}

// The colours at the two ends of a segment that lies from t0 to t1 along the line. Ends that
// differ by no more than kFlatSteps in every channel give the whole segment their middle
// colour: the software rasteriser fills one colour many times faster than it blends three.
void LineRenderer::segmentColours(float t0, float t1, SDL_Color& c0, SDL_Color& c1) const {
    Shape s = shape();
    c0 = tinted(lerp(s.c0, s.c1, t0), s.tint);
    c1 = tinted(lerp(s.c0, s.c1, t1), s.tint);
    auto step = [](Uint8 x, Uint8 y) { return std::abs(int(x) - int(y)); };
    if (std::max({step(c0.r, c1.r), step(c0.g, c1.g), step(c0.b, c1.b), step(c0.a, c1.a)}) <= kFlatSteps)
        c0 = c1 = tinted(lerp(s.c0, s.c1, 0.5f * (t0 + t1)), s.tint);
}

// Mitred strip: a quad for each segment, from the one that ends at kept point `from` on (earlier
// quads stay). Neighbouring quads share their corners' positions.
void LineRenderer::buildStrip(const std::vector<Vec2>& p, const std::vector<float>& t, size_t from) {
    Shape s = shape();
    size_t n = p.size();
    auto at = [&](size_t i) { return t.empty() ? 0.f : t[i]; };
    auto dirAt = [&](size_t seg) {   // direction of segment seg (p[seg] -> p[seg+1]), skipping zero ones
        for (size_t k = seg; k + 1 < n; ++k) {
            Vec2 d = normalized(p[k + 1] - p[k]);
            if (d.x != 0 || d.y != 0) return d;
        }
        for (size_t k = seg; k-- > 0;) {
            Vec2 d = normalized(p[k + 1] - p[k]);
            if (d.x != 0 || d.y != 0) return d;
        }
        return Vec2{1, 0};
    };
    auto pairAt = [&](size_t i, Vec2& plus, Vec2& minus) {
        float hw = lerp(s.w0, s.w1, at(i)) * 0.5f;
        Vec2 dIn = i > 0 ? dirAt(i - 1) : dirAt(0);
        Vec2 dOut = i + 1 < n ? dirAt(i) : dIn;
        Vec2 nIn{-dIn.y, dIn.x}, nOut{-dOut.y, dOut.x};
        Vec2 m = normalized(nIn + nOut);
        if (m.x == 0 && m.y == 0) m = nOut;
        // Miter join, limited so a hairpin turn does not shoot a spike across the screen.
        float len = hw / std::max(dot(m, nOut), 0.25f);
        plus = p[i] + m * len;
        minus = p[i] - m * len;
    };
    size_t first = from > 0 ? from - 1 : 0;
    verts_.resize(4 * first);
    indices_.resize(6 * first);
    Vec2 plus0, minus0;
    pairAt(first, plus0, minus0);
    for (size_t i = first + 1; i < n; ++i) {
        Vec2 plus1, minus1;
        pairAt(i, plus1, minus1);
        SDL_Color c0, c1;
        segmentColours(at(i - 1), at(i), c0, c1);
        int a = int(verts_.size());
        for (SDL_Vertex v : {vert(plus0, c0), vert(minus0, c0), vert(plus1, c1), vert(minus1, c1)}) verts_.push_back(v);
        for (int k : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) indices_.push_back(k);
        plus0 = plus1;
        minus0 = minus1;
    }
}

// Round caps beyond both ends of a mitred strip, between the strip's end corners.
void LineRenderer::addCaps(const std::vector<Vec2>& p) {
    Shape s = shape();
    auto pos = [&](size_t i) { return Vec2{verts_[i].position.x, verts_[i].position.y}; };
    int most = std::max(capVertices, 1);
    std::vector<Vec2> poly;
    // The strip's first and last pairs sit at +-normal; a cap turns from +normal over the outward
    // direction to -normal.
    size_t last = verts_.size() - 2;
    for (size_t a : {size_t(0), last}) {
        Vec2 plus = pos(a), minus = pos(a + 1), at = a == 0 ? p.front() : p.back();
        float h = (plus - minus).length() * 0.5f;
        float turn = a == 0 ? kPi : -kPi;
        poly.assign(1, plus);
        arcInside(poly, at, normalized(plus - minus), turn, arcSegments(kPi, h, most), h);
        poly.push_back(minus);
        addConvex(poly, tinted(a == 0 ? s.c0 : s.c1, s.tint));
    }
}

// Round joins: from kept point `from` on, the band from the point before, then the point's own
// piece: a disc at either end (through the band's end corners), or at a point between, the
// corners of both bands and the round outer side of the turn. Earlier pieces stay as they are.
void LineRenderer::buildRound(const std::vector<Vec2>& p, const std::vector<float>& t, size_t from) {
    Shape s = shape();
    size_t n = p.size();
    bool gradient = !(s.c0 == s.c1);
    auto at = [&](size_t i) { return t.empty() ? 0.f : t[i]; };
    auto halfWidth = [&](size_t i) { return lerp(s.w0, s.w1, at(i)) * 0.5f; };
    auto colourAt = [&](size_t i) { return tinted(gradient ? lerp(s.c0, s.c1, at(i)) : s.c0, s.tint); };
    // Segment i -> i+1: its direction, its normal and its corners (+normal, -normal) at both ends.
    // Computed the same way for the band and for the pieces at its ends, so the corners match.
    struct Segment { bool ok = false; Vec2 d, nrm, plus0, minus0, plus1, minus1; };
    auto segment = [&](size_t i) {
        Segment g;
        if (i + 1 >= n) return g;
        g.d = normalized(p[i + 1] - p[i]);
        g.ok = g.d.x != 0 || g.d.y != 0;
        g.nrm = {-g.d.y, g.d.x};
        float h0 = halfWidth(i), h1 = halfWidth(i + 1);
        g.plus0 = p[i] + g.nrm * h0;
        g.minus0 = p[i] - g.nrm * h0;
        g.plus1 = p[i + 1] + g.nrm * h1;
        g.minus1 = p[i + 1] - g.nrm * h1;
        return g;
    };
    const int disc = std::max(2 * capVertices, 12);   // corners of a whole disc
    if (from < pieces_.size()) {
        verts_.resize(pieces_[from].verts);
        indices_.resize(pieces_[from].indices);
        pieces_.resize(from);
    }
    std::vector<Vec2> poly;
    for (size_t i = from; i < n; ++i) {
        pieces_.push_back({verts_.size(), indices_.size()});
        float hw = halfWidth(i);
        int segs = std::max(arcSegments(2 * kPi, hw, disc), 4);
        SDL_Color c = colourAt(i);
        Segment in = i > 0 ? segment(i - 1) : Segment{}, out = segment(i);
        if (in.ok) {
            int a = int(verts_.size());
            SDL_Color c0, c1;
            segmentColours(at(i - 1), at(i), c0, c1);
            for (SDL_Vertex v : {vert(in.plus0, c0), vert(in.minus0, c0), vert(in.plus1, c1), vert(in.minus1, c1)})
                verts_.push_back(v);
            for (int k : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) indices_.push_back(k);
        }
        poly.clear();
        if (in.ok && out.ok) {
            // The bands cover the disc but for the wedge between their ends on the outer side.
            float turn = std::atan2(cross(in.d, out.d), dot(in.d, out.d));
            bool left = turn > 0;   // the outer side is then the -normal one
            Vec2 outerIn = left ? in.minus1 : in.plus1, outerOut = left ? out.minus0 : out.plus0;
            poly = {left ? in.plus1 : in.minus1, left ? out.plus0 : out.minus0, outerIn};
            circleInside(poly, p[i], left ? in.nrm * -1.f : in.nrm, turn, segs, hw);
            poly.push_back(outerOut);
        } else if (in.ok || out.ok) {
            // An end: a disc through the corners of its band.
            const Segment& band = in.ok ? in : out;
            Vec2 plus = in.ok ? in.plus1 : out.plus0, minus = in.ok ? in.minus1 : out.minus0;
            poly = {plus};
            circleInside(poly, p[i], band.nrm, kPi, segs, hw);
            poly.push_back(minus);
            circleInside(poly, p[i], band.nrm * -1.f, kPi, segs, hw);
        } else {
            poly = {p[i] + Vec2{1, 0} * hw};   // a lone point: a dot
            circleInside(poly, p[i], {1, 0}, 2 * kPi, segs, hw);
        }
        addConvex(poly, c);
    }
}

void LineRenderer::rebuild() {
    Shape s = shape();
    std::vector<Vec2> p;
    p.reserve(points_.size() + 1);
    for (const Vec3& v : points_) p.push_back(v.xy());
    if (s.loop && p.size() > 2) p.push_back(p.front());

    bool gradient = !(s.c0 == s.c1);
    // With a gradient or a changing width every vertex depends on the whole length.
    bool even = !gradient && s.w0 == s.w1 && !s.loop;
    // Where each point lies along the line (0..1), by length.
    std::vector<float> along;
    if (!even) {
        along.assign(p.size(), 0.f);
        for (size_t i = 1; i < p.size(); ++i) along[i] = along[i - 1] + (p[i] - p[i - 1]).length();
        float total = p.empty() ? 0.f : along.back();
        if (total > 0)
            for (float& v : along) v /= total;
    }
    size_t keptBefore = thin_.kept().size();
    bool canExtend = appendOnly_ && even && builtShape_ == s && builtScaleStep_ == scaleStep_ &&
                     keptBefore >= (s.round ? 1u : 2u) && p.size() > builtPoints_;
    // New points change only the last kept point and what follows it; the pieces of the kept
    // point before it depend on it, so building starts there.
    size_t from = 0;
    if (canExtend) {
        for (size_t i = builtPoints_; i < p.size(); ++i) thin_.add(p, along, int(i));
        from = keptBefore >= 2 ? keptBefore - 2 : 0;
        ++extends_;
    } else {
        // No segment spans more than kFlatSteps of the gradient's fastest channel.
        Color k0 = s.c0, k1 = s.c1;
        float steps = 255.f * std::max({std::fabs(k1.r - k0.r) * s.tint.r, std::fabs(k1.g - k0.g) * s.tint.g,
                                        std::fabs(k1.b - k0.b) * s.tint.b, std::fabs(k1.a - k0.a) * s.tint.a});
        float ppu = pixelsPerUnit();
        float span = steps > kFlatSteps ? float(kFlatSteps) / steps : std::numeric_limits<float>::infinity();
        thin_.reset(ppu > 0 ? kStrayPx / ppu : 0.f, span);
        for (size_t i = 0; i < p.size(); ++i) thin_.add(p, along, int(i));
        verts_.clear();
        indices_.clear();
        pieces_.clear();
        ++rebuilds_;
    }
    const std::vector<int>& kept = thin_.kept();
    std::vector<Vec2> q(kept.size());
    std::vector<float> t(along.empty() ? 0 : kept.size());
    for (size_t j = 0; j < kept.size(); ++j) {
        q[j] = p[size_t(kept[j])];
        if (!t.empty()) t[j] = along[size_t(kept[j])];
    }
    if (s.round) {
        buildRound(q, t, from);
    } else if (q.size() >= 2) {
        buildStrip(q, t, from);
        if (s.caps > 0 && !s.loop) addCaps(q);
    } else {
        verts_.clear();
        indices_.clear();
    }
    builtPoints_ = p.size();
    builtShape_ = s;
    builtScaleStep_ = scaleStep_;
    dirty_ = false;
    appendOnly_ = false;
    ++builtVersion_;
}

const std::vector<SDL_Vertex>& LineRenderer::geometry() {
    if (dirty_ || !(shape() == builtShape_) || builtScaleStep_ != scaleStep_) rebuild();
    return verts_;
}

// Line space to the screen.
Affine LineRenderer::view(Renderer& r) {
    Vec2 o = r.worldToScreen({0, 0});
    Vec2 ex = r.worldToScreen({1, 0}) - o, ey = r.worldToScreen({0, 1}) - o;
    Affine v{ex.x, ex.y, ey.x, ey.y, o.x, o.y};
    if (!useWorldSpace) v = v * object().worldMatrix();
    return v;
}

void LineRenderer::toScreen(const Affine& v) {
    View key{v.a, v.b, v.c, v.d, v.tx, v.ty};
    if (key == view_ && screenVersion_ == builtVersion_ && screen_.size() == verts_.size()) return;
    screen_.resize(verts_.size());
    for (size_t i = 0; i < verts_.size(); ++i) {
        Vec2 p = v.apply({verts_[i].position.x, verts_[i].position.y});
        screen_[i] = {{p.x, p.y}, verts_[i].color, {0, 0}};
    }
    view_ = key;
    screenVersion_ = builtVersion_;
}

void LineRenderer::draw(Renderer& r) {
    Affine v = view(r);
    if (!scaleStepOf(v, scaleStep_)) scaleStep_ = kNoView;
    geometry();
    if (verts_.empty()) return;
    toScreen(v);
    r.drawGeometry(nullptr, screen_.data(), int(screen_.size()), indices_.data(), int(indices_.size()));
}
bool LineRenderer::worldBounds(Bounds& out) const {
    if (points_.empty()) return false;
    Bounds b = Bounds::around(points_[0].xy());
    for (const Vec3& p : points_) b.include(p.xy());
    float pad = std::max(widthStart, widthEnd) * 0.5f;
    b.min = b.min - Vec2{pad, pad};
    b.max = b.max + Vec2{pad, pad};
    if (useWorldSpace) { out = b; return true; }
    Affine m = object().worldMatrix();
    out = Bounds::around(m.apply(b.min));
    out.include(m.apply(b.max));
    out.include(m.apply({b.min.x, b.max.y}));
    out.include(m.apply({b.max.x, b.min.y}));
    return true;
}

}  // namespace engine
