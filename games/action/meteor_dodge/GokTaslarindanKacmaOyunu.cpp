#include "games/action/meteor_dodge/GokTaslarindanKacmaOyunu.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "frame/SesSecimi.h"
#include "games/action/ortak/DogurmaAraligi.h"
#include "games/action/ortak/GokTasi.h"
#include "games/action/ortak/SonsuzArkaplan.h"
#include "games/action/ortak/UzayGemisi.h"
#include "shell/SesYonetimi.h"

using namespace engine;

GokTaslarindanKacmaOyunu::GokTaslarindanKacmaOyunu() { multiTouch = true; }

void GokTaslarindanKacmaOyunu::Started() {
    // The frame finds the services and starts the narration or play; the spawner needs the
    // screen's extent before either.
    if (!kamera) kamera = Camera::main();
    if (kamera) ekranAlani = kamera->screenCornerWorld(Corner::TopRight);
    MiniOyun::Started();
}

void GokTaslarindanKacmaOyunu::OyunaOzelBasla() {
    for (auto* a : kayanArkaplanlar)
        if (a) a->aktif = true;
    tasdoguranimasyon = start(TasDogur(2.f));
}

void GokTaslarindanKacmaOyunu::SifirlamaIslemleri() {
    tasdoguranimasyon.stop();
    for (auto* a : kayanArkaplanlar)
        if (a) a->aktif = false;
    dist = 0;
    if (slider) slider->setValue(0);
    // The sound heard last stays the one to avoid, also across a reset and from another game.
    patlamasesno = KayitliSesNo(int(carpmaSesleri.size()));
    for (GokTasi* t : World::findComponents<GokTasi>(true))
        if (t->object().scene() == object().scene()) t->object().remove();
    if (uzayGemisi) uzayGemisi->Sifirla();
}

void GokTaslarindanKacmaOyunu::OyunaOzelBitir() {
    bitti = true;
    if (yonSesKaynak) yonSesKaynak->stop();
}

// `hiz` is the distance of one 1/60 s of game time, so a round lasts as long at any frame rate.
void GokTaslarindanKacmaOyunu::OyunaOzelIlerleme() {
    dist += hiz * engine::time().delta() * 60.f;
    if (!slider) return;
    slider->setValue(dist / mesafe);
    if (slider->value() >= slider->maxValue) {
        oyunbitti = true;
        OyunBitti();
    }
}

void GokTaslarindanKacmaOyunu::Gerile() {
    if (bitti) return;
    int n = int(carpmaSesleri.size());
    patlamasesno = SonSestenFarkliSesNo(n);
    if (n > 0 && sesYonetim) sesYonetim->EfektSesCal(carpmaSesleri[size_t(patlamasesno)], carpmaSesSeviye);
    dist = std::max(0.f, dist - mesafe / 20.f);
}

void GokTaslarindanKacmaOyunu::YonTusuSesBaslasin() {
    if (sesYonetim) sesYonetim->OzelKaynaktaSesCal(yonSesKaynak, yonSes, yonSesSeviye, true);
}

void GokTaslarindanKacmaOyunu::YonTusuSesBitsin() {
    if (sesYonetim && yonSesKaynak) start(sesYonetim->SesKaynakAzalt(yonSesKaynak, 0.2f));
}

float GokTaslarindanKacmaOyunu::SonrakiBekleme() const { return DogurmaAraligi(dist, mesafe); }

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
        // Above the top edge, across the screen's width and a meteor's width beyond either side.
        float xSinir = ekranAlani.x + 2 * objectWidth;
        float x = engine::random().range(-xSinir, xSinir);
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
    MiniOyun::remap(m);
    for (auto*& a : kayanArkaplanlar) a = m(a);
    uzayGemisi = m(uzayGemisi);
    slider = m(slider);
    yonSesKaynak = m(yonSesKaynak);
    kamera = m(kamera);
}
