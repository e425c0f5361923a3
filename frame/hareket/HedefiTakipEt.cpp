/*
 * Runs a small state machine around a stored home pose. Tutuldu turns the collider off and makes
 * Update stand still; Birakildi lets Update move the object again, one coordinate at a time
 * through Hesapla. Once the remaining distance is within yaklasmaMesafesi, NesneyiSifirla restores
 * the exact pose and the collider. Started has to record the home pose before any of this.
 */
#include "frame/hareket/HedefiTakipEt.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

void HedefiTakipEt::Started() { NesneBaslangicAyarlari(); }

void HedefiTakipEt::NesneBaslangicAyarlari() {
    orjinalPozisyon = object().localPosition;
    orjinalRotasyon = object().localRotation;
}

void HedefiTakipEt::SekliAc(bool acik) {
    if (auto* c = object().get<engine::Collider2D>()) c->setEnabled(acik);
}

void HedefiTakipEt::Tutuldu() {
    SekliAc(false);
    object().localRotation = 0.f;
    nesneTutuldu = true;
    nesneYerinde = false;
}

// The collider stays off and nesneYerinde stays false here, so Update can still notice the arrival
// and do the full reset.
void HedefiTakipEt::Birakildi() {
    nesneTutuldu = false;
    object().localRotation = orjinalRotasyon;
}

void HedefiTakipEt::NesneyiSifirla() {
    SekliAc(true);
    // Clears the spring's speed, so the next glide doesn't start with what was left of this one.
    yumusatma = {};
    nesneTutuldu = false;
    nesneYerinde = true;
    object().localPosition = orjinalPozisyon;
    object().localRotation = orjinalRotasyon;
}

void HedefiTakipEt::Update() {
    if (nesneTutuldu) return;
    const engine::Vec3 p = object().localPosition;
    xpos = Hesapla(p.x, orjinalPozisyon.x, yumusatma.x);
    ypos = Hesapla(p.y, orjinalPozisyon.y, yumusatma.y);
    zpos = Hesapla(p.z, orjinalPozisyon.z, yumusatma.z);
    object().localPosition = {xpos, ypos, zpos};
    mesafe = (object().localPosition - orjinalPozisyon).length();
    // The nesneYerinde test makes the reset run once per trip and not on every frame spent at
    // home.
    if (mesafe <= yaklasmaMesafesi && !nesneYerinde) NesneyiSifirla();
}

float HedefiTakipEt::Hesapla(float current, float target) { return Hesapla(current, target, yumusatma.x); }

float HedefiTakipEt::Hesapla(float current, float target, float& hizDurumu) {
    const float dt = engine::time().delta();
    const float sdt = engine::time().smoothDelta();
    switch (takipYontemi) {
        case TakipYontemi::LERP:
            // With hiz 15 at 60 frames per second this covers a quarter of the gap per frame: 1,
            // 0.75, 0.5625 and so on. The clamp keeps a long frame from overshooting.
            return current + (target - current) * engine::clamp01(hiz * dt);
        case TakipYontemi::SMOOTH_DAMP: {
            // A critically damped spring: reaches the target in about `hiz` seconds without
            // overshooting, closed form of one step (a cubic fit of the exponential).
            const float smoothTime = std::max(0.0001f, hiz);
            // A zero step has nothing to advance, so both position and velocity are left as they
            // were.
            if (dt <= 0.f) return current;
            const float omega = 2.f / smoothTime;
            const float x = omega * dt;
            const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
            const float change = current - target;
            const float temp = (hizDurumu + omega * change) * dt;
            hizDurumu = (hizDurumu - omega * temp) * decay;
            float out = target + (change + temp) * decay;
            if ((target - current > 0.f) == (out > target)) {   // never past the target
                out = target;
                hizDurumu = 0.f;
            }
            return out;
        }
        case TakipYontemi::SMOOTH_STEP: {
            const float t = engine::clamp01(hiz * sdt);
            // Eases the share itself: t = 0.25 gives 0.1875 - 0.03125, about 0.156 of the gap.
            const float u = 3.f * t * t - 2.f * t * t * t;
            return u * target + (1.f - u) * current;
        }
        case TakipYontemi::MOVE_TOWARD: {
            const float step = hiz * sdt;
            const float d = target - current;
            // Landing on the target when the step covers the gap prevents swinging back and forth
            // around it.
            if (step >= std::fabs(d)) return target;
            return current + (d > 0 ? step : -step);
        }
    }
    return 0.f;
}
