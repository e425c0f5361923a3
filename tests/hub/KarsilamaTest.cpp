// Pofito greets the child on the body it stands on, with the right Turkish ending for each.
#include <filesystem>

#include "engine/core/App.h"
#include "engine/core/World.h"
#include "hub/GezegenIciYonetim.h"
#include "hub/Karsilama.h"
#include "shell/Metinler.h"
#include "shell/Sabitler.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
struct Karsilama {
    const char* gezegen;
    const char* selam;
};
// Written out by hand, not made by the rule the code follows.
constexpr Karsilama kKarsilamalar[] = {
    {"AY", "Ay'a hoş geldin."},           {"DÜNYA", "Dünya'ya hoş geldin."},   {"GÜNEŞ", "Güneş'e hoş geldin."},
    {"JÜPİTER", "Jüpiter'e hoş geldin."}, {"MARS", "Mars'a hoş geldin."},      {"MERKÜR", "Merkür'e hoş geldin."},
    {"NEPTÜN", "Neptün'e hoş geldin."},   {"PLÜTON", "Plüton'a hoş geldin."},  {"SATÜRN", "Satürn'e hoş geldin."},
    {"URANÜS", "Uranüs'e hoş geldin."},   {"VENÜS", "Venüs'e hoş geldin."},    {"YILDIZLAR", "Yıldızlara hoş geldin."},
};

class HubKarsilama : public GameTest {};
}  // namespace

TEST(Karsilama, EachBodyTakesItsOwnDativeEnding) {
    for (const Karsilama& k : kKarsilamalar) {
        auto g = GezegenBul(k.gezegen);
        ASSERT_TRUE(g) << k.gezegen;
        EXPECT_EQ(GezegeneYonelme(*g) + " hoş geldin.", k.selam);
        // Its narration says it, and has its voice.
        EXPECT_NE(metin::Metin("anlatimlar", KarsilamaAnahtari(*g)).find(k.selam), std::string::npos) << k.gezegen;
        EXPECT_TRUE(std::filesystem::exists(assetPath(metin::SesDosyasi(KarsilamaAnahtari(*g))))) << k.gezegen;
    }
}

// The real hub, entered on each body, tells that body's greeting.
TEST_F(HubKarsilama, TheHubNarrationNamesTheBodyTheChildIsOn) {
    start("Menu");
    frames(2);
    for (const Karsilama& k : kKarsilamalar) {
        ASSERT_OK(setPlanet(k.gezegen));
        ASSERT_OK(loadScene("GezegenIci"));
        ASSERT_OK(waitScene("GezegenIci", 10));
        auto* hub = World::findComponent<GezegenIciYonetim>();
        ASSERT_NE(hub, nullptr);
        EXPECT_NE(hub->gezegenIciFullText.find(k.selam), std::string::npos) << hub->gezegenIciFullText;
        EXPECT_EQ(hub->gezegenIciFullText.find("Buraya"), std::string::npos);
        ASSERT_OK(loadScene("Menu"));
        ASSERT_OK(waitScene("Menu", 10));
    }
}
