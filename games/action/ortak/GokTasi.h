#pragma once
// The meteor of the three flight games. It finds the manager of the game it is in and behaves
// by it: in meteor-dodge it falls straight down and knocks the bar back when it meets the ship;
// in planet defence it falls slanting and spinning and knocks the bar back when it reaches the
// ground or the cannon; in fire-dodge it drifts to the left like a fireball. Wherever it hits,
// it leaves a burst, shakes the bar and is gone.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine
class GokTasiOyunu;

class GokTasi : public engine::Comp<GokTasi> {
public:
    engine::Rigidbody2D* rb = nullptr;
    engine::Object* patlama = nullptr;   // template of the burst
    int yon = 0;                         // sideways drift: -1, 0 or 1
    float hiz = 0.f;                     // main motion (down; sideways in fire-dodge)
    float yatayhiz = 20.f;
    int rastgeledonme = 0;               // spin, degrees a second
    engine::Animator* cubukAnimasyonu = nullptr;
    bool hazir = false;                  // set up by the spawner: may move
    GokTasiOyunu* oyunyonetim = nullptr;    // meteor-dodge
    GokTasiOyunu* oyunyonetim1 = nullptr;   // planet defence
    GokTasiOyunu* oyunyonetim2 = nullptr;   // fire-dodge
    float minHiz = -400.f, maxHiz = -500.f; // fire-dodge's speed range

    void Ayarla(float minHiz, float maxHiz, int yon);
    // The velocity the game gives it, world units a second (zero while not set up).
    engine::Vec2 Hareket() const;

    void Started() override;
    void Update() override;
    void FixedUpdate() override;
    void ContactBegin(const engine::Contact& c) override;
    void LeftView() override;
    void remap(const engine::ObjectMap& m) override;
};
