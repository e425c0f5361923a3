#include "games/action/ortak/KacmaOyunu.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "frame/SesSecimi.h"
#include "games/action/ortak/DogurmaAraligi.h"
#include "games/action/ortak/SonsuzArkaplan.h"
#include "games/action/ortak/UzayGemisi.h"
#include "shell/SesYonetimi.h"

using namespace engine;

// The arrow buttons are held with one finger while another may rest on the screen.
KacmaOyunu::KacmaOyunu() { multiTouch = true; }

void KacmaOyunu::ArkaplanlariKaydir(bool kaysin) {
    for (auto* a : kayanArkaplanlar)
        if (a) a->aktif = kaysin;
}

void KacmaOyunu::SifirlamaIslemleri() {
    ArkaplanlariKaydir(false);
    dist = 0;
    if (slider) slider->setValue(0);
    // The sound heard last stays the one to avoid, also across a reset and from another game;
    // only a first run draws one at random.
    patlamasesno = KayitliSesNo(int(carpmaSesleri.size()));
    if (uzayGemisi) uzayGemisi->Sifirla();
}

void KacmaOyunu::OyunaOzelBitir() {
    if (yonSesKaynak) yonSesKaynak->stop();
}

// `hiz` is the distance of one 1/60 s of game time, so a round lasts as long at any frame rate.
void KacmaOyunu::OyunaOzelIlerleme() {
    dist += hiz * engine::time().delta() * 60.f;
    if (!slider) return;
    slider->setValue(dist / mesafe);
    if (slider->value() >= slider->maxValue) {
        oyunbitti = true;
        OyunBitti();
    }
}

void KacmaOyunu::Gerile() {
    int n = int(carpmaSesleri.size());
    patlamasesno = SonSestenFarkliSesNo(n);
    if (n > 0 && sesYonetim) sesYonetim->EfektSesCal(carpmaSesleri[size_t(patlamasesno)], carpmaSesSeviye);
    dist = std::max(0.f, dist - mesafe / 20.f);
}

void KacmaOyunu::YonTusuSesBaslasin() {
    if (sesYonetim) sesYonetim->OzelKaynaktaSesCal(yonSesKaynak, yonSes, yonSesSeviye, true);
}

void KacmaOyunu::YonTusuSesBitsin() {
    if (sesYonetim && yonSesKaynak) start(sesYonetim->SesKaynakAzalt(yonSesKaynak, 0.2f));
}

float KacmaOyunu::SonrakiBekleme() const { return DogurmaAraligi(dist, mesafe); }

void KacmaOyunu::remap(const ObjectMap& m) {
    MiniOyun::remap(m);
    for (auto*& a : kayanArkaplanlar) a = m(a);
    uzayGemisi = m(uzayGemisi);
    slider = m(slider);
    yonSesKaynak = m(yonSesKaynak);
}
