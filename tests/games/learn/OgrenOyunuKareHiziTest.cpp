// The learn game at 30, 60 and 120 frames a second: a fact is typed in the same game time, and
// the next button lights when its voice has ended, at the same moment.
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/core/Utf8.h"
#include "games/creative/learn/OgrenDugme.h"
#include "games/creative/learn/OgrenOyunuYonetim.h"
#include "planets/Gezegen.h"
#include "support/KareHizi.h"

using namespace engine;

namespace {
struct Anlar {
    double tamYazi = -1, sonrakiYandi = -1, harfSuresi = 0;
    size_t harf = 0;
};
}  // namespace

TEST_F(KareHiziTest, TheLearnGamesFactsKeepToGameTime) {
    std::vector<Anlar> anlar;
    for (double dt : kKareSureleri) {
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        auto* m = oyunuAc<OgrenOyunuYonetim>("OgrenOyunuYonetim", dt, "MARS");
        ASSERT_NE(m, nullptr);
        ASSERT_NE(m->d2, nullptr);
        auto* ikinci = m->d2->get<OgrenDugme>();
        ASSERT_FALSE(ikinci->aktif);
        const double t0 = engine::time().now();
        ASSERT_OK(tap("DugmeTiklandi:1"));
        Anlar a;
        a.harfSuresi = m->gezegen->get<Gezegen>()->ogrenCumleler[0].sure;
        a.harf = engine::utf8::count(m->fullText);
        for (int i = 0; i < kareler(40) && a.sonrakiYandi < 0; ++i) {
            frames(1);
            const double t = engine::time().now() - t0;
            if (a.tamYazi < 0 && m->yazi->text == m->fullText) a.tamYazi = t;
            if (ikinci->aktif) a.sonrakiYandi = t;
        }
        ASSERT_GT(a.tamYazi, 0);
        ASSERT_GT(a.sonrakiYandi, 0);
        anlar.push_back(a);
    }
    ASSERT_EQ(anlar.size(), 3u);
    const Anlar& a60 = anlar[1];
    ASSERT_GT(a60.harf, 10u);
    for (size_t i = 0; i < 3; ++i) {
        const double dt = kKareSureleri[i];
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        const double pay = 2 * std::max(dt, 1.0 / 60) + 1e-6;
        // The last letter is due after its count times the fact's letter time.
        EXPECT_NEAR(anlar[i].tamYazi, double(a60.harf) * a60.harfSuresi, pay + a60.harfSuresi);
        EXPECT_NEAR(anlar[i].tamYazi, a60.tamYazi, pay);
        EXPECT_NEAR(anlar[i].sonrakiYandi, a60.sonrakiYandi, pay);
    }
}
