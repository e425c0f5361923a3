#pragma once
// The cannon's shot: flies until it meets a meteor (which it takes with it, leaving the
// meteor's burst) or leaves the area a little beyond the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GezegenKorumaOyunu;

class Mermi : public engine::Comp<Mermi> {
public:
    engine::Vec2 ekranAlani;
    GezegenKorumaOyunu* oyunyonetim = nullptr;

    void Started() override;
    void Update() override;
    void ContactBegin(const engine::Contact& c) override;
};
