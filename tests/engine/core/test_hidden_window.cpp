// A window nobody sees runs no frames: minimised, hidden, or the app sent to the background, the
// loop runs one frame that hands out the focus loss and then only waits for the event that brings
// it back; game time stands still meanwhile, and the first turn after it comes back draws again.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}
SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

struct HideCase {
    const char* name;
    SDL_Event away, back;
};

class HiddenWindow : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // A real window on SDL's display-less drivers: the windowed loop without a screen.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        cfg.headless = false;
    }
    void TearDown() override {
        GameTest::TearDown();
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(HiddenWindow, RunsNoFrameUntilItIsShownAgain) {
    start("Menu");
    ASSERT_FALSE(App::get().headless());
    const HideCase cases[] = {
        {"minimised", windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_RESTORED)},
        {"hidden", windowEvent(SDL_WINDOWEVENT_HIDDEN), windowEvent(SDL_WINDOWEVENT_SHOWN)},
        {"in the background", appEvent(SDL_APP_DIDENTERBACKGROUND), appEvent(SDL_APP_DIDENTERFOREGROUND)},
    };
    for (const HideCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(App::get().step());
        App::get().handleEvent(c.away);
        ASSERT_TRUE(App::get().hidden());
        // One frame still runs, to hand the focus loss out (sound and the games pause).
        EXPECT_TRUE(App::get().step());
        EXPECT_FALSE(input().hasFocus());

        const uint64_t frames = time().frame();
        const double gameTime = time().now();
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(App::get().step());
        EXPECT_EQ(time().frame(), frames);
        EXPECT_EQ(time().now(), gameTime);

        // The event that brings it back arrives through the platform's queue, as it would.
        SDL_Event back = c.back;
        ASSERT_EQ(SDL_PushEvent(&back), 1);
        EXPECT_TRUE(App::get().step());
        EXPECT_FALSE(App::get().hidden());
        EXPECT_EQ(time().frame(), frames + 1);
    }
}

// The same going away told twice (minimised and then hidden; the browser's page and SDL both
// reporting a hidden tab; "will" and "did" enter the background): the second report, arriving
// after the frame that handed out the focus loss, runs no second frame.
TEST_F(HiddenWindow, ASecondReportOfGoingAwayRunsNoFrame) {
    start("Menu");
    const HideCase cases[] = {
        {"minimised, then hidden", windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_HIDDEN)},
        {"hidden twice", windowEvent(SDL_WINDOWEVENT_HIDDEN), windowEvent(SDL_WINDOWEVENT_HIDDEN)},
        {"to the background", appEvent(SDL_APP_WILLENTERBACKGROUND), appEvent(SDL_APP_DIDENTERBACKGROUND)},
    };
    for (const HideCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(App::get().step());
        App::get().handleEvent(c.away);
        EXPECT_TRUE(App::get().step());   // the frame that hands out the focus loss
        const uint64_t frames = time().frame();
        SDL_Event again = c.back;   // here: the second report, through the platform's queue
        ASSERT_EQ(SDL_PushEvent(&again), 1);
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(App::get().step());
        EXPECT_EQ(time().frame(), frames);

        SDL_Event shown = windowEvent(SDL_WINDOWEVENT_SHOWN);
        ASSERT_EQ(SDL_PushEvent(&shown), 1);
        EXPECT_TRUE(App::get().step());
        EXPECT_FALSE(App::get().hidden());
    }
}

}  // namespace
