/*
 * Eases the row of planets toward a target a little each frame. Update first gives way to a held
 * figure or a paused menu, then compares the row's ends with the fixed marks, reads the touch, and
 * moves the row last. Three flags carry the choice of target from frame to frame.
 */
#include "menu/GezegenleriKaydir.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "frame/hareket/HedefiTakipEt.h"
#include "menu/MenuYonetimi.h"

using engine::Vec3;

void GezegenleriKaydir::Started() {
    if (!menuyonetim) menuyonetim = engine::World::findComponentNear<MenuYonetimi>(object(), true);
    baslangicpoz = object().localPosition;
    sonpoz = {sagUcX, baslangicpoz.y, baslangicpoz.z};
}

void GezegenleriKaydir::remap(const engine::ObjectMap& m) {
    solSinir = m(solSinir);
    sagSinir = m(sagSinir);
    solSabit = m(solSabit);
    sagSabit = m(sagSabit);
    pofito = m(pofito);
}

Vec3 GezegenleriKaydir::DunyaNoktasi() const {
    auto* cam = engine::Camera::main();
    if (!cam || !engine::input().touching()) return farepozpoz;
    engine::Vec2 w = cam->screenToWorld(engine::input().touch(0).position);
    return {w.x, w.y, 0};
}

// Covers delta * hiz of the remaining way: 0.02 s at hiz 10 gives a fifth. The clamp makes a very
// long frame land on hedef instead of passing it.
bool GezegenleriKaydir::YaklasVar(Vec3 hedef) {
    Vec3& p = object().localPosition;
    const float c = engine::clamp01(engine::time().delta() * hiz);
    p = p + (hedef - p) * c;
    return (hedef - p).sqrLength() < 1e-10f;
}

void GezegenleriKaydir::Update() {
    if (pofito)
        if (auto* t = pofito->get<HedefiTakipEt>(); t && t->nesneTutuldu) return;
    if (menuyonetim && menuyonetim->pause) return;

    if (solSinir && solSabit && solSinir->position().x > solSabit->position().x) {
        solsinir = true;
        surukleniyor = false;
        geridonuyor = true;
    } else {
        solsinir = false;
        if (surukleniyor) geridonuyor = false;
    }
    if (sagSinir && sagSabit && sagSinir->position().x < sagSabit->position().x) {
        sagsinir = true;
        ileridonuyor = true;
        surukleniyor = false;
    } else {
        sagsinir = false;
        if (surukleniyor) ileridonuyor = false;
    }

    const auto& in = engine::input();
    if (in.touchEnded()) {
        if (solsinir) { surukleniyor = false; geridonuyor = true; }
        if (sagsinir) { surukleniyor = false; ileridonuyor = true; }
    }
    if (in.touchBegan()) {
        farepozpoz = DunyaNoktasi();
        // The grab offset keeps the row from jumping to the finger: grabbed at x 3 with the row at
        // -5, fark.x is 8, so a finger at 1 asks for -7.
        fark = farepozpoz - object().localPosition;
    }
    if (in.touching() && !in.touchEnded()) {
        farepozpoz = DunyaNoktasi();
        surukleniyor = true;
    }

    const Vec3 p = object().localPosition;
    // A release between the ends leaves surukleniyor set, so the row still eases to the last
    // finger point.
    if (surukleniyor && YaklasVar({farepozpoz.x - fark.x, p.y, p.z})) surukleniyor = false;
    if (geridonuyor && YaklasVar(baslangicpoz)) geridonuyor = false;
    if (ileridonuyor && YaklasVar(sonpoz)) ileridonuyor = false;
}
