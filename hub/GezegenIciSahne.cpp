// The planet hub scene: one scene for every planet; its manager shows the entered one.
#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/AnlaticiFigur.h"
#include "frame/UiKit.h"
#include "planets/Gezegen.h"
#include "hub/Karsilama.h"
#include "hub/GezegenIciYonetim.h"
#include "frame/MiniOyunTanimi.h"
#include "hub/GezegenOyunlari.h"
#include "hub/GezegenPaneliYildiz.h"
#include "hub/HubParcalari.h"
#include "hub/Madalyon.h"
#include "hub/PofitoTik.h"
#include "shell/Metinler.h"
#include "shell/OyunYonetimi.h"

using namespace engine;

namespace {

constexpr int kEnFazlaYildiz = 6;   // categories there are; a planet offers five or six

void ArkaPlan() {
    Object* uzay = World::create("arkaPlan");
    auto& s = uzay->add<SpriteRenderer>(Sprite{"art/backgrounds/uzay.svg"});
    // The layers repeat sideways, so two side by side cover any screen shape.
    // 1.4 times a 16:9 view in both directions, so a 4:3 tablet's taller view is covered too.
    s.size = {38.4f * 1.4f, 10.8f * 1.4f};
    s.tiling = {2, 1};
    s.orderInLayer = -100;
    uzay->localPosition.z = 10;
    const char* katmanlar[2] = {"art/backgrounds/yildiz_katmani_2.svg", "art/backgrounds/yildiz_katmani_1.svg"};
    const float hizlar[2] = {0.004f, 0.009f};
    for (int i = 0; i < 2; ++i) {
        Object* k = World::create(i == 0 ? "yildizKatmaniUzak" : "yildizKatmaniYakin");
        auto& ks = k->add<SpriteRenderer>(Sprite{katmanlar[i]});
        ks.size = {38.4f * 1.4f, 10.8f * 1.4f};
        ks.tiling = {2, 1};
        ks.orderInLayer = -90 + i;
        k->localPosition.z = 9 - i;
        k->add<KaydirmaKatmani>().hiz = hizlar[i];
    }
}

Object* Gezegenler() {
    Object* kok = World::create("gezegenler");
    kok->localPosition = {0.4f, -0.55f, 0};
    for (int i = 0; i < 12; ++i) {
        auto ad = gezegenisimleri(i);
        Object* g = World::create(GezegenAdi(ad), kok);
        auto& s = g->add<SpriteRenderer>(Sprite{std::string("art/planets/") + GezegenDosyaAdi(ad) + ".svg"});
        s.size = ad == gezegenisimleri::SATURN ? Vec2{6.44f, 4.6f} : Vec2{4.6f, 4.6f};
        g->add<Gezegen>().gezegenAdi = ad;
        g->add<Animator>("gezegen_salinim");
    }
    return kok;
}

// The star burst: little stars flying out, a few sparkles and a ring of light.
Object* YildizPatlamasi() {
    Object* t = World::createTemplate("yildizpatlama");
    auto& p = t->add<ParticleSystem>();
    p.picture = Sprite{"art/effects/yildizcik.svg"};
    p.looping = false;
    p.duration = 1.f;
    p.burstCount = 26;
    p.emissionRate = 0;
    p.spread = 180;
    p.startSpeed = {2.f, 5.f};
    p.startLifetime = {0.6f, 1.1f};
    p.startSize = {0.28f, 0.55f};
    p.endSizeFactor = 0.2f;
    p.gravity = {0, -4.f};
    p.angularSpeed = {-360.f, 360.f};
    p.startColor = {1, 0.95f, 0.6f, 1};
    p.endColor = {1, 1, 1, 0};
    p.orderInLayer = 200;
    t->add<OmurSuresi>().omur = 2.f;

    Object* parilti = World::create("parilti", t);
    auto& q = parilti->add<ParticleSystem>();
    q.picture = Sprite{"art/effects/parilti.svg"};
    q.looping = false;
    q.duration = 1.f;
    q.burstCount = 10;
    q.emissionRate = 0;
    q.spread = 180;
    q.startSpeed = {0.5f, 2.f};
    q.startLifetime = {0.4f, 0.8f};
    q.startSize = {0.3f, 0.6f};
    q.endSizeFactor = 0.1f;
    q.orderInLayer = 201;

    Object* halka = World::create("halka", t);
    auto& h = halka->add<SpriteRenderer>(Sprite{"art/effects/patlama.svg"});
    h.size = {2.2f, 2.2f};
    h.orderInLayer = 199;
    halka->add<Animator>("patlama_halka");
    return t;
}

std::vector<Object*> YildizSirasi(int adet) {
    Object* sira = World::create("yildizlar");
    sira->localPosition = {0, 2.85f, 0};
    std::vector<Object*> slotlar;
    const float aralik = 1.4f;
    for (int i = 0; i < adet; ++i) {
        Object* y = World::create("yildiz_" + std::to_string(i), sira);
        y->localPosition = {aralik * (float(i) - float(adet - 1) * 0.5f), 0, 0};
        auto& s = y->add<SpriteRenderer>(Sprite{"art/ui/yildiz_bos.svg"});
        s.size = {1.2f, 1.2f};
        s.orderInLayer = 20;
        auto& slot = y->add<GezegenPaneliYildiz>();
        slot.dolu = Sprite{"art/ui/yildiz_dolu.svg"};
        slot.bos = Sprite{"art/ui/yildiz_bos.svg"};
        slot.merkez = World::create("merkez", y);
        y->add<Animator>("yildiz_yuva");
        slotlar.push_back(y);
    }
    return slotlar;
}

// A plate with the game's icon, named after the operation and the scene it opens.
Object* OyunDugmesi(Object* grup, const std::string& sahne, GezegenIciYonetim* y) {
    Object* d = kit::Dugme(grup, "OyunuAc:" + sahne, "art/ui/oyun_dugme.svg", ui::UiRect({0, -45}, {230, 230}),
                           [y, sahne] { y->OyunuAc(sahne); });
    Object* ikon = World::create("ikon", d);
    ikon->add<ui::UiRect>(ui::UiRect({0, 0}, {180, 180}));
    const MiniOyunTanimi* t = MiniOyunlar::Bul(sahne);
    auto& img = ikon->add<ui::Image>(Sprite{t ? t->ikon : "art/icons/" + sahne + ".svg"});
    img.preserveAspect = true;
    img.raycastTarget = false;
    return d;
}

void buildGezegenIci(Scene&) {
    // 100 picture units a world unit and a 1080-unit-high view: the world matches the canvas.
    auto& kamera = World::create("Kamera")->add<Camera>();
    kamera.halfHeight = 5.4f;
    kamera.minHalfWidth = 5.4f * 16.f / 9.f;   // a 4:3 tablet sees more sky, never less of the sides

    Object* yonetimNesnesi = World::create("GezegenIciYonetim");
    auto& y = yonetimNesnesi->add<GezegenIciYonetim>();

    ArkaPlan();
    y.gezegenler = Gezegenler();

    // The row has a slot for every star the entered planet can earn.
    int slotSayisi = kEnFazlaYildiz;
    if (auto* oy = OyunYonetimi::Bul())
        if (auto g = GezegenBul(Kirp(oy->girilengezegenadi))) slotSayisi = YildizSlotSayisi(*g);
    y.yildizlar = YildizSirasi(slotSayisi);
    y.yildizpatlama = YildizPatlamasi();

    // The narrator stands in the world, so a tap on it reaches its touch shape.
    Object* anlaticiKok = World::create("anlatici");
    AnlaticiFigur f = AnlaticiFigurKur(anlaticiKok, {-6.7f, -2.75f}, 3.1f, "Pofito");
    y.anlaticiPofito = f.pofito;
    y.agiz = f.agiz;
    f.pofito->add<CircleCollider2D>().radius = 1.35f;
    auto& tik = f.pofito->add<PofitoTik>();
    tik.yonetim = &y;
    tik.tiklanabilir = true;

    Object* harf = World::create("harfSesKaynak");
    y.harfSesKaynak = &harf->add<SoundSource>();
    y.harfSes = AudioClip::load("sfx/harf.ogg");
    y.harfSesSeviye = 0.5f;
    y.yildizcikSes = AudioClip::load("sfx/yildiz_cik.ogg");
    y.panelAcilSes = AudioClip::load("sfx/acilir.ogg");
    y.panelKapanSes = AudioClip::load("sfx/kapanir.ogg");
    // Pofito greets the child on the body it stands on ("Mars'a hoş geldin.").
    std::string anlatim = "GezegenIci";
    if (auto* oy = OyunYonetimi::Bul())
        if (auto g = GezegenBul(Kirp(oy->girilengezegenadi)))
            if (!metin::Metin("anlatimlar", KarsilamaAnahtari(*g)).empty()) anlatim = KarsilamaAnahtari(*g);
    y.gezegenIciFullText = metin::Metin("anlatimlar", anlatim);
    y.sabitAnlatimSes = AudioClip::load(metin::SesDosyasi(anlatim));

    // --- the screen's controls ---
    Object* ui = World::create("UI");
    ui->add<ui::Canvas>();

    Object* geri = kit::Dugme(ui, "GeriDugmesineBasildi", "art/ui/geri.svg", ui::UiRect({130, -130}, {160, 160}),
                              [&y] { y.GeriDugmesineBasildi(); });
    geri->get<ui::UiRect>()->anchor({0, 1});

    Object* anlaticiDugme = kit::Dugme(ui, "AnlaticiPofitoDugme", "art/ui/anlatici.svg",
                                       ui::UiRect({-130, -130}, {160, 160}));
    anlaticiDugme->get<ui::UiRect>()->anchor({1, 1});
    auto& ad = anlaticiDugme->add<AnlaticiPofitoDugme>();
    ad.yonetim = &y;
    anlaticiDugme->get<ui::Button>()->onClick.push_back([&ad] { ad.Tiklandi(); });
    y.anlaticiPofitoDugme = &ad;

    // The planet's name and the narration box stay with the world they belong to: on a taller
    // screen (a 4:3 tablet) they keep to the middle 1080 rows, where the star row stands under
    // the name and the box beside the narrator; only the buttons go to the screen's corners.
    Object* bant = World::create("ortaBant", ui);
    auto& bantRect = bant->add<ui::UiRect>(ui::UiRect({0, 0}, {0, 1080}));
    bantRect.anchorMin = {0, 0.5f};
    bantRect.anchorMax = {1, 0.5f};

    y.gezegenAdiYazi = kit::Yazi(bant, "gezegenAdiYazi", "", ui::UiRect({0, -80}, {1100, 140}), 92, kit::krem);
    y.gezegenAdiYazi->object().get<ui::UiRect>()->anchor({0.5f, 1});
    y.gezegenAdiYazi->outlineWidth = 7;
    y.gezegenAdiYazi->outlineColor = kit::cizgi;

    Object* madalyon = World::create("gezegenMadalyon", ui);
    madalyon->add<ui::UiRect>(ui::UiRect({600, 60}, {220, 220}));
    auto& mimg = madalyon->add<ui::Image>(Sprite{"art/medals/madalyon_bos.svg"});
    mimg.preserveAspect = true;
    mimg.raycastTarget = false;
    madalyon->add<Madalyon>().madalyonlar = Madalyon::TumMadalyonlar();
    y.gezegenMadalyon = madalyon;

    Object* oyunlarDugme = kit::Dugme(ui, "OyunlarPaneliniAc", "art/ui/oyunlar.svg",
                                      ui::UiRect({-190, 190}, {250, 250}), [&y] { y.OyunlarPaneliniAc(); });
    oyunlarDugme->get<ui::UiRect>()->anchor({1, 0});
    oyunlarDugme->add<Animator>("buton_nabiz");

    // The narration box along the bottom, between the narrator and the games button (which
    // stands at the corner, 440 from the right edge at its left).
    Object* anlatimPanel = World::create("sabitanlaticiPanel", bant);
    anlatimPanel->add<ui::UiRect>(ui::UiRect({-35, 40}, {1060, 250})).anchor({0.5f, 0});
    anlatimPanel->add<ui::Image>(Sprite{"art/ui/yazi_kutusu.svg"}).raycastTarget = false;
    y.sabitAnlatimYazi = kit::Yazi(anlatimPanel, "sabitAnlatimYazi", "", ui::UiRect({0, 0}, {1030, 200}), 42, kit::cizgi);
    y.sabitAnlatimYazi->minFontSize = 28;   // a long greeting is drawn smaller, never cut off
    y.sabitAnlatimYazi->object().get<ui::UiRect>()->fill(50);
    y.sabitanlaticiPanel = anlatimPanel;
    anlatimPanel->hide();

    // The games panel: one group of buttons per planet, only the entered planet's is shown.
    kit::Overlay ov = kit::OverlayPanel(ui, "oyunlarPaneli", "oyunlarMenusu", "", {1400, 460},
                                        "art/ui/oyunlar_paneli.svg");
    y.oyunlarPaneli = ov.panel;
    y.oyunlarMenusu = ov.kutu;
    ov.baslik->object().hide();
    auto* baslik = kit::Yazi(ov.kutu, "oyunlarBaslik", "Oyunlar", ui::UiRect({0, 160}, {900, 110}), 72, kit::krem);
    baslik->outlineWidth = 6;
    baslik->outlineColor = kit::cizgi;
    for (int i = 0; i < 12; ++i) {
        auto g = gezegenisimleri(i);
        Object* grup = World::create(std::string("oyunlar_") + GezegenAdi(g), ov.kutu);
        grup->add<ui::UiRect>().fill();
        for (const auto& sahne : GezegenOyunlari(g)) OyunDugmesi(grup, sahne, &y);
        y.oyunlarDugmeleri.push_back({g, grup});
    }
    Object* kapat = kit::Dugme(ov.kutu, "OyunlarPaneliniKapat", "art/ui/hayir.svg", ui::UiRect({640, 190}, {140, 140}),
                               [&y] { y.OyunlarPaneliniKapat(); });
    (void)kapat;

    // Holds every touch while a new star or the medal is shown; the child sees through it.
    Object* koruma = World::create("korumaPanel", ui);
    koruma->add<ui::UiRect>().fill();
    auto& kimg = koruma->add<ui::Image>(Sprite{"art/ui/perde.svg"});
    kimg.color = {1, 1, 1, 0};
    kimg.raycastTarget = true;
    y.korumaPanel = koruma;
    koruma->hide();

    // The medal film, full screen over everything.
    Object* film = World::create("filmPanel", ui);
    film->add<ui::UiRect>().fill();
    auto& fimg = film->add<ui::Image>(Sprite{"art/ui/perde.svg"});
    fimg.color = Color::rgb(0x0B0A2A);
    fimg.raycastTarget = true;
    Object* player = World::create("player", film);
    player->add<ui::UiRect>().fill();
    player->add<ui::RawImage>().raycastTarget = false;
    y.player = &player->add<VideoPlayer>();
    // One medal film per planet, showing that planet's own medal.
    std::string filmDosyasi = "film/madalya_yildizlar.webm";
    if (auto* oy = OyunYonetimi::Bul())
        if (auto g = GezegenBul(Kirp(oy->girilengezegenadi)))
            filmDosyasi = std::string("film/madalya_") + GezegenDosyaAdi(*g) + ".webm";
    y.player->setClip(filmDosyasi);
    y.filmPanel = film;
    film->hide();
}

}  // namespace

ENGINE_SCENE("GezegenIci", buildGezegenIci);
