// Long Ogg Vorbis clips played from their file, and decoded clips given back: the stream reader
// on its own, then the mixer on SDL's dummy device (it plays in real time without sound
// hardware), listened to through the mixer's final output.
#include <gtest/gtest.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "OggFixture.h"
#include "WavBytes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/VorbisStream.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "games/action/fire_dodge/AtestenKacmaOyunu.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// Must be set before AkisSahnesiB is loaded, because the builder reads it at that moment.
std::string gSceneClip;   // what the scene below loads into its own source
ENGINE_SCENE("AkisDeneySahnesi", [](Scene&) {});
// The clip is held by a source inside the scene, so the scene's own hold on it ends when the scene
// is unloaded.
ENGINE_SCENE("AkisSahnesiB", [](Scene&) {
    World::create("sahneKaynagi")->add<SoundSource>().clip = AudioClip::load(gSceneClip);
});

// A folder named after the process and the running test, so that no two tests share files. Call it
// only from within a test: outside one there is no current test to ask for its name.
std::filesystem::path freshDir() {
    auto* t = ::testing::UnitTest::GetInstance()->current_test_info();
    auto d = std::filesystem::temp_directory_path() /
             ("pofito-akis-" + std::to_string(::getpid()) + "-" + t->test_suite_name() + "-" + t->name());
    std::filesystem::create_directories(d);
    return d;
}

// The temporary stream closes before the path is returned, so the bytes can be read at once.
std::string write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p.string(), std::ios::binary) << bytes;
    return p.string();
}

// Everything a stream gives until it ends, pulled in pieces of these many frames in turn.
std::vector<int16_t> drain(VorbisStream& s, std::vector<int> pieces, size_t atMostFrames) {
    // Holds left and right samples in turn, so its size is twice the number of frames.
    std::vector<int16_t> out;
    // The limit is what stops a looping stream, which does not end by itself. It is checked
    // between pieces, so the result may run over by part of a piece.
    for (size_t i = 0; !s.ended() && out.size() / 2 < atMostFrames; ++i) {
        std::vector<int16_t> b(size_t(pieces[i % pieces.size()]) * 2);
        // fill() counts in bytes: 256 frames are 512 samples, or 1024 bytes. The piece in which
        // the file ends is kept whole, with the silence that fills it up.
        s.fill(reinterpret_cast<uint8_t*>(b.data()), int(b.size() * 2));
        out.insert(out.end(), b.begin(), b.end());
    }
    return out;
}

// RMS (of full scale) of one side of interleaved stereo, frames [from, to).
double rmsOf(const std::vector<int16_t>& lr, size_t from, size_t to, int side) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += double(lr[i * 2 + size_t(side)]) * lr[i * 2 + size_t(side)];
    // An empty range gives 0 rather than a division by zero.
    return to > from ? std::sqrt(sum / double(to - from)) / 32768.0 : 0;
}

// Signed 16 bits, two sides, 44100 Hz: the form in which the reader must deliver whatever the file
// holds.
const VorbisStream::Format kMixer{AUDIO_S16SYS, 2, 44100};

// --- the stream reader ---

TEST(VorbisStreamReader, GivesTheWholeFileInTheMixersFormat) {
    auto dir = freshDir();
    struct Case { int rate, channels; double seconds; };
    // One-sided files must come out on both sides, and the 22050 and 48000 Hz ones must be
    // converted to the mixer's rate.
    const Case cases[] = {{44100, 1, 0.5}, {44100, 2, 0.5}, {22050, 1, 0.75}, {48000, 2, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " ch");
        std::string path = oggtest::write(dir / "ton.ogg", oggtest::tone(0.25, c.seconds, c.rate, c.channels), c.rate, c.channels);
        VorbisStream s(path, kMixer, false);
        ASSERT_TRUE(s.ok());
        // Odd piece sizes, down to a single frame, make the requests start and stop in the middle
        // of decoded blocks. The limit of four seconds is longer than any case, so drain stops
        // because the stream ended.
        std::vector<int16_t> out = drain(s, {1, 7, 256, 1024, 333}, 44100 * 4);
        ASSERT_TRUE(s.ended());
        // Counted at the mixer's rate, not the file's: 0.75 s recorded at 22050 Hz must give 33075
        // frames.
        const size_t frames = size_t(c.seconds * 44100 + 0.5);
        EXPECT_NEAR(s.played(), c.seconds, 1.5 / 44100) << "every frame, once, at the mixer's rate";
        ASSERT_GE(out.size() / 2, frames);
        // the tone on both sides at its level, away from the filters' edges
        for (int side = 0; side < 2; ++side) EXPECT_NEAR(rmsOf(out, frames / 10, frames * 9 / 10, side), 0.25, 0.005);
        // Begins one frame late, since converting the rate may round to one frame more.
        for (size_t k = frames * 2 + 2; k < out.size(); ++k) ASSERT_EQ(out[k], 0) << "silence after the end, sample " << k;
    }
}

TEST(VorbisStreamReader, LoopsFromTheStartAndAOneShotEndsInSilence) {
    auto dir = freshDir();
    // longer than the blocks the file is read in, and not a whole number of them
    const size_t n = 10007;
    // The length in seconds is turned back into exactly 10007 frames by the rounding in tone(). At
    // 300 Hz that is not a whole number of waves, so a frame lost or doubled at the turn changes
    // the samples after it.
    std::string path = oggtest::write(dir / "dongu.ogg", oggtest::tone(0.2, double(n) / 44100, 44100, 2, 300), 44100, 2);
    VorbisStream loop(path, kMixer, true);
    // Two and a half rounds, 25017 frames, so the turn is passed twice.
    std::vector<int16_t> out = drain(loop, {333, 1, 4096}, n * 5 / 2);
    EXPECT_FALSE(loop.ended());
    ASSERT_GE(out.size() / 2, n * 5 / 2);
    // the same decoded file again each time round, not a frame lost or doubled at the turn
    for (size_t k = n * 2; k < out.size(); ++k) ASSERT_EQ(out[k], out[k - n * 2]) << "sample " << k;
    EXPECT_GT(rmsOf(out, 0, n, 0), 0.15);
    // The played time of a loop adds up over the rounds; it does not go back to zero at the turn.
    EXPECT_NEAR(loop.played(), double(out.size() / 2) / 44100, 1e-9);

    VorbisStream once(path, kMixer, false);
    // Stops one frame before the end, to show that ended() does not turn true early.
    std::vector<int16_t> first(size_t(n - 1) * 2);
    once.fill(reinterpret_cast<uint8_t*>(first.data()), int(first.size() * 2));
    EXPECT_FALSE(once.ended()) << "one frame is still to come";
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + long(first.size())), first) << "a one-shot gives what a loop gives";
    // Filled with 7s beforehand, so a sample that fill() leaves untouched is seen.
    std::vector<int16_t> rest(4096 * 2, 7);
    once.fill(reinterpret_cast<uint8_t*>(rest.data()), int(rest.size() * 2));
    EXPECT_TRUE(once.ended());
    EXPECT_EQ(rest[0], out[(n - 1) * 2]);
    // The first frame, samples 0 and 1, is the last one of the file; from sample 2 on there must
    // be silence.
    for (size_t k = 2; k < rest.size(); ++k) ASSERT_EQ(rest[k], 0);
    // The silence after the end is not counted: the played time covers 10007 frames, although
    // 14102 were asked for.
    EXPECT_DOUBLE_EQ(once.played(), double(n) / 44100);
}

TEST(VorbisStreamReader, AFileCutShortPlaysWhatIsThereAndALoopOfItStillTurns) {
    auto dir = freshDir();
    // long enough to fill many pages, so that half of them are left
    std::string path = oggtest::write(dir / "kesik.ogg", oggtest::tone(0.2, 10.0));
    // The cut also takes the end of the file, where the length of an Ogg file is normally found,
    // so the reader must manage without it. Bytes are not spread evenly over time, hence the wide
    // bounds around five seconds.
    std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    VorbisStream s(path, kMixer, false);
    ASSERT_TRUE(s.ok());
    drain(s, {4096}, 44100 * 12);
    EXPECT_TRUE(s.ended());
    EXPECT_GT(s.played(), 2.0) << "the part that is there";
    EXPECT_LT(s.played(), 8.0) << "not the part that is not";

    VorbisStream loop(path, kMixer, true);
    std::vector<int16_t> out = drain(loop, {4096}, 44100 * 3);
    EXPECT_FALSE(loop.ended());
    EXPECT_GE(out.size() / 2, size_t(44100 * 3)) << "round and round the part that is there";
}

TEST(VorbisStreamReader, WhatItCannotRead) {
    auto dir = freshDir();
    std::string wav = write(dir / "eski.wav", wavtest::wavBytes(1, 44100, 1, 16));
    std::string junk = write(dir / "degil.ogg", "OggS and then nothing a decoder knows");
    std::string path = oggtest::write(dir / "gidecek.ogg", oggtest::tone(0.2, 0.5));
    std::filesystem::remove(path);   // gone before it plays
    for (const std::string& p : {wav, junk, path}) {
        VorbisStream s(p, kMixer, true);
        EXPECT_FALSE(s.ok()) << p;
        // Filled with 5s, so that the zeros checked below must come from fill().
        std::vector<int16_t> b(64, 5);
        s.fill(reinterpret_cast<uint8_t*>(b.data()), int(b.size() * 2));
        // A looping stream that cannot be read must end too, or whoever waits for its end would
        // wait forever.
        EXPECT_TRUE(s.ended()) << p;
        for (int16_t x : b) EXPECT_EQ(x, 0) << p;
    }
}

// --- the mixer on the dummy device ---

// Opens the sound device of the running app's sound system (the app itself runs headless):
// SDL's dummy driver, so that no test ever makes a noise.
bool openDummyDevice() {
    // Must come before init, as SDL picks its driver when audio is started. The last argument
    // replaces a value already in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AppConfig dev;
    dev.headless = false;
    AudioSystem* a = AudioSystem::instance();
    if (!a) return false;
    // The app created this sound system headless; this second init, with headless off, is what
    // opens the device.
    a->init(dev);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The format is checked because Ear reads the mixer's buffers as 16-bit samples in left and
    // right pairs.
    return a->mixerOpen() && Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS && channels == 2;
}

// What the mixer hands the device: the level (RMS of the left side) of each buffer.
class Ear {
public:
    // From here on the mixer calls hear() from its audio thread with this object's address, so
    // detach() must come before the Ear is destroyed.
    void attach() { Mix_SetPostMix(&Ear::hear, this); }
    void detach() { Mix_SetPostMix(nullptr, nullptr); }
    // Marks a moment: the number of buffers heard so far, to be given later as `from`.
    size_t mark() {
        std::lock_guard<std::mutex> l(m_);
        return heard_.size();
    }
    std::vector<int> since(size_t from) {
        std::lock_guard<std::mutex> l(m_);
        // A mark beyond the end gives an empty list instead of a range that runs backwards.
        return std::vector<int>(heard_.begin() + long(std::min(from, heard_.size())), heard_.end());
    }
    int last() {
        std::lock_guard<std::mutex> l(m_);
        return heard_.empty() ? 0 : heard_.back();
    }
    // What was heard since `from`, each buffer named by the level it is at (to within 2%),
    // repeats merged and silence at either end left out: {A, B} for A then B.
    std::vector<int> tune(size_t from, const std::vector<int>& levels) {
        // The tolerance of 650 is about 2% of full scale, and the levels used lie over 3000 apart,
        // so a buffer matches one at most. A buffer that holds the change from one tone to the
        // next usually lies between them and is left out: 0, 6553, 6553, 9900, 14745, 0 against
        // {0, A, B} gives {A, B}.
        std::vector<int> t;
        for (int v : since(from))
            for (int l : levels)
                if (std::abs(v - l) <= 650 && (t.empty() || t.back() != l)) t.push_back(l);
        while (!t.empty() && t.front() == 0) t.erase(t.begin());
        while (!t.empty() && t.back() == 0) t.pop_back();
        // Silence between two tones stays in the result if 0 is among the levels, so a gap in the
        // sound would show as {A, 0, B}.
        return t;
    }
    // Counts buffers, which measures time: at 1024 frames each, one lasts about 23 ms.
    int count(size_t from, int level) {
        int n = 0;
        for (int v : since(from)) n += std::abs(v - level) <= 650;
        return n;
    }

private:
    // Runs on the audio thread. The sum is worked out before the lock is taken, so the mixer waits
    // for the test as briefly as possible.
    static void hear(void* self, Uint8* stream, int len) {
        auto* e = static_cast<Ear*>(self);
        const auto* s = reinterpret_cast<const int16_t*>(stream);
        // A frame is four bytes, two samples of 16 bits.
        int frames = len / 4;
        double sum = 0;
        for (int i = 0; i < frames; ++i) sum += double(s[i * 2]) * s[i * 2];
        std::lock_guard<std::mutex> l(e->m_);
        e->heard_.push_back(frames ? int(std::lround(std::sqrt(sum / frames))) : 0);
    }
    // Guards heard_, which the audio thread adds to while the test reads it.
    std::mutex m_;
    std::vector<int> heard_;
};

// Runs frames while the device plays in real time, until `done` or `seconds` have gone.
bool playUntil(const std::function<bool()>& done, double seconds = 4) {
    Uint64 end = SDL_GetTicks64() + Uint64(seconds * 1000);
    while (SDL_GetTicks64() < end) {
        App::get().frame();
        if (done()) return true;
        // A short rest, well under the 23 ms of a buffer, so that `done` is asked several times
        // for each one.
        SDL_Delay(5);
    }
    // Asked once more, in case it came true during the last rest or there was no time for a single
    // frame.
    return done();
}
// A condition that is never met makes playUntil use up the whole time while frames go on running.
void playFor(double seconds) { playUntil([] { return false; }, seconds); }

// the levels (RMS) of the tones the test clips are made of, and what the mixer makes of them
constexpr double kA = 0.2, kB = 0.45, kC = 0.3;
// Samples reach up to 32767, so 0.2 becomes 6553; 0.45 at half volume becomes 7373.
int level(double x, double volume = 1) { return int(std::lround(x * 32767 * volume)); }
const int A = level(kA), B = level(kB), C = level(kC);
// two tones of different pitches heard at once
int together(int a, int b) { return int(std::lround(std::hypot(double(a), double(b)))); }

// Runs the app headless, then opens the dummy device on its sound system and listens to what comes
// out. Time is real here, so the tests wait for sounds and count buffers with some tolerance.
class Mixer : public ::testing::Test {
protected:
    std::filesystem::path dir;
    Ear ear;
    SoundSource* src = nullptr;

    void SetUp() override {
        AppConfig cfg;
        cfg.headless = true;
        cfg.entryScene = "";
        cfg.quietLog = true;
        ASSERT_TRUE(App::get().init(cfg));
        ASSERT_NE(scenes().loadNow("AkisDeneySahnesi"), nullptr);
        // Skips where the device cannot be opened. The rest of SetUp is then left out, but
        // TearDown still runs, without an attached ear.
        if (!openDummyDevice()) GTEST_SKIP() << "no dummy sound device: " << SDL_GetError();
        ear.attach();
        // Lowered so that clips of under a second are streamed and the tests stay short. The
        // setting is shared by the whole program, so TearDown puts back 5.
        AudioSystem::setStreamLongerThan(0.3f);
        dir = freshDir();
        src = &World::create("kaynak")->add<SoundSource>();
    }
    void TearDown() override {
        // Has to come before the shutdown and before the fixture goes, since the mixer holds the
        // address of `ear`. After a skip there may be no open mixer to detach from.
        if (AudioSystem::instance() && AudioSystem::instance()->mixerOpen()) ear.detach();
        AudioSystem::setStreamLongerThan(5.f);
        App::get().shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // 0.4 s at A, then 0.4 s at B: streamed (over 0.3 s)
    std::string abPath() {
        // Two levels in one file show the order of playing, so a restart, a skip or a missing end
        // can be heard.
        std::vector<float> s = oggtest::tone(kA, 0.4);
        std::vector<float> b = oggtest::tone(kB, 0.4);
        s.insert(s.end(), b.begin(), b.end());
        return oggtest::write(dir / "ab.ogg", s);
    }
    // One level throughout. The pitch can be chosen so that two clips can be told apart when
    // mixed.
    std::string steadyPath(const char* name, double x, double seconds, double hz = 441) {
        return oggtest::write(dir / name, oggtest::tone(x, seconds, 44100, 1, hz));
    }
};

TEST_F(Mixer, AStreamedLoopPlaysFromTheFileGoesRoundAndStops) {
    src->clip = AudioClip::load(abPath());
    ASSERT_TRUE(src->clip.streamed());
    src->loop = true;
    // Marked before play(), so that the first buffer of the sound is not missed.
    size_t m0 = ear.mark();
    src->play();
    EXPECT_TRUE(src->isPlaying());
    using V = std::vector<int>;
    // Four tones are two rounds of 0.8 s, well inside playUntil's four seconds.
    ASSERT_TRUE(playUntil([&] { return ear.tune(m0, {0, A, B}).size() >= 4; })) << "heard nothing of it";
    EXPECT_EQ(ear.tune(m0, {0, A, B}), (V{A, B, A, B})) << "the file, then from its start again";
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(AudioSystem::decodedBytes(), 0u) << "played from the file, never decoded whole";
    auto pos = audio().streamPositions(*src);
    ASSERT_EQ(pos.size(), 1u);
    EXPECT_GT(pos[0], 0.8) << "past its length, looping";

    src->stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(audio().soundCount(), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
    size_t m1 = ear.mark();
    playFor(0.3);
    V after = ear.since(m1);
    // Makes sure the device is still running; with no buffers at all, the check for silence would
    // pass without proof. 0.3 s should bring about 13.
    EXPECT_GE(after.size(), 5u);
    EXPECT_EQ(std::count(after.begin(), after.end(), 0), long(after.size())) << "silent once stopped";
}

TEST_F(Mixer, AStreamedOneShotEndsByItselfAndLetsItsChannelGo) {
    src->clip = AudioClip::load(abPath());
    size_t m0 = ear.mark();
    src->play();
    ASSERT_TRUE(playUntil([&] { return !src->isPlaying(); }, 3)) << "never ended";
    EXPECT_EQ(ear.tune(m0, {0, A, B}), (std::vector<int>{A, B}));
    // 0.4 s of each at 1024 frames a buffer is 17 buffers of each
    EXPECT_NEAR(ear.count(m0, A), 17, 2);
    EXPECT_NEAR(ear.count(m0, B), 17, 2);
    EXPECT_EQ(audio().soundsOf(*src), 0);
    // Gives the device time to play out its last buffer, so that the silence and the free channel
    // are really seen.
    playFor(0.1);
    EXPECT_EQ(ear.last(), 0);
    EXPECT_EQ(Mix_Playing(-1), 0) << "its channel is free again";

    // played again: from its start
    size_t m1 = ear.mark();
    src->play();
    ASSERT_TRUE(playUntil([&] { return !src->isPlaying(); }, 3));
    EXPECT_EQ(ear.tune(m1, {0, A, B}), (std::vector<int>{A, B}));
}

TEST_F(Mixer, APausedStreamHoldsItsPlaceAndGoesOnWhenResumed) {
    src->clip = AudioClip::load(abPath());
    size_t m0 = ear.mark();
    src->play();
    // Waits until A is being heard, so the pause falls inside the first half and B is still to
    // come.
    ASSERT_TRUE(playUntil([&] { return ear.count(m0, A) >= 2; }));
    src->pause();
    // Read after the pause, so it can be compared exactly: the stream must not move by a single
    // frame.
    double at = audio().streamPositions(*src).at(0);
    size_t m1 = ear.mark();
    playFor(1.0);   // longer than the whole clip
    EXPECT_TRUE(src->isPaused());
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(audio().soundsOf(*src), 1) << "held, not ended";
    EXPECT_EQ(audio().streamPositions(*src).at(0), at);
    std::vector<int> still = ear.since(m1);
    EXPECT_EQ(std::count(still.begin(), still.end(), 0), long(still.size())) << "silent while paused";

    size_t m2 = ear.mark();
    src->resume();
    EXPECT_TRUE(src->isPlaying());
    ASSERT_TRUE(playUntil([&] { return !src->isPlaying(); }, 3));
    EXPECT_EQ(ear.tune(m2, {0, A, B}), (std::vector<int>{A, B})) << "the rest of it, from where it was";
    // Counted from before the pause, so it joins the parts of A on both sides of it: 17 buffers in
    // all, give or take the one the pause cut.
    EXPECT_NEAR(ear.count(m0, A), 17, 2) << "nothing of it heard twice or skipped";
}

TEST_F(Mixer, TwoStreamsCrossFadeEachAtItsOwnVolume) {
    auto& other = World::create("oteki")->add<SoundSource>();
    src->clip = AudioClip::load(steadyPath("a.ogg", kA, 0.6));
    // A different pitch from the first tone. Their levels then add as squares, as together()
    // reckons; at the same pitch the sum would depend on how the waves happen to line up.
    other.clip = AudioClip::load(steadyPath("b.ogg", kB, 0.6, 661.5));
    ASSERT_TRUE(src->clip.streamed() && other.clip.streamed());
    src->loop = other.loop = true;
    other.setVolume(0.5f);
    src->play();
    other.play();
    // Waits up to two seconds for a buffer within 3% of the wanted level, or within 200 when 3% is
    // less than that. A change of volume takes a while to reach the device, so the first buffer
    // cannot be judged.
    auto near = [&](int want) { return playUntil([&] { return std::abs(ear.last() - want) <= std::max(200, want * 3 / 100); }, 2); };
    // A at full and B at half volume: 6553 and 7373 together make about 9864.
    EXPECT_TRUE(near(together(A, level(kB, 0.5)))) << ear.last();
    src->setVolume(0.f);     // one fades out...
    other.setVolume(1.f);    // ...the other in
    EXPECT_TRUE(near(B)) << ear.last();
    EXPECT_TRUE(src->isPlaying()) << "silent is still playing";
    other.stop();
    src->setVolume(1.f);
    EXPECT_TRUE(near(A)) << ear.last();
    EXPECT_EQ(AudioSystem::decodedBytes(), 0u);
}

TEST_F(Mixer, NothingPlaysOnceItsSourceIsGone) {
    Object* o = World::create("gidecek");
    auto& s = o->add<SoundSource>();
    s.clip = AudioClip::load(abPath());
    s.loop = true;
    // At 0.25 s it is under the 0.3 s limit and so is decoded. With the loop, the source holds one
    // sound of each sort, and both must end with it.
    AudioClip shot = AudioClip::load(steadyPath("c.ogg", kC, 0.25));
    ASSERT_FALSE(shot.streamed());
    s.play();
    s.playOneShot(shot);
    EXPECT_EQ(audio().soundsOf(s), 2);
    // Something must really be heard first, or the silence afterwards would say nothing about the
    // removal.
    ASSERT_TRUE(playUntil([&] { return ear.last() != 0; }));
    o->remove();
    App::get().frame();
    EXPECT_EQ(audio().soundCount(), 0);
    EXPECT_EQ(Mix_Playing(-1), 0);
    size_t m = ear.mark();
    playFor(0.3);
    std::vector<int> after = ear.since(m);
    EXPECT_EQ(std::count(after.begin(), after.end(), 0), long(after.size()));
    // With the sounds gone and this handle dropped, nothing keeps the decoded samples.
    shot = {};
    EXPECT_EQ(AudioSystem::decodedBytes(), 0u);
}

TEST_F(Mixer, AGoneScenesClipIsFreedOnceItsLastSoundEndsAndDecodedAgainWhenPlayed) {
    // Raised above the clip's one second, so that it is decoded here and its bytes can be counted.
    AudioSystem::setStreamLongerThan(2.f);   // a clip of a whole second, decoded
    gSceneClip = steadyPath("c.ogg", kC, 1.0);
    // 176400 bytes. The file has one side, but the samples are kept in the mixer's format, which
    // has two.
    const size_t decoded = 44100 * 2 * 2;    // a second, on two sides, of 16 bits
    Object* kalici = World::create("kalici");
    // Keeps the object, and the source on it, when the scene below is unloaded.
    kalici->keepAcrossScenes();
    auto& onTop = kalici->add<SoundSource>();

    Scene* b = scenes().loadNow("AkisSahnesiB");
    ASSERT_NE(b, nullptr);
    Object* inScene = World::find("sahneKaynagi");
    ASSERT_NE(inScene, nullptr);
    auto* own = inScene->get<SoundSource>();
    ASSERT_TRUE(own && own->clip);
    EXPECT_EQ(AudioSystem::decodedBytes(), 0u) << "loading reads only the header";

    size_t m0 = ear.mark();
    onTop.playOneShot(own->clip);   // the scene's clip, on a source that outlives the scene
    // The samples are decoded when the clip is first played, not when it is loaded.
    EXPECT_EQ(AudioSystem::decodedBytes(), decoded);
    // Takes away the scene's source and its hold on the clip. From here the sound that is playing
    // is what must keep the samples.
    scenes().unload(b);
    App::get().frame();
    EXPECT_EQ(scenes().find("AkisSahnesiB"), nullptr);
    EXPECT_TRUE(onTop.isPlaying()) << "not cut off with its scene";
    EXPECT_EQ(AudioSystem::decodedBytes(), decoded) << "kept while it plays";
    ASSERT_TRUE(playUntil([&] { return !onTop.isPlaying(); }, 3));
    // One more frame after the end, in which the samples can be given back.
    App::get().frame();
    EXPECT_EQ(AudioSystem::decodedBytes(), 0u) << "given back once its sound ended";
    // 44100 / 1024 is 43.07 buffers. A clip whose samples were freed with the scene would fall
    // short of that.
    EXPECT_NEAR(ear.count(m0, C), 43, 3) << "heard to its end: 43 buffers make a second";

    size_t m1 = ear.mark();
    // The file is still there, so the clip can be loaded anew; the samples come back with the next
    // play.
    AudioClip again = AudioClip::load(gSceneClip);
    EXPECT_EQ(AudioSystem::decodedBytes(), 0u);
    onTop.playOneShot(again);
    EXPECT_EQ(AudioSystem::decodedBytes(), decoded);
    ASSERT_TRUE(playUntil([&] { return !onTop.isPlaying(); }, 3));
    EXPECT_EQ(ear.tune(m1, {0, C}), (std::vector<int>{C}));
}

// --- the game's own music on the dummy device ---

class MixerGame : public GameTest {
protected:
    // Tests look at this and skip themselves, because a skip inside openDevice would leave only
    // that method.
    bool device = false;
    void openDevice() {
        // The app comes first: openDummyDevice needs its sound system and gives false without one.
        start("");
        device = openDummyDevice();
    }
    // how far its streamed sound has played
    static double at(SoundSource* s) {
        // A source without a streamed sound gives -1, which cannot be mistaken for a position.
        auto p = audio().streamPositions(*s);
        return p.empty() ? -1 : p.front();
    }
};

TEST_F(MixerGame, TheMenuMusicPlaysFromItsFileWithNothingLongDecoded) {
    openDevice();
    if (!device) GTEST_SKIP() << "no dummy sound device";
    ASSERT_OK(loadScene("Menu"));
    // The music starts while frames run, and the object that owns it may not be there yet, so it
    // is asked for on each try.
    ASSERT_OK(waitUntil([] { return SesYonetimi::Bul() && SesYonetimi::Bul()->anaMuzikSesKaynak->isPlaying(); }, 5, "the music"));
    SesYonetimi* ses = SesYonetimi::Bul();
    ASSERT_TRUE(ses->anaMuzik.streamed());
    double t0 = at(ses->anaMuzikSesKaynak);
    // No frames run during this wait: the stream must go on by itself on the audio thread.
    SDL_Delay(200);
    EXPECT_GT(at(ses->anaMuzikSesKaynak), t0 + 0.1) << "it goes on in real time";
    auto file = std::filesystem::file_size(ses->anaMuzik.data()->path);
    // Decoded music takes many times the room of its Ogg file, so staying under an eighth of the
    // file shows it was not decoded, while leaving room for short sounds.
    EXPECT_LT(AudioSystem::decodedBytes(), file / 8) << "the music is " << file << " bytes";
}

TEST_F(MixerGame, TheGameMusicStopsWhenTheAppLosesFocusAndGoesOnAfterThePause) {
    openDevice();
    if (!device) GTEST_SKIP() << "no dummy sound device";
    // Written before the scene is loaded, so that it is in place when the game starts.
    prefs().setString(tercih::AtestenKacmaOyunuAnlatim, tercih::Anlatildi);
    ASSERT_OK(loadScene("AtestenKacmaOyunu"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
    auto* m = World::findComponent<AtestenKacmaOyunu>();
    SesYonetimi* ses = SesYonetimi::Bul();
    ASSERT_TRUE(m && ses);
    SoundSource* music = ses->oyunMuzikSesKaynak;
    ASSERT_TRUE(music->isPlaying());
    ASSERT_TRUE(music->clip.streamed());
    double t0 = at(music);
    playFor(0.2);
    double t1 = at(music);
    EXPECT_GT(t1, t0 + 0.1);

    focusLost();
    EXPECT_OK(expectState(ekran::OyunPauseEkran));
    EXPECT_TRUE(music->isPaused());
    // Read once the music is paused, so that the comparison after 0.3 s can be exact.
    double held = at(music);
    playFor(0.3);
    EXPECT_EQ(at(music), held) << "not a sample while the game is paused";

    focusGained();
    // The pause is closed by its own button once the focus is back, and a frame runs before the
    // music is expected to play.
    m->PauseKapatDugmesineBasildi();
    frames(1);
    EXPECT_TRUE(music->isPlaying());
    playFor(0.2);
    // Measured from the held position, so the music must go on from where it stopped.
    EXPECT_GT(at(music), held + 0.1);
}

}  // namespace
