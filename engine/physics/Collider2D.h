#pragma once
// Contact shapes. Their geometry is in the object's local space, so it follows the object's
// scale; a collider with no Rigidbody2D on its object or above it is a static body.
// Switching a collider off (setEnabled(false)) takes its shape out of the world.
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Fresh.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// A shape in the collider's local space, before it is placed on a body.
struct ShapeOutline {
    enum class Kind { Circle, Polygon, Edges } kind = Kind::Polygon;
    std::vector<Vec2> points;   // polygon corners, or the edge chain's points
    Vec2 center;                // circle
    float radius = 0;
    bool operator==(const ShapeOutline&) const = default;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger = false;     // reports contacts but does not collide
    float friction = 0.4f;
    float bounciness = 0.f;
    float density = 1.f;        // only for bodies with useAutoMass
    Vec2 offset;

    virtual void outline(std::vector<ShapeOutline>& out) const = 0;

    // The body this collider's shapes belong to now (null while not built).
    Rigidbody2D* attachedRigidbody() const { return rt->rb; }
    bool overlapPoint(Vec2 world) const;

    void Created() override;
    void Removed() override;

    // engine side
    struct Runtime {
        std::vector<b2Fixture*> fixtures;
        b2Body* body = nullptr;          // the body the fixtures are on
        b2Body* ownStatic = nullptr;     // when there is no Rigidbody2D
        Rigidbody2D* rb = nullptr;
        // The first body of each object up the chain, as they were at this world version:
        // looked up again only when the world changed (a lookup casts every component).
        std::vector<Rigidbody2D*> bodiesAbove;
        uint64_t bodiesVersion = 0;
        Vec2 lastPos;                    // of ownStatic
        float lastRot = 0;
        bool registered = false;
        // what the fixtures were built from
        std::vector<ShapeOutline> builtOutline;
        float builtXf[6] = {0, 0, 0, 0, 0, 0};
        bool builtTrigger = false;
        float builtFriction = 0, builtBounce = 0, builtDensity = 0;
        int builtLayer = 0;
    };
    physics_detail::Fresh<Runtime> rt;
};

class BoxCollider2D : public Comp<BoxCollider2D, Collider2D> {
public:
    Vec2 size{1, 1};
    void outline(std::vector<ShapeOutline>& out) const override;
};

class CircleCollider2D : public Comp<CircleCollider2D, Collider2D> {
public:
    float radius = 0.5f;
    void outline(std::vector<ShapeOutline>& out) const override;
};

// A closed polygon; concave outlines are split into triangles.
class PolygonCollider2D : public Comp<PolygonCollider2D, Collider2D> {
public:
    std::vector<Vec2> points;
    void outline(std::vector<ShapeOutline>& out) const override;
};

// An open chain of line segments (ground lines, walls).
class EdgeCollider2D : public Comp<EdgeCollider2D, Collider2D> {
public:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
    void outline(std::vector<ShapeOutline>& out) const override;
};

}  // namespace engine
