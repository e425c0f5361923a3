// The meteor-dodge scene: space scrolling past a ship that flies upwards, the meteors falling
// from above, the arrow buttons in the bottom corners, the narration and the shared overlays.
#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/SahneKiti.h"
#include "frame/UiKit.h"
#include "games/action/meteor_dodge/GokTaslarindanKacmaOyunu.h"
#include "games/action/ortak/GokTasi.h"
#include "games/action/ortak/SonsuzArkaplan.h"
#include "games/action/ortak/UcusParcalari.h"
#include "games/action/ortak/UzayGemisi.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

void buildGokTaslarindanKacmaOyunu(Scene&) {
    Object* kameraNesnesi = World::create("MainCamera");
    auto& cam = kameraNesnesi->add<Camera>();
    cam.minHalfWidth = cam.halfHeight * 16.f / 9.f;   // 4:3: a taller sky, the same flight width
    cam.background = Color::rgb(0x0B0A2A);

    Object* yonetimNesnesi = World::create("GokTaslarindanKacmaOyunu");
    auto& m = yonetimNesnesi->add<GokTaslarindanKacmaOyunu>();
    m.kamera = &cam;
    // Pofito talks from the right, above the ship and the right arrow.
    SahneKiti kiti = SahneKitiKur(m, {.bittiBasligi = "Harika! Göktaşlarından kaçtın!",
                                      .anlaticiYeri = {750, -60},
                                      .anlatimKutusuYeri = {-20, 330},
                                      .anlatimKutusuBoyu = {1130, 300}});
    // 48 s without a hit; each hit costs 1/20 of the way (2.4 s). Late in the flight two
    // meteors come every second, all of them down the width the buttons leave free, so hits
    // cost more the longer the round: at this length a child who gets out of the way of half
    // the meteors falling onto the ship lands in about 67 s, one who never moves in about 100 s
    // (see the round test).
    m.mesafe = 24.f;
    m.hiz = 1.f / 120.f;
    // 3 to 7 units a second at the 0.02 s physics step: the quickest meteor still takes over
    // a second and a half to fall to the ship, time enough for a small child to move away.
    m.enYavasTas = -150.f;
    m.enHizliTas = -350.f;

    // The ship flies up: the stars stream down past it (the deep sky behind barely moves).
    m.kayanArkaplanlar = {SonsuzArkaplanKur("uzay", "art/backgrounds/uzay.svg", {0, 0}, 0),
                          SonsuzArkaplanKur("yildizlarUzak", "art/backgrounds/yildiz_katmani_2.svg", {0, -0.05f}, 1),
                          SonsuzArkaplanKur("yildizlarYakin", "art/backgrounds/yildiz_katmani_1.svg", {0, -0.12f}, 2)};

    // The ship flies a little above the bottom edge, whatever the screen's shape, with Pofito
    // looking out of its porthole.
    float alt = -cam.halfHeightFor(cam.screenSize());
    auto& ship = UzayGemisiKur(cam, {0, alt + 1.8f, 0}, 90.f, {0, 0.2f});
    if (Object* pilot = ship.object().child("pilot"))
        if (auto* r = pilot->get<SpriteRenderer>()) {
            r->size = {0.42f, 0.49f};
            r->orderInLayer = 31;
        }
    ship.oyunyonetim1 = &m;
    // The ship's centre stays this far from the side edges, clear of the arrow buttons.
    ship.kenarPayi = 2.8f;
    m.uzayGemisi = &ship;

    Object* patlama = PatlamaSablonu();
    m.tasSablonlari = {GokTasiSablonu("GokTasi", "art/action/meteor_1.svg", patlama, 1.f),
                       GokTasiSablonu("GokTasi", "art/action/meteor_2.svg", patlama, 1.f),
                       GokTasiSablonu("GokTasi", "art/action/meteor_3.svg", patlama, 1.f),
                       // the last template is never spawned
                       GokTasiSablonu("DevGokTasi", "art/action/meteor_1.svg", patlama, 2.f)};

    // --- the controls ---
    Object* ui = kiti.ui;
    auto cubuk = kit::IlerlemeCubugu(ui, "slider", ui::UiRect().anchor({0.5f, 1}).at({0, -70}).sized({800, 70}));
    m.slider = cubuk.slider;
    KontrolDugmesiKur(ui, ship);
    // One arrow in each bottom corner, for the thumb of that side.
    YonDugmesiKur(ui, "SolDugmesineBasildi", {0, 0}, {130, 130}, 180, 90, m, ship,
                  &UzayGemisi::SolDugmesineBasildi, &UzayGemisi::SolDugmesiBirakildi, Key::Left);
    YonDugmesiKur(ui, "SagDugmesineBasildi", {1, 0}, {-130, 130}, 180, -90, m, ship,
                  &UzayGemisi::SagDugmesineBasildi, &UzayGemisi::SagDugmesiBirakildi, Key::Right);

    // --- sounds of the scene ---
    m.yonSesKaynak = &World::create("yonSesKaynak", yonetimNesnesi)->add<SoundSource>();
    m.yonSes = AudioClip::load("sfx/yon.ogg");
    m.carpmaSesleri = {AudioClip::load("sfx/carpma_1.ogg"), AudioClip::load("sfx/carpma_2.ogg"),
                       AudioClip::load("sfx/carpma_3.ogg")};
}

}  // namespace

MINI_OYUN(buildGokTaslarindanKacmaOyunu, .sahneAdi = "GokTaslarindanKacmaOyunu", .kategori = tercih::Oyunlar,
          .anlatimAnahtari = tercih::GokTaslarindanKacmaOyunuAnlatim,
          .paneller = {PanelCagrisi::Zaman1OyunKapat, PanelCagrisi::Hayir, PanelCagrisi::PauseKapat,
                       PanelCagrisi::YenidenOyna, PanelCagrisi::Evet, PanelCagrisi::Yok},
          .pauseVar = true);
