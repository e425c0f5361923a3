#pragma once
// A hand that taps the air in front of the ship while the ship waits for its first tap, so a
// child who cannot read sees what to do; gone as soon as the ship flies.
#include "engine/core/Component.h"

class FlappySpaceshipOyunu;

class DokunmaEli : public engine::Comp<DokunmaEli> {
public:
    FlappySpaceshipOyunu* oyunyonetimi = nullptr;
    engine::Object* el = nullptr;   // the hand's picture (a child, moved by the tap)
    float vurusSuresi = 1.1f;       // seconds from one tap to the next
    float vurusBoyu = 36.f;         // how far the finger dips, reference pixels

    // Whether the hand is wanted now: play is on and the ship waits for a tap.
    bool Gerekli() const;

    void Update() override;
    void remap(const engine::ObjectMap& m) override;

private:
    float t_ = 0;
};
