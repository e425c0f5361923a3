#include "games/action/fire_dodge/Ates.h"

#include <algorithm>


#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "games/action/fire_dodge/AtestenKacmaOyunu.h"

using namespace engine;

void Ates::Started() {
    rb = object().get<Rigidbody2D>();
    hiz = engine::random().range(minHiz, maxHiz);
    if (!oyunyonetim) oyunyonetim = World::findComponentNear<AtestenKacmaOyunu>(object());
    if (oyunyonetim && oyunyonetim->slider) cubukAnimasyonu = oyunyonetim->slider->object().get<Animator>();
}

void Ates::FixedUpdate() {
    if (rb) rb->setVelocity({hiz * engine::time().fixedDelta(), 0});
}

void Ates::ContactBegin(const Contact& c) {
    if (object().removed() || !c.other || c.other->tag != "Player") return;
    if (oyunyonetim) oyunyonetim->Gerile();
    if (patlama) {
        Vec3 p = object().position();
        World::moveToScene(*World::copy(*patlama, p, 0.f), object().scene());
    }
    if (cubukAnimasyonu) cubukAnimasyonu->setTrigger("sallan");
    object().remove();
}

// Once in view, gone when nothing of it is in view any more. The whole tree counts: a storm
// draws only in its parts, and a fireball's trail still shows after the ball has gone.
void Ates::Update() {
    Camera* cam = Camera::main();
    if (!cam || object().removed()) return;
    const Bounds gorus = cam->visibleRect();
    bool gorunuyor = false;
    float solKenar = 1e30f;   // of the ball or the cloud itself, not of the trail behind it
    for (Graphic* g : object().getAllInChildren<Graphic>(false)) {
        Bounds b;
        if (!g->activeAndEnabled() || !g->worldBounds(b)) continue;
        if (b.overlaps(gorus)) gorunuyor = true;
        if (!kuyruk || &g->object() != kuyruk) solKenar = std::min(solKenar, b.min.x);
    }
    if (gorunuyor) gorundu_ = true;
    else if (gorundu_) object().remove();
    // It burns out where the buttons on the left begin, never flying on beneath them.
    if (!object().removed() && oyunyonetim && solKenar < oyunyonetim->Alan().sol) object().remove();
}

void Ates::remap(const ObjectMap& m) {
    rb = m(rb);
    kuyruk = m(kuyruk);
}

void Firtina::Started() {
    Ates::Started();
    for (Object* p : parcalar)
        if (p)
            if (auto* a = p->get<Animator>()) a->setSpeed(engine::random().range(0.1f, 1.f));
}

void Firtina::remap(const ObjectMap& m) {
    Ates::remap(m);
    for (auto*& p : parcalar) p = m(p);
}
