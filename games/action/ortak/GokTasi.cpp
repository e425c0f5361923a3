/*
 * Moves one meteor and resolves its hits. The start looks up which of three managers is present,
 * and that choice then selects the velocity, the tags that count as a hit and the bar that shakes.
 * Each physics step applies the velocity, and each frame drops a meteor that is out of view and
 * cannot come back. The spawner has to set the speed and direction before the start, because the
 * spin is worked out there.
 */
#include "games/action/ortak/GokTasi.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "frame/MiniOyun.h"
#include "games/action/ortak/GokTasiOyunu.h"
#include "games/action/ortak/YonetimBul.h"

using namespace engine;

namespace {
// The cast gives null both when no manager is found and when the one found does not offer
// GokTasiOyunu, so callers need a single null test.
GokTasiOyunu* oyun(const Object& yakin, const char* tur) {
    return dynamic_cast<GokTasiOyunu*>(YonetimBul(yakin, tur));
}
Animator* cubugu(GokTasiOyunu* o) {
    ui::Slider* s = o ? o->Cubuk() : nullptr;
    return s ? s->object().get<Animator>() : nullptr;
}
}  // namespace

void GokTasi::Ayarla(float enAz, float enCok, int y) {
    yon = y;
    hiz = engine::random().range(enAz, enCok);
    hazir = true;
}

void GokTasi::Started() {
    rb = object().get<Rigidbody2D>();
    oyunyonetim = oyun(object(), "GokTaslarindanKacmaOyunu");
    oyunyonetim1 = oyun(object(), "GezegenKorumaOyunu");
    oyunyonetim2 = oyun(object(), "AtestenKacmaOyunu");
    // The spin takes its sign from yon as it is now: 0 gives no spin, and a later change of yon
    // leaves the spin as it was.
    rastgeledonme = engine::random().range(10, 20) * yon;
    if (oyunyonetim) cubukAnimasyonu = cubugu(oyunyonetim);
    else if (oyunyonetim1) cubukAnimasyonu = cubugu(oyunyonetim1);
    else if (oyunyonetim2) {
        cubukAnimasyonu = cubugu(oyunyonetim2);
        // Replaces whatever speed the spawner gave; in this game the meteor also moves without
        // hazir.
        hiz = engine::random().range(minHiz, maxHiz);
    }
}

void GokTasi::FixedUpdate() {
    float step = engine::time().fixedDelta();
    if (!oyunyonetim && !oyunyonetim1 && !oyunyonetim2) return;
    if (rb && (hazir || oyunyonetim2)) rb->setVelocity(Hareket());
    if (rastgeledonme != 0) object().setRotation(object().rotation() + float(rastgeledonme) * step);
}

void GokTasi::ContactBegin(const Contact& c) {
    // One meteor may touch several colliders before it is gone; the removed test keeps a second
    // contact from knocking the bar back again.
    if (object().removed() || !c.other) return;
    const std::string& etiket = c.other->tag;
    GokTasiOyunu* vurulan = nullptr;
    if (oyunyonetim) {
        if (etiket == "Player") vurulan = oyunyonetim;
    } else if (oyunyonetim1) {
        if (etiket == "Player" || etiket == "Zemin") vurulan = oyunyonetim1;
    } else if (oyunyonetim2) {
        if (etiket == "Player") vurulan = oyunyonetim2;
    }
    if (!vurulan) return;
    vurulan->Gerile();
    // The burst is moved into the meteor's own scene, so that it lives and goes with that scene.
    if (patlama) World::moveToScene(*World::copy(*patlama, object().position(), 0.f), object().scene());
    if (cubukAnimasyonu) cubukAnimasyonu->setTrigger("sallan");
    object().remove();
}

engine::Vec2 GokTasi::Hareket() const {
    float step = engine::time().fixedDelta();
    // Speeds are scaled by the physics step: hiz -150 at a step of 0.02 s gives 3 units a second
    // downwards.
    if (oyunyonetim || oyunyonetim1) return hazir ? Vec2{yatayhiz * float(yon) * step, hiz * step} : Vec2{};
    if (oyunyonetim2) return {hiz * step, 0};
    return {};
}

void GokTasi::Update() {
    // A meteor outside the view that moves away from it, or along its edge, never comes in
    // (one born beside the screen falls past it): gone, like one that has flown out.
    if (!hazir && !oyunyonetim2) return;
    Camera* kamera = Camera::main();
    auto* resim = object().get<SpriteRenderer>();
    Bounds b;
    if (!kamera || !resim || !resim->worldBounds(b)) return;
    const Bounds gorus = kamera->visibleRect();
    const Vec2 v = Hareket();
    // Both the place and the direction have to match: a meteor born above the view has a negative
    // v.y and stays, while the same place with v.y of 0 or more removes it.
    if ((b.max.y < gorus.min.y && v.y <= 0) || (b.min.y > gorus.max.y && v.y >= 0) ||
        (b.max.x < gorus.min.x && v.x <= 0) || (b.min.x > gorus.max.x && v.x >= 0))
        object().remove();
}

void GokTasi::LeftView() { object().remove(); }

void GokTasi::remap(const ObjectMap& m) { rb = m(rb); }
