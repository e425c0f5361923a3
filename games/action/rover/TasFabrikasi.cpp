/*
 * Spawns rocks as the rover advances and lists them so that a new try can clear the field. The
 * game controller calls Dogur for a try's first rock, and Update measures from the latest one.
 * HepsiniOldur also forgets that rock, which leaves Update idle until the next Dogur.
 */
#include "games/action/rover/TasFabrikasi.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "games/action/rover/TasToplamaOyunuKontrol.h"

using namespace engine;

void TasFabrikasi::Started() {
    oyunyonetim = World::findComponentNear<TasToplamaOyunuKontrol>(object());
}

void TasFabrikasi::Dogur() {
    if (taslar.empty() || !dogmaNoktasi) return;
    int kayma = engine::random().range(0, 5);
    // The upper bound is left out: 11 templates give 0 to 9.
    int sira = engine::random().range(0, int(taslar.size()) - 1);
    Object* sablon = taslar[size_t(sira)];
    if (!sablon) return;
    Vec3 p = dogmaNoktasi->position();
    Object* yeni = World::copy(*sablon, Vec3{p.x + float(kayma), p.y, p.z}, 0.f, &object());
    yeni->localPosition.z = 0;
    tas = yeni;
    doganlar.push_back(yeni);
}

void TasFabrikasi::HepsiniOldur() {
    for (Object* o : doganlar)
        if (o && !o->removed()) o->remove();
    doganlar.clear();
    tas = nullptr;
}

void TasFabrikasi::Update() {
    if (!oyunyonetim || oyunyonetim->anlatiyor || oyunyonetim->bitti) return;
    // With the last rock at x 8, the next comes once the rover passes x 10.
    if (arac && tas && arac->position().x > tas->position().x + 2.f) Dogur();
}

void TasFabrikasi::remap(const ObjectMap& m) {
    for (auto*& t : taslar) t = m(t);
    dogmaNoktasi = m(dogmaNoktasi);
    arac = m(arac);
    tas = m(tas);
    for (auto*& d : doganlar) d = m(d);
}
