// A parent sees, in the menu's grown-ups' corner and in the settings panel, that progress is not
// being saved; the line goes once saving works again, and the log says it once.
#include <filesystem>
#include <fstream>

#include "engine/platform/Prefs.h"
#include "support/CaptureStderr.h"
#include "tests/menu/MenuFixture.h"

using namespace engine;

TEST_F(MenuTest, ALineForTheGrownUpsShowsOnlyWhileProgressIsNotSaved) {
    start("Menu");
    wait(0.5);
    EXPECT_EQ(World::find("kayitUyarisiYazi"), nullptr) << "saving works: nothing to say";

    // The store's folder turns out unusable (here: a file stands where the folder should be).
    const std::string engel = dataDir + "/engel";
    std::ofstream(engel) << "x";
    std::string log = captureStderr([&] {
        prefs().open(engel + "/alt");
        prefs().setInt("MARS", 1);
        wait(0.3);
    });
    EXPECT_NE(World::find("kayitUyarisiYazi"), nullptr);
    ASSERT_OK(click("AyarlarPaneliniAc"));
    wait(0.6);
    EXPECT_OK(waitActive("ayarlarKayitUyarisiYazi", 1));
    EXPECT_OK(expectText("ayarlarKayitUyarisiYazi", "İlerleme şu an kaydedilmiyor"));
    const size_t first = log.find("progress is not being saved");
    EXPECT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find("progress is not being saved", first + 1), std::string::npos) << "said once: " << log;

    // The folder comes back: the lines go by themselves.
    prefs().open(dataDir);
    wait(0.3);
    EXPECT_EQ(World::find("kayitUyarisiYazi"), nullptr);
    EXPECT_EQ(World::find("ayarlarKayitUyarisiYazi"), nullptr);
}
