#include "games/creative/colouring/BoyamaResimleri.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

using engine::Vec2;

namespace boyama {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMerkez = 400.f;
constexpr float kDiskYaricap = 340.f;          // every round body
constexpr float kHalkaX = 390.f, kHalkaY = 110.f, kSaturnYaricap = 250.f;
constexpr float kYildizX = 400.f, kYildizY = 380.f, kYildizDis = 300.f, kYildizIc = 150.f;
constexpr float kYuvarlama = 0.18f;            // how far each star corner is rounded off

// About this many touch points on every picture, on a honeycomb kept this far inside the edge:
// a round body then has them 80 units apart (of 800), the slimmer star and ring closer. 85 % of
// them is a few dozen strokes of the middle brush over every part of the body.
constexpr float kHedefNokta = 50.f;
constexpr float kKenarPayi = 30.f;

// The star's outline with its corners cut where the art rounds them.
std::vector<Vec2> yildizKosesi() {
    std::vector<Vec2> k;
    for (int i = 0; i < 10; ++i) {
        float a = (-90.f + 36.f * float(i)) * kPi / 180.f;
        float r = i % 2 == 0 ? kYildizDis : kYildizIc;
        k.push_back({kYildizX + std::cos(a) * r, kYildizY + std::sin(a) * r});
    }
    std::vector<Vec2> out;
    for (size_t i = 0; i < k.size(); ++i) {
        Vec2 p = k[i], once = k[(i + k.size() - 1) % k.size()], sonra = k[(i + 1) % k.size()];
        out.push_back(p + (once - p) * kYuvarlama);
        out.push_back(p + (sonra - p) * kYuvarlama);
    }
    return out;
}

bool cokgenIcinde(const std::vector<Vec2>& c, Vec2 p) {
    bool ic = false;
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        if ((c[i].y > p.y) != (c[j].y > p.y) &&
            p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
            ic = !ic;
    }
    return ic;
}

bool icinde(gezegenisimleri g, Vec2 p) {
    float dx = p.x - kMerkez, dy = p.y - kMerkez;
    if (g == gezegenisimleri::SATURN) {
        float ex = dx / kHalkaX, ey = dy / kHalkaY;
        return ex * ex + ey * ey <= 1.f || dx * dx + dy * dy <= kSaturnYaricap * kSaturnYaricap;
    }
    if (g == gezegenisimleri::YILDIZLAR) {
        static const std::vector<Vec2> kose = yildizKosesi();
        return cokgenIcinde(kose, p);
    }
    return dx * dx + dy * dy <= kDiskYaricap * kDiskYaricap;
}

}  // namespace

bool Boyanabilir(gezegenisimleri g, Vec2 p, float pay) {
    if (!icinde(g, p)) return false;
    if (pay <= 0) return true;
    for (int k = 0; k < 12; ++k) {
        float a = 2 * kPi * float(k) / 12.f;
        if (!icinde(g, p + Vec2{std::cos(a), std::sin(a)} * pay)) return false;
    }
    return true;
}

std::vector<Vec2> DokunmaNoktasiYerleri(gezegenisimleri g) {
    // The spacing from the area the points may stand on (a honeycomb cell is 0.866 s²).
    float alan = 0;
    for (float y = 5; y < ResimBirimi; y += 10)
        for (float x = 5; x < ResimBirimi; x += 10)
            if (Boyanabilir(g, {x, y}, kKenarPayi)) alan += 100;
    float aralik = std::clamp(std::sqrt(alan / (0.8660254f * kHedefNokta)), 30.f, 80.f);
    std::vector<Vec2> out;
    const float satir = aralik * 0.8660254f;
    int n = int(kMerkez / satir) + 1;
    for (int sira = -n; sira <= n; ++sira) {
        float y = kMerkez + float(sira) * satir;
        float kay = (sira % 2) ? aralik * 0.5f : 0.f;
        for (int k = -n - 1; k <= n + 1; ++k) {
            Vec2 p{kMerkez + float(k) * aralik + kay, y};
            if (Boyanabilir(g, p, kKenarPayi)) out.push_back(p);
        }
    }
    return out;
}

Vec2 Yerel(Vec2 p, float boyut) {
    float k = boyut / ResimBirimi;
    return {(p.x - kMerkez) * k, (kMerkez - p.y) * k};
}

void BoyamaAlaniEkle(engine::Object* resim, gezegenisimleri g, float boyut) {
    float k = boyut / ResimBirimi;
    if (g == gezegenisimleri::SATURN) {
        auto& top = resim->add<engine::CircleCollider2D>();
        top.isTrigger = true;
        top.radius = kSaturnYaricap * k;
        auto& halka = resim->add<engine::PolygonCollider2D>();
        halka.isTrigger = true;
        for (int i = 0; i < 40; ++i) {
            float a = 2 * kPi * float(i) / 40.f;
            halka.points.push_back(Yerel({kMerkez + std::cos(a) * kHalkaX, kMerkez + std::sin(a) * kHalkaY}, boyut));
        }
        return;
    }
    if (g == gezegenisimleri::YILDIZLAR) {
        auto& y = resim->add<engine::PolygonCollider2D>();
        y.isTrigger = true;
        for (Vec2 p : yildizKosesi()) y.points.push_back(Yerel(p, boyut));
        return;
    }
    auto& d = resim->add<engine::CircleCollider2D>();
    d.isTrigger = true;
    d.radius = kDiskYaricap * k;
}

}  // namespace boyama
