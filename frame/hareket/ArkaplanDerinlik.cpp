/*
 * Copies the tracked row's position onto this object each frame, then shifts the layers against
 * the x step made since lastPosition, which Started seeds so that the first step is not a jump.
 */
#include "frame/hareket/ArkaplanDerinlik.h"

#include "engine/core/Time.h"

void ArkaplanDerinlik::Started() {
    if (gezegenKaydirici) object().setPosition(gezegenKaydirici->position());
    lastPosition = object().position();
}

void ArkaplanDerinlik::Update() {
    if (gezegenKaydirici) object().setPosition(gezegenKaydirici->position());
    const engine::Vec3 p = object().position();
    const float delta = lastPosition.x - p.x;
    const float s = engine::clamp01(Smoothing * engine::time().delta());
    for (size_t i = 0; i < Arkaplanlar.size(); ++i) {
        engine::Object* katman = Arkaplanlar[i];
        if (!katman) continue;
        // At 60 frames per second s is 60 / 60 = 1, so layer 0 gives back 0.5 of the step and
        // layer 1 gives back 0.6.
        katman->localPosition.x += ParallaxScale * delta * (ParallaxReductionFactor * float(i) + 1.f) * s;
    }
    lastPosition = p;
}

void ArkaplanDerinlik::remap(const engine::ObjectMap& m) {
    gezegenKaydirici = m(gezegenKaydirici);
    for (auto*& k : Arkaplanlar) k = m(k);
}
