// The jigsaw scene: every planet's two piece sets on their board (only the entered planet's is
// shown), the scatter spots, the set buttons, the drag controller, the narration and the
// shared overlays. The pieces' pictures, boxes and outlines come from the picture kit.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Asset.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/Eslestir.h"
#include "frame/MiniOyunTanimi.h"
#include "frame/SahneKiti.h"
#include "frame/UiKit.h"
#include "frame/hareket/ParcacikSisteminiOldur.h"
#include "games/creative/jigsaw/DagitmaYerleri.h"
#include "games/creative/jigsaw/Golge.h"
#include "games/creative/jigsaw/PuzzleGezegen.h"
#include "games/creative/jigsaw/PuzzleParca.h"
#include "games/creative/jigsaw/PuzzleSurukleBirak.h"
#include "games/creative/jigsaw/YapBozOyunuYonetim.h"
#include "planets/Gezegen.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

constexpr float px = 0.01f;          // world units per reference pixel (the camera shows 1080 of them)
constexpr float solKenar = -9.1f;    // the board's left edge: a little in from a 16:9 view's edge
constexpr float tahtaY = -0.6f;      // the board's centre height, under the set buttons
constexpr float kTahtaEnCok = 6.f;   // the widest board, in world units

struct ParcaBilgisi {
    Vec2 merkez, boy;                // picture box, in pixels from the board's centre, y down
    std::vector<Vec2> sekil;         // outline, in pixels from the box's centre, y down
};

std::vector<std::string> satirlar(const std::string& dosya) {
    std::istringstream in(asset::readAll(dosya).value_or(""));
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (!l.empty() && l[0] != '#') out.push_back(l);
    }
    return out;
}

// The pieces of the kit, by file name. A missing or broken line leaves that piece out; a
// planet whose set is incomplete gets no puzzle rather than a puzzle that cannot be finished.
std::map<std::string, ParcaBilgisi> parcaBilgileri() {
    std::map<std::string, ParcaBilgisi> out;
    for (auto& l : satirlar("art/jigsaw/parcalar.txt")) {
        std::istringstream ls(l);
        std::string dosya;
        ParcaBilgisi b;
        if (ls >> dosya >> b.merkez.x >> b.merkez.y >> b.boy.x >> b.boy.y) out[dosya] = b;
    }
    for (auto& l : satirlar("art/jigsaw/sekiller.txt")) {
        std::istringstream ls(l);
        std::string dosya;
        int n = 0;
        if (!(ls >> dosya >> n) || !out.count(dosya) || n < 3 || n > 1000) continue;
        std::vector<Vec2> s;
        Vec2 p;
        while (int(s.size()) < n && ls >> p.x >> p.y) s.push_back(p);
        if (int(s.size()) == n) out[dosya].sekil = std::move(s);
    }
    return out;
}

Vec2 resimBoyu(const std::string& dosya) {
    // The board picture's own size, read from its header ("width" and "height" in pixels).
    std::string bas = asset::readAll(dosya).value_or("");
    auto oku = [&](const char* ad) {
        auto k = bas.find(std::string(ad) + "=\"");
        return k == std::string::npos ? 0.f : std::strtof(bas.c_str() + k + std::strlen(ad) + 2, nullptr);
    };
    return {oku("width"), oku("height")};
}

// `k`: world units per picture pixel for this planet's puzzle.
Object* parca(Object* set, const std::string& dosya, const ParcaBilgisi& b, Vec2 tahta, float k, int n, int i) {
    Object* o = World::create("parca_" + std::to_string(n) + "_" + std::to_string(i), set);
    o->localPosition = {tahta.x + b.merkez.x * k, tahta.y - b.merkez.y * k, 0};
    auto& r = o->add<SpriteRenderer>(Sprite{"art/jigsaw/" + dosya});
    r.size = {b.boy.x * k, b.boy.y * k};
    r.orderInLayer = 5;
    auto& c = o->add<PolygonCollider2D>();
    for (Vec2 p : b.sekil) c.points.push_back({p.x * k, -p.y * k});
    o->add<Eslestir>(NesneTip::KAYNAK, i);
    auto& pp = o->add<PuzzleParca>();
    pp.ilkhiz = 10;
    auto& g = o->add<Golge>();
    // Light comes from the upper left in every picture of the kit: the shadow falls down-right.
    g.offset = {0.1f, -0.1f, 0.01f};
    g.renk = Color{0.10f, 0.08f, 0.30f, 0.6f};
    return o;
}

Object* puzzleGezegen(gezegenisimleri ad, const std::map<std::string, ParcaBilgisi>& bilgi) {
    std::string dosya = GezegenDosyaAdi(ad);
    Object* o = World::create(std::string("puzzle_") + dosya);
    auto& pg = o->add<PuzzleGezegen>();
    pg.gezegenAdi = ad;
    Vec2 boy = resimBoyu("art/jigsaw/" + dosya + "_cerceve.svg") * px;
    if (boy.x <= 0) boy = {6, 6};
    // A board wider than the square ones (Saturn with its ring) is drawn as wide as they are, so
    // that its scattered pieces find as much room beside it.
    const float k = px * std::min(1.f, kTahtaEnCok / boy.x);
    boy = boy * (k / px);
    Vec2 tahta{solKenar + boy.x / 2, tahtaY};
    Object* cerceve = World::create("cerceve", o);
    cerceve->localPosition = {tahta.x, tahta.y, 0.5f};
    auto& cr = cerceve->add<SpriteRenderer>(Sprite{"art/jigsaw/" + dosya + "_cerceve.svg"});
    cr.size = boy;
    for (int n : {5, 9}) {
        PuzzleGezegen::P& p = n == 5 ? pg.besParcali : pg.dokuzParcali;
        p.kendisi = World::create("set" + std::to_string(n), o);
        p.cizgi = World::create("cizgi" + std::to_string(n), o);
        p.cizgi->localPosition = {tahta.x, tahta.y, 0};
        auto& cz = p.cizgi->add<SpriteRenderer>(Sprite{"art/jigsaw/" + dosya + "_" + std::to_string(n) + "_cizgi.svg"});
        cz.size = boy;
        cz.orderInLayer = 4;
        for (int i = 0; i < n; ++i) {
            std::string ad2 = dosya + "_" + std::to_string(n) + "_" + std::to_string(i) + ".svg";
            auto it = bilgi.find(ad2);
            if (it == bilgi.end() || it->second.sekil.empty()) {
                p.parcalar.clear();
                break;
            }
            p.parcalar.push_back(parca(p.kendisi, ad2, it->second, tahta, k, n, i));
        }
        p.kendisi->hide();
        p.cizgi->hide();
    }
    bool tam = pg.besParcali.parcalar.size() == 5 && pg.dokuzParcali.parcalar.size() == 9;
    if (!tam) {
        o->remove();
        return nullptr;
    }
    return o;
}

Object* efektSablonu(const std::string& ad, int adet, float boy, float hiz, const char* resim) {
    Object* t = World::createTemplate(ad);
    auto& ps = t->add<ParticleSystem>();
    ps.looping = false;
    ps.duration = 0.2f;
    ps.burstCount = adet;
    ps.emissionRate = 0;
    ps.shapeRadius = boy * 0.5f;
    ps.spread = 180;
    ps.startSpeed = {hiz * 0.4f, hiz};
    ps.startLifetime = {0.5f, 0.9f};
    ps.startSize = {boy * 0.25f, boy * 0.5f};
    ps.endSizeFactor = 0.3f;
    ps.angularSpeed = {-240, 240};
    ps.picture = Sprite{resim};
    ps.drawLayer = katman::Konfeti;
    t->add<ParcacikSisteminiOldur>();
    return t;
}

// A set button: a round button with the set's piece count on it.
Object* setDugmesi(Object* ui, const std::string& ad, int adet, float x, std::function<void()> tik) {
    return kit::SetDugmesi(ui, ad, "art/ui/oyun_dugme.svg", ui::UiRect().anchor({0.5f, 1}).at({x, -24}).sized({160, 160}),
                           200, adet, 76, kit::krem, std::move(tik));
}

void buildYapBozOyunuYonetim(Scene&) {
    TahtaKamerasiKur();

    Object* yonetimNesnesi = World::create("YapBozOyunuYonetim");
    auto& m = yonetimNesnesi->add<YapBozOyunuYonetim>();
    SahneKiti kiti = SahneKitiKur(m, {.bittiBasligi = "Harika! Resmi tamamladın!"});
    m.Ui = nullptr;   // the finished picture stays on show behind the finish panel
    // The narrator button replays the narration over the puzzle as it stands.
    if (auto* b = kiti.anlatDugme->get<ui::Button>()) {
        b->onClick.clear();
        b->onClick.push_back([&m] { m.AnlatDugme(); });
    }

    auto bilgi = parcaBilgileri();
    for (int g = 0; g < 12; ++g)
        if (Object* o = puzzleGezegen(gezegenisimleri(g), bilgi)) m.puzzleGezegenler.push_back(o);

    // Nine scatter spots, laid out each frame over what the board and the set buttons leave
    // free, for the set in play and the screen's shape.
    for (int i = 0; i < 9; ++i) {
        Object* p = World::create("pozisyon_" + std::to_string(i));
        p->localPosition = {0.9f + 3.4f * float(i % 3), 1.6f - 2.4f * float(i / 3), 0};
        m.pozisyonlar.push_back(p);
    }
    World::create("dagitmaYerleri")->add<DagitmaYerleri>().yonetim = &m;
    m.besliDugme = setDugmesi(kiti.ui, "BesliPuzzle", 5, -110, [&m] { m.BesliPuzzle(true); });
    m.dokuzluDugme = setDugmesi(kiti.ui, "DokuzluPuzzle", 9, 110, [&m] { m.DokuzluPuzzle(true); });

    m.kucukEfekt = efektSablonu("kucukEfekt", 14, 0.5f, 3.f, "art/effects/parilti.svg");
    m.buyukEfekt = efektSablonu("buyukEfekt", 60, 1.2f, 7.f, "art/effects/yildizcik.svg");
    m.buyukEfekt->localPosition = {solKenar + 3.f, tahtaY, -5};

    auto& sb = World::create("PuzzleSurukleBirak")->add<PuzzleSurukleBirak>();
    sb.yonetim = &m;
    m.suruklebirak = &sb;

    m.parcaDagitmaSes = AudioClip::load("sfx/dagit.ogg");
    m.parcaYerlesmeSes = AudioClip::load("sfx/parca_yerlesti.ogg");
    m.dSes = AudioClip::load("sfx/dugme_tik.ogg");
}

}  // namespace

MINI_OYUN(buildYapBozOyunuYonetim, .sahneAdi = "YapBozOyunuYonetim", .kategori = tercih::DinleVideo,
          .anlatimAnahtari = tercih::DinleAnlatim,
          .paneller = {PanelCagrisi::Evet, PanelCagrisi::Hayir, PanelCagrisi::Yok, PanelCagrisi::Yok,
                       PanelCagrisi::Evet, PanelCagrisi::Yok});
