#include "games/action/fire_dodge/AtestenKacmaOyunu.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Trail.h"
#include "engine/ui/Button.h"
#include "frame/SesSecimi.h"
#include "games/action/fire_dodge/Ates.h"
#include "games/action/ortak/DogurmaAraligi.h"
#include "games/action/ortak/SonsuzArkaplan.h"
#include "games/action/ortak/UzayGemisi.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"

using namespace engine;

AtestenKacmaOyunu::AtestenKacmaOyunu() { multiTouch = true; }

void AtestenKacmaOyunu::OyunaOzelBasla() {
    for (auto* a : kayanArkaplanlar)
        if (a) a->aktif = true;
    atesdoguranimasyon = start(AtesDogur(2.f));
}

void AtestenKacmaOyunu::SifirlamaIslemleri() {
    atesdoguranimasyon.stop();
    for (auto* a : kayanArkaplanlar)
        if (a) a->aktif = false;
    dist = 0;
    if (slider) slider->setValue(0);
    // The last sound played stays the one to avoid, also across a reset; only a first run
    // draws one at random.
    patlamasesno = KayitliSesNo(int(carpmaSesleri.size()));
    for (Ates* a : World::findComponents<Ates>(true)) a->object().remove();
    if (uzayGemisi) uzayGemisi->Sifirla();
}

void AtestenKacmaOyunu::OyunaOzelBitir() {
    if (yonSesKaynak) yonSesKaynak->stop();
}

// `hiz` is the distance of one 1/60 s of game time, so a round lasts as long at any frame rate.
void AtestenKacmaOyunu::OyunaOzelIlerleme() {
    dist += hiz * engine::time().delta() * 60.f;
    if (!slider) return;
    slider->setValue(dist / mesafe);
    if (slider->value() >= slider->maxValue) {
        oyunbitti = true;
        OyunBitti();
    }
}

void AtestenKacmaOyunu::Gerile() {
    int n = int(carpmaSesleri.size());
    int b = SonSestenFarkliSesNo(n);
    patlamasesno = b;
    if (n > 0 && sesYonetim) sesYonetim->EfektSesCal(carpmaSesleri[b], carpmaSesSeviye);
    dist = std::max(0.f, dist - mesafe / 20.f);
}

void AtestenKacmaOyunu::YonTusuSesBaslasin() {
    if (sesYonetim) sesYonetim->OzelKaynaktaSesCal(yonSesKaynak, yonSes, yonSesSeviye, true);
}

void AtestenKacmaOyunu::YonTusuSesBitsin() {
    if (sesYonetim && yonSesKaynak) start(sesYonetim->SesKaynakAzalt(yonSesKaynak, 0.2f));
}

float AtestenKacmaOyunu::SonrakiBekleme() const { return DogurmaAraligi(dist, mesafe); }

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

void AtestenKacmaOyunu::remap(const ObjectMap& m) {
    MiniOyun::remap(m);
    for (auto*& a : kayanArkaplanlar) a = m(a);
    uzayGemisi = m(uzayGemisi);
    slider = m(slider);
    yonSesKaynak = m(yonSesKaynak);
}
