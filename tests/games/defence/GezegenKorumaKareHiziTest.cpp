// Planet defence at 30, 60 and 120 frames a second: a tap's charge swells the ball for the same
// game time before the shot leaves, the shot flies as far, and the meteors come as often.
#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "games/action/defence/GezegenKorumaOyunu.h"
#include "games/action/defence/Mermi.h"
#include "games/action/ortak/GokTasi.h"
#include "support/KareHizi.h"

using namespace engine;

TEST_F(KareHiziTest, DefencesChargeShotAndSpawnerFollowGameTime) {
    std::vector<double> sarjlar;
    std::vector<float> yollar;
    for (double dt : kKareSureleri) {
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        auto* m = oyunuAc<GezegenKorumaOyunu>("GezegenKorumaOyunu", dt);
        ASSERT_NE(m, nullptr);
        // Meteors: one as play starts, then one every 2 s while the bar is low.
        int gelen = 0;
        for (int i = 0; i < kareler(5.9); ++i) {
            frames(1);
            for (GokTasi* t : World::findComponents<GokTasi>())
                if (!t->object().name.ends_with("#")) {
                    t->object().name += "#";
                    ++gelen;
                }
        }
        EXPECT_EQ(gelen, 3) << "at 0 (as play began, seen now), 2 and 4 s";
        m->tasdoguranimasyon.stop();
        for (GokTasi* t : World::findComponents<GokTasi>()) t->object().remove();
        frames(1);

        const double t0 = engine::time().now();
        ASSERT_OK(tap("screen:0.5,0.2"));
        double sarj = -1;
        for (int i = 0; i < kareler(2) && sarj < 0; ++i) {
            if (!World::findComponents<Mermi>().empty()) sarj = engine::time().now() - t0;
            else frames(1);
        }
        ASSERT_GT(sarj, 0) << "the shot left";
        sarjlar.push_back(sarj);
        Object* mermi = &World::findComponents<Mermi>().front()->object();
        const Vec3 p0 = mermi->position();
        oyna(0.2);
        ASSERT_FALSE(mermi->removed());
        const Vec3 p1 = mermi->position();
        yollar.push_back(std::hypot(p1.x - p0.x, p1.y - p0.y));
    }
    ASSERT_EQ(sarjlar.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const double dt = kKareSureleri[i];
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        // 15 swell steps of 1/60 s from the frame the finger came down in, the shot leaving
        // in the first frame after them.
        EXPECT_GE(sarjlar[i], 15 / 60.0 - 1e-6);
        EXPECT_LE(sarjlar[i], 15 / 60.0 + 2 * dt + 1e-6);
        EXPECT_NEAR(yollar[i], yollar[1], 0.05f * yollar[1]);
    }
}
