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
    // Velocity of the smooth damp, one per coordinate: a single value shared by x, y and z
    // would hand x's speed to y and fling the object off its path.
    engine::Vec3 yumusatma;
    float mesafe = 0.f;

    void Started() override;
    void Update() override;

    void NesneBaslangicAyarlari();
    void Tutuldu();
    void Birakildi();
    void NesneyiSifirla();
    // One coordinate's next value (the smooth damp keeps its velocity in `hizDurumu`; the
    // two-argument form uses yumusatma.x).
    float Hesapla(float currentValue, float targetValue);
    float Hesapla(float currentValue, float targetValue, float& hizDurumu);

private:
    void SekliAc(bool acik);
};
