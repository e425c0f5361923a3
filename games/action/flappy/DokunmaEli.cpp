#include "games/action/flappy/DokunmaEli.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "games/action/flappy/FlappySpaceshipOyunu.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"

using namespace engine;

bool DokunmaEli::Gerekli() const {
    if (!oyunyonetimi || oyunyonetimi->basladi || oyunyonetimi->anlatiyor || oyunyonetimi->oyunbitti) return false;
    // Not while the scene still fades in: the fade takes the taps.
    if (SahneYuklemeYonetimi::ornek && SahneYuklemeYonetimi::ornek->degisiyor()) return false;
    return ekran::Oku() == ekran::Oyun;
}

void DokunmaEli::Update() {
    if (!el) return;
    const bool goster = Gerekli();
    if (el->activeSelf() != goster) el->setActive(goster);
    if (!goster) {
        t_ = 0;
        return;
    }
    // Down quickly, up slowly: a tap, then a rest. Counted in real time: the clock may stand
    // still while the game waits after a pause.
    t_ = std::fmod(t_ + time().unscaledDelta(), vurusSuresi);
    const float k = t_ / vurusSuresi;
    const float dalis = k < 0.2f ? k / 0.2f : k < 0.45f ? 1.f - (k - 0.2f) / 0.25f : 0.f;
    if (auto* r = el->get<ui::UiRect>()) r->anchoredPosition.y = -vurusBoyu * dalis;
}

void DokunmaEli::remap(const ObjectMap& m) {
    el = m(el);
    oyunyonetimi = m(oyunyonetimi);
}
