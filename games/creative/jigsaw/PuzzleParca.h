#pragma once
// One jigsaw piece: flies out to its scatter spot, rests there, is held by the drag controller,
// flies back to its resting place when dropped in the wrong place, or stays where it was placed.
// Positions are local; the sets sit in a parent at the world origin, unscaled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PuzzleParca : public engine::Comp<PuzzleParca> {
public:
    float ilkhiz = 10.f;             // approach rate per second
    float hiz = 0.f;
    engine::Vec3 hedefpoz;
    bool hedefegit = false;
    bool hedefte = false;
    float xpos = 0, ypos = 0, zpos = 0;
    float yaklasmaMesafesi = 0.01f;
    float mesafe = 0.f;
    bool nesneTutuldu = true;        // held, or fixed (assembled or placed)
    bool nesneYerinde = true;        // resting, can be picked up
    engine::Vec3 sifirPozisyon;      // its place in the assembled picture
    engine::Vec3 orjinalPozisyon;    // where it rests, and returns to

    void Created() override;
    void Update() override;

    void Tutuldu();
    void NesneyiSifirla();
    void HedefeGit(engine::Object* hedef);
    float Hesapla(float currentValue, float targetValue) const;

private:
    void Yaklas(engine::Vec3 hedef);
    void CarpismaAc(bool acik);
};
