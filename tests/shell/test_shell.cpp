/*
 * Tests of the persistent services that outlive a scene change: stars and stored settings, the
 * sound channels, and the scene loader with its overlay of fading graphics. Two small scenes are
 * registered, an entry scene that sets the services up and a bare target scene. A fixture starts
 * the entry scene and holds the service pointers while the tests call methods directly, step
 * frames and then read volumes, opacities and stored prefs. Results that take time are counted in
 * frames, at 60 a second unless a test sets its own frame time. A restart begins a new run on the
 * same stored prefs, so pointers to services have to be fetched again after it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/render/DrawLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/Kararma.h"
#include "shell/KaliciServisler.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "shell/SesKontrolleri.h"
#include "shell/SesYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
// Runs again when the entry scene is reloaded, so KaliciServisleriKur is called a second time
// while the services already exist. The named object shows which scene is loaded and, by its
// count, whether an old copy stayed behind.
void buildKabuk(Scene&) {
    KaliciServisleriKur();
    World::create("kabukNesnesi");
}
// Sets up no services: whatever still works after a change to this scene came over from the entry
// scene.
void buildHedef(Scene&) { World::create("hedefNesnesi"); }
ENGINE_SCENE("KabukTestSahnesi", buildKabuk);
ENGINE_SCENE("KabukHedefSahnesi", buildHedef);

class Shell : public GameTest {
protected:
    SesYonetimi* ses = nullptr;
    OyunYonetimi* yonetim = nullptr;
    SahneYuklemeYonetimi* yukleyici = nullptr;
    // The scene has to be started before the lookups, since its builder creates the services. A
    // failed assertion here is fatal, so gtest skips the test body and no test runs with a null
    // pointer.
    void SetUp() override {
        GameTest::SetUp();
        start("KabukTestSahnesi");
        frames(1);
        ses = SesYonetimi::Bul();
        yonetim = OyunYonetimi::Bul();
        yukleyici = SahneYuklemeYonetimi::ornek;
        ASSERT_TRUE(ses && yonetim && yukleyici);
    }
    // Returns while the change is still running; it goes on over the following frames, so callers
    // step frames or wait until degisiyor() turns false before they look at the result.
    void change(const std::string& to) {
        ekran::Yaz(ekran::SahneYuklemeAni);
        yukleyici->OncekiSahneyiKaldirYeniSahneYukle(to);
    }
};
}  // namespace

TEST_F(Shell, ServicesStaySingleAcrossAReloadOfTheEntryScene) {
    yonetim->girilengezegenadi = "";
    yonetim->madalyaaldi = true;
    yonetim->alinanmadalyonprefs = "MARSMadalyon";
    change("KabukTestSahnesi");
    ASSERT_OK(waitUntil([&] { return !yukleyici->degisiyor(); }, 10, "the change to end"));
    frames(2);
    EXPECT_EQ(World::findComponents<OyunYonetimi>(true).size(), 1u);
    EXPECT_EQ(World::findComponents<SesYonetimi>(true).size(), 1u);
    EXPECT_EQ(World::findComponents<SahneYuklemeYonetimi>(true).size(), 1u);
    // The count of one would also hold if a fresh copy had replaced the old service. Comparing
    // with the pointer from SetUp, and with the values set before the reload, shows that the same
    // object and its state survived.
    EXPECT_EQ(OyunYonetimi::Bul(), yonetim);
    EXPECT_TRUE(yonetim->madalyaaldi);
    EXPECT_EQ(yonetim->alinanmadalyonprefs, "MARSMadalyon");
    EXPECT_EQ(World::findAll("kabukNesnesi").size(), 1u);   // the old copy of the scene is gone
    EXPECT_EQ(scenes().active(), World::find("kabukNesnesi")->scene());
}

// The planet's name is itself the pref key. A missing key counts as zero, so the first star stores
// 1 and the second 2.
TEST_F(Shell, StarCountingStartsFromAnAbsentKey) {
    yonetim->girilengezegenadi = "JÜPİTER";
    ASSERT_FALSE(prefs().has("JÜPİTER"));
    yonetim->YildizVer();
    EXPECT_OK(expectPref("JÜPİTER", "1"));
    EXPECT_TRUE(yonetim->yildizaldi);
    yonetim->YildizVer();
    EXPECT_OK(expectPref("JÜPİTER", "2"));
}

TEST_F(Shell, AStarWithItsCategoryKeyIsOneCommit) {
    yonetim->girilengezegenadi = "SATÜRN";
    {
        // The inner block sets the lifetime of the batch: its destructor at the closing brace lets
        // the writes through, which is why persistent() is false inside the block and true right
        // after it.
        Prefs::Batch disari(prefs());   // held open: nothing of the star may reach the file yet
        yonetim->YildizVer("SATÜRNOyunlar");
        EXPECT_FALSE(prefs().persistent());
    }
    EXPECT_TRUE(prefs().persistent());
    // A new run has to read the prefs back from storage, so this checks that both keys were
    // written and not just held in memory.
    restart("KabukTestSahnesi");
    EXPECT_OK(expectPref("SATÜRN", "1"));
    EXPECT_OK(expectPref("SATÜRNOyunlar", "BirKereYildizVerildi"));
}

TEST_F(Shell, FirstRunStoresTheSettingsAndFadesTheMainMusicIn) {
    EXPECT_OK(expectPref("SesYönetimi", "Var"));
    EXPECT_OK(expectPref("OyunMüzikSesSeviyesi", "0.5"));
    EXPECT_OK(expectPref("SesEfektleriAcik", "1"));
    // The fade began at creation; 0.1 s (6 frames) later it stands at 0.5 x the level.
    restart("KabukTestSahnesi");
    // The pointer from SetUp belongs to the run that has ended.
    ses = SesYonetimi::Bul();
    EXPECT_LT(ses->anaMuzikSesKaynak->volume(), 0.5f);
    frames(7);
    EXPECT_NEAR(ses->anaMuzikSesKaynak->volume(), 0.5f * ses->anaMuzikSesSeviyesi, 1e-4);
    EXPECT_TRUE(ses->anaMuzikSesKaynak->isPlaying());
}

// The services read these prefs when they are created, so changing them needs a restart to show in
// the fields.
TEST_F(Shell, StoredSettingsAreReadOnTheNextRun) {
    prefs().setFloat("OyunMüzikSesSeviyesi", 0.25f);
    prefs().setInt("SesEfektleriAcik", 0);
    restart("KabukTestSahnesi");
    ses = SesYonetimi::Bul();
    EXPECT_FLOAT_EQ(ses->katsayi, 0.25f);
    EXPECT_FALSE(ses->sesEfektleriAcik);
}

TEST_F(Shell, EffectsOffSilencesClicksAndEffectsButNotMusicVoiceOrSuccess) {
    AudioClip clip = AudioClip::load("sfx/dugme_tik.ogg");
    // A call without a clip plays nothing, so with a clip that failed to load the silence checks
    // below would pass for the wrong reason.
    ASSERT_TRUE(clip.valid());
    ses->sesEfektleriAcik = false;
    ses->EfektSesCal(clip, 1);
    ses->DugmeSesCal(clip, 1);
    ses->Cosku1SesCal(clip, 1);
    EXPECT_FALSE(ses->efektlerSesKaynak->isPlaying());
    EXPECT_FALSE(ses->dugmeSesKaynak->isPlaying());
    EXPECT_FALSE(ses->cosku1SesKaynak->isPlaying());
    ses->AnlaticiSesCal(clip, 1);
    EXPECT_TRUE(ses->pofitoAnlaticiSesKaynak->isPlaying());
    // The success sound shares its channel with the ordinary effects. The check that the channel
    // is silent therefore has to come before this call.
    ses->BasariBasarisizSesCal(clip, 1);
    EXPECT_TRUE(ses->efektlerSesKaynak->isPlaying());
    EXPECT_NEAR(ses->efektlerSesKaynak->volume(), 0.5f, 1e-4);   // music factor x level
    EXPECT_TRUE(ses->anaMuzikSesKaynak->isPlaying());
    ses->sesEfektleriAcik = true;
    ses->DugmeSesCal(clip, 0.7f);
    EXPECT_TRUE(ses->dugmeSesKaynak->isPlaying());
    // The click keeps the level it was given: with the music factor of 0.5 applied it would stand
    // at 0.35.
    EXPECT_NEAR(ses->dugmeSesKaynak->volume(), 0.7f, 1e-4);
}

// A call with no clip leaves its channel as it was: what already plays there goes on, at the
// same level, and nothing is started, faded or stopped.
TEST_F(Shell, MissingClipPlaysNothing) {
    AudioClip muzik = AudioClip::load("music/oyun_muzik.ogg");
    ASSERT_TRUE(muzik.valid());
    struct Durum {
        const char* ne;
        SoundSource* SesYonetimi::*kanal;
        void (*cal)(SesYonetimi&);
    } durumlar[] = {
        {"EfektSesCal", &SesYonetimi::efektlerSesKaynak, [](SesYonetimi& s) { s.EfektSesCal(AudioClip{}, 1); }},
        {"BasariBasarisizSesCal", &SesYonetimi::efektlerSesKaynak,
         [](SesYonetimi& s) { s.BasariBasarisizSesCal(AudioClip{}, 1); }},
        {"AzalanEfektSesCal", &SesYonetimi::efektlerSesKaynak,
         [](SesYonetimi& s) { s.AzalanEfektSesCal(AudioClip{}, 1, 0.2f); }},
        {"DugmeSesCal", &SesYonetimi::dugmeSesKaynak, [](SesYonetimi& s) { s.DugmeSesCal(AudioClip{}, 1); }},
        {"Cosku1SesCal", &SesYonetimi::cosku1SesKaynak, [](SesYonetimi& s) { s.Cosku1SesCal(AudioClip{}, 1); }},
        {"Cosku2SesCal", &SesYonetimi::cosku2SesKaynak, [](SesYonetimi& s) { s.Cosku2SesCal(AudioClip{}, 1); }},
    };
    ses->sesEfektleriAcik = true;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        SoundSource* kanal = ses->*d.kanal;
        ASSERT_NE(kanal, nullptr);
        kanal->stop();
        // The calls ask for level 1, so a call that touched the volume in spite of its empty clip
        // would move it away from 0.3.
        kanal->setVolume(0.3f);
        kanal->playOneShot(muzik);
        const size_t calinan = audio().clipsOf(*kanal).size();
        d.cal(*ses);
        frames(30);   // a fade would have taken the level down by now
        EXPECT_TRUE(kanal->isPlaying());
        EXPECT_FLOAT_EQ(kanal->volume(), 0.3f);
        EXPECT_EQ(audio().clipsOf(*kanal).size(), calinan);
        // Several rows use the same channel, so each leaves it stopped for the next.
        kanal->stop();
    }
}

TEST_F(Shell, SliderAtZeroSilencesTheMainMusicAtOnce) {
    // Lets the 0.1 s opening fade of the main music finish, so that the drop to 0 below comes from
    // the slider and not from a fade still running.
    frames(10);
    Object* o = World::create("slider");
    auto& slider = o->add<ui::Slider>();
    auto& dugme = o->add<SesDugme>();
    frames(1);
    EXPECT_NEAR(slider.value(), 0.5f, 1e-4);   // shows the stored factor
    // No frame is stepped before the checks: the new value has to reach both the music channel and
    // the stored pref within this call.
    slider.setValue(0.f);
    EXPECT_FLOAT_EQ(ses->anaMuzikSesKaynak->volume(), 0.f);
    EXPECT_OK(expectPref("OyunMüzikSesSeviyesi", "0"));
    (void)dugme;
    // Game music started afterwards fades in to 0, and the success sound plays at 0.
    auto& fader = World::create("f")->add<SesCal>();
    // OyunMuzigiAc gives back a routine that a component has to run, here the otherwise idle
    // SesCal. Its 0.1 s fade takes 6 frames, so after 10 the level is final: 1 times the factor 0.
    fader.start(ses->OyunMuzigiAc(0.1f, AudioClip::load("music/oyun_muzik.ogg"), 1.f));
    frames(10);
    EXPECT_FLOAT_EQ(ses->oyunMuzikSesKaynak->volume(), 0.f);
    ses->BasariBasarisizSesCal(AudioClip::load("sfx/basari.ogg"), 1.f);
    EXPECT_FLOAT_EQ(ses->efektlerSesKaynak->volume(), 0.f);
}

TEST_F(Shell, EffectsSwitchStoresAndFlips) {
    Object* o = World::create("AcikKapaliDugme");
    o->add<ui::Image>();
    o->add<ui::Button>();
    auto& sw = o->add<AcikKapaliDugme>();
    sw.acik = Sprite{"art/ui/ses_acik.svg"};
    sw.kapali = Sprite{"art/ui/ses_kapali.svg"};
    frames(1);
    EXPECT_TRUE(sw.acikmi);
    // Calls the handler directly instead of tapping the button. Each press has to change three
    // things together: the flag in the sound service, the stored pref and the picture.
    sw.DugmeyeBasildi();
    EXPECT_FALSE(ses->sesEfektleriAcik);
    EXPECT_OK(expectPref("SesEfektleriAcik", "0"));
    EXPECT_EQ(o->get<ui::Image>()->picture.path, "art/ui/ses_kapali.svg");
    sw.DugmeyeBasildi();
    EXPECT_TRUE(ses->sesEfektleriAcik);
    EXPECT_OK(expectPref("SesEfektleriAcik", "1"));
}

// The level is compared with the target before a step is added, so it can pass the target by less
// than one step: with 0.1 it goes 0.04, 0.08, 0.12 and stays. An unknown command changes nothing,
// and lowering stops at 0, since three of the five calls already use up the 0.12.
TEST_F(Shell, EngineSoundStepsBy004UpToTheTarget) {
    auto& kaynak = World::create("motor")->add<SoundSource>();
    ses->MotorSesCal(&kaynak, AudioClip::load("sfx/motor.ogg"), 0.1f);
    EXPECT_FLOAT_EQ(kaynak.volume(), 0.f);
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        ses->MotorSesi("Arttır");
        seen.push_back(kaynak.volume());
    }
    EXPECT_NEAR(seen[0], 0.04f, 1e-5);
    EXPECT_NEAR(seen[1], 0.08f, 1e-5);
    EXPECT_NEAR(seen[2], 0.12f, 1e-5);   // first value at or above the target
    EXPECT_NEAR(seen[5], 0.12f, 1e-5);
    ses->MotorSesi("başka");
    EXPECT_NEAR(kaynak.volume(), 0.12f, 1e-5);
    for (int i = 0; i < 5; ++i) ses->MotorSesi("Azalt");
    EXPECT_NEAR(kaynak.volume(), 0.f, 1e-5);
}

namespace {
// The engine hum at another frame rate: a new run with that frame time.
class MotorSesiKareHizi : public GameTest {
protected:
    // The test body ends each of its sessions itself, so this replaces the base TearDown without
    // calling it and just removes the data directory. With the error code passed in, a failed
    // removal is not thrown as an exception.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
};
}  // namespace

// Stepped each frame, the hum still rises by 0.04 per 1/60 s of game time, so it swells as fast
// on a 30 Hz or a 120 Hz display.
TEST_F(MotorSesiKareHizi, TheHumRisesAndFallsAsFastAtAnyFrameRate) {
    for (double dt : {1.0 / 30, 1.0 / 60, 1.0 / 120}) {
        SCOPED_TRACE(testing::Message() << "dt " << dt);
        cfg.dt = dt;
        start("KabukTestSahnesi");
        frames(1);
        SesYonetimi* ses = SesYonetimi::Bul();
        ASSERT_NE(ses, nullptr);
        auto& kaynak = World::create("motor")->add<SoundSource>();
        ses->MotorSesCal(&kaynak, AudioClip::load("sfx/motor.ogg"), 1.f);
        // Adding 0.5 rounds to the nearest whole frame, as the division may land just below it. At
        // 1/30 s this gives 6 frames of 0.08, at 1/120 s 24 frames of 0.02, both 0.48 in all.
        for (int i = 0; i < int(0.2 / dt + 0.5); ++i) {
            frames(1);
            ses->MotorSesi("Arttır");
        }
        EXPECT_NEAR(kaynak.volume(), 0.48f, 0.02f);   // 12 steps of 1/60 s in 0.2 s
        for (int i = 0; i < int(0.1 / dt + 0.5); ++i) {
            frames(1);
            ses->MotorSesi("Azalt");
        }
        EXPECT_NEAR(kaynak.volume(), 0.24f, 0.02f);
        // The session has to end here so that the next round's start takes up the new frame time.
        engine::automation::endSession();
    }
}

TEST_F(Shell, OverlayFadesInFirstToLastAndOutLastToSecond) {
    const auto& g = yukleyici->grafikler;
    ASSERT_GE(g.size(), 3u);
    std::vector<int> yonBefore;
    // Taken before the change, because the change sets new directions on the graphics between the
    // first and the last.
    for (auto* k : g) yonBefore.push_back(k->yon);
    change("KabukHedefSahnesi");
    EXPECT_EQ(drawLayers().order(yukleyici->kararmaKatmani), 5);
    EXPECT_TRUE(yukleyici->kararacakGrafik->object().activeInHierarchy());
    std::vector<int> fullAt(g.size(), -1), emptyAt(g.size(), -1);
    bool zeroFaded = false;
    int f = 0;
    for (; f < 600 && yukleyici->degisiyor(); ++f) {
        frames(1);
        for (size_t i = 0; i < g.size(); ++i) {
            float a = g[i]->Grafik->opacity();
            if (fullAt[i] < 0 && a >= g[i]->maxAlpha) fullAt[i] = f;
            // The graphics start out clear, so a low opacity counts as faded out only once the
            // graphic has been full.
            if (fullAt[i] >= 0 && emptyAt[i] < 0 && a <= g[i]->minAlpha) emptyAt[i] = f;
        }
        if (fullAt[0] >= 0 && yukleyici->degisiyor() && g[0]->Grafik->opacity() < g[0]->maxAlpha) zeroFaded = true;
    }
    ASSERT_FALSE(yukleyici->degisiyor());
    for (size_t i = 1; i < g.size(); ++i) EXPECT_GT(fullAt[i], fullAt[i - 1]) << "graphic " << i;
    for (size_t i = 1; i + 1 < g.size(); ++i) EXPECT_GT(emptyAt[i], emptyAt[i + 1]) << "graphic " << i;
    EXPECT_FALSE(zeroFaded);  // the first graphic is never faded out
    EXPECT_EQ(g.front()->yon, yonBefore.front());
    EXPECT_EQ(g.back()->yon, yonBefore.back());
    // With four graphics, for example, number 1 turns by -1 and number 2 by 1, while 0 and 3 keep
    // the direction they had.
    for (size_t i = 1; i + 1 < g.size(); ++i) EXPECT_EQ(g[i]->yon, i % 2 ? -1 : 1);
    EXPECT_EQ(drawLayers().order(yukleyici->kararmaKatmani), -1);
    EXPECT_FALSE(yukleyici->kararacakGrafik->object().activeSelf());
    EXPECT_OK(expectScene("KabukHedefSahnesi"));
    EXPECT_EQ(World::find("kabukNesnesi"), nullptr);
}

TEST_F(Shell, WithOneGraphicTheOverlayHidesAtOnce02sAfterTheChange) {
    // With a single graphic left there is no second to last to fade out, so what remains after the
    // load is the pause alone.
    yukleyici->grafikler.resize(1);
    change("KabukHedefSahnesi");
    Kararma* g = yukleyici->grafikler[0];
    int changedAt = -1, hiddenAt = -1;
    for (int f = 0; f < 300 && hiddenAt < 0; ++f) {
        frames(1);
        if (changedAt < 0 && scenes().active()->name() == "KabukHedefSahnesi") changedAt = f;
        if (!yukleyici->degisiyor()) hiddenAt = f;
    }
    ASSERT_GE(changedAt, 0);
    EXPECT_NEAR(hiddenAt - changedAt, 12, 1);          // 0.2 s at 60 frames a second
    EXPECT_FLOAT_EQ(g->Grafik->opacity(), g->maxAlpha);   // hidden with the overlay, never faded
    EXPECT_FALSE(yukleyici->kararacakGrafik->object().activeSelf());
}

TEST_F(Shell, AFreezeNeverStallsASceneChange) {
    // With the scale at 0 game time stands still, so a fade that waited on it would never end and
    // the waits below would run out.
    time().setScale(0.f);
    change("KabukHedefSahnesi");
    ASSERT_OK(waitScene("KabukHedefSahnesi", 10));
    // A freeze that comes in the middle of the change is lifted as well.
    change("KabukTestSahnesi");
    frames(20);
    time().setScale(0.f);
    ASSERT_OK(waitUntil([&] { return !yukleyici->degisiyor(); }, 10, "the change to end"));
    EXPECT_OK(expectScene("KabukTestSahnesi"));
}

TEST_F(Shell, SpinningGraphicTurnsAt20DegreesASecond) {
    Kararma* k = yukleyici->grafikler[1];
    k->yon = -1;
    k->don = true;
    // The overlay is hidden outside a change, so it is shown by hand. The 60 frames are one
    // second, and a direction of -1 makes the 20 degrees negative.
    yukleyici->kararacakGrafik->object().show();
    frames(60);
    EXPECT_NEAR(k->object().localRotation, -20.f, 0.5f);
}
