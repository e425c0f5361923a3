// A script run by a loop it does not own (the browser's animation frame): start(), then tick()
// before each frame. It must do what the same script does when it owns the loop, frame for
// frame, and hand over every frame instead of running it.
#include <gtest/gtest.h>

#include <string>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "support/GameTest.h"

using namespace engine;
using engine::automation::ScriptRunner;

namespace {

class StepwiseScript : public GameTest {
protected:
    // Frames and exit status of the script, run the one way or the other.
    struct Run {
        uint64_t frames = 0;
        int status = -1;
    };
    Run owningTheLoop(const std::string& text) {
        restart("");
        ScriptRunner r;
        uint64_t f0 = time().frame();
        int st = r.runText(text);
        return {time().frame() - f0, st};
    }
    Run handingFramesOver(const std::string& text) {
        restart("");
        ScriptRunner r;
        uint64_t f0 = time().frame();
        if (!r.start(text)) return {0, r.exitStatus()};
        uint64_t handed = 0;
        while (r.tick() == ScriptRunner::Tick::Frame) {
            ++handed;
            App::get().turn();
            if (handed > 100000) break;
        }
        EXPECT_EQ(time().frame() - f0, handed) << text << ": the runner ran frames of its own";
        return {handed, r.exitStatus()};
    }
};

TEST_F(StepwiseScript, RunsFrameForFrameAsTheLoopOwningRun) {
    start("");
    const char* scripts[] = {
        "frames 3\nset-pref Adim int 1\nframes 2\nexpect-pref Adim 1\n",
        "wait 0.5\n",
        "tap screen:0.5,0.5\ndrag screen:0.1,0.1 screen:0.9,0.9 0.25\ntouch-down screen:0.2,0.2\ntouch-up\nback\n",
        "wait-active HicGelmeyecek 0.2\n",                     // times out: status 1
        "frames 2\nexpect-pref Yok 3\nframes 50\n",            // fails at line 2, runs nothing after
        "frames 1\nquit\nframes 50\n",                         // quit ends it there
        "frames 1\nzıpla\n",                                   // a bad line: nothing runs
    };
    for (const char* s : scripts) {
        Run a = owningTheLoop(s), b = handingFramesOver(s);
        EXPECT_EQ(a.status, b.status) << s;
        EXPECT_EQ(a.frames, b.frames) << s;
    }
}

TEST_F(StepwiseScript, ACommandRunsOnlyOnceTheFramesBeforeItHaveRun) {
    start("");
    ScriptRunner r;
    ASSERT_TRUE(r.start("frames 3\nset-pref Adim int 7\n"));
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(r.tick(), ScriptRunner::Tick::Frame);
        EXPECT_EQ(prefs().typeOf("Adim"), Prefs::Type::None) << "before frame " << i;
        App::get().turn();
    }
    EXPECT_EQ(r.tick(), ScriptRunner::Tick::Finished);
    EXPECT_EQ(prefs().getInt("Adim"), 7);
    EXPECT_EQ(r.exitStatus(), 0);
}

TEST_F(StepwiseScript, TheStatusOfAFailureAndAScriptThatCannotStart) {
    start("");
    ScriptRunner r;
    ASSERT_TRUE(r.start("frames 1\nexpect-pref Yok 1\n"));
    while (r.tick() == ScriptRunner::Tick::Frame) App::get().turn();
    EXPECT_EQ(r.exitStatus(), 1);
    EXPECT_FALSE(r.start("wait soon\n"));
    EXPECT_EQ(r.exitStatus(), 2);
    EXPECT_TRUE(r.finished());
}

}  // namespace
