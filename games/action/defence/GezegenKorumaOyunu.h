#pragma once
// Planet defence: a cannon stands on the planet and meteors fall. Each tap swells the cannon
// ball and then fires it where the head points (at the finger). A meteor shot down moves the
// bar forward, one that lands moves it back. There is no way to lose; a child who keeps
// missing gets slower meteors until a shot finds one.
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Math.h"
#include "frame/MiniOyun.h"
#include "games/action/ortak/GokTasiOyunu.h"

namespace engine {
class Camera;
}
class DonerBaslik;

class GezegenKorumaOyunu : public engine::Comp<GezegenKorumaOyunu, MiniOyun>, public GokTasiOyunu {
public:
    engine::ui::Slider* slider = nullptr;
    float mesafe = 100.f;
    float dist = 0.f;
    float vurusPuani = 5.f;    // a meteor shot down
    float dususCezasi = 3.f;   // a meteor that lands
    std::vector<engine::AudioClip> carpmaSesleri;
    float carpmaSesSeviye = 1.f;
    std::vector<engine::AudioClip> atesSesleri;
    float atesSesSeviye = 1.f;
    DonerBaslik* baslik = nullptr;
    engine::Object* silah = nullptr;       // the muzzle; its parent (the head) aims
    engine::Object* silahTopu = nullptr;   // swells while charging; local scale 1 = ready
    std::vector<engine::Object*> mermiler; // the last one is never fired
    std::vector<engine::Object*> taslar;   // the last one is never spawned
    float mermiHizi = 20.f;
    // The meteors' speed factor (negative: down), drawn per meteor.
    float enYavasTas = -50.f, enHizliTas = -150.f;
    // After this many landings in a row the meteors come at `yardimHizi` times their speed,
    // until a shot finds one: the child who keeps missing gets more time to aim.
    int yardimEsigi = 3;
    float yardimHizi = 0.5f;
    int artArdaDusen = 0;
    engine::Camera* kamera = nullptr;
    engine::Vec2 ekranAlani;
    float objectWidth = 0.f, objectHeight = 0.f;
    engine::SequenceHandle tasdoguranimasyon;
    int patlamasesno = 0;
    int oncekisesno = 0;

    void AtesEt();
    void Ilerle();
    void Gerile() override;
    engine::ui::Slider* Cubuk() const override { return slider; }
    engine::Sequence Ates();
    engine::Sequence Buyu();
    engine::Sequence TasDogur(float sure);
    float SonrakiBekleme() const;
    bool Yardimda() const { return artArdaDusen >= yardimEsigi; }

    void SifirlamaIslemleri() override;
    void Started() override;
    void remap(const engine::ObjectMap& m) override;

protected:
    void OyunaOzelBasla() override;
    void PatlamaSesi();   // an explosion other than the one heard last (in any game)
    void OyunaOzelIlerleme() override;
};
