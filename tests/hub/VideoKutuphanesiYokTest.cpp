// The game on a machine without the video library (the package only recommends libmpv): the
// fifth star still earns the medal, the hub does not wait for a film that cannot come, and the
// menu flies the medal into its slot; a song asked for says at once that it cannot be had.
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/Image.h"
#include "hub/GezegenIciYonetim.h"
#include "menu/MenuYonetimi.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class VideoKutuphanesiYok : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        setVideoLibraryBlocked(true);
        start("Menu");
        frames(2);
    }
    void TearDown() override {
        GameTest::TearDown();
        setVideoLibraryBlocked(false);
    }
};

TEST_F(VideoKutuphanesiYok, TheFifthStarStillEarnsTheMedalAndItFliesHomeWithoutAFilm) {
    ASSERT_FALSE(videoLibraryAvailable());
    prefs().setString(tercih::GezegenIciAnlatim, tercih::Anlatildi);
    prefs().setInt("MARS", 5);
    prefs().setInt(tercih::GezegenSiraNo, 1);
    OyunYonetimi::Bul()->yildizaldi = true;
    ASSERT_OK(setPlanet("MARS"));
    ASSERT_OK(loadScene("GezegenIci"));
    ASSERT_OK(waitScene("GezegenIci", 10));
    ASSERT_OK(waitUntil([] { return !SahneYuklemeYonetimi::ornek->degisiyor(); }, 10, "the change to end"));
    auto* hub = World::findComponent<GezegenIciYonetim>();
    ASSERT_NE(hub, nullptr);
    // With a library the film would take this long at the least before the menu comes back.
    const double filmliDonus = 1.0 + hub->filmHazirlikSiniri;

    wait(1.05);   // the new star bursts and the medal is awarded
    EXPECT_OK(expectPref("MARSMadalyon", "1"));
    EXPECT_OK(expectPref(tercih::GezegenSiraNo, "2"));
    EXPECT_TRUE(OyunYonetimi::Bul()->madalyaaldi);

    // Back to the menu well before a film's wait would end, with no empty film screen between.
    const double odul = time().now();
    bool perdeGorundu = false;
    while (!(World::findComponent<MenuYonetimi>() && !SahneYuklemeYonetimi::ornek->degisiyor()) &&
           time().now() - odul < 10) {
        frames(1);
        if (World::find("filmPanel")) perdeGorundu = true;
    }
    ASSERT_OK(expectScene("Menu"));
    EXPECT_FALSE(perdeGorundu) << "the film's screen came up for a film that cannot play";
    EXPECT_LT(time().now() - odul, filmliDonus - 1.0) << "the hub waited for the film";
    EXPECT_EQ(OyunYonetimi::Bul()->girilengezegenadi, "");

    // The medal sets off and lands in its slot (the second medal won: slot 1).
    ASSERT_OK(waitUntil([] { return !OyunYonetimi::Bul()->madalyaaldi; }, 5, "the medal to set off"));
    Object* slot = World::findIncludingInactive("madalyonlar:1");
    ASSERT_NE(slot, nullptr);
    auto* img = slot->get<ui::Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_FALSE(img->enabled()) << "the slot stays empty while the medal flies";
    EXPECT_OK(waitUntil([img] { return img->enabled(); }, 5, "the medal to reach its slot"));
    EXPECT_EQ(img->picture.path, "art/medals/madalyon_mars.svg");
    EXPECT_OK(expectPref("MARSMadalyon", "1"));
}

TEST_F(VideoKutuphanesiYok, ASongSaysAtOnceThatItCannotBeHadAndThePanelCloses) {
    ASSERT_OK(network("on"));   // the network is fine: only the player is missing
    ASSERT_OK(click("GezegenlerSarkisiMenusunuAcKapat"));
    wait(0.4);
    ASSERT_OK(click("Izle"));
    const double dokunus = time().now();
    auto* menu = World::findComponent<MenuYonetimi>();
    ASSERT_NE(menu, nullptr);
    Object* mesaj = World::findIncludingInactive("videoHataMesaji");
    Object* panel = World::findIncludingInactive("videoPanel");
    ASSERT_NE(mesaj, nullptr);
    ASSERT_NE(panel, nullptr);
    frames(2);
    EXPECT_TRUE(mesaj->activeInHierarchy()) << "no word that the song cannot be had";
    EXPECT_EQ(menu->youtubePlayer->state(), StreamingVideoPlayer::State::Idle);
    ASSERT_OK(waitUntil([panel] { return !panel->activeInHierarchy(); }, 10, "the song panel to close"));
    EXPECT_LT(time().now() - dokunus, 5.0);
    EXPECT_OK(expectState(ekran::AnaEkran));
    EXPECT_FALSE(menu->pause);
}

}  // namespace
