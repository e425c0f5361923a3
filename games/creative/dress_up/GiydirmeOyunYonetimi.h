#pragma once
// Dress-up: the child dresses an astronaut, dragging each piece of the space clothes from its
// place beside the figure onto the figure. A piece over its own free area snaps on with a click
// and a little burst; anywhere else it glides home. When every area is taken, a big burst and
// the finish.
#include <vector>

#include "engine/audio/SoundSource.h"
#include "frame/MiniOyun.h"

class GiydirmeSurukleBirak;

class GiydirmeOyunYonetimi : public engine::Comp<GiydirmeOyunYonetimi, MiniOyun> {
public:
    std::vector<engine::Object*> yerlesimAlanlari;   // the drop areas (Eslestir targets)
    GiydirmeSurukleBirak* suruklebirak = nullptr;
    engine::AudioClip parcaYerlesmeSes;
    float parcaYerlesmeSesSeviye = 1.f;
    engine::Object* kucukEfekt = nullptr;   // the burst of each placement
    engine::Object* buyukEfekt = nullptr;   // the burst of the last one

    GiydirmeOyunYonetimi();

    // Called by the drag controller when a piece has been placed; `poz` is the finger's
    // world point at the release.
    void ParcaYerlesti(engine::Vec3 poz);

    void SifirlamaIslemleri() override;
    void remap(const engine::ObjectMap& m) override;

protected:
    void OyunaOzelBasla() override;
    void OyunaOzelBitir() override;
    void CikisSoruldu() override;
    void CikisReddedildi() override;

private:
    void surukleme(bool acik);
};
