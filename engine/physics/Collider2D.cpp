/*
 * Ties contact shapes to the physics system: a collider signs in when created and is forgotten on
 * removal or destruction, whichever comes first. Its outline() hands over local-space geometry
 * shifted by offset, which the system turns into fixtures during sync. Point tests read those
 * fixtures back.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Physics.h"

namespace engine {

Collider2D::~Collider2D() {
    if (auto* p = PhysicsSystem::instance()) p->forget(this);
}

void Collider2D::Created() { physics().add(this); }

void Collider2D::Removed() {
    if (auto* p = PhysicsSystem::instance()) p->forget(this);
}

bool Collider2D::overlapPoint(Vec2 world) const {
    if (auto* p = PhysicsSystem::instance()) p->sync();
    // These fixtures are walked directly, not through a world query, so ones on a disabled body
    // must be left out here. A collider with nothing built has no fixtures and gives false.
    for (b2Fixture* f : rt->fixtures)
        if (f->GetBody()->IsEnabled() && f->TestPoint(b2Vec2(world.x, world.y))) return true;
    return false;
}

void BoxCollider2D::outline(std::vector<ShapeOutline>& out) const {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    ShapeOutline s;
    s.kind = ShapeOutline::Kind::Polygon;
    s.points = {offset + Vec2(-hx, -hy), offset + Vec2(hx, -hy), offset + Vec2(hx, hy), offset + Vec2(-hx, hy)};
    out.push_back(std::move(s));
}

void CircleCollider2D::outline(std::vector<ShapeOutline>& out) const {
    ShapeOutline s;
    s.kind = ShapeOutline::Kind::Circle;
    s.center = offset;
    s.radius = radius;
    out.push_back(std::move(s));
}

void PolygonCollider2D::outline(std::vector<ShapeOutline>& out) const {
    ShapeOutline s;
    s.kind = ShapeOutline::Kind::Polygon;
    for (Vec2 p : points) s.points.push_back(p + offset);
    out.push_back(std::move(s));
}

void EdgeCollider2D::outline(std::vector<ShapeOutline>& out) const {
    ShapeOutline s;
    s.kind = ShapeOutline::Kind::Edges;
    for (Vec2 p : points) s.points.push_back(p + offset);
    out.push_back(std::move(s));
}

}  // namespace engine
