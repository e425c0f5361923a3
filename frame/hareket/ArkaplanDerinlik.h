#pragma once
// Background depth: this object rides along with a moving row (the menu's planets) and its
// layers give back part of that motion, further layers more, so the sky seems far away.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ArkaplanDerinlik : public engine::Comp<ArkaplanDerinlik> {
public:
    engine::Object* gezegenKaydirici = nullptr;   // the row this object tracks
    std::vector<engine::Object*> Arkaplanlar;     // nearest first
    float ParallaxScale = 0.5f;
    float ParallaxReductionFactor = 0.2f;
    float Smoothing = 60.f;                       // per second
    engine::Vec3 lastPosition;

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;
};
