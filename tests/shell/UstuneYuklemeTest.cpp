// The scene loader's load-on-top mode: the dimmer fades in over the current scene, the new
// scene is loaded beside it and made active, its "UI" is hidden, the dimmer fades out, and the
// scene below stays loaded.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/DrawLayers.h"
#include "shell/Kararma.h"
#include "shell/KaliciServisler.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
void buildAlt(Scene&) {
    KaliciServisleriKur();
    World::create("altNesnesi");
}
void buildUst(Scene&) {
    World::create("ustNesnesi");
    World::create("UI");
}
ENGINE_SCENE("UstuneAltSahne", buildAlt);
ENGINE_SCENE("UstuneUstSahne", buildUst);

class UstuneYukleme : public GameTest {
protected:
    SahneYuklemeYonetimi* yukleyici = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        start("UstuneAltSahne");
        frames(1);
        yukleyici = SahneYuklemeYonetimi::ornek;
        ASSERT_NE(yukleyici, nullptr);
        ASSERT_NE(yukleyici->kararacakGrafik, nullptr);
    }
    float karartma() const { return yukleyici->kararacakGrafik->Grafik->color.a; }
};
}  // namespace

TEST_F(UstuneYukleme, TheDimmerCoversTheSceneBeforeTheNewOneComesAndTheOldOneStays) {
    Object* alt = World::find("altNesnesi");
    ASSERT_NE(alt, nullptr);
    ASSERT_FALSE(yukleyici->kararacakGrafik->object().activeSelf());
    ekran::Yaz(ekran::SahneYuklemeAni);
    yukleyici->OncekiSahneninUstuneSahneYukle("UstuneUstSahne");
    EXPECT_TRUE(yukleyici->degisiyor());
    EXPECT_TRUE(yukleyici->kararacakGrafik->object().activeSelf());
    EXPECT_EQ(drawLayers().order(yukleyici->kararmaKatmani), 5);
    EXPECT_LT(karartma(), 0.01f) << "the dimmer starts clear";

    // Until the new scene is there the dimmer only grows darker; when it comes, it stands dark.
    const double t0 = engine::time().now();
    float onceki = karartma();
    int kare = 0;
    while (!World::find("ustNesnesi") && kare < 300) {
        frames(1);
        ++kare;
        if (!World::find("ustNesnesi")) {
            EXPECT_GE(karartma(), onceki) << "frame " << kare;
            onceki = karartma();
        }
    }
    ASSERT_NE(World::find("ustNesnesi"), nullptr) << "the scene on top never came";
    EXPECT_FLOAT_EQ(karartma(), yukleyici->kararacakGrafik->maxAlpha) << "the new scene came before the dimmer covered the old";
    // At 2 opacity units a second the fade-in takes about half a second.
    EXPECT_GE(engine::time().now() - t0, 0.45);
    EXPECT_LE(engine::time().now() - t0, 1.0);

    ASSERT_OK(waitUntil([&] { return !yukleyici->degisiyor(); }, 5, "the change to end"));
    // The scene on top is the active one, its UI hidden; the one below is still loaded.
    EXPECT_EQ(scenes().active(), World::find("ustNesnesi")->scene());
    EXPECT_EQ(World::find("altNesnesi"), alt);
    EXPECT_NE(scenes().find("UstuneAltSahne"), nullptr);
    Object* ui = World::findIncludingInactive("UI");
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->activeSelf());
    // The dimmer has faded out again and gone behind everything.
    EXPECT_LT(karartma(), 0.01f);
    EXPECT_FALSE(yukleyici->kararacakGrafik->object().activeSelf());
    EXPECT_EQ(drawLayers().order(yukleyici->kararmaKatmani), -1);
}
