#pragma once
// Joints between the Rigidbody2D of their own object and a connected body (or the world when
// none). Every setting may change while the joint runs; setEnabled(false) takes the joint out
// and lets the parts move freely, setEnabled(true) puts it back where the parts are then.
#include "engine/core/Component.h"
#include "engine/physics/Fresh.h"

class b2Joint;

namespace engine {

class Rigidbody2D;

struct JointMotor2D {
    float motorSpeed = 0;        // degrees per second
    float maxMotorTorque = 10000;
};

struct JointAngleLimits2D {
    float min = 0, max = 0;      // degrees
};

class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* connectedBody = nullptr;
    Vec2 anchor;                            // in the object's local space
    Vec2 connectedAnchor;                   // in the connected object's local space (world without one)
    bool autoConfigureConnectedAnchor = true;  // connected anchor = where `anchor` is when built
    bool enableCollision = false;           // may the two joined bodies collide

    bool built() const { return rt->joint != nullptr; }

    void Created() override;
    void Removed() override;
    void remap(const ObjectMap& m) override { connectedBody = m(connectedBody); }

    // engine side
    struct Runtime {
        b2Joint* joint = nullptr;
        Rigidbody2D* builtConnected = nullptr;
        bool registered = false;
    };
    physics_detail::Fresh<Runtime> rt;
    virtual b2Joint* build() = 0;           // both bodies exist
};

// The motor that hinges and wheels share; every change reaches the running joint at once.
class MotorJoint2D : public Joint2D {
public:
    bool useMotor() const { return useMotor_; }
    void setUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void setMotor(JointMotor2D m);
    float motorSpeed() const { return motor_.motorSpeed; }
    void setMotorSpeed(float degPerSec);
    float maxMotorTorque() const { return motor_.maxMotorTorque; }
    void setMaxMotorTorque(float t);

protected:
    virtual void apply() = 0;               // pushes the settings to the running joint
    bool useMotor_ = false;
    JointMotor2D motor_;
};

// A hinge: its own body turns about the anchor relative to the connected body. The joint
// angle is the own body's rotation relative to the connected one (counter-clockwise positive),
// zero where the joint was built; a positive motor speed turns it counter-clockwise.
class HingeJoint2D : public Comp<HingeJoint2D, MotorJoint2D> {
public:
    bool useLimits() const { return useLimits_; }
    void setUseLimits(bool on);
    JointAngleLimits2D limits() const { return limits_; }
    void setLimits(JointAngleLimits2D l);

    float jointAngle() const;               // degrees
    float jointSpeed() const;               // degrees per second

    b2Joint* build() override;

private:
    void apply() override;
    bool useLimits_ = false;
    JointAngleLimits2D limits_;
};

// A wheel: the connected body (the wheel) turns freely about the anchor and rides on a spring
// along `axis` (own local space) of the own body (the chassis). A positive motor speed turns the
// wheel counter-clockwise relative to the chassis. Frequency 0 holds the wheel rigidly.
class WheelJoint2D : public Comp<WheelJoint2D, MotorJoint2D> {
public:
    Vec2 axis{0, 1};

    float suspensionFrequency() const { return frequency_; }
    void setSuspensionFrequency(float hz);
    float suspensionDamping() const { return dampingRatio_; }
    void setSuspensionDamping(float ratio);

    float jointSpeed() const;               // wheel's degrees per second relative to the chassis
    float jointTranslation() const;         // along the axis

    b2Joint* build() override;

private:
    void apply() override;
    float frequency_ = 2.f, dampingRatio_ = 0.7f;
};

}  // namespace engine
