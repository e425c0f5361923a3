#pragma once
// A wheel of the rover: its wheel joint (on the rover's body) and the speed the rover gives it.
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody2D.h"  // Joints2D.h needs it whole
#include "engine/physics/Joints2D.h"

class Teker : public engine::Comp<Teker> {
public:
    engine::WheelJoint2D* teker = nullptr;   // the joint that holds this wheel to the body
    engine::JointMotor2D motor;              // copied from the joint when the scene starts
    float hiz = 0.f;                         // degrees per second, positive rolls to the right

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override { teker = m(teker); }
};
