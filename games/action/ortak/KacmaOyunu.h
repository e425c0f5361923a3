#pragma once
// What fire-dodge and meteor-dodge play alike: space scrolls past the ship while things fly at
// it, the bar fills steadily (`hiz` per 1/60 s of game time) up to `mesafe`, and every hit
// plays one of the crash sounds (never the last one heard twice) and knocks the bar back by a
// twentieth. The arrow buttons hum while held. Each game adds what flies at the ship.
#include <vector>

#include "engine/audio/SoundSource.h"
#include "frame/MiniOyun.h"
#include "games/action/ortak/GokTasiOyunu.h"

class SonsuzArkaplan;
class UzayGemisi;

class KacmaOyunu : public MiniOyun, public GokTasiOyunu {
public:
    std::vector<SonsuzArkaplan*> kayanArkaplanlar;
    UzayGemisi* uzayGemisi = nullptr;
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

    KacmaOyunu();

    void Gerile() override;
    engine::ui::Slider* Cubuk() const override { return slider; }
    void YonTusuSesBaslasin();
    void YonTusuSesBitsin();
    // The spawner's next wait for the distance flown so far.
    float SonrakiBekleme() const;

    // The flight back at its start: space stands still, the bar and the ship go home. The game
    // stops its spawner and clears what it sent before calling this.
    void SifirlamaIslemleri() override;
    void remap(const engine::ObjectMap& m) override;

protected:
    void ArkaplanlariKaydir(bool kaysin);
    void OyunaOzelBitir() override;
    void OyunaOzelIlerleme() override;
};
