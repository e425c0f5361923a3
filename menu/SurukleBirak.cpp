/*
 * Turns the first finger's touches into a drag on the menu. Update hands the start of a touch to
 * EkranaDokunuldu and its end to ParmakCekildi, and in between moves the held object and probes
 * again. The probe keeps eslesme and eslesenNesne in step with the planet under it, and letting go
 * reads eslesme to choose between EslesmeVar and EslesmeYok. Both endings clear the held object,
 * the match and their two flags, so the next touch starts afresh.
 */
#include "menu/SurukleBirak.h"

#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "frame/hareket/HedefiTakipEt.h"
#include "hub/Pofito.h"
#include "frame/Eslestir.h"
#include "menu/MenuGezegen.h"
#include "menu/MenuYonetimi.h"
#include "shell/Sabitler.h"

using engine::Vec3;

void SurukleBirak::Started() {
    if (!menuyonetim) menuyonetim = engine::World::findComponentNear<MenuYonetimi>(object(), true);
}

void SurukleBirak::remap(const engine::ObjectMap& m) {
    tutulanNesne = m(tutulanNesne);
    eslesenNesne = m(eslesenNesne);
}

Vec3 SurukleBirak::DunyaNoktasi(engine::Vec2 ekran) const {
    auto* cam = engine::Camera::main();
    // Without a camera the last known point is kept, so a held object does not jump.
    if (!cam) return tiklamaNoktasi;
    engine::Vec2 w = cam->screenToWorld(ekran);
    return {w.x, w.y, 0};
}

void SurukleBirak::Update() {
    const auto& in = engine::input();
    if (!in.touching()) return;
    if (menuyonetim && menuyonetim->pause) return;
    const engine::Vec2 pos = in.touch(0).position;
    if (in.touchBegan()) EkranaDokunuldu(pos);
    if (in.touchEnded()) ParmakCekildi();
    // A release has just emptied the drag state, so this check keeps the frame from moving an
    // object already let go.
    if (!suruklemeBasladi || !tutulanNesne) return;

    tiklamaNoktasi = DunyaNoktasi(pos);
    Vec3 hedef = tiklamaNoktasi;
    if (!merkezdenSuruklensin) {
        hedef.x -= offset.x;
        hedef.y -= offset.y;
    }
    const float ustZ = tutulanNesne->parent() ? tutulanNesne->parent()->position().z : 0.f;
    // Held by its centre with the finger at y 1, the object goes to y 1.8, the height of the
    // probe. Its z counts from the parent: a parent at 2 and suruklenirkenZpoz at -9 give -7.
    tutulanNesne->setPosition({hedef.x, hedef.y + probeYukseklik, ustZ + float(suruklenirkenZpoz)});
    EkranaDokunuldu(pos);
}

void SurukleBirak::EkranaDokunuldu(engine::Vec2 pos) {
    tiklamaNoktasi = DunyaNoktasi(pos);
    engine::PointHit hit = engine::physics().overlapPoint({tiklamaNoktasi.x, tiklamaNoktasi.y + probeYukseklik});
    if (!hit) {
        // Over empty space the match is dropped, so letting go here takes the EslesmeYok path.
        if (eslesenNesne)
            if (auto* g = eslesenNesne->get<MenuGezegen>()) g->Eslesmedi();
        eslesme = false;
        eslesenNesne = nullptr;
        return;
    }
    auto* isaret = hit.object ? hit.object->get<Eslestir>() : nullptr;
    if (!isaret) return;   // a shape that takes no part in the drag changes nothing

    if (!suruklemeBasladi && isaret->nesneTuru == NesneTip::KAYNAK) {
        tutulanNesne = hit.object;
        suruklemeBasladi = true;
        if (!merkezdenSuruklensin) offset = tiklamaNoktasi - tutulanNesne->position();
        if (auto* t = tutulanNesne->get<HedefiTakipEt>()) t->Tutuldu();
        if (auto* p = tutulanNesne->get<Pofito>()) p->Tutuldu();
    }
    if (!suruklemeBasladi) return;

    // Also straight from one planet onto the next: the one left behind lets go.
    if (isaret->nesneTuru == NesneTip::HEDEF && (!eslesme || hit.object != eslesenNesne)) {
        if (eslesenNesne)
            if (auto* g = eslesenNesne->get<MenuGezegen>()) g->Eslesmedi();
        eslesenNesne = hit.object;
        if (auto* g = eslesenNesne->get<MenuGezegen>()) g->Eslesti();
        eslesme = true;
    }
}

void SurukleBirak::ParmakCekildi() {
    if (!tutulanNesne) return;
    if (eslesme)
        EslesmeVar();
    else
        EslesmeYok();
}

void SurukleBirak::EslesmeVar() {
    // Both pointers are copied out before the fields are cleared, because the calls below still
    // need them.
    engine::Object* gezegen = eslesenNesne;
    engine::Object* nesne = tutulanNesne;
    eslesme = false;
    suruklemeBasladi = false;
    tutulanNesne = nullptr;
    eslesenNesne = nullptr;
    engine::prefs().setInt(tercih::GirisElYardim, 1);
    // The figure's follow-home stays held: it does not glide back and the row stays frozen
    // while the hub loads.
    if (auto* p = nesne->get<Pofito>()) {
        p->HedefeGit(gezegen);
    } else if (menuyonetim) {
        menuyonetim->GezegenAc(gezegen);
    }
}

void SurukleBirak::EslesmeYok() {
    if (auto* p = tutulanNesne->get<Pofito>()) p->Birakildi();
    if (auto* t = tutulanNesne->get<HedefiTakipEt>()) t->Birakildi();
    eslesme = false;
    suruklemeBasladi = false;
    tutulanNesne = nullptr;
    eslesenNesne = nullptr;
}
