#pragma once
// What the ship meets: a deadly zone loses the round; a score zone is met once and goes quiet.
#include "engine/core/Component.h"

class FlappySpaceshipOyunu;

class FlappyDokunmaKontrol : public engine::Comp<FlappyDokunmaKontrol> {
public:
    FlappySpaceshipOyunu* oyunyonetimi = nullptr;

    void Started() override;
    void ContactBegin(const engine::Contact& c) override;
};
