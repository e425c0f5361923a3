/*
 * Keeps a body's settings in the component and passes them to the Box2D body while one exists, so
 * they can be chosen before it is built. Getters for mass, centre, velocity and pose read the live
 * body and otherwise fall back to the stored value or the object's pose. Forces are not stored, so
 * they go through built(), which first syncs the system. Angles are degrees outside, radians
 * inside Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace engine {

namespace {
b2BodyType toB2(BodyType t) {
    switch (t) {
    case BodyType::Kinematic: return b2_kinematicBody;
    case BodyType::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}
b2Vec2 v2(Vec2 v) { return {v.x, v.y}; }
}  // namespace

// Removed() forgets too, so forget() can run twice for one component and has to accept that.
Rigidbody2D::~Rigidbody2D() {
    if (auto* p = PhysicsSystem::instance()) p->forget(this);
}

void Rigidbody2D::Created() { physics().add(this); }

void Rigidbody2D::Removed() {
    if (auto* p = PhysicsSystem::instance()) p->forget(this);
}

// Can return null, as it does for an unregistered component without a body, so callers check.
b2Body* Rigidbody2D::built() const {
    if (!rt->body && rt->registered) physics().sync();
    return rt->body;
}

// The type goes first and the velocities last: SetType stops a body that turns static, and
// SetFixedRotation clears the spin when its flag changes. Both also recompute the mass from the
// shapes, so applyMass() has to come after this.
void Rigidbody2D::applySettings() {
    b2Body* b = rt->body;
    b->SetType(toB2(type_));
    b->SetGravityScale(gravityScale_);
    b->SetLinearDamping(linearDamping_);
    b->SetAngularDamping(angularDamping_);
    b->SetFixedRotation(fixedRotation_);
    b->SetLinearVelocity(v2(velocity_));
    b->SetAngularVelocity(angularVelocity_ * kDegToRad);
}

void Rigidbody2D::applyMass() {
    rt->massDirty = false;
    b2Body* b = rt->body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    if (autoMass_ && !customCenter_) return;
    b2MassData md;
    b->GetMassData(&md);
    float shapeMass = md.mass;
    // GetMassData gives inertia about the body origin; this moves it to the centroid. Shapes of 4
    // kg with centroid inertia 2 and a chosen mass of 1 give I = 0.5; a centre at (2, 0) then
    // makes md.I 0.5 + 1 * 4 = 4.5, again about the origin as SetMassData expects.
    float shapeI = md.I - md.mass * b2Dot(md.center, md.center);   // about the centroid
    float m = autoMass_ ? shapeMass : mass_;
    if (m <= 0) m = 1.f;
    // keep the shapes' mass distribution, scaled to the chosen mass
    float I = shapeMass > 0 ? shapeI * (m / shapeMass) : m * 0.125f;
    b2Vec2 c = customCenter_ ? v2(center_) : md.center;
    md.mass = m;
    md.center = c;
    md.I = I + m * b2Dot(c, c);
    b->SetMassData(&md);
}

void Rigidbody2D::setType(BodyType t) {
    type_ = t;
    if (rt->body) {
        rt->body->SetType(toB2(t));
        // SetType has just replaced the mass with the shapes' own, so the chosen one is put back.
        applyMass();
    }
}

float Rigidbody2D::mass() const {
    if (rt->body && rt->body->GetType() == b2_dynamicBody) return rt->body->GetMass();
    return mass_;
}
void Rigidbody2D::setMass(float kg) {
    mass_ = kg;
    if (rt->body) applyMass();
}
void Rigidbody2D::setUseAutoMass(bool on) {
    autoMass_ = on;
    if (rt->body) applyMass();
}

Vec2 Rigidbody2D::centerOfMass() const {
    if (rt->body) {
        b2Vec2 c = rt->body->GetLocalCenter();
        return {c.x, c.y};
    }
    return center_;
}
void Rigidbody2D::setCenterOfMass(Vec2 local) {
    center_ = local;
    customCenter_ = true;
    if (rt->body) applyMass();
}
void Rigidbody2D::resetCenterOfMass() {
    customCenter_ = false;
    if (rt->body) applyMass();
}

void Rigidbody2D::setGravityScale(float s) {
    gravityScale_ = s;
    if (rt->body) rt->body->SetGravityScale(s);
}
void Rigidbody2D::setLinearDamping(float v) {
    linearDamping_ = v;
    if (rt->body) rt->body->SetLinearDamping(v);
}
void Rigidbody2D::setAngularDamping(float v) {
    angularDamping_ = v;
    if (rt->body) rt->body->SetAngularDamping(v);
}
void Rigidbody2D::setFixedRotation(bool on) {
    fixedRotation_ = on;
    if (rt->body) rt->body->SetFixedRotation(on);
}
void Rigidbody2D::setSimulated(bool on) {
    simulated_ = on;
    if (rt->body && rt->body->IsEnabled() != on && rt->registered) physics().sync();
}

Vec2 Rigidbody2D::velocity() const {
    if (!rt->body) return velocity_;
    b2Vec2 v = rt->body->GetLinearVelocity();
    return {v.x, v.y};
}
void Rigidbody2D::setVelocity(Vec2 v) {
    // The last value set, not the current motion; applySettings() gives it to a new body.
    velocity_ = v;
    if (rt->body) rt->body->SetLinearVelocity(v2(v));
}
float Rigidbody2D::angularVelocity() const {
    if (!rt->body) return angularVelocity_;
    return rt->body->GetAngularVelocity() / kDegToRad;
}
void Rigidbody2D::setAngularVelocity(float degPerSec) {
    angularVelocity_ = degPerSec;
    if (rt->body) rt->body->SetAngularVelocity(degPerSec * kDegToRad);
}

void Rigidbody2D::addForce(Vec2 f, ForceMode mode) {
    b2Body* b = built();
    if (!b) return;
    // An impulse of 10 changes a 2 kg body's velocity by 5 m/s at once; a force of 10 adds 0.1 m/s
    // over one 0.02 s step. Passing true wakes a sleeping body, which would otherwise ignore the
    // push.
    if (mode == ForceMode::Impulse) b->ApplyLinearImpulseToCenter(v2(f), true);
    else b->ApplyForceToCenter(v2(f), true);
}
void Rigidbody2D::addForceAtPosition(Vec2 f, Vec2 p, ForceMode mode) {
    b2Body* b = built();
    if (!b) return;
    if (mode == ForceMode::Impulse) b->ApplyLinearImpulse(v2(f), v2(p), true);
    else b->ApplyForce(v2(f), v2(p), true);
}
void Rigidbody2D::addTorque(float t, ForceMode mode) {
    b2Body* b = built();
    if (!b) return;
    if (mode == ForceMode::Impulse) b->ApplyAngularImpulse(t, true);
    else b->ApplyTorque(t, true);
}

Vec2 Rigidbody2D::position() const {
    if (!rt->body) return object().position().xy();
    b2Vec2 p = rt->body->GetPosition();
    return {p.x, p.y};
}
float Rigidbody2D::rotation() const {
    if (!rt->body) return object().rotation();
    return rt->body->GetAngle() / kDegToRad;
}
bool Rigidbody2D::isAwake() const { return rt->body && rt->body->IsAwake(); }
void Rigidbody2D::wakeUp() {
    if (b2Body* b = built()) b->SetAwake(true);
}

}  // namespace engine
