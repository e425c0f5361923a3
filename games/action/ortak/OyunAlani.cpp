/*
 * Starts from the whole screen and lets each shown button push the nearest borders inwards, then
 * converts the two remaining corners to world units. The bottom border stays at the screen's edge
 * whatever the buttons do.
 */
#include "games/action/ortak/OyunAlani.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {
// Room between a button's edge and a hazard, in pixels of the screen's short side.
constexpr float kAraPayi = 0.015f;
}  // namespace

OyunAlani KontrolsuzAlan(const Camera& kamera, const Object* kontroller) {
    const Vec2 ekran = kamera.screenSize();
    const float pay = kAraPayi * std::min(ekran.x, ekran.y);
    // Screen pixels, y down.
    float sol = 0, sag = ekran.x, ust = 0;
    if (kontroller && kontroller->activeInHierarchy()) {
        for (ui::Button* b : kontroller->getAllInChildren<ui::Button>(false)) {
            Vec2 k[4];
            if (!b->activeAndEnabled() || !ui::screenCorners(b->object(), k)) continue;
            Vec2 lo = k[0], hi = k[0];
            for (Vec2 p : k) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)}, hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            const Vec2 orta = (lo + hi) * 0.5f;
            // The button's centre decides which borders it moves, and one in the upper half moves
            // both the top and a side. On a 1600 by 900 screen the room is 13.5 pixels, so a left
            // button ending at 200 puts sol at 213.5.
            if (orta.y < ekran.y * 0.5f) ust = std::max(ust, hi.y + pay);
            if (orta.x < ekran.x * 0.5f) sol = std::max(sol, hi.x + pay);
            else sag = std::min(sag, lo.x - pay);
        }
    }
    const Vec2 solUst = kamera.screenToWorld({sol, ust});
    const Vec2 sagAlt = kamera.screenToWorld({sag, ekran.y});
    return {solUst.x, sagAlt.x, sagAlt.y, solUst.y};
}
