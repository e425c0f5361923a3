#pragma once
// Follow home: an object that the child drags glides back to where it started once it is let
// go, and snaps exactly home (shape on again) when it is close enough.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

enum class TakipYontemi { LERP = 0, SMOOTH_DAMP = 1, SMOOTH_STEP = 2, MOVE_TOWARD = 3 };

class HedefiTakipEt : public engine::Comp<HedefiTakipEt> {
public:
    float yaklasmaMesafesi = 0.01f;
    float hiz = 15.f;   // speed factor; the smooth time for SMOOTH_DAMP
    TakipYontemi takipYontemi = TakipYontemi::LERP;
    engine::Vec3 orjinalPozisyon;
    float orjinalRotasyon = 0.f;
    bool nesneTutuldu = false;
    bool nesneYerinde = true;
    float xpos = 0, ypos = 0, zpos = 0;
    float yumusatma = 0.f;   // velocity of the smooth damp, shared by the three coordinates
    float mesafe = 0.f;

    void Started() override;
    void Update() override;

    void NesneBaslangicAyarlari();
    void Tutuldu();
    void Birakildi();
    void NesneyiSifirla();
    float Hesapla(float currentValue, float targetValue);

private:
    void SekliAc(bool acik);
};
