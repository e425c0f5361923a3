#include "engine/render/LineRenderer.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
Vec2 normalized(Vec2 v) {
    float l = v.length();
    return l > 1e-9f ? v * (1.f / l) : Vec2{0, 0};
}
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
SDL_Vertex vert(Vec2 p, SDL_Color c) { return {{p.x, p.y}, c, {0, 0}}; }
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

void LineRenderer::addCap(Vec2 at, Vec2 dir, float hw, SDL_Color c) {
    // A half disc beyond the end: a fan from the end point through the far side.
    Vec2 n{-dir.y, dir.x};
    int centre = int(verts_.size());
    verts_.push_back(vert(at, c));
    int segs = std::max(capVertices, 1);
    const float pi = 3.14159265358979f;
    for (int k = 0; k <= segs; ++k) {
        float a = pi * k / segs;   // from +n over dir to -n
        Vec2 off = n * std::cos(a) + dir * std::sin(a);
        verts_.push_back(vert(at + off * hw, c));
        if (k > 0) {
            indices_.push_back(centre);
            indices_.push_back(centre + k);
            indices_.push_back(centre + k + 1);
        }
    }
}

// Builds the strip from point `from` on (earlier pairs in verts_ are kept), then the caps.
static void buildStrip(const std::vector<Vec2>& p, size_t from, float w0, float w1, SDL_Color c0s, Color c0, Color c1,
                       Color tint, bool gradient, std::vector<SDL_Vertex>& verts, std::vector<int>& idx) {
    size_t n = p.size();
    std::vector<float> t(n, 0.f);
    if (gradient || w0 != w1) {
        float total = 0;
        for (size_t i = 1; i < n; ++i) { total += (p[i] - p[i - 1]).length(); t[i] = total; }
        if (total > 0) for (float& v : t) v /= total;
    }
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
    for (size_t i = from; i < n; ++i) {
        float hw = lerp(w0, w1, t[i]) * 0.5f;
        Vec2 dIn = i > 0 ? dirAt(i - 1) : dirAt(0);
        Vec2 dOut = i + 1 < n ? dirAt(i) : dIn;
        Vec2 nIn{-dIn.y, dIn.x}, nOut{-dOut.y, dOut.x};
        Vec2 m = normalized(nIn + nOut);
        if (m.x == 0 && m.y == 0) m = nOut;
        // Miter join, limited so a hairpin turn does not shoot a spike across the screen.
        float len = hw / std::max(dot(m, nOut), 0.25f);
        SDL_Color c = c0s;
        if (gradient) {
            Color k = lerp(c0, c1, t[i]);
            c = Renderer::toSdl({k.r * tint.r, k.g * tint.g, k.b * tint.b, k.a * tint.a});
        }
        verts.resize(2 * i);
        verts.push_back(vert(p[i] + m * len, c));
        verts.push_back(vert(p[i] - m * len, c));
        if (i > 0) {
            int a = int(2 * (i - 1));
            for (int k : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) idx.push_back(k);
        }
    }
}

// Round joins: from point `from` on, the band from the point before and a disc at the point.
// Earlier pieces stay as they are, so appending a point only adds its own two pieces.
void LineRenderer::buildRound(const std::vector<Vec2>& p, size_t from, bool gradient) {
    Shape s = shape();
    size_t n = p.size();
    std::vector<float> t(n, 0.f);
    if (gradient || s.w0 != s.w1) {
        float total = 0;
        for (size_t i = 1; i < n; ++i) { total += (p[i] - p[i - 1]).length(); t[i] = total; }
        if (total > 0) for (float& v : t) v /= total;
    }
    auto colourAt = [&](size_t i) {
        Color k = gradient ? lerp(s.c0, s.c1, t[i]) : s.c0;
        return Renderer::toSdl({k.r * s.tint.r, k.g * s.tint.g, k.b * s.tint.b, k.a * s.tint.a});
    };
    const int segs = std::max(2 * capVertices, 12);
    const float pi = 3.14159265358979f;
    for (size_t i = from; i < n; ++i) {
        float hw = lerp(s.w0, s.w1, t[i]) * 0.5f;
        SDL_Color c = colourAt(i);
        if (i > 0) {
            Vec2 d = normalized(p[i] - p[i - 1]);
            if (d.x != 0 || d.y != 0) {
                Vec2 nrm{-d.y, d.x};
                float hwPrev = lerp(s.w0, s.w1, t[i - 1]) * 0.5f;
                SDL_Color cp = colourAt(i - 1);
                int a = int(verts_.size());
                verts_.push_back(vert(p[i - 1] + nrm * hwPrev, cp));
                verts_.push_back(vert(p[i - 1] - nrm * hwPrev, cp));
                verts_.push_back(vert(p[i] + nrm * hw, c));
                verts_.push_back(vert(p[i] - nrm * hw, c));
                for (int k : {a, a + 1, a + 2, a + 1, a + 3, a + 2}) indices_.push_back(k);
            }
        }
        int centre = int(verts_.size());
        verts_.push_back(vert(p[i], c));
        for (int k = 0; k < segs; ++k) {
            float ang = 2 * pi * float(k) / float(segs);
            verts_.push_back(vert(p[i] + Vec2{std::cos(ang), std::sin(ang)} * hw, c));
            indices_.push_back(centre);
            indices_.push_back(centre + 1 + k);
            indices_.push_back(centre + 1 + (k + 1) % segs);
        }
    }
}

void LineRenderer::rebuild() {
    Shape s = shape();
    std::vector<Vec2> p;
    p.reserve(points_.size() + 1);
    for (const Vec3& v : points_) p.push_back(v.xy());
    if (s.loop && p.size() > 2) p.push_back(p.front());

    bool gradient = !(s.c0 == s.c1);
    if (s.round) {
        bool canExtend = appendOnly_ && builtShape_ == s && !gradient && s.w0 == s.w1 && !s.loop &&
                         builtPoints_ >= 1 && p.size() > builtPoints_;
        if (canExtend) {
            buildRound(p, builtPoints_, false);
            ++extends_;
        } else {
            verts_.clear();
            indices_.clear();
            buildRound(p, 0, gradient);
            ++rebuilds_;
        }
        builtPoints_ = p.size();
        builtShape_ = s;
        dirty_ = false;
        appendOnly_ = false;
        ++builtVersion_;
        return;
    }
    Color k{s.c0.r * s.tint.r, s.c0.g * s.tint.g, s.c0.b * s.tint.b, s.c0.a * s.tint.a};
    SDL_Color flat = Renderer::toSdl(k);
    bool canExtend = appendOnly_ && builtShape_ == s && !gradient && s.w0 == s.w1 && !s.loop && builtPoints_ >= 2 &&
                     p.size() > builtPoints_;
    if (canExtend) {
        // Only the last old pair changes (it becomes a join); the caps are rebuilt at the tail.
        size_t from = builtPoints_ - 1;
        verts_.resize(2 * builtPoints_);
        indices_.resize(6 * (from - 1));   // the segment into the old last point is made again
        buildStrip(p, from, s.w0, s.w1, flat, s.c0, s.c1, s.tint, false, verts_, indices_);
        ++extends_;
    } else {
        verts_.clear();
        indices_.clear();
        if (p.size() >= 2) buildStrip(p, 0, s.w0, s.w1, flat, s.c0, s.c1, s.tint, gradient, verts_, indices_);
        ++rebuilds_;
    }
    if (p.size() >= 2 && s.caps > 0 && !s.loop) {
        size_t n = p.size();
        SDL_Color cs = verts_[0].color, ce = verts_[2 * n - 1].color;
        auto pos = [&](size_t i) { return Vec2{verts_[i].position.x, verts_[i].position.y}; };
        // Each pair sits at +-normal; the line's direction is the normal turned back a quarter.
        Vec2 n0 = normalized(pos(0) - pos(1)), n1 = normalized(pos(2 * n - 2) - pos(2 * n - 1));
        float h0 = (pos(0) - pos(1)).length() * 0.5f, h1 = (pos(2 * n - 2) - pos(2 * n - 1)).length() * 0.5f;
        addCap(p.front(), Vec2{-n0.y, n0.x}, h0, cs);
        addCap(p.back(), Vec2{n1.y, -n1.x}, h1, ce);
    }
    builtPoints_ = p.size();
    builtShape_ = s;
    dirty_ = false;
    appendOnly_ = false;
    ++builtVersion_;
}

const std::vector<SDL_Vertex>& LineRenderer::geometry() {
    if (dirty_ || !(shape() == builtShape_)) rebuild();
    return verts_;
}

void LineRenderer::toScreen(Renderer& r) {
    Vec2 o = r.worldToScreen({0, 0});
    Vec2 ex = r.worldToScreen({1, 0}) - o, ey = r.worldToScreen({0, 1}) - o;
    Affine v{ex.x, ex.y, ey.x, ey.y, o.x, o.y};
    if (!useWorldSpace) v = v * object().worldMatrix();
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
    geometry();
    if (verts_.empty()) return;
    toScreen(r);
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
