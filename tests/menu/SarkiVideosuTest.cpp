// A planets song that cannot be had: whatever the reason, the child sees a short message and
// the video panel closes by itself within ten seconds; a song that comes keeps playing.
#include <string>

#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/platform/VideoPlayer.h"
#include "menu/MenuFixture.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

// Takes the song panel from the tap to its closing over a simulated network, and reads the outcome
// from the panel's objects, the stored screen state and the player. The song's address lives in
// the settings, so SetUp keeps the value it finds and TearDown puts it back, while each test
// writes its own address before the menu starts. izle() makes the taps and returns the game time
// from which the first test measures its limits.
class SarkiVideosuTest : public MenuTest {
protected:
    void TearDown() override {
        settings().set("gezegenlerAdres", adres_);
        MenuTest::TearDown();
    }
    void SetUp() override {
        MenuTest::SetUp();
        adres_ = settings().get("gezegenlerAdres", "");
    }
    // Opens the drop-down and taps "İzle"; returns the game time of the tap.
    double izle() {
        EXPECT_OK(click("GezegenlerSarkisiMenusunuAcKapat"));
        wait(0.4);
        EXPECT_OK(click("Izle"));
        return time().now();
    }
    bool panelAcik() const { return nesne("videoPanel")->activeInHierarchy(); }
    bool mesajGorunur() const { return nesne("videoHataMesaji")->activeInHierarchy(); }
    bool donuyor() const { return nesne("yukleniyor")->activeInHierarchy(); }

private:
    std::string adres_;
};

struct Durum {
    const char* ad;
    const char* ag;      // the simulated network's answer
    const char* adres;   // the song's address
};
// The last case leaves the network on, so its failure has to come from the address itself, which
// has no scheme and holds a space.
const Durum kGelmeyenSarkilar[] = {
    {"no answer", "no-answer", "https://video.pofito.example/gezegenler-sarkisi"},
    {"removed video", "video-missing", "https://video.pofito.example/kaldirildi"},
    {"bad address", "on", "video.pofito.example gezegenler"},
};

TEST_F(SarkiVideosuTest, ASongThatCannotLoadShowsAMessageAndClosesWithinTenSeconds) {
    for (const Durum& d : kGelmeyenSarkilar) {
        SCOPED_TRACE(d.ad);
        settings().set("gezegenlerAdres", d.adres);
        restart();
        frames(2);
        ASSERT_OK(network(d.ag));
        const double dokunus = izle();
        ASSERT_TRUE(panelAcik());
        EXPECT_OK(expectState(ekran::GezegenlerSarkisi));
        EXPECT_TRUE(donuyor()) << "the spinner shows the song is on its way";
        EXPECT_FALSE(mesajGorunur());

        // Stays at -1 until the message is first seen; if the panel closes silently, the check for
        // at least 0 after the loop fails.
        double mesajAni = -1;
        // Goes frame by frame to catch the first frame with the message; the 12 s bound ends the
        // loop when the panel never closes.
        while (panelAcik() && time().now() - dokunus < 12.0) {
            frames(1);
            if (mesajAni < 0 && mesajGorunur()) {
                mesajAni = time().now();
                EXPECT_FALSE(donuyor()) << "spinner and message at once";
            }
        }
        EXPECT_GE(mesajAni, 0) << "the panel closed without a word";
        EXPECT_FALSE(panelAcik()) << "still open 12 s after the tap";
        EXPECT_LE(time().now() - dokunus, 10.0 + 1.0 / 30);
        EXPECT_GE(time().now() - mesajAni, 1.5) << "the message was too short to see";
        EXPECT_OK(expectState(ekran::AnaEkran));
        EXPECT_FALSE(menu()->pause);
        EXPECT_FALSE(menu()->youtubePlayer->isPlaying());
        EXPECT_EQ(menu()->youtubePlayer->address(), "");
    }
}

TEST_F(SarkiVideosuTest, ASongThatComesKeepsPlayingPastTheWait) {
    settings().set("gezegenlerAdres", "https://video.pofito.example/gezegenler-sarkisi");
    start();
    frames(2);
    izle();
    wait(1.0);
    EXPECT_EQ(menu()->youtubePlayer->state(), StreamingVideoPlayer::State::Playing);
    EXPECT_FALSE(donuyor()) << "the spinner stays over a playing song";
    // Together with the second before it this makes 16 s, so a ten-second wait still running would
    // have closed the panel by now.
    wait(15.0);
    EXPECT_TRUE(panelAcik());
    EXPECT_FALSE(mesajGorunur());
    EXPECT_TRUE(menu()->youtubePlayer->isPlaying());
    EXPECT_OK(expectState(ekran::GezegenlerSarkisi));
}

// Closed by hand while the message stands, then a song that comes: the old wait is over and
// closes nothing later.
TEST_F(SarkiVideosuTest, ClosingByHandEndsTheWaitAndANewSongIsNotClosedByTheOldOne) {
    settings().set("gezegenlerAdres", "https://video.pofito.example/gezegenler-sarkisi");
    start();
    frames(2);
    ASSERT_OK(network("no-answer"));
    izle();
    // The song is closed 5 s after its tap. The 8 s waited for the second song bring the first
    // tap's clock to about 13 s, past its ten-second limit, while the second song is still within
    // its own.
    wait(5.0);
    back();
    EXPECT_FALSE(panelAcik());
    ASSERT_OK(network("on"));
    ASSERT_OK(click("Soyle"));
    wait(8.0);
    EXPECT_TRUE(panelAcik()) << "the first song's wait closed the second";
    EXPECT_FALSE(mesajGorunur());
    EXPECT_EQ(menu()->youtubePlayer->state(), StreamingVideoPlayer::State::Playing);
}

}  // namespace
