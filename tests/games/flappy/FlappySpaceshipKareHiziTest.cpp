// The flappy game at 30, 60 and 120 frames a second: the course comes on as fast, the bar
// fills as far, and the ship rises, falls and tips its nose alike in the same seconds.
#include <cmath>
#include <vector>

#include "engine/ui/Button.h"
#include "games/action/flappy/Engel.h"
#include "games/action/flappy/FlappySpaceshipOyunu.h"
#include "support/KareHizi.h"

using namespace engine;

namespace {
struct Olcum {
    float yol, cubuk, gemiY, burun;
};
}  // namespace

TEST_F(KareHiziTest, FlappysCourseAndShipFollowGameTime) {
    std::vector<Olcum> olcumler;
    for (double dt : kKareSureleri) {
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        auto* m = oyunuAc<FlappySpaceshipOyunu>("FlappySpaceshipOyunu", dt);
        ASSERT_NE(m, nullptr);
        ASSERT_FALSE(m->Engeller().empty());
        Object* ilk = &m->Engeller().front()->object();
        const float y0 = m->oyuncu->position().y;
        ASSERT_OK(tap("screen:0.15,0.5"));   // the first tap starts the course
        ASSERT_TRUE(m->basladi);
        const float x0 = ilk->position().x;
        oyna(0.8);
        ASSERT_EQ(ekran::Oku(), ekran::Oyun) << "the ship is still flying";
        olcumler.push_back({x0 - ilk->position().x, m->slider->value(), m->oyuncu->position().y - y0,
                            m->oyuncu->rotation()});
    }
    ASSERT_EQ(olcumler.size(), 3u);
    const Olcum& o60 = olcumler[1];
    EXPECT_GT(o60.cubuk, 0.f);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "dt " << kKareSureleri[i]);
        const Olcum& o = olcumler[i];
        EXPECT_NEAR(o.yol, 1.1f * 0.8f, 1e-3f);   // 1.1 a second
        EXPECT_NEAR(o.cubuk, o60.cubuk, 0.05f * o60.cubuk);
        EXPECT_NEAR(o.gemiY, o60.gemiY, 0.1f + 0.05f * std::fabs(o60.gemiY));
        EXPECT_NEAR(o.burun, o60.burun, 3.f);
    }
}
