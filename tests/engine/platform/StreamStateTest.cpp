// How far an online video has come, headless: the simulated server's answer and the address
// decide; nothing is fetched.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/VideoPlayer.h"

using engine::SimulatedStream;
using engine::StreamingVideoPlayer;
using State = StreamingVideoPlayer::State;

namespace {

// The fixture runs players on a simulated device and a clock moved by hand. Both are shared by the
// whole process, so they are reset before and after each test; otherwise one test's stream answer
// or elapsed time would leak into the next.
struct StreamState : ::testing::Test {
    void SetUp() override {
        engine::device().setSimulated(true);
        engine::device().resetSimulation();
        engine::time() = engine::Time{};
    }
    void TearDown() override {
        engine::device().resetSimulation();
        engine::time() = engine::Time{};
    }
    // Steps whole frames of 1/60 s, the clock first and the players after it: 2 s is 120 frames.
    // Adding 0.5 before the cut to int keeps a product just under a whole number from losing a
    // frame.
    static void seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) {
            engine::time().beginFrame(1.0 / 60.0);
            engine::updateVideoPlayers();
        }
    }
};

struct Case {
    const char* name;
    SimulatedStream answer;
    const char* address;
    // Expected two seconds after play, and still expected thirty seconds later.
    State after2s;
};
// The fourth case pairs a server that would play with a malformed address, so its failure can only
// come from the address.
const Case kCases[] = {
    {"plays", SimulatedStream::Plays, "https://video.example/song", State::Playing},
    {"no answer", SimulatedStream::NoAnswer, "https://video.example/song", State::Loading},
    {"removed video", SimulatedStream::Missing, "https://video.example/gone", State::Failed},
    {"not a web address", SimulatedStream::Plays, "video.example song", State::Failed},
    {"plain http", SimulatedStream::Plays, "http://video.example/song", State::Playing},
};

TEST_F(StreamState, TheAnswerAndTheAddressDecide) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::device().setSimulatedStream(c.answer);
        StreamingVideoPlayer p;
        EXPECT_EQ(p.state(), State::Idle);
        p.setAddress(c.address);
        p.play();
        EXPECT_EQ(p.state(), State::Loading) << "nothing is known at the tap";
        EXPECT_TRUE(p.isPlaying());
        seconds(2);
        EXPECT_EQ(p.state(), c.after2s);
        // A player that is still waiting counts as playing: with no answer isPlaying stays true,
        // and it turns false once the state is Failed.
        EXPECT_EQ(p.isPlaying(), c.after2s == State::Loading || c.after2s == State::Playing);
        seconds(30);
        EXPECT_EQ(p.state(), c.after2s) << "the state moved on by itself";
        p.stop();
        EXPECT_EQ(p.state(), State::Idle);
        EXPECT_FALSE(p.isPlaying());
    }
}

// A failed video played again starts over; the answer is taken at each play.
TEST_F(StreamState, PlayingAgainAsksAgain) {
    engine::device().setSimulatedStream(SimulatedStream::Missing);
    StreamingVideoPlayer p;
    p.setAddress("https://video.example/song");
    p.play();
    seconds(2);
    ASSERT_EQ(p.state(), State::Failed);
    // Changed without a stop in between, so the second play must leave Failed by itself.
    engine::device().setSimulatedStream(SimulatedStream::Plays);
    p.play();
    EXPECT_EQ(p.state(), State::Loading);
    seconds(1);
    EXPECT_EQ(p.state(), State::Playing);
    // The failed attempt counts as a play too.
    EXPECT_EQ(p.playCount(), 2);
}

TEST_F(StreamState, AnEmptyAddressStaysIdle) {
    StreamingVideoPlayer p;
    p.play();
    seconds(1);
    EXPECT_EQ(p.state(), State::Idle);
    EXPECT_EQ(p.playCount(), 0);
}

}  // namespace
