// One medal film per planet, showing that planet's own medal, small enough to ship.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/App.h"
#include "planets/Gezegen.h"

TEST(MadalyaFilmleri, EveryPlanetHasItsOwnFilmOfAtMostOneAndAHalfMegabytes) {
    for (int i = 0; i < 12; ++i) {
        std::string yol = engine::assetPath(std::string("film/madalya_") + GezegenDosyaAdi(gezegenisimleri(i)) + ".webm");
        ASSERT_TRUE(std::filesystem::exists(yol)) << yol;
        auto boyut = std::filesystem::file_size(yol);
        EXPECT_GT(boyut, 100u * 1024) << yol;
        EXPECT_LE(boyut, 1536u * 1024) << yol;
    }
}
