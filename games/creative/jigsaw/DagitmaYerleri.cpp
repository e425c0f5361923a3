#include "games/creative/jigsaw/DagitmaYerleri.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "games/creative/jigsaw/PuzzleParca.h"
#include "games/creative/jigsaw/YapBozOyunuYonetim.h"

using namespace engine;

namespace {

struct Dizilis {
    float pay = -1e9f;             // the least room left, across or down (negative: overflows)
    std::vector<Vec2> merkezler;   // per box, in the boxes' order
};

// The boxes in `sira` order, `satirBasi` to a row.
Dizilis diz(DagitmaAlani a, const std::vector<Vec2>& boy, const std::vector<int>& sira, int satirBasi) {
    const float W = a.sag - a.sol, H = a.ust - a.alt;
    const int n = int(sira.size()), satirlar = (n + satirBasi - 1) / satirBasi;
    std::vector<float> en(size_t(satirlar), 0.f), yukseklik(size_t(satirlar), 0.f);
    for (int k = 0; k < n; ++k) {
        Vec2 b = boy[size_t(sira[size_t(k)])];
        en[size_t(k / satirBasi)] += b.x;
        yukseklik[size_t(k / satirBasi)] = std::max(yukseklik[size_t(k / satirBasi)], b.y);
    }
    const float toplamY = std::accumulate(yukseklik.begin(), yukseklik.end(), 0.f);
    Dizilis d;
    d.pay = H - toplamY;
    for (float e : en) d.pay = std::min(d.pay, W - e);
    d.merkezler.resize(boy.size());
    const float araY = (H - toplamY) / float(satirlar + 1);
    float y = a.ust;
    for (int r = 0; r < satirlar; ++r) {
        y -= araY;
        const int bas = r * satirBasi, son = std::min(n, bas + satirBasi);
        const float araX = (W - en[size_t(r)]) / float(son - bas + 1);
        float x = a.sol;
        for (int k = bas; k < son; ++k) {
            Vec2 b = boy[size_t(sira[size_t(k)])];
            x += araX;
            // in its row's band, a shorter box sits in the middle of it
            d.merkezler[size_t(sira[size_t(k)])] = {x + b.x / 2, y - yukseklik[size_t(r)] / 2};
            x += b.x;
        }
        y -= yukseklik[size_t(r)];
    }
    return d;
}

}  // namespace

std::vector<Vec2> DagitmaNoktalari(DagitmaAlani alan, const std::vector<Vec2>& boylar) {
    const int n = int(boylar.size());
    if (n == 0) return {};
    std::vector<int> verilen(static_cast<size_t>(n), 0);
    std::iota(verilen.begin(), verilen.end(), 0);
    std::vector<int> uzunlar = verilen;
    std::stable_sort(uzunlar.begin(), uzunlar.end(), [&](int a, int b) { return boylar[size_t(a)].y > boylar[size_t(b)].y; });
    Dizilis enIyi;
    for (const std::vector<int>* sira : {&verilen, &uzunlar}) {
        for (int satirBasi = 1; satirBasi <= n; ++satirBasi) {
            Dizilis d = diz(alan, boylar, *sira, satirBasi);
            if (d.pay > enIyi.pay) enIyi = std::move(d);
        }
        if (enIyi.pay >= 0) break;   // the shuffled order fits: keep it
    }
    return enIyi.merkezler;
}

void DagitmaYerleri::Update() {
    Camera* cam = Camera::main();
    if (!yonetim || !cam || yonetim->_parcalar.empty()) return;
    const auto& parcalar = yonetim->_parcalar;
    const size_t n = std::min(yonetim->pozisyonlar.size(), parcalar.size());
    // The board is where the set's pieces lie when the picture is whole.
    Bounds tahta{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    std::vector<Vec2> boylar;
    for (size_t i = 0; i < n; ++i) {
        auto* r = parcalar[i]->get<SpriteRenderer>();
        auto* pp = parcalar[i]->get<PuzzleParca>();
        Vec2 boy = r ? r->drawnSize() : Vec2{};
        boylar.push_back(boy + Vec2{bosluk, bosluk});
        if (!pp) continue;
        Vec2 m{pp->sifirPozisyon.x, pp->sifirPozisyon.y};
        tahta.include(m - boy * 0.5f);
        tahta.include(m + boy * 0.5f);
    }
    if (tahta.min.x > tahta.max.x) return;
    Bounds gorunen = cam->visibleRect();
    const float ustBant = ustBantCanvas * ui::Canvas::scaleFor(ui::ScaleMode::Expand, {1920, 1080}, cam->screenSize()) /
                          cam->pixelsPerUnit();
    DagitmaAlani alan{tahta.max.x + bosluk / 2, gorunen.max.x - kenar, gorunen.min.y + kenar, gorunen.max.y - ustBant};
    // Piece i flies to spot rastgeleliste[i] (drawn before the scatter waits); each spot is laid
    // out for the piece that goes there. Before the shuffle, spot i holds piece i.
    const auto& liste = yonetim->rastgeleliste;
    const bool karisik = liste.size() == n &&
                         std::all_of(liste.begin(), liste.end(), [n](int32_t k) { return k >= 0 && size_t(k) < n; });
    std::vector<Vec2> yerBoylari(n);
    for (size_t i = 0; i < n; ++i) yerBoylari[karisik ? size_t(liste[i]) : i] = boylar[i];
    std::vector<Vec2> merkezler = DagitmaNoktalari(alan, yerBoylari);
    for (size_t k = 0; k < merkezler.size(); ++k) {
        Object* p = yonetim->pozisyonlar[k];
        p->localPosition = {merkezler[k].x, merkezler[k].y, p->localPosition.z};
    }
}

void DagitmaYerleri::remap(const ObjectMap& m) { yonetim = m(yonetim); }
