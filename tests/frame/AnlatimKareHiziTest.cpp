// A game's first narration at 30, 60 and 120 frames a second: the narrator comes, types its
// text and hands over to play at the same moments of game time.
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "frame/MiniOyun.h"
#include "support/KareHizi.h"

using namespace engine;

namespace {
struct Anlar {
    double ilkHarf = -1, tamYazi = -1, oyun = -1;
};
}  // namespace

TEST_F(KareHiziTest, TheNarrationKeepsToGameTime) {
    for (const char* sahne : {"AtestenKacmaOyunu", "FlappySpaceshipOyunu"}) {
        SCOPED_TRACE(sahne);
        std::vector<Anlar> anlar;
        for (double dt : kKareSureleri) {
            SCOPED_TRACE(testing::Message() << "dt " << dt);
            auto* m = oyunuAc<MiniOyun>(sahne, dt, "", false);
            ASSERT_NE(m, nullptr);
            ASSERT_NE(m->anlatimYazi, nullptr);
            ASSERT_OK(waitUntil([&] { return m->anlatiyor; }, 2, "the narration to begin"));
            Anlar a;
            for (int i = 0; i < kareler(60) && a.oyun < 0; ++i) {
                frames(1);
                const double t = engine::time().now() - yuklemeAni;
                const std::string& yazi = m->anlatimYazi->text;
                if (a.ilkHarf < 0 && !yazi.empty()) a.ilkHarf = t;
                if (a.tamYazi < 0 && !m->fullText.empty() && yazi == m->fullText) a.tamYazi = t;
                if (ekran::Oku() == ekran::Oyun) a.oyun = t;
            }
            ASSERT_GT(a.tamYazi, 0) << "the whole text was shown";
            ASSERT_GT(a.oyun, 0) << "play began";
            anlar.push_back(a);
        }
        ASSERT_EQ(anlar.size(), 3u);
        const Anlar& a60 = anlar[1];
        // 0.5 s until the figure shows, 0.5 s until it talks, then 0.06 s a letter.
        EXPECT_GE(a60.ilkHarf, 1.06 - 1e-6);
        for (size_t i = 0; i < 3; ++i) {
            const double dt = kKareSureleri[i];
            SCOPED_TRACE(testing::Message() << "dt " << dt);
            // Each of the narration's waits may end up to a frame late.
            const double pay = 3 * std::max(dt, 1.0 / 60) + 1e-6;
            EXPECT_NEAR(anlar[i].ilkHarf, a60.ilkHarf, pay);
            EXPECT_NEAR(anlar[i].tamYazi - anlar[i].ilkHarf, a60.tamYazi - a60.ilkHarf, pay);
            EXPECT_NEAR(anlar[i].oyun - anlar[i].tamYazi, a60.oyun - a60.tamYazi, pay);
        }
    }
}
