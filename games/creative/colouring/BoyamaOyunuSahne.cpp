// The colouring scene: the entered planet's picture in the middle (white surface, the strokes,
// its lines on top), the pens and the eraser on the left, save (top), the brush size and clear
// (bottom) on the right, the prompt and the shared overlays.
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/BakedLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/EbeveynKapisi.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/Paneller.h"
#include "frame/SahneKiti.h"
#include "frame/UiKit.h"
#include "games/creative/colouring/BoyamaDokunmaNoktalariOlustur.h"
#include "games/creative/colouring/BoyamaDokunmaNoktasi.h"
#include "games/creative/colouring/BoyamaOyunuYonetim.h"
#include "games/creative/colouring/BoyamaResimleri.h"
#include "games/creative/colouring/Cizgi.h"
#include "games/creative/colouring/Renk.h"
#include "games/creative/photo_saving/FotoKaydetme.h"
#include "planets/Gezegen.h"
#include "planets/GezegenIsimleri.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

// The picture: 8.6 world units square (of the 10 the camera shows top to bottom), a little
// below the middle so the toast fits above it.
constexpr float kResimBoyu = 8.6f;
const Vec3 kResimYeri{0, -0.2f, 0};

// Draw order inside the world's default layer: surface, baked paint, strokes, lines.
constexpr int kZeminSira = 0, kBoyaSira = 10, kCizgiSira = 20;

// The brush, in world units: from a fine line to a wide band; 0.5 (the start) is about a
// child's fingertip on a tablet.
constexpr float kFircaEnAz = 0.15f, kFircaEnCok = 1.0f;

// The touch points' and the finger marker's radii: a stroke counts the points within 0.25 of
// its middle, as wide as the starting brush paints, so what counts is what a child sees painted.
constexpr float kNoktaYaricap = 0.1f, kFareYaricap = 0.15f;

struct Kalem { const char* ad; uint32_t renk; };
// Ten bright pens a child tells apart (the colours of the pens' pictures).
const Kalem kKalemler[] = {{"Kirmizi", 0xFF5A5F}, {"Turuncu", 0xFF9F1C}, {"Sari", 0xFFD23F}, {"Yesil", 0x5BD75B},
                           {"Turkuaz", 0x2EC4B6}, {"Mavi", 0x3A86FF},    {"Mor", 0x9B5DE5},  {"Pembe", 0xFF7EB6},
                           {"Kahverengi", 0xB86B3A}, {"Siyah", 0x2B2B3A}};

std::string kucukHarf(const std::string& s) {
    std::string k = s;
    for (char& c : k) c = char(std::tolower(static_cast<unsigned char>(c)));
    return k;
}

Object* resimKur(BoyamaOyunuYonetim& m, gezegenisimleri g) {
    std::string dosya = GezegenDosyaAdi(g);
    Object* r = World::create(std::string("resim_") + dosya);
    r->localPosition = kResimYeri;
    r->layer = BoyamaOyunuYonetim::BoyamaAlani;
    r->add<GezegenIsimleri>(g);
    auto& zemin = r->add<SpriteRenderer>(Sprite{"art/colouring/" + dosya + "_zemin.svg"});
    zemin.size = {kResimBoyu, kResimBoyu};
    zemin.orderInLayer = kZeminSira;
    Object* cizgiler = World::create("cizgiler", r);
    cizgiler->localPosition = {0, 0, -0.1f};
    auto& c = cizgiler->add<SpriteRenderer>(Sprite{"art/colouring/" + dosya + "_cizgi.svg"});
    c.size = {kResimBoyu, kResimBoyu};
    c.orderInLayer = kCizgiSira;
    boyama::BoyamaAlaniEkle(r, g, kResimBoyu);
    m.boyanacakResimler.push_back(r);
    return r;
}

Object* noktaGrubu(gezegenisimleri g, Object* kok) {
    Object* grup = World::create(std::string("noktalar_") + GezegenDosyaAdi(g), kok);
    grup->localPosition = kResimYeri;
    int i = 0;
    for (Vec2 p : boyama::DokunmaNoktasiYerleri(g)) {
        Object* n = World::create("nokta" + std::to_string(i++), grup);
        Vec2 y = boyama::Yerel(p, kResimBoyu);
        n->localPosition = {y.x, y.y, 0};
        auto& c = n->add<CircleCollider2D>();
        c.isTrigger = true;
        c.radius = kNoktaYaricap;
        n->add<BoyamaDokunmaNoktasi>();
    }
    return grup;
}

Object* cizgiSablonu() {
    Object* t = World::createTemplate("cizgiSablonu");
    auto& l = t->add<LineRenderer>();
    l.roundJoins = true;
    l.capVertices = 8;
    l.orderInLayer = kBoyaSira;
    l.setWidth(0.5f);
    auto& c = t->add<Cizgi>();
    c.cizgiGorunumu = &l;
    return t;
}

Object* fare() {
    Object* f = World::create("fare");
    f->tag = "Hedef";
    f->localPosition = {0, 20, 0};   // off the picture until the first stroke
    auto& rb = f->add<Rigidbody2D>();
    rb.setGravityScale(0);
    rb.setFixedRotation(true);
    auto& c = f->add<CircleCollider2D>();
    c.isTrigger = true;
    c.radius = kFareYaricap;
    return f;
}

// A pen's or the eraser's touch area, in canvas units: 118 wide is 8.2 % of a 4:3 tablet's short
// side (the canvas is 1440 units tall there); the picture fills its width. Four columns fit left
// of the picture (which starts 464 units left of the middle).
constexpr float kKalemEn = 118.f, kKalemBoy = 226.f;
Vec2 kalemYeri(int sutun, int satir) { return {-891.f + kKalemEn * float(sutun), 247.f - kKalemBoy * float(satir)}; }

void kontroller(BoyamaOyunuYonetim& m, Object* ui) {
    // Pens in rows of four on the left, under the back button; the eraser ends the third row,
    // a column apart from the last pens.
    for (int i = 0; i < 10; ++i) {
        const Kalem& k = kKalemler[i];
        Object* d = kit::Dugme(ui, std::string("RenkSec:") + k.ad, "art/colouring/kalem_" + kucukHarf(k.ad) + ".svg",
                               ui::UiRect(kalemYeri(i % 4, i / 4), {kKalemEn, kKalemBoy}));
        auto& r = d->add<Renk>();
        r.renk = Color::rgb(k.renk);
        d->get<ui::Button>()->onClick.push_back([&m, &r] { m.RenkSec(&r); });
        m.kalemler.push_back(d);
    }
    Object* s = kit::Dugme(ui, "RenkSec:Silgi", "art/colouring/silgi.svg", ui::UiRect(kalemYeri(3, 2), {kKalemEn, kKalemBoy}));
    auto& sr = s->add<Renk>();
    sr.renk = Color{1, 1, 1, 1};   // the surface's white
    sr.silgi = true;
    s->get<ui::Button>()->onClick.push_back([&m, &sr] { m.RenkSec(&sr); });
    m.silgi = s;

    // Save at the top right and clear at the bottom right, the brush size between them: a child
    // reaching for the one never wipes the picture with the other.
    m.kaydetDugme = kit::Dugme(ui, "FotoKaydet", "art/ui/kaydet.svg", ui::UiRect({760, 380}, {160, 160}),
                               [&m] { m.FotoKaydet(); });
    m.temizleDugme = kit::Dugme(ui, "OyunuResetle", "art/ui/temizle.svg", ui::UiRect({760, -400}, {160, 160}),
                                [&m] { m.OyunuResetle(); });
    Object* fircaYeri = World::create("fircaYeri", ui);
    fircaYeri->add<ui::UiRect>(ui::UiRect({715, 130}, {170, 170}));
    fircaYeri->add<ui::Image>(Sprite{"art/colouring/firca_ince.svg"}, Color{1, 1, 1, 0.35f}).raycastTarget = false;
    m.firca = &kit::Resim(fircaYeri, "firca", "art/colouring/firca_kalin.svg", ui::UiRect().fill())->object();

    Object* sl = World::create("slider", ui);
    sl->add<ui::UiRect>(ui::UiRect({715, -110}, {380, 60}));
    sl->add<ui::Image>(Sprite{"art/ui/kaydirici_ray.svg"});
    Object* alan = World::create("kaydirmaAlani", sl);
    alan->add<ui::UiRect>().fill();
    Object* topuz = World::create("topuz", alan);
    topuz->add<ui::UiRect>().sized({124, 124});   // a fingertip wide, on a tablet too
    topuz->add<ui::Image>(Sprite{"art/ui/kaydirici_topuz.svg"});
    auto& slider = sl->add<ui::Slider>();
    slider.minValue = kFircaEnAz;
    slider.maxValue = kFircaEnCok;
    slider.handleRect = topuz;
    slider.setValueWithoutNotify(0.5f);
    slider.onValueChanged.push_back([&m](float) { m.FircaBuyukluk(); });
    m.slider = &slider;
}

void buildBoyamaOyunu(Scene&) {
    Object* kamera = World::create("MainCamera");
    auto& cam = kamera->add<Camera>();
    cam.minHalfWidth = cam.halfHeight * 16.f / 9.f;   // 4:3: the same width, more room above and below
    cam.background = Color::rgb(0x0B0A2A);

    Object* yonetimNesnesi = World::create("BoyamaOyunuYonetim");
    auto& m = yonetimNesnesi->add<BoyamaOyunuYonetim>();
    SahneKiti kiti = SahneKitiKur(m, {.bittiBasligi = "Harika! Resmi boyadın!", .anlaticiYeri = {-700, -250}});
    m.cikistaDondur = false;   // the confirmation freezes nothing: painting goes on behind it
    m.Ui = nullptr;            // the finish hides no control: painting may go on after it
    m.ui = kiti.ui;
    m.ApplicationPath = ApplicationPath::PersistentData;   // the pictures folder: a parent finds them
    yonetimNesnesi->add<EkranaMesajYazma>();

    Object* sahne = KatmanTuvali("BoyamaSahnesi", katman::Arkaplan);
    kit::Resim(sahne, "arkaplan", "art/backgrounds/uzay.svg", ui::UiRect().fill());

    // The drawing area: the square the picture fills, which the save captures.
    Object* alan = World::create("cizimAlani");
    alan->localPosition = kResimYeri;
    auto& alanResmi = alan->add<SpriteRenderer>(Sprite{"art/ui/perde.svg"});
    alanResmi.size = {kResimBoyu, kResimBoyu};
    alanResmi.color = Color{1, 1, 1, 0};
    alanResmi.orderInLayer = kZeminSira - 1;
    m.cizimAlani = alan;

    for (int i = 0; i < 12; ++i) resimKur(m, gezegenisimleri(i));

    Object* boya = World::create("boyaKatmani");
    auto& katman = boya->add<BakedLayer>();
    katman.orderInLayer = kBoyaSira;
    m.boyaKatmani = &katman;
    m.parent = World::create("cizgiler");
    m.cizgiSablonu = cizgiSablonu();
    m.fare = fare();

    Object* noktalar = World::create("dokunmaNoktalari");
    auto& olustur = noktalar->add<BoyamaDokunmaNoktalariOlustur>();
    for (int i = 0; i < 12; ++i) olustur.dokunmaNoktalari.push_back(noktaGrubu(gezegenisimleri(i), noktalar));
    m.dokunmaNoktalari = noktalar;

    kontroller(m, kiti.ui);

    // The toast over the picture's top edge; the captured picture is kept, not shown.
    m.mesajYazi = kit::Yazi(kiti.ui, "mesajYazi", "", ui::UiRect({0, 480}, {900, 100}), 60);
    m.mesajYazi->outlineWidth = 6;
    m.mesajYazi->outlineColor = kit::cizgi;
    m.mesajYazi->object().hide();
    Object* foto = World::create("cekilenFotoYeri", kiti.paneller);
    foto->add<ui::UiRect>(ui::UiRect({0, 0}, {10, 10}));
    m.cekilenFoto = kit::Resim(foto, "cekilenFoto", "", ui::UiRect({0, 0}, {10, 10}));
    foto->hide();

    // The finish panel also offers to go on painting.
    if (Object* evet = kiti.bitti.kutu->child("Evet")) evet->get<ui::UiRect>()->anchoredPosition = {170, -140};
    kit::Dugme(kiti.bitti.kutu, "BoyamayaDevamEt", "art/ui/oynat.svg", ui::UiRect({-170, -140}, {190, 190}),
               [&m] { m.BoyamayaDevamEt(); });

    IzinPaneli izin = IzinPaneliKur(kiti.paneller, [&m] { m.AnladimTiklandi(); }, [&m] { m.IptalTiklandi(); });
    m.kameraIzinPanel = izin.kameraIzinPanel;
    m.kameraIzinMesajKutusu = izin.kameraIzinMesajKutusu;
    m.fotocekmesajyazi = izin.fotocekmesajyazi;
    m.ebeveynKapisi = &EbeveynKapisiKur(kiti.paneller);
}

}  // namespace

MINI_OYUN(buildBoyamaOyunu, .sahneAdi = "BoyamaOyunuYonetim", .kategori = tercih::BoyamaOyunu,
          .anlatimAnahtari = tercih::BoyamaOyunuAnlatim,
          .paneller = {PanelCagrisi::OyunKapat, PanelCagrisi::Hayir, PanelCagrisi::Yok, PanelCagrisi::Yok,
                       PanelCagrisi::Evet, PanelCagrisi::Yok});
