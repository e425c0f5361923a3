// A child plays the rock game to its win through the real buttons (TasToplayanCocuk.h). On
// twelve seeds such a round took 95 to 200 s (ten of them under 2 minutes), every one won at the
// first try; the rover's speed ramp, 20 degrees a second each second, is most of it.
#include <cstdio>

#include "engine/core/Time.h"
#include "tests/games/rover/TasToplayanCocuk.h"

using namespace engine;

TEST_F(TasToplamaTest, AChildWhoTakesTheRocksItStillNeedsWins) {
    TasToplayanCocuk cocuk(*this, *m, *arac);
    double t0 = time().now();
    int deneme = 1;
    while (ekran::Oku() != ekran::GeciciAn && time().now() - t0 < 600) {
        if (ekran::Oku() == ekran::KaybettinEkran) {
            ASSERT_OK(waitUntil([&] { return m->yenidenPaneli->activeSelf(); }, 4, "try-again panel"));
            wait(0.5);
            ASSERT_OK(tap("TekararDeneDugmesineBasildi"));
            ++deneme;
            continue;
        }
        cocuk.Bak();
        frames(6);
    }
    double sure = time().now() - t0;
    std::printf("[ rover    ] won in %.0f s of play, try %d, %zu rocks spawned\n", sure, deneme, tf->doganlar.size());
    RecordProperty("seconds", std::to_string(int(sure)));
    ASSERT_EQ(ekran::Oku(), ekran::GeciciAn);
    EXPECT_EQ(deneme, 1) << "taking only wanted rocks never loses";
    EXPECT_EQ(m->r1, 3);
    EXPECT_EQ(m->r2, 2);
    EXPECT_EQ(m->r3, 3);
    EXPECT_EQ(m->r4, 2);
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 3, "finish panel"));
    EXPECT_LT(sure, 240) << "a round a child can sit through";
}
