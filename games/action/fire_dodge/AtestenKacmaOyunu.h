#pragma once
// Fire-dodge: the child steers a spaceship up and down while fireballs and storms fly in from
// the right. The bar fills steadily (`hiz` per 1/60 s of game time); every hit knocks it back
// by a twentieth.
#include <vector>

#include "engine/audio/SoundSource.h"
#include "frame/MiniOyun.h"
#include "games/action/ortak/GokTasiOyunu.h"

namespace engine {
class Animator;
namespace ui {
class Slider;
}
}  // namespace engine
class SonsuzArkaplan;
class UzayGemisi;

class AtestenKacmaOyunu : public engine::Comp<AtestenKacmaOyunu, MiniOyun>, public GokTasiOyunu {
public:
    std::vector<SonsuzArkaplan*> kayanArkaplanlar;
    UzayGemisi* uzayGemisi = nullptr;
    std::vector<engine::Object*> atesSablonlari;   // the last one is never spawned
    engine::ui::Slider* slider = nullptr;
    float mesafe = 600.f;
    float hiz = 0.01f;   // distance per 1/60 s of game time
    float dist = 0.f;
    std::vector<engine::AudioClip> carpmaSesleri;
    float carpmaSesSeviye = 1.f;
    int32_t patlamasesno = 0;
    engine::AudioClip yonSes;
    float yonSesSeviye = 1.f;
    engine::SoundSource* yonSesKaynak = nullptr;
    engine::SequenceHandle atesdoguranimasyon;

    AtestenKacmaOyunu();

    void Gerile() override;
    engine::ui::Slider* Cubuk() const override { return slider; }
    void YonTusuSesBaslasin();
    void YonTusuSesBitsin();
    engine::Sequence AtesDogur(float sure);

    void SifirlamaIslemleri() override;
    void remap(const engine::ObjectMap& m) override;

    // The spawner's next wait for the distance flown so far.
    float SonrakiBekleme() const;

protected:
    void OyunaOzelBasla() override;
    void OyunaOzelBitir() override;
    void OyunaOzelIlerleme() override;
};
