// The planet-defence scene: space, the entered planet's ground at the bottom with the cannon
// on it, the meteors falling from above, the narration and the shared overlays.
#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/SahneKiti.h"
#include "frame/UiKit.h"
#include "games/action/defence/DonerBaslik.h"
#include "games/action/defence/GezegenKorumaOyunu.h"
#include "games/action/defence/Mermi.h"
#include "games/action/ortak/UcusParcalari.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

// The ground of the planet being defended: the rocky strip tinted like the entered planet
// (Earth's green when the game is opened on its own).
Color zeminRengi() {
    std::string gezegen = OyunYonetimi::Bul() ? OyunYonetimi::Bul()->girilengezegenadi : std::string();
    if (gezegen == GezegenAdi(gezegenisimleri::URANUS)) return Color::rgb(0x9FE8EE);
    if (gezegen.empty() || gezegen == GezegenAdi(gezegenisimleri::DUNYA)) return Color::rgb(0x9BE08A);
    return Color{1, 1, 1, 1};
}

Object* mermiSablonu() {
    Object* t = World::createTemplate("Mermi");
    auto& r = t->add<SpriteRenderer>(Sprite{"art/action/gulle.svg"});
    r.size = {0.5f, 0.5f};
    r.orderInLayer = 25;
    auto& rb = t->add<Rigidbody2D>();
    rb.setGravityScale(0);
    rb.setFixedRotation(true);
    auto& c = t->add<CircleCollider2D>();
    c.isTrigger = true;
    c.radius = 0.3f;
    t->add<Mermi>();
    return t;
}

void buildGezegenKorumaOyunu(Scene&) {
    Object* kameraNesnesi = World::create("MainCamera");
    auto& cam = kameraNesnesi->add<Camera>();
    cam.minHalfWidth = cam.halfHeight * 16.f / 9.f;   // 4:3: a taller sky, the same width
    cam.background = Color::rgb(0x0B0A2A);

    Object* yonetimNesnesi = World::create("GezegenKorumaOyunu");
    auto& m = yonetimNesnesi->add<GezegenKorumaOyunu>();
    m.kamera = &cam;
    SahneKiti kiti = SahneKitiKur(m, {.bittiBasligi = "Harika! Gezegeni korudun!",
                                      .anlaticiYeri = {750, -200},
                                      .anlatimKutusuYeri = {-20, 330},
                                      .anlatimKutusuBoyu = {1130, 300}});
    // 15 meteors shot down without a miss. A child who shoots down about half of them, the
    // rest landing (-3 each), wins in about 70 s; one who hits most taps in about half a
    // minute (see the round test and the played round).
    m.mesafe = 75.f;

    SonsuzArkaplanKur("uzay", "art/backgrounds/uzay.svg", {0, 0}, 0);
    SonsuzArkaplanKur("yildizlar", "art/backgrounds/yildiz_katmani_1.svg", {0, 0}, 1);

    // The planet's ground along the bottom of the screen, whatever the screen's shape: the
    // picture's surface runs a fifth of its height below its top edge.
    float alt = -cam.halfHeightFor(cam.screenSize());
    float tepe = alt + 1.6f;
    Object* zemin = World::create("zemin");
    zemin->localPosition = {0, tepe + 0.8f - 2.f, 1};
    auto& zr = zemin->add<SpriteRenderer>(Sprite{"art/backgrounds/zemin_kaya.svg"});
    zr.size = {25.6f, 4.f};
    zr.color = zeminRengi();
    zr.orderInLayer = 5;
    Object* yuzey = World::create("Zemin");
    yuzey->tag = "Zemin";
    yuzey->localPosition = {0, tepe - 1.f, 0};
    yuzey->add<BoxCollider2D>().size = {40.f, 2.f};

    // The cannon on the planet's top: its base (what a meteor can hit), the head that turns
    // about the dome's centre, the muzzle at the barrel's end with the ball in it.
    Object* top = World::create("top");
    top->tag = "Player";
    top->localPosition = {0, tepe + 0.7f, 0};
    auto& tr = top->add<SpriteRenderer>(Sprite{"art/action/top_govde.svg"});
    tr.size = {2.4f, 1.6f};
    tr.orderInLayer = 32;
    top->add<BoxCollider2D>().size = {2.0f, 1.2f};
    Object* bas = World::create("baslik", top);
    bas->localPosition = {0, -0.16f, 0};
    auto& db = bas->add<DonerBaslik>();
    db.oyunyonetim = &m;
    m.baslik = &db;
    Object* namlu = World::create("namlu", bas);
    namlu->localPosition = {0.9f, 0, 0};   // the picture turns about its left end
    auto& nr = namlu->add<SpriteRenderer>(Sprite{"art/action/top_namlu.svg"});
    nr.size = {2.2f, 0.8f};
    nr.orderInLayer = 31;
    Object* silah = World::create("silah", bas);
    silah->localPosition = {2.0f, 0, 0};
    m.silah = silah;
    Object* top_ = World::create("silahTopu", silah);
    auto& br = top_->add<SpriteRenderer>(Sprite{"art/action/gulle.svg"});
    br.size = {0.3f, 0.3f};
    br.orderInLayer = 33;
    m.silahTopu = top_;
    // 20 units a second: a shot crosses the sky in under half a second, so a child who taps
    // on a falling meteor meets it about where it was tapped.
    m.mermiHizi = 20.f;
    m.mermiler = {mermiSablonu(), mermiSablonu()};   // the last template is never fired

    Object* patlama = PatlamaSablonu();
    // Targets for a small finger to aim at: the smallest (scaled 0.5) is drawn 0.84 units wide
    // and is hit 1.08 across, over 6 % and 8 % of the short side on a 4:3 tablet (which sees
    // the most sky); a shot passing close by counts.
    const float boy = 1.2f, yaricap = 0.9f;
    m.taslar = {GokTasiSablonu("GokTasi", "art/action/meteor_1.svg", patlama, boy, yaricap),
                GokTasiSablonu("GokTasi", "art/action/meteor_2.svg", patlama, boy, yaricap),
                GokTasiSablonu("GokTasi", "art/action/meteor_3.svg", patlama, boy, yaricap),
                // the last template is never spawned
                GokTasiSablonu("DevGokTasi", "art/action/meteor_2.svg", patlama, 2 * boy, yaricap)};

    Object* ui = kiti.ui;
    auto cubuk = kit::IlerlemeCubugu(ui, "slider", ui::UiRect().anchor({0.5f, 1}).at({0, -70}).sized({800, 70}));
    // The bar's marker is the defence tower, not the flight games' rocket: here nothing flies.
    if (Object* alan = cubuk.nesne->child("dolguAlani"))
        if (Object* isaret = alan->child("roket"))
            if (auto* resim = isaret->get<ui::Image>()) resim->picture = Sprite{"art/action/ilerleme_kule.svg"};
    m.slider = cubuk.slider;

    m.carpmaSesleri = {AudioClip::load("sfx/patlama.ogg"), AudioClip::load("sfx/carpma_1.ogg"),
                       AudioClip::load("sfx/carpma_2.ogg"), AudioClip::load("sfx/carpma_3.ogg")};
    m.atesSesleri = {AudioClip::load("sfx/ates_1.ogg"), AudioClip::load("sfx/ates_2.ogg")};
}

}  // namespace

MINI_OYUN(buildGezegenKorumaOyunu, .sahneAdi = "GezegenKorumaOyunu", .kategori = tercih::Oyunlar,
          .anlatimAnahtari = tercih::GezegenKorumaOyunuAnlatim,
          .paneller = {PanelCagrisi::Evet, PanelCagrisi::Hayir, PanelCagrisi::PauseKapat,
                       PanelCagrisi::YenidenOyna, PanelCagrisi::Evet, PanelCagrisi::Yok},
          .pauseVar = true);
