#pragma once
// A physics body. Colliders on its object or on its children become its shapes; without one,
// colliders make static bodies of their own.
#include "engine/core/Component.h"
#include "engine/physics/Fresh.h"

class b2Body;

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

class Rigidbody2D : public Comp<Rigidbody2D> {
public:
    ~Rigidbody2D() override;

    BodyType type() const { return type_; }
    void setType(BodyType t);

    // Dynamic bodies weigh `mass` (kg) unless useAutoMass, when the colliders' density decides.
    float mass() const;
    void setMass(float kg);
    bool useAutoMass() const { return autoMass_; }
    void setUseAutoMass(bool on);
    // Body-local centre of mass; until set, the colliders' centroid.
    Vec2 centerOfMass() const;
    void setCenterOfMass(Vec2 local);
    void resetCenterOfMass();

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float d);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float d);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool on);
    // Off: the body takes no part in the simulation (no contacts, no queries, no motion).
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;           // degrees per second, counter-clockwise
    void setAngularVelocity(float degPerSec);

    void addForce(Vec2 f, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec2 f, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void addImpulse(Vec2 impulse) { addForce(impulse, ForceMode::Impulse); }
    void addTorque(float torque, ForceMode mode = ForceMode::Force);

    Vec2 position() const;                   // the body's world position (the object's until built)
    float rotation() const;                  // degrees
    bool isAwake() const;
    void wakeUp();

    void Created() override;
    void Removed() override;

    // engine side
    struct Runtime {
        b2Body* body = nullptr;
        Vec2 lastPos;                        // the pose physics last wrote to or read from the object
        float lastRot = 0;
        bool registered = false;
        bool massDirty = true;
    };
    physics_detail::Fresh<Runtime> rt;
    void applyMass();
    void applySettings();                    // every stored setting onto a new body

private:
    b2Body* built() const;                   // builds pending bodies first
    BodyType type_ = BodyType::Dynamic;
    float mass_ = 1.f;
    bool autoMass_ = false;
    bool customCenter_ = false;
    Vec2 center_;
    float gravityScale_ = 1.f, linearDamping_ = 0.f, angularDamping_ = 0.05f;
    bool fixedRotation_ = false, simulated_ = true;
    Vec2 velocity_;
    float angularVelocity_ = 0;
};

}  // namespace engine
