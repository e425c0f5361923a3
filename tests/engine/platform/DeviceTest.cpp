/*
 * Tests the device service, the settings store and what starting the app does to them. Device,
 * settings, prefs and app are process-wide objects, so a test that changes one has to put it back
 * or the next test inherits the change. The fixture does this for the simulated device by clearing
 * its records on both sides of a test; the plain tests switch modes or restore saved values
 * themselves.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>
#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>

#include "PlatformTestUtil.h"
#include "engine/core/App.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"

using engine::device;

namespace {
struct SimulatedDevice : ::testing::Test {
    void SetUp() override {
        device().setSimulated(true);
        device().resetSimulation();
    }
    // Clears the records but leaves simulation on, so no later test reaches the real machine by
    // accident of order.
    void TearDown() override { device().resetSimulation(); }
};
}  // namespace

TEST_F(SimulatedDevice, OpenedAddressesAreRecordedInOrder) {
    device().openUrl("market://details?id=com.pofito.gezegenler");
    device().openUrl("mailto:destek@example.com?subject=Pofito%20Gezegenler&body=Cihaz%20Modeli%3A");
    // Spaces and a semicolon are part of the one address: it must come back byte for byte, neither
    // split nor escaped.
    device().openUrl("https://example.com/gizlilik; rm -rf /");
    ASSERT_EQ(device().openedUrls().size(), 3u);
    EXPECT_EQ(device().openedUrls()[0], "market://details?id=com.pofito.gezegenler");
    EXPECT_EQ(device().openedUrls()[1], "mailto:destek@example.com?subject=Pofito%20Gezegenler&body=Cihaz%20Modeli%3A");
    EXPECT_EQ(device().openedUrls()[2], "https://example.com/gizlilik; rm -rf /");
}

TEST_F(SimulatedDevice, EmptyAddressesAndControlCharactersOpenNothing) {
    device().openUrl("");
    device().openUrl("https://example.com/\nsatır");
    // The length is given because a plain C string would end at the zero byte. The address is 20
    // characters, the zero and the x make 22.
    device().openUrl(std::string("https://example.com/\0x", 22));
    EXPECT_TRUE(device().openedUrls().empty());
}

// A test that turned the network off leaves it on for the next one.
TEST_F(SimulatedDevice, ANewSimulationHasTheNetworkOn) {
    device().setSimulatedNetwork(false);
    ASSERT_FALSE(device().networkReachable());
    device().resetSimulation();
    EXPECT_TRUE(device().networkReachable());
}

// On a real device the screen saver itself is switched: SDL's own state says so.
TEST(Device, KeepingTheScreenAwakeSwitchesTheScreenSaverOff) {
    // Set before SDL starts its video part, which reads it then; the dummy driver needs no
    // display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    device().setSimulated(false);
    device().keepScreenAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    device().keepScreenAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    device().setSimulated(true);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("SDL_VIDEODRIVER");
}

TEST_F(SimulatedDevice, QuitEndsTheApp) {
    engine::AppConfig cfg;
    cfg.headless = true;
    // A scene that does not exist must not stop init from succeeding: the app runs without one.
    cfg.entryScene = "pofito-platform-no-such-scene";
    cfg.quietLog = true;
    ASSERT_TRUE(engine::App::get().init(cfg));
    EXPECT_TRUE(engine::App::get().running());
    device().quitApp();
    EXPECT_FALSE(engine::App::get().running());
    engine::App::get().shutdown();
    engine::setLogQuiet(false);
}

TEST(Device, PackageIdComesFromTheSettings) {
    engine::Settings& s = engine::settings();
    // A full copy, since clear() empties the shared settings; assigning it back at the end
    // restores every value.
    const engine::Settings saved = s;
    s.clear();
    // With no setting present the built-in id is the answer.
    EXPECT_EQ(device().packageId(), "com.pofito.gezegenler");
    s.set("packageId", "com.example.deneme");
    EXPECT_EQ(device().packageId(), "com.example.deneme");
    s = saved;
}

TEST(Device, ModelAndSystemNameTheMachine) {
    EXPECT_FALSE(device().deviceModel().empty());
    utsname u{};
    ASSERT_EQ(uname(&u), 0);
    std::string os = device().osNameVersion();
    // The kernel release that uname gives must appear somewhere in the text, so the check holds on
    // whatever machine runs it.
    EXPECT_NE(os.find(u.release), std::string::npos) << os;
    EXPECT_EQ(os.find('"'), std::string::npos) << os;   // quotes of os-release are not part of the name
}

TEST(Device, ThePlatformSystemOpensTheStoreAndSetsTheMode) {
    platform_test::TempDir dir;
    engine::AppConfig cfg;
    cfg.headless = true;
    cfg.dataDir = dir / "veri";
    cfg.entryScene = "pofito-platform-no-such-scene";
    cfg.quietLog = true;
    // Starts from the real mode, so the true checked after init can only come from the app's own
    // start.
    device().setSimulated(false);
    ASSERT_TRUE(engine::App::get().init(cfg));
    EXPECT_TRUE(device().simulated());
    EXPECT_TRUE(engine::prefs().persistent());
    engine::prefs().setInt("MARS", 1);
    engine::App::get().shutdown();
    // The shared prefs leave the folder before TempDir deletes it.
    engine::prefs().openInMemory();

    // A second store opened on the same folder proves the value reached the disk and was not just
    // held in memory.
    engine::Prefs p;
    ASSERT_TRUE(p.open(cfg.dataDir));
    EXPECT_EQ(p.getInt("MARS"), 1);
    engine::setLogQuiet(false);
}

TEST(Settings, ParsesTheFileFormat) {
    engine::Settings s;
    // Starts with a UTF-8 byte order mark and mixes both line endings; neither may stick to a key
    // or a value.
    s.loadText(
        "\xEF\xBB\xBF# yorum\r\n"
        "packageId = com.pofito.gezegenler\r\n"
        "; başka yorum\n"
        "email=destek@example.com\n"
        "quoted = \" boşluklu değer \"\n"
        "volume=0.5\n"
        "count=12\n"
        "bad=12x\n"
        "flag=yes\n"
        "no equals sign here\n"
        "=no key\n"
        "[menu]\n"
        "gezegenlerAdres = https://example.com/watch?v=abc&t=1\n");
    EXPECT_EQ(s.get("packageId"), "com.pofito.gezegenler");
    EXPECT_EQ(s.get("email"), "destek@example.com");
    // The quotes go, the spaces inside them stay.
    EXPECT_EQ(s.get("quoted"), " boşluklu değer ");
    EXPECT_FLOAT_EQ(s.getFloat("volume"), 0.5f);
    EXPECT_EQ(s.getInt("count"), 12);
    // "12x" is not read as 12: a number with anything after it gives the fallback.
    EXPECT_EQ(s.getInt("bad", -1), -1);
    EXPECT_TRUE(s.getBool("flag"));
    EXPECT_TRUE(s.getBool("missing", true));
    // A section name becomes a prefix with a dot. Only the first equals sign splits the line, so
    // those inside the address stay in the value.
    EXPECT_EQ(s.get("menu.gezegenlerAdres"), "https://example.com/watch?v=abc&t=1");
    EXPECT_FALSE(s.has("gezegenlerAdres"));
    EXPECT_FALSE(s.has(""));
    EXPECT_EQ(s.get("missing", "varsayılan"), "varsayılan");
}

TEST(Settings, AMissingFileLeavesNoValues) {
    engine::Settings s;
    // Set beforehand to show that a failed load still empties what was there.
    s.set("a", "b");
    EXPECT_FALSE(s.loadFile("/nonexistent/pofito/settings.ini"));
    EXPECT_FALSE(s.has("a"));
}
