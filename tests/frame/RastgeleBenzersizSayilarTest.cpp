// Unique random numbers: different, in range, every order possible.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "frame/RastgeleBenzersizSayilar.h"

TEST(RastgeleBenzersizSayilar, DifferentNumbersInRangeInEveryOrder) {
    struct Durum { int adet1, adet2; size_t beklenen; };
    // The expected count is the smaller argument: 5 numbers asked from a range of 2 give 2, an
    // empty range gives none.
    const Durum tablo[] = {{3, 3, 3}, {10, 4, 4}, {5, 0, 0}, {2, 5, 2}, {0, 3, 0}};
    engine::random().seed(7);
    for (const Durum& d : tablo) {
        auto v = RastgeleBenzersizSayilar(d.adet1, d.adet2);
        EXPECT_EQ(v.size(), d.beklenen) << d.adet1 << "," << d.adet2;
        // The set drops repeats, so equal sizes mean no number came twice.
        std::set<int> s(v.begin(), v.end());
        EXPECT_EQ(s.size(), v.size());
        for (int x : v) {
            EXPECT_GE(x, 0);
            EXPECT_LT(x, d.adet1);
        }
    }
    std::set<std::vector<int>> siralar;
    for (int i = 0; i < 200; ++i) siralar.insert(RastgeleBenzersizSayilar(3, 3));
    // Three numbers have 3! = 6 orders; 200 even shuffles would practically never miss one.
    EXPECT_EQ(siralar.size(), 6u);
}
