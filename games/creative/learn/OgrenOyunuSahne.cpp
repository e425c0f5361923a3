// The learn game's scene: the entered planet large on the left with its name above, the four
// fact buttons on the right, the text box along the bottom.
#include "engine/audio/SoundSource.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/SahneKiti.h"
#include "frame/UiKit.h"
#include "games/creative/learn/OgrenDugme.h"
#include "games/creative/learn/OgrenOyunuYonetim.h"
#include "planets/Gezegen.h"
#include "shell/Metinler.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

// Seconds between two typed letters: a little slower than the narration, so a child who
// follows the letters can keep up; the voice still ends after the typing for every fact.
constexpr float kHarfSuresi = 0.07f;

// One planet object per body, each with its four facts from texts/ogren.tsv.
Object* IcGezegenler(Object* parent) {
    Object* kok = World::create("icGezegenler", parent);
    kok->add<ui::UiRect>().fill();
    for (int i = 0; i < 12; ++i) {
        auto ad = gezegenisimleri(i);
        Object* g = World::create(GezegenAdi(ad), kok);
        bool halkali = ad == gezegenisimleri::SATURN;
        g->add<ui::UiRect>(ui::UiRect({-430, 20}, halkali ? Vec2{700, 500} : Vec2{540, 540}));
        auto& img = g->add<ui::Image>(Sprite{std::string("art/planets/") + GezegenDosyaAdi(ad) + ".svg"});
        img.preserveAspect = true;
        img.raycastTarget = false;
        g->add<Animator>("gezegen_salinim");
        auto& gz = g->add<Gezegen>();
        gz.gezegenAdi = ad;
        for (int n = 1; n <= 4; ++n) {
            std::string anahtar = std::string("ogren_") + GezegenDosyaAdi(ad) + "_" + std::to_string(n);
            OgrenSinif s;
            s.cumle = metin::Metin("ogren", anahtar);
            s.cumleses = AudioClip::load(metin::SesDosyasi(anahtar));
            s.sure = kHarfSuresi;
            gz.ogrenCumleler.push_back(std::move(s));
        }
    }
    return kok;
}

Object* OgrenDugmesi(Object* parent, OgrenOyunuYonetim& m, int id, Vec2 yer) {
    // The glow sits behind the button and pulses while it waits to be touched.
    Object* efekt = World::create("efekt" + std::to_string(id + 1), parent);
    efekt->add<ui::UiRect>(ui::UiRect(yer, {300, 300}));
    efekt->add<ui::Image>(Sprite{"art/effects/parilti.svg"}, Color{1, 1, 1, 0.9f}).raycastTarget = false;
    efekt->add<Animator>("buton_nabiz");
    Object* d = kit::Dugme(parent, "DugmeTiklandi:" + std::to_string(id + 1), "art/learn/ogren_kapali.svg",
                           ui::UiRect(yer, {210, 210}));
    auto& b = d->add<OgrenDugme>();
    b.id = id;
    b.acik = Sprite{"art/learn/ogren_acik.svg"};
    b.kapali = Sprite{"art/learn/ogren_kapali.svg"};
    b.efekt = efekt;
    d->get<ui::Button>()->onClick.push_back([&m, d] { m.DugmeTiklandi(d); });
    return d;
}

void buildOgrenOyunu(Scene&) {
    auto& cam = World::create("MainCamera")->add<Camera>();
    cam.background = Color::rgb(0x0B0A2A);

    Object* yonetimNesnesi = World::create("OgrenOyunuYonetim");
    auto& m = yonetimNesnesi->add<OgrenOyunuYonetim>();
    SahneKiti kiti = SahneKitiKur(m, {.bittiBasligi = "Harika! Dört bilgiyi de öğrendin!", .bittiKutusuYeri = {0, 95}});
    m.cikistaDondur = false;   // the confirmation only asks; nothing here runs on its own
    m.Ui = nullptr;            // no controls are hidden at the finish
    m.anlatimBilgi = m.fullText;

    Object* sahne = KatmanTuvali("OgrenSahnesi", katman::Arkaplan);
    kit::Resim(sahne, "arkaplan", "art/backgrounds/uzay.svg", ui::UiRect().fill());
    m.icGezegenler = IcGezegenler(sahne);

    Object* ui = kiti.ui;
    m.gezegenAdiYazi = kit::Yazi(ui, "gezegenAdiYazi", "", ui::UiRect().anchor({0.5f, 1}).at({0, -40}).sized({1000, 130}), 88);
    m.gezegenAdiYazi->outlineWidth = 7;
    m.gezegenAdiYazi->outlineColor = kit::cizgi;

    const Vec2 yerler[4] = {{300, 200}, {590, 200}, {300, -80}, {590, -80}};
    m.d1 = OgrenDugmesi(ui, m, 0, yerler[0]);
    m.d2 = OgrenDugmesi(ui, m, 1, yerler[1]);
    m.d3 = OgrenDugmesi(ui, m, 2, yerler[2]);
    m.d4 = OgrenDugmesi(ui, m, 3, yerler[3]);

    Object* kutu = World::create("yaziKutusu", ui);
    kutu->add<ui::UiRect>(ui::UiRect().anchor({0.5f, 0}).at({0, 30}).sized({1500, 260}));
    kutu->add<ui::Image>(Sprite{"art/ui/yazi_kutusu.svg"}).raycastTarget = false;
    m.yazi = kit::Yazi(kutu, "yazi", "", ui::UiRect().fill(45), 50, kit::cizgi);
    m.yazi->minFontSize = 32;   // a long fact is drawn smaller, never cut off

    m.ogrenSesKaynak = &World::create("ogrenSesKaynak", yonetimNesnesi)->add<SoundSource>();
}

}  // namespace

MINI_OYUN(buildOgrenOyunu, .sahneAdi = "OgrenOyunuYonetim", .kategori = tercih::OgrenOyunu,
          .anlatimAnahtari = tercih::OgrenOyunuAnlatim,
          .paneller = {PanelCagrisi::Evet, PanelCagrisi::Hayir, PanelCagrisi::Yok, PanelCagrisi::Yok,
                       PanelCagrisi::Evet, PanelCagrisi::Yok});
