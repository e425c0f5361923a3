/*
 * Keeps a Box2D world in step with the scene's physics components and turns contacts and touches
 * into component calls. Components sign in through add() with nothing built; sync() later creates
 * or updates their bodies, fixtures, masses and joints, in that order. Each step syncs, runs the
 * world, copies body poses back to the objects and then delivers the contacts noted meanwhile.
 * Components leave through forget(), which takes their Box2D parts out and resets their runtime
 * state. Point queries sync first and also serve the touch handling in beginFrame().
 */
#include "engine/physics/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joints2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shapes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
PhysicsSystem* gInstance = nullptr;

SystemRegistrar physicsRegistrar(20, [] { return std::make_unique<PhysicsSystem>(); });

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// The centre of a fixture's box, computed from its shape: a body being disabled has already
// dropped its broad-phase proxies (and with them the boxes GetAABB reads) when Box2D ends its
// contacts, so their end must not ask the broad phase.
Vec2 aabbCenter(b2Fixture* f) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    b2Vec2 c = box.GetCenter();
    return {c.x, c.y};
}
}  // namespace

// The lists hold plain pointers to components owned elsewhere: add() puts one in, and forget()
// must take it out before it is freed. Each collider fixture's user data points back to its
// collider, which is how contacts and queries find components.
struct PhysicsSystem::Impl : b2ContactListener, b2DestructionListener {
    b2World world{b2Vec2(0.f, -9.81f)};
    b2Body* ground = nullptr;
    std::vector<Rigidbody2D*> bodies;
    std::vector<Collider2D*> colliders;
    std::vector<Joint2D*> joints;

    // A contact seen during a step, delivered after it. colX: the collider's object;
    // bodyX: the object of the body it belongs to (the same for static colliders).
    struct Event {
        bool begin;
        Collider2D *a, *b;
        Object *colA, *colB, *bodyA, *bodyB;
        bool trigger;
        Vec2 point;
    };
    std::vector<Event> events;
    // A counter rather than a flag, because objectRemoved() mutes and then calls forget(), which
    // may mute again; recording resumes when it is back to 0.
    int mute = 0;              // tearing down: contacts that end now are not news to anyone
    Object* pressed = nullptr; // the object a finger went down on
    // Bit j of entry i lets layers i and j collide. Box2D needs both sides to agree, so
    // setLayersCollide() writes both entries. Layers outside 0 to 15 count as layer 0.
    uint16_t collidesWith[16];  // per layer: the layers its shapes collide with

    static int layerIndex(int layer) { return layer >= 0 && layer < 16 ? layer : 0; }
    b2Filter filterFor(int layer) const {
        b2Filter f;
        int i = layerIndex(layer);
        f.categoryBits = uint16_t(1u << i);
        f.maskBits = collidesWith[i];
        return f;
    }

    Impl() {
        std::fill(std::begin(collidesWith), std::end(collidesWith), uint16_t(0xFFFF));
        world.SetContactListener(this);
        world.SetDestructionListener(this);
        b2BodyDef bd;
        ground = world.CreateBody(&bd);
    }

    // Box2D calls this inside a step, while the world is locked, or when sync() disables a body or
    // drops a fixture. So it just notes the contact, and handlers run later in deliver(), where
    // they may change the world.
    void record(b2Contact* c, bool begin) {
        if (mute) return;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        Collider2D* ca = colliderOf(fa);
        Collider2D* cb = colliderOf(fb);
        if (!ca || !cb) return;
        Event e;
        e.begin = begin;
        e.a = ca;
        e.b = cb;
        e.colA = &ca->object();
        e.colB = &cb->object();
        e.bodyA = ca->rt->rb ? &ca->rt->rb->object() : e.colA;
        e.bodyB = cb->rt->rb ? &cb->rt->rb->object() : e.colB;
        e.trigger = fa->IsSensor() || fb->IsSensor();
        // Fallback for contacts without manifold points, such as those of sensors: boxes centred
        // at (0, 0) and (2, 4) give (1, 2).
        e.point = (aabbCenter(fa) + aabbCenter(fb)) * 0.5f;
        if (!e.trigger && c->GetManifold()->pointCount > 0) {
            b2WorldManifold wm;
            c->GetWorldManifold(&wm);
            e.point = {wm.points[0].x, wm.points[0].y};
        }
        events.push_back(e);
    }
    void BeginContact(b2Contact* c) override { record(c, true); }
    void EndContact(b2Contact* c) override { record(c, false); }

    // Box2D calls this for joints that go with their body, not after DestroyJoint(). Clearing the
    // pointer keeps the component off freed memory and lets syncJoint() build anew.
    void SayGoodbye(b2Joint* j) override {
        if (auto* jc = reinterpret_cast<Joint2D*>(j->GetUserData().pointer)) jc->rt->joint = nullptr;
    }
    // Likewise for fixtures that go with their body, not after DestroyFixture(), so
    // destroyFixtures() can loop over the list without it shrinking underneath.
    void SayGoodbye(b2Fixture* f) override {
        if (Collider2D* c = colliderOf(f)) {
            std::erase(c->rt->fixtures, f);
            if (c->rt->fixtures.empty()) c->rt->body = nullptr;
        }
    }

    void purge(const Object* o) {
        std::erase_if(events, [o](const Event& e) { return e.colA == o || e.colB == o || e.bodyA == o || e.bodyB == o; });
    }
    void purge(const Collider2D* c) {
        std::erase_if(events, [c](const Event& e) { return e.a == c || e.b == c; });
    }

    // --- keeping bodies and objects in step ---
    static bool wanted(const Object& o) { return o.activeInHierarchy() && !o.removed(); }

    b2Body* makeBody(const Object& o, b2BodyType type, uintptr_t user) {
        b2BodyDef bd;
        bd.type = type;
        Vec3 p = o.position();
        bd.position.Set(p.x, p.y);
        bd.angle = o.rotation() * kDegToRad;
        bd.userData.pointer = user;
        return world.CreateBody(&bd);
    }

    // Teleports the body when code moved its object since physics last looked.
    static void follow(b2Body* body, const Object& o, Vec2& lastPos, float& lastRot) {
        Vec2 p = o.position().xy();
        float r = o.rotation();
        if (p == lastPos && r == lastRot) return;
        body->SetTransform(b2Vec2(p.x, p.y), r * kDegToRad);
        body->SetAwake(true);
        lastPos = p;
        lastRot = r;
    }

    // The body is made the first time it is wanted and afterwards just switched on or off, so its
    // Box2D state outlasts a pause. forget() destroys it.
    void syncBody(Rigidbody2D& rb) {
        Object& o = rb.object();
        bool want = rb.simulated() && wanted(o);
        auto& rt = *rb.rt.operator->();
        if (!rt.body) {
            if (!want) return;
            rt.body = makeBody(o, b2_dynamicBody, reinterpret_cast<uintptr_t>(&rb));
            rt.lastPos = o.position().xy();
            rt.lastRot = o.rotation();
            rb.applySettings();
            rt.massDirty = true;
        } else if (want) {
            // Moves the body before it is enabled again below, so it comes back where its object
            // is now and not where it was switched off.
            follow(rt.body, o, rt.lastPos, rt.lastRot);
        }
        if (rt.body->IsEnabled() != want) rt.body->SetEnabled(want);
    }

    // A collider's body: the first registered one of the bodies up its chain (the first
    // Rigidbody2D of each object). Asked every step, so the chain's bodies are kept until the
    // world changes; whether each is registered is asked each time.
    static Rigidbody2D* bodyFor(Collider2D& c) {
        auto& rt = *c.rt.operator->();
        if (rt.bodiesVersion != World::version()) {
            rt.bodiesAbove.clear();
            for (const Object* p = &c.object(); p; p = p->parent())
                if (auto* rb = p->get<Rigidbody2D>()) rt.bodiesAbove.push_back(rb);
            rt.bodiesVersion = World::version();
        }
        for (Rigidbody2D* rb : rt.bodiesAbove)
            if (rb->rt->registered) return rb;
        return nullptr;
    }

    void destroyFixtures(Collider2D& c) {
        auto& rt = *c.rt.operator->();
        if (rt.body)
            for (b2Fixture* f : rt.fixtures) rt.body->DestroyFixture(f);
        if (rt.rb && !rt.fixtures.empty()) rt.rb->rt->massDirty = true;
        rt.fixtures.clear();
        rt.body = nullptr;
    }

    void destroyCollider(Collider2D& c) {
        destroyFixtures(c);
        if (c.rt->ownStatic) {
            world.DestroyBody(c.rt->ownStatic);
            c.rt->ownStatic = nullptr;
        }
        c.rt->rb = nullptr;
    }

    std::vector<ShapeOutline> scratch;

    void syncCollider(Collider2D& c) {
        Object& o = c.object();
        auto& rt = *c.rt.operator->();
        Rigidbody2D* rb = bodyFor(c);
        if (rb != rt.rb) {
            destroyCollider(c);
            rt.rb = rb;
        }
        if (!(c.enabled() && wanted(o))) {
            // The shapes go, but an own static body stays, empty, for the next time the collider
            // is switched on.
            destroyFixtures(c);
            return;
        }
        b2Body* body;
        const Object* bodyObj;
        if (rb) {
            body = rb->rt->body;
            bodyObj = &rb->object();
            if (!body) return;   // its body has never been simulated yet
        } else {
            if (!rt.ownStatic) {
                rt.ownStatic = makeBody(o, b2_staticBody, 0);
                rt.lastPos = o.position().xy();
                rt.lastRot = o.rotation();
            } else {
                follow(rt.ownStatic, o, rt.lastPos, rt.lastRot);
            }
            body = rt.ownStatic;
            bodyObj = &o;
        }
        // A Box2D body has no scale, so its frame is position and rotation alone and the object's
        // scale stays in rel: at position (5, 0) with scale 2, a box corner at (0.5, 0.5) lands at
        // (1, 1) on the body. When body and collider move together rel stays the same and nothing
        // is rebuilt.
        Affine bodyFrame = Affine::trs(bodyObj->position().xy(), bodyObj->rotation(), {1, 1});
        Affine rel = shapes::mul(bodyFrame.inverse(), o.worldMatrix());
        scratch.clear();
        c.outline(scratch);
        float xf[6] = {rel.a, rel.b, rel.c, rel.d, rel.tx, rel.ty};
        bool same = !rt.fixtures.empty() && rt.body == body && rt.builtOutline == scratch && rt.builtTrigger == c.isTrigger &&
                    rt.builtFriction == c.friction && rt.builtBounce == c.bounciness && rt.builtDensity == c.density &&
                    rt.builtLayer == o.layer;
        // World matrices carry rounding noise while a body moves, hence the tolerance: a shift of
        // 0.00005 is ignored, 0.01 rebuilds. The comparison is with the values at the last build,
        // so slow drift adds up and is caught in the end.
        for (int i = 0; same && i < 6; ++i) same = std::fabs(xf[i] - rt.builtXf[i]) < 1e-4f;
        if (same) return;

        destroyFixtures(c);
        b2FixtureDef fd;
        fd.friction = c.friction;
        fd.restitution = c.bounciness;
        fd.density = c.density;
        fd.isSensor = c.isTrigger;
        fd.filter = filterFor(o.layer);
        fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        // CreateFixture() clones the shape, so s has to live just for this call. A concave outline
        // gives several fixtures, which share the same user data.
        shapes::build(scratch, rel, [&](const b2Shape& s) {
            fd.shape = &s;
            rt.fixtures.push_back(body->CreateFixture(&fd));
        });
        rt.body = rt.fixtures.empty() ? nullptr : body;
        rt.builtOutline = scratch;
        std::copy(xf, xf + 6, rt.builtXf);
        rt.builtTrigger = c.isTrigger;
        rt.builtFriction = c.friction;
        rt.builtBounce = c.bounciness;
        rt.builtDensity = c.density;
        rt.builtLayer = o.layer;
        if (rb) rb->rt->massDirty = true;
        // a body whose shape just appeared must notice what it now touches
        body->SetAwake(true);
    }

    void destroyJoint(Joint2D& j) {
        if (j.rt->joint) world.DestroyJoint(j.rt->joint);
        j.rt->joint = nullptr;
        j.rt->builtConnected = nullptr;
    }

    void syncJoint(Joint2D& j) {
        Object& o = j.object();
        Rigidbody2D* own = o.get<Rigidbody2D>();
        bool want = j.enabled() && wanted(o) && own && own->rt->body &&
                    (!j.connectedBody || j.connectedBody->rt->body);
        // connectedBody is a plain field with no setter, so a change is noticed by comparing it
        // with the one the joint was built for.
        if (j.rt->joint && (!want || j.rt->builtConnected != j.connectedBody)) destroyJoint(j);
        if (want && !j.rt->joint) {
            j.rt->joint = j.build();
            if (j.rt->joint) {
                j.rt->joint->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
                j.rt->builtConnected = j.connectedBody;
            }
        }
    }

    void writeBack() {
        for (Rigidbody2D* rb : bodies) {
            b2Body* b = rb->rt->body;
            if (!b || !b->IsEnabled() || b->GetType() == b2_staticBody || !b->IsAwake()) continue;
            Object& o = rb->object();
            b2Vec2 p = b->GetPosition();
            o.setPosition({p.x, p.y, o.position().z});
            o.setRotation(b->GetAngle() / kDegToRad);
            // Read back from the object, not the body: follow() compares exactly, so rounding in
            // the setters or the degree conversion would otherwise look like a move and teleport
            // the body.
            rb->rt->lastPos = o.position().xy();
            rb->rt->lastRot = o.rotation();
        }
    }

    static void deliverTo(Object* target, Object* alsoBody, const Contact& c, bool begin) {
        Object* recipients[2] = {target, alsoBody != target ? alsoBody : nullptr};
        for (Object* obj : recipients) {
            if (!obj || obj->removed() || !obj->activeInHierarchy()) continue;
            // A copy of the list, because a handler may add components and so invalidate an
            // iterator into the original.
            std::vector<Component*> comps;
            for (auto& comp : obj->components()) comps.push_back(comp.get());
            for (Component* comp : comps) {
                if (obj->removed()) break;
                if (begin) comp->ContactBegin(c);
                else comp->ContactEnd(c);
            }
        }
    }

    void deliver() {
        std::vector<Event> evs;
        // Handlers can cause new contacts or purge events, which then touch the emptied list and
        // not the one being walked. New ones wait for the next delivery.
        evs.swap(events);
        for (const Event& e : evs) {
            // handlers may remove objects (freed only at the end of the frame) but not free them
            deliverTo(e.colA, e.bodyA, Contact{e.colB, e.trigger, e.point}, e.begin);
            deliverTo(e.colB, e.bodyB, Contact{e.colA, e.trigger, e.point}, e.begin);
        }
    }
};

PhysicsSystem::PhysicsSystem() : d(std::make_unique<Impl>()) { gInstance = this; }

PhysicsSystem::~PhysicsSystem() {
    // components may outlive the system: leave them with nothing built
    for (Rigidbody2D* rb : d->bodies) rb->rt.v = {};
    for (Collider2D* c : d->colliders) c->rt.v = {};
    for (Joint2D* j : d->joints) j->rt.v = {};
    d->mute++;
    if (gInstance == this) gInstance = nullptr;
}

PhysicsSystem* PhysicsSystem::instance() { return gInstance; }

// Makes a system when none exists, so Created() can count on one. Destructors and Removed() use
// instance() instead, which may be null, so that teardown does not bring a new system to life.
PhysicsSystem& physics() {
    if (!gInstance) {
        static std::unique_ptr<PhysicsSystem> standalone;
        standalone = std::make_unique<PhysicsSystem>();
    }
    return *gInstance;
}

b2World& PhysicsSystem::world() { return d->world; }
b2Body* PhysicsSystem::ground() { return d->ground; }

void PhysicsSystem::init(const AppConfig&) { gInstance = this; }
void PhysicsSystem::shutdown() {}

Vec2 PhysicsSystem::gravity() const {
    b2Vec2 g = d->world.GetGravity();
    return {g.x, g.y};
}
void PhysicsSystem::setGravity(Vec2 g) { d->world.SetGravity(b2Vec2(g.x, g.y)); }

// setLayersCollide(1, 3, false) clears bit 3 of entry 1, taking 0xFFFF to 0xFFF7, and bit 1 of
// entry 3, giving 0xFFFD.
void PhysicsSystem::setLayersCollide(int a, int b, bool collide) {
    int i = Impl::layerIndex(a), j = Impl::layerIndex(b);
    auto set = [&](int from, int to) {
        if (collide) d->collidesWith[from] |= uint16_t(1u << to);
        else d->collidesWith[from] &= uint16_t(~(1u << to));
    };
    set(i, j);
    set(j, i);
    for (Collider2D* c : d->colliders)
        for (b2Fixture* f : c->rt->fixtures) f->SetFilterData(d->filterFor(c->rt->builtLayer));
}

bool PhysicsSystem::layersCollide(int a, int b) const {
    return (d->collidesWith[Impl::layerIndex(a)] & (1u << Impl::layerIndex(b))) != 0;
}

void PhysicsSystem::add(Rigidbody2D* rb) {
    if (rb->rt->registered) return;
    rb->rt->registered = true;
    d->bodies.push_back(rb);
}
void PhysicsSystem::add(Collider2D* c) {
    if (c->rt->registered) return;
    c->rt->registered = true;
    d->colliders.push_back(c);
}
void PhysicsSystem::add(Joint2D* j) {
    if (j->rt->registered) return;
    j->rt->registered = true;
    d->joints.push_back(j);
}

void PhysicsSystem::forget(Rigidbody2D* rb) {
    if (!rb->rt->registered) return;
    d->mute++;
    if (rb->rt->body) d->world.DestroyBody(rb->rt->body);   // its fixtures and joints say goodbye
    d->mute--;
    rb->rt.v = {};
    std::erase(d->bodies, rb);
    for (Joint2D* j : d->joints)
        if (j->connectedBody == rb) j->connectedBody = nullptr;
    for (Collider2D* c : d->colliders)
        if (c->rt->rb == rb) c->rt->rb = nullptr;
}
// Runs on Removed() and again from the destructor: resetting rt clears registered, so the later
// call returns at once. Pending events are purged because they hold the collider's address and
// would otherwise be delivered after it has gone.
void PhysicsSystem::forget(Collider2D* c) {
    if (!c->rt->registered) return;
    d->mute++;
    d->destroyCollider(*c);
    d->mute--;
    d->purge(c);
    c->rt.v = {};
    std::erase(d->colliders, c);
}
void PhysicsSystem::forget(Joint2D* j) {
    if (!j->rt->registered) return;
    d->destroyJoint(*j);
    j->rt.v = {};
    std::erase(d->joints, j);
}

// The order matters: fixtures attach to bodies, masses may depend on fixtures, and joints need
// bodies at both ends and, for a wheel's spring, their masses. Built fixtures and joints are left
// alone when nothing changed, so queries can call it too.
void PhysicsSystem::sync() {
    for (Rigidbody2D* rb : d->bodies) d->syncBody(*rb);
    for (Collider2D* c : d->colliders) d->syncCollider(*c);
    for (Rigidbody2D* rb : d->bodies)
        if (rb->rt->massDirty && rb->rt->body) rb->applyMass();
    for (Joint2D* j : d->joints) d->syncJoint(*j);
}

// Poses are written back before delivery, so handlers see objects where the step left them. The 8
// and 3 are Box2D's velocity and position iterations.
void PhysicsSystem::physicsStep(float dt) {
    sync();
    d->world.Step(dt, 8, 3);
    d->writeBack();
    d->deliver();
}

void PhysicsSystem::objectRemoved(Object& o) {
    // The object's components have already taken their bodies out; drop what still names it.
    d->mute++;
    for (auto& c : o.components()) {
        if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get())) forget(rb);
        else if (auto* col = dynamic_cast<Collider2D*>(c.get())) forget(col);
        else if (auto* j = dynamic_cast<Joint2D*>(c.get())) forget(j);
    }
    d->mute--;
    d->purge(&o);
    if (d->pressed == &o) d->pressed = nullptr;
}

std::vector<PointHit> PhysicsSystem::overlapPointAll(Vec2 p, int layerMask) {
    sync();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        int mask;
        std::vector<PointHit> hits;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = colliderOf(f);
            // The query reports fixtures whose boxes meet the search area; TestPoint() checks the
            // shape itself. Returning true goes on to the next fixture.
            if (!c || !f->TestPoint(p)) return true;
            Object& o = c->object();
            // Mask 5 lets layers 0 and 2 through; a layer outside 0 to 31 has no bit and passes
            // any mask.
            if (o.layer >= 0 && o.layer < 32 && !(uint32_t(mask) & (1u << o.layer))) return true;
            for (auto& h : hits)
                if (h.collider == c) return true;   // several fixtures of one collider
            hits.push_back({c, &o});
            return true;
        }
    } q;
    q.p.Set(p.x, p.y);
    q.mask = layerMask;
    b2AABB box;
    box.lowerBound.Set(p.x - 1e-4f, p.y - 1e-4f);
    box.upperBound.Set(p.x + 1e-4f, p.y + 1e-4f);
    d->world.QueryAABB(&q, box);
    // Lowest z comes first, which is the one overlapPoint() returns; equal z keeps the order Box2D
    // reported.
    std::stable_sort(q.hits.begin(), q.hits.end(),
                     [](const PointHit& a, const PointHit& b) { return a.object->position().z < b.object->position().z; });
    return q.hits;
}

PointHit PhysicsSystem::overlapPoint(Vec2 p, int layerMask) {
    auto all = overlapPointAll(p, layerMask);
    return all.empty() ? PointHit{} : all.front();
}

void PhysicsSystem::beginFrame() {
    Input& in = input();
    if (in.touchBegan()) {
        Vec2 screen = in.touch(0).position;
        // When set, the two hooks stand in for the UI test and for the main camera. A touch over
        // the UI goes no further.
        if (pointerOverUi ? pointerOverUi(screen) : ui::pointerOverUi(screen)) return;
        Vec2 w;
        if (screenToWorld) {
            if (!screenToWorld(screen, w)) return;
        } else {
            Camera* cam = Camera::main();
            if (!cam) return;
            w = cam->screenToWorld(screen);
        }
        PointHit h = overlapPoint(w);
        if (!h) return;
        // Kept until the finger lifts, so PointerUp() goes to the object that was pressed even if
        // the finger slid off it.
        d->pressed = h.object;
        std::vector<Component*> comps;
        for (auto& c : h.object->components()) comps.push_back(c.get());
        for (Component* c : comps)
            if (!h.object->removed()) c->PointerDown();
    } else if (in.touchEnded() && d->pressed) {
        Object* o = d->pressed;
        d->pressed = nullptr;
        if (o->removed()) return;
        std::vector<Component*> comps;
        for (auto& c : o->components()) comps.push_back(c.get());
        for (Component* c : comps)
            if (!o->removed()) c->PointerUp();
    }
}

}  // namespace engine
