// Scene changes asked for while one is under way: a second tap, a script, a narration ending
// just then. Whatever the moment, the game ends in the last scene asked for, with no other
// scene left loaded, and each change unloads only the scene it left.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "shell/KaliciServisler.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
std::map<std::string, int>& kurulumlar() {
    static std::map<std::string, int> m;
    return m;
}
void buildGiris(Scene&) {
    KaliciServisleriKur();
    World::create("girisNesnesi");
    ++kurulumlar()["CakismaGiris"];
}
void buildA(Scene&) {
    World::create("aNesnesi");
    ++kurulumlar()["CakismaA"];
}
void buildB(Scene&) {
    World::create("bNesnesi");
    ++kurulumlar()["CakismaB"];
}
ENGINE_SCENE("CakismaGiris", buildGiris);
ENGINE_SCENE("CakismaA", buildA);
ENGINE_SCENE("CakismaB", buildB);

class SahneCakisma : public GameTest {
protected:
    SahneYuklemeYonetimi* yukleyici = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        kurulumlar().clear();
        start("CakismaGiris");
        frames(1);
        yukleyici = SahneYuklemeYonetimi::ornek;
        ASSERT_TRUE(yukleyici);
    }
    void change(const std::string& to) {
        ekran::Yaz(ekran::SahneYuklemeAni);
        yukleyici->OncekiSahneyiKaldirYeniSahneYukle(to);
    }
    // The scenes of the game that are loaded (the persistent services' scene left out).
    static std::vector<std::string> yuklu() {
        std::vector<std::string> out;
        for (Scene* s : scenes().loaded())
            if (!s->persistent()) out.push_back(s->name());
        return out;
    }
    engine::automation::Result bitsin() {
        return waitUntil([&] { return !yukleyici->degisiyor(); }, 20, "the changes to end");
    }
};
}  // namespace

// Frames counted from the first request: inside the fade-in, just before and after the load,
// during the 0.2 s pause, during the fade-out, on its last frame.
TEST_F(SahneCakisma, ASecondRequestAtAnyMomentEndsInItsSceneAlone) {
    int uzunluk = 0;
    change("CakismaA");
    while (yukleyici->degisiyor() && uzunluk < 1000) {
        frames(1);
        ++uzunluk;
    }
    ASSERT_GT(uzunluk, 20);
    ASSERT_FALSE(yukleyici->degisiyor());
    std::string nerede = "CakismaA";
    for (int k : {0, 1, 10, uzunluk / 2 - 3, uzunluk / 2, uzunluk / 2 + 3, uzunluk - 20, uzunluk - 2, uzunluk - 1}) {
        SCOPED_TRACE("second request " + std::to_string(k) + " frames after the first");
        const std::string ilk = nerede == "CakismaA" ? "CakismaB" : "CakismaA";
        const std::string ikinci = "CakismaGiris";
        change(ilk);
        frames(k);
        change(ikinci);
        ASSERT_OK(bitsin());
        frames(2);
        EXPECT_EQ(yuklu(), std::vector<std::string>{ikinci});
        EXPECT_EQ(scenes().active()->name(), ikinci);
        EXPECT_EQ(World::findAll("girisNesnesi").size(), 1u);
        // Back to a plain scene for the next round.
        change(nerede);
        ASSERT_OK(bitsin());
        frames(2);
        ASSERT_EQ(yuklu(), std::vector<std::string>{nerede});
    }
}

TEST_F(SahneCakisma, ARequestBeforeTheLoadReplacesTheTargetOneAfterItWaitsItsTurn) {
    change("CakismaA");
    frames(5);                 // fading in: nothing loaded yet
    change("CakismaB");
    ASSERT_OK(bitsin());
    EXPECT_EQ(kurulumlar()["CakismaA"], 0) << "a replaced target is never built";
    EXPECT_EQ(kurulumlar()["CakismaB"], 1);

    change("CakismaA");
    ASSERT_OK(waitScene("CakismaA", 10));   // loaded, fading out
    ASSERT_TRUE(yukleyici->degisiyor());
    change("CakismaB");
    EXPECT_TRUE(yukleyici->degisiyor());
    EXPECT_EQ(yukleyici->hedefSahne(), "CakismaA") << "the arrived change fades out first";
    ASSERT_OK(waitUntil([&] { return yukleyici->degisiyor() && yukleyici->hedefSahne() == "CakismaB"; }, 10,
                        "the waiting change to start"));
    ASSERT_OK(bitsin());
    frames(2);
    EXPECT_EQ(kurulumlar()["CakismaB"], 2);
    EXPECT_EQ(yuklu(), std::vector<std::string>{"CakismaB"});
}

TEST_F(SahneCakisma, TheSameRequestTwiceChangesOnce) {
    change("CakismaA");
    frames(3);
    change("CakismaA");
    ASSERT_OK(waitScene("CakismaA", 10));
    change("CakismaA");   // already there and fading out: nothing more to do
    ASSERT_OK(bitsin());
    frames(2);
    EXPECT_EQ(kurulumlar()["CakismaA"], 1);
    EXPECT_EQ(yuklu(), std::vector<std::string>{"CakismaA"});
}

TEST_F(SahneCakisma, AStoppedChangeDoesNotLeaveTheLoaderBusy) {
    change("CakismaA");
    frames(5);
    yukleyici->stopAll();
    frames(2);
    EXPECT_FALSE(yukleyici->degisiyor());
    change("CakismaB");
    ASSERT_OK(bitsin());
    EXPECT_OK(expectScene("CakismaB"));
}

TEST_F(SahneCakisma, AnUnknownSceneLeavesTheGameWhereItWas) {
    change("YokBoyleBirSahne");
    ASSERT_OK(bitsin());
    frames(2);
    EXPECT_EQ(yuklu(), std::vector<std::string>{"CakismaGiris"});
    change("CakismaA");
    ASSERT_OK(bitsin());
    EXPECT_OK(expectScene("CakismaA"));
}
