/*
 * Turns collider outlines into Box2D circles, polygons and edges in body space. Points are
 * transformed first, then polygons are wound counter-clockwise, kept whole when convex and small
 * enough, and otherwise cut into triangles; pieces the solver could not use are dropped. Each
 * shape is a local handed to emit by reference, so it is valid only during that call and the
 * receiver has to copy it.
 */
#include "engine/physics/Shapes.h"

#include <box2d/box2d.h>

namespace engine::shapes {

namespace {
// Positive when o, a, b turn left: (0,0), (1,0), (1,1) gives 1, twice the triangle's area.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

float signedArea(const std::vector<Vec2>& p) {
    float s = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s * 0.5f;
}

bool convex(const std::vector<Vec2>& p) {   // counter-clockwise input
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < -1e-7f) return false;
    return true;
}

// Box2D welds points closer than half a linear slop and needs three left over with some area.
bool solvable(const std::vector<Vec2>& p) {
    if (p.size() < 3 || p.size() > b2_maxPolygonVertices) return false;
    // A full slop is stricter than the weld distance, so Set() never merges points. All pairs are
    // compared, since points far apart in the outline can still lie close together.
    const float minD = b2_linearSlop;
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j)
            if ((p[i] - p[j]).length() < minD) return false;
    return std::fabs(signedArea(p)) > 1e-5f;
}

void emitPolygon(const std::vector<Vec2>& p, const std::function<void(const b2Shape&)>& emit) {
    if (!solvable(p)) return;
    b2Vec2 v[b2_maxPolygonVertices];
    for (size_t i = 0; i < p.size(); ++i) v[i].Set(p[i].x, p[i].y);
    b2PolygonShape s;
    s.Set(v, int(p.size()));
    emit(s);
}

// Needs a counter-clockwise triangle. Points on its border count as inside, so a vertex that
// merely touches a candidate ear blocks it.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}
}  // namespace

// Ear clipping: each pass cuts off one left-turning corner whose triangle holds no other vertex,
// then starts over because the indices have shifted. A six-corner L takes three cuts plus the
// triangle left at the end, four in all.
std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> pts) {
    std::vector<std::vector<Vec2>> out;
    if (pts.size() < 3) return out;
    if (signedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    std::vector<Vec2> v = pts;
    size_t guard = 0;
    while (v.size() > 3 && guard++ < pts.size() * pts.size()) {
        size_t n = v.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
            if (cross(a, b, c) <= 0) continue;   // reflex corner
            bool empty = true;
            for (size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                if (insideTriangle(v[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            v.erase(v.begin() + long(i));
            clipped = true;
            break;
        }
        if (!clipped) break;   // self-intersecting outline: keep what was found
    }
    if (v.size() == 3) out.push_back(v);
    return out;
}

void build(const std::vector<ShapeOutline>& outlines, const Affine& m, const std::function<void(const b2Shape&)>& emit) {
    float sx = std::sqrt(m.a * m.a + m.b * m.b), sy = std::sqrt(m.c * m.c + m.d * m.d);
    for (const ShapeOutline& o : outlines) {
        switch (o.kind) {
        case ShapeOutline::Kind::Circle: {
            // Box2D has no ellipse, so the larger axis scale wins: radius 1 scaled by 2 and 3
            // becomes 3.
            float r = o.radius * std::max(sx, sy);
            if (r < b2_linearSlop) break;
            b2CircleShape s;
            Vec2 c = m.apply(o.center);
            s.m_p.Set(c.x, c.y);
            s.m_radius = r;
            emit(s);
            break;
        }
        case ShapeOutline::Kind::Polygon: {
            std::vector<Vec2> p;
            for (Vec2 q : o.points) p.push_back(m.apply(q));
            if (p.size() < 3) break;
            // Tested after the transform, because a mirroring one flips the winding.
            if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
            if (p.size() <= b2_maxPolygonVertices && convex(p)) emitPolygon(p, emit);
            else
                for (auto& t : triangulate(p)) emitPolygon(t, emit);
            break;
        }
        case ShapeOutline::Kind::Edges: {
            // Writing i + 1 < size() keeps an empty list from wrapping below zero. The chain stays
            // open unless its last point repeats the first.
            for (size_t i = 0; i + 1 < o.points.size(); ++i) {
                Vec2 a = m.apply(o.points[i]), b = m.apply(o.points[i + 1]);
                if ((b - a).length() < b2_linearSlop) continue;
                b2EdgeShape s;
                s.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
                emit(s);
            }
            break;
        }
        }
    }
}

}  // namespace engine::shapes
