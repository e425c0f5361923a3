// The rover game's guards that a child would notice: once the counts are won, a rock that
// bounces out of the bay takes nothing off them and no new rock comes.
#include "TasToplamaFixture.h"

using namespace engine;

TEST_F(TasToplamaTest, AfterTheWinARockLeavingTheBayCountsNothingAndNoNewRockComes) {
    // The exact counts that win: three of 1, two of 2, three of 3, two of 4.
    ToplanacakTas* son = nullptr;
    int sira = 0;
    for (int renk : {1, 1, 1, 2, 2, 3, 3, 3, 4, 4}) {
        son = bagajaAt(renk, sira++);
        ASSERT_OK(waitUntil([&] { return son->bagajda; }, 3, "loaded"));
    }
    ASSERT_TRUE(m->bitti);
    // It bounces out, far from the bay.
    son->object().get<Rigidbody2D>()->setSimulated(false);
    son->object().setPosition({arac->object().position().x + 30, 20, 0});
    son->object().get<Rigidbody2D>()->setSimulated(true);
    wait(0.3);
    EXPECT_EQ(m->r1, 3);
    EXPECT_EQ(m->r2, 2);
    EXPECT_EQ(m->r3, 3);
    EXPECT_EQ(m->r4, 2);
    // The rover is past the last rock by more than 2: still nothing new.
    const size_t once = tf->doganlar.size();
    ASSERT_NE(tf->tas, nullptr);
    tf->tas->get<Rigidbody2D>()->setSimulated(false);
    tf->tas->setPosition({arac->object().position().x - 2.5f, tf->tas->position().y, 0});
    frames(2);
    EXPECT_EQ(tf->doganlar.size(), once);
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 3, "the finish panel"));
    EXPECT_EQ(tf->doganlar.size(), once);
}
