// The dress-up scene: the astronaut child in the middle of the sky, the space clothes at their
// places on both sides, a drop area and an attachment point on the child for each piece, the
// drag controller, the bursts and the shared parts of the frame.
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/EfektSablonu.h"
#include "frame/Eslestir.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/SahneKiti.h"
#include "frame/UiKit.h"
#include "frame/hareket/HedefiTakipEt.h"
#include "games/creative/dress_up/GiydirmeOyunYonetimi.h"
#include "games/creative/dress_up/GiydirmeParca.h"
#include "games/creative/dress_up/GiydirmeSurukleBirak.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

// The figure and its clothes share one 240x280 grid drawn at 480x560 pixels, 100 pixels a
// world unit: a point of the grid sits at 2 x its offset from the grid's centre, in pixels.
constexpr float kGridX = 120, kGridY = 140;
Vec3 izgara(float x, float y, float z = 0) { return {(x - kGridX) * 2 / 100.f, (kGridY - y) * 2 / 100.f, z}; }

struct Parca {
    const char* ad;        // the piece's object; its area is <ad>Alani
    const char* resim;
    Vec2 merkez;           // its centre on the grid: the attachment point
    Vec2 boy;              // picture size, world units
    Vec3 ev;               // home place beside the figure
    float evBoyu;          // home scale (held and placed it shows at 1)
    float alan;            // radius of its drop area (0: a boot's box, kBotAlani)
    int sira;              // draw order: suit, then gloves and boots over it, the helmet on top
};

// Home places: the big pieces at the left, the small pairs at the right, all well inside a 16:9
// view (and so inside 20:9 and 4:3, which show at least as much width). At home the helmet and
// suit wait a little smaller, so they do not crowd the child, and the gloves and boots larger,
// so a small finger finds them: at least 1.1 world units across, 8 % of a 4:3 tablet's short
// side (its camera shows 13.3 units of height); picked up, every piece shows at its true size.
// Every drop area is as wide too. The two boots' areas are boxes that meet at the child's middle
// without overlapping, so a boot held between the feet finds one area, never both; a glove's
// circle just touches the suit's.
const Parca kParcalar[] = {
    {"kask", "art/dress_up/astronot_kask.svg", {120, 72}, {2.56f, 2.88f}, {-5.6f, 1.7f, 0}, 0.75f, 0.9f, 24},
    {"giysi", "art/dress_up/astronot_giysi.svg", {120, 178}, {2.96f, 3.12f}, {-5.6f, -2.2f, 0}, 0.75f, 0.54f, 20},
    {"eldivenSol", "art/dress_up/astronot_eldiven_sol.svg", {66, 177}, {0.8f, 1.f}, {4.4f, 2.1f, 0}, 1.45f, 0.54f, 22},
    {"eldivenSag", "art/dress_up/astronot_eldiven_sag.svg", {174, 177}, {0.8f, 1.f}, {6.6f, 2.1f, 0}, 1.45f, 0.54f, 22},
    {"botSol", "art/dress_up/astronot_bot_sol.svg", {98, 248}, {0.88f, 0.96f}, {4.4f, -1.9f, 0}, 1.4f, 0, 22},
    {"botSag", "art/dress_up/astronot_bot_sag.svg", {142, 248}, {0.88f, 0.96f}, {6.6f, -1.9f, 0}, 1.4f, 0, 22},
};
// A boot's area: from the child's middle out, 1.15 wide and 1.2 high.
constexpr Vec2 kBotAlani{1.15f, 1.2f};

void gokyuzu() {
    for (int i = 0; i < 3; ++i) {
        const char* resim[] = {"art/backgrounds/uzay.svg", "art/backgrounds/yildiz_katmani_2.svg",
                               "art/backgrounds/yildiz_katmani_1.svg"};
        Object* o = World::create("gokyuzu");
        o->localPosition = {0, 0, 10.f - float(i)};
        auto& r = o->add<SpriteRenderer>(Sprite{resim[i]});
        r.size = {25.6f, 14.4f};   // covers 20:9 phones and 4:3 tablets alike
        r.drawLayer = katman::Arkaplan;
        r.orderInLayer = i;
    }
    // The Moon's ground under the child's feet.
    Object* zemin = World::create("zemin");
    zemin->localPosition = {0, -5.6f, 5};
    auto& z = zemin->add<SpriteRenderer>(Sprite{"art/backgrounds/zemin_ay.svg"});
    z.size = {25.6f, 4.f};
    z.drawLayer = katman::Arkaplan;
    z.orderInLayer = 3;
}

void buildGiydirmeOyunYonetimi(Scene&) {
    Object* kamera = World::create("MainCamera");
    auto& cam = kamera->add<Camera>();
    cam.minHalfWidth = cam.halfHeight * 16.f / 9.f;
    cam.background = kit::gece;
    gokyuzu();

    Object* yonetimNesnesi = World::create("GiydirmeOyunYonetimi");
    auto& m = yonetimNesnesi->add<GiydirmeOyunYonetimi>();
    SahneKitiKur(m, {.bittiBasligi = "Harika! Astronot uzaya hazır!"});

    Object* figur = World::create("figur");
    figur->localPosition = {0, -0.4f, 0};
    auto& fr = figur->add<SpriteRenderer>(Sprite{"art/dress_up/astronot_cocuk.svg"});
    fr.size = {4.8f, 5.6f};
    fr.orderInLayer = 10;

    Object* raf = World::create("parcalar");   // the pieces' home parent
    int id = 0;
    for (const Parca& p : kParcalar) {
        ++id;
        Vec3 yer = izgara(p.merkez.x, p.merkez.y);
        Object* hedef = World::create(std::string(p.ad) + "Hedefi", figur);
        hedef->localPosition = yer;

        Object* alan = World::create(std::string(p.ad) + "Alani", figur);
        alan->localPosition = {yer.x, yer.y, -0.5f};
        alan->layer = GiydirmeSurukleBirak::kAlanKatmani;
        if (p.alan > 0) {
            auto& ac = alan->add<CircleCollider2D>();
            ac.isTrigger = true;
            ac.radius = p.alan;
        } else {
            // The box's inner edge on the child's middle line (x = 0 of the figure).
            alan->localPosition.x = yer.x < 0 ? -kBotAlani.x / 2 : kBotAlani.x / 2;
            auto& ac = alan->add<BoxCollider2D>();
            ac.isTrigger = true;
            ac.size = kBotAlani;
        }
        // The piece's place on the child, faintly shown until the piece covers it.
        Object* yeri = World::create(std::string(p.ad) + "Yeri", figur);
        yeri->localPosition = {yer.x, yer.y, -0.2f};
        auto& yr = yeri->add<SpriteRenderer>(Sprite{p.resim});
        yr.size = p.boy;
        yr.color = Color{1, 1, 1, 0.3f};
        yr.orderInLayer = 15;
        alan->add<Eslestir>(NesneTip::HEDEF, id);
        m.yerlesimAlanlari.push_back(alan);

        Object* o = World::create(p.ad, raf);
        o->localPosition = p.ev;
        o->localScale = {p.evBoyu, p.evBoyu, 1};
        o->layer = GiydirmeSurukleBirak::kParcaKatmani;
        auto& r = o->add<SpriteRenderer>(Sprite{p.resim});
        r.size = p.boy;
        r.orderInLayer = p.sira;
        auto& bc = o->add<BoxCollider2D>();
        bc.isTrigger = true;
        bc.size = p.boy;
        o->add<Eslestir>(NesneTip::KAYNAK, id);
        o->add<HedefiTakipEt>();
        auto& gp = o->add<GiydirmeParca>();   // records its home now that it is in place
        gp.hedef = hedef;
    }

    auto& sb = World::create("suruklebirak")->add<GiydirmeSurukleBirak>();
    sb.yonetim = &m;
    m.suruklebirak = &sb;
    m.parcaYerlesmeSes = AudioClip::load("sfx/parca_yerlesti.ogg");
    m.kucukEfekt = EfektSablonu("kucukEfekt", {0, 0, -1},
                                {.adet = 10, .yaricap = 0.3f, .hiz = {1.f, 2.5f}, .boy = {0.2f, 0.35f}, .omur = {0.5f, 0.8f}});
    m.buyukEfekt = EfektSablonu("buyukEfekt", {0, -0.4f, -1}, {.adet = 40, .yaricap = 2.f});
}

}  // namespace

MINI_OYUN(buildGiydirmeOyunYonetimi, .sahneAdi = "GiydirmeOyunYonetimi", .kategori = tercih::Oyunlar,
          .anlatimAnahtari = tercih::GiydirmeOyunuAnlatim,
          .paneller = {PanelCagrisi::Evet, PanelCagrisi::Hayir, PanelCagrisi::Yok, PanelCagrisi::Yok,
                       PanelCagrisi::Evet, PanelCagrisi::Yok},
          .pauseVar = false);
