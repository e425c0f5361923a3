#include "games/creative/jigsaw/PuzzleSurukleBirak.h"

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Canvas.h"
#include "frame/Eslestir.h"
#include "games/creative/jigsaw/Golge.h"
#include "games/creative/jigsaw/PuzzleParca.h"
#include "games/creative/jigsaw/YapBozOyunuYonetim.h"

void PuzzleSurukleBirak::Started() {
    if (!yonetim) yonetim = engine::World::findComponentNear<YapBozOyunuYonetim>(object(), true);
}

bool PuzzleSurukleBirak::DokunusAlinsin(engine::Vec2 pos) const { return !engine::ui::pointerOverUi(pos); }

void PuzzleSurukleBirak::ParcaTutuldu(engine::Object& parca) {
    if (auto* p = parca.get<PuzzleParca>()) p->Tutuldu();
}

void PuzzleSurukleBirak::EkranaDokunuldu(engine::Vec2 pos) {
    tiklamaNoktasi = DunyaNoktasi(pos);
    // Pieces and slots overlap: a finger that picks up looks for a piece, a finger that carries
    // one looks for a slot.
    auto hits = engine::physics().overlapPointAll({tiklamaNoktasi.x, tiklamaNoktasi.y});
    Eslestir* isaret = nullptr;
    engine::Object* nesne = nullptr;
    NesneTip aranan = suruklemeBasladi ? NesneTip::HEDEF : NesneTip::KAYNAK;
    for (auto& h : hits) {
        auto* e = h.object ? h.object->get<Eslestir>() : nullptr;
        if (!e) continue;
        if (!isaret || (e->nesneTuru == aranan && isaret->nesneTuru != aranan)) {
            isaret = e;
            nesne = h.object;
        }
    }
    if (hits.empty()) {
        if (eslesenNesne) {
            eslesme = false;
            eslesenNesne = nullptr;
        }
        return;
    }
    if (!isaret) return;   // a shape without a marker changes nothing
    if (!KaynagiTut(nesne, *isaret)) return;

    // Only the piece's own slot under the finger makes a match; a resting piece or another
    // slot there does not, even if the finger crossed the right slot on its way.
    auto* tutulan = tutulanNesne->get<Eslestir>();
    if (tutulan && isaret->nesneTuru == NesneTip::HEDEF && isaret->id == tutulan->id) {
        eslesenNesne = nesne;
        eslesme = true;
    } else {
        eslesenNesne = nullptr;
        eslesme = false;
    }
}

void PuzzleSurukleBirak::EslesmeVar() {
    engine::Object* parca = tutulanNesne;
    engine::Object* yuva = eslesenNesne;
    if (yonetim) yonetim->ParcaYerlesti(parca->localPosition);
    parca->localPosition = yuva->position();
    if (auto* g = parca->get<Golge>())
        if (g->golge) g->golge->hide();
    Birak();
}

void PuzzleSurukleBirak::EslesmeYok() {
    if (auto* p = tutulanNesne->get<PuzzleParca>()) p->nesneTutuldu = false;
    Birak();
}
