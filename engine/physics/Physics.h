#pragma once
// The physics system: one Box2D world stepped once per 0.02 s of game time. Before each step
// bodies follow objects that code moved; after it objects follow the moving bodies, and the
// step's contacts reach the components of both objects.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"

class b2World;
class b2Body;

namespace engine {

class Object;
class Collider2D;
class Rigidbody2D;
class Joint2D;

struct PointHit {
    Collider2D* collider = nullptr;
    Object* object = nullptr;               // the collider's object
    explicit operator bool() const { return collider != nullptr; }
};

class PhysicsSystem : public System {
public:
    PhysicsSystem();
    ~PhysicsSystem() override;
    const char* name() const override { return "physics"; }

    void init(const AppConfig&) override;
    void shutdown() override;
    void beginFrame() override;
    void physicsStep(float dt) override;
    void objectRemoved(Object& o) override;

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    // Which object layers (0 to 15) collide with which; all do until told otherwise. Triggers
    // follow the same rule. Changes reach the shapes already built.
    void setLayersCollide(int layerA, int layerB, bool collide);
    bool layersCollide(int layerA, int layerB) const;

    // The nearest (smallest depth) shape containing the point; layerMask selects object
    // layers by bit (1 << layer), -1 takes all.
    PointHit overlapPoint(Vec2 world, int layerMask = -1);
    std::vector<PointHit> overlapPointAll(Vec2 world, int layerMask = -1);   // nearest first

    // A touch that begins over UI does not reach shapes. These two replace the UI's own test
    // and the main camera's mapping when set (tests, off-screen views).
    std::function<bool(Vec2 screen)> pointerOverUi;
    std::function<bool(Vec2 screen, Vec2& world)> screenToWorld;

    // Brings the world in line with the objects now (also done before every step and query).
    void sync();

    // engine side (components)
    void add(Rigidbody2D*);
    void add(Collider2D*);
    void add(Joint2D*);
    void forget(Rigidbody2D*);
    void forget(Collider2D*);
    void forget(Joint2D*);
    b2World& world();
    b2Body* ground();
    static PhysicsSystem* instance();

    struct Impl;
private:
    std::unique_ptr<Impl> d;
};

// The running physics system (a stand-alone one outside the app).
PhysicsSystem& physics();

}  // namespace engine
