/*
 * Checks the sound system without a sound device: first the length and format read from sound
 * files, then when a source counts as playing. The fixture puts a plain number in place of the
 * sound clock, so a test moves time by assigning to it, and a sound is over once the clock reaches
 * its start plus its length. Clips are real files written to a temporary folder, loaded through
 * AudioClip and played on a SoundSource, while audio() counts the sounds and reports their levels.
 * The app must be up before the clock is replaced or a source is made.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "OggFixture.h"
#include "WavBytes.h"

using namespace engine;

// An empty scene that the fixture loads by hand, to hold the objects the tests create.
ENGINE_SCENE("SesDeneySahnesi", [](Scene&) {});

namespace {

using wavtest::wavBytes;

class Sound : public ::testing::Test {
protected:
    std::filesystem::path dir;
    // The time in seconds that the sound system sees. It moves only when a test assigns to it.
    double clock = 0;
    SoundSource* src = nullptr;

    void SetUp() override {
        AppConfig cfg;
        cfg.headless = true;
        cfg.entryScene = "";
        cfg.quietLog = true;
        ASSERT_TRUE(App::get().init(cfg));
        ASSERT_NE(scenes().loadNow("SesDeneySahnesi"), nullptr);
        // The process id keeps test programs that run side by side out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("pofito-ses-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The lambda reads a field of this fixture, so it must not be called once the fixture is
        // gone; TearDown shuts the app down before that.
        audio().setClock([this] { return clock; });
        src = &World::create("kaynak")->add<SoundSource>();
    }
    void TearDown() override {
        App::get().shutdown();
        // With an error code remove_all does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // a quiet tone of that length, as the game's clips are: Ogg Vorbis
    AudioClip clip(const std::string& name, double seconds) {
        // The rate is given twice, to make the samples and to label the file. The two must agree,
        // or the file would last a different time than asked. A low rate keeps the files small.
        oggtest::write(dir / name, oggtest::tone(0.1, seconds, 8000), 8000);
        return AudioClip::load((dir / name).string());
    }
};

TEST(SoundFile, AnOggVorbisLengthIsExactToTheSample) {
    auto dir = std::filesystem::temp_directory_path() / ("pofito-ogg-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    struct Case { double seconds; int rate, channels; };
    const Case cases[] = {{0.05, 44100, 1}, {1.25, 44100, 2}, {3.5, 22050, 1}, {0.7, 48000, 2}};
    for (const Case& c : cases) {
        std::string path = oggtest::write(dir / "uzunluk.ogg", oggtest::tone(0.1, c.seconds, c.rate, c.channels), c.rate, c.channels);
        ASSERT_FALSE(path.empty());
        SoundFileInfo info = soundFileInfo(path);
        EXPECT_TRUE(info.vorbis);
        // Half a sample is allowed, about 11 microseconds at 44100 Hz, so being one sample off
        // fails.
        EXPECT_NEAR(info.length, c.seconds, 0.5 / c.rate) << c.rate << " Hz, " << c.channels << " ch";
        VorbisFile f(path);
        // Rounded just as tone() rounds, since a product such as 0.05 * 44100 may fall a hair
        // under 2205 and be cut to 2204.
        EXPECT_EQ(f.frames(), int64_t(c.seconds * c.rate + 0.5));
        EXPECT_EQ(f.channels(), c.channels);
    }
    // a WAV is still read (by SDL), whatever the shape of its header
    struct WavCase { double seconds; uint32_t rate; uint16_t channels, bits; bool extra; };
    const WavCase wavs[] = {{0.5, 8000, 1, 16, false}, {1.25, 44100, 2, 16, false}, {0.1, 22050, 1, 8, true}};
    for (const WavCase& c : wavs) {
        // The same name is written again for each case, so soundFileInfo has to read the file anew
        // on every call.
        std::ofstream((dir / "eski.wav").string(), std::ios::binary) << wavBytes(c.seconds, c.rate, c.channels, c.bits, c.extra);
        SoundFileInfo info = soundFileInfo((dir / "eski.wav").string());
        EXPECT_FALSE(info.vorbis);
        EXPECT_NEAR(info.length, c.seconds, 1e-4) << c.rate << " Hz, " << c.channels << " ch, " << c.bits << " bit";
    }
    // nothing to be had from what is not a sound, or from an Ogg cut before its audio
    std::string whole = oggtest::write(dir / "kesik.ogg", oggtest::tone(0.1, 1.0));
    std::filesystem::resize_file(whole, 40);
    // Starts with the four letters of a real Ogg file, so looking at those alone would not be
    // enough to turn it away.
    std::ofstream((dir / "degil.ogg").string(), std::ios::binary) << "OggS but not a sound at all";
    for (const char* name : {"kesik.ogg", "degil.ogg", "yok.ogg"}) {
        EXPECT_EQ(soundFileInfo((dir / name).string()).length, 0.f) << name;
        EXPECT_FALSE(VorbisFile((dir / name).string()).ok()) << name;
    }
    std::filesystem::remove_all(dir);
}

TEST_F(Sound, PlaysForTheClipsLengthOnTheClock) {
    src->clip = clip("bip.ogg", 0.5);
    ASSERT_TRUE(src->clip);
    EXPECT_NEAR(src->clip.length(), 0.5f, 1e-4f);
    EXPECT_FALSE(src->isPlaying());
    clock = 10;
    src->play();
    EXPECT_TRUE(src->isPlaying());
    clock = 10.49;
    EXPECT_TRUE(src->isPlaying());
    // The end itself no longer counts: started at 10 with a length of 0.5, the sound plays at
    // 10.49 and is over at 10.5.
    clock = 10.5;
    EXPECT_FALSE(src->isPlaying());

    // play() restarts the clip
    src->play();
    // The play at 10.5 would have ended at 11.0; starting again at 10.8 moves the end to 11.3,
    // between the two checks below.
    clock = 10.8;
    src->play();
    clock = 11.25;
    EXPECT_TRUE(src->isPlaying());
    clock = 11.31;
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(Sound, GameClockCountsEvenWhenGameTimeStandsStill) {
    audio().setClock(nullptr);   // the app's own unscaled clock
    src->clip = clip("bip.ogg", 0.5);
    time().setScale(0);
    src->play();
    // The loops run frames until the unscaled time has gone by, so they would not finish if the
    // time scale stopped that clock too. The checks fall a few frames to either side of the clip's
    // 0.5 s.
    double started = time().unscaledNow();
    while (time().unscaledNow() - started < 0.45) App::get().frame();
    EXPECT_TRUE(src->isPlaying());
    while (time().unscaledNow() - started < 0.52) App::get().frame();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(Sound, OneShotOverALoopKeepsPlayingUntilBothEnd) {
    src->clip = clip("dongu.ogg", 0.5);
    src->loop = true;
    AudioClip shot = clip("tik.ogg", 0.3);
    src->play();
    clock = 0.2;
    src->playOneShot(shot);
    EXPECT_EQ(audio().soundsOf(*src), 2);
    clock = 3.0;   // the loop goes on long past its length; the shot has ended
    EXPECT_TRUE(src->isPlaying());
    // No frame has run since the shot began, so the count has to follow from the clock alone.
    EXPECT_EQ(audio().soundsOf(*src), 1);
    src->stop();
    EXPECT_FALSE(src->isPlaying());

    // without a loop: playing while either sound is
    src->loop = false;
    AudioClip longShot = clip("uzun.ogg", 1.0);
    clock = 5;
    src->play();                 // ends at 5.5
    src->playOneShot(longShot);  // ends at 6.0
    clock = 5.7;
    EXPECT_TRUE(src->isPlaying());
    clock = 6.0;
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(Sound, StopEndsEverySoundOfTheSource) {
    src->clip = clip("dongu.ogg", 0.5);
    src->loop = true;
    AudioClip shot = clip("tik.ogg", 2);
    src->play();
    src->playOneShot(shot);
    src->playOneShot(shot);
    // The same clip may sound more than once at a time: the loop and two shots make three.
    EXPECT_EQ(audio().soundsOf(*src), 3);
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(audio().soundsOf(*src), 0);
    // Time moves on to show that neither the loop nor a shot comes back.
    clock = 1;
    EXPECT_FALSE(src->isPlaying());

    // another source's sounds are its own
    auto& other = World::create("baska")->add<SoundSource>();
    other.playOneShot(shot);
    src->play();
    src->stop();
    EXPECT_TRUE(other.isPlaying());
}

TEST_F(Sound, PauseFreezesProgressAndResumeContinues) {
    src->clip = clip("bip.ogg", 0.5);
    AudioClip shot = clip("tik.ogg", 0.4);
    src->play();
    src->playOneShot(shot);
    clock = 0.2;
    // At 0.2 the clip has 0.3 s left and the shot 0.2 s. What is left is what counts: after
    // resuming at 50 they end at 50.3 and 50.2, however long the pause was.
    src->pause();
    EXPECT_TRUE(src->isPaused());
    EXPECT_FALSE(src->isPlaying());
    clock = 50;
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(audio().soundsOf(*src), 2);   // held, not ended
    src->resume();
    EXPECT_FALSE(src->isPaused());
    clock = 50.19;                          // the shot had 0.2 s left
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(audio().soundsOf(*src), 2);
    clock = 50.25;                          // the clip had 0.3 s left
    EXPECT_EQ(audio().soundsOf(*src), 1);
    EXPECT_TRUE(src->isPlaying());
    // A thousandth past the end, so that rounding in the sums does not decide the result.
    clock = 50.301;
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(Sound, VolumeIsReadableAndReachesSoundsAlreadyPlaying) {
    src->clip = clip("dongu.ogg", 0.5);
    src->loop = true;
    AudioClip shot = clip("tik.ogg", 2);
    src->setVolume(0.8f);
    src->play();
    // The shot's own volume multiplies the source's: 0.5 * 0.8 = 0.4. It is kept with the sound,
    // so when the source drops to 0.2 the shot follows to 0.1.
    src->playOneShot(shot, 0.5f);
    EXPECT_FLOAT_EQ(src->volume(), 0.8f);
    auto lv = audio().levels(*src);
    ASSERT_EQ(lv.size(), 2u);
    EXPECT_FLOAT_EQ(lv[0], 0.8f);
    EXPECT_FLOAT_EQ(lv[1], 0.4f);

    src->setVolume(0.2f);   // as a fade step would
    lv = audio().levels(*src);
    ASSERT_EQ(lv.size(), 2u);
    EXPECT_FLOAT_EQ(lv[0], 0.2f);
    EXPECT_FLOAT_EQ(lv[1], 0.1f);

    // Values outside 0 to 1 are brought to the nearer end.
    src->setVolume(3);
    EXPECT_FLOAT_EQ(src->volume(), 1);
    src->setVolume(-1);
    EXPECT_FLOAT_EQ(src->volume(), 0);
    EXPECT_TRUE(src->isPlaying());   // silent is still playing
}

TEST_F(Sound, MissingOrBrokenFileGivesAnEmptyClipThatPlaysNothing) {
    // The fixture keeps the log quiet; it has to speak here for the messages to be captured, and
    // is hushed again afterwards.
    setLogQuiet(false);
    std::ofstream((dir / "bozuk.wav").string(), std::ios::binary) << "not a sound at all";
    testing::internal::CaptureStderr();
    AudioClip missing = AudioClip::load("sfx/boyle-bir-ses-yok.wav");
    AudioClip broken = AudioClip::load((dir / "bozuk.wav").string());
    std::string err = testing::internal::GetCapturedStderr();
    setLogQuiet(true);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(broken);
    EXPECT_EQ(missing.length(), 0.f);
    // One line for each failed load, no more.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    EXPECT_NE(err.find("boyle-bir-ses-yok.wav"), std::string::npos);
    EXPECT_NE(err.find("bozuk.wav"), std::string::npos);

    // Each control of the source is then used with an empty clip, and none of them may start a
    // sound.
    src->clip = missing;
    src->play();
    src->playOneShot(broken);
    EXPECT_FALSE(src->isPlaying());
    src->pause();
    src->resume();
    src->stop();
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(Sound, CopiesOfASourceAreSilentAndSeparate) {
    Object* tmpl = World::createTemplate("sablon");
    auto& t = tmpl->add<SoundSource>();
    t.clip = clip("bip.ogg", 0.5);
    t.playOnStart = true;
    Object* a = World::copy(*tmpl);
    Object* b = World::copy(*tmpl);
    EXPECT_FALSE(a->get<SoundSource>()->isPlaying());
    // playOnStart takes effect in a frame, not at the moment of copying, so the copies were still
    // silent above.
    App::get().frame();   // Started(): both begin on their own
    EXPECT_TRUE(a->get<SoundSource>()->isPlaying());
    EXPECT_TRUE(b->get<SoundSource>()->isPlaying());
    a->get<SoundSource>()->stop();
    EXPECT_TRUE(b->get<SoundSource>()->isPlaying());
    EXPECT_FALSE(t.isPlaying());   // the template itself never plays
    // Only b's sound is left: a was stopped and the template never began.
    EXPECT_EQ(audio().soundCount(), 1);
    b->remove();
    // The removal shows in the sound count after a frame has run.
    App::get().frame();
    EXPECT_EQ(audio().soundCount(), 0) << "a removed copy's sound goes with it";
}

TEST_F(Sound, SameFileLoadsIntoOneClip) {
    AudioClip a = clip("bip.ogg", 0.5);
    AudioClip b = AudioClip::load((dir / "bip.ogg").string());
    // Loading the path a second time gives a clip equal to the first, and a clip's name is the
    // path it was loaded from.
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.name(), (dir / "bip.ogg").string());
}

}  // namespace

namespace {

TEST_F(Sound, LongOggClipsAreStreamedFromTheirFileShortOnesAndWavsDecoded) {
    // The cases below are built around this limit, so it is checked first. A clip must be longer
    // than it to be streamed: 5.0 s is still decoded, 6.0 s is streamed.
    ASSERT_FLOAT_EQ(AudioSystem::streamLongerThan(), 5.f);
    struct Case { const char* name; double seconds; bool streamed; };
    const Case cases[] = {
        {"kisa.ogg", 1.0, false},
        {"tam_sinir.ogg", 5.0, false},
        {"uzun.ogg", 6.0, true},
        {"uzun.wav", 6.0, false},   // a WAV is decoded whole by the mixer, however long
    };
    for (const Case& c : cases) {
        std::string path = (dir / c.name).string();
        if (path.ends_with(".wav")) std::ofstream(path, std::ios::binary) << wavBytes(c.seconds, 8000, 1, 16);
        else oggtest::write(path, oggtest::tone(0.1, c.seconds, 8000), 8000);
        AudioClip clip = AudioClip::load(path);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip.streamed(), c.streamed) << c.name;
        EXPECT_NEAR(clip.length(), c.seconds, 1e-3) << c.name;
    }
    // headless, a streamed clip plays for its length like any other, and nothing is decoded
    src->clip = AudioClip::load((dir / "uzun.ogg").string());
    src->play();
    // The clock still stands at 0 when play() is called, so the 6 s clip ends at 6.
    clock = 5.99;
    EXPECT_TRUE(src->isPlaying());
    clock = 6.01;
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(AudioSystem::decodedBytes(), 0u);
}

}  // namespace
