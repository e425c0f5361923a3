// The scene dump tells how far a film player has come, as the scene that waits for it sees it:
// the browser's tests read it to follow the medal film through the game.
#include "engine/automation/Describe.h"
#include "engine/core/World.h"
#include "engine/platform/VideoPlayer.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// 1.5 s of colour bars, kept in the repo for the video tests.
const std::string kBars = std::string(POFITO_SOURCE_DIR) + "/tests/engine/platform/data/bars.webm";

struct VideoDump : GameTest {
    static std::string field(const Object& o, const std::string& key) {
        for (auto& [k, v] : automation::describe(o))
            if (k == key) return v;
        return "(none)";
    }
    static std::string state(const Object& o) {
        return field(o, "videoPrepared") + " " + field(o, "videoPlaying") + " " + field(o, "videoCannotPlay");
    }
};

}  // namespace

// prepared playing cannotPlay, at each step of a film's life.
TEST_F(VideoDump, AFilmsStepsFromAskedToEnded) {
    start("");
    Object* o = World::create("player");
    auto& v = o->add<VideoPlayer>();
    v.setClip(kBars);
    EXPECT_EQ(field(*o, "videoClip"), "\"" + kBars + "\"");
    EXPECT_EQ(state(*o), "false false false");
    v.prepare();
    frames(2);
    EXPECT_EQ(state(*o), "true false false");
    v.play();
    wait(0.5);
    EXPECT_EQ(state(*o), "true true false");
    wait(1.5);
    EXPECT_EQ(state(*o), "false false false");   // ended
}

TEST_F(VideoDump, AMissingFilmSaysItCannotPlay) {
    start("");
    Object* o = World::create("player");
    auto& v = o->add<VideoPlayer>();
    v.setClip("film/yok.webm");
    v.prepare();
    frames(2);
    EXPECT_EQ(state(*o), "false false true");
}

TEST_F(VideoDump, OtherObjectsSayNothingOfVideo) {
    start("");
    Object* o = World::create("bos");
    EXPECT_EQ(field(*o, "videoPlaying"), "(none)");
}
