/*
 * Builds Box2D hinge and wheel joints from component settings and passes later changes on to them.
 * A joint signs in with the physics system when created; the system calls build() during sync,
 * once both bodies exist, and keeps the result in the joint's runtime state. Setters store a value
 * and call apply(), which does nothing until the joint is built, since build() reads the same
 * fields. Angles and speeds are degrees here and radians in Box2D.
 */
#include "engine/physics/Joints2D.h"

#include <box2d/box2d.h>

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
b2Vec2 v2(Vec2 v) { return {v.x, v.y}; }

struct Ends {
    b2Body* own;
    b2Body* other;         // the connected body or the world's ground
    b2Vec2 ownAnchor;      // world points
    b2Vec2 otherAnchor;
};

// Needs a built body on the joint's own object and on the connected one if there is one;
// syncJoint() checks this before it calls build().
Ends ends(const Joint2D& j) {
    Ends e;
    e.own = j.object().get<Rigidbody2D>()->rt->body;
    e.other = j.connectedBody ? j.connectedBody->rt->body : physics().ground();
    e.ownAnchor = v2(j.object().worldMatrix().apply(j.anchor));
    // Auto mode puts both anchors on the same world point, so the joint starts without any pull.
    // Otherwise the connected anchor is local to the connected object, or already a world point
    // when the ground is the other end.
    if (j.autoConfigureConnectedAnchor) e.otherAnchor = e.ownAnchor;
    else if (j.connectedBody) e.otherAnchor = v2(j.connectedBody->object().worldMatrix().apply(j.connectedAnchor));
    else e.otherAnchor = v2(j.connectedAnchor);
    return e;
}

// Box2D expects the lower limit not to exceed the upper, so 30 to -10 becomes -10 to 30. The
// stored limits stay as they were set.
JointAngleLimits2D ordered(JointAngleLimits2D l) {
    if (l.min > l.max) std::swap(l.min, l.max);
    return l;
}
}  // namespace

Joint2D::~Joint2D() {
    if (auto* p = PhysicsSystem::instance()) p->forget(this);
}
void Joint2D::Created() { physics().add(this); }
void Joint2D::Removed() {
    if (auto* p = PhysicsSystem::instance()) p->forget(this);
}

// --- hinge ---

b2Joint* HingeJoint2D::build() {
    Ends e = ends(*this);
    b2RevoluteJointDef def;
    def.bodyA = e.other;
    def.bodyB = e.own;
    def.localAnchorA = e.other->GetLocalPoint(e.otherAnchor);
    def.localAnchorB = e.own->GetLocalPoint(e.ownAnchor);
    // Makes the present pose angle zero: with own at 50 degrees and other at 20 the reference is
    // 30, and turning own to 60 reads 10.
    def.referenceAngle = e.own->GetAngle() - e.other->GetAngle();
    def.collideConnected = enableCollision;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    JointAngleLimits2D l = ordered(limits_);
    def.enableLimit = useLimits_;
    def.lowerAngle = l.min * kDegToRad;
    def.upperAngle = l.max * kDegToRad;
    return physics().world().CreateJoint(&def);
}

void HingeJoint2D::apply() {
    auto* j = static_cast<b2RevoluteJoint*>(rt->joint);
    if (!j) return;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed * kDegToRad);
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    JointAngleLimits2D l = ordered(limits_);
    j->SetLimits(l.min * kDegToRad, l.max * kDegToRad);
    j->EnableLimit(useLimits_);
    // A sleeping body is not simulated, so both are woken for the new settings to take effect.
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void MotorJoint2D::setUseMotor(bool on) { useMotor_ = on; apply(); }
void MotorJoint2D::setMotor(JointMotor2D m) { motor_ = m; apply(); }
void MotorJoint2D::setMotorSpeed(float s) { motor_.motorSpeed = s; apply(); }
void MotorJoint2D::setMaxMotorTorque(float t) { motor_.maxMotorTorque = t; apply(); }
void HingeJoint2D::setUseLimits(bool on) { useLimits_ = on; apply(); }
void HingeJoint2D::setLimits(JointAngleLimits2D l) { limits_ = l; apply(); }

float HingeJoint2D::jointAngle() const {
    auto* j = static_cast<b2RevoluteJoint*>(rt->joint);
    return j ? j->GetJointAngle() / kDegToRad : 0.f;
}
float HingeJoint2D::jointSpeed() const {
    auto* j = static_cast<b2RevoluteJoint*>(rt->joint);
    return j ? j->GetJointSpeed() / kDegToRad : 0.f;
}

// --- wheel ---

b2Joint* WheelJoint2D::build() {
    Ends e = ends(*this);
    b2WheelJointDef def;
    // the chassis (own body) carries the axis; the wheel is the connected body
    def.bodyA = e.own;
    def.bodyB = e.other;
    def.localAnchorA = e.own->GetLocalPoint(e.ownAnchor);
    def.localAnchorB = e.other->GetLocalPoint(e.otherAnchor);
    // The world matrix brings in the object's scale, so the vector is normalised: (0, 1) at scale
    // 2 becomes (0, 2), then (0, 1) again. A zero axis falls back to the body's local y axis.
    Vec2 ax = object().worldMatrix().applyVector(axis);
    float len = ax.length();
    def.localAxisA = len > 0 ? e.own->GetLocalVector(b2Vec2(ax.x / len, ax.y / len)) : b2Vec2(0, 1);
    def.collideConnected = enableCollision;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    // Stiffness and damping are worked out from the two bodies' masses as well, so the masses must
    // be set before the joint is built; sync() keeps that order.
    b2LinearStiffness(def.stiffness, def.damping, frequency_, dampingRatio_, def.bodyA, def.bodyB);
    def.enableLimit = frequency_ <= 0;   // no spring: hold the wheel where it is
    def.lowerTranslation = def.upperTranslation = 0;
    return physics().world().CreateJoint(&def);
}

void WheelJoint2D::apply() {
    auto* j = static_cast<b2WheelJoint*>(rt->joint);
    if (!j) return;
    j->EnableMotor(useMotor_);
    j->SetMotorSpeed(motor_.motorSpeed * kDegToRad);
    j->SetMaxMotorTorque(motor_.maxMotorTorque);
    float k = 0, c = 0;
    b2LinearStiffness(k, c, frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB());
    j->SetStiffness(k);
    j->SetDamping(c);
    j->EnableLimit(frequency_ <= 0);
    j->GetBodyA()->SetAwake(true);
    j->GetBodyB()->SetAwake(true);
}

void WheelJoint2D::setSuspensionFrequency(float hz) { frequency_ = hz; apply(); }
void WheelJoint2D::setSuspensionDamping(float r) { dampingRatio_ = r; apply(); }

float WheelJoint2D::jointSpeed() const {
    auto* j = static_cast<b2WheelJoint*>(rt->joint);
    return j ? j->GetJointAngularSpeed() / kDegToRad : 0.f;
}
float WheelJoint2D::jointTranslation() const {
    auto* j = static_cast<b2WheelJoint*>(rt->joint);
    return j ? j->GetJointTranslation() : 0.f;
}

}  // namespace engine
