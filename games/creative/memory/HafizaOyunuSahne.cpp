// The memory cards scene: three boards of cards, the buttons that choose a board, the
// narration and the shared overlays.
#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/SahneKiti.h"
#include "frame/UiKit.h"
#include "frame/hareket/ParcacikSisteminiOldur.h"
#include "games/creative/memory/HafizaKarti.h"
#include "games/creative/memory/HafizaOyunuYonetim.h"
#include "planets/Gezegen.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

// Board layouts in reference pixels (the 1920x1080 area every screen shows whole). Even the
// 16-card board keeps its cards 200x260: on a 20:9 phone about 13 by 17 mm, wider than a
// child's fingertip; two rows of eight fit a phone's width as well as a 4:3 tablet's.
// 16 cards of 210x273: about 14 by 18 mm on a 20:9 phone.
struct Duzen {
    int adet, sutun;
    Vec2 kart;
    float bosluk;
};
constexpr Duzen duzenler[] = {{4, 4, {260, 338}, 44}, {8, 4, {220, 286}, 34}, {16, 8, {210, 273}, 22}};
constexpr float tahtaY = -70;   // the boards' centre, under the board buttons along the top

Object* kart(Object* gurup, HafizaOyunuYonetim& m, const Duzen& d, int i) {
    int satir = i / d.sutun, sutun = i % d.sutun;
    int satirlar = d.adet / d.sutun;
    float x = (float(sutun) - float(d.sutun - 1) * 0.5f) * (d.kart.x + d.bosluk);
    float y = (float(satirlar - 1) * 0.5f - float(satir)) * (d.kart.y + d.bosluk);
    Object* o = World::create("KartSecildi:" + std::to_string(d.adet) + "_" + std::to_string(i), gurup);
    o->add<ui::UiRect>(ui::UiRect({x, y}, d.kart));
    o->add<ui::Image>(Sprite{"art/memory/kart_on.svg"});
    Object* ic = World::create("ic", o);
    ic->add<ui::UiRect>(ui::UiRect({0, 0}, {d.kart.x * 0.8f, d.kart.x * 0.8f}));
    ic->add<ui::Image>().preserveAspect = true;
    Object* dis = World::create("dis", o);
    dis->add<ui::UiRect>().fill();
    dis->add<ui::Image>(Sprite{"art/memory/kart_arka.svg"});
    auto& h = o->add<HafizaKarti>();
    h.ic = ic;
    h.dis = dis;
    h.YuzuGoster(false);
    auto& b = o->add<ui::Button>();
    b.pressScale = 0.96f;
    b.onDown.push_back([&m, o] { m.KartSecildi(o); });   // a press turns the card at once
    return o;
}

Object* tahta(Object* ui, HafizaOyunuYonetim& m, const Duzen& d, std::vector<Object*>& kartlar) {
    Object* g = World::create("gurup" + std::to_string(d.adet), ui);
    g->add<ui::UiRect>(ui::UiRect({0, tahtaY}, {1920, 700}));
    for (int i = 0; i < d.adet; ++i) kartlar.push_back(kart(g, m, d, i));
    return g;
}

// A board button: a little card with the board's number, and the ring around the one in play.
Object* tahtaDugmesi(Object* ui, const std::string& ad, int adet, float x, std::function<void()> tik) {
    return kit::SetDugmesi(ui, ad, "art/memory/kart_on.svg", ui::UiRect().anchor({0.5f, 1}).at({x, -30}).sized({130, 169}),
                           210, adet, 72, kit::cizgi, std::move(tik));
}

Object* buyukEfektSablonu() {
    Object* t = World::createTemplate("buyukEfekt");
    auto& ps = t->add<ParticleSystem>();
    ps.looping = false;
    ps.duration = 0.3f;
    ps.burstCount = 50;
    ps.emissionRate = 0;
    ps.shapeRadius = 0.6f;
    ps.spread = 180;
    ps.startSpeed = {3.f, 7.f};
    ps.startLifetime = {0.8f, 1.3f};
    ps.startSize = {0.3f, 0.6f};
    ps.endSizeFactor = 0.3f;
    ps.gravity = {0, -3.f};
    ps.angularSpeed = {-240, 240};
    ps.picture = Sprite{"art/effects/yildizcik.svg"};
    ps.drawLayer = katman::Konfeti;
    Object* parilti = World::create("parilti", t);
    auto& p2 = parilti->add<ParticleSystem>(ps);
    p2.burstCount = 30;
    p2.picture = Sprite{"art/effects/parilti.svg"};
    t->add<ParcacikSisteminiOldur>();
    return t;
}

void buildHafizaOyunuYonetim(Scene&) {
    TahtaKamerasiKur();

    Object* yonetimNesnesi = World::create("HafizaOyunuYonetim");
    auto& m = yonetimNesnesi->add<HafizaOyunuYonetim>();
    SahneKiti kiti = SahneKitiKur(m, {.bittiBasligi = "Harika! Bütün çiftleri buldun!"});
    m.Ui = nullptr;   // the finished boards stay on show behind the finish panel

    Object* ui = kiti.ui;
    m.gurup4 = tahta(ui, m, duzenler[0], m.grup4kartlar);
    m.gurup8 = tahta(ui, m, duzenler[1], m.grup8kartlar);
    m.gurup16 = tahta(ui, m, duzenler[2], m.grup16kartlar);
    m.dortluDugme = tahtaDugmesi(ui, "DortluOyunTiklandi", 4, -230, [&m] { m.DortluOyunTiklandi(); });
    m.sekizliDugme = tahtaDugmesi(ui, "SekizliOyunTiklandi", 8, 0, [&m] { m.SekizliOyunTiklandi(); });
    m.onaltiliDugme = tahtaDugmesi(ui, "OnaltiliOyunTiklandi", 16, 230, [&m] { m.OnaltiliOyunTiklandi(); });

    for (int g = 0; g < 12; ++g) {
        auto ad = gezegenisimleri(g);
        m.gezenParcalar.push_back({ad, Sprite{std::string("art/planets/") + GezegenDosyaAdi(ad) + ".svg"}});
    }
    for (const char* r : {"roket", "astronot", "kuyruklu_yildiz", "uydu", "teleskop", "hilal", "yildiz", "ufo",
                          "uzayli", "meteor"})
        m.parcalar.push_back(Sprite{std::string("art/memory/") + r + ".svg"});

    m.kartTiklamaSesleri = {AudioClip::load("sfx/kart_cevir.ogg"), AudioClip::load("sfx/kart_cevir_2.ogg"),
                            AudioClip::load("sfx/kart_cevir_3.ogg")};
    m.kartEslesmeSesi = AudioClip::load("sfx/eslesme.ogg");
    m.buyukEfekt = buyukEfektSablonu();
}

}  // namespace

MINI_OYUN(buildHafizaOyunuYonetim, .sahneAdi = "HafizaOyunuYonetim", .kategori = tercih::SoyleVideo,
          .anlatimAnahtari = tercih::SoyleAnlatim,
          .paneller = {PanelCagrisi::Evet, PanelCagrisi::Hayir, PanelCagrisi::Yok, PanelCagrisi::Yok,
                       PanelCagrisi::Evet, PanelCagrisi::Yok});
