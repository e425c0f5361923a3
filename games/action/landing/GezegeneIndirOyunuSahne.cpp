// The planet landing scene: the sky, the planet's ground with the pad at x = 0, the ship with
// Pofito aboard, the camera that follows it, the three held buttons, the fuel gauge, the
// narration and the shared overlays.
#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/SahneKiti.h"
#include "frame/TusDugmesi.h"
#include "frame/UiKit.h"
#include "games/action/ortak/UcusParcalari.h"
#include "games/action/landing/GemiAlgilayicilari.h"
#include "games/action/landing/GezegeneIndirOyunu.h"
#include "games/action/landing/IndirilecekUzayGemisi.h"
#include "games/action/landing/KameraKontrol.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

// A box that only marks out an area: its shape is kept out of the physics world.
BoxCollider2D* alan(const std::string& ad, Vec2 merkez, Vec2 boy) {
    Object* o = World::create(ad);
    o->localPosition = {merkez.x, merkez.y, 0};
    auto& c = o->add<BoxCollider2D>();
    c.size = boy;
    c.isTrigger = true;
    c.setEnabled(false);
    return &c;
}

std::string zeminResmi() {
    OyunYonetimi* y = OyunYonetimi::Bul();
    std::string g = y ? y->girilengezegenadi : std::string();
    if (g == "AY") return "art/backgrounds/zemin_ay.svg";
    if (g == "MARS") return "art/backgrounds/zemin_mars.svg";
    return "art/backgrounds/zemin_kaya.svg";
}

ParticleSystem& duman(Object* gemi, const std::string& ad, float x, float yon) {
    Object* o = World::create(ad, gemi);
    o->localPosition = {x, 0.25f, 0.02f};
    auto& ps = o->add<ParticleSystem>();
    ps.playOnStart = false;
    ps.looping = true;
    ps.emissionRate = 24;
    ps.direction = yon;
    ps.spread = 18;
    ps.startSpeed = {1.2f, 2.f};
    ps.startLifetime = {0.3f, 0.5f};
    ps.startSize = {0.22f, 0.34f};
    ps.endSizeFactor = 2.f;
    ps.startColor = {1, 1, 1, 0.9f};
    ps.endColor = {1, 1, 1, 0};
    ps.picture = Sprite{"art/effects/duman.svg"};
    return ps;
}

// Where a leg sits on the hull, and its foot below the hinge: the foot is the shape that
// meets the ground, and does not move when the leg's picture swings out.
constexpr Vec2 kAyakYeri{0.32f, -0.4f};
constexpr Vec2 kAyakUcu{0.34f, -0.62f};
constexpr Vec2 kAyakTabani{0.4f, 0.12f};
// From the ship's centre to the outer edge of a foot.
constexpr float kAyakAcikligi = kAyakYeri.x + kAyakUcu.x + kAyakTabani.x / 2;
// A landing counts while the ship's centre is strictly inside this much either side of x = 0.
constexpr float kInisPenceresi = 0.9f;
// The pad reaches exactly as far as a ship that lands there may stand: at each end the outer
// foot of a ship at the window's edge. A ship whose feet are both on it has landed; one that
// hangs a foot over an end has not.
constexpr float kPistYariGenisligi = kInisPenceresi + kAyakAcikligi;

// One leg: its picture swings out about the hinge; its foot is the shape that meets the ground.
Object* ayak(Object* gemi, IndirilecekUzayGemisi& g, const std::string& ad, bool sag) {
    Object* o = World::create(ad, gemi);
    o->localPosition = {sag ? kAyakYeri.x : -kAyakYeri.x, kAyakYeri.y, 0.01f};
    if (!sag) o->localScale = {-1, 1, 1};
    Object* r = World::create("resim", o);
    r->localPosition = {0.24f, -0.32f, 0};
    ResimEkle(r, "art/action/inis_ayak.svg", {0.64f, 0.8f}, 28);
    auto& c = o->add<BoxCollider2D>();
    c.offset = kAyakUcu;
    c.size = kAyakTabani;
    c.friction = 0.9f;
    auto& a = o->add<GemiAyak>();
    a.gemi = &g;
    a.sagAyak = sag;
    o->add<Animator>("ayak");
    return o;
}

void buildGezegeneIndirOyunu(Scene&) {
    Object* yonetimNesnesi = World::create("GezegeneIndirOyunu");
    auto& m = yonetimNesnesi->add<GezegeneIndirOyunu>();
    SahneKiti kiti = SahneKitiKur(m, {.bittiBasligi = "Harika! Gemiyi indirdin!", .kaybettinPaneli = true});

    // --- the areas: what the camera may show, and where the ship counts as gone ---
    BoxCollider2D* harita = alan("mapBounds", {0, 9.25f}, {24, 21.5f});     // x -12..12, y -1.5..20
    BoxCollider2D* cikis = alan("cikisAlani", {0, 8}, {24, 24});            // x -12..12, y -4..20

    // --- the ground and the pad ---
    // One strip, twice its own width, wider than the widest view: no seams to see.
    Object* zr = World::create("zeminResmi");
    zr->localPosition = {0, 0.6f - 1.5f, 1};
    ResimEkle(zr, zeminResmi(), {38.4f, 3.f}, 5);
    Object* zemin = World::create("zemin");
    zemin->tag = "Hedef";
    zemin->localPosition = {0, -2, 0};
    zemin->add<BoxCollider2D>().size = {80, 4};
    Object* pist = World::create("pist");
    pist->tag = "Hedef";
    pist->localPosition = {0, 0.15f, 0};
    pist->add<BoxCollider2D>().size = {2 * kPistYariGenisligi, 0.3f};
    // The picture's platform runs edge to edge, so what is drawn is where the feet count; its
    // top is the pad's top, its base goes down into the ground.
    const Vec2 pistBoyu{2 * kPistYariGenisligi, 2 * kPistYariGenisligi * 100.f / 360.f};
    Object* pistResmi = World::create("pistResmi", pist);
    pistResmi->localPosition = {0, 0.15f - pistBoyu.y / 2, 0};
    ResimEkle(pistResmi, "art/action/inis_pisti.svg", pistBoyu, 6);

    // --- the ship ---
    Object* gemi = World::create("uzayGemisi");
    gemi->tag = "Player";
    gemi->localPosition = {0, 10.5f, 0};
    ResimEkle(gemi, "art/action/inis_govde.svg", {1.6f, 1.36f}, 30);
    Object* pilot = World::create("pilot", gemi);
    pilot->localPosition = {0, 0.2f, -0.01f};
    ResimEkle(pilot, "art/pofito/pofito.svg", {0.4f, 0.47f}, 31);
    auto& rb = gemi->add<Rigidbody2D>();
    // A light pull and a good deal of drag: the ship sinks at most about 3 units a second
    // (under 5, so a ship left alone is not smashed), and a child who first does nothing
    // has over five seconds to find the buttons before the ground (three before); the
    // engine, against a pull of 0.8, lifts it at once.
    rb.setMass(5.f);
    rb.setGravityScale(0.08f);
    rb.setLinearDamping(0.25f);
    rb.setAngularDamping(3.f);
    rb.setSimulated(false);
    // The ship's parts are made before its component, so that it finds them when it is created.
    Object* govde = World::create("govde", gemi);
    auto& gc = govde->add<CircleCollider2D>();
    gc.radius = 0.6f;
    gc.offset = {0, 0.1f};
    Object* hiz = World::create("hizOkuyucu", gemi);
    auto& hc = hiz->add<BoxCollider2D>();
    hc.isTrigger = true;
    hc.offset = {0, -1.35f};
    hc.size = {1.2f, 0.3f};
    Object* nokta = World::create("patlamaNoktasi", gemi);
    nokta->localPosition = {0, -0.9f, -0.05f};
    Object* ates = World::create("ates", gemi);
    ates->localPosition = {0, -1.0f, 0.02f};
    ResimEkle(ates, "art/action/inis_araci_alev.svg", {0.45f, 0.68f}, 27);
    ates->add<Animator>("alev");

    auto& g = gemi->add<IndirilecekUzayGemisi>();
    g.cikisAlani = cikis;
    // The engine lifts at about 2.5 units/s² against a pull of 1.5, so a tap slows the fall and
    // a held engine rises gently; a full tank lasts 9 s of engine time.
    g.ivme = 1000.f;
    g.aci = 20.f;
    g.maxHiz = 2.f;
    g.miktar = 0.05f;
    govde->add<DengeKontrol>().gemi = &g;
    hiz->add<HizOkuyucu>().gemi = &g;
    g.ayak1 = ayak(gemi, g, "ayak1", true);
    g.ayak2 = ayak(gemi, g, "ayak2", false);
    g.ates = ates;
    g.patlamaNoktasi = nokta;
    // The right button turns clockwise with a puff on the left, the left button the other way.
    g.solDuman = &duman(gemi, "solDuman", -0.75f, 180.f);
    g.sagDuman = &duman(gemi, "sagDuman", 0.75f, 0.f);
    Object* patlama = World::createTemplate("patlama");
    ResimEkle(patlama, "art/effects/patlama.svg", {2.4f, 2.4f}, 80);
    patlama->add<Animator>("patlama_halka");
    g.patlama = patlama;
    g.yonSesKaynak = &World::create("yonSesKaynak", gemi)->add<SoundSource>();
    g.yonSes = AudioClip::load("sfx/motor.ogg");
    g.dumanSes = AudioClip::load("sfx/ates_1.ogg");
    g.carpmaSesi = AudioClip::load("sfx/patlama.ogg");
    g.ayakAcilmaSes = AudioClip::load("sfx/acilir.ogg");
    m.uzayGemisi = &g;

    // --- the camera follows the ship, with the sky behind ---
    Object* kamera = World::create("MainCamera");
    kamera->localPosition = {0, 7.5f, -10};
    auto& cam = kamera->add<Camera>();
    cam.halfHeight = 6.f;
    cam.minHalfWidth = cam.halfHeight * 16.f / 9.f;
    cam.background = Color::rgb(0x0B0A2A);
    auto& kk = kamera->add<KameraKontrol>();
    kk.takipHedefi = gemi;
    kk.mapBounds = harita;
    Object* gok = World::create("uzay", kamera);
    gok->localPosition = {0, 0, 20};
    ResimEkle(gok, "art/backgrounds/uzay.svg", {34.f, 19.2f}, 0).drawLayer = katman::Arkaplan;

    // --- the controls ---
    Object* ui = kiti.ui;
    auto cubuk = kit::IlerlemeCubugu(ui, "slider", ui::UiRect().anchor({0.5f, 1}).at({40, -70}).sized({700, 70}));
    g.slider = cubuk.slider;
    g.slider->setValue(1);
    kit::Resim(ui, "yakit", "art/action/yakit.svg", ui::UiRect().anchor({0.5f, 1}).at({-380, -70}).sized({86, 100}));
    // Held with a finger each; on the desktop the arrow keys hold them too.
    auto tut = [&](const std::string& ad, const std::string& sprite, ui::UiRect yer, Key tus, auto bas, auto birak) {
        Object* d = kit::Dugme(ui, ad, sprite, yer);
        auto* b = d->get<ui::Button>();
        b->onDown.push_back(bas);
        b->onUp.push_back(birak);
        TusBagla(d, tus);
    };
    tut("SolDugmesineBasildi", "art/ui/dondur_sol.svg", ui::UiRect().anchor({0, 0}).at({150, 130}).sized({200, 200}),
        Key::Left, [&g] { g.SolDugmesineBasildi(); }, [&g] { g.SolDugmesiBirakildi(); });
    tut("SagDugmesineBasildi", "art/ui/dondur_sag.svg", ui::UiRect().anchor({0, 0}).at({380, 130}).sized({200, 200}),
        Key::Right, [&g] { g.SagDugmesineBasildi(); }, [&g] { g.SagDugmesiBirakildi(); });
    tut("GazDugmesineBasildi", "art/ui/yukari.svg", ui::UiRect().anchor({1, 0}).at({-170, 140}).sized({230, 230}),
        Key::Up, [&g] { g.GazDugmesineBasildi(); }, [&g] { g.GazDugmesiBirakildi(); });

    // The reason of a loss, as the game words it; the try-again panel shows it first, in
    // sentence case (KaybetmeNedeni), so this label is kept but not drawn.
    m.bilgiYazi = kit::Yazi(kiti.yeniden.kutu, "bilgiYazi", "", ui::UiRect({0, 40}, {820, 90}), 54,
                            Color::rgb(0xFFD23F));
    m.bilgiYazi->setEnabled(false);
}

}  // namespace

MINI_OYUN(buildGezegeneIndirOyunu, .sahneAdi = "GezegeneIndirOyunu", .kategori = tercih::Oyunlar,
          .anlatimAnahtari = tercih::GezegeneIndirOyunuAnlatim,
          .paneller = {PanelCagrisi::Evet, PanelCagrisi::Hayir, PanelCagrisi::PauseKapat, PanelCagrisi::YenidenOyna,
                       PanelCagrisi::Zaman1OyunKapat, PanelCagrisi::TekrarDene},
          .pauseVar = true);
