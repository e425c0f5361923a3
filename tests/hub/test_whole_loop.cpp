// The whole way through the real scenes: menu -> Mars's hub -> fire-dodge, won -> the star
// arrives in the hub -> it was the fifth, so the medal, its film -> the menu, where the medal
// flies into its slot. Plus the scripted tour of the same road through the pofito binary.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "games/action/fire_dodge/AtestenKacmaOyunu.h"
#include "shell/OyunYonetimi.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
class WholeLoop : public GameTest {
protected:
    // The scene-change overlay takes touches until it has faded out.
    engine::automation::Result changeDone() {
        return waitUntil([] { return !SahneYuklemeYonetimi::ornek->degisiyor(); }, 10, "the scene change to end");
    }
};
}  // namespace

TEST_F(WholeLoop, WinningTheFifthStarBringsTheMedalToTheMenuBoard) {
    start("Menu");
    // Narrations were heard on an earlier day; Mars has four stars already.
    prefs().setString("GezegenİçiAnlatım", "Anlatıldı");
    prefs().setString("AtestenKacmaOyunuAnlatım", "Anlatıldı");
    prefs().setInt("MARS", 4);
    prefs().setInt("giriselyardim", 1);
    wait(1);
    ASSERT_OK(drag("Pofito", "MARS", 1.0));
    ASSERT_OK(waitScene("GezegenIci", 10));
    ASSERT_OK(waitPref("GeriTuşuBilgi", "GezegenEkran", 5));
    ASSERT_OK(changeDone());
    ASSERT_OK(click("OyunlarPaneliniAc"));
    wait(0.6);
    ASSERT_OK(click("OyunuAc:AtestenKacmaOyunu"));
    ASSERT_OK(waitScene("AtestenKacmaOyunu", 10));
    ASSERT_OK(waitPref("GeriTuşuBilgi", "Oyun", 5));
    ASSERT_OK(changeDone());

    // Nearly there: the last stretch of the flight.
    auto* oyun = World::findComponent<AtestenKacmaOyunu>();
    ASSERT_NE(oyun, nullptr);
    oyun->dist = oyun->mesafe - 20 * oyun->hiz;
    ASSERT_OK(waitPref("GeriTuşuBilgi", "BitişEkranı", 5));
    EXPECT_OK(expectPref("MARSOyunlar", "BirKereYildizVerildi"));
    EXPECT_OK(expectPref("MARS", "5"));
    ASSERT_OK(waitActive("Evet", 2));
    wait(0.5);
    ASSERT_OK(click("Evet"));

    // Back in the hub: the star arrives, then the medal (slot 0, the first medal won).
    ASSERT_OK(waitScene("GezegenIci", 10));
    EXPECT_OK(expectActive("korumaPanel"));
    ASSERT_OK(waitPref("MARSMadalyon", "0", 5));
    EXPECT_OK(expectPref("gezegensirano", "1"));
    EXPECT_TRUE(OyunYonetimi::Bul()->madalyaaldi);

    // After the film, the menu; the board fills and the new medal flies to slot 0.
    ASSERT_OK(waitScene("Menu", 20));
    EXPECT_EQ(OyunYonetimi::Bul()->girilengezegenadi, "");
    ASSERT_OK(waitUntil([] { return !OyunYonetimi::Bul()->madalyaaldi; }, 10, "the medal to set off"));
    Object* slot = World::findIncludingInactive("madalyonlar:0");
    ASSERT_NE(slot, nullptr);
    auto* img = slot->get<ui::Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_FALSE(img->enabled()) << "the slot stays empty while the medal flies";
    EXPECT_OK(waitUntil([img] { return img->enabled(); }, 5, "the medal to reach its slot"));
    EXPECT_TRUE(slot->activeInHierarchy());
    EXPECT_EQ(img->picture.path, "art/medals/madalyon_mars.svg");
}

TEST(WholeLoopScript, TheScriptedTourRunsToItsEnd) {
    std::string dir = std::string(::testing::TempDir()) + "pofito-dongu-" + std::to_string(::getpid());
    std::string cmd = std::string(POFITO_BINARY) + " --headless --data-dir " + dir + " --script " + POFITO_SOURCE_DIR +
                      "/tests/hub/dongu_senaryosu.txt > /dev/null 2>&1";
    int st = std::system(cmd.c_str());
    std::system(("rm -rf " + dir).c_str());
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 0);
}
