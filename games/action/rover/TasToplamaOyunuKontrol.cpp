/*
 * Keeps the four colour counts and decides from them whether a try is won or lost. A rock added or
 * taken out comes in through TasEkleCikar, which redraws that colour's counter and compares the
 * counts with their targets. A loss breaks the rover and opens the retry panel after a delay. The
 * bitti flag is set at either end and holds the rock spawner still until a retry clears it.
 */
#include "games/action/rover/TasToplamaOyunuKontrol.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/UiKit.h"
#include "games/action/rover/MarsAracKontrol.h"
#include "games/action/rover/SayacResimleri.h"
#include "games/action/rover/TasFabrikasi.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"

using namespace engine;

TasToplamaOyunuKontrol::TasToplamaOyunuKontrol() {
    // The drive buttons and the arm button are held with two hands at once.
    multiTouch = true;
    // The exit question leaves the rover and the rocks going.
    cikistaDondur = false;
}

MarsAracKontrol* TasToplamaOyunuKontrol::rover() const { return arac ? arac->get<MarsAracKontrol>() : nullptr; }

// Ids run from 1 to 4 and others give null. The count is read as it stands now, so the picture
// depends on whether the rock has been counted yet.
Object* TasToplamaOyunuKontrol::SayacResmi(int32_t renkId) const {
    Object* gostergeler[] = {r1Gosterge, r2Gosterge, r3Gosterge, r4Gosterge};
    const int32_t sayilar[] = {r1, r2, r3, r4};
    if (renkId < 1 || renkId > 4) return nullptr;
    return SayacinResmi(gostergeler[renkId - 1], sayilar[renkId - 1]);
}

// The first rock of every try comes as play starts: after the narration, at once when it has
// been told before, and after trying again.
void TasToplamaOyunuKontrol::OyunaOzelBasla() {
    if (tasFabrikasi) tasFabrikasi->Dogur();
}

void TasToplamaOyunuKontrol::SifirlamaIslemleri() {
    if (tasFabrikasi) tasFabrikasi->HepsiniOldur();
    if (auto* r = rover()) r->AracParcalansin(false);
    // Zeroed before the texts are redrawn, since YaziyiGuncelle shows the number it is passed:
    // "0/3" for the first colour.
    r1 = r2 = r3 = r4 = 0;
    YaziyiGuncelle(r1Yazi, r1, r1maks);
    YaziyiGuncelle(r2Yazi, r2, r2maks);
    YaziyiGuncelle(r3Yazi, r3, r3maks);
    YaziyiGuncelle(r4Yazi, r4, r4maks);
}

void TasToplamaOyunuKontrol::YaziyiGuncelle(ui::Text* yazi, int32_t sayi, int32_t maks) {
    if (!yazi) return;
    yazi->text = std::to_string(sayi) + "/" + std::to_string(maks);
    SayacResimleriniGuncelle(yazi->object().parent(), sayi, maks);
}

void TasToplamaOyunuKontrol::TasEkleCikar(int32_t id, bool durum) {
    int32_t degisim = durum ? 1 : -1;
    struct Renk { int32_t& sayi; int32_t maks; ui::Text* yazi; Object* gosterge; };
    // sayi is a reference, so the change below lands in r1 to r4, which the win and loss tests
    // read.
    Renk renkler[] = {{r1, r1maks, r1Yazi, r1Gosterge}, {r2, r2maks, r2Yazi, r2Gosterge},
                      {r3, r3maks, r3Yazi, r3Gosterge}, {r4, r4maks, r4Yazi, r4Gosterge}};
    if (id < 1 || id > 4) return;
    Renk& r = renkler[id - 1];
    r.sayi += degisim;
    YaziyiGuncelle(r.yazi, r.sayi, r.maks);
    if (r.gosterge) {
        if (auto* a = r.gosterge->get<Animator>()) a->setBool("hareket", true);
        start(AnimasyonIptal(r.gosterge));
    }
    // A fourth rock of colour 1 loses at once, whatever the others hold; a win needs 3, 2, 3 and 2
    // together.
    if (r1 > r1maks || r2 > r2maks || r3 > r3maks || r4 > r4maks) {
        bitti = true;
        Kaybettin();
    } else if (r1 == r1maks && r2 == r2maks && r3 == r3maks && r4 == r4maks) {
        bitti = true;
        OyunBitti();
    }
}

// Ends the counter's movement 0.3 seconds after TasEkleCikar switched it on.
Sequence TasToplamaOyunuKontrol::AnimasyonIptal(Object* gosterge) {
    co_await wait(0.3f);
    if (auto* a = gosterge->get<Animator>()) a->setBool("hareket", false);
}

void TasToplamaOyunuKontrol::TasSes() {
    if (sesYonetim) sesYonetim->EfektSesCal(parcaYerlesmeSes, parcaYerlesmeSesSeviye);
}

void TasToplamaOyunuKontrol::Kaybettin() {
    if (sesYonetim) {
        start(sesYonetim->OyunMuzigiKis(0.1f));
        sesYonetim->BasariBasarisizSesCal(basarisizSes, basarisizSesSeviye);
    }
    if (auto* r = rover()) r->AracParcalansin(true);
    KaybetmeNedeni("NedenFazlaTas", "art/action/tas_1.svg");
    if (korumaPaneli) korumaPaneli->show();
    start(GecikmeliKaybettin());
    ekran::Yaz(ekran::KaybettinEkran);
}

// Keeps korumaPaneli up for the three seconds between the loss and the retry panel.
Sequence TasToplamaOyunuKontrol::GecikmeliKaybettin() {
    co_await wait(3.f);
    if (korumaPaneli) korumaPaneli->hide();
    kit::Ac(yenidenPaneli, yenidenMenusu);
}

void TasToplamaOyunuKontrol::TekararDeneDugmesineBasildi() {
    kit::Kapat(yenidenPaneli, yenidenMenusu);
    OyunuResetle();
    // Cleared before play restarts: left true, TasFabrikasi::Update would return early and no rock
    // would follow the first.
    bitti = false;
    Basla();   // brings the first rock of the new try
}

void TasToplamaOyunuKontrol::YildiziAracaTasi() {
    // The star is drawn on a screen canvas: put it over the rover's place on the screen.
    if (!yildizAnimasyon || !arac) return;
    Camera* cam = Camera::main();
    auto* rect = yildizAnimasyon->get<ui::UiRect>();
    Object* tuval = yildizAnimasyon->parent();
    auto* canvas = tuval ? tuval->get<ui::Canvas>() : nullptr;
    if (!cam || !rect || !canvas || canvas->scale() <= 0) return;
    Vec2 ekran = cam->worldToScreen(arac->position().xy());
    Vec2 boyut = cam->screenSize();
    // Screen pixels count down from the top, canvas units up from the centre. On a 1920 x 1080
    // screen at scale 1.5, a rover at (960, 810) gives (0, -180).
    rect->anchoredPosition = {(ekran.x - boyut.x / 2) / canvas->scale(), (boyut.y / 2 - ekran.y) / canvas->scale()};
}

void TasToplamaOyunuKontrol::Update() {
    // Also while the narrator talks: the star stays with the rover.
    YildiziAracaTasi();
    MiniOyun::Update();
}

// An object or component pointer added to this class needs its own line here, after the base has
// mapped its own.
void TasToplamaOyunuKontrol::remap(const ObjectMap& m) {
    MiniOyun::remap(m);
    arac = m(arac);
    r1Gosterge = m(r1Gosterge);
    r2Gosterge = m(r2Gosterge);
    r3Gosterge = m(r3Gosterge);
    r4Gosterge = m(r4Gosterge);
    r1Yazi = m(r1Yazi);
    r2Yazi = m(r2Yazi);
    r3Yazi = m(r3Yazi);
    r4Yazi = m(r4Yazi);
    bagajAlani = m(bagajAlani);
    tasFabrikasi = m(tasFabrikasi);
}
