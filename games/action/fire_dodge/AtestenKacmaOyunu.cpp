#include "games/action/fire_dodge/AtestenKacmaOyunu.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Trail.h"
#include "games/action/fire_dodge/Ates.h"
#include "games/action/ortak/UzayGemisi.h"

#include <algorithm>

using namespace engine;

namespace {
// Half the height of the tallest thing that flies in (the storm with its sparks), at scale 1.
constexpr float kYariBoy = 0.85f;
// The ship's centre stays this far below the free area's top: a fireball at the top of it
// still meets the ship there, so no place is out of reach.
constexpr float kGemiPayi = 0.5f;
// The lowest a fireball flies.
constexpr float kEnAlt = -5.5f;
}  // namespace

OyunAlani AtestenKacmaOyunu::Alan() const {
    Camera* kamera = Camera::main();
    return kamera ? KontrolsuzAlan(*kamera, Ui) : OyunAlani{-9, 9, -5, 5};
}

void AtestenKacmaOyunu::OyunaOzelBasla() {
    // Fireballs fly below the buttons along the top; the ship goes no higher than they do.
    if (uzayGemisi) uzayGemisi->ustSinir = Alan().ust - kGemiPayi;
    ArkaplanlariKaydir(true);
    atesdoguranimasyon = start(AtesDogur(2.f));
}

void AtestenKacmaOyunu::SifirlamaIslemleri() {
    atesdoguranimasyon.stop();
    for (Ates* a : World::findComponents<Ates>(true)) a->object().remove();
    KacmaOyunu::SifirlamaIslemleri();
}

Sequence AtestenKacmaOyunu::AtesDogur(float sure) {
    if (anlatiyor) co_return;
    float x = float(engine::random().range(15, 19));
    float s = engine::random().range(0.5f, 1.f);
    // Anywhere from low down to the top of where the ship can go, below the top row of buttons.
    float yUst = std::max(kEnAlt, Alan().ust - kYariBoy * s);
    float y = engine::random().range(kEnAlt, yUst);
    int adet = int(atesSablonlari.size());
    if (adet >= 2) {
        Object* sablon = atesSablonlari[size_t(engine::random().range(0, adet - 1))];
        if (sablon) {
            Object* kopya = World::copy(*sablon, Vec3{x, y, 0}, 0.f);
            // Play can start while this scene is still being loaded beside the one it
            // replaces; a fireball left in that scene would go with it.
            World::moveToScene(*kopya, object().scene());
            kopya->localScale = {s, s, s};
            if (auto* ates = kopya->get<Ates>(); ates && ates->kuyruk)
                if (auto* iz = ates->kuyruk->get<Trail>()) iz->widthMultiplier = s;
        }
    }
    co_await wait(sure);
    float sonraki = SonrakiBekleme();
    if (!oyunbitti) atesdoguranimasyon = start(AtesDogur(sonraki));
}
