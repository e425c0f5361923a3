/*
 * Builds the run's three services and connects the automation hooks to them. Each service gets its
 * own object from a helper: the game manager, the sound manager with its sources on child objects,
 * and the scene loader with a canvas of fading pictures. KaliciServisleriKur calls the helpers and
 * then fills the hooks. The hooks look a service up when they are called and keep no pointer from
 * here, so they do not depend on which copy survives a reload.
 */
#include "shell/KaliciServisler.h"

#include "engine/automation/Driver.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/Kararma.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "shell/SesYonetimi.h"

using namespace engine;

namespace {
// The image is added before Kararma, whose Created looks for a Graphic on the same object. A yon
// of 0 gives no turn, since Kararma multiplies its spin by it.
Kararma* perdeGrafigi(Object* parent, const char* ad, const char* resim, ui::UiRect rect, int yon) {
    Object* o = World::create(ad, parent);
    o->add<ui::UiRect>(rect);
    auto& img = o->add<ui::Image>(Sprite{resim});
    img.raycastTarget = true;   // the overlay stands in front of every scene during a change
    img.preserveAspect = true;
    auto& k = o->add<Kararma>();
    k.yon = yon;
    return &k;
}

void oyunYonetimiKur() {
    Object* o = World::create("OyunYonetimi");
    auto& y = o->add<OyunYonetimi>();
    y.yildizOnSes = AudioClip::load("sfx/yildiz.ogg");
}

void sesYonetimiKur() {
    Object* o = World::create("SesYonetimi");
    auto& s = o->add<SesYonetimi>();
    // One child object per source, so the channels stay separate while all of them hang under the
    // service's object.
    auto kaynak = [&](const char* ad) { return &World::create(ad, o)->add<SoundSource>(); };
    s.anaMuzikSesKaynak = kaynak("anaMuzikSesKaynak");
    s.oyunMuzikSesKaynak = kaynak("oyunMuzikSesKaynak");
    s.dugmeSesKaynak = kaynak("dugmeSesKaynak");
    s.efektlerSesKaynak = kaynak("efektlerSesKaynak");
    s.cosku1SesKaynak = kaynak("cosku1SesKaynak");
    s.cosku2SesKaynak = kaynak("cosku2SesKaynak");
    s.pofitoAnlaticiSesKaynak = kaynak("pofitoAnlaticiSesKaynak");
    s.anaMuzik = AudioClip::load("music/ana_muzik.ogg");
    s.gezenSarkisiAcilSes = AudioClip::load("sfx/acilir.ogg");
    s.gezenSarkisiKapanSes = AudioClip::load("sfx/kapanir.ogg");
    s.pofitoGezegeneGirdi = AudioClip::load("sfx/giris.ogg");
}

void sahneYukleyiciKur() {
    Object* o = World::create("SahneYuklemeYonetimi");
    auto& l = o->add<SahneYuklemeYonetimi>();
    Object* katman = World::create("kararmaKatmani", o);
    auto& canvas = katman->add<ui::Canvas>();
    canvas.drawLayer = l.kararmaKatmani;
    canvas.order = 100;
    // The root holds the overlay; its own picture is the dimmer of the load-on-top mode.
    l.kararacakGrafik = perdeGrafigi(katman, "kararacakGrafik", "art/ui/perde.svg", ui::UiRect().fill(), 0);
    Object* kok = &l.kararacakGrafik->object();
    // Faded in one after another, out again in reverse (the curtain stays until the end); the
    // middle ones spin in turns, so the change feels like a little trip through space.
    auto ekle = [&](const char* ad, const char* resim, ui::UiRect r, float hiz) {
        l.grafikler.push_back(perdeGrafigi(kok, ad, resim, r, 0));
        // The speed is opacity per second: at 4 a change of 1 takes about a quarter of a second,
        // at 3 about a third.
        l.grafikler.back()->kararmaHizi = hiz;
    };
    ekle("perde", "art/backgrounds/gecis_perde.svg", ui::UiRect().fill(), 3.f);
    ekle("yildizGirdabi", "art/backgrounds/gecis_yildizlar.svg", ui::UiRect({0, 0}, {1400, 1400}), 4.f);
    ekle("cocuklar", "art/backgrounds/gecis_cocuklar.svg", ui::UiRect({0, 0}, {760, 760}), 4.f);
    ekle("pofito", "art/pofito/pofito.svg", ui::UiRect({0, -20}, {300, 350}), 4.f);
}
}  // namespace

void KaliciServisleriKur() {
    oyunYonetimiKur();
    sesYonetimiKur();
    sahneYukleyiciKur();

    // What scripts and tests ask of the game.
    auto& hooks = automation::gameHooks();
    hooks.screenState = [] { return ekran::Oku(); };
    hooks.setPlanet = [](const std::string& ad) {
        auto* y = OyunYonetimi::Bul();
        // With no manager the hook reports false and changes nothing; the name itself is stored
        // unchecked.
        if (!y) return false;
        y->girilengezegenadi = ad;
        return true;
    };
    // Emptied first, so building the services again does not list the planets twice. The loop runs
    // from 0 through YILDIZLAR, so a value placed after that one would be left out.
    hooks.planets.clear();
    for (int g = 0; g <= int(gezegenisimleri::YILDIZLAR); ++g) hooks.planets.push_back(GezegenAdi(gezegenisimleri(g)));
    hooks.loadScene = [](const std::string& ad) {
        auto* l = SahneYuklemeYonetimi::ornek;
        if (!l) return false;
        // The loading state is written before the load is asked for, so a script reading the
        // screen state right after this call does not see the old screen.
        ekran::Yaz(ekran::SahneYuklemeAni);
        l->OncekiSahneyiKaldirYeniSahneYukle(ad);
        return true;
    };
}
