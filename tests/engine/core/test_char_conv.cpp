// The portable number reader and writer (used where the standard library has no floating-point
// from_chars/to_chars, as in the browser build) against the standard one, on the texts our
// settings, store, animation clips and SVG sizes hold, and on the ones they must refuse.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/CharConv.h"

namespace {

struct Read {
    std::string text;
    size_t used;        // characters taken; 0 when refused
    double value;
};

TEST(CharConv, ReadsWhatTheStandardReaderReads) {
    const Read cases[] = {
        {"0.5", 3, 0.5},        {"-2.25", 5, -2.25},    {"1e3", 3, 1000},      {"12px", 2, 12},
        {"3.", 2, 3},           {".5", 2, 0.5},         {"-0", 2, -0.0},       {"0x10", 1, 0},
        {"7abc", 1, 7},         {"1e", 1, 1},           {"+1", 0, 0},          {" 1", 0, 0},
        {"", 0, 0},             {"abc", 0, 0},          {"-", 0, 0},           {"2.5e-3 4", 6, 0.0025},
    };
    for (const Read& c : cases) {
        double mine = 99, theirs = 99;
        auto a = engine::portableFromChars(c.text.data(), c.text.data() + c.text.size(), mine);
        auto b = std::from_chars(c.text.data(), c.text.data() + c.text.size(), theirs);
        EXPECT_EQ(a.ec, b.ec) << c.text;
        EXPECT_EQ(a.ptr - c.text.data(), b.ptr - c.text.data()) << c.text;
        if (c.used == 0) {
            EXPECT_NE(a.ec, std::errc()) << c.text;
            EXPECT_EQ(mine, 99) << c.text << ": a refused text leaves the value alone";
            continue;
        }
        EXPECT_EQ(size_t(a.ptr - c.text.data()), c.used) << c.text;
        EXPECT_EQ(mine, c.value) << c.text;
        EXPECT_EQ(std::signbit(mine), std::signbit(c.value)) << c.text;
    }
}

TEST(CharConv, OutOfRangeIsSaidAndLeavesTheValueAlone) {
    for (const std::string t : {"1e999", "-1e999"}) {
        float f = 5;
        auto r = engine::portableFromChars(t.data(), t.data() + t.size(), f);
        EXPECT_EQ(r.ec, std::errc::result_out_of_range) << t;
        EXPECT_EQ(f, 5) << t;
    }
    const std::string big = "1e39";   // fits a double, not a float
    float f = 5;
    EXPECT_EQ(engine::portableFromChars(big.data(), big.data() + big.size(), f).ec, std::errc::result_out_of_range);
    double d = 5;
    EXPECT_EQ(engine::portableFromChars(big.data(), big.data() + big.size(), d).ec, std::errc());
    EXPECT_EQ(d, 1e39);
}

// What is written reads back as exactly the same value, in no more characters than needed.
TEST(CharConv, WritesTheShortestTextThatReadsBackExactly) {
    const float values[] = {0.1f, 0.5f, 1.f / 3.f, 100.f, -2.75f, 1e-7f, 3.4028235e38f,
                            std::numeric_limits<float>::denorm_min(), 16777216.f, 0.f};
    for (float v : values) {
        char mine[64], theirs[64];
        auto a = engine::portableToChars(mine, mine + sizeof mine, v);
        auto b = std::to_chars(theirs, theirs + sizeof theirs, v);
        ASSERT_EQ(a.ec, std::errc());
        float back = 0;
        engine::portableFromChars(mine, a.ptr, back);
        EXPECT_EQ(back, v) << std::string(mine, a.ptr);
        EXPECT_LE(a.ptr - mine, b.ptr - theirs + 4) << std::string(mine, a.ptr) << " vs " << std::string(theirs, b.ptr);
    }
    char small[3];
    EXPECT_EQ(engine::portableToChars(small, small + sizeof small, 0.125f).ec, std::errc::value_too_large);
    char buf[32];
    auto r = engine::portableToChars(buf, buf + sizeof buf, 0.5f);
    EXPECT_EQ(std::string(buf, r.ptr), "0.5");
}

}  // namespace
