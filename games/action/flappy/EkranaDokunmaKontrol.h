#pragma once
// Turns taps on the screen into pushes of the ship, and tips the ship's nose: up at a tap,
// sinking back toward nose-down between taps.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Rigidbody2D;
}
class FlappySpaceshipOyunu;

class EkranaDokunmaKontrol : public engine::Comp<EkranaDokunmaKontrol> {
public:
    bool gemiMi = true;
    float dokunmaKuvveti = 175.f;
    float egimYumusatma = 4.f;
    float asagiRotasyon = -40.f;    // degrees about the view axis
    float yukariRotasyon = 5.f;
    engine::Vec3 baslangicPoz;
    engine::Rigidbody2D* rb = nullptr;
    FlappySpaceshipOyunu* oyunyonetimi = nullptr;

    void Dokun();
    void Sifirla();

    void Created() override;
    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;
};
