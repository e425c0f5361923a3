// The connect-the-dots scene: the night sky, one figure at a time with its dots, picture and
// title, the heading row that tells which figure is open, the next and previous buttons, and
// the shared parts of the frame.
#include <map>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Image.h"
#include "frame/EfektSablonu.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/SahneKiti.h"
#include "frame/UiKit.h"
#include "games/creative/dots/Nokta.h"
#include "games/creative/dots/NoktaBirlestirmeOyunu.h"
#include "games/creative/dots/NoktaFigurleri.h"
#include "shell/Metinler.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

constexpr float kResimBoyu = 6.f;             // world units; the pictures are 600x600 pixels
// The figure is drawn a fifth larger than its picture's grid: the dots of the figure file stand
// at least 74 grid pixels apart (across or down), 0.89 world units once scaled, so two dots'
// touch squares (0.88 wide) never overlap.
constexpr float kFigurOlcegi = 1.2f;
constexpr float kFigurY = -0.1f;              // the figure's centre, under the heading's stars
// A dot's touch area: 0.88 world units across, 8.8 % of the screen's short side (the camera
// shows 10 units of it on every screen), about 1.6 cm on a 10-inch tablet. Only the dot to
// touch next has its shape on, so near dots never compete. In the figure's own units.
constexpr float kNoktaYaricapi = 0.44f / kFigurOlcegi;

void gokyuzu() {
    struct K { const char* resim; int sira; };
    for (K k : {K{"art/backgrounds/uzay.svg", 0}, K{"art/backgrounds/yildiz_katmani_2.svg", 1},
                K{"art/backgrounds/yildiz_katmani_1.svg", 2}}) {
        Object* o = World::create("gokyuzu");
        o->localPosition = {0, 0, 10.f - float(k.sira)};
        auto& r = o->add<SpriteRenderer>(Sprite{k.resim});
        r.size = {25.6f, 14.4f};   // covers 20:9 phones and 4:3 tablets alike
        r.drawLayer = katman::Arkaplan;
        r.orderInLayer = k.sira;
    }
}

Vec3 yerel(Vec2 piksel) {
    return {(piksel.x - 300.f) / 100.f, (300.f - piksel.y) / 100.f, -0.05f};
}

// One figure: its whole object (picture, dots, title) and the record the manager keeps.
NoktaBirlestirmeOyunu::blmler figur(const NoktaFiguru& f) {
    NoktaBirlestirmeOyunu::blmler b;
    b.isim = f.anahtar;
    Object* tum = World::create(f.anahtar);
    tum->localPosition = {0, kFigurY, 0};
    tum->localScale = {kFigurOlcegi, kFigurOlcegi, 1};
    tum->add<Animator>("nokta_resim");
    b.tum = tum;

    Object* resim = World::create("resim", tum);
    auto& rr = resim->add<SpriteRenderer>(Sprite{f.resim});
    rr.size = {kResimBoyu, kResimBoyu};
    rr.orderInLayer = 0;

    // A point that several chains (or a closed chain) pass through is one dot.
    std::map<std::pair<float, float>, Object*> noktalar;
    for (const auto& zincir : f.guruplar) {
        NoktaBirlestirmeOyunu::gurup g;
        for (Vec2 p : zincir) {
            Object*& o = noktalar[{p.x, p.y}];
            if (!o) {
                const int sira = int(noktalar.size());
                o = World::create("Nokta" + std::to_string(sira), tum);
                o->localPosition = yerel(p);
                o->add<CircleCollider2D>().radius = kNoktaYaricapi;
                // The picture and its number pulse on a child: the touch area keeps its size.
                Object* resim = World::create("resim", o);
                auto& r = resim->add<SpriteRenderer>(Sprite{"art/dots/nokta_yan.svg"});
                r.orderInLayer = 10;
                // Its number in the joining order, for a child who counts, in the outline's
                // dark colour on the dot's bright one.
                Object* sayi = World::create("sayi", resim);
                sayi->localPosition = {0, 0.02f, -0.01f};
                auto& t = sayi->add<TextLabel>(std::to_string(sira), 0.36f);
                t.color = kit::cizgi;
                t.orderInLayer = 11;
                o->add<Animator>("nokta");
                auto& n = o->add<Nokta>();
                n.yan = Sprite{"art/dots/nokta_yan.svg"};
                n.son = Sprite{"art/dots/nokta_son.svg"};
                n.renk = kit::krem;
            }
            g.noktalar.push_back(o);
        }
        b.guruplar.push_back(std::move(g));
    }

    std::string ad = metin::Metin("noktalar", f.anahtar);
    if (ad.empty()) logLine("NoktaBirlestirmeOyunu: no title text for figure " + f.anahtar + " in texts/noktalar.tsv");
    Object* yazi = World::create("yazi", tum);
    yazi->localPosition = {0, -3.55f, -0.2f};   // under the picture
    auto& t = yazi->add<TextLabel>(ad, 0.9f);
    t.color = Color{kit::krem.r, kit::krem.g, kit::krem.b, 0};
    t.outlineWidth = 0.06f;
    t.outlineColor = kit::cizgi;
    t.orderInLayer = 20;
    b.yazi = yazi;
    b.yildizAdiSesi = AudioClip::load(metin::SesDosyasi(f.anahtar));
    return b;
}

// The heading of figure i: a row of stars, one per figure, the open one filled and large, so
// that a child who cannot read yet sees how far along the row she is.
Object* baslik(Object* ui, int i, int adet) {
    Object* satir = World::create("baslik" + std::to_string(i + 1), ui);
    satir->add<ui::UiRect>(ui::UiRect().anchor({0.5f, 1}).at({0, -70}).sized({float(adet) * 90.f, 90}));
    for (int k = 0; k < adet; ++k) {
        bool acik = k == i;
        float boy = acik ? 84.f : 56.f;
        kit::Resim(satir, "sira", acik ? "art/ui/yildiz_dolu.svg" : "art/ui/yildiz_bos.svg",
                   ui::UiRect().anchor({0, 0.5f}).at({45.f + 90.f * float(k) - boy / 2, 0}).sized({boy, boy}));
    }
    return satir;
}

void buildNoktaBirlestirmeOyunu(Scene&) {
    Object* kamera = World::create("MainCamera");
    auto& cam = kamera->add<Camera>();
    // The same 10 units of height on every screen: a dot is as big on a 4:3 tablet as on a
    // phone, measured against the screen's short side.
    cam.background = kit::gece;
    gokyuzu();

    Object* yonetimNesnesi = World::create("NoktaBirlestirmeOyunu");
    auto& m = yonetimNesnesi->add<NoktaBirlestirmeOyunu>();
    SahneKiti kiti = SahneKitiKur(m, {.bittiBasligi = "Harika! Bütün resimleri tamamladın!"});

    NoktaFiguruOkuma okunan = NoktaFigurDosyasiniOku();
    for (const std::string& s : okunan.sorunlar) logLine("NoktaBirlestirmeOyunu: " + s);
    if (okunan.figurler.empty()) logLine("NoktaBirlestirmeOyunu: no figure can be played");
    const int adet = int(okunan.figurler.size());
    for (int i = 0; i < adet; ++i) {
        m.bolumler.push_back(figur(okunan.figurler[size_t(i)]));
        m.basliklar.push_back(baslik(kiti.ui, i, adet));
    }

    m.metaryel = Color::rgb(0xFFD23F);
    m.buyukEfekt = EfektSablonu("buyukEfekt", {0, kFigurY, -1}, {.adet = 35, .yaricap = 1.5f});
    for (int i = 1; i <= 4; ++i) m.dokunmaSesleri.push_back(AudioClip::load("sfx/nokta_" + std::to_string(i) + ".ogg"));
    if (m.dokunmaSesleri.size() < 2)
        logLine("NoktaBirlestirmeOyunu: fewer than two dot sounds, the dot sound cannot vary");

    // Tall yellow tabs, not round arrows: a child must not take them for the back button.
    kit::Dugme(kiti.ui, "SeviyeGeri", "art/dots/figur_geri.svg",
               ui::UiRect().anchor({0, 0.5f}).at({40, -60}).sized({140, 210}), [&m] { m.SeviyeGeri(); });
    kit::Dugme(kiti.ui, "SeviyeIlerlet", "art/dots/figur_ileri.svg",
               ui::UiRect().anchor({1, 0.5f}).at({-40, -60}).sized({140, 210}), [&m] { m.SeviyeIlerlet(); });
}

}  // namespace

MINI_OYUN(buildNoktaBirlestirmeOyunu, .sahneAdi = "NoktaBirlestirmeOyunu", .kategori = tercih::Oyunlar,
          .anlatimAnahtari = tercih::NoktaBirlestirmeOyunuAnlatim,
          .paneller = {PanelCagrisi::Evet, PanelCagrisi::Hayir, PanelCagrisi::Yok, PanelCagrisi::Yok,
                       PanelCagrisi::Evet, PanelCagrisi::Yok},
          .pauseVar = false);
