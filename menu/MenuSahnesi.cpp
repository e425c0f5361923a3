// The entry scene "Menu": a moonscape under a starry sky, the twelve bodies of the game in a
// row wider than the screen, the narrator figure standing on the ground, the medals board, the
// buttons along the top and the overlays. Every authored value of the menu lives here.
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Settings.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/AnlaticiFigur.h"
#include "frame/Paneller.h"
#include "frame/UiKit.h"
#include "frame/hareket/ArkaplanDerinlik.h"
#include "frame/hareket/HedefiTakipEt.h"
#include "games/creative/photo_booth/FotoCekmeSahne.h"
#include "games/creative/photo_booth/FotoCekmeYonetimi.h"
#include "hub/Madalyon.h"
#include "hub/Pofito.h"
#include "frame/EbeveynKapisi.h"
#include "menu/KayitUyarisi.h"
#include "menu/El.h"
#include "frame/Eslestir.h"
#include "planets/GezegenIsimleri.h"
#include "menu/GezegenleriKaydir.h"
#include "menu/MenuGezegen.h"
#include "menu/MenuSahnesi.h"
#include "menu/MenuYonetimi.h"
#include "shell/OyunYonetimi.h"
#include "menu/Spinner.h"
#include "menu/SurukleBirak.h"
#include "shell/KaliciServisler.h"
#include "shell/Metinler.h"
#include "shell/Sabitler.h"
#include "shell/Seslendirici.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "shell/SesKontrolleri.h"
#include "shell/SesYonetimi.h"

using namespace engine;
using G = gezegenisimleri;

namespace {

constexpr float kEkranGenisligi = 17.78f;   // world units across a 16:9 screen (camera 10 tall)

// The row, left to right: the Sun first (the help hand points at it), then outward.
struct GezegenTanimi {
    G isim;
    const char* resim;
    float boy;       // height in world units
    float genislik;  // width (Satürn's rings)
};
const std::array<GezegenTanimi, 12> kSira = {{
    {G::GUNES, "gunes", 3.0f, 3.0f},
    {G::MERKUR, "merkur", 1.5f, 1.5f},
    {G::VENUS, "venus", 1.9f, 1.9f},
    {G::DUNYA, "dunya", 2.0f, 2.0f},
    {G::AY, "ay", 1.35f, 1.35f},
    {G::MARS, "mars", 1.75f, 1.75f},
    {G::JUPITER, "jupiter", 2.7f, 2.7f},
    {G::SATURN, "saturn", 2.3f, 2.3f * 560.f / 400.f},
    {G::URANUS, "uranus", 2.1f, 2.1f},
    {G::NEPTUN, "neptun", 2.1f, 2.1f},
    {G::PLUTON, "pluton", 1.35f, 1.35f},
    {G::YILDIZLAR, "yildizlar", 2.2f, 2.2f},
}};
constexpr float kAra = 0.85f;          // gap between neighbours
constexpr float kSolUc = -8.2f;        // where the row's left end rests in view
constexpr float kRowY = 0.55f;

Object* dunyaResmi(const std::string& ad, Object* parent, const std::string& resim, Vec2 boyut, Vec3 konum,
                   int sira, Vec2 tekrar = {1, 1}) {
    Object* o = World::create(ad, parent);
    o->localPosition = konum;
    auto& s = o->add<SpriteRenderer>(Sprite{resim});
    s.size = boyut;
    s.tiling = tekrar;
    s.orderInLayer = sira;
    return o;
}

// Sky, far stars and near stars, each three screens wide so no edge shows while the row runs.
Object* arkaPlanKur(Object* gezegenler) {
    Object* kok = World::create("parallaxArkaPlanlar");
    auto& d = kok->add<ArkaplanDerinlik>();
    d.gezegenKaydirici = gezegenler;
    d.ParallaxScale = 0.6f;
    d.ParallaxReductionFactor = 0.15f;
    d.Smoothing = 60.f;
    const std::array<std::pair<const char*, int>, 3> katmanlar = {{
        {"art/backgrounds/yildiz_katmani_1.svg", -100},
        {"art/backgrounds/yildiz_katmani_2.svg", -200},
        {"art/backgrounds/uzay.svg", -300},
    }};
    const std::array<const char*, 3> adlar = {"yakinYildizlar", "uzakYildizlar", "gokyuzu"};
    for (size_t i = 0; i < katmanlar.size(); ++i) {
        Object* k = World::create(adlar[i], kok);
        // 1.4 times a 16:9 screen in both directions, so a 4:3 tablet's taller view is covered too.
        const float w = kEkranGenisligi * 1.4f;
        for (int j = -1; j <= 2; ++j)
            dunyaResmi("parca", k, katmanlar[i].first, {w, 14.f}, {float(j) * w, 0, 0}, katmanlar[i].second);
        d.Arkaplanlar.push_back(k);
    }
    // A few slow sparkles drifting in the sky.
    Object* parilti = World::create("parilti", kok);
    parilti->localPosition = {0, 1.5f, 0};
    auto& ps = parilti->add<ParticleSystem>();
    ps.picture = Sprite{"art/effects/parilti.svg"};
    ps.emissionRate = 2.5f;
    ps.startLifetime = {2.f, 3.5f};
    ps.startSpeed = {0.05f, 0.2f};
    ps.spread = 180.f;
    ps.shapeRadius = 9.f;
    ps.startSize = {0.15f, 0.4f};
    ps.endSizeFactor = 0.3f;
    ps.startColor = Color::rgb(0xFFF6DA, 0.9f);
    ps.endColor = Color::rgb(0xFFD23F, 0.f);
    ps.angularSpeed = {-60.f, 60.f};
    ps.orderInLayer = -50;
    return kok;
}

struct Satir {
    Object* gezegenler = nullptr;
    Object* gunes = nullptr;
    Object* solSinir = nullptr;
    Object* sagSinir = nullptr;
};

Satir gezegenSirasiKur() {
    Satir s;
    s.gezegenler = World::create("gezegenler");
    s.solSinir = World::create("solSinir", s.gezegenler);
    s.solSinir->localPosition = {kSolUc, kRowY, 0};
    float x = kSolUc + 0.3f;
    for (size_t i = 0; i < kSira.size(); ++i) {
        const GezegenTanimi& t = kSira[i];
        x += t.genislik * 0.5f;
        const std::string ad = GezegenAdi(t.isim);
        const float y = kRowY + ((i % 2) ? -0.3f : 0.3f) * (i == 0 ? 0.f : 1.f);
        Object* g = World::create(ad, s.gezegenler);
        g->localPosition = {x, y, 0};
        auto& sr = g->add<SpriteRenderer>(Sprite{std::string("art/planets/") + t.resim + ".svg"});
        sr.size = {t.genislik, t.boy};
        sr.orderInLayer = 10;
        auto& shape = g->add<CircleCollider2D>();
        shape.radius = t.boy * 0.5f * 0.92f;
        shape.isTrigger = true;
        g->add<Eslestir>(NesneTip::HEDEF);
        g->add<GezegenIsimleri>(t.isim);
        auto& mg = g->add<MenuGezegen>();
        mg.gezegenAdi = t.isim;

        Object* etiket = World::create("gezegenAdiGostergesi:" + ad, s.gezegenler);
        etiket->localPosition = {x, y - t.boy * 0.5f * 1.3f - 0.45f, 0};
        auto& tl = etiket->add<TextLabel>("", 0.6f);
        tl.color = kit::krem;
        tl.outlineWidth = 0.07f;
        tl.outlineColor = kit::cizgi;
        tl.orderInLayer = 30;
        mg.gezegenAdiGostergesi = &tl;

        if (t.isim == G::GUNES) s.gunes = g;
        x += t.genislik * 0.5f + kAra;
    }
    s.sagSinir = World::create("sagSinir", s.gezegenler);
    s.sagSinir->localPosition = {x - kAra + 0.3f, kRowY, 0};
    auto& kaydir = s.gezegenler->add<GezegenleriKaydir>();
    kaydir.solSinir = s.solSinir;
    kaydir.sagSinir = s.sagSinir;
    kaydir.hiz = 12.f;
    // Fixed marks: at rest the left end sits on the left mark, and at x = -19 the right end
    // sits on the right mark.
    kaydir.solSabit = World::create("solSabit");
    kaydir.solSabit->localPosition = {kSolUc, kRowY, 0};
    kaydir.sagSabit = World::create("sagSabit");
    kaydir.sagSabit->localPosition = {s.sagSinir->localPosition.x + GezegenleriKaydir::sagUcX, kRowY, 0};
    return s;
}

Object* pofitoKur(MenuYonetimi* menu) {
    Object* p = World::create("Pofito");
    p->localPosition = {-6.25f, -2.15f, 0};
    auto& shape = p->add<CircleCollider2D>();
    shape.radius = 1.05f;
    shape.isTrigger = true;
    p->add<Eslestir>(NesneTip::KAYNAK);
    auto& takip = p->add<HedefiTakipEt>();
    takip.hiz = 15.f;
    takip.takipYontemi = TakipYontemi::LERP;
    AnlaticiFigur f = AnlaticiFigurKur(p, {0, 0}, 2.4f, "figur");
    auto& pf = p->add<Pofito>();
    pf.pofito = f.pofito;
    pf.kuyruk = f.kuyruk;
    pf.GezegenAc = [menu](Object* g) { menu->GezegenAc(g); };
    pf.GezegenAdiBul = [](Object* g) -> std::string {
        auto* mg = g ? g->get<MenuGezegen>() : nullptr;
        return mg ? GezegenAdi(mg->gezegenAdi) : (g ? g->name : "");
    };
    HedefiTakipEt* tp = &takip;
    pf.TakipSifirla = [tp] { tp->NesneyiSifirla(); };
    return p;
}

ui::Text* etiket(Object* parent, const std::string& ad, const std::string& yazi, ui::UiRect r, float boyut) {
    ui::Text* t = kit::Yazi(parent, ad, yazi, r, boyut);
    t->outlineWidth = 4;
    t->outlineColor = kit::cizgi;
    return t;
}

// A button whose press calls the manager; `sessiz` for the ones that play their own sound.
Object* dugme(Object* parent, const std::string& ad, const std::string& resim, ui::UiRect r,
              std::function<void()> islem, bool sessiz = false) {
    Object* b = kit::Dugme(parent, ad, resim, r, std::move(islem));
    if (sessiz)
        if (auto* s = b->get<SesCal>()) s->ses = {};
    return b;
}

void ustDugmelerKur(Object* anaPanel, MenuYonetimi* m) {
    auto solUst = [](float x) { return ui::UiRect().anchor({0, 1}).at({x, -30}).sized({150, 150}); };
    auto sagUst = [](float x) { return ui::UiRect().anchor({1, 1}).at({x, -30}).sized({150, 150}); };
    dugme(anaPanel, "AyarlarPaneliniAc", "art/ui/ayarlar.svg", solUst(30), [m] { m->AyarlarPaneliniAc(); });
    Object* muzik = dugme(anaPanel, "GezegenlerSarkisiMenusunuAcKapat", "art/ui/muzik.svg", solUst(200),
                          [m] { m->GezegenlerSarkisiMenusunuAcKapat(); }, true);
    muzik->add<Animator>("buton_nabiz");
    // The photo booth: opens it, and closes it while the camera runs.
    dugme(anaPanel, "KameraAcKapat", "art/ui/kamera.svg", solUst(370), [m] {
        if (m->KameraAcKapat) m->KameraAcKapat();
    });
    dugme(anaPanel, "EmailUs", "art/ui/posta.svg", sagUst(-30), [m] { m->EmailUs(); });
    dugme(anaPanel, "GizlilikPlitikasi", "art/ui/gizlilik.svg", sagUst(-200), [m] { m->GizlilikPlitikasi(); });
    dugme(anaPanel, "OyVer", "art/ui/paylas.svg", sagUst(-370), [m] { m->OyVer(); });
    // Under the grown-ups' buttons, where a parent looks and a child does not; two short lines
    // that keep clear of the menu's instruction on a wide screen.
    KayitUyarisi* uyari =
        KayitUyarisiKur(anaPanel, "kayitUyarisi", ui::UiRect().anchor({1, 1}).at({-30, -182}).sized({260, 72}), 27);
    if (auto* t = uyari->isaret->get<ui::Text>()) t->hAlign = HAlign::Right;

    // The planets-song drop-down under the music button: watch the song, or sing along.
    Object* acilir = World::create("gezegenlerSarkisiAcilirMenu", anaPanel);
    auto& r = acilir->add<ui::UiRect>();
    r.anchorMin = r.anchorMax = {0, 1};
    r.pivot = {0.5f, 1.f};   // pops open downward from under the music button
    r.anchoredPosition = {275, -190};
    r.size = {400, 225};
    acilir->add<ui::Image>(Sprite{"art/ui/panel_kucuk.svg"});
    acilir->add<Animator>("kutu");
    dugme(acilir, "Izle", "art/ui/oynat.svg", ui::UiRect({-95, 20}, {130, 130}), [m] { m->Izle(); });
    dugme(acilir, "Soyle", "art/ui/muzik.svg", ui::UiRect({95, 20}, {130, 130}), [m] { m->Soyle(); });
    kit::Yazi(acilir, "izleYazi", "İzle", ui::UiRect({-95, -72}, {180, 50}), 36);
    kit::Yazi(acilir, "soyleYazi", "Söyle", ui::UiRect({95, -72}, {180, 50}), 36);
    m->gezegenlerSarkisiAcilirMenu = acilir;
}

void madalyaPanosuKur(Object* anaPanel, MenuYonetimi* m) {
    // The board's picture has its twelve slot marks at x = 90 + 102 i, y = 146 (of 1300x300),
    // drawn at full size: a won medal is a hand wide, its planet plain to see.
    constexpr float olcek = 1.f;
    Object* pano = World::create("madalyaPanosu", anaPanel);
    auto& r = pano->add<ui::UiRect>();
    r.anchorMin = r.anchorMax = {0.5f, 0.f};
    r.pivot = {0.5f, 0.f};
    r.anchoredPosition = {230, 14};
    r.size = {1300 * olcek, 300 * olcek};
    pano->add<ui::Image>(Sprite{"art/ui/madalya_panosu.svg"}).raycastTarget = false;
    for (int i = 0; i < 12; ++i) {
        const float x = (90.f + 102.f * float(i) - 650.f) * olcek;
        const float y = (150.f - 146.f) * olcek;
        Object* slot = World::create("madalyonlar:" + std::to_string(i), pano);
        slot->add<ui::UiRect>(ui::UiRect({x, y}, {100, 100}));
        // Under the won medal's picture: a medal still to win, faded.
        Object* soluk = World::create("solukMadalyon", slot);
        soluk->add<ui::UiRect>().fill();
        auto& simg = soluk->add<ui::Image>(Sprite{"art/medals/madalyon_bos.svg"});
        simg.raycastTarget = false;
        simg.preserveAspect = true;
        simg.color = {0.85f, 0.85f, 1.f, 0.42f};
        simg.setEnabled(false);
        m->solukMadalyonlar.push_back(soluk);
        auto& img = slot->add<ui::Image>(Sprite{"art/medals/madalyon_bos.svg"});
        img.raycastTarget = false;
        img.preserveAspect = true;
        img.setEnabled(false);
        slot->add<Animator>("madalya_slot");
        m->madalyonlar.push_back(slot);
    }
    // The flying medal rests, hidden, above the middle of the screen.
    Object* md = World::create("madalyon", anaPanel);
    md->add<ui::UiRect>(ui::UiRect({0, 60}, {150, 150}));
    md->add<ui::Image>(Sprite{"art/medals/madalyon_bos.svg"}).raycastTarget = false;
    auto& mad = md->add<Madalyon>();
    mad.madalyonlar = Madalyon::TumMadalyonlar();
    mad.baslangictaGizle = true;
    m->madalyon = md;
}

// Two rows, each an icon on the left and its control on the right (the music's loudness, the
// effects on or off), and the ✓ under them, inside the box.
void ayarlarKur(Object* ui, MenuYonetimi* m) {
    kit::Overlay ov = kit::OverlayPanel(ui, "ayarlarPaneli", "ayarlarMenusu", "Ayarlar", {960, 700});
    ov.baslik->object().get<ui::UiRect>()->anchoredPosition = {0, 240};
    m->ayarlarPaneli = ov.panel;
    m->ayarlarMenusu = ov.kutu;
    constexpr float muzikY = 95, efektY = -75, simgeX = -320;
    kit::Resim(ov.kutu, "muzikSimge", "art/ui/muzik.svg", ui::UiRect({simgeX, muzikY}, {130, 130}));
    Object* s = World::create("slider", ov.kutu);
    s->add<ui::UiRect>(ui::UiRect({90, muzikY}, {520, 60}));
    s->add<ui::Image>(Sprite{"art/ui/kaydirici_ray.svg"});
    Object* alan = World::create("kaydirmaAlani", s);
    alan->add<ui::UiRect>().fill();
    // The handle spans the track's height plus its own: 60 + 70 tall, 130 wide, a 130 circle
    // that a small finger finds at once.
    Object* topuz = World::create("topuz", alan);
    topuz->add<ui::UiRect>().sized({130, 70});
    topuz->add<ui::Image>(Sprite{"art/ui/kaydirici_topuz.svg"}).preserveAspect = true;
    auto& sl = s->add<ui::Slider>();
    sl.handleRect = topuz;
    s->add<SesDugme>();

    kit::Resim(ov.kutu, "efektSimge", "art/ui/ses_efektleri.svg", ui::UiRect({simgeX, efektY}, {130, 130}));
    kit::Yazi(ov.kutu, "efektYazi", "Ses efektleri", ui::UiRect({-20, efektY}, {400, 70}), 48);
    Object* sw = kit::Dugme(ov.kutu, "AcikKapaliDugme", "art/ui/ses_acik.svg", ui::UiRect({285, efektY}, {140, 140}));
    auto& ak = sw->add<AcikKapaliDugme>();
    ak.acik = Sprite{"art/ui/ses_acik.svg"};
    ak.kapali = Sprite{"art/ui/ses_kapali.svg"};

    dugme(ov.kutu, "AyarlarPaneliniKapat", "art/ui/evet.svg", ui::UiRect({0, -235}, {130, 130}),
          [m] { m->AyarlarPaneliniKapat(); });
    KayitUyarisiKur(ov.kutu, "ayarlarKayitUyarisi", ui::UiRect({0, 178}, {820, 44}), 32);
}

void internetKur(Object* ui, MenuYonetimi* m) {
    kit::Overlay ov = kit::OverlayPanel(ui, "internetPanel", "internetMenusu", metin::Yazi("InternetYokBaslik"),
                                        {760, 430}, "art/ui/panel_kucuk.svg");
    ov.baslik->object().get<ui::UiRect>()->anchoredPosition = {0, 125};
    ui::Text* yazi = kit::Yazi(ov.kutu, "internetYazi", metin::Yazi("InternetYokYazi"), ui::UiRect({0, 5}, {620, 130}), 40);
    PaneliSeslendir(ov, {}).yazilar.push_back(yazi);
    dugme(ov.kutu, "InternetPaneliniKapat", "art/ui/evet.svg", ui::UiRect({0, -140}, {120, 120}),
          [m] { m->InternetPaneliniKapat(); });
    m->internetPanel = ov.panel;
    m->internetMenusu = ov.kutu;
}

// The grown-ups' gate of the three links.
void ebeveynKapisiKur(Object* ui, MenuYonetimi* m) {
    EbeveynKapisi& kapi = EbeveynKapisiKur(ui);
    kapi.kapandi = [m] { m->EbeveynKapisiKapandi(); };
    m->ebeveynKapisi = &kapi;
}

void cikisKur(Object* ui, MenuYonetimi* m) {
    CikisOnayi ov = CikisOnayiKur(ui, "cikisPanel", "cikisMenusu", &m->object(), true);
    m->cikisPanel = ov.panel;
    m->cikisMenusu = ov.kutu;
}

// Shown in the video panel when a song cannot be had; the panel then closes by itself.
void sarkiHataMesajiKur(Object* panel, MenuYonetimi* m) {
    Object* mesaj = World::create("videoHataMesaji", panel);
    mesaj->add<ui::UiRect>(ui::UiRect({0, 0}, {900, 300}));
    mesaj->add<ui::Image>(Sprite{"art/ui/panel_kucuk.svg"}).raycastTarget = false;
    ui::Text* yazi = kit::Yazi(mesaj, "videoHataYazi", metin::Yazi("SarkiAcilamadi"), ui::UiRect({0, 0}, {760, 200}), 48);
    mesaj->add<SesliPanel>().yazilar.push_back(yazi);
    mesaj->hide();
    m->videoHataMesaji = mesaj;
}

void videoKur(Object* ui, MenuYonetimi* m) {
    Object* panel = World::create("videoPanel", ui);
    panel->add<ui::UiRect>().fill();
    panel->add<ui::Image>(Sprite{"art/ui/perde.svg"}).raycastTarget = true;
    // A dark screen for the film, darker than the dimmer around it.
    Object* ekranPlakasi = World::create("videoEkrani", panel);
    ekranPlakasi->add<ui::UiRect>(ui::UiRect({0, -20}, {1620, 920}));
    ekranPlakasi->add<ui::Image>(Sprite{"art/ui/perde.svg"}).raycastTarget = false;
    Object* video = World::create("video", panel);
    video->add<ui::UiRect>(ui::UiRect({0, -20}, {1600, 900}));
    auto& raw = video->add<ui::RawImage>();
    raw.raycastTarget = false;
    auto& player = video->add<StreamingVideoPlayer>();
    // In front of the picture, which stays black until the song's first frame.
    Object* donen = World::create("yukleniyor", panel);
    donen->add<ui::UiRect>(ui::UiRect({0, 0}, {260, 260}));
    donen->add<ui::Image>(Sprite{"art/backgrounds/gecis_gezegen.svg"}).raycastTarget = false;
    auto& sp = panel->add<Spinner>();
    sp.Progress = donen;
    sp.RotationSpeed = -90.f;
    m->videoYukleniyor = donen;
    sarkiHataMesajiKur(panel, m);
    dugme(panel, "VideoKapatTiklandi", "art/ui/hayir.svg", ui::UiRect().anchor({1, 1}).at({-30, -30}).sized({140, 140}),
          [m] { m->VideoKapatTiklandi(); });
    m->videoPanel = panel;
    m->youtubePlayer = &player;
    m->videoResmi = &raw;
    panel->hide();
}

// For developers: every registered scene one press away (settings "gelistiriciMenusu=1").
void gelistiriciSeridiKur(Object* ui) {
    Object* serit = World::create("gelistiriciMenusu", ui);
    serit->add<ui::UiRect>().anchor({0.5f, 0.5f}).sized({1900, 1000});
    int i = 0;
    for (const std::string& ad : SceneManager::registeredNames()) {
        if (ad == "Menu") continue;
        const float x = -760.f + float(i % 5) * 380.f, y = 300.f - float(i / 5) * 90.f;
        Object* b = World::create("SahneAc:" + ad, serit);
        b->add<ui::UiRect>(ui::UiRect({x, y}, {360, 80}));
        b->add<ui::Image>(Sprite{"art/ui/mesaj_kutusu.svg"});
        b->add<ui::Button>().onClick.push_back([ad] {
            if (!SahneYuklemeYonetimi::ornek || SahneYuklemeYonetimi::ornek->degisiyor()) return;
            ekran::Yaz(ekran::SahneYuklemeAni);
            SahneYuklemeYonetimi::ornek->OncekiSahneyiKaldirYeniSahneYukle(ad);
        });
        kit::Yazi(b, "yazi", ad, ui::UiRect().fill(), 28);
        ++i;
    }
}

void buildMenu(Scene&) {
    if (!OyunYonetimi::Bul()) MenuYonetimi::TercihleriSilinecekseSil();   // the run starts here
    KaliciServisleriKur();
    MenuPanelleriniKaydet();

    World::create("Kamera")->add<Camera>().minHalfWidth = 5.f * 16.f / 9.f;   // 4:3: more sky, same row

    Object* yonetimNesnesi = World::create("MenuYonetimi");
    auto* m = &yonetimNesnesi->add<MenuYonetimi>();
    World::create("SurukleBirak")->add<SurukleBirak>();

    Satir satir = gezegenSirasiKur();
    m->gunes = satir.gunes;
    m->parallaxArkaPlanlar = arkaPlanKur(satir.gezegenler);
    m->zemin = dunyaResmi("zemin", nullptr, "art/backgrounds/zemin_ay.svg", {kEkranGenisligi * 1.3f, 2.8f},
                          {0, -5.f + 1.35f, 0}, -10);
    // More moon below it for the taller view of a 4:3 tablet (its top edge hides under the first).
    dunyaResmi("zeminAlti", m->zemin, "art/backgrounds/zemin_ay.svg", {kEkranGenisligi * 1.3f, 2.8f}, {0.7f, -2.f, 0},
               -11);

    Object* pofito = pofitoKur(m);
    m->pofito = pofito;
    satir.gezegenler->get<GezegenleriKaydir>()->pofito = pofito;

    Object* el = dunyaResmi("el", nullptr, "art/ui/yardim_eli.svg", {1.7f, 1.87f}, {-6.25f, -2.15f, -1.f}, 300);
    el->add<El>().sure = 1.2f;
    m->el = el;

    Object* ui = World::create("UI");
    ui->add<ui::Canvas>();
    Object* ana = World::create("anaPanel", ui);
    ana->add<ui::UiRect>().fill();
    m->anaPanel = ana;

    // The title, the explanation and the medals board keep their places beside the planets and
    // the figure: on a taller screen (a 4:3 tablet) they stay in the middle 1080 rows with the
    // world, and only the corner buttons go to the screen's edges.
    Object* bant = World::create("ortaBant", ana);
    bant->add<ui::UiRect>(ui::UiRect({0, 0}, {0, 1080})).anchorMin = {0, 0.5f};
    bant->get<ui::UiRect>()->anchorMax = {1, 0.5f};
    ui::Text* baslik = etiket(bant, "baslik", "Pofito Gezegenler", ui::UiRect().anchor({0.5f, 1}).at({0, -40}).sized({1000, 110}), 84);
    baslik->outlineWidth = 6;
    ui::Text* aciklama = etiket(bant, "aciklamaYazi", metin::Yazi("MenuAciklama"),
                                ui::UiRect().anchor({0.5f, 1}).at({0, -150}).sized({1100, 70}), 50);
    aciklama->color = Color::rgb(0xFFD23F);
    m->aciklamaYazi = &aciklama->object();

    ustDugmelerKur(ana, m);
    madalyaPanosuKur(bant, m);
    ayarlarKur(ui, m);
    internetKur(ui, m);
    ebeveynKapisiKur(ui, m);
    cikisKur(ui, m);
    videoKur(ui, m);
    // The booth stands over the menu: the drags wait behind it, and the back key on its screen
    // states goes to it.
    FotoCekmeYonetimi* kabin = FotoKabiniKur(ui, [m](bool onde) { m->pause = onde; });
    m->kameraPanel = kabin->fotoPanel;
    m->fotoYonetim = kabin;
    m->KameraAcKapat = [kabin] { kabin->KameraAcKapat(); };
    m->IzinIptalTiklandi = [kabin] { kabin->IptalTiklandi(); };
    if (settings().getBool("gelistiriciMenusu", false)) gelistiriciSeridiKur(ui);
}
}  // namespace

void MenuPanelleriniKaydet() {
    PanelDagitimi::Kaydet("MenuYonetimi", PanelDugmesi::CikisTiklandi,
                          [](Component& c) { static_cast<MenuYonetimi&>(c).Cikis(); });
    PanelDagitimi::Kaydet("MenuYonetimi", PanelDugmesi::IptalTiklandi,
                          [](Component& c) { static_cast<MenuYonetimi&>(c).Iptal(); });
}

ENGINE_SCENE("Menu", buildMenu);
