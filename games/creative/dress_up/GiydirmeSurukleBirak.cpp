/*
 * Judges what lies under the finger and carries out the drop. EkranaDokunuldu finds a piece to
 * hold or, while one is held, tests the area below it, leaving the verdict in eslesme and the area
 * in the piece's yapismaalani. EslesmeVar then hangs the piece on the figure and reports to the
 * game manager; EslesmeYok sends it home.
 */
#include "games/creative/dress_up/GiydirmeSurukleBirak.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "frame/Eslestir.h"
#include "games/creative/dress_up/GiydirmeOyunYonetimi.h"
#include "games/creative/dress_up/GiydirmeParca.h"

using engine::Vec3;

void GiydirmeSurukleBirak::Started() {
    if (!yonetim) yonetim = engine::World::findComponentNear<GiydirmeOyunYonetimi>(object(), true);
}

void GiydirmeSurukleBirak::remap(const engine::ObjectMap& m) {
    SurukleCekirdegi::remap(m);
    yonetim = m(yonetim);
}

// Tutuldu also frees the area a placed piece was filling, so the same piece can be dropped there
// again.
void GiydirmeSurukleBirak::ParcaTutuldu(engine::Object& parca) {
    if (auto* p = parca.get<GiydirmeParca>()) p->Tutuldu();
}

void GiydirmeSurukleBirak::EkranaDokunuldu(engine::Vec2 pos) {
    tiklamaNoktasi = DunyaNoktasi(pos);
    const int katman = suruklemeBasladi ? kAlanKatmani : kParcaKatmani;
    engine::PointHit hit = engine::physics().overlapPoint({tiklamaNoktasi.x, tiklamaNoktasi.y}, 1 << katman);
    // Cleared on every call, so a match from an earlier position never outlives the finger's move
    // away from the area.
    eslesme = false;
    if (!hit) {
        eslesenNesne = nullptr;
        if (tutulanNesne)
            if (auto* p = tutulanNesne->get<GiydirmeParca>()) p->yapismaalani = nullptr;
        return;
    }
    auto* isaret = hit.object ? hit.object->get<Eslestir>() : nullptr;
    if (!isaret) return;   // a shape that takes no part in the drag changes nothing
    if (!KaynagiTut(hit.object, *isaret)) return;

    if (isaret->nesneTuru == NesneTip::HEDEF) {
        auto* parca = tutulanNesne->get<GiydirmeParca>();
        auto* kendi = tutulanNesne->get<Eslestir>();
        eslesenNesne = hit.object;
        // A match needs equal ids and a free area: piece 3 over area 4 fails, and so does piece 3
        // over area 3 once that is taken.
        if (!kendi || kendi->id != isaret->id || isaret->dolu) {
            eslesenNesne = nullptr;
            eslesme = false;
            if (parca) parca->yapismaalani = nullptr;
        } else {
            eslesme = true;
            if (parca) parca->yapismaalani = hit.object;
        }
    }
}

void GiydirmeSurukleBirak::EslesmeVar() {
    engine::Object* nesne = tutulanNesne;
    auto* parca = nesne->get<GiydirmeParca>();
    if (parca && parca->hedef) {
        nesne->setRotation(parca->hedef->rotation());
        nesne->setParent(parca->hedef, true);
        nesne->localPosition = {0, 0, 0};
        nesne->localRotation = 0.f;
    }
    // Must come before ParcaYerlesti, which looks for areas still free; marked later, the last
    // piece would not end the game.
    if (parca && parca->yapismaalani)
        if (auto* e = parca->yapismaalani->get<Eslestir>()) e->dolu = true;
    // Picking the piece up switched its shape off; without it the placed piece could not be found
    // by a later touch.
    if (auto* c = nesne->get<engine::Collider2D>()) c->setEnabled(true);
    const Vec3 poz = tiklamaNoktasi;
    Birak();
    // The piece stays held by its follow-home motion, so it stays on the figure.
    if (yonetim) yonetim->ParcaYerlesti(poz);
}

void GiydirmeSurukleBirak::EslesmeYok() {
    // Told before Birak, while tutulanNesne still points to the piece.
    if (auto* p = tutulanNesne->get<GiydirmeParca>()) p->Birakildi();
    Birak();
}
