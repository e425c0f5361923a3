/*
 * Moves a piece by easing its local position towards a target a little each frame, either out to a
 * scatter spot or back to its resting place. HedefeGit starts the outward flight, and the point
 * where it ends becomes orjinalPozisyon. Tutuldu holds off the return until nesneTutuldu is
 * cleared from outside.
 */
#include "games/creative/jigsaw/PuzzleParca.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/creative/jigsaw/Golge.h"

using namespace engine;

void PuzzleParca::Created() { sifirPozisyon = object().localPosition; }

float PuzzleParca::Hesapla(float currentValue, float targetValue) const {
    // A share of the remaining distance: rate 10 over 0.02 s gives 0.2. The clamp to 1 keeps a
    // long frame from overshooting.
    float t = std::clamp(hiz * engine::time().delta(), 0.f, 1.f);
    return currentValue + (targetValue - currentValue) * t;
}

void PuzzleParca::Yaklas(Vec3 hedef) {
    Vec3& p = object().localPosition;
    xpos = Hesapla(p.x, hedef.x);
    ypos = Hesapla(p.y, hedef.y);
    zpos = Hesapla(p.z, hedef.z);
    p = {xpos, ypos, zpos};
    float dx = hedef.x - xpos, dy = hedef.y - ypos, dz = hedef.z - zpos;
    mesafe = std::sqrt(dx * dx + dy * dy + dz * dz);
}

void PuzzleParca::Update() {
    if (hedefegit) {
        hiz = ilkhiz;
        Yaklas(hedefpoz);
        if (mesafe <= yaklasmaMesafesi) {
            hedefegit = false;
            hedefte = true;
            orjinalPozisyon = object().localPosition;
            nesneTutuldu = false;
        }
    } else if (!nesneTutuldu) {
        hiz = ilkhiz * 3.f;
        Yaklas(orjinalPozisyon);
        // Done once per return: Tutuldu cleared nesneYerinde, and the collider stays off until the
        // piece is back.
        if (mesafe <= yaklasmaMesafesi && !nesneYerinde) {
            CarpismaAc(true);
            nesneTutuldu = false;
            nesneYerinde = true;
            hedefte = true;
            object().localPosition = orjinalPozisyon;
        }
    }
}

void PuzzleParca::CarpismaAc(bool acik) {
    if (auto* c = object().get<Collider2D>()) c->setEnabled(acik);
}

void PuzzleParca::Tutuldu() {
    CarpismaAc(false);   // touches pass through the held piece to the slot under it
    nesneTutuldu = true;
    nesneYerinde = false;
    hedefte = false;
}

void PuzzleParca::NesneyiSifirla() {
    CarpismaAc(true);
    // Counts as held, so Update leaves the assembled piece alone until HedefeGit.
    nesneTutuldu = true;
    nesneYerinde = true;
    hedefegit = false;
    hedefte = false;
    object().localPosition = sifirPozisyon;
    if (auto* g = object().get<Golge>())
        if (g->grenderer) g->grenderer->setEnabled(true);
}

void PuzzleParca::HedefeGit(Object* hedef) {
    if (!hedef) return;
    Vec3 w = hedef->position();
    hedefpoz = {w.x, w.y, object().localPosition.z};
    hedefegit = true;
}
