#include "games/action/flappy/EkranaDokunmaKontrol.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Canvas.h"
#include "games/action/flappy/FlappySpaceshipOyunu.h"

using namespace engine;

void EkranaDokunmaKontrol::Created() {
    baslangicPoz = object().position();
    rb = object().get<Rigidbody2D>();
}

void EkranaDokunmaKontrol::Started() {
    if (!oyunyonetimi) oyunyonetimi = World::findComponentNear<FlappySpaceshipOyunu>(object());
}

void EkranaDokunmaKontrol::Update() {
    Input& in = input();
    // A finger on a button (pause, back, narrator) presses the button, not the ship.
    bool dokundu = in.touchBegan() && !ui::pointerOverUi(in.touch(0).position);
    // On the desktop the space bar or the up arrow is a tap too.
    if (dokundu || in.keyPressed(Key::Space) || in.keyPressed(Key::Up)) Dokun();
    if (gemiMi) {
        float r = object().rotation();
        float fark = std::fmod(asagiRotasyon - r + 540.f, 360.f) - 180.f;
        float t = std::min(1.f, egimYumusatma * engine::time().delta());
        object().setRotation(r + fark * t);
    }
}

void EkranaDokunmaKontrol::Dokun() {
    if (!oyunyonetimi || oyunyonetimi->oyunbitti || oyunyonetimi->anlatiyor) return;
    if (oyunyonetimi->isPaused) {
        if (!oyunyonetimi->pausesonrasi) return;   // the exit question or a freeze is up
        oyunyonetimi->PauseSonrasi();
    }
    oyunyonetimi->Baslasin();
    if (gemiMi) object().setRotation(yukariRotasyon);
    if (rb) rb->addForce({0, dokunmaKuvveti});
}

void EkranaDokunmaKontrol::Sifirla() {
    object().setPosition(baslangicPoz);
    if (rb) {
        rb->setVelocity({0, 0});
        rb->setAngularVelocity(0);
    }
}

void EkranaDokunmaKontrol::remap(const ObjectMap& m) { rb = m(rb); }
