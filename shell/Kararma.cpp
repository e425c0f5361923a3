/*
 * Fades the Graphic on its own object between minAlpha and maxAlpha, and turns the object while
 * don is set. Both fades clear islemtamam at the start and set it at the end, so a caller can wait
 * on it.
 */
#include "shell/Kararma.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

using namespace engine;

void Kararma::Created() {
    Grafik = object().get<Graphic>();
    if (!Grafik) {
        logLine("Grafik Yok");
        return;
    }
    Grafik->setOpacity(minAlpha);
}

void Kararma::Update() {
    if (!don) return;
    rotationEuler.z += float(yon) * 20.f * engine::time().delta();
    object().localRotation = rotationEuler.z;
}

void Kararma::AlfaAyar() {
    if (Grafik) Grafik->setOpacity(maxAlpha);
}

Sequence Kararma::GrafigiYavasYavasGoster() {
    islemtamam = false;
    // Without a Graphic the start value lies past the limit, so the loop, which uses the pointer
    // unchecked, is skipped.
    float a = Grafik ? Grafik->opacity() : maxAlpha + 1.f;
    while (a <= maxAlpha) {
        co_await nextFrame();
        a += kararmaHizi * engine::time().delta();
        Grafik->setOpacity(a);
    }
    if (Grafik) Grafik->setOpacity(maxAlpha);
    islemtamam = true;
}

Sequence Kararma::GrafigiYavasYavasGizle() {
    islemtamam = false;
    float a = Grafik ? Grafik->opacity() : minAlpha;
    while (a > minAlpha) {
        co_await nextFrame();
        a -= kararmaHizi * engine::time().delta();
        Grafik->setOpacity(a);
    }
    if (Grafik) Grafik->setOpacity(minAlpha);
    islemtamam = true;
    // Straightened only once faded out, so the jump back to zero does not show mid-fade.
    object().localRotation = 0.f;
    rotationEuler = {};
}
