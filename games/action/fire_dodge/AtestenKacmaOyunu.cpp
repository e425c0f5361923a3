#include "games/action/fire_dodge/AtestenKacmaOyunu.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Trail.h"
#include "games/action/fire_dodge/Ates.h"

using namespace engine;

void AtestenKacmaOyunu::OyunaOzelBasla() {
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
    float y = engine::random().range(-5.5f, 5.5f);
    float s = engine::random().range(0.5f, 1.f);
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
