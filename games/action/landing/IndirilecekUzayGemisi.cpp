/*
 * Runs one landing attempt, from the ship's release in Basla to a win or a loss. Button handlers
 * set flags and effects; Update turns the flags into rotation and force, then checks area,
 * touchdown and fuel in that order, while FixedUpdate limits the climb. The leg flags and
 * touchdown speed are written from outside by the contact sensors. After a finished round Sifirla
 * must run before Basla, since Update does nothing until oyunbitti is cleared.
 */
#include "games/action/landing/IndirilecekUzayGemisi.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/action/landing/GezegeneIndirOyunu.h"
#include "games/action/landing/KameraKontrol.h"
#include "shell/SesYonetimi.h"

using namespace engine;

namespace {
constexpr float kDerece = 3.14159265f / 180.f;

void tetik(Object* o, const char* ad) {
    if (o)
        if (auto* a = o->get<Animator>()) a->setTrigger(ad);
}
void bayrak(Object* o, const char* ad, bool deger) {
    if (o)
        if (auto* a = o->get<Animator>()) a->setBool(ad, deger);
}

// Raises a value below `alt` to `alt`, and only otherwise lowers one above `ust` to `ust`.
float sinirla(float v, float alt, float ust) {
    if (v < alt) return alt;
    if (v > ust) return ust;
    return v;
}
}  // namespace

void IndirilecekUzayGemisi::Created() {
    rb = object().get<Rigidbody2D>();
    if (rb) rb->setSimulated(false);
    orjinalKonum = object().position();
    if (cikisAlani) {
        KutuKenarlari k = KenarlariBul(*cikisAlani);
        xMin = k.xMin;
        xMax = k.xMax;
        yMin = k.yMin;
        yMax = k.yMax;
    }
    if (auto* r = object().get<SpriteRenderer>()) {
        Vec2 s = r->drawnSize();
        objectWidth = s.x * object().lossyScale().x / 2;
        objectHeight = s.y * object().lossyScale().y / 2;
    }
}

void IndirilecekUzayGemisi::Started() {
    if (!oyunyonetim) oyunyonetim = World::findComponentNear<GezegeneIndirOyunu>(object());
    if (!sesYonetim) sesYonetim = SesYonetimi::Bul();
}

float IndirilecekUzayGemisi::yakit() const { return slider ? slider->value() : 0.f; }

// --- the buttons ---

void IndirilecekUzayGemisi::GazDugmesineBasildi() {
    if (oyunbitti) return;
    yukari = true;
    if (sesYonetim) sesYonetim->OzelKaynaktaSesCal(yonSesKaynak, yonSes, yonSesSeviye, true);
}

void IndirilecekUzayGemisi::GazDugmesiBirakildi() {
    yukari = false;
    if (sesYonetim && yonSesKaynak) start(sesYonetim->SesKaynakAzalt(yonSesKaynak, 0.2f));
}

void IndirilecekUzayGemisi::SagDugmesineBasildi() {
    if (oyunbitti) return;
    // The last side pressed wins: this clears the left flag, and letting go of the right does not
    // bring it back even if the left is still held.
    saga = true;
    sola = false;
    if (sesYonetim) sesYonetim->EfektSesCal(dumanSes, dumanSesSeviye);
    if (solDuman) solDuman->play();
}

void IndirilecekUzayGemisi::SagDugmesiBirakildi() {
    saga = false;
    if (solDuman) solDuman->stop();
}

void IndirilecekUzayGemisi::SolDugmesineBasildi() {
    if (oyunbitti) return;
    sola = true;
    saga = false;
    if (sesYonetim) sesYonetim->EfektSesCal(dumanSes, dumanSesSeviye);
    if (sagDuman) sagDuman->play();
}

void IndirilecekUzayGemisi::SolDugmesiBirakildi() {
    sola = false;
    if (sagDuman) sagDuman->stop();
}

// --- reset and start ---

void IndirilecekUzayGemisi::Dur() {
    if (rb) rb->setSimulated(false);
}

void IndirilecekUzayGemisi::AnimasyonSifirla() {
    for (Object* a : {ayak1, ayak2}) {
        tetik(a, "sifirla");
        bayrak(a, "acil", false);
    }
    bayrak(ates, "gorun", false);
}

void IndirilecekUzayGemisi::Sifirla() {
    // A new round started within a loss's wait (the pause panel's play again): that loss is over.
    kayip_.stop();
    if (slider) slider->setValue(1);
    sallandi = false;
    object().setPosition(orjinalKonum);
    object().setRotation(0);
    int a = engine::random().range(2, 4);
    int b = engine::random().range(10, 20);
    int c = engine::random().range(0, 2);
    float yon = c == 1 ? 1.f : -1.f;
    // One sign drives both side and tilt, so the engine first pushes back towards x = 0. With a =
    // 3, b = 15 and yon = 1 the ship starts at x = 3, turned 15 degrees counterclockwise, its up
    // direction leaning left.
    object().setPosition({yon * float(a), orjinalKonum.y, orjinalKonum.z});
    object().setRotation(yon * float(b));
    oyunbitti = false;
}

void IndirilecekUzayGemisi::Basla() {
    if (!rb) return;
    rb->setSimulated(true);
    rb->setVelocity({0, 0});
    rb->setAngularVelocity(0);
}

// --- each frame ---

void IndirilecekUzayGemisi::Update() {
    if (oyunbitti || (oyunyonetim && oyunyonetim->anlatiyor)) return;
    GemiHareket();
    AyakKontrol();
    if (oyunbitti) return;
    GemiSinirDisiKontrol();
    if (oyunbitti) return;
    GemiParkKontrol();
    // A win has already set oyunbitti here, so touching down well on the last of the fuel is not
    // turned into a loss by the fuel check.
    if (oyunbitti) return;
    BenzinKontrol();
}

void IndirilecekUzayGemisi::GemiHareket() {
    float dt = engine::time().delta();
    dikeyHareket = yukari ? ivme : 0.f;
    bayrak(ates, "gorun", yukari);
    if (saga || sola) {
        // On both legs the ship stands: a side thruster neither turns it nor lets the engine push.
        if (sagAyak && solAyak) return;
        object().setRotation(object().rotation() + (saga ? -aci : aci) * dt);
    }
    if (!rb) return;
    float t = rb->rotation() * kDerece;
    // The push follows the ship's own up direction: level, it is all lift; at +30 degrees half of
    // it (sin 30 = 0.5) goes to the left.
    rb->addForce({-std::sin(t) * dikeyHareket * dt, std::cos(t) * dikeyHareket * dt});
}

void IndirilecekUzayGemisi::AyakKontrol() {
    if (object().position().y < 10.f) {
        // Sounds only on the step from closed to open, but again if the ship climbs back to 10 and
        // sinks once more.
        if (!ayakacildi && sesYonetim) sesYonetim->EfektSesCal(ayakAcilmaSes, ayakAcilmaSesSeviye);
        ayakacildi = true;
    } else {
        ayakacildi = false;
    }
    bayrak(ayak1, "acil", ayakacildi);
    bayrak(ayak2, "acil", ayakacildi);
}

void IndirilecekUzayGemisi::GemiSinirDisiKontrol() {
    Vec3 p = object().position();
    // A height inside the limits comes back unchanged and cannot trip the test below. Above them
    // the margin counts: with yMax 20 and a half height of 0.68, cy is 19.32 and the ship is lost
    // above 24.32.
    float cy = sinirla(p.y, objectHeight - yMin, yMax - objectHeight);
    float cx = sinirla(p.x, objectWidth - xMin, xMax - objectWidth);
    if (std::fabs(p.y) > cy + 5 || std::fabs(p.x) > cx + 5) Kaybet("YERE İNEMEDİN!", 0, false, {});
}

void IndirilecekUzayGemisi::GemiParkKontrol() {
    if (!(sagAyak && solAyak)) {
        // Lifting either leg rearms the judgement; while both stay down, indi keeps it to one
        // verdict per touchdown.
        indi = false;
        return;
    }
    if (indi) return;
    indi = true;
    float x = object().position().x;
    Vec3 yer = patlamaNoktasi ? patlamaNoktasi->position() : object().position();
    // Speed is judged before place, so a landing at 6 on the pad still loses. Exactly 5 passes,
    // and the sign of the stored speed does not matter.
    if (std::fabs(inmeHizi) > 5.f) Kaybet("ÇOK HIZLI İNDİN!", 1, true, yer);
    else if (x > -0.9f && x < 0.9f) Kazandi();
    else Kaybet("YANLIŞ YERE İNDİN!", 1, true, yer);
}

void IndirilecekUzayGemisi::BenzinKontrol() {
    if (!slider) return;
    // At miktar 0.05 this burns 0.1 of the gauge per second, so a full tank reaches the losing
    // mark of 0.1, not zero, after 9 seconds of engine.
    if (yukari) slider->setValue(slider->value() - miktar * engine::time().delta() * 2);
    if (slider->value() <= 0.3f && !sallandi) {
        tetik(&slider->object(), "sallan");
        sallandi = true;
    }
    if (slider->value() <= 0.1f) BenzinBitti();
}

void IndirilecekUzayGemisi::BenzinBitti() { Kaybet("YAKITIN BİTTİ!", 0, false, {}); }

void IndirilecekUzayGemisi::DengeKaybi(Vec2 poz) {
    float z = patlamaNoktasi ? patlamaNoktasi->position().z : object().position().z;
    Kaybet("DENGENİ KAYBETTİN!", 1, true, {poz.x, poz.y, z});
}

void IndirilecekUzayGemisi::FixedUpdate() {
    if (!rb || !rb->simulated()) return;
    Vec2 v = rb->velocity();
    float hiz = std::sqrt(v.x * v.x + v.y * v.y);
    // Only a climbing ship is limited, and its direction is kept: at maxHiz 2, (3, 4) has speed 5
    // and becomes (1.2, 1.6). A falling ship keeps its speed, which the touchdown check relies on.
    if (v.y > 0 && hiz > maxHiz) rb->setVelocity(v * (maxHiz / hiz));
}

// --- the end of a round ---

void IndirilecekUzayGemisi::Kazandi() {
    if (yonSesKaynak) yonSesKaynak->stop();
    oyunbitti = true;
    if (oyunyonetim) {
        // The manager's flag is what DengeKontrol looks at, and the body stays simulated after a
        // win, so later hull contacts still arrive and must find it set.
        oyunyonetim->oyunbitti = true;
        oyunyonetim->OyunBitti();
    }
}

void IndirilecekUzayGemisi::Kaybet(const std::string& mesaj, float sure, bool patlasin, Vec3 yer) {
    if (oyunyonetim && oyunyonetim->bilgiYazi) oyunyonetim->bilgiYazi->text = mesaj;
    if (oyunyonetim) oyunyonetim->KaybetmeNedeni(mesaj, patlasin ? "art/effects/patlama.svg" : "art/action/inis_araci.svg");
    if (patlasin) Patlat(yer);
    kayip_ = start(Kaybetti(sure));
}

void IndirilecekUzayGemisi::Patlat(Vec3 yer) {
    if (patlama) World::copy(*patlama, yer, 0.f);
}

Sequence IndirilecekUzayGemisi::Kaybetti(float sure) {
    if (sesYonetim) sesYonetim->EfektSesCal(carpmaSesi, carpmaSesiSeviye);
    saga = sola = yukari = false;
    if (sagDuman) sagDuman->stop();
    if (solDuman) solDuman->stop();
    bayrak(ates, "gorun", false);
    Dur();
    // Set before the wait, so that Update and new button presses are ignored while the explosion
    // plays out and the panel has yet to open. Sifirla can stop the sequence during that wait.
    oyunbitti = true;
    if (sure > 0) co_await wait(sure);
    if (oyunyonetim) oyunyonetim->Kaybettin();
}

void IndirilecekUzayGemisi::remap(const ObjectMap& m) {
    // Translates the pointers to the ship's parts through the map. The manager and the sound
    // manager are not among them; Started looks those up when they are null.
    rb = m(rb);
    slider = m(slider);
    cikisAlani = m(cikisAlani);
    ayak1 = m(ayak1);
    ayak2 = m(ayak2);
    ates = m(ates);
    sagDuman = m(sagDuman);
    solDuman = m(solDuman);
    patlamaNoktasi = m(patlamaNoktasi);
    yonSesKaynak = m(yonSesKaynak);
}
