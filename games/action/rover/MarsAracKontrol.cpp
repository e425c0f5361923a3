#include "games/action/rover/MarsAracKontrol.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/Shapes.h"
#include "games/action/rover/TasFabrikasi.h"
#include "games/action/rover/Teker.h"
#include "games/action/rover/ToplanacakTas.h"
#include "shell/SesYonetimi.h"

using namespace engine;

namespace {
// The arm moves and the hum fades by a step per 1/60 s of game time.
constexpr float kareSuresi = 1.f / 60.f;
constexpr float kolAdimi = 0.03f;
}  // namespace

void MarsAracKontrol::Started() {
    sesYonetim = SesYonetimi::Bul();
    if (auto* rb = object().get<Rigidbody2D>(); rb && agirlikMerkezi)
        rb->setCenterOfMass(agirlikMerkezi->position().xy());
    struct Parca { Object* kol; HingeJoint2D*& joint; JointMotor2D& motor; JointAngleLimits2D& limit; Vec3& aci; };
    Parca parcalar[] = {{kol1, kol1joint, kol1motor, kol1limit, kol1baslangicacisi},
                        {kol2, kol2joint, kol2motor, kol2limit, kol2baslangicacisi},
                        {kol3, kol3joint, kol3motor, kol3limit, kol3baslangicacisi}};
    for (Parca& p : parcalar) {
        if (!p.kol) continue;
        p.joint = p.kol->get<HingeJoint2D>();
        if (p.joint) {
            p.motor = p.joint->motor();
            p.limit = p.joint->limits();
        }
        p.aci = {0, 0, p.kol->localRotation};
    }
    if (cengelAcik) cengelAcik->hide();
    if (cengelKapali) cengelKapali->show();
    if (!animasyon) animasyon = object().get<Animator>();
    if (animasyon) animasyon->setEnabled(false);
    if (sesYonetim) sesYonetim->MotorSesCal(motorSesKaynak, yonSes, yonSesSeviye);
}

void MarsAracKontrol::Update() {
    float dt = engine::time().delta();
    float kare = dt / kareSuresi;

    // 1. the end segment goes out while the button is held and back in when it is not
    if (!yapisanTas && kol3) {
        float s = kol3->localScale.x;
        if (kol && s < 1.f) s += kolAdimi * kare;
        else if (!kol && s > 0.f) s -= kolAdimi * kare;
        kol3->localScale = {s, 1, 1};
    }

    // 2. the speed ramps up while a drive button is held and coasts back to rest otherwise
    if (sag) {
        if (hiz < maxHiz) hiz += ivme * dt;
    } else if (sol) {
        if (hiz > -maxHiz) hiz -= ivme * dt;
    } else if (hiz > 0) {
        hiz = std::max(0.f, hiz - ivme * dt);   // comes to rest at 0 instead of trembling about it
    } else if (hiz < 0) {
        hiz = std::min(0.f, hiz + ivme * dt);
    }

    // 3. the first three wheels are driven
    for (size_t i = 0; i < tekerler.size() && i < 3; ++i)
        if (tekerler[i])
            if (auto* t = tekerler[i]->get<Teker>()) t->hiz = hiz;

    // 4. the hum swells while driving and dies away otherwise
    //    (once a frame: the sound manager steps it by the frame's own game time)
    if (sesYonetim) sesYonetim->MotorSesi(sag || sol ? "Arttır" : "Azalt");

    // After the frame's changes: the arm's sound stops once the segment is all the way out or in.
    if (!yapisanTas && kol3 && kolSesKaynak) {
        float s = kol3->localScale.x;
        if ((kol && s >= 1.f) || (!kol && s <= 0.f)) kolSesKaynak->stop();
    }
}

// --- buttons ---

void MarsAracKontrol::BaslangicSesi() {
    // Only a rover whose hum has died away starts up again with a roar.
    if (sesYonetim && motorSesKaynak && motorSesKaynak->volume() == 0.f)
        sesYonetim->AzalanEfektSesCal(motorSes, motorSesSeviye, 0.3f);
}

void MarsAracKontrol::SagBasildi() {
    sag = true;
    sol = false;
    BaslangicSesi();
}
void MarsAracKontrol::SagBirakildi() { sag = false; }

void MarsAracKontrol::SolBasildi() {
    sol = true;
    sag = false;
    BaslangicSesi();
}
void MarsAracKontrol::SolBirakildi() { sol = false; }

void MarsAracKontrol::KolDugmesiBasildi() {
    if (yapisanTas) return;
    kol = true;
    if (sesYonetim) sesYonetim->OzelKaynaktaSesCal(kolSesKaynak, kolSes, kolSesSeviye, false);
}

void MarsAracKontrol::KolDugmesiBirakildi() {
    if (yapisanTas) return;
    kol = false;
    if (sesYonetim) sesYonetim->OzelKaynaktaSesCal(kolSesKaynak, kolSes, kolSesSeviye, false);
}

// --- the hook and the rock ---

void MarsAracKontrol::CengelAcilsin() {
    if (cengelAcik) cengelAcik->show();
    if (cengelKapali) cengelKapali->hide();
}

void MarsAracKontrol::CengelKapansin() {
    if (cengelAcik) cengelAcik->hide();
    if (cengelKapali) cengelKapali->show();
}

void MarsAracKontrol::TasYapisti(Object* tas) {
    // Two rocks reaching the carry point in one step: the first one is taken.
    if (!tas || yapisanTas) return;
    yapisanTas = tas;
    if (tasDokunmaNoktasi) tasDokunmaNoktasi->hide();
    if (tasTasimaNoktasi) tasTasimaNoktasi->hide();
    if (auto* t = tas->get<ToplanacakTas>()) t->Tutuldu(tasTasimaNoktasi);
    start(TasiBagajaAt());
}

void MarsAracKontrol::Sur(HingeJoint2D* j, JointMotor2D& motor, JointAngleLimits2D& limit, float alt, float ust,
                          float hizi) {
    limit = {alt, ust};
    motor.maxMotorTorque = motorTork;
    motor.motorSpeed = hizi;
    if (!j) return;
    j->setLimits(limit);
    j->setUseLimits(true);
    j->setMotor(motor);
    j->setUseMotor(true);
}

Sequence MarsAracKontrol::TasiBagajaAt() {
    Sur(kol3joint, kol3motor, kol3limit, -140, 90, -float(motorhiz));
    Sur(kol2joint, kol2motor, kol2limit, -90, 25, -float(motorhiz));
    co_await wait(2.f);
    TasBirakildi();
}

void MarsAracKontrol::TasBirakildi() {
    CengelAcilsin();
    start(Kapat());
    if (yapisanTas)
        if (auto* t = yapisanTas->get<ToplanacakTas>()) t->Birakildi();
    start(KollarGeriGelsin());
}

Sequence MarsAracKontrol::Kapat() {
    co_await wait(0.2f);
    CengelKapansin();
}

Sequence MarsAracKontrol::KollarGeriGelsin() {
    yapisanTas = nullptr;
    kol = false;
    Sur(kol3joint, kol3motor, kol3limit, 0, 0, -float(motorhiz));
    Sur(kol2joint, kol2motor, kol2limit, 20, 25, float(motorhiz));
    co_await wait(2.f);
    if (kol2joint) kol2joint->setUseMotor(false);
    if (kol3joint) kol3joint->setUseMotor(false);
    if (tasDokunmaNoktasi) tasDokunmaNoktasi->show();
    if (tasTasimaNoktasi) tasTasimaNoktasi->show();
    if (tf) tf->Dogur();
}

// --- breaking apart ---

void MarsAracKontrol::AracParcalansin(bool durum) {
    if (durum && sesYonetim) sesYonetim->EfektSesCal(carpmaSesi, carpmaSesSeviye);
    if (!durum) Toparlan();
    for (Object* w : tekerler) {
        if (!w) continue;
        auto* t = w->get<Teker>();
        if (t && t->teker) t->teker->setEnabled(!durum);
        if (durum && patlama) World::copy(*patlama, w->position(), 0.f);
    }
}

// A joint switched back on holds its parts where they lie; wheels that rolled away would hang
// off their axles. So the body stands up where it lies, a little above the ground, and each
// loose wheel goes back onto its axle before the joints hold again.
void MarsAracKontrol::Toparlan() {
    bool gevsek = false;
    for (Object* w : tekerler)
        if (w)
            if (auto* t = w->get<Teker>(); t && t->teker && !t->teker->enabled()) gevsek = true;
    if (!gevsek) return;
    auto* rb = object().get<Rigidbody2D>();
    Vec3 p = object().position();
    Affine once = object().worldMatrix();
    float donus = -object().rotation();
    object().setPosition({p.x, p.y + 0.9f, p.z});
    object().setRotation(0);
    // the arm goes along, as it was on the body
    Affine goc = shapes::mul(object().worldMatrix(), once.inverse());
    for (Object* k : {kol1, kol2, kol3}) {
        if (!k) continue;
        Vec2 q = goc.apply(k->position().xy());
        k->setPosition({q.x, q.y, k->position().z});
        k->setRotation(k->rotation() + donus);
        if (auto* krb = k->get<Rigidbody2D>()) {
            krb->setVelocity({});
            krb->setAngularVelocity(0);
        }
    }
    if (rb) {
        rb->setVelocity({});
        rb->setAngularVelocity(0);
    }
    for (Object* w : tekerler) {
        auto* t = w ? w->get<Teker>() : nullptr;
        if (!t || !t->teker) continue;
        Vec2 aks = object().worldMatrix().apply(t->teker->anchor);
        w->setPosition({aks.x, aks.y, w->position().z});
        w->setRotation(0);
        if (auto* wrb = w->get<Rigidbody2D>()) {
            wrb->setVelocity({});
            wrb->setAngularVelocity(0);
        }
    }
}

void MarsAracKontrol::remap(const ObjectMap& m) {
    agirlikMerkezi = m(agirlikMerkezi);
    for (auto*& t : tekerler) t = m(t);
    kol1 = m(kol1);
    kol2 = m(kol2);
    kol3 = m(kol3);
    cengelAcik = m(cengelAcik);
    cengelKapali = m(cengelKapali);
    tasDokunmaNoktasi = m(tasDokunmaNoktasi);
    tasTasimaNoktasi = m(tasTasimaNoktasi);
    tf = m(tf);
    animasyon = m(animasyon);
    motorSesKaynak = m(motorSesKaynak);
    kolSesKaynak = m(kolSesKaynak);
    yapisanTas = m(yapisanTas);
    kol1joint = m(kol1joint);
    kol2joint = m(kol2joint);
    kol3joint = m(kol3joint);
}
