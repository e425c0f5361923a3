#include "games/creative/jigsaw/PuzzleSurukleBirak.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/Eslestir.h"
#include "games/creative/jigsaw/Golge.h"
#include "games/creative/jigsaw/PuzzleParca.h"
#include "games/creative/jigsaw/YapBozOyunuYonetim.h"

using engine::Vec3;

void PuzzleSurukleBirak::Started() {
    if (!yonetim) yonetim = engine::World::findComponentNear<YapBozOyunuYonetim>(object(), true);
}

void PuzzleSurukleBirak::remap(const engine::ObjectMap& m) {
    tutulanNesne = m(tutulanNesne);
    eslesenNesne = m(eslesenNesne);
}

Vec3 PuzzleSurukleBirak::DunyaNoktasi(engine::Vec2 ekran) const {
    auto* cam = engine::Camera::main();
    if (!cam) return tiklamaNoktasi;
    engine::Vec2 w = cam->screenToWorld(ekran);
    return {w.x, w.y, 0};
}

void PuzzleSurukleBirak::Update() {
    const auto& in = engine::input();
    if (!aktif || !in.touching()) return;
    const engine::Vec2 pos = in.touch(0).position;
    if (in.touchBegan()) {
        // A touch on a button or a panel is theirs: it never picks up a piece lying under it.
        yeniDokunus_ = !engine::ui::pointerOverUi(pos);
        if (yeniDokunus_) EkranaDokunuldu(pos);
    }
    if (in.touchEnded()) ParmakCekildi();
    if (!suruklemeBasladi || !tutulanNesne) return;

    tiklamaNoktasi = DunyaNoktasi(pos);
    Vec3 hedef = tiklamaNoktasi;
    if (!merkezdenSuruklensin) {
        hedef.x -= offset.x;
        hedef.y -= offset.y;
    }
    const float ustZ = tutulanNesne->parent() ? tutulanNesne->parent()->position().z : 0.f;
    tutulanNesne->localPosition = {hedef.x, hedef.y, ustZ + float(suruklenirkenZpoz)};
    EkranaDokunuldu(pos);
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

    if (!suruklemeBasladi && isaret->nesneTuru == NesneTip::KAYNAK) {
        tutulanNesne = nesne;
        suruklemeBasladi = true;
        if (!merkezdenSuruklensin) offset = tiklamaNoktasi - tutulanNesne->position();
        if (auto* p = tutulanNesne->get<PuzzleParca>()) p->Tutuldu();
    }
    if (!suruklemeBasladi) return;

    // Only the piece's own slot under the finger makes a match; a resting piece or another
    // slot there does not, even if the finger crossed the right slot on its way.
    {
        auto* tutulan = tutulanNesne->get<Eslestir>();
        if (tutulan && isaret->nesneTuru == NesneTip::HEDEF && isaret->id == tutulan->id) {
            eslesenNesne = nesne;
            eslesme = true;
        } else {
            eslesenNesne = nullptr;
            eslesme = false;
        }
    }
}

void PuzzleSurukleBirak::ParmakCekildi() {
    if (!tutulanNesne) return;
    if (eslesme)
        EslesmeVar();
    else
        EslesmeYok();
}

void PuzzleSurukleBirak::EslesmeVar() {
    engine::Object* parca = tutulanNesne;
    engine::Object* yuva = eslesenNesne;
    if (yonetim) yonetim->ParcaYerlesti(parca->localPosition);
    parca->localPosition = yuva->position();
    if (auto* g = parca->get<Golge>())
        if (g->golge) g->golge->hide();
    eslesme = false;
    suruklemeBasladi = false;
    tutulanNesne = nullptr;
    eslesenNesne = nullptr;
}

void PuzzleSurukleBirak::EslesmeYok() {
    if (auto* p = tutulanNesne->get<PuzzleParca>()) p->nesneTutuldu = false;
    eslesme = false;
    suruklemeBasladi = false;
    tutulanNesne = nullptr;
    eslesenNesne = nullptr;
}
