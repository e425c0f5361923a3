// The desktop's arrow keys hold the action games' buttons, only while the game is in play.
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "games/action/fire_dodge/AtestenKacmaOyunu.h"
#include "games/action/ortak/UzayGemisi.h"
#include "shell/Sabitler.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
class TusDugmesiTest : public GameTest {
protected:
    float gemiY() { return World::find("uzayGemisi")->position().y; }
};
}  // namespace

TEST_F(TusDugmesiTest, TheUpArrowFliesTheShipUpWhileHeldAndNotDuringTheNarration) {
    start("");
    ASSERT_OK(loadScene("AtestenKacmaOyunu"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::PofitoAnlatiyor; }, 5, "the narration"));
    // While Pofito talks the key does nothing, as a finger on the dimmed button would not.
    float y0 = gemiY();
    input().key(Key::Up, true);
    wait(0.5);
    EXPECT_NEAR(gemiY(), y0, 1e-3);
    input().key(Key::Up, false);
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 40, "play"));
    frames(2);

    y0 = gemiY();
    input().key(Key::Up, true);
    wait(0.5);
    float yukarida = gemiY();
    EXPECT_GT(yukarida, y0 + 0.3f);
    input().key(Key::Up, false);
    wait(1.5);   // let go: the ship glides to a stop, it does not go on climbing
    float durdu = gemiY();
    wait(0.5);
    EXPECT_NEAR(gemiY(), durdu, 0.15f);

    input().key(Key::Down, true);
    wait(0.5);
    EXPECT_LT(gemiY(), durdu - 0.3f);
    input().key(Key::Down, false);
}

TEST(Klavye, AKeyTappedBetweenTwoFramesIsSeenForOneFrame) {
    Input in;
    in.key(Key::Space, true);
    in.key(Key::Space, false);
    in.beginFrame();
    EXPECT_TRUE(in.keyPressed(Key::Space));
    in.beginFrame();
    EXPECT_TRUE(in.keyReleased(Key::Space));
    EXPECT_FALSE(in.keyHeld(Key::Space));
    // A key held when the window loses focus is let go.
    in.key(Key::Left, true);
    in.beginFrame();
    EXPECT_TRUE(in.keyHeld(Key::Left));
    in.setFocus(false);
    in.beginFrame();
    EXPECT_FALSE(in.keyHeld(Key::Left));
}
