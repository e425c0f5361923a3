/*
 * Flies a medal from its resting place to a slot and back out of sight. Git picks the slot and
 * starts the flight, Update moves the medal each frame, and on arrival the slot is switched on and
 * NesneyiSifirla makes the flyer ready for another flight. The medal list and its lookup by planet
 * name stand apart from the flight.
 */
#include "hub/Madalyon.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "planets/Gezegen.h"

void Madalyon::Started() {
    orjinalPozisyon = object().position();
    basladi_ = true;
    if (baslangictaGizle) object().hide();
}

void Madalyon::Git(engine::Object* madalyon) {
    if (!madalyon) return;
    if (!basladi_) {   // asked before its first frame: the resting place is where it is now
        orjinalPozisyon = object().position();
        basladi_ = true;
    }
    mdlyn = madalyon;
    hedefPozisyon = madalyon->position();
    auto* kendi = object().get<engine::Graphic>();
    auto* slot = madalyon->get<engine::Graphic>();
    // The flyer wears the slot's picture, so the change on arrival does not show.
    if (kendi && slot) kendi->setSprite(slot->sprite());
    object().show();
    git = true;
}

void Madalyon::Update() {
    if (!git || !mdlyn) return;
    // Closes a share of the remaining way each frame, so it slows down as it arrives.
    const float k = std::min(1.f, hiz * engine::time().delta());
    // With `hiz` 10 and a frame of 0.02 seconds, k is 0.2: a distance of 5 becomes 4, then 3.2.
    // The cap at 1 stops a long frame from overshooting.
    engine::Vec3 p = object().position();
    hedefPozisyon = mdlyn->position();   // the board may still be settling into place
    xpos = p.x + (hedefPozisyon.x - p.x) * k;
    ypos = p.y + (hedefPozisyon.y - p.y) * k;
    zpos = p.z + (hedefPozisyon.z - p.z) * k;
    object().setPosition({xpos, ypos, zpos});
    const float dx = hedefPozisyon.x - xpos, dy = hedefPozisyon.y - ypos, dz = hedefPozisyon.z - zpos;
    mesafe = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Closing by shares may never reach zero, so a small distance counts as arrival.
    if (mesafe <= 0.01f) {
        if (auto* g = mdlyn->get<engine::Graphic>()) g->setEnabled(true);
        if (auto* a = mdlyn->get<engine::Animator>()) a->setTrigger("hareket");
        NesneyiSifirla();
    }
}

void Madalyon::NesneyiSifirla() {
    object().setPosition(orjinalPozisyon);
    object().hide();
    git = false;
}

const MadalyonSinif* Madalyon::Bul(const std::string& gezegenAdi) const {
    const std::string ad = Kirp(gezegenAdi);
    // The result points into `madalyonlar` and is valid only while that list is unchanged.
    for (const auto& m : madalyonlar)
        if (ad == GezegenAdi(m.isim)) return &m;
    return nullptr;
}

std::vector<MadalyonSinif> Madalyon::TumMadalyonlar() {
    std::vector<MadalyonSinif> v;
    for (int i = 0; i < 12; ++i) {
        MadalyonSinif m;
        m.isim = static_cast<gezegenisimleri>(i);
        m.resim.path = std::string("art/medals/madalyon_") + GezegenDosyaAdi(m.isim) + ".svg";
        v.push_back(m);
    }
    return v;
}
