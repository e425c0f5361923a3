// The animator: transitions on triggers and flags, speed, rejected files, the authored clips.
#include <gtest/gtest.h>

#include "support/CaptureStderr.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

using namespace engine;

namespace {


// Parses controller text that is meant to be good. A value is returned here, so the check has to
// be EXPECT, not ASSERT: on a bad text the parser's message is reported and the null pointer still
// goes to the caller.
anim::ControllerPtr parse(const std::string& text) {
    std::string err;
    auto c = anim::parseController(text, "test.anim", &err);
    EXPECT_TRUE(c) << err;
    return c;
}

// A at rest; B (on a trigger) and C (while a flag is up) slide x from 0 to 100 in one second.
const char* kSlide = R"(
trigger git
trigger don
bool acik
default A
state A
  track . x
    0 0
  on git -> B
  when acik true -> C
state B
  track . x linear
    0 0
    1 100
  on don -> A
state C
  track . x
    0 0
    1 100
  when acik false -> A
)";

// Gives a test its own headless app with a scene that builds nothing, and one object with an
// Animator that has no controller yet. A test hands it one with useController or by setting the
// controller field.
class AnimTest : public ::testing::Test {
protected:
    // Both pointers are set in SetUp and are not deleted by the fixture; use them only while the
    // app is up.
    Object* obj = nullptr;
    Animator* an = nullptr;

    void SetUp() override {
        // Registered before init, because the config names this scene as the entry scene.
        SceneManager::registerBuilder("AnimTestSahne", [](Scene&) {});
        AppConfig cfg;
        cfg.headless = true;
        cfg.width = 320;
        cfg.height = 180;
        cfg.quietLog = true;
        cfg.entryScene = "AnimTestSahne";
        // A fatal failure here skips the test body, but TearDown still runs.
        ASSERT_TRUE(App::get().init(cfg));
        // Controllers cached by an earlier test in the same process must not be handed to this
        // one.
        anim::clearControllerCache();
        obj = World::create("Nesne");
        // A place away from the origin tells an offset from an absolute position: a key value of
        // 50 has to show as x = 53, not 50.
        obj->localPosition = {3, 4, 0};
        obj->add<SpriteRenderer>();
        an = &obj->add<Animator>();
        // Makes one unit in a track one unit of position, which the expected values below count
        // on.
        an->positionUnit = 1;
    }
    void TearDown() override {
        // A test may stop time; the scale is put back here so that the next test does not depend
        // on shutdown doing it.
        time().setScale(1);
        App::get().shutdown();
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) App::get().frame();
    }
    // Counts 60 frames to the second and rounds to the nearest: 0.4 s gives 24.5, cut to 24.
    // Without the added half, a product a hair under a whole number would lose a frame.
    static void seconds(float s) { frames(int(s * 60 + 0.5f)); }
    // For controllers loaded by name. Unlike `an`, this animator keeps its default positionUnit.
    Animator& animated(Object* o, const char* controller) {
        auto& a = o->add<Animator>(controller);
        return a;
    }
};

}  // namespace

TEST_F(AnimTest, ATriggerStartsItsTransitionAndTheClipPlays) {
    an->useController(parse(kSlide));
    frames(1);
    EXPECT_EQ(an->currentState(), "A");
    an->setTrigger("git");
    frames(1);
    EXPECT_EQ(an->currentState(), "B");
    // Half a second of a slide that covers 100 units in one second, so 50 are expected. One frame
    // is about 1.7 units, which the tolerance of 2 covers.
    frames(30);
    EXPECT_NEAR(obj->localPosition.x, 3 + 50, 2.f);   // relative to where the object stood
    // No state has a track for y, so it must stay as placed.
    EXPECT_EQ(obj->localPosition.y, 4);
    an->setTrigger("don");
    frames(1);
    EXPECT_EQ(an->currentState(), "A");
    EXPECT_NEAR(obj->localPosition.x, 3, 1e-4f);       // back at rest
    // Both triggers have been taken by now and are still listed in the order they were set: this
    // is a record, while pendingTriggers holds what is waiting.
    EXPECT_EQ(an->triggersSet(), (std::vector<std::string>{"git", "don"}));
}

TEST_F(AnimTest, ATriggerThatNoTransitionTakesDoesNothingAndDoesNotLinger) {
    an->useController(parse(kSlide));
    frames(1);
    an->setTrigger("don");     // only B listens to it
    an->setTrigger("yok");     // nobody knows it
    frames(1);
    EXPECT_EQ(an->currentState(), "A");
    // One frame is all the time a trigger gets. If the current state has no use for it, it is
    // dropped rather than kept for a later state.
    EXPECT_TRUE(an->pendingTriggers().empty());
    an->setTrigger("git");
    // Two frames are needed: the first takes "git" to B, and the second would let a leftover "don"
    // take B back to A.
    frames(2);
    // A "don" kept from before would have sent it straight back.
    EXPECT_EQ(an->currentState(), "B");
}

TEST_F(AnimTest, ABoolFlagHoldsItsState) {
    an->useController(parse(kSlide));
    frames(1);
    EXPECT_FALSE(an->getBool("acik"));
    an->setBool("acik", true);
    // Several frames, to show that C is held for as long as the flag is up; its one way out asks
    // for false.
    frames(5);
    EXPECT_EQ(an->currentState(), "C");
    EXPECT_TRUE(an->getBool("acik"));
    an->setBool("acik", false);
    frames(1);
    EXPECT_EQ(an->currentState(), "A");
    an->setBool("baskaBayrak", true);   // unused: nothing happens
    frames(2);
    EXPECT_EQ(an->currentState(), "A");
}

TEST_F(AnimTest, SpeedAndTimeScaleZeroStandStill) {
    an->useController(parse(kSlide));
    an->setTrigger("git");
    // Brings B about 0.2 s in, near x = 3 + 20. The moves below add 50 and then 10, so the slide
    // stays short of its end at 100, where x would stop for another reason.
    frames(13);
    float x = obj->localPosition.x;
    an->setSpeed(0);
    frames(20);
    // Exact on purpose: at speed 0 not even a rounding error may creep in.
    EXPECT_EQ(obj->localPosition.x, x);
    an->setSpeed(2);
    frames(15);   // half a second at double speed
    EXPECT_NEAR(obj->localPosition.x, x + 50, 1.f);
    an->setSpeed(1);
    x = obj->localPosition.x;
    // The animator's own speed is 1 again, so now it is the game's clock alone that holds it
    // still.
    time().setScale(0);
    frames(20);
    EXPECT_EQ(obj->localPosition.x, x);
    // Switched off it holds its pose, and goes on from there when switched on.
    time().setScale(1);
    an->setEnabled(false);
    frames(10);
    EXPECT_EQ(obj->localPosition.x, x);
    an->setEnabled(true);
    // Six frames are 0.1 s, so 10 units. Had the ten frames spent switched off been counted as
    // well, it would be nearly 27.
    frames(6);
    EXPECT_NEAR(obj->localPosition.x, x + 10, 1.f);
}

TEST_F(AnimTest, AMalformedControllerIsRejectedNamingFileAndLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    } cases[] = {
        {"state A\n  track . scal\n", 2, "unknown property"},
        {"default Z\nstate A\n", 1, "no state named 'Z'"},
        {"state A\n  on nope -> A\n", 2, "trigger 'nope' is not declared"},
        {"trigger t\nstate A\n  on t -> B\n", 3, "no state named 'B'"},
        {"state A\n  track . x\n    0.5 1\n    0.2 2\n", 4, "key times must rise"},
        {"state A\n  track . x\n    0 abc\n", 3, "not a number"},
        {"state A\n  track . active\n    0 off\n", 2, "cannot hide itself"},
        {"state A\n  track . x\n", 2, "has no keys"},
        {"bool b\nstate A\n  when b maybe -> A\n", 3, "true or false"},
        {"# nothing here\n", 1, "no states"},
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_EQ(anim::parseController(c.text, "kotu.anim", &err), nullptr) << c.text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // "starts with" test, for a prefix such as "kotu.anim:4: ".
        EXPECT_EQ(err.rfind("kotu.anim:" + std::to_string(c.line) + ": ", 0), 0u) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }

    // From a file: one stderr line naming it; the animator then leaves its object alone.
    std::string path = "/tmp/pofito-kotu-" + std::to_string(getpid()) + ".anim";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. The rotation track before the bad line is well formed: if half a controller were
    // used, the object would turn by 90.
    std::ofstream(path) << "default A\nstate A\n  track . rotation\n    0 90\n  track . y wobbly\n";
    // Sets just the path; the file is read in the frames below, while stderr is being captured.
    an->controller = path;
    std::string log = captureStderr([] { frames(3); });
    std::remove(path.c_str());
    EXPECT_NE(log.find(path + ":5: unknown interpolation 'wobbly'"), std::string::npos) << log;
    EXPECT_FALSE(an->loaded());
    EXPECT_EQ(obj->localRotation, 0);
    EXPECT_EQ(an->currentState(), "");
}

TEST_F(AnimTest, TheAuthoredControllersLoadWithTheNamesTheGameUses) {
    // Names that some transition of the controller must use. Names beyond these do not fail the
    // test.
    struct Want {
        const char* name;
        std::vector<std::string> triggers;
        std::vector<std::string> flags;
    } wants[] = {
        {"kutu", {}, {"Acil"}},
        {"cubuk", {"sallan"}, {}},
        {"pofito", {"Kaybol", "Gorun", "SimdiAnlat", "Bekle"}, {"surukleniyor"}},
        {"agiz", {"Anlat", "Sus"}, {}},
        {"yildiz", {"yildizver"}, {}},
        {"madalya_slot", {"hareket"}, {}},
        {"buton_nabiz", {}, {}},
    };
    std::string log = captureStderr([&] {
        for (auto& w : wants) {
            auto c = anim::loadController(w.name);
            // Leaves the lambda, not the test: the remaining controllers are skipped, but the
            // checks after the capture still run.
            ASSERT_TRUE(c) << w.name;
            // Looks through the transitions open from any state and those of each state. The kind
            // must match too, so a flag does not pass for a trigger of the same name.
            auto used = [&](anim::Transition::Kind k, const std::string& n) {
                for (auto& t : c->anyState)
                    if (t.kind == k && t.name == n) return true;
                for (auto& s : c->states)
                    for (auto& t : s.transitions)
                        if (t.kind == k && t.name == n) return true;
                return false;
            };
            for (auto& t : w.triggers) EXPECT_TRUE(used(anim::Transition::Kind::Trigger, t)) << w.name << " " << t;
            for (auto& f : w.flags) EXPECT_TRUE(used(anim::Transition::Kind::Flag, f)) << w.name << " " << f;
        }
    });
    EXPECT_EQ(log, "");
    EXPECT_TRUE(anim::loadController("buton_nabiz")->states[0].loop);
}

TEST_F(AnimTest, TheDialogBoxStartsClosedPopsOpenWithinAPauseDelayAndCloses) {
    Object* box = World::create("kutuMenusu");
    box->add<SpriteRenderer>();
    Animator& a = animated(box, "kutu");
    frames(1);
    EXPECT_EQ(box->localScale.x, 0);
    a.setBool("Acil", true);
    frames(3);
    EXPECT_GT(box->localScale.x, 0);
    EXPECT_LT(box->localScale.x, 1);
    // 0.25 s is 15 frames, which with the 3 already run makes 18, or 0.3 s. The box must be fully
    // open by then, since nothing moves it once time is frozen.
    seconds(0.3f - 3 / 60.f);   // a pause freezes time 0.3 s after the box opens
    EXPECT_NEAR(box->localScale.x, 1, 1e-3f);
    EXPECT_NEAR(box->get<SpriteRenderer>()->opacity(), 1, 1e-3f);
    a.setBool("Acil", false);
    seconds(0.4f);
    EXPECT_EQ(box->localScale.x, 0);
    EXPECT_EQ(box->get<SpriteRenderer>()->opacity(), 0);

    // Hidden while open and shown again: it pops open again from closed.
    a.setBool("Acil", true);
    seconds(0.5f);
    box->hide();
    frames(2);
    // The flag was never lowered, so the box has to open again without a new setBool.
    box->show();
    frames(1);
    // One frame after being shown it must be small again; had it resumed its old pose it would be
    // at 1.
    EXPECT_LT(box->localScale.x, 0.5f);
    seconds(0.4f);
    EXPECT_NEAR(box->localScale.x, 1, 1e-3f);
}

TEST_F(AnimTest, TheMouthShowsTheTalkingChildOnAnlatAndTheClosedOneOnSus) {
    Object* mouth = World::create("agiz");
    // The animator sits on the parent and switches its children, since a track may not switch off
    // the object it runs on.
    Object* talking = World::create("konusan", mouth);
    Object* closed = World::create("kapali", mouth);
    Animator& a = animated(mouth, "agiz");
    frames(1);
    EXPECT_FALSE(talking->activeSelf());
    EXPECT_TRUE(closed->activeSelf());
    a.setTrigger("Anlat");
    frames(5);
    EXPECT_TRUE(talking->activeSelf());
    EXPECT_FALSE(closed->activeSelf());
    a.setTrigger("Sus");
    frames(1);
    EXPECT_FALSE(talking->activeSelf());
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_EQ(talking->localScale.y, 1);   // its flapping was put back to rest
}

TEST_F(AnimTest, TheNarratorHidesAppearsAndTheStarSettles) {
    Object* fig = World::create("pofito");
    fig->add<SpriteRenderer>();
    Animator& p = animated(fig, "pofito");
    frames(1);
    p.setTrigger("Kaybol");
    seconds(0.5f);
    EXPECT_EQ(fig->localScale.x, 0);
    EXPECT_EQ(p.currentState(), "Gizli");
    p.setTrigger("Gorun");
    seconds(0.6f);
    EXPECT_NEAR(fig->localScale.x, 1, 0.05f);
    EXPECT_NEAR(fig->get<SpriteRenderer>()->opacity(), 1, 1e-3f);
    p.setBool("surukleniyor", true);
    seconds(0.5f);
    EXPECT_NE(fig->localScale.x, fig->localScale.y);   // stretched while held
    p.setBool("surukleniyor", false);
    seconds(1.f);
    EXPECT_EQ(p.currentState(), "Bekleme");

    Object* star = World::create("yildizAnimasyon");
    star->add<SpriteRenderer>();
    Animator& s = animated(star, "yildiz");
    frames(1);
    EXPECT_EQ(star->localScale.x, 0);    // hidden until won
    s.setTrigger("yildizver");
    seconds(0.3f);
    EXPECT_GT(star->localScale.x, 0.5f);
    seconds(1.f);
    EXPECT_NEAR(star->localScale.x, 1, 0.08f);
    EXPECT_NEAR(star->localPosition.y, 0, 0.01f);   // back where it was placed
}

TEST_F(AnimTest, AShakeOnAUiBarEndsExactlyWhereTheBarStands) {
    Object* root = World::create("Canvas");
    root->add<ui::Canvas>();
    Object* bar = World::create("slider", root);
    auto& r = bar->add<ui::UiRect>(Vec2{120, -300}, Vec2{800, 60});
    Animator& a = animated(bar, "cubuk");
    frames(1);
    // The second hit comes 3 frames after the first and the third 8 frames after that, at
    // different points of the shake. If a restart took the shaken place for the resting one, the
    // bar would drift a little with each hit.
    for (int i = 0; i < 3; ++i) {
        a.setTrigger("sallan");
        frames(i == 1 ? 8 : 3);   // hits that come in mid-shake start it again
    }
    frames(2);
    // Five frames after the last hit it must still be shaking, or the checks below would prove
    // nothing.
    EXPECT_NE(bar->localRotation, 0);
    seconds(0.6f);
    EXPECT_NEAR(r.anchoredPosition.x, 120, 1e-3f);
    EXPECT_NEAR(r.anchoredPosition.y, -300, 1e-3f);
    EXPECT_NEAR(bar->localRotation, 0, 1e-3f);
    EXPECT_NEAR(bar->localScale.x, 1, 1e-4f);
}
