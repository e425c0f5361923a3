/*
 * Runs the round through a few shared flags. SifirlamaIslemleri lays a new course and leaves the
 * ship without physics; the first tap reaches Baslasin, which sets basladi and lets the ship fall.
 * The pillars slide only while basladi is set, so clearing it halts the course. From there
 * OyunaOzelIlerleme ends the round with a win and Kaybettin with a loss. After a pause, the tap
 * must go through PauseSonrasi before Baslasin.
 */
#include "games/action/flappy/FlappySpaceshipOyunu.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "frame/UiKit.h"
#include "games/action/flappy/EkranaDokunmaKontrol.h"
#include "games/action/flappy/Engel.h"
#include "games/action/ortak/OyunAlani.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"

using namespace engine;

FlappySpaceshipOyunu::FlappySpaceshipOyunu() {
    multiTouch = false;
    zamaniDondur = false;   // the freeze stills the course and the ship; the clock runs on
    anlatimSonuBekleme = 0.5f;   // a moment between Pofito's last word and the first tap
}

EkranaDokunmaKontrol* FlappySpaceshipOyunu::dokunma() const {
    return oyuncu ? oyuncu->get<EkranaDokunmaKontrol>() : nullptr;
}

std::vector<Engel*> FlappySpaceshipOyunu::Engeller() const {
    std::vector<Engel*> v;
    if (!engeller) return v;
    for (Object* o : engeller->children())
        if (auto* e = o->get<Engel>(); e && !o->removed()) v.push_back(e);
    return v;
}

void FlappySpaceshipOyunu::GemiyiDurdur() {
    if (!oyuncu) return;
    if (auto* rb = oyuncu->get<Rigidbody2D>()) {
        rb->setSimulated(false);
        // Zeroed so that the next tap starts from rest instead of resuming the old fall.
        rb->setVelocity({0, 0});
    }
}

void FlappySpaceshipOyunu::EngelAnimasyonlari(bool acik) {
    for (Engel* e : Engeller())
        if (e->engelAnimasyonu) e->engelAnimasyonu->setEnabled(acik);
}

void FlappySpaceshipOyunu::TavaniOlc() {
    Camera* kamera = Camera::main();
    if (!kamera) return;
    tavanY = KontrolsuzAlan(*kamera, Ui).ust;
    // The ship bumps against the sky below the strip too, wherever the authored sky is higher.
    if (auto* kenar = gokTavani ? gokTavani->get<EdgeCollider2D>() : nullptr; kenar && !kenar->points.empty())
        gokTavani->localPosition.y = std::min(0.f, tavanY - kenar->points[0].y);
    // The strip reaches down to the same line, in the canvas's units.
    auto* rect = ustSerit ? ustSerit->get<ui::UiRect>() : nullptr;
    ui::Canvas* tuval = ustSerit ? ui::canvasOf(*ustSerit) : nullptr;
    if (rect && tuval && tuval->scale() > 0) rect->size.y = kamera->worldToScreen({0, tavanY}).y / tuval->scale();
}

void FlappySpaceshipOyunu::YolOlustur() {
    // Must come before the pairs are made, because Ayarla cuts each top pillar at tavanY.
    TavaniOlc();
    if (engeller) engeller->remove();
    engeller = World::create("engeller", &object());
    engel = nullptr;
    if (!engelSablonu) return;
    xpoz = -8.f;
    for (int katsayi = 0; katsayi < engelsayisi; ++katsayi) {
        Object* o = World::copy(*engelSablonu, engeller);
        auto* e = o->get<Engel>();
        if (e && e->engelAnimasyonu) {
            e->engelAnimasyonu->setSpeed(engine::random().range(0.1f, 0.2f));
            // Engel::Update switches it back on once basladi is set.
            e->engelAnimasyonu->setEnabled(false);
        }
        float yarim = 0;
        if (e) {
            // Ayarla picks the two pillars, so the width can be read only after it.
            e->Ayarla(katsayi);
            yarim = e->YarimGenislik();
        }
        // Neighbours stand 0.5 apart edge to edge. With pairs 1.5 wide, the first centre is at -8,
        // its right edge at -7.25, and the next centre at -7.25 + 0.5 + 0.75 = -6.
        if (katsayi > 0) xpoz += yarim;
        o->localPosition = {xpoz, 0, 0};
        xpoz += yarim + 0.5f;
        engel = o;
    }
    float gemiX = oyuncu ? oyuncu->position().x : 0.f;
    mesafe = engel ? engel->position().x - gemiX : 0.f;
    if (slider) slider->setValue(0);
}

// Dokun calls this at every accepted tap, so it has to stay harmless when the ship already flies.
void FlappySpaceshipOyunu::Baslasin() {
    basladi = true;
    if (oyuncu)
        if (auto* rb = oyuncu->get<Rigidbody2D>()) rb->setSimulated(true);
}

// Frees the course only; the ship's physics returns with the Baslasin that Dokun calls next.
void FlappySpaceshipOyunu::PauseSonrasi() {
    pausesonrasi = false;
    EngelAnimasyonlari(true);
    isPaused = false;
    basladi = true;
}

void FlappySpaceshipOyunu::Kaybettin() {
    if (ekran::Oku() == ekran::KaybettinEkran) return;   // two zones met in one step lose once
    basladi = false;
    GemiyiDurdur();
    // Dokun does not check for a lost round, so a tap left enabled here would set the course
    // moving again.
    if (auto* d = dokunma()) d->setEnabled(false);
    EngelAnimasyonlari(false);
    KaybetmeNedeni("NedenCarptin", "art/action/uzay_gemisi.svg");
    KaybettinPaneliniAc();
}

void FlappySpaceshipOyunu::TekararDeneDugmesineBasildi() {
    KaybettinPaneliniKapat();
    OyunuResetle();
    Basla();
}

void FlappySpaceshipOyunu::SifirlamaIslemleri() {
    GemiyiDurdur();
    if (auto* d = dokunma()) {
        d->Sifirla();
        d->setEnabled(true);
    }
    anlatiyor = basladi = pausesonrasi = isPaused = false;
    alinanyol = 0;
    if (slider) slider->setValue(0);
    // Comes after the ship is back in place, since mesafe is measured from its position.
    YolOlustur();
}

void FlappySpaceshipOyunu::OyunaOzelDonmaOncesi() { GemiyiDurdur(); }

void FlappySpaceshipOyunu::OyunaOzelDonma() {
    basladi = false;
    EngelAnimasyonlari(false);
}

void FlappySpaceshipOyunu::PauseKapatDugmesineBasildi() {
    // Closed before the freeze came: freeze now, so that the course waits for the tap as well.
    if (bekleyenDonma_.running()) {
        // Left running, it could halt the course again after the child's tap.
        bekleyenDonma_.stop();
        // Dokun calls PauseSonrasi only while this is set.
        isPaused = true;
        OyunaOzelDonma();
    }
    pausesonrasi = true;
    kit::Kapat(pausePaneli, pauseMenusu);
    if (sesYonetim && sesYonetim->oyunMuzikSesKaynak) sesYonetim->oyunMuzikSesKaynak->resume();
    ekran::Yaz(ekran::Oyun);
}

void FlappySpaceshipOyunu::Hayir() {
    MiniOyun::Hayir();
    // The ship hangs where it was; the next tap flies on from there.
    OyunaOzelDonma();
}

void FlappySpaceshipOyunu::Update() {
    // Only a flying ship has progress, and only then is the back key read.
    if (oyunbitti || anlatiyor || !basladi) return;
    MiniOyun::Update();
}

void FlappySpaceshipOyunu::OyunaOzelIlerleme() {
    if (!engel || !oyuncu || !slider || mesafe <= 0) return;
    // If the last pair began 34 units ahead and is now 17 ahead, the bar shows 17 / 34 = 0.5; it
    // reaches 1 when that pair's centre is level with the ship.
    alinanyol = mesafe - (engel->position().x - oyuncu->position().x);
    slider->setValue(alinanyol / mesafe);
    if (slider->value() >= slider->maxValue) {
        // Makes Update return early from now on, so the win fires once, and later taps and
        // contacts are ignored.
        oyunbitti = true;
        if (auto* rb = oyuncu->get<Rigidbody2D>()) rb->setSimulated(false);
        OyunBitti();
    }
}

void FlappySpaceshipOyunu::remap(const ObjectMap& m) {
    MiniOyun::remap(m);
    oyuncu = m(oyuncu);
    engeller = m(engeller);
    ustSerit = m(ustSerit);
    gokTavani = m(gokTavani);
    engel = m(engel);
    slider = m(slider);
}
