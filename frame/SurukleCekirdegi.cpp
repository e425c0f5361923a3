/*
 * Runs one drag from the first touch: Update probes through EkranaDokunuldu, where a game may call
 * KaynagiTut, then moves the held piece and probes again. The held state lasts until Birak clears
 * it, and eslesme decides which drop ParmakCekildi calls.
 */
#include "frame/SurukleCekirdegi.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "frame/Eslestir.h"

using engine::Vec3;

void SurukleCekirdegi::remap(const engine::ObjectMap& m) {
    tutulanNesne = m(tutulanNesne);
    eslesenNesne = m(eslesenNesne);
}

Vec3 SurukleCekirdegi::DunyaNoktasi(engine::Vec2 ekran) const {
    auto* cam = engine::Camera::main();
    if (!cam) return tiklamaNoktasi;
    engine::Vec2 w = cam->screenToWorld(ekran);
    return {w.x, w.y, 0};
}

void SurukleCekirdegi::Update() {
    if (!aktif) return;
    const auto& in = engine::input();
    if (!in.touching()) return;
    const engine::Vec2 pos = in.touch(0).position;
    if (in.touchBegan() && DokunusAlinsin(pos)) EkranaDokunuldu(pos);
    if (in.touchEnded()) ParmakCekildi();
    // A drop that called Birak stops here, so a released piece is not moved again in the same
    // frame.
    if (!suruklemeBasladi || !tutulanNesne) return;

    tiklamaNoktasi = DunyaNoktasi(pos);
    Vec3 hedef = tiklamaNoktasi;
    if (!merkezdenSuruklensin) {
        hedef.x -= offset.x;
        hedef.y -= offset.y;
    }
    const float ustZ = tutulanNesne->parent() ? tutulanNesne->parent()->position().z : 0.f;
    Tasi(*tutulanNesne, {hedef.x, hedef.y, ustZ + float(suruklenirkenZpoz)});
    EkranaDokunuldu(pos);
}

bool SurukleCekirdegi::KaynagiTut(engine::Object* nesne, const Eslestir& isaret) {
    if (!suruklemeBasladi && isaret.nesneTuru == NesneTip::KAYNAK) {
        tutulanNesne = nesne;
        suruklemeBasladi = true;
        // Needs tiklamaNoktasi set to this touch before the call, since Update refreshes it only
        // once a piece is held. Finger at x 5 and piece at 4 give offset 1; a finger at 7 then
        // puts the piece at 6.
        if (!merkezdenSuruklensin) offset = tiklamaNoktasi - tutulanNesne->position();
        ParcaTutuldu(*tutulanNesne);
    }
    return suruklemeBasladi;
}

void SurukleCekirdegi::ParmakCekildi() {
    if (!tutulanNesne) return;
    if (eslesme)
        EslesmeVar();
    else
        EslesmeYok();
}

void SurukleCekirdegi::Birak() {
    eslesme = false;
    suruklemeBasladi = false;
    tutulanNesne = nullptr;
    eslesenNesne = nullptr;
}
