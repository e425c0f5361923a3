#include "games/action/defence/DonerBaslik.h"

#include <cmath>
#include <numbers>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "games/action/defence/GezegenKorumaOyunu.h"

using namespace engine;

void DonerBaslik::Sifirla() { object().setRotation(90.f); }

void DonerBaslik::Update() {
    if (!oyunyonetim || oyunyonetim->oyunbitti || oyunyonetim->anlatiyor) return;
    // Taps count also while the pause panel or the exit confirmation is open; the shot they
    // start waits on the stopped clock.
    if (input().touchBegan()) {
        basladi = true;
        oyunyonetim->AtesEt();
    }
    if (!basladi) return;
    Camera* cam = oyunyonetim->kamera ? oyunyonetim->kamera : Camera::main();
    if (!cam) return;
    Vec2 hedef = cam->screenToWorld(input().pointerPosition());
    Vec3 p = object().position();
    float aci = std::atan2(hedef.y - p.y, hedef.x - p.x) * 180.f / std::numbers::pi_v<float>;
    object().setRotation(aci + offset);
}
