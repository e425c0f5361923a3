/*
 * Builds the pieces the flight games are put together from: scrolling backgrounds, the ship, its
 * buttons, and the templates for meteors and bursts. The pieces are wired to each other here:
 * buttons call the ship and the game, the meteor template carries the burst to copy, and the
 * ship's tag is what a meteor checks on contact. Scenes build the ship before the buttons, since
 * the buttons take it by reference, and the burst before the meteors.
 */
#include "games/action/ortak/UcusParcalari.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "frame/UiKit.h"
#include "frame/SahneKiti.h"
#include "frame/TusDugmesi.h"
#include "games/action/ortak/GokTasi.h"
#include "games/action/ortak/KacmaOyunu.h"
#include "games/action/ortak/Patlama.h"
#include "games/action/ortak/SonsuzArkaplan.h"
#include "games/action/ortak/UzayGemisi.h"

using namespace engine;

SpriteRenderer& ResimEkle(Object* o, const std::string& sprite, Vec2 boy, int sira) {
    auto& r = o->add<SpriteRenderer>(Sprite{sprite});
    r.size = boy;
    r.orderInLayer = sira;
    return r;
}

SonsuzArkaplan* SonsuzArkaplanKur(const std::string& ad, const std::string& resim, Vec2 hiz, int sira) {
    Object* o = World::create(ad);
    // Depth and sorting order follow the same number: sira 0, 1 and 2 lie at z 10, 9 and 8.
    o->localPosition = {0, 0, 10.f - float(sira)};
    auto& r = o->add<SpriteRenderer>(Sprite{resim});
    r.size = {25.6f, 14.4f};   // wider than any phone's view at the flight games' camera
    r.drawLayer = katman::Arkaplan;
    r.orderInLayer = sira;
    auto& a = o->add<SonsuzArkaplan>();
    a.xHiz = hiz.x;
    a.yHiz = hiz.y;
    return &a;
}

UzayGemisi& UzayGemisiKur(Camera& kamera, Vec3 yer, float burunAcisi, Vec2 pilotYeri) {
    Object* gemi = World::create("uzayGemisi");
    // GokTasi compares this tag on contact; without it meteors would pass the ship with no effect.
    gemi->tag = "Player";
    gemi->localPosition = yer;
    Object* govde = World::create("govde", gemi);
    // Only the hull child is turned. The root with the body, the collider and the pilot stays
    // unrotated, which is why the collider's shape has to be chosen by angle below.
    govde->localRotation = burunAcisi;
    // Pofito in the cockpit (upright whichever way the ship points), the flame behind.
    Object* pilot = World::create("pilot", gemi);
    pilot->localPosition = {pilotYeri.x, pilotYeri.y, 0.05f};
    auto& pr = pilot->add<SpriteRenderer>(Sprite{"art/pofito/pofito.svg"});
    pr.size = {0.8f, 0.93f};
    pr.orderInLayer = 29;
    auto& gr = govde->add<SpriteRenderer>(Sprite{"art/action/uzay_gemisi.svg"});
    gr.size = {2.4f, 1.4f};
    gr.orderInLayer = 30;
    Object* alev = World::create("alev", govde);
    alev->localPosition = {-1.45f, -0.1f, 0.05f};
    auto& ar = alev->add<SpriteRenderer>(Sprite{"art/action/uzay_gemisi_alev.svg"});
    ar.size = {1.0f, 0.66f};
    ar.orderInLayer = 28;
    alev->add<Animator>("firtina_parca");
    auto& grb = gemi->add<Rigidbody2D>();
    grb.setGravityScale(0);
    grb.setFixedRotation(true);
    grb.setLinearDamping(1.5f);   // lets go of a button and the ship glides to a stop
    auto& gc = gemi->add<BoxCollider2D>();
    // Tells an upright ship from a level one, whichever way the nose points: 90 and -90 leave a
    // remainder of size 90 and give the tall box, 0 and 180 leave 0 and give the wide one.
    bool dik = std::abs(std::remainder(burunAcisi, 180.f)) > 45.f;
    gc.size = dik ? Vec2{0.9f, 2.0f} : Vec2{2.0f, 0.9f};
    auto& ship = gemi->add<UzayGemisi>();
    ship.MainCamera = &kamera;
    return ship;
}

Object* KontrolDugmesiKur(Object* ui, UzayGemisi& gemi) {
    Object* kontrol = kit::Dugme(ui, "KontrolDegistir", "art/ui/kontrol_dugme.svg",
                                 ui::UiRect().anchor({1, 1}).at({-210, -30}).sized({150, 150}));
    auto& sw = kontrol->add<ui::SwitchButton>();
    // The plain button that came with the picture is turned off, leaving the press to the switch
    // added above.
    kontrol->get<ui::Button>()->setEnabled(false);
    sw.onSprite = Sprite{"art/ui/kontrol_dugme.svg"};
    sw.offSprite = Sprite{"art/ui/kontrol_dokunma.svg"};
    // The switch's value is ignored: each change just asks the ship to change its control, so the
    // ship has to outlive the button.
    sw.onValueChanged.push_back([&gemi](bool) { gemi.KontrolDegistir(); });
    return kontrol;
}

// Makes a button that steers while held: pressing calls the ship's basildi and starts the hum,
// letting go calls birakildi and fades the hum out. The two member pointers let one builder serve
// every direction. Ship and game are captured by reference and have to outlive the button.
Object* YonDugmesiKur(Object* ui, const std::string& ad, Vec2 anker, Vec2 yer, float boy, float donus,
                      KacmaOyunu& oyun, UzayGemisi& gemi, void (UzayGemisi::*basildi)(),
                      void (UzayGemisi::*birakildi)(), Key tus) {
    ui::UiRect rect;
    rect.anchorMin = rect.anchorMax = anker;   // the pivot stays centred: the arrow turns in place
    rect.at(yer).sized({boy, boy});
    Object* d = kit::Dugme(ui, ad, "art/ui/yukari.svg", rect);
    d->localRotation = donus;
    auto* b = d->get<ui::Button>();
    b->onDown.push_back([&gemi, &oyun, basildi] {
        (gemi.*basildi)();
        oyun.YonTusuSesBaslasin();
    });
    b->onUp.push_back([&gemi, &oyun, birakildi] {
        (gemi.*birakildi)();
        oyun.YonTusuSesBitsin();
    });
    // The ship keeps a list of its arrow buttons, so one built without this line would be unknown
    // to it.
    gemi.dugmeler.push_back(d);
    TusBagla(d, tus);
    return d;
}

// Patlama sits on the template so that every copy plays the burst and removes itself, and the
// meteor that leaves one need not keep track of it.
Object* PatlamaSablonu() {
    Object* p = World::createTemplate("patlama");
    auto& r = p->add<SpriteRenderer>(Sprite{"art/effects/patlama.svg"});
    r.size = {1.8f, 1.8f};
    r.orderInLayer = 80;
    p->add<Patlama>();
    return p;
}

// boyut scales the picture and the hit circle together, so a meteor of size 2 is drawn 2.8 units
// wide with twice the radius. The spawner may scale the copy further.
Object* GokTasiSablonu(const std::string& ad, const std::string& resim, Object* patlama, float boyut,
                       float carpmaYaricapi) {
    Object* t = World::createTemplate(ad);
    t->tag = "Tas";
    t->localRotation = 45.f;   // the picture's streaks run up to the right
    auto& r = t->add<SpriteRenderer>(Sprite{resim});
    r.size = {1.4f * boyut, 1.4f * boyut};
    r.orderInLayer = 20;
    auto& rb = t->add<Rigidbody2D>();
    rb.setGravityScale(0);
    rb.setFixedRotation(true);   // the meteor turns itself, by its own spin
    auto& c = t->add<CircleCollider2D>();
    // As a trigger the circle reports the contact without pushing the ship; the knock-back is on
    // the progress bar alone.
    c.isTrigger = true;
    c.radius = carpmaYaricapi * boyut;
    auto& g = t->add<GokTasi>();
    // The templates can share one burst, because GokTasi copies it at each hit and leaves the
    // template itself alone.
    g.patlama = patlama;
    return t;
}
