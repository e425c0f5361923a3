/*
 * Drives a running app frame by frame and checks what one frame does and in which order: component
 * callbacks, physics steps, scene loading and unloading, template copies, transforms, touches,
 * keys and SDL events. The Core fixture points a shared log at its own vector, Recorder components
 * append to it, and tests compare the entries. Two small scenes, registered by name, supply
 * objects to load and unload. Most tests call start(), make a request, then run frames(), because
 * input and scene changes show up only once a frame has run. Random is tested without an app.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/App.h"

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
// Points at the log of the running Core test. Recorder writes through it without a null check, so
// a Recorder may only be created in tests of that fixture.
std::vector<std::string>* gLog = nullptr;

// Each callback appends "id:event", so the order of calls can be compared as a list of strings.
// The id is still empty while Created() runs inside add(), which is why that entry reads
// ":created".
struct Recorder : Comp<Recorder> {
    std::string id;
    void Created() override { gLog->push_back(id + ":created"); }
    void Started() override { gLog->push_back(id + ":started"); }
    void Update() override { gLog->push_back(id + ":update"); }
    void FixedUpdate() override { gLog->push_back(id + ":fixed"); }
    void Focus(bool has) override { gLog->push_back(id + (has ? ":focus+" : ":focus-")); }
    // Never finishes: each pass logs once after the updates of a frame and once at its end, then
    // waits for the next frame.
    Sequence Seq() {
        for (;;) {
            co_await nextFrame();
            gLog->push_back(id + ":sequence");
            co_await endOfFrame();
            gLog->push_back(id + ":endofframe");
        }
    }
};

// The first copy claims the static pointer and is kept across scenes; a later copy finds the
// pointer taken and removes its own object. The pointer outlives a test, so the fixture has to
// clear it.
struct Survivor : Comp<Survivor> {
    static inline Object* instance = nullptr;
    int value = 0;
    void Created() override {
        if (!instance) {
            instance = &object();
            object().keepAcrossScenes();
        } else {
            object().remove();
        }
    }
};

void buildA(Scene&) {
    // The 7 is written to the component just added, even if that copy has asked to be removed, so
    // loading this scene again leaves the first survivor's value alone.
    auto* o = World::create("a-nesne");
    o->add<Survivor>().value = 7;
    World::create("sadece-a");
}
void buildB(Scene&) { World::create("b-nesne"); }
ENGINE_SCENE("TestSahneA", buildA);
ENGINE_SCENE("TestSahneB", buildB);

class Core : public GameTest {
protected:
    std::vector<std::string> log;
    void SetUp() override {
        GameTest::SetUp();
        // Each test has its own fixture object and therefore its own vector, so the pointer is set
        // anew every time.
        gLog = &log;
        Survivor::instance = nullptr;
    }
};
}  // namespace

TEST_F(Core, OneFrameInOrder) {
    start("");
    auto& r = World::create("r")->add<Recorder>();
    EXPECT_EQ(log, std::vector<std::string>{":created"});  // added at run time: created at once
    r.id = "r";
    r.start(r.Seq());
    log.clear();
    input().setFocus(false);
    frames(2);  // 2/60 s: the physics step of 0.02 s falls into the second frame
    // Started comes once, before the first update. After one frame 1/60 s = 0.0167 s has passed,
    // too little for a step; after two it is 0.0333 s, enough for one, and that step runs ahead of
    // the update.
    EXPECT_EQ(log, (std::vector<std::string>{"r:focus-", "r:started", "r:update", "r:sequence", "r:endofframe",
                                             "r:fixed", "r:update", "r:sequence", "r:endofframe"}));
}

TEST_F(Core, PhysicsStepsFollowGameTime) {
    start("");
    World::create("r")->add<Recorder>().id = "r";
    log.clear();
    frames(60);
    // 60 frames of 1/60 s make 1 s of game time, and 1 / 0.02 = 50 steps.
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:fixed"), 50);
    // With game time stopped no physics step comes due, yet Update still runs once a frame.
    time().setScale(0);
    log.clear();
    frames(60);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:fixed"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r:update"), 60);
}

TEST_F(Core, LoadBesideIsReadyNextFrameAndUnloadRemovesAtEndOfFrame) {
    start("TestSahneA");
    auto op = scenes().loadBeside("TestSahneB");
    EXPECT_FALSE(op->done);
    EXPECT_EQ(World::find("b-nesne"), nullptr);
    frames(1);
    ASSERT_TRUE(op->done);
    ASSERT_NE(scenes().find("TestSahneB"), nullptr);
    EXPECT_NE(World::find("b-nesne"), nullptr);
    EXPECT_NE(World::find("sadece-a"), nullptr);  // both loaded
    // The active scene is the one that receives newly created objects, as the next check shows.
    scenes().setActive(op->scene);
    EXPECT_EQ(World::create("yeni")->scene(), op->scene);
    scenes().unload(scenes().find("TestSahneA"));
    frames(1);
    EXPECT_EQ(World::find("sadece-a"), nullptr);
    EXPECT_EQ(scenes().find("TestSahneA"), nullptr);
}

TEST_F(Core, UnknownSceneFailsClearly) {
    start("");
    auto op = scenes().loadBeside("YokBoyleBirSahne");
    // An unknown name is settled at once, without a frame. done alone therefore does not mean
    // success; failed has to be checked too.
    EXPECT_TRUE(op->done);
    EXPECT_TRUE(op->failed);
}

TEST_F(Core, SurvivingObjectOutlivesItsSceneAndSecondCopyRemovesItself) {
    start("TestSahneA");
    Object* first = Survivor::instance;
    ASSERT_NE(first, nullptr);
    // Differs from the 7 that the scene builder sets, so the final check can tell the first object
    // from a fresh copy.
    first->get<Survivor>()->value = 42;
    // Load the entry scene again beside, then drop the old one.
    Scene* old = scenes().active();
    // For a while two scenes carry the same name, so the old one is held by pointer rather than
    // looked up by name.
    auto op = scenes().loadBeside("TestSahneA");
    frames(1);
    scenes().setActive(op->scene);
    scenes().unload(old);
    frames(2);
    auto all = World::findComponents<Survivor>(true);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(&all[0]->object(), first);
    EXPECT_EQ(all[0]->value, 42);
    // The kept object now belongs to the persistent scene, which is why unloading its first scene
    // did not take it along.
    EXPECT_TRUE(first->scene()->persistent());
}

TEST_F(Core, TemplateCopiesGetTheirOwnCreationAndPointIntoTheirOwnTree) {
    start("");
    struct Holder : Comp<Holder> {
        Object* part = nullptr;
        int created = 0;
        void Created() override { ++created; }
        // Copying passes object pointers through the map, which turns the template's child into
        // the copy's own child. Without this, part would still point into the template.
        void remap(const ObjectMap& m) override { part = m(part); }
    };
    Object* t = World::createTemplate("sablon");
    Object* child = World::create("parca", t);
    auto& h = t->add<Holder>();
    h.part = child;
    EXPECT_EQ(h.created, 0);                       // templates are never created
    EXPECT_EQ(World::find("sablon"), nullptr);     // nor found
    Object* c = World::copy(*t, Vec3{3, 4, 0});
    auto* hc = c->get<Holder>();
    ASSERT_NE(hc, nullptr);
    // The template's count was 0, so 1 means that the copy had Created() called exactly once.
    EXPECT_EQ(hc->created, 1);
    EXPECT_EQ(hc->part, c->child("parca"));
    EXPECT_NE(hc->part, child);
    EXPECT_EQ(c->position(), (Vec3{3, 4, 0}));
    EXPECT_TRUE(c->activeInHierarchy());
}

TEST_F(Core, HierarchyTransformsAndActiveFlag) {
    start("");
    Object* p = World::create("ebeveyn");
    p->localPosition = {10, 0, 5};
    p->localRotation = 90;
    p->localScale = {2, 2, 1};
    Object* c = World::create("cocuk", p);
    c->localPosition = {1, 0, -1};
    Vec3 w = c->position();
    // Scale, then rotation, then offset: (1, 0) doubles to (2, 0), turns by 90 degrees to (0, 2)
    // and moves by (10, 0) to (10, 2). Depth is 5 + (-1) * 1 = 4.
    EXPECT_NEAR(w.x, 10, 1e-4);
    EXPECT_NEAR(w.y, 2, 1e-4);
    EXPECT_NEAR(w.z, 4, 1e-4);
    // Sets the world position, so the parent's offset, turn and scale have to be undone to get the
    // local one.
    c->setPosition({0, 0, 0});
    EXPECT_NEAR(c->position().x, 0, 1e-4);
    EXPECT_NEAR(c->position().y, 0, 1e-4);
    // Hiding the parent leaves the child's own flag set; only its state in the hierarchy changes,
    // and the plain find skips it.
    p->hide();
    EXPECT_FALSE(c->activeInHierarchy());
    EXPECT_TRUE(c->activeSelf());
    EXPECT_EQ(World::find("cocuk"), nullptr);
    EXPECT_NE(World::findIncludingInactive("cocuk"), nullptr);
}

TEST_F(Core, TouchPhases) {
    start("");
    input().pointerDown({10, 20});
    frames(1);
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Began);
    frames(1);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Stationary);
    input().pointerMove({30, 40});
    frames(1);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input().touch(0).position, (Vec2{30, 40}));
    input().pointerUp();
    frames(1);
    // An ended touch stays listed for one frame so that its release can be seen, and is gone in
    // the next.
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);
    frames(1);
    EXPECT_EQ(input().touchCount(), 0);
    // Down and up before one frame: the press is still seen, then the release.
    input().pointerDown({1, 1});
    input().pointerUp();
    frames(1);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Began);
    frames(1);
    EXPECT_EQ(input().touch(0).phase, TouchPhase::Ended);
    // Multi-touch off: a second finger is ignored.
    frames(1);
    input().setMultiTouch(false);
    input().pointerDown({1, 1}, 0);
    input().pointerDown({5, 5}, 7);
    frames(1);
    EXPECT_EQ(input().touchCount(), 1);
}

TEST_F(Core, KeysAreHeldUntilTheyGoUpOrTheFocusIsLost) {
    start("");
    input().key(Key::Up, true);
    EXPECT_FALSE(input().keyHeld(Key::Up));   // seen from the next frame on
    frames(1);
    EXPECT_TRUE(input().keyHeld(Key::Up));
    EXPECT_FALSE(input().keyHeld(Key::Left));
    frames(3);
    EXPECT_TRUE(input().keyHeld(Key::Up));
    input().key(Key::Up, false);
    frames(1);
    EXPECT_FALSE(input().keyHeld(Key::Up));
    // Let go while the app is away: never seen going up, so away means up.
    input().key(Key::Left, true);
    frames(1);
    input().setFocus(false);
    frames(1);
    EXPECT_FALSE(input().keyHeld(Key::Left));
    input().setFocus(true);
    frames(1);
}

TEST_F(Core, BackKeyIsSeenForOneFrame) {
    start("");
    input().backKey();
    frames(1);
    EXPECT_TRUE(input().backPressed());
    frames(1);
    EXPECT_FALSE(input().backPressed());
}

// The integer range leaves out its upper bound, while the float range may reach it. An empty or
// reversed integer range gives back the lower bound, as (4, 2) gives 4.
TEST(Random, RangesAndSeeds) {
    Random r;
    r.seed(5);
    bool sawLo = false;
    for (int i = 0; i < 2000; ++i) {
        int v = r.range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLo |= v == 0;
        float f = r.range(-5.5f, 5.5f);
        ASSERT_GE(f, -5.5f);
        ASSERT_LE(f, 5.5f);
    }
    EXPECT_TRUE(sawLo);
    EXPECT_EQ(r.range(4, 4), 4);
    EXPECT_EQ(r.range(4, 2), 4);
    Random a, b;
    a.seed(9);
    b.seed(9);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.next(), b.next());
}

// SDL reports every touch twice: as a finger and as a mouse event whose source is the touch.
// Only the finger counts; a real mouse still is the first finger.
namespace {
// SDL_Event is a union, so it is zeroed first and only the fields of the button event are filled
// in. The second argument is the mouse id, by which a touch-made event is told from a real mouse.
SDL_Event fareDugmesi(Uint32 tur, Uint32 kaynak, int x, int y) {
    SDL_Event e{};
    e.type = tur;
    e.button.which = kaynak;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}
// SDL gives finger positions as fractions of the window from 0 to 1, unlike the pixel positions of
// mouse events.
SDL_Event parmak(Uint32 tur, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = tur;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
}  // namespace

class SdlEvents : public GameTest {};

TEST_F(SdlEvents, AMouseEventMadeFromATouchIsNotASecondTouch) {
    start("");
    // With multi-touch off a second finger would be ignored anyway, and the test would pass
    // without proving anything.
    input().setMultiTouch(true);
    App& app = App::get();
    app.handleEvent(parmak(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    app.handleEvent(fareDugmesi(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 640, 360));
    SDL_Event hareket{};
    hareket.type = SDL_MOUSEMOTION;
    hareket.motion.which = SDL_TOUCH_MOUSEID;
    hareket.motion.state = SDL_BUTTON_LMASK;
    hareket.motion.x = 650;
    hareket.motion.y = 360;
    app.handleEvent(hareket);
    frames(1);
    EXPECT_EQ(input().touchCount(), 1);
    // The release made from the touch must not end the finger's touch either; only the finger's
    // own release does.
    app.handleEvent(fareDugmesi(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID, 650, 360));
    frames(1);
    EXPECT_EQ(input().touchCount(), 1) << "the touch is still down";
    app.handleEvent(parmak(SDL_FINGERUP, 3, 0.5f, 0.5f));
    // The first frame shows the touch as ended, the second drops it.
    frames(2);
    EXPECT_EQ(input().touchCount(), 0);

    // The desktop mouse is the first finger.
    app.handleEvent(fareDugmesi(SDL_MOUSEBUTTONDOWN, 0, 100, 200));
    frames(1);
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().touch(0).position.x, 100.f);
    app.handleEvent(fareDugmesi(SDL_MOUSEBUTTONUP, 0, 100, 200));
    frames(2);
    EXPECT_EQ(input().touchCount(), 0);
}
