/*
 * Checks Turkish case mapping and character stepping over UTF-8, on broken input as well as valid
 * text. Fixed tables pin the expected results; when POFITO_TEST_ICU is defined, the same functions
 * are also compared with ICU, letter by letter for casing and on random bytes for stepping.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

#include <random>

#ifdef POFITO_TEST_ICU
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>
#endif

using namespace engine::utf8;

TEST(Utf8Case, TurkishLettersBothWays) {
    struct Case { const char* small; const char* big; };
    const Case cases[] = {
        {"istanbul ılık", "İSTANBUL ILIK"},
        {"çiğ şeker ödül üzüm", "ÇİĞ ŞEKER ÖDÜL ÜZÜM"},
        {"kaydedildi.", "KAYDEDİLDİ."},
        {"yakıtın bitti!", "YAKITIN BİTTİ!"},
        {"jüpiter'in 95 ayı var", "JÜPİTER'İN 95 AYI VAR"},
        {"", ""},
    };
    // Both directions must be exact inverses here, which holds because i pairs with İ and ı with
    // I; the usual I/i pairing would lose the dot.
    for (const auto& c : cases) {
        EXPECT_EQ(turkishUpper(c.small), c.big) << c.small;
        EXPECT_EQ(turkishLower(c.big), c.small) << c.big;
    }
}

TEST(Utf8Case, LettersOutsideTheTableAndBrokenBytesPassThrough) {
    EXPECT_EQ(turkishUpper("ω ж ★ 1+2"), "ω ж ★ 1+2");
    // Built from pieces because a hex escape takes every hex digit after it: "\xC3b" in one
    // literal would read the b as part of the number.
    const std::string broken = std::string("a\xC3") + "b\xFF" + "\xE2\x82";
    EXPECT_EQ(turkishUpper(broken), std::string("A\xC3") + "B\xFF" + "\xE2\x82");
    // One letter may become two, so the result can hold more characters than the input.
    EXPECT_EQ(turkishUpper("straße"), "STRASSE");
}

TEST(Utf8Stepping, CountsAndPrefixes) {
    struct Case { std::string text; size_t count; };
    const Case cases[] = {
        {"", 0},
        {"Ay", 2},
        {"Güneş ışığı", 11},
        {"🚀 roket", 7},                       // four-byte emoji is one character
        {std::string("a\xC3"), 2},              // a lead byte cut off at the end
        {std::string("\xE2\x82" "x"), 2},       // a three-byte sequence missing its last byte
        {std::string("\x80\x80"), 2},           // stray trail bytes count one each
        {std::string("\xED\xA0\x80"), 3},       // a surrogate is not a character: three bytes
    };
    for (const auto& c : cases) EXPECT_EQ(count(c.text), c.count) << c.text;
    // The length is in characters, not bytes: "Gün" takes four bytes. A length past the end
    // returns the whole text.
    EXPECT_EQ(prefix("Güneş", 3), "Gün");
    EXPECT_EQ(prefix("Güneş", 99), "Güneş");
    EXPECT_EQ(prefix("🚀x", 1), "🚀");
}

#ifdef POFITO_TEST_ICU
namespace {
std::string icuUpper(const std::string& s) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(s);
    // The locale must be named: ICU's root rules turn i into I, not İ.
    u.toUpper(icu::Locale("tr", "TR"));
    std::string out;
    u.toUTF8String(out);
    return out;
}
std::string icuLower(const std::string& s) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(s);
    u.toLower(icu::Locale("tr", "TR"));
    std::string out;
    u.toUTF8String(out);
    return out;
}
}  // namespace

TEST(Utf8AgainstIcu, EveryLetterOfTheTableCasesAsIcuDoesInTurkish) {
    // Goes up to the end of Latin Extended-A, one code point at a time.
    for (uint32_t cp = 1; cp <= 0x17F; ++cp) {
        std::string ch;
        append(ch, cp);
        EXPECT_EQ(turkishUpper(ch), icuUpper(ch)) << "U+" << std::hex << cp;
        EXPECT_EQ(turkishLower(ch), icuLower(ch)) << "U+" << std::hex << cp;
    }
}

TEST(Utf8AgainstIcu, SteppingMatchesIcuOnRandomBytes) {
    // The fixed seed repeats the same strings on every run, so a reported round can be reproduced.
    std::mt19937 rng(12345);
    const uint8_t interesting[] = {0x41, 0x7F, 0x80, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF,
                                   0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};
    for (int round = 0; round < 5000; ++round) {
        std::string s;
        const int len = 1 + int(rng() % 8);
        for (int k = 0; k < len; ++k) s += char(interesting[rng() % std::size(interesting)]);
        int32_t i = 0, n = int32_t(s.size());
        size_t ours = 0, theirs = 0;
        while (i < n) {
            // Taken before U8_FWD_1, which moves i itself. Comparing after each step shows the
            // first place the two disagree, where equal totals could hide it.
            const size_t expected = next(s, size_t(i));
            U8_FWD_1(s.data(), i, n);
            ASSERT_EQ(expected, size_t(i)) << "round " << round;
            ++theirs;
        }
        ours = count(s);
        EXPECT_EQ(ours, theirs);
    }
}
#endif
