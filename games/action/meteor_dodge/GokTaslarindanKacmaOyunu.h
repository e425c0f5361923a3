#pragma once
// Meteor-dodge: the child steers the spaceship left and right at the bottom of the screen while
// meteors fall from above. The bar fills steadily (`hiz` per 1/60 s of game time); every
// meteor that hits the ship knocks it back by a twentieth. There is no way to lose.
#include <vector>

#include "engine/core/Math.h"
#include "games/action/ortak/KacmaOyunu.h"

namespace engine {
class Camera;
}

class GokTaslarindanKacmaOyunu : public engine::Comp<GokTaslarindanKacmaOyunu, KacmaOyunu> {
public:
    std::vector<engine::Object*> tasSablonlari;   // the last one is never spawned
    // The meteors' speed factor, drawn per meteor (they fall at this times the physics step
    // units a second).
    float enYavasTas = -150.f, enHizliTas = -450.f;
    engine::Camera* kamera = nullptr;   // whose view the meteors fall into
    engine::Vec2 ekranAlani;
    float objectWidth = 0.f, objectHeight = 0.f;
    engine::SequenceHandle tasdoguranimasyon;
    bool bitti = false;

    // A meteor that still reaches the ship after the goal changes nothing.
    void Gerile() override;
    engine::Sequence TasDogur(float sure);

    void SifirlamaIslemleri() override;
    void Started() override;
    void remap(const engine::ObjectMap& m) override;

protected:
    void OyunaOzelBasla() override;
    void OyunaOzelBitir() override;
};
