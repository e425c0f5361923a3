// The menu loaded again over itself (back from a hub, a script's load-scene): what the new
// menu's parts hold must be the new menu's own, never the objects of the copy that went away.
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "hub/Pofito.h"
#include "menu/MenuFixture.h"
#include "menu/SurukleBirak.h"
#include "shell/SahneYuklemeYonetimi.h"

using namespace engine;

namespace {

engine::automation::Result degisimBitsin(engine::automation::Driver& d) {
    return d.waitUntil([] { return !SahneYuklemeYonetimi::ornek->degisiyor(); }, 10, "the change to end");
}

TEST_F(MenuTest, AfterTheMenuReloadsPickingUpTheFigureHidesThisMenusLabel) {
    start();
    wait(0.3);
    ASSERT_FALSE(prefs().has("giriselyardim"));   // first run: the label is shown
    const Scene* ilkMenu = scenes().active();
    ASSERT_OK(loadScene("Menu"));
    ASSERT_OK(degisimBitsin(*this));
    frames(2);
    ASSERT_NE(scenes().active(), ilkMenu);
    Object* yazi = nesne("aciklamaYazi");
    ASSERT_TRUE(yazi && yazi->activeInHierarchy());
    ASSERT_EQ(yazi->scene(), scenes().active());

    pofitoyuTut();
    EXPECT_FALSE(yazi->activeInHierarchy()) << "the figure hid another menu's label";
    ASSERT_OK(touchUp());
    wait(1.0);
    EXPECT_TRUE(yazi->activeInHierarchy());
}

// A finger that holds the figure while the menu is replaced lets go in the new menu: the old
// drag must not reach the figure it held.
TEST_F(MenuTest, AFingerHeldAcrossAMenuReloadTouchesNothingThatWentAway) {
    start();
    wait(0.3);
    pofitoyuTut();
    auto* eskiSurukle = World::findComponent<SurukleBirak>(true);
    ASSERT_TRUE(eskiSurukle && eskiSurukle->tutulanNesne);
    Weak<Object> eskiPofito = eskiSurukle->tutulanNesne.get();
    ASSERT_OK(loadScene("Menu"));
    for (int i = 0; i < 120 && !eskiPofito.gone(); ++i) {
        Vec3 p = nesne("Pofito")->position();
        ASSERT_OK(touchMove(dunya(p.x + 0.01f * float(i % 7), p.y - 0.8f)));
    }
    EXPECT_TRUE(eskiPofito.gone()) << "the old menu was never unloaded";
    ASSERT_OK(touchUp());
    ASSERT_OK(degisimBitsin(*this));
    pofitoyuTut();
    gezegenUstuneGetir("MARS");
    ASSERT_OK(touchUp());
    EXPECT_OK(waitScene("GezegenIci", 10));
}

}  // namespace
