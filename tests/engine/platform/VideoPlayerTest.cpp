#include "engine/platform/VideoPlayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "PlatformTestUtil.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"

using engine::StreamingVideoPlayer;
using engine::VideoPlayer;

namespace {

// 1.5 s of colour bars (96x64) with a tone, made once with ffmpeg and kept in the repo.
const std::string kBars = std::string(POFITO_SOURCE_DIR) + "/tests/engine/platform/data/bars.webm";
constexpr double kBarsLength = 1.5;

struct HeadlessVideo : ::testing::Test {
    void SetUp() override {
        engine::device().setSimulated(true);
        engine::time() = engine::Time{};
    }
    void TearDown() override { engine::time() = engine::Time{}; }
    // One headless frame as the app runs it: the clock moves, then the platform system's turn.
    static void frame(double dt = 1.0 / 60.0) {
        engine::time().beginFrame(dt);
        engine::updateVideoPlayers();
    }
};

}  // namespace

TEST_F(HeadlessVideo, PreparedOneFrameLaterThenPlaysForTheFilmsLength) {
    VideoPlayer v;
    v.setClip(kBars);
    EXPECT_FALSE(v.isPrepared());
    v.prepare();
    EXPECT_FALSE(v.isPrepared());
    frame();
    ASSERT_TRUE(v.isPrepared());
    EXPECT_NEAR(v.duration(), kBarsLength, 0.05);
    ASSERT_TRUE(v.picture());
    EXPECT_EQ(v.picture()->width, 96);
    EXPECT_EQ(v.picture()->height, 64);

    v.play();
    double start = engine::time().now();
    EXPECT_TRUE(v.isPlaying());
    double stoppedAt = -1;
    for (int i = 0; i < 600 && stoppedAt < 0; ++i) {
        frame();
        if (!v.isPlaying()) stoppedAt = engine::time().now() - start;
    }
    EXPECT_NEAR(stoppedAt, v.duration(), 1.0 / 60.0 + 1e-6);
    EXPECT_FALSE(v.isPrepared());   // a finished film must be prepared again to replay
}

TEST_F(HeadlessVideo, TheFilmStandsStillWhileGameTimeDoes) {
    VideoPlayer v;
    v.setClip(kBars);
    v.prepare();
    frame();
    v.play();
    engine::time().setScale(0);
    for (int i = 0; i < 300; ++i) frame();   // five real seconds, no game time
    EXPECT_TRUE(v.isPlaying());
    engine::time().setScale(1);
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_FALSE(v.isPlaying());
}

TEST_F(HeadlessVideo, PlayBeforePrepareStartsOnceReady) {
    VideoPlayer v;
    v.setClip(kBars);
    v.play();
    EXPECT_TRUE(v.isPlaying());
    frame();
    EXPECT_TRUE(v.isPrepared());
    EXPECT_TRUE(v.isPlaying());
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_TRUE(v.isPlaying());   // 1 s into a 1.5 s film
    v.stop();
    EXPECT_FALSE(v.isPlaying());
    EXPECT_FALSE(v.isPrepared());
}

TEST_F(HeadlessVideo, AMissingFileNeverBecomesPreparedAndSaysSoOnce) {
    VideoPlayer v;
    v.setClip("video/yok-boyle-bir-film.webm");
    std::string err = platform_test::captureStderr([&] {
        v.prepare();
        for (int i = 0; i < 30; ++i) {
            frame();
            v.prepare();
        }
        v.play();
        frame();
    });
    EXPECT_FALSE(v.isPrepared());
    EXPECT_FALSE(v.isPlaying());
    EXPECT_EQ(platform_test::countLines(err), 1) << err;
}

TEST_F(HeadlessVideo, ACopyTakesTheClipButNotThePlayback) {
    VideoPlayer v;
    v.setClip(kBars);
    v.prepare();
    frame();
    v.play();
    auto copy = v.clone();
    auto* c = dynamic_cast<VideoPlayer*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->clip(), kBars);
    EXPECT_FALSE(c->isPrepared());
    EXPECT_FALSE(c->isPlaying());
    EXPECT_NE(c->picture(), v.picture());
}

TEST_F(HeadlessVideo, StreamingRecordsAddressAndPlayStop) {
    StreamingVideoPlayer s;
    s.play();                       // no address: nothing plays
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.playCount(), 0);

    s.setAddress("https://www.youtube.com/watch?v=gezegenler");
    s.play();
    for (int i = 0; i < 120; ++i) frame();
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.playCount(), 1);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    // Once the address is taken away, play starts nothing again.
    s.setAddress("");
    s.play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.playCount(), 1);
}

TEST_F(HeadlessVideo, ClearingThePictureBlanksItAndTellsTheDrawer) {
    StreamingVideoPlayer s;
    engine::Picture& p = *s.picture();
    p.width = 2;
    p.height = 1;
    p.pixels = {10, 20, 30, 255, 40, 50, 60, 255};   // a frame of an earlier video
    uint64_t before = p.version;
    s.clearPicture();
    EXPECT_GT(p.version, before);
    EXPECT_EQ(p.pixels, (std::vector<uint8_t>{0, 0, 0, 255, 0, 0, 0, 255}));
}

// The real player: mpv decodes the clip and renders frames into the picture. Silent (null
// audio output) and bounded by a generous deadline; it checks what is shown, not how fast.
TEST(DesktopVideo, RealPlayerDecodesTheFilmIntoThePicture) {
    setenv("POFITO_VIDEO_AO", "null", 1);
    engine::device().setSimulated(false);
    {
        VideoPlayer v;
        v.setClip(kBars);
        v.prepare();
        auto pump = [&](auto done) {
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!done() && std::chrono::steady_clock::now() < until) {
                engine::updateVideoPlayers();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            return done();
        };
        ASSERT_TRUE(pump([&] { return v.isPrepared(); }));
        pump([&] { return v.duration() > 0; });
        EXPECT_NEAR(v.duration(), kBarsLength, 0.05);
        v.play();
        EXPECT_TRUE(v.isPlaying());
        uint64_t seenVersion = 0;
        ASSERT_TRUE(pump([&] {
            seenVersion = std::max(seenVersion, v.picture()->version);
            return !v.isPlaying();
        }));
        engine::Picture& p = *v.picture();
        EXPECT_GE(seenVersion, 3u);   // several frames arrived
        ASSERT_EQ(p.width, 96);
        ASSERT_EQ(p.height, 64);
        ASSERT_EQ(p.pixels.size(), 96u * 64u * 4u);
        // Colour bars: the top-left bar is light grey, and the row holds several colours.
        const uint8_t* px = p.pixels.data();
        EXPECT_GT(px[0], 120);
        EXPECT_EQ(px[3], 255);
        int distinct = 0;
        for (int x = 6; x < 96; x += 13) {
            const uint8_t* a = px + (x - 6) * 4;
            const uint8_t* b = px + x * 4;
            distinct += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60;
        }
        EXPECT_GE(distinct, 4);
    }
    engine::device().setSimulated(true);
    unsetenv("POFITO_VIDEO_AO");
}

// The streaming player on a local file (no network here): frames arrive while it plays; once
// stopped and cleared, nothing of that video reaches the picture again.
TEST(DesktopVideo, StreamingPlayerShowsNothingOfAStoppedVideo) {
    setenv("POFITO_VIDEO_AO", "null", 1);
    engine::device().setSimulated(false);
    {
        StreamingVideoPlayer s;
        s.setAddress(kBars);
        s.play();
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (s.picture()->version < 2 && std::chrono::steady_clock::now() < until) {
            engine::updateVideoPlayers();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_GE(s.picture()->version, 2u);
        EXPECT_TRUE(s.isPlaying());
        EXPECT_EQ(s.picture()->width, 96);

        s.stop();
        s.clearPicture();
        const uint64_t cleared = s.picture()->version;
        const std::vector<uint8_t> blank = s.picture()->pixels;
        for (int i = 0; i < 100; ++i) {
            engine::updateVideoPlayers();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(s.isPlaying());
        EXPECT_EQ(s.picture()->version, cleared);
        EXPECT_EQ(s.picture()->pixels, blank);

        // Played again, it runs to the end of the clip and then reports that it stopped.
        s.play();
        until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (s.isPlaying() && std::chrono::steady_clock::now() < until) {
            engine::updateVideoPlayers();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(s.isPlaying());
        EXPECT_GT(s.picture()->version, cleared);
        EXPECT_EQ(s.playCount(), 2);
    }
    engine::finishVideoShutdowns();
    engine::device().setSimulated(true);
    unsetenv("POFITO_VIDEO_AO");
}

namespace {
bool videoLibraryMapped() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libmpv") != std::string::npos) return true;
    return false;
}
}  // namespace

// A film or a song video brings the video library and the ~230 libraries under it; once the
// player has stopped they go again, and the same player opens them anew and plays.
TEST(DesktopVideo, TheVideoLibraryGoesWhenThePlayerStopsAndComesBackForTheNextFilm) {
    if (!engine::videoLibraryAvailable()) GTEST_SKIP() << "no video library here";
    setenv("POFITO_VIDEO_AO", "null", 1);
    engine::device().setSimulated(false);
    auto pump = [](auto done) {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < until) {
            engine::updateVideoPlayers();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return done();
    };
    {
        VideoPlayer film;
        film.setClip(kBars);
        StreamingVideoPlayer song;
        song.setAddress(kBars);
        for (int round = 0; round < 2; ++round) {
            film.prepare();
            ASSERT_TRUE(pump([&] { return film.isPrepared(); })) << "round " << round;
            EXPECT_TRUE(videoLibraryMapped());
            const uint64_t seen = film.picture()->version;
            film.play();
            ASSERT_TRUE(pump([&] { return film.picture()->version >= seen + 2; })) << "round " << round;
            EXPECT_EQ(film.picture()->width, 96);
            film.stop();
            engine::finishVideoShutdowns();
            EXPECT_FALSE(videoLibraryMapped()) << "after the film, round " << round;

            const uint64_t before = song.picture()->version;
            song.play();
            ASSERT_TRUE(pump([&] { return song.picture()->version >= before + 2; })) << "round " << round;
            song.stop();
            engine::finishVideoShutdowns();
            EXPECT_FALSE(videoLibraryMapped()) << "after the song, round " << round;
        }
    }
    engine::device().setSimulated(true);
    unsetenv("POFITO_VIDEO_AO");
}
