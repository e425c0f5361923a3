// The flappy spaceship scene: the sky, the ground, the ship with Pofito aboard at the left, the
// pillar-pair template the course is copied from, the progress bar, the narration and the
// shared overlays.
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/SahneKiti.h"
#include "frame/UiKit.h"
#include "games/action/ortak/UcusParcalari.h"
#include "games/action/flappy/DokunmaEli.h"
#include "games/action/flappy/EkranaDokunmaKontrol.h"
#include "games/action/flappy/Engel.h"
#include "games/action/flappy/FlappyDokunmaKontrol.h"
#include "games/action/flappy/FlappySpaceshipOyunu.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace flappy {
// The authored course, in world units (the view is 10 units high). See the tests for how a
// child's tapping does with them.
inline constexpr float kameraX = -8.f;        // the first pair stands in the middle of the view
inline constexpr float gemiX = -14.f, gemiY = 0.3f;
inline constexpr float zeminUstu = -4.4f;     // the ground's top edge: touching it loses
inline constexpr float tavan = 3.9f;          // the ship bumps against the sky, below the buttons
inline constexpr float aralik = 4.0f;         // the gap between the pillars
inline constexpr float sutunBoyu = 9.f;
// Top edges of the bottom pillar variants (the last is never placed): the gap's middle moves
// at most 0.8 units from one pair to the next.
inline constexpr float altUstleri[4] = {-2.2f, -1.8f, -1.4f, -0.4f};
}  // namespace flappy

namespace {

// A pillar variant: its picture, and a deadly shape a little inside the picture's edges.
Object* sutun(Object* engel, const std::string& ad, const std::string& sprite, float genislik, float y) {
    Object* o = World::create(ad, engel);
    o->tag = "OlumAlani";
    o->localPosition = {0, y, 0};
    ResimEkle(o, sprite, {genislik, flappy::sutunBoyu}, 10);
    auto& c = o->add<BoxCollider2D>();
    c.isTrigger = true;
    c.size = {genislik - 0.3f, flappy::sutunBoyu - 0.2f};
    return o;
}

Object* engelSablonu() {
    using namespace flappy;
    Object* t = World::createTemplate("Engel");
    auto& rb = t->add<Rigidbody2D>();
    rb.setType(BodyType::Kinematic);
    auto& e = t->add<Engel>();
    const float genislikler[4] = {1.3f, 1.5f, 1.7f, 1.1f};
    for (int i = 0; i < 4; ++i) {
        std::string n = std::to_string(i + 1);
        Object* ust = sutun(t, "ust" + n, "art/action/flappy_ust_" + n + ".svg", genislikler[i], 6.f);
        // The round cap at the pillar's end is the part that spins.
        Object* kapak = World::create("kapak", ust);
        kapak->localPosition = {0, -sutunBoyu / 2 + 0.35f, -0.01f};
        ResimEkle(kapak, "art/effects/yildizcik.svg", {0.5f, 0.5f}, 11);
        e.ustler.push_back(ust);
        e.ustKapaklari.push_back(kapak);
    }
    for (int i = 0; i < 4; ++i) {
        int resimNo = i < 3 ? (i + 1) % 3 : 3;   // other colours than the tops; the last one alike
        std::string n = std::to_string(resimNo + 1);
        e.altlar.push_back(sutun(t, "alt" + std::to_string(i + 1), "art/action/flappy_alt_" + n + ".svg",
                                 genislikler[resimNo], altUstleri[i] - sutunBoyu / 2));
    }
    // The gap: a soft light and the score zone inside it.
    Object* m = World::create("mesafe", t);
    m->tag = "SkorAlani";
    ResimEkle(m, "art/action/flappy_aralik.svg", {0.9f, aralik}, 9);
    auto& sc = m->add<BoxCollider2D>();
    sc.isTrigger = true;
    sc.size = {0.3f, aralik};
    e.mesafe = m;
    // Little sparkles on the pillars, far from the gap.
    const Vec2 yerler[4] = {{-0.2f, 4.3f}, {0.25f, -4.0f}, {0.1f, 3.5f}, {-0.15f, -3.3f}};
    for (const Vec2& y : yerler) {
        Object* k = World::create("kucuk", t);
        k->localPosition = {y.x, y.y, -0.02f};
        ResimEkle(k, "art/effects/parilti.svg", {0.45f, 0.45f}, 12);
        e.kucukler.push_back(k);
    }
    e.hiz = 1.1f;   // slower than a grown-up game: a round of about half a minute
    e.engelAnimasyonu = &t->add<Animator>("engel");
    return t;
}

Object* gemi() {
    using namespace flappy;
    Object* g = World::create("oyuncu");
    g->tag = "Player";
    g->localPosition = {gemiX, gemiY, 0};
    ResimEkle(g, "art/action/uzay_gemisi.svg", {1.6f, 0.93f}, 30);
    Object* pilot = World::create("pilot", g);
    pilot->localPosition = {0.1f, 0.37f, 0.05f};
    ResimEkle(pilot, "art/pofito/pofito.svg", {0.55f, 0.64f}, 29);
    Object* alev = World::create("alev", g);
    alev->localPosition = {-0.97f, -0.07f, 0.05f};
    ResimEkle(alev, "art/action/uzay_gemisi_alev.svg", {0.67f, 0.44f}, 28);
    alev->add<Animator>("firtina_parca");
    auto& rb = g->add<Rigidbody2D>();
    rb.setMass(1.4f);
    rb.setGravityScale(0.3f);
    rb.setLinearDamping(0.6f);
    rb.setFixedRotation(true);
    rb.setSimulated(false);
    // A round hit shape, a little smaller than the hull, so the tilt does not make it taller.
    auto& vurus = g->add<CircleCollider2D>();
    vurus.isTrigger = true;
    vurus.radius = 0.36f;
    vurus.offset = {0.1f, 0};
    // A solid core that bumps against the top of the sky.
    auto& cekirdek = g->add<CircleCollider2D>();
    cekirdek.radius = 0.3f;
    cekirdek.friction = 0;
    g->add<EkranaDokunmaKontrol>();
    g->add<FlappyDokunmaKontrol>();
    return g;
}

void buildFlappySpaceshipOyunu(Scene&) {
    using namespace flappy;
    Object* kamera = World::create("MainCamera");
    kamera->localPosition = {kameraX, 0, 0};
    auto& cam = kamera->add<Camera>();
    cam.minHalfWidth = cam.halfHeight * 16.f / 9.f;   // 4:3: a taller sky, the same course ahead
    cam.background = Color::rgb(0x0B0A2A);

    Object* yonetimNesnesi = World::create("FlappySpaceshipOyunu");
    auto& m = yonetimNesnesi->add<FlappySpaceshipOyunu>();
    SahneKiti kiti = SahneKitiKur(m, {.bittiBasligi = "Harika! Bütün sütunları geçtin!", .kaybettinPaneli = true});

    Object* gok = World::create("uzay");
    gok->localPosition = {kameraX, 0, 10};
    ResimEkle(gok, "art/backgrounds/uzay.svg", {26.f, 14.6f}, 0).drawLayer = katman::Arkaplan;
    Object* yildizlar = World::create("yildizlar");
    yildizlar->localPosition = {kameraX, 0, 9};
    ResimEkle(yildizlar, "art/backgrounds/yildiz_katmani_1.svg", {26.f, 14.6f}, 1).drawLayer = katman::Arkaplan;

    // The ground: its picture and, along its top, the deadly edge.
    Object* zemin = World::create("zemin");
    zemin->tag = "OlumAlani";
    // The picture's surface is a fifth of its height below its top; tall enough for 4:3 views.
    const float zeminBoyu = 3.5f;
    zemin->localPosition = {kameraX, zeminUstu + 0.2f * zeminBoyu - zeminBoyu / 2, 0};
    ResimEkle(zemin, "art/backgrounds/zemin_kaya.svg", {26.f, zeminBoyu}, 15);
    auto& zc = zemin->add<BoxCollider2D>();
    zc.isTrigger = true;
    zc.size = {80.f, zeminBoyu};
    zc.offset = {0, -0.2f * zeminBoyu};
    Object* tavanNesnesi = World::create("tavan");
    tavanNesnesi->add<EdgeCollider2D>().points = {{-60.f, tavan}, {60.f, tavan}};
    m.gokTavani = tavanNesnesi;

    m.oyuncu = gemi();
    m.engelSablonu = engelSablonu();

    // The strip along the top that the buttons and the bar sit on; the top pillars hang from
    // its lower edge (its height is fitted to the buttons when the course is built). On a
    // canvas of its own just under the controls' one, over the course.
    Object* seritTuvali = KatmanTuvali("seritTuvali", katman::OyunUI);
    seritTuvali->get<ui::Canvas>()->order = kiti.ui->get<ui::Canvas>()->order - 1;
    Object* serit = World::create("ustSerit", seritTuvali);
    ui::UiRect sr;
    sr.anchorMin = {0, 1};
    sr.anchorMax = {1, 1};
    sr.pivot = {0.5f, 1};
    sr.size = {0, 200};
    serit->add<ui::UiRect>(sr);
    auto& seritResmi = serit->add<ui::Image>();
    seritResmi.color = Color::rgb(0x2A1E5C);
    seritResmi.raycastTarget = false;
    m.ustSerit = serit;

    auto cubuk = kit::IlerlemeCubugu(kiti.ui, "slider", ui::UiRect().anchor({0.5f, 1}).at({0, -70}).sized({800, 70}));
    m.slider = cubuk.slider;

    // A hand taps the air in front of the ship until the child's first tap.
    Object* eller = World::create("dokunmaEliYeri", kiti.ui);
    eller->add<ui::UiRect>(ui::UiRect({-330, -170}, {190, 210}));
    auto& de = eller->add<DokunmaEli>();
    de.oyunyonetimi = &m;
    de.el = &kit::Resim(eller, "dokunmaEli", "art/ui/yardim_eli.svg", ui::UiRect({0, 0}, {190, 210}))->object();
}

}  // namespace

MINI_OYUN(buildFlappySpaceshipOyunu, .sahneAdi = "FlappySpaceshipOyunu", .kategori = tercih::Oyunlar,
          .anlatimAnahtari = tercih::FlappyOyunuAnlatim,
          .paneller = {PanelCagrisi::Evet, PanelCagrisi::Hayir, PanelCagrisi::PauseKapat, PanelCagrisi::YenidenOyna,
                       PanelCagrisi::OyunKapat, PanelCagrisi::TekrarDene},
          .pauseVar = true);
