// Our turning blitter: each target pixel takes the picture's pixel under its centre, and what
// lies outside the picture is cleared.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/TurnBlit.h"

using namespace engine;

namespace {
// A 3 x 2 picture whose pixels are 1..6 by rows:  1 2 3 / 4 5 6.
const std::vector<uint32_t> kPicture = {1, 2, 3, 4, 5, 6};
PixelsView picture() { return {kPicture.data(), 3, 2, 3 * 4}; }

std::vector<uint32_t> turned(int w, int h, Vec2 corner, Vec2 ex, Vec2 ey, PixelsView src = picture()) {
    std::vector<uint32_t> out(size_t(w) * h, 0xDEADBEEFu);   // what was there must go
    EXPECT_TRUE(turnBlit(src, {out.data(), w, h, w * 4}, corner, ex, ey));
    return out;
}
}  // namespace

TEST(TurnBlit, QuarterTurnsAndMirrorsMovePixelsWhereTheyBelong) {
    struct Case {
        const char* what;
        int w, h;
        Vec2 corner, ex, ey;
        std::vector<uint32_t> want;
    };
    const Case cases[] = {
        {"upright", 3, 2, {0, 0}, {3, 0}, {0, 2}, {1, 2, 3, 4, 5, 6}},
        // a quarter turn clockwise on the screen: the top row runs down the right-hand column
        {"quarter turn", 2, 3, {2, 0}, {0, 3}, {-2, 0}, {4, 1, 5, 2, 6, 3}},
        {"half turn", 3, 2, {3, 2}, {-3, 0}, {0, -2}, {6, 5, 4, 3, 2, 1}},
        {"mirrored", 3, 2, {3, 0}, {-3, 0}, {0, 2}, {3, 2, 1, 6, 5, 4}},
        {"upside down", 3, 2, {0, 2}, {3, 0}, {0, -2}, {4, 5, 6, 1, 2, 3}},
        {"twice as large", 6, 2, {0, 0}, {6, 0}, {0, 2}, {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6}},
        {"inside a clear border", 5, 4, {1, 1}, {3, 0}, {0, 2},
         {0, 0, 0, 0, 0, 0, 1, 2, 3, 0, 0, 4, 5, 6, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(turned(c.w, c.h, c.corner, c.ex, c.ey), c.want);
    }
}

TEST(TurnBlit, AnEighthTurnCoversThePicturesAreaAndNoMore) {
    // a 20 x 20 square of one colour turned by 45 degrees about the middle of a 32 x 32 target
    std::vector<uint32_t> square(400, 0xFF00FF00u);
    const float k = 20.f * 0.70710678f;
    const Vec2 ex{k, k}, ey{-k, k};
    const Vec2 corner = Vec2{16, 16} - (ex + ey) * 0.5f;
    std::vector<uint32_t> out = turned(32, 32, corner, ex, ey, {square.data(), 20, 20, 80});
    int covered = 0, other = 0;
    for (uint32_t p : out) {
        if (p == 0xFF00FF00u) ++covered;
        else if (p != 0) ++other;
    }
    EXPECT_EQ(other, 0);
    // the pixel centres (half-integer offsets from the middle) with |dx| + |dy| <= 14.14:
    // 4 (1 + 2 + ... + 14) of them
    EXPECT_EQ(covered, 420);
    // the corners of the target lie outside the diamond, its middle inside
    EXPECT_EQ(out[0], 0u);
    EXPECT_EQ(out[31], 0u);
    EXPECT_EQ(out[16 * 32 + 16], 0xFF00FF00u);
    // the diamond's tips: straight above and below the middle, 14 pixels out
    EXPECT_EQ(out[(16 - 13) * 32 + 16], 0xFF00FF00u);
    EXPECT_EQ(out[(16 + 15) * 32 + 16], 0u);
}

TEST(TurnBlit, ARowWiderThanThePictureSamplesItEvenly) {
    // a long thin picture turned a hair: the fixed-point steps along a 2000-pixel row must not
    // drift away from where the picture lies
    std::vector<uint32_t> strip(1000);
    for (int i = 0; i < 1000; ++i) strip[size_t(i)] = uint32_t(i + 1);
    std::vector<uint32_t> out = turned(2000, 1, {0, 0}, {2000, 0}, {0, 1}, {strip.data(), 1000, 1, 4000});
    for (int x = 0; x < 2000; x += 97) EXPECT_EQ(out[size_t(x)], uint32_t(x / 2 + 1)) << x;
    EXPECT_EQ(out[1999], 1000u);
}

TEST(TurnBlit, EdgesWithoutAreaDrawNothing) {
    std::vector<uint32_t> out(4, 7u);
    EXPECT_FALSE(turnBlit(picture(), {out.data(), 2, 2, 8}, {0, 0}, {0, 0}, {0, 2}));
    EXPECT_FALSE(turnBlit(picture(), {out.data(), 2, 2, 8}, {0, 0}, {2, 2}, {1, 1}));
    EXPECT_EQ(out, std::vector<uint32_t>(4, 7u));
}
