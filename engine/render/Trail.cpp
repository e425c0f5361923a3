/*
 * Keeps the object's recent positions in a queue, oldest at the front, and draws them as one band
 * of triangles. `advance` ages, drops and adds points; `draw` only reads them, building a
 * newest-first list with the live position at its head while emitting, then two vertices for each
 * point in that list.
 */
#include "engine/render/Trail.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

void Trail::Started() {
    points_.clear();
    points_.push_back({object().position().xy(), 0.f});
}

void Trail::advance(float dt) {
    for (Point& p : points_) p.age += dt;
    while (!points_.empty() && points_.front().age >= time) points_.pop_front();
    // This stops new points only; the old ones have aged already, so the trail runs out.
    if (!emitting) return;
    Vec2 at = object().position().xy();
    if (points_.empty() || (at - points_.back().pos).length() >= minVertexDistance) points_.push_back({at, 0.f});
}

void Trail::draw(Renderer& r) {
    // The head follows the object every frame; recorded points trail behind it, oldest last.
    std::vector<Point> pts;
    pts.reserve(points_.size() + 1);
    Vec2 head = object().position().xy();
    if (emitting) pts.push_back({head, 0.f});
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        if (pts.empty() || (it->pos - pts.back().pos).length() > 1e-5f) pts.push_back(*it);
    verts_.clear();
    indices_.clear();
    if (pts.size() < 2 || time <= 0) return;
    float ppu = r.pixelsPerUnit();
    for (size_t i = 0; i < pts.size(); ++i) {
        float t = clamp01(pts[i].age / time);
        float hw = lerp(startWidth, endWidth, t) * widthMultiplier * 0.5f * ppu;
        Color c = lerp(startColor, endColor, t);
        c = {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
        Vec2 a = r.worldToScreen(pts[i].pos);
        // The band's direction at a point runs between its two neighbours, which softens the
        // bends; at the ends the point itself takes the place of the missing neighbour.
        Vec2 prev = r.worldToScreen(pts[i > 0 ? i - 1 : i].pos), next = r.worldToScreen(pts[i + 1 < pts.size() ? i + 1 : i].pos);
        Vec2 d = next - prev;
        float len = d.length();
        Vec2 n = len > 1e-6f ? Vec2{-d.y / len, d.x / len} : Vec2{0, 1};
        SDL_Color k = Renderer::toSdl(c);
        verts_.push_back({{a.x + n.x * hw, a.y + n.y * hw}, k, {0, 0}});
        verts_.push_back({{a.x - n.x * hw, a.y - n.y * hw}, k, {0, 0}});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1. For i = 3 the triangles are 4, 5, 6 and 5, 7,
            // 6, joining points 2 and 3.
            int b = int(2 * (i - 1));
            for (int q : {b, b + 1, b + 2, b + 1, b + 3, b + 2}) indices_.push_back(q);
        }
    }
    r.drawGeometry(nullptr, verts_.data(), int(verts_.size()), indices_.data(), int(indices_.size()));
}

bool Trail::worldBounds(Bounds& out) const {
    out = Bounds::around(object().position().xy());
    for (const Point& p : points_) out.include(p.pos);
    float pad = std::max(startWidth, endWidth) * widthMultiplier * 0.5f;
    out.min = out.min - Vec2{pad, pad};
    out.max = out.max + Vec2{pad, pad};
    return true;
}

}  // namespace engine
