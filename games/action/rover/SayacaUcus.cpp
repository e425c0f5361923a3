#include "games/action/rover/SayacaUcus.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutNodes.h"

using namespace engine;

namespace {
// Where a canvas picture's middle is, in the world under the camera (it moves with the rover).
bool hedefYeri(Object* hedef, Vec2& dunya) {
    Camera* cam = Camera::main();
    const ui::Node* n = hedef ? ui::nodeOf(*hedef) : nullptr;
    if (!cam || !n) return false;
    Vec2 orta = (n->rect.min + n->rect.max) * 0.5f;
    dunya = cam->screenToWorld(ui::toScreen(*n).apply(orta));
    return true;
}
}  // namespace

void SayacaUcus::Baslat(Object* hedef) {
    hedef_ = hedef;
    baslangic_ = object().position().xy();
    gecen_ = 0.f;
    vardi_ = false;
    setEnabled(true);
}

void SayacaUcus::Update() {
    if (vardi_) return;
    gecen_ += engine::time().delta();
    float t = std::min(1.f, gecen_ / sure);
    float e = t * t * (3.f - 2.f * t);   // starts and ends gently
    Vec2 son = baslangic_;
    if (!hedefYeri(hedef_, son)) t = 1.f;   // nowhere to go: it just goes out
    Vec2 p = baslangic_ + (son - baslangic_) * e;
    object().setPosition({p.x, p.y, object().position().z});
    float olcek = 1.f + (sonOlcek - 1.f) * e;
    object().localScale = {olcek, olcek, 1};
    if (t >= 1.f) {
        vardi_ = true;
        object().hide();
    }
}
