#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "tests/engine/physics/PhysicsTestUtil.h"

using namespace engine;
using phys_test::Listener;

ENGINE_SCENE("FizikDeneySahnesi", [](Scene&) {});

namespace {

class Physics2D : public phys_test::PhysicsTest {};

TEST_F(Physics2D, FallWritesPositionAndRotationBackToTheObject) {
    Object* o = ball("top", {0, 10, 0.5f});
    o->get<Rigidbody2D>()->setAngularDamping(0);
    o->get<Rigidbody2D>()->setAngularVelocity(90);
    frames(50);   // one second
    // semi-implicit Euler over 50 steps: 10 - 9.81 * 0.02^2 * (50*51/2)
    EXPECT_NEAR(o->position().y, 10 - 9.81f * 0.0004f * 1275, 0.01f);
    EXPECT_FLOAT_EQ(o->position().z, 0.5f);   // depth is not physics' business
    EXPECT_NEAR(o->rotation(), 90, 0.5f);
    EXPECT_NEAR(o->get<Rigidbody2D>()->velocity().y, -9.81f, 0.01f);
}

TEST_F(Physics2D, ContactBeginAndEndReachBothObjectsWithTheOtherTag) {
    Object* ground = box("zemin", {0, 0, 0}, {10, 1}, false);
    ground->tag = "Zemin";
    auto& gl = ground->add<Listener>();
    Object* b = box("kutu", {0, 2, 0}, {1, 1}, true);
    b->tag = "Player";
    auto& bl = b->add<Listener>();

    ASSERT_TRUE(runUntil([&] { return bl.count(true) > 0; }));
    ASSERT_EQ(bl.heard.size(), 1u);
    EXPECT_EQ(bl.heard[0].otherTag, "Zemin");
    EXPECT_FALSE(bl.heard[0].trigger);
    EXPECT_NEAR(bl.heard[0].point.y, 0.5f, 0.05f);   // on the ground's top face
    ASSERT_EQ(gl.heard.size(), 1u);
    EXPECT_EQ(gl.heard[0].otherTag, "Player");
    EXPECT_TRUE(gl.heard[0].begin);

    frames(30);
    EXPECT_NEAR(b->position().y, 1.0f, 0.03f);        // resting on the ground, not in it
    EXPECT_EQ(bl.count(false), 0);

    // lifting the box by code takes its body along, and the contact ends for both
    b->setPosition({0, 5, 0});
    frames(1);
    EXPECT_GT(b->position().y, 4.9f);
    EXPECT_EQ(bl.count(false, "zemin"), 1);
    EXPECT_EQ(gl.count(false, "kutu"), 1);
}

TEST_F(Physics2D, TriggerReportsTriggerContactsAndDoesNotCollide) {
    Object* zone = box("alan", {0, 0, 0}, {4, 1}, false);
    zone->tag = "SkorAlani";
    zone->get<BoxCollider2D>()->isTrigger = true;
    auto& zl = zone->add<Listener>();
    Object* b = ball("top", {0, 3, 0});
    auto& bl = b->add<Listener>();

    ASSERT_TRUE(runUntil([&] { return b->position().y < -2; }, 200));   // fell straight through
    ASSERT_EQ(bl.heard.size(), 2u);
    EXPECT_TRUE(bl.heard[0].begin);
    EXPECT_FALSE(bl.heard[1].begin);
    for (auto& h : bl.heard) {
        EXPECT_TRUE(h.trigger);
        EXPECT_EQ(h.otherTag, "SkorAlani");
    }
    ASSERT_EQ(zl.heard.size(), 2u);
    EXPECT_TRUE(zl.heard[0].trigger);
    EXPECT_EQ(zl.heard[0].otherName, "top");
    EXPECT_NEAR(b->get<Rigidbody2D>()->velocity().x, 0, 1e-4f);   // not deflected either
}

TEST_F(Physics2D, RemovingObjectsInsideContactBeginIsSafe) {
    // three balls land in the same step; the first to hear of it removes the ground
    Object* ground = box("zemin", {0, 0, 0}, {20, 1}, false);
    int groundBegins = 0;
    ground->add<Listener>().beginsOut = &groundBegins;
    std::vector<Listener*> balls;
    for (int i = 0; i < 3; ++i) {
        Object* o = ball("top" + std::to_string(i), {float(i * 2 - 2), 1.5f, 0});
        auto& l = o->add<Listener>();
        l.removeOtherOnBegin = true;
        balls.push_back(&l);
    }
    // and a fourth removes itself when it lands
    Object* self = ball("kendini", {6, 1.5f, 0});
    self->add<Listener>().removeSelfOnBegin = true;

    ASSERT_TRUE(runUntil([&] { return balls[0]->count(true) > 0; }, 200));
    // the removed ground hears nothing more in the step it was removed in
    EXPECT_LE(groundBegins, 1);
    for (auto* l : balls) EXPECT_EQ(l->count(true, "zemin"), 1);
    frames(40);   // the ground is freed; the balls fall on without touching anything freed
    EXPECT_EQ(World::findIncludingInactive("zemin"), nullptr);
    EXPECT_EQ(World::findIncludingInactive("kendini"), nullptr);
    for (auto* l : balls) {
        EXPECT_LT(l->object().position().y, 0.f);
        EXPECT_EQ(l->count(false), 0);   // no end naming a freed object
    }
}

struct QueryCase {
    const char* what;
    Vec2 point;
    int mask;
    const char* expected;   // "" = nothing
};

TEST_F(Physics2D, PointQueryTakesTheNearestShapeAndHonoursTheLayerMask) {
    Object* far = box("uzak", {0, 0, 0}, {2, 2}, false);
    Object* near = box("yakin", {1, 0, -1}, {2, 2}, false);
    near->layer = 3;
    Object* hidden = box("gizli", {0, 0, -5}, {2, 2}, false);
    hidden->hide();

    const QueryCase cases[] = {
        {"both overlap: nearer wins", {0.5f, 0}, -1, "yakin"},
        {"only the far one", {-0.5f, 0}, -1, "uzak"},
        {"only the near one", {1.8f, 0}, -1, "yakin"},
        {"mask keeps the default layer", {0.5f, 0}, 1 << 0, "uzak"},
        {"mask keeps layer 3", {0.5f, 0}, 1 << 3, "yakin"},
        {"mask of an empty layer", {0.5f, 0}, 1 << 5, ""},
        {"outside every shape", {5, 5}, -1, ""},
    };
    for (const auto& c : cases) {
        PointHit h = physics().overlapPoint(c.point, c.mask);
        EXPECT_EQ(h ? h.object->name : std::string(), c.expected) << c.what;
        if (h) EXPECT_EQ(&h.collider->object(), h.object) << c.what;
    }
    auto all = physics().overlapPointAll({0.5f, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object, near);
    EXPECT_EQ(all[1].object, far);

    // shown again, the nearest shape answers
    hidden->show();
    EXPECT_EQ(physics().overlapPoint({0.5f, 0}).object, hidden);
}

TEST_F(Physics2D, MovingAndScalingAnObjectByCodeMovesItsShape) {
    Object* o = box("kutu", {0, 0, 0}, {1, 1}, false);
    EXPECT_TRUE(physics().overlapPoint({0, 0}));
    o->setPosition({5, 0, 0});
    o->setRotation(45);
    EXPECT_FALSE(physics().overlapPoint({0, 0}));
    EXPECT_TRUE(physics().overlapPoint({5, 0.65f}));   // a rotated corner reaches 0.707 up
    o->localScale = {3, 3, 1};
    EXPECT_TRUE(physics().overlapPoint({5, 2.0f}));
    o->localScale = {1, 1, 1};
    EXPECT_FALSE(physics().overlapPoint({5, 2.0f}));

    // a collider on a child follows the parent's scale too
    Object* parent = World::create("ana");
    parent->localPosition = {-5, 0, 0};
    parent->localScale = {2, 2, 1};
    Object* child = World::create("cocuk", parent);
    child->localPosition = {1, 0, 0};
    child->add<CircleCollider2D>().radius = 0.5f;
    EXPECT_EQ(physics().overlapPoint({-3 + 0.9f, 0}).object, child);
    EXPECT_FALSE(physics().overlapPoint({-3 + 1.1f, 0}));
}

TEST_F(Physics2D, DynamicBodyMovedByCodeContinuesFromThere) {
    Object* o = ball("top", {0, 0, 0});
    frames(10);
    o->setPosition({20, 30, 0});
    frames(1);
    EXPECT_NEAR(o->position().x, 20, 1e-4f);
    EXPECT_NEAR(o->position().y, 30, 0.1f);
    EXPECT_LT(o->position().y, 30);   // and keeps falling from there
}

TEST_F(Physics2D, SwitchingAColliderOffStopsContacts) {
    Object* ground = box("zemin", {0, 0, 0}, {10, 1}, false);
    Object* b = box("kutu", {0, 1.2f, 0}, {1, 1}, true);
    auto& bl = b->add<Listener>();
    ASSERT_TRUE(runUntil([&] { return bl.count(true) > 0; }));
    frames(20);
    EXPECT_NEAR(b->position().y, 1.0f, 0.03f);

    ground->get<BoxCollider2D>()->setEnabled(false);
    frames(1);
    EXPECT_EQ(bl.count(false, "zemin"), 1);   // leaving is news
    frames(40);
    EXPECT_LT(b->position().y, -1.f);         // fell through
    EXPECT_EQ(bl.count(true), 1);

    // back on, far below the box: no contacts from it
    ground->get<BoxCollider2D>()->setEnabled(true);
    frames(10);
    EXPECT_EQ(bl.count(true), 1);
    EXPECT_TRUE(physics().overlapPoint({0, 0}));

    // a trigger switched off is passed without a word
    Object* zone = box("alan", {0, -20, 0}, {10, 1}, false);
    zone->get<BoxCollider2D>()->isTrigger = true;
    zone->get<BoxCollider2D>()->setEnabled(false);
    b->setPosition({0, -18, 0});
    ASSERT_TRUE(runUntil([&] { return b->position().y < -22; }, 200));
    EXPECT_EQ(bl.count(true, "alan"), 0);
}

TEST_F(Physics2D, DeactivatedObjectTakesItsBodyOutOfTheWorld) {
    Object* b = ball("top", {0, 5, 0});
    frames(5);
    b->hide();
    float y = b->position().y;
    frames(20);
    EXPECT_FLOAT_EQ(b->position().y, y);
    EXPECT_FALSE(physics().overlapPoint({0, y}));
    b->show();
    frames(5);
    EXPECT_LT(b->position().y, y);
}

// Hiding an object, or switching its body's simulation off, disables a Box2D body that still
// touches others; ending those contacts must not read what Box2D has already dropped.
TEST_F(Physics2D, DisablingABodyInContactEndsItsContactsForBoth) {
    struct Case {
        const char* what;
        bool trigger;
        bool hide;   // else: simulation switched off
    };
    for (const Case& c : {Case{"solid, hidden", false, true}, Case{"solid, not simulated", false, false},
                          Case{"trigger, hidden", true, true}, Case{"trigger, not simulated", true, false}}) {
        SCOPED_TRACE(c.what);
        Object* ground = box("zemin", {0, 0, 0}, {10, 1}, false);
        ground->get<BoxCollider2D>()->isTrigger = c.trigger;
        auto& gl = ground->add<Listener>();
        Object* b = box("kutu", {0, c.trigger ? 0.2f : 1.2f, 0}, {1, 1}, true);
        auto& bl = b->add<Listener>();
        ASSERT_TRUE(runUntil([&] { return bl.count(true) > 0; }));
        frames(5);
        if (c.hide) b->hide();
        else b->get<Rigidbody2D>()->setSimulated(false);
        b->get<Rigidbody2D>()->addForce({0, 1});   // reaches the body now, before the next step
        frames(1);
        EXPECT_EQ(gl.count(false, "kutu"), 1);
        ASSERT_EQ(gl.heard.size(), 2u);
        EXPECT_NEAR(gl.heard.back().point.x, 0.f, 0.6f);   // where the two met
        ground->remove();
        b->remove();
        frames(1);
    }
}

TEST_F(Physics2D, MassAndCentreOfMassDecideTheResponse) {
    physics().setGravity({0, 0});
    Object* o = box("kutu", {0, 0, 0}, {1, 1}, true);
    auto* rb = o->get<Rigidbody2D>();
    rb->setMass(2);
    rb->addImpulse({4, 0});
    EXPECT_NEAR(rb->velocity().x, 2, 1e-4f);
    EXPECT_NEAR(rb->mass(), 2, 1e-5f);

    // off-centre mass: a push through the body's origin also turns it
    rb->setVelocity({0, 0});
    rb->setCenterOfMass({0, 0.4f});
    EXPECT_NEAR(rb->centerOfMass().y, 0.4f, 1e-5f);
    rb->addForceAtPosition({1, 0}, {0, 0}, ForceMode::Impulse);
    // pushed below its centre it turns counter-clockwise: 0.4 N·s·m over the 1x1 box's inertia,
    // scaled to 2 kg (2/6), is 1.2 rad/s
    EXPECT_NEAR(rb->angularVelocity(), 1.2f / kDegToRad, 0.1f);

    rb->setSimulated(false);
    EXPECT_FALSE(physics().overlapPoint({0, 0}));
    rb->setSimulated(true);
    EXPECT_TRUE(physics().overlapPoint({o->position().x, o->position().y}));
}

TEST_F(Physics2D, HingeMotorReachesItsSpeedAndLimitsHold) {
    Object* arm = box("kol", {0, 0, 0}, {2, 0.2f}, true);
    auto& hinge = arm->add<HingeJoint2D>();   // pinned to the world at its centre
    hinge.setUseMotor(true);
    hinge.setMotor({90, 1000});
    frames(25);
    EXPECT_NEAR(hinge.jointSpeed(), 90, 1);
    EXPECT_NEAR(arm->rotation(), 90 * 0.5f, 3);

    // limits switched on while it turns: it stops at the upper limit and stays there
    hinge.setLimits({-30, 60});
    hinge.setUseLimits(true);
    frames(50);
    EXPECT_NEAR(hinge.jointAngle(), 60, 1);
    EXPECT_NEAR(arm->rotation(), 60, 1);
    EXPECT_NEAR(hinge.jointSpeed(), 0, 1);

    hinge.setMotorSpeed(-90);
    frames(100);
    EXPECT_NEAR(hinge.jointAngle(), -30, 1);
    EXPECT_NEAR(arm->position().x, 0, 0.01f);   // held at the pin
    EXPECT_NEAR(arm->position().y, 0, 0.01f);
}

TEST_F(Physics2D, SwitchingAJointOffLetsThePartsMoveFreely) {
    Object* base = box("govde", {0, 0, 0}, {1, 1}, true);
    base->get<Rigidbody2D>()->setType(BodyType::Static);
    Object* arm = box("kol", {0, -1, 0}, {0.2f, 1}, true);
    auto& hinge = arm->add<HingeJoint2D>();
    hinge.connectedBody = base->get<Rigidbody2D>();
    hinge.anchor = {0, 0.5f};   // the arm's top end, the base's bottom
    frames(50);
    EXPECT_NEAR(arm->position().y, -1, 0.02f);   // hangs

    hinge.setEnabled(false);
    frames(50);
    EXPECT_LT(arm->position().y, -4);            // falls free
    EXPECT_FALSE(hinge.built());

    hinge.setEnabled(true);                      // caught where it is now
    frames(1);
    float y = arm->position().y;
    frames(50);
    EXPECT_TRUE(hinge.built());
    EXPECT_NEAR(arm->position().y, y, 0.6f);     // swings about the new pin, no further fall
}

TEST_F(Physics2D, WheelMotorTurnsTheWheelOnItsSpring) {
    physics().setGravity({0, 0});
    Object* chassis = box("govde", {0, 0, 0}, {3, 1}, true);
    chassis->get<Rigidbody2D>()->setType(BodyType::Kinematic);
    Object* wheel = ball("teker", {1, -1, 0}, 0.4f);
    auto& wj = chassis->add<WheelJoint2D>();
    wj.connectedBody = wheel->get<Rigidbody2D>();
    wj.anchor = {1, -1};
    wj.setUseMotor(true);
    wj.setMotor({-300, 1000});
    frames(50);
    EXPECT_NEAR(wj.jointSpeed(), -300, 3);
    EXPECT_NEAR(wheel->get<Rigidbody2D>()->angularVelocity(), -300, 3);
    EXPECT_NEAR(wheel->position().x, 1, 0.01f);
    EXPECT_NEAR(wheel->position().y, -1, 0.01f);

    wj.setEnabled(false);
    wheel->get<Rigidbody2D>()->setVelocity({0, -2});
    frames(25);
    EXPECT_NEAR(wheel->position().y, -2, 0.05f);   // loose wheel drifts off
}

TEST_F(Physics2D, TouchOnAShapeReachesItsObjectUnlessOverUi) {
    Object* o = box("hedef", {0, 0, 0}, {2, 2}, false);
    auto& l = o->add<Listener>();
    auto& p = physics();
    p.screenToWorld = [](Vec2 s, Vec2& w) { w = {s.x / 100.f, -s.y / 100.f}; return true; };
    bool overUi = false;
    p.pointerOverUi = [&](Vec2) { return overUi; };

    input().pointerDown({50, 50});   // world (0.5, -0.5)
    frames(1);
    EXPECT_EQ(l.pointerDowns, 1);
    input().pointerMove({500, 500});
    frames(1);
    input().pointerUp();
    frames(1);
    EXPECT_EQ(l.pointerUps, 1);      // the same object hears the end, wherever it ends

    input().pointerDown({500, 500}); // off the shape
    frames(1);
    input().pointerUp();
    frames(1);
    overUi = true;
    input().pointerDown({50, 50});   // behind UI
    frames(1);
    input().pointerUp();
    frames(1);
    EXPECT_EQ(l.pointerDowns, 1);
    EXPECT_EQ(l.pointerUps, 1);

    // without the overrides: the main camera maps the touch, and no UI is in the way
    p.screenToWorld = nullptr;
    p.pointerOverUi = nullptr;
    Object* camObj = World::create("kamera");
    camObj->localPosition = {10, 0, 0};
    auto& cam = camObj->add<Camera>();
    o->setPosition({11, 1, 0});
    input().pointerDown(cam.worldToScreen({11.5f, 1.5f}));
    frames(1);
    input().pointerUp();
    frames(1);
    EXPECT_EQ(l.pointerDowns, 2);
    EXPECT_EQ(l.pointerUps, 2);
    input().pointerDown(cam.worldToScreen({0.5f, 0.5f}));   // where the shape was
    frames(1);
    EXPECT_EQ(l.pointerDowns, 2);
}

TEST_F(Physics2D, CopiedBodiesAreTheirOwn) {
    Object* tmpl = World::createTemplate("sablon");
    tmpl->add<Rigidbody2D>();
    tmpl->add<CircleCollider2D>();
    Object* a = World::copy(*tmpl, Vec3{0, 0, 0});
    Object* b = World::copy(*tmpl, Vec3{5, 0, 0});
    frames(10);
    EXPECT_LT(a->position().y, 0);
    EXPECT_NEAR(a->position().y, b->position().y, 1e-5f);
    EXPECT_NEAR(b->position().x, 5, 1e-5f);
    EXPECT_FLOAT_EQ(tmpl->position().y, 0);   // the template takes no part
    EXPECT_FALSE(physics().overlapPoint({0, 0}) && physics().overlapPoint({0, 0}).object == tmpl);
}

TEST_F(Physics2D, ConcavePolygonAndEdgeChainHoldShapes) {
    Object* l = World::create("L");
    l->add<PolygonCollider2D>().points = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    EXPECT_TRUE(physics().overlapPoint({0.5f, 2.5f}));
    EXPECT_TRUE(physics().overlapPoint({2.5f, 0.5f}));
    EXPECT_FALSE(physics().overlapPoint({2, 2}));   // the notch

    Object* floor = World::create("zemin");
    floor->localPosition = {0, -10, 0};
    floor->add<EdgeCollider2D>().points = {{-10, 0}, {0, -1}, {10, 0}};
    Object* b = ball("top", {0, -8, 0});
    frames(100);
    EXPECT_NEAR(b->position().y, -11 + 0.25f, 0.05f);   // rolled into the valley
    EXPECT_NEAR(b->position().x, 0, 0.3f);
}

}  // namespace

// A vehicle drives through what lies on the ground while its cargo floor still catches it:
// layers that are told not to collide pass through each other, every other pair collides,
// triggers included, and a change reaches shapes already built.
TEST_F(Physics2D, LayersToldNotToCollidePassThroughEachOther) {
    box("zemin", {0, -1, 0}, {20, 1}, false);
    Object* govde = box("govde", {0, 0.5f, 0}, {3, 0.4f}, false);
    govde->layer = 8;
    Object* tas = ball("tas", {0, 3, 0});
    tas->layer = 9;
    Object* sensor = box("sensor", {0, 0.5f, 0}, {3, 0.4f}, false);
    sensor->layer = 8;
    sensor->get<BoxCollider2D>()->isTrigger = true;
    auto& duyan = sensor->add<Listener>();

    EXPECT_TRUE(physics().layersCollide(8, 9));
    physics().setLayersCollide(8, 9, false);
    EXPECT_FALSE(physics().layersCollide(9, 8));   // both ways
    EXPECT_TRUE(physics().layersCollide(9, 0));
    frames(120);
    // Through the body (and unheard by the trigger of its layer) down onto the ground.
    EXPECT_NEAR(tas->position().y, -0.25f, 0.05f);
    EXPECT_EQ(duyan.count(true, "tas"), 0);

    // Colliding again: a ball dropped now lands on the body, and the trigger hears it.
    physics().setLayersCollide(8, 9, true);
    tas->setPosition({0, 3, 0});
    frames(120);
    EXPECT_NEAR(tas->position().y, 0.95f, 0.05f);
    EXPECT_GE(duyan.count(true, "tas"), 1);
}
