#include <gtest/gtest.h>

#include "engine/core/App.h"

using engine::FramePacer;

namespace {
constexpr double kPeriod = 1.0 / 60.0;

// Frames of the given lengths (seconds of work each), every wait taken in full: the times at
// which each frame's wait ends, which is where the next frame starts.
std::vector<double> runFrames(const std::vector<double>& work, double start = 10.0) {
    FramePacer p;
    std::vector<double> starts;
    double t = start;
    for (double w : work) {
        t += w;
        t += p.next(t, kPeriod);
        starts.push_back(t);
    }
    return starts;
}
}  // namespace

TEST(FramePacer, DeadlinesStayOnTheGridWhateverEachFrameCosts) {
    // Work that varies from frame to frame, none of it a whole period: every frame still starts
    // exactly one period after the one before (a pacer that sleeps "period - spent" from the
    // end of each frame drifts by the time between measuring and sleeping, and truncated
    // milliseconds made 58 to 62 fps of it).
    std::vector<double> work;
    for (int i = 0; i < 600; ++i) work.push_back(0.001 + 0.013 * ((i * 7) % 10) / 10.0);
    auto starts = runFrames(work);
    for (size_t i = 1; i < starts.size(); ++i) ASSERT_NEAR(starts[i] - starts[i - 1], kPeriod, 1e-9) << i;
    // 600 frames are 10 s, exactly
    EXPECT_NEAR(starts.back() - starts.front(), 599 * kPeriod, 1e-7);
}

TEST(FramePacer, ALateFrameIsMadeUpWithoutPushingTheRest) {
    // One frame of 25 ms (its deadline passed by 8 ms, less than a period): the frame after it
    // starts at once and the row of deadlines carries on where it was.
    std::vector<double> work(10, 0.004);
    work[3] = 0.025;
    auto starts = runFrames(work, 0.0);
    const double grid0 = 0.004;   // the first frame starts the row when it ends
    EXPECT_NEAR(starts[0], grid0, 1e-9);
    EXPECT_NEAR(starts[2], grid0 + 2 * kPeriod, 1e-9);
    EXPECT_NEAR(starts[3], grid0 + 2 * kPeriod + 0.025, 1e-9);   // past its deadline: no wait
    for (int i : {4, 5, 9}) EXPECT_NEAR(starts[i], grid0 + kPeriod * i, 1e-9) << i;
}

TEST(FramePacer, AMissedPeriodStartsNewDeadlinesInsteadOfRushing) {
    // A frame of 100 ms (the window was dragged, a disk stalled): the frames after it are paced
    // a period apart from there, not run back to back to catch the lost ones up.
    std::vector<double> work(8, 0.002);
    work[2] = 0.1;
    auto starts = runFrames(work, 0.0);
    EXPECT_NEAR(starts[2], starts[1] + 0.1, 1e-9);   // the stalled frame, then no wait
    for (size_t i = 3; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], kPeriod, 1e-9) << i;
}

TEST(FramePacer, TheSleptPartEndsBeforeTheDeadlineByHowLateMostWakeUpsCome) {
    FramePacer p;
    // wake-ups 100 to 200 us late, evenly spread (a virtual machine's timers): the margin
    // settles where most, but not all, come earlier than it
    uint32_t seed = 12345;
    auto late = [&] {
        seed = seed * 1664525u + 1013904223u;
        return 0.0001 + 0.0001 * double(seed >> 8) / double(1u << 24);
    };
    for (int i = 0; i < 3000; ++i) p.sleptLate(late());
    EXPECT_GT(p.margin(), 0.000165);   // above the 65th percentile
    EXPECT_LT(p.margin(), 0.000195);   // below the 95th
    EXPECT_NEAR(p.sleepPart(0.010), 0.010 - p.margin(), 1e-12);
    EXPECT_EQ(p.sleepPart(p.margin() / 2), 0.0);   // a wait shorter than the margin is not slept
    // quiet wake-ups narrow it again
    for (int i = 0; i < 600; ++i) p.sleptLate(0.00003);
    EXPECT_LT(p.margin(), 0.00005);
    // a core that turns busy widens it within a few frames
    for (int i = 0; i < 15; ++i) p.sleptLate(0.0003);
    EXPECT_GT(p.margin(), 0.00029);
    // very late wake-ups (a busy core, the machine slept) do not make it yield for long
    for (int i = 0; i < 600; ++i) p.sleptLate(2.0);
    EXPECT_LE(p.margin(), 0.0005);
}
