// The fire-dodge scene: scrolling space, the ship with Pofito aboard, what flies in, the
// controls, the narration and the shared overlays.
#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Trail.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/SahneKiti.h"
#include "frame/UiKit.h"
#include "games/action/fire_dodge/AtestenKacmaOyunu.h"
#include "games/action/fire_dodge/Ates.h"
#include "games/action/ortak/SonsuzArkaplan.h"
#include "games/action/ortak/UcusParcalari.h"
#include "games/action/ortak/UzayGemisi.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

// The fireball and the storm fly in from the right; `ad` names the copies in the scene.
Object* atesSablonu(const std::string& ad, Object* patlama, float boyut) {
    Object* t = World::createTemplate(ad);
    auto& r = t->add<SpriteRenderer>(Sprite{"art/action/ates.svg"});
    r.size = {1.6f * boyut, 1.0f * boyut};
    r.orderInLayer = 20;
    auto& rb = t->add<Rigidbody2D>();
    rb.setGravityScale(0);
    rb.setFixedRotation(true);
    auto& c = t->add<CircleCollider2D>();
    c.isTrigger = true;
    c.radius = 0.38f * boyut;
    c.offset = {-0.3f * boyut, 0};
    Object* kuyruk = World::create("kuyruk", t);
    kuyruk->localPosition = {0.5f * boyut, 0, 0.1f};
    auto& iz = kuyruk->add<Trail>();
    iz.time = 0.35f;
    iz.startWidth = 0.55f * boyut;
    iz.endWidth = 0;
    iz.color = Color::rgb(0xFFB43C, 0.7f);
    iz.orderInLayer = 19;
    auto& a = t->add<Ates>();
    a.patlama = patlama;
    a.kuyruk = kuyruk;
    return t;
}

Object* firtinaSablonu(Object* patlama) {
    Object* t = World::createTemplate("Firtina");
    auto& rb = t->add<Rigidbody2D>();
    rb.setGravityScale(0);
    rb.setFixedRotation(true);
    auto& c = t->add<BoxCollider2D>();
    c.isTrigger = true;
    c.size = {1.7f, 1.1f};
    auto& f = t->add<Firtina>();
    f.patlama = patlama;
    // The cloud and two sparks, each wobbling at its own speed.
    struct P { const char* resim; Vec2 yer, boy; int sira; };
    const P parcalar[] = {{"art/action/firtina.svg", {0, 0}, {2.0f, 1.5f}, 21},
                          {"art/effects/parilti.svg", {-0.55f, -0.55f}, {0.5f, 0.5f}, 22},
                          {"art/effects/parilti.svg", {0.45f, -0.6f}, {0.4f, 0.4f}, 22}};
    for (const P& p : parcalar) {
        Object* o = World::create("parca", t);
        o->localPosition = {p.yer.x, p.yer.y, 0};
        auto& r = o->add<SpriteRenderer>(Sprite{p.resim});
        r.size = p.boy;
        r.orderInLayer = p.sira;
        o->add<Animator>("firtina_parca");
        f.parcalar.push_back(o);
    }
    return t;
}

void buildAtestenKacmaOyunu(Scene&) {
    Object* kamera = World::create("MainCamera");
    auto& cam = kamera->add<Camera>();
    cam.minHalfWidth = cam.halfHeight * 16.f / 9.f;   // 4:3: a taller sky, the same flight width
    cam.background = Color::rgb(0x0B0A2A);

    Object* yonetimNesnesi = World::create("AtestenKacmaOyunu");
    auto& m = yonetimNesnesi->add<AtestenKacmaOyunu>();
    // Pofito talks from the bottom right, clear of the arrow buttons and of the ship on the left.
    SahneKiti kiti = SahneKitiKur(m, {.bittiBasligi = "Harika! Ateş toplarından kaçtın!",
                                      .anlaticiYeri = {750, -230},
                                      .anlatimKutusuYeri = {-20, 40},
                                      .anlatimKutusuBoyu = {1130, 280}});
    // 38.4 s at 60 frames a second without a hit; each hit costs 1/20 of the way (1.9 s).
    // Late in the flight two fireballs come every second, all where the ship can be, so a hit
    // costs more time the longer the round: at this length a child who dodges about nine in
    // ten lands in about 52 s, and one who never moves the ship still lands, in one to one and
    // a half minutes; a longer round would keep knocking them back for many minutes.
    // 18 and 1/128 are exact in binary (and so are a third and a half of 18), so the bar is
    // full on exactly mesafe / hiz frames.
    m.mesafe = 18.f;
    m.hiz = 1.f / 128.f;

    // The far sky hangs still, as in meteor-dodge: the two star layers carry the flight, and an
    // opaque picture that moves a pixel means drawing the whole screen again.
    m.kayanArkaplanlar = {SonsuzArkaplanKur("uzay", "art/backgrounds/uzay.svg", {0, 0}, 0),
                          SonsuzArkaplanKur("yildizlarUzak", "art/backgrounds/yildiz_katmani_2.svg", {0.04f, 0}, 1),
                          SonsuzArkaplanKur("yildizlarYakin", "art/backgrounds/yildiz_katmani_1.svg", {0.09f, 0}, 2)};

    // The ship, with Pofito in its cockpit and a flame behind.
    auto& ship = UzayGemisiKur(cam, {-5.5f, 0, 0}, 0.f, {0.15f, 0.55f});
    ship.oyunyonetim = &m;
    m.uzayGemisi = &ship;

    Object* patlama = PatlamaSablonu();
    m.atesSablonlari = {atesSablonu("Ates", patlama, 1.f), firtinaSablonu(patlama),
                        atesSablonu("BuyukAtes", patlama, 1.4f)};   // the last template is not spawned

    // --- the controls ---
    Object* ui = kiti.ui;
    auto cubuk = kit::IlerlemeCubugu(ui, "slider", ui::UiRect().anchor({0.5f, 1}).at({0, -70}).sized({800, 70}));
    m.slider = cubuk.slider;
    KontrolDugmesiKur(ui, ship);
    // The two arrows one above the other at the bottom left, for the left thumb.
    YonDugmesiKur(ui, "YukariDugmesineBasildi", {0, 0}, {160, 385}, 190, 0, m, ship,
                  &UzayGemisi::YukariDugmesineBasildi, &UzayGemisi::YukariDugmesiBirakildi, Key::Up);
    YonDugmesiKur(ui, "AsagiDugmesineBasildi", {0, 0}, {160, 155}, 190, 180, m, ship,
                  &UzayGemisi::AsagiDugmesineBasildi, &UzayGemisi::AsagiDugmesiBirakildi, Key::Down);

    // --- sounds of the scene ---
    m.yonSesKaynak = &World::create("yonSesKaynak", yonetimNesnesi)->add<SoundSource>();
    m.yonSes = AudioClip::load("sfx/yon.ogg");
    m.carpmaSesleri = {AudioClip::load("sfx/carpma_1.ogg"), AudioClip::load("sfx/carpma_2.ogg"),
                       AudioClip::load("sfx/carpma_3.ogg")};
}

}  // namespace

MINI_OYUN(buildAtestenKacmaOyunu, .sahneAdi = "AtestenKacmaOyunu", .kategori = tercih::Oyunlar,
          .anlatimAnahtari = tercih::AtestenKacmaOyunuAnlatim,
          .paneller = {PanelCagrisi::Zaman1OyunKapat, PanelCagrisi::Hayir, PanelCagrisi::PauseKapat,
                       PanelCagrisi::YenidenOyna, PanelCagrisi::Evet, PanelCagrisi::Yok},
          .pauseVar = true);
