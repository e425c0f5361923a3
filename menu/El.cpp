/*
 * Moves the hand to a target in an endless eased loop; a new target stops the old slide first, so
 * two never compete for the position.
 */
#include "menu/El.h"

#include <algorithm>

#include "engine/core/Time.h"

void El::HedefeKaydir(engine::Vec3 poz) {
    Gorun();
    kayma_.stop();
    const engine::Vec3 bas = object().position();
    // Keeps the hand's own z, so its depth does not change.
    kayma_ = start(YumusakHareket(bas, {poz.x, poz.y, bas.z}, sure));
}

engine::Sequence El::YumusakHareket(engine::Vec3 basPoz, engine::Vec3 sonPoz, float sure) {
    const float sureGuvenli = std::max(sure, 0.001f);
    engine::Vec3 bas = basPoz;
    for (;;) {
        float t = 0.f;
        for (;;) {
            t += engine::time().delta() / sureGuvenli;
            const float s = engine::clamp01(t);
            // Smoothstep: a quarter of the time covers about 0.16 of the way.
            const float e = 3.f * s * s - 2.f * s * s * s;
            object().setPosition(bas + (sonPoz - bas) * e);
            if (t > 1.f) break;
            co_await engine::nextFrame();
        }
        co_await engine::nextFrame();
        // Only the first slide starts from where the hand was.
        bas = baslangicpoz;
        object().setPosition(bas);
    }
}

void El::Kaybol() { object().hide(); }   // hiding ends the running slide

void El::Gorun() { object().show(); }
