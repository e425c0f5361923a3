/*
 * Starts coroutine sequences on components and checks when they run, resume and end. Owner's
 * sequences append to its log around their waits, so the order and timing of entries show how far
 * each has got. The fixture gives each test a fresh Owner; starting a sequence runs it up to its
 * first real wait, and stepped frames carry it on from there. The count held by sequences() then
 * shows whether stopped or orphaned ones have left the runner.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
struct Owner : Comp<Owner> {
    std::vector<std::string> log;
    Sequence Waits(double s) {
        log.push_back("start");
        co_await wait(s);
        // std::to_string prints six decimals, so a wait of 0.5 logs "after 0.500000"; tests must
        // search for that exact text.
        log.push_back("after " + std::to_string(s));
    }
    Sequence Child() {
        log.push_back("child");
        co_await nextFrame();
        log.push_back("child done");
    }
    Sequence Parent() {
        co_await Child();
        log.push_back("parent done");
    }
    Sequence Forever() {
        for (;;) {
            co_await nextFrame();
            log.push_back("tick");
        }
    }
    Sequence StopsItself() {
        log.push_back("a");
        stopAll();
        log.push_back("b");  // runs on to the next wait
        co_await nextFrame();
        log.push_back("never");
    }
};

class Sequences : public GameTest {
protected:
    Owner* owner = nullptr;
    Object* obj = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        start("");
        obj = World::create("sahip");
        owner = &obj->add<Owner>();
    }
    // Steps a frame before each look, so an entry already in the log returns 1, not 0. Returns -1
    // when the limit runs out.
    int framesUntil(const std::string& entry, int limit = 1000) {
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            for (auto& l : owner->log)
                if (l == entry) return i;
        }
        return -1;
    }
};
}  // namespace

TEST_F(Sequences, RunAtOnceUpToTheFirstWait) {
    owner->start(owner->Waits(0.5));
    EXPECT_EQ(owner->log, std::vector<std::string>{"start"});
}

TEST_F(Sequences, WaitCountsGameTime) {
    owner->start(owner->Waits(0.5));
    EXPECT_EQ(framesUntil("after 0.500000"), 30);  // 30 frames of 1/60 s
}

// The half second needs 30 frames: 10 pass before the stop, the 600 at scale zero add nothing, and
// 20 remain afterwards.
TEST_F(Sequences, WaitStandsStillAtTimeScaleZero) {
    owner->start(owner->Waits(0.5));
    frames(10);
    time().setScale(0);
    frames(600);
    EXPECT_EQ(owner->log.size(), 1u);
    time().setScale(1);
    EXPECT_EQ(framesUntil("after 0.500000"), 20);
}

TEST_F(Sequences, ChildRunsInlineAndParentWaitsForIt) {
    owner->start(owner->Parent());
    EXPECT_EQ(owner->log, (std::vector<std::string>{"child"}));
    // One frame finishes both: the parent resumes in the same frame its child ends, not one later.
    frames(1);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"child", "child done", "parent done"}));
}

TEST_F(Sequences, WaitForAnotherSequence) {
    auto h = owner->start(owner->Waits(0.1));
    struct Waiter : Comp<Waiter> {
        SequenceHandle other;
        bool done = false;
        Sequence Run() { co_await other; done = true; }
    };
    auto& w = World::create("w")->add<Waiter>();
    w.other = h;
    w.start(w.Run());
    // Three frames are 0.05 s, half of the 0.1 s the other sequence waits.
    frames(3);
    EXPECT_FALSE(w.done);
    wait(0.2);
    EXPECT_TRUE(w.done);
    EXPECT_FALSE(h.running());
}

TEST_F(Sequences, StopByHandleAndByOwner) {
    auto h = owner->start(owner->Forever());
    owner->start(owner->Forever());
    frames(2);
    h.stop();
    EXPECT_FALSE(h.running());
    // Counted without stepping a frame: a stop from outside takes effect at once.
    EXPECT_EQ(sequences().count(), 1u);
    owner->stopAll();
    EXPECT_EQ(sequences().count(), 0u);
    size_t n = owner->log.size();
    frames(3);
    EXPECT_EQ(owner->log.size(), n);
}

TEST_F(Sequences, StoppingFromInsideEndsAtTheNextWait) {
    owner->start(owner->StopsItself());
    frames(2);
    EXPECT_EQ(owner->log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(sequences().count(), 0u);
}

TEST_F(Sequences, EndWhenOwnerIsRemovedOrHidden) {
    owner->start(owner->Forever());
    frames(2);
    obj->hide();
    // Hiding ends the sequence immediately, while removal below is given a frame before the count
    // is checked.
    EXPECT_EQ(sequences().count(), 0u);
    obj->show();
    owner->start(owner->Forever());
    obj->remove();
    frames(1);
    EXPECT_EQ(sequences().count(), 0u);
}

TEST_F(Sequences, ConditionIsCheckedAtOnceThenEachFrame) {
    struct C : Comp<C> {
        bool flag = false;
        int resumed = 0;
        Sequence Run() {
            co_await until([this] { return flag; });
            ++resumed;
        }
    };
    auto& c = World::create("c")->add<C>();
    c.flag = true;
    c.start(c.Run());
    EXPECT_EQ(c.resumed, 1);  // no wait when it already holds
    c.flag = false;
    // This second run finds the flag false and has to wait, so resumed stays at 1 until the flag
    // is set and a frame passes.
    c.start(c.Run());
    frames(5);
    EXPECT_EQ(c.resumed, 1);
    c.flag = true;
    frames(1);
    EXPECT_EQ(c.resumed, 2);
}
