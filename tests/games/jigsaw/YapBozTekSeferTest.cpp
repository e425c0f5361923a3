// The jigsaw's guard that a child would notice: a set button pressed while the pieces are
// still being sent off changes nothing; the set being dealt is the one that comes.
#include "games/creative/jigsaw/YapBozOyunuYonetim.h"
#include "support/KareHizi.h"

using namespace engine;

TEST_F(KareHiziTest, ASetButtonWhileThePiecesAreSentOffDoesNothing) {
    auto* m = oyunuAc<YapBozOyunuYonetim>("YapBozOyunuYonetim", 1.0 / 60, "MARS");
    ASSERT_NE(m, nullptr);
    ASSERT_OK(waitUntil([&] { return m->aktif; }, 2, "the entry set sent off"));
    ASSERT_EQ(m->kalanparca, 5);
    ASSERT_OK(tap("DokuzluPuzzle"));   // in play: the nine-piece set is dealt, half a second
    ASSERT_FALSE(m->aktif);
    ASSERT_EQ(m->kalanparca, 9);
    ASSERT_OK(tap("BesliPuzzle"));     // while it is dealt
    EXPECT_EQ(m->kalanparca, 9);
    EXPECT_EQ(m->Golgeler.size(), 9u);
    ASSERT_OK(waitUntil([&] { return m->aktif; }, 2, "the nine sent off"));
    EXPECT_EQ(m->kalanparca, 9);
}
