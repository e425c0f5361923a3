// The voice tool's pronunciation list replaces whole words only.
#include <gtest/gtest.h>

#include "../../tools/voice/Soylenis.h"

TEST(Soylenis, WholeWordsAndTheirListedSuffixedFormsOnly) {
    const std::vector<Soylenis> liste = {{"Jüpiter'in", "Z'ypitE*in"}, {"Jüpiter", "Z'ypitER"}};
    // Jüpiterler and Jüpiter'de stay as written though they begin with a listed word: a suffixed
    // form is replaced only when the list holds it, like Jüpiter'in.
    EXPECT_EQ(soylenisUygula("Jüpiter, Jüpiter'in ayları. Jüpiterler? Jüpiter'de", liste),
              "[[Z'ypitER]], [[Z'ypitE*in]] ayları. Jüpiterler? Jüpiter'de");
    EXPECT_EQ(soylenisUygula("Mars", liste), "Mars");
    EXPECT_EQ(soylenisUygula("", liste), "");
}
