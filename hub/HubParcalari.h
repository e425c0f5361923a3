#pragma once
// Small pieces of the hub's scenery.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Removes its object after `omur` seconds (the copies of the star burst).
class OmurSuresi : public engine::Comp<OmurSuresi> {
public:
    float omur = 2.f;
    void Update() override;
private:
    float gecen_ = 0.f;
};

// Scrolls a repeating background picture slowly sideways (parallax star layers).
class KaydirmaKatmani : public engine::Comp<KaydirmaKatmani> {
public:
    float hiz = 0.005f;   // picture widths a second
    void Update() override;
};
