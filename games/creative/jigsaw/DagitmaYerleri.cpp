#include "games/creative/jigsaw/DagitmaYerleri.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "games/creative/jigsaw/PuzzleParca.h"
#include "games/creative/jigsaw/YapBozOyunuYonetim.h"

using namespace engine;

std::vector<Vec2> DagitmaNoktalari(DagitmaAlani alan, Vec2 parca, int adet) {
    std::vector<Vec2> out;
    if (adet <= 0) return out;
    const float w = std::max(0.f, alan.sag - alan.sol), h = std::max(0.f, alan.ust - alan.alt);
    int enIyiSutun = 1;
    float enIyiPay = -1e9f;
    for (int sutun = 1; sutun <= adet; ++sutun) {
        int satir = (adet + sutun - 1) / sutun;
        float pay = std::min(w / float(sutun) - parca.x, h / float(satir) - parca.y);
        if (pay > enIyiPay + 1e-4f) enIyiPay = pay, enIyiSutun = sutun;
    }
    const int sutun = enIyiSutun, satir = (adet + sutun - 1) / sutun;
    const float hw = w / float(sutun), hh = h / float(satir);
    for (int i = 0; i < adet; ++i) {
        int r = i / sutun, c = i % sutun;
        int buSatirda = std::min(sutun, adet - r * sutun);
        float x0 = alan.sol + (w - hw * float(buSatirda)) / 2;   // a short last row sits in the middle
        out.push_back({x0 + hw * (float(c) + 0.5f), alan.ust - hh * (float(r) + 0.5f)});
    }
    return out;
}

void DagitmaYerleri::Update() {
    Camera* cam = Camera::main();
    if (!yonetim || !cam || yonetim->_parcalar.empty()) return;
    // The board is where the set's pieces lie when the picture is whole.
    Bounds tahta{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    Vec2 enBuyuk;
    for (Object* p : yonetim->_parcalar) {
        auto* r = p->get<SpriteRenderer>();
        auto* pp = p->get<PuzzleParca>();
        if (!r || !pp) continue;
        Vec2 boy = r->drawnSize();
        enBuyuk = {std::max(enBuyuk.x, boy.x), std::max(enBuyuk.y, boy.y)};
        Vec2 m{pp->sifirPozisyon.x, pp->sifirPozisyon.y};
        tahta.include(m - boy * 0.5f);
        tahta.include(m + boy * 0.5f);
    }
    if (tahta.min.x > tahta.max.x) return;
    Bounds gorunen = cam->visibleRect();
    const Vec2 ekran = cam->screenSize();
    const float ustBant = ustBantCanvas * ui::Canvas::scaleFor(ui::ScaleMode::Expand, {1920, 1080}, ekran) /
                          cam->pixelsPerUnit();
    DagitmaAlani alan{tahta.max.x + bosluk, gorunen.max.x - kenar, gorunen.min.y + kenar, gorunen.max.y - ustBant};
    // The shadow lies a little down and to the right: a cell keeps room for it too.
    const int adet = int(std::min(yonetim->pozisyonlar.size(), yonetim->_parcalar.size()));
    auto noktalar = DagitmaNoktalari(alan, enBuyuk + Vec2{bosluk, bosluk}, adet);
    for (size_t i = 0; i < noktalar.size(); ++i) {
        Object* p = yonetim->pozisyonlar[i];
        p->localPosition = {noktalar[i].x, noktalar[i].y, p->localPosition.z};
    }
}

void DagitmaYerleri::remap(const ObjectMap& m) { yonetim = m(yonetim); }
