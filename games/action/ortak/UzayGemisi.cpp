#include "games/action/ortak/UzayGemisi.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "frame/MiniOyun.h"
#include "games/action/ortak/YonetimBul.h"

using namespace engine;

namespace {
float aciFarki(float a, float b) {   // b - a, in -180..180
    float d = std::fmod(b - a + 540.f, 360.f) - 180.f;
    return d;
}
}  // namespace

void UzayGemisi::Created() {
    rb = object().get<Rigidbody2D>();
    orjinalDonus = object().rotation();
    orjinalKonum = object().position();
}

void UzayGemisi::Started() {
    if (!oyunyonetim && !oyunyonetim1) oyunyonetim = YonetimBul(object(), "AtestenKacmaOyunu");
    if (!oyunyonetim && !oyunyonetim1) oyunyonetim1 = YonetimBul(object(), "GokTaslarindanKacmaOyunu");
    if (!MainCamera) MainCamera = Camera::main();
    if (MainCamera) screenBounds = MainCamera->screenCornerWorld(Corner::TopRight);
    kurulu_ = true;
}

bool UzayGemisi::bitti() const {
    if (dikey()) return oyunyonetim && oyunyonetim->oyunbitti;
    return oyunyonetim1 && oyunyonetim1->oyunbitti;
}

// One frame of steering. `arti`: up (vertical) or right (horizontal) wanted; `eksi`: the other.
void UzayGemisi::Yonlen(bool arti, bool eksi) {
    float& hareket = dikey() ? dikeyHareket : yatayHareket;
    float dt = engine::time().delta();
    if (bitti()) {
        hareket = ivme;
        return;
    }
    // Vertical: the nose goes up with "up"; horizontal: it leans into the way it goes.
    float donusYonu = dikey() ? 1.f : -1.f;
    float r = object().rotation();
    if (arti) {
        hareket = ivme;
        r += donusYonu * aci * dt;
    } else if (eksi) {
        hareket = -ivme;
        r -= donusYonu * aci * dt;
    } else {
        hareket = 0;
        float t = std::min(1.f, 2.f * dt);
        object().setRotation(r + aciFarki(r, orjinalDonus) * t);
        return;
    }
    float egim = aciFarki(0.f, r);
    object().setRotation(std::clamp(egim, -aci, aci));
}

void UzayGemisi::Update() {
    if (!kurulu_) return;
    if (dugmekontrol) {
        if (dikey()) Yonlen(yukari, asagi);
        else Yonlen(saga, sola);
        return;
    }
    Input& in = input();
    // A finger on a button (pause, back) is not a steering touch.
    bool dokunuyor = in.touching() && !ui::pointerOverUi(in.touch(0).position);
    if (!dokunuyor || !MainCamera) {
        Yonlen(false, false);
        return;
    }
    Vec2 w = MainCamera->screenToWorld(in.touch(0).position);
    farepoz = {w.x, w.y, 0};
    if (dikey()) Yonlen(farepoz.y > 0, farepoz.y <= 0);
    else Yonlen(farepoz.x > 0, farepoz.x <= 0);
}

void UzayGemisi::FixedUpdate() {
    if (!rb || !kurulu_) return;
    float step = engine::time().fixedDelta();
    bool dk = dikey();
    float hareket = dk ? dikeyHareket : yatayHareket;
    if (bitti()) {
        rb->addForce(dk ? Vec2{hareket * step, 0} : Vec2{0, hareket * step});
        return;
    }
    // The limit holds back only the thrust that would go faster the way the ship already
    // goes; thrust against the motion always acts, so the ship turns at once.
    Vec2 v = rb->velocity();
    float boyuna = dk ? v.y : v.x;
    if ((hareket > 0 && boyuna >= maxHiz) || (hareket < 0 && boyuna <= -maxHiz)) hareket = 0;
    rb->addForce(dk ? Vec2{0, hareket * step} : Vec2{hareket * step, 0});

    // Held inside the screen: at the edge the ship stops there instead of leaving.
    Vec3 p = object().position();
    float sinir = (dk ? screenBounds.y : screenBounds.x) - kenarPayi;
    float konum = dk ? p.y : p.x;
    if (sinir > 0 && std::fabs(konum) > sinir) {
        float yeni = konum > 0 ? sinir : -sinir;
        if (dk) {
            p.y = yeni;
            if (v.y * yeni > 0) v.y = 0;
        } else {
            p.x = yeni;
            if (v.x * yeni > 0) v.x = 0;
        }
        object().setPosition(p);
        rb->setVelocity(v);
    }
    if (dk && p.y > ustSinir) {
        p.y = ustSinir;
        object().setPosition(p);
        rb->setVelocity({v.x, std::min(v.y, 0.f)});
    }
}

void UzayGemisi::Sifirla() {
    object().setPosition(orjinalKonum);
    object().setRotation(0.f);
    yukari = asagi = saga = sola = false;
    dikeyHareket = yatayHareket = 0;
    if (rb) {
        rb->setVelocity({0, 0});
        rb->setAngularVelocity(0);
    }
}

void UzayGemisi::KontrolDegistir() {
    for (Object* d : dugmeler)
        if (d) {
            if (dugmekontrol) d->hide();
            else d->show();
        }
    yukari = asagi = saga = sola = false;   // a button hidden while held lets go
    dugmekontrol = !dugmekontrol;
}

void UzayGemisi::remap(const ObjectMap& m) {
    rb = m(rb);
    for (auto*& d : dugmeler) d = m(d);
}
