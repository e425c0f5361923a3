/*
 * Runs the whole burst as one sequence that ends by removing its object; with sure at 0 the loop
 * is skipped and the object goes at once.
 */
#include "games/action/ortak/Patlama.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

void Patlama::Started() { start(Oynat()); }

Sequence Patlama::Oynat() {
    auto* r = object().get<SpriteRenderer>();
    Vec3 s0 = object().localScale;
    float t = 0;
    while (t < sure) {
        float k = t / sure;
        float b = 0.6f + 1.0f * k;
        object().localScale = {s0.x * b, s0.y * b, 1};
        object().localRotation = 90.f * k;
        // Squaring k holds the fade back: halfway through, opacity is still 0.75.
        if (r) r->setOpacity(1.f - k * k);
        co_await nextFrame();
        t += engine::time().delta();
    }
    object().remove();
}
