#include "frame/SahneKiti.h"

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawLayers.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/AnlaticiFigur.h"
#include "frame/MiniOyun.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/Paneller.h"
#include "shell/KaliciServisler.h"
#include "shell/Metinler.h"
#include "shell/OyunYonetimi.h"

using namespace engine;

namespace {

void katmanlar() {
    auto& d = drawLayers();
    d.setOrder(katman::Arkaplan, -10);
    d.setOrder(katman::OyunUI, 10);
    d.setOrder(katman::Anlatim, 20);
    d.setOrder(katman::Paneller, 30);
    d.setOrder(katman::Konfeti, 25);
    d.setOrder(katman::Yildiz, 50);
}

void cerceveSesleri(MiniOyun& m, const MiniOyunTanimi* t) {
    m.harfSesKaynak = &World::create("harfSesKaynak", &m.object())->add<SoundSource>();
    m.harfSes = AudioClip::load("sfx/harf.ogg");
    m.oyunMuzik = AudioClip::load("music/oyun_muzik.ogg");
    m.basariliSes = AudioClip::load("sfx/basari.ogg");
    m.konfetiSes = AudioClip::load("sfx/konfeti.ogg");
    m.cosku1Ses = AudioClip::load("sfx/cosku_1.ogg");
    m.cosku2Ses = AudioClip::load("sfx/cosku_2.ogg");
    if (t) {
        m.anlatimSes = AudioClip::load(metin::SesDosyasi(t->metinAnahtari));
        m.fullText = metin::Metin("anlatimlar", t->metinAnahtari);
    }
}

// The text box along the bottom and the narrator beside it; a see-through dimmer holds the
// game's controls while Pofito talks.
void anlatim(MiniOyun& m, SahneKiti& k, const SahneKitiAyarlari& a) {
    k.anlatimKatmani = KatmanTuvali("AnlatimKatmani", katman::Anlatim);
    Object* ap = World::create("anlaticiPanel", k.anlatimKatmani);
    ap->add<ui::UiRect>().fill();
    ap->add<ui::Image>(Sprite{"art/ui/perde.svg"}, Color{1, 1, 1, 0.35f});
    Object* kutu = World::create("anlatimKutusu", ap);
    kutu->add<ui::UiRect>(ui::UiRect()
                              .anchor({0.5f, 0})
                              .at(a.anlatimKutusuYeri)
                              .sized(a.anlatimKutusuBoyu));
    kutu->add<ui::Image>(Sprite{"art/ui/yazi_kutusu.svg"});
    m.anlatimYazi = kit::Yazi(kutu, "anlatimYazi", "", ui::UiRect().fill(50), 44, kit::cizgi);
    m.anlatimYazi->hAlign = HAlign::Left;
    m.anlatimYazi->minFontSize = 30;   // a long narration is drawn smaller, never cut off
    m.anlaticiPanel = ap;
    ap->hide();
    auto figur = AnlaticiFigurKur(k.anlatimKatmani, a.anlaticiYeri, a.anlaticiBoyu);
    figur.pofito->get<ui::UiRect>()->anchor({0.5f, 0.5f});
    m.pofito = figur.pofito;
    m.agiz = figur.agiz;
}

void paneller(MiniOyun& m, SahneKiti& k, const SahneKitiAyarlari& a) {
    Object* yonetimNesnesi = &m.object();
    k.paneller = KatmanTuvali("Paneller", katman::Paneller);
    Object* koruma = World::create("korumaPaneli", k.paneller);
    koruma->add<ui::UiRect>().fill();
    koruma->add<ui::Image>(Sprite{"art/ui/perde.svg"}, Color{1, 1, 1, 0});
    m.korumaPaneli = koruma;

    // The lose panel first: leaving from it asks with the exit question drawn above it. Why the
    // child lost comes first, with a picture of it, then the question and the two choices.
    if (a.kaybettinPaneli) {
        k.yeniden = kit::OverlayPanel(k.paneller, "yenidenPaneli", "yenidenMenusu", a.kaybettinBasligi, {1100, 720});
        k.yeniden.baslik->fontSize = 54;
        k.yeniden.baslik->object().get<ui::UiRect>()->anchoredPosition = {0, 70};
        auto& yp = k.yeniden.panel->add<YenidenOynaPaneli>();
        yp.yonetim = yonetimNesnesi;
        m.kaybetmeResmi = kit::Resim(k.yeniden.kutu, "kaybetmeResmi", "art/effects/patlama.svg",
                                     ui::UiRect({-330, 215}, {150, 150}));
        m.kaybetmeResmi->preserveAspect = true;
        m.kaybetmeNedeniYazi = kit::Yazi(k.yeniden.kutu, "kaybetmeNedeniYazi", "", ui::UiRect({90, 215}, {640, 110}), 58,
                                         Color::rgb(0xFFD23F));
        m.kaybetmeNedeniYazi->outlineWidth = 4;
        m.kaybetmeNedeniYazi->outlineColor = kit::cizgi;
        SesliSecenek tekrar = SecenekDugmesi(k.yeniden.kutu, "TekararDeneDugmesineBasildi", "art/ui/tekrar.svg",
                                             {180, -110}, 180, "KaybettinTekrar", [&yp] { yp.YenidenOyna(); });
        // The dimmer covers the game's back button, so the panel brings its own.
        SesliSecenek geri = SecenekDugmesi(k.yeniden.kutu, "GeriDugmesineBasildi:yeniden", "art/ui/geri.svg",
                                           {-200, -110}, 180, "KaybettinGeri", [&m] { m.GeriDugmesineBasildi(); });
        auto& sp = PaneliSeslendir(k.yeniden, {geri, tekrar});
        sp.yazilar.insert(sp.yazilar.begin(), m.kaybetmeNedeniYazi);
        m.yenidenPaneli = k.yeniden.panel;
        m.yenidenMenusu = k.yeniden.kutu;
        m.basarisizSes = AudioClip::load("sfx/basarisiz.ogg");
        m.KaybetmeNedeni("");
    }

    CikisOnayi cikis = CikisOnayiKur(k.paneller, "cikisPaneli", "cikisMenusu", yonetimNesnesi);
    m.cikisPaneli = cikis.panel;
    m.cikisMenusu = cikis.kutu;

    // The pause asks whether to rest; its two choices carry their names, as the exit's do.
    if (m.pauseVar) {
        k.pause = kit::OverlayPanel(k.paneller, "pausePaneli", "pauseMenusu", metin::Yazi("PauseSorusu"), {1000, 620});
        k.pause.baslik->fontSize = 56;
        auto& pp = k.pause.panel->add<PausePaneli>();
        pp.yonetim = yonetimNesnesi;
        SesliSecenek bastan = SecenekDugmesi(k.pause.kutu, "YenidenOyna", "art/ui/tekrar.svg", {-210, -50}, 180,
                                             "PauseYeniden", [&pp] { pp.YenidenOyna(); });
        SesliSecenek devam = SecenekDugmesi(k.pause.kutu, "PauseKapat", "art/ui/oynat.svg", {210, -50}, 180,
                                            "PauseDevam", [&pp] { pp.PauseKapat(); });
        PaneliSeslendir(k.pause, {bastan, devam});
        m.pausePaneli = k.pause.panel;
        m.pauseMenusu = k.pause.kutu;
    }

    // The finish tells what was won: one big star when this finish gave it, a quiet star with a
    // line saying it is already the child's when it was won before. The confetti rains behind
    // the box (its layer is under the panels'), so the title stays readable; the dimmer is
    // lighter here, so the rain shows around the box.
    // The game's title is said by its line in the texts table (Bitti_<scene>): a title changed
    // here without its line there has no voice, and the panel texts' test says so.
    k.bitti = kit::OverlayPanel(k.paneller, "bittiPaneli", "bittiMenusu", a.bittiBasligi, {1200, 580});
    k.bitti.baslik->fontSize = 54;
    k.bitti.panel->get<ui::Image>()->color.a = 0.45f;
    k.bitti.kutu->get<ui::UiRect>()->anchoredPosition = a.bittiKutusuYeri;
    auto& bp = k.bitti.panel->add<OyunBittiPaneli>();
    bp.yonetim = yonetimNesnesi;
    SesliSecenek tamam = SecenekDugmesi(k.bitti.kutu, "Evet", "art/ui/evet.svg", {0, -115}, 150, "BittiTamam",
                                        [&bp] { bp.Evet(); });
    m.yeniYildiz = &kit::Yildiz(k.bitti.kutu, "yeniYildiz", ui::UiRect({-290, 20}, {210, 210}))->object();
    kit::Yazi(m.yeniYildiz, "yazi", metin::Yazi("BittiYildizKazandin"), ui::UiRect({440, 0}, {640, 120}), 48, kit::krem);
    Object* onceden = World::create("kazanilmisYildiz", k.bitti.kutu);
    onceden->add<ui::UiRect>(ui::UiRect({0, 20}, {800, 200}));
    kit::Yildiz(onceden, "yildiz", ui::UiRect({-290, 0}, {130, 130}))->color = Color{1, 1, 1, 0.55f};
    kit::Yazi(onceden, "yazi", metin::Yazi("BittiYildizZatenSenin"), ui::UiRect({80, 0}, {600, 120}), 44, kit::krem);
    auto& sp = PaneliSeslendir(k.bitti, {tamam});
    for (Object* o : {m.yeniYildiz, onceden})
        if (auto* y = o->child("yazi")) sp.yazilar.push_back(y->get<ui::Text>());
    m.kazanilmisYildiz = onceden;
    m.bittiPaneli = k.bitti.panel;
    m.bittiMenusu = k.bitti.kutu;
}

// Confetti over the finish panel: six emitters, one per confetti shape, played together.
ParticleSystem* konfeti() {
    Object* yagmur = World::create("yagmur");
    yagmur->localPosition = {0, 6, 0};
    auto& ps = yagmur->add<ParticleSystem>();
    ps.playOnStart = false;
    ps.looping = false;
    ps.duration = 2.5f;
    ps.burstCount = 60;
    ps.emissionRate = 70;
    ps.shapeRadius = 9;
    ps.direction = -90;
    ps.spread = 25;
    ps.startSpeed = {2.5f, 5.f};
    ps.startLifetime = {3.f, 4.f};
    ps.startSize = {0.25f, 0.4f};
    ps.gravity = {0, -1.5f};
    ps.angularSpeed = {-360, 360};
    ps.startRotation = {0, 360};
    ps.startColor = {1, 1, 1, 1};
    ps.endColor = {1, 1, 1, 0.6f};
    ps.picture = Sprite{"art/effects/konfeti_3.svg"};
    ps.drawLayer = katman::Konfeti;
    for (int i : {1, 2, 4, 5, 6}) {
        Object* parca = World::create("yagmurParca", yagmur);
        auto& p2 = parca->add<ParticleSystem>(ps);
        p2.burstCount = ps.burstCount / 3;
        p2.emissionRate = ps.emissionRate / 3;
        p2.picture = Sprite{"art/effects/konfeti_" + std::to_string(i) + ".svg"};
    }
    ps.burstCount /= 3;
    ps.emissionRate /= 3;
    return &ps;
}

void standartDugmeler(MiniOyun& m, SahneKiti& k) {
    k.geriDugme = kit::Dugme(k.ui, "GeriDugmesineBasildi", "art/ui/geri.svg",
                             ui::UiRect().anchor({0, 1}).at({40, -30}).sized({150, 150}),
                             [&m] { m.GeriDugmesineBasildi(); });
    k.anlatDugme = kit::Dugme(k.ui, "AnlatDugme", "art/ui/anlatici.svg",
                              ui::UiRect().anchor({0, 1}).at({210, -30}).sized({150, 150}), [&m] { m.AnlatDugme(); });
    if (m.pauseVar)
        k.pauseDugme = kit::Dugme(k.ui, "PauseDugmesineBasildi", "art/ui/duraklat.svg",
                                  ui::UiRect().anchor({1, 1}).at({-40, -30}).sized({150, 150}),
                                  [&m] { m.PauseDugmesineBasildi(); });
}

}  // namespace

Object* KatmanTuvali(const std::string& ad, const std::string& drawLayer) {
    Object* o = World::create(ad);
    auto& c = o->add<ui::Canvas>();
    c.overlay = false;
    c.drawLayer = drawLayer;
    return o;
}

SahneKiti SahneKitiKur(MiniOyun& m, const SahneKitiAyarlari& ayar) {
    // Opened on its own (tests, the command line): bring the run's services along.
    if (!OyunYonetimi::Bul()) KaliciServisleriKur();
    katmanlar();
    const MiniOyunTanimi* t = MiniOyunlar::Bul(m.object().name);
    if (t) {
        m.anlatimprefs = t->anlatimAnahtari;
        m.kategori = t->kategori;
        m.pauseVar = t->pauseVar;
    }
    SahneKiti k;
    k.ui = KatmanTuvali("Ui", katman::OyunUI);
    m.Ui = k.ui;
    if (ayar.standartDugmeler) standartDugmeler(m, k);
    cerceveSesleri(m, t);
    anlatim(m, k, ayar);
    paneller(m, k, ayar);
    m.yagmur = konfeti();
    Object* yildizKatmani = KatmanTuvali("YildizKatmani", katman::Yildiz);
    auto* yildiz = kit::Yildiz(yildizKatmani, "yildizAnimasyon", ui::UiRect({0, 350}, {200, 200}));
    yildiz->object().add<Animator>("yildiz");
    m.yildizAnimasyon = &yildiz->object();
    return k;
}

Camera& TahtaKamerasiKur() {
    Object* kamera = World::create("MainCamera");
    auto& cam = kamera->add<Camera>();
    cam.halfHeight = 5.4f;
    cam.minHalfWidth = cam.halfHeight * 16.f / 9.f;
    cam.background = Color::rgb(0x0B0A2A);
    Object* arka = World::create("uzay");
    arka->localPosition = {0, 0, 10};
    auto& ar = arka->add<SpriteRenderer>(Sprite{"art/backgrounds/uzay.svg"});
    ar.size = {25.6f, 14.4f};   // covers a 20:9 phone's width and a 4:3 tablet's height
    ar.drawLayer = katman::Arkaplan;
    return cam;
}
