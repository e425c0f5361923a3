#pragma once
// Makes a figure blink: eyes open for gozAcikKalmaSuresi, closed for gozKapaliKalmaSuresi.
#include "engine/core/Component.h"
#include "engine/render/Graphic.h"

class GozAcmaKapama : public engine::Comp<GozAcmaKapama> {
public:
    engine::Sprite gozAcik, gozKapali;
    float gozAcikKalmaSuresi = 3.f;         // authored per figure
    float gozKapaliKalmaSuresi = 0.15f;
    engine::Graphic* sprite = nullptr;      // drawn on; its own graphic when left empty
    float tekrarsure = 0.f;

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override { sprite = m(sprite); }

    void GozuDegistir();
    bool kapali() const { return kapali_; }

private:
    engine::Sequence Sonra(float saniye);
    engine::SequenceHandle bekleyen_;
    bool kapali_ = false;
};
