#include "games/action/meteor_dodge/GokTaslarindanKacmaOyunu.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/action/ortak/GokTasi.h"
#include "games/action/ortak/OyunAlani.h"

using namespace engine;

void GokTaslarindanKacmaOyunu::Started() {
    // The frame finds the services and starts the narration or play; the spawner needs the
    // screen's extent before either.
    if (!kamera) kamera = Camera::main();
    if (kamera) ekranAlani = kamera->screenCornerWorld(Corner::TopRight);
    MiniOyun::Started();
}

void GokTaslarindanKacmaOyunu::OyunaOzelBasla() {
    ArkaplanlariKaydir(true);
    tasdoguranimasyon = start(TasDogur(2.f));
}

void GokTaslarindanKacmaOyunu::SifirlamaIslemleri() {
    tasdoguranimasyon.stop();
    for (GokTasi* t : World::findComponents<GokTasi>(true))
        if (t->object().scene() == object().scene()) t->object().remove();
    KacmaOyunu::SifirlamaIslemleri();
}

void GokTaslarindanKacmaOyunu::OyunaOzelBitir() {
    bitti = true;
    KacmaOyunu::OyunaOzelBitir();
}

void GokTaslarindanKacmaOyunu::Gerile() {
    if (!bitti) KacmaOyunu::Gerile();
}

Sequence GokTaslarindanKacmaOyunu::TasDogur(float sure) {
    if (anlatiyor) co_return;
    float r = engine::random().range(0.5f, 1.f);
    int adet = int(tasSablonlari.size());
    Object* sablon = adet > 0 ? tasSablonlari[size_t(engine::random().range(0, adet - 1))] : nullptr;
    if (sablon) {
        Vec2 boy;
        if (auto* sr = sablon->get<SpriteRenderer>()) boy = sr->drawnSize();
        objectWidth = boy.x * r / 2;
        objectHeight = boy.y * r;
        // Above the top edge, across the width the buttons leave free: a meteor falls past the
        // ship to the bottom edge, so it keeps clear of the corner buttons all the way down.
        float x = 0;
        if (kamera) {
            OyunAlani alan = KontrolsuzAlan(*kamera, Ui);
            float solX = alan.sol + objectWidth, sagX = alan.sag - objectWidth;
            x = solX < sagX ? engine::random().range(solX, sagX) : (alan.sol + alan.sag) * 0.5f;
        }
        float y = engine::random().range(ekranAlani.y + objectHeight, ekranAlani.y + 2 * objectHeight);
        Object* kopya = World::copy(*sablon, Vec3{x, y, -1}, sablon->localRotation);
        // Play can start while this scene is still being loaded beside the one it replaces;
        // a meteor left in that scene would go with it.
        World::moveToScene(*kopya, object().scene());
        kopya->localScale = {r, r, r};
        if (auto* tas = kopya->get<GokTasi>()) {
            tas->yon = 0;
            tas->hiz = engine::random().range(enYavasTas, enHizliTas);
            tas->hazir = true;
        }
    }
    co_await wait(sure);
    float sonraki = SonrakiBekleme();
    if (!oyunbitti) tasdoguranimasyon = start(TasDogur(sonraki));
}

void GokTaslarindanKacmaOyunu::remap(const ObjectMap& m) {
    KacmaOyunu::remap(m);
    kamera = m(kamera);
}
