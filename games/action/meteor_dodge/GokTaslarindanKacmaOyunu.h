#pragma once
// Meteor-dodge: the child steers the spaceship left and right at the bottom of the screen while
// meteors fall from above. The bar fills steadily (`hiz` per 1/60 s of game time); every
// meteor that hits the ship knocks it back by a twentieth. There is no way to lose.
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Math.h"
#include "frame/MiniOyun.h"
#include "games/action/ortak/GokTasiOyunu.h"

namespace engine {
class Camera;
}
class SonsuzArkaplan;
class UzayGemisi;

class GokTaslarindanKacmaOyunu : public engine::Comp<GokTaslarindanKacmaOyunu, MiniOyun>, public GokTasiOyunu {
public:
    std::vector<SonsuzArkaplan*> kayanArkaplanlar;
    UzayGemisi* uzayGemisi = nullptr;
    std::vector<engine::Object*> tasSablonlari;   // the last one is never spawned
    engine::ui::Slider* slider = nullptr;
    float mesafe = 600.f;
    float hiz = 0.01f;                  // distance per 1/60 s of game time
    float dist = 0.f;
    // The meteors' speed factor, drawn per meteor (they fall at this times the physics step
    // units a second).
    float enYavasTas = -150.f, enHizliTas = -450.f;
    std::vector<engine::AudioClip> carpmaSesleri;
    float carpmaSesSeviye = 1.f;
    engine::AudioClip yonSes;
    float yonSesSeviye = 1.f;
    engine::SoundSource* yonSesKaynak = nullptr;
    engine::Camera* kamera = nullptr;   // whose view the meteors fall into
    engine::Vec2 ekranAlani;
    float objectWidth = 0.f, objectHeight = 0.f;
    int patlamasesno = 0;
    engine::SequenceHandle tasdoguranimasyon;
    bool bitti = false;

    GokTaslarindanKacmaOyunu();

    void Gerile() override;
    engine::ui::Slider* Cubuk() const override { return slider; }
    void YonTusuSesBaslasin();
    void YonTusuSesBitsin();
    engine::Sequence TasDogur(float sure);
    // The spawner's next wait for the distance flown so far.
    float SonrakiBekleme() const;

    void SifirlamaIslemleri() override;
    void Started() override;
    void remap(const engine::ObjectMap& m) override;

protected:
    void OyunaOzelBasla() override;
    void OyunaOzelBitir() override;
    void OyunaOzelIlerleme() override;
};
