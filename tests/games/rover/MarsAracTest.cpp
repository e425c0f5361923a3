// The rover: the speed ramp, the hum and start sound, the arm's extension and sound, the hook,
// carrying a rock into the bay, and two hands on the buttons.
#include <cstdio>

#include "engine/core/Time.h"
#include "shell/SesYonetimi.h"
#include "tests/games/rover/TasToplamaFixture.h"

using namespace engine;

TEST_F(TasToplamaTest, HoldingRightRampsToFullSpeedIn15sAndTheRoverRollsRight) {
    float x0 = arac->object().position().x;
    ASSERT_OK(press("SagBasildi"));
    wait(7.5);
    EXPECT_NEAR(arac->hiz, 150, 1);
    wait(7.5);
    EXPECT_NEAR(arac->hiz, 300, 1);
    wait(2);
    EXPECT_LE(arac->hiz, 300.5f);   // held there
    EXPECT_GT(arac->object().position().x, x0 + 10) << "positive speed drives to the right";
    // Let go: it coasts down at the same rate and comes to rest.
    ASSERT_OK(release("SagBasildi"));
    wait(7.5);
    EXPECT_NEAR(arac->hiz, 150, 1);
    wait(8);
    EXPECT_EQ(arac->hiz, 0.f);
}

TEST_F(TasToplamaTest, PressingLeftWhileRollingRightSlowsFirstThenReverses) {
    ASSERT_OK(press("SagBasildi"));
    wait(5);
    ASSERT_OK(release("SagBasildi"));
    float h = arac->hiz;
    ASSERT_GT(h, 95);
    ASSERT_OK(press("SolBasildi"));
    wait(2);
    EXPECT_NEAR(arac->hiz, h - 40, 1) << "still rolling right, slower";
    EXPECT_GT(arac->hiz, 0);
    wait(5);
    EXPECT_LT(arac->hiz, -30) << "then backwards";
    EXPECT_TRUE(arac->sol);
    EXPECT_FALSE(arac->sag);
}

TEST_F(TasToplamaTest, TheSpeedRampIsCountedInGameTimeAtAnyFrameRate) {
    // The same 3 s at 60 and at 30 frames a second reach the same speed.
    ASSERT_OK(press("SagBasildi"));
    frames(180);
    float at60 = arac->hiz;
    ASSERT_OK(release("SagBasildi"));
    wait(5);
    cfg.dt = 1.0 / 30.0;
    restart("");
    prefs().setString(tercih::TasToplamaOyunuAnlatim, tercih::Anlatildi);
    ASSERT_OK(loadScene("TasToplamaOyunuKontrol"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
    m = World::findComponent<TasToplamaOyunuKontrol>();
    arac = m->rover();
    wait(1);
    ASSERT_OK(press("SagBasildi"));
    frames(90);
    EXPECT_NEAR(arac->hiz, at60, 0.5f);
    // The arm too: 0.03 of its length per 1/60 s.
    bas("KolDugmesiBasildi", 1);
    float s0 = arac->kol3->localScale.x;
    frames(5);
    EXPECT_NEAR(arac->kol3->localScale.x - s0, 0.3f, 1e-4);
}

TEST_F(TasToplamaTest, TheStartSoundPlaysOnlyOnceTheHumHasDiedAway) {
    SoundSource* efekt = m->sesYonetim->efektlerSesKaynak;
    SoundSource* motor = arac->motorSesKaynak;
    ASSERT_EQ(motor->volume(), 0.f);
    ASSERT_FALSE(efekt->isPlaying());
    ASSERT_OK(press("SagBasildi"));
    EXPECT_TRUE(efekt->isPlaying()) << "started from silence";
    wait(1);
    EXPECT_GT(motor->volume(), 0.5f) << "the hum swells while driving";
    ASSERT_OK(release("SagBasildi"));
    efekt->stop();
    frames(5);   // the hum is dying away, not silent yet
    ASSERT_GT(motor->volume(), 0.f);
    ASSERT_OK(press("SolBasildi"));
    EXPECT_FALSE(efekt->isPlaying()) << "the hum was still on";
    ASSERT_OK(release("SolBasildi"));
    ASSERT_OK(waitUntil([&] { return motor->volume() == 0.f; }, 2, "silence"));
    ASSERT_OK(press("SolBasildi"));
    EXPECT_TRUE(efekt->isPlaying());
}

TEST_F(TasToplamaTest, TheArmGoesOutByAFrameStepAndItsSoundStopsAtEitherEnd) {
    arac->kolSes = AudioClip::load("music/oyun_muzik.ogg");   // longer than the arm's travel
    Object* k3 = arac->kol3;
    ASSERT_EQ(k3->localScale.x, 0.f);
    ASSERT_OK(press("KolDugmesiBasildi"));
    EXPECT_TRUE(arac->kol);
    EXPECT_TRUE(arac->kolSesKaynak->isPlaying());
    float s = k3->localScale.x;
    for (int i = 0; i < 10; ++i) {
        frames(1);
        EXPECT_NEAR(k3->localScale.x - s, 0.03f, 1e-4) << i;
        s = k3->localScale.x;
    }
    EXPECT_TRUE(arac->kolSesKaynak->isPlaying()) << "still going out";
    frames(30);
    EXPECT_GE(k3->localScale.x, 1.f);
    EXPECT_LT(k3->localScale.x, 1.031f);
    EXPECT_FALSE(arac->kolSesKaynak->isPlaying()) << "all the way out";
    ASSERT_OK(release("KolDugmesiBasildi"));
    EXPECT_TRUE(arac->kolSesKaynak->isPlaying());
    frames(20);
    EXPECT_TRUE(arac->kolSesKaynak->isPlaying()) << "still coming in";
    frames(20);
    EXPECT_LE(k3->localScale.x, 0.f);
    EXPECT_FALSE(arac->kolSesKaynak->isPlaying()) << "all the way in";
}

TEST_F(TasToplamaTest, DriveAndArmButtonsWorkTogetherWithTwoFingers) {
    bas("SagBasildi", 0);
    bas("KolDugmesiBasildi", 1);
    EXPECT_TRUE(arac->sag);
    EXPECT_TRUE(arac->kol);
    wait(0.5);
    EXPECT_GT(arac->hiz, 9);
    EXPECT_GT(arac->kol3->localScale.x, 0.8f);
    birak(1);
    EXPECT_FALSE(arac->kol);
    EXPECT_TRUE(arac->sag) << "the other hand still drives";
    birak(0);
    EXPECT_FALSE(arac->sag);
}

TEST_F(TasToplamaTest, ARockAtTheTouchPointOpensTheHookAndClosesItWhenItLeaves) {
    ASSERT_TRUE(arac->cengelKapali->activeSelf());
    ASSERT_FALSE(arac->cengelAcik->activeSelf());
    Vec2 dokunma = yer(arac->tasDokunmaNoktasi);
    // Inside the touch point's reach but not the carry point's (a rock is 0.72 across), behind the bin.
    ToplanacakTas* t = tasKoy(2, dokunma + Vec2{-0.72f, 0.1f});
    frames(3);
    EXPECT_TRUE(arac->cengelAcik->activeSelf());
    EXPECT_FALSE(arac->cengelKapali->activeSelf());
    EXPECT_EQ(arac->yapisanTas, nullptr);
    t->object().setPosition({dokunma.x + 5, dokunma.y + 3, 0});
    frames(3);
    EXPECT_FALSE(arac->cengelAcik->activeSelf());
    EXPECT_TRUE(arac->cengelKapali->activeSelf());
}

TEST_F(TasToplamaTest, ARockAtTheCarryPointIsLiftedDroppedIntoTheBayAndTheArmComesBack) {
    arac->kol3->localScale = {0.7f, 1, 1};
    frames(3);
    size_t once = tf->doganlar.size();
    ToplanacakTas* t = tasKoy(3, yer(arac->tasTasimaNoktasi));
    ASSERT_OK(waitUntil([&] { return arac->yapisanTas != nullptr; }, 0.2, "caught"));
    double tutuldu = time().now();
    ASSERT_EQ(arac->yapisanTas, &t->object());
    EXPECT_TRUE(t->tutuldu);
    float uzanma = arac->kol3->localScale.x;
    EXPECT_FALSE(arac->tasTasimaNoktasi->activeSelf());
    EXPECT_FALSE(arac->tasDokunmaNoktasi->activeSelf());
    // Arm presses are ignored while it carries; the extension stays.
    ASSERT_OK(press("KolDugmesiBasildi"));
    EXPECT_FALSE(arac->kol);
    frames(10);
    EXPECT_EQ(arac->kol3->localScale.x, uzanma);
    ASSERT_OK(release("KolDugmesiBasildi"));
    Vec2 alt = yer(arac->tasTasimaNoktasi);
    wait(1);
    // It rides on the carry point, which swings up and forward.
    EXPECT_NEAR(t->object().position().x, yer(arac->tasTasimaNoktasi).x, 1e-3);
    EXPECT_GT(yer(arac->tasTasimaNoktasi).y, alt.y + 1);
    EXPECT_TRUE(t->tutuldu);
    ASSERT_OK(waitUntil([&] { return !t->tutuldu; }, 1.5, "dropped"));
    EXPECT_NEAR(time().now() - tutuldu, 2.0, 0.05) << "dropped after 2 s";
    EXPECT_TRUE(arac->cengelAcik->activeSelf()) << "the hook opens to let go";
    EXPECT_EQ(arac->yapisanTas, nullptr);
    wait(0.25);
    EXPECT_TRUE(arac->cengelKapali->activeSelf());
    EXPECT_TRUE(t->bagajda) << "fell into the bay";
    EXPECT_EQ(m->r3, 1);
    EXPECT_EQ(tf->doganlar.size(), once + 1) << "no new rock before the arm is back";
    wait(1.6);
    EXPECT_FALSE(arac->tasTasimaNoktasi->activeSelf());
    wait(0.2);
    EXPECT_TRUE(arac->tasTasimaNoktasi->activeSelf());
    EXPECT_TRUE(arac->tasDokunmaNoktasi->activeSelf());
    EXPECT_EQ(tf->doganlar.size(), once + 2) << "a new rock 2 s after the drop";
    wait(0.6);   // the motors let go and the arm settles on its limits
    EXPECT_NEAR(arac->kol2joint->jointAngle(), 22.5, 5) << "segment 2 back at rest";
    EXPECT_NEAR(arac->kol3joint->jointAngle(), 0, 2);
}

// The drop is what the child sees work or fail: a rock caught anywhere in the hook's reach,
// with the arm out by any amount, on the hills, lands in the bay.
TEST_F(TasToplamaTest, ARockDroppedByTheArmLandsInTheBayAlmostEveryTime) {
    int icinde = 0, deneme = 0;
    const float uzanma[] = {0.35f, 0.6f, 0.8f, 1.f};
    const Vec2 kayma[] = {{0, 0}, {0.3f, 0.1f}, {-0.3f, 0.1f}, {0.15f, -0.15f}};
    for (float s : uzanma) {
        for (Vec2 d : kayma) {
            if (m->bitti) break;
            arac->kol3->localScale = {s, 1, 1};
            frames(3);
            int renk = 1 + deneme % 4;
            ToplanacakTas* t = tasKoy(renk, yer(arac->tasTasimaNoktasi) + d);
            ++deneme;
            ASSERT_OK(waitUntil([&] { return arac->yapisanTas != nullptr; }, 1, "caught"));
            ASSERT_OK(waitUntil([&] { return arac->tasTasimaNoktasi->activeSelf(); }, 5, "arm back"));
            if (t->bagajda) ++icinde;
            // Start the counts again, as trying again does (they must not end the game): the
            // rocks gone to their counters stay counted otherwise.
            m->SifirlamaIslemleri();
            frames(3);
            // drive a little between tries, so the rover stands elsewhere on the hills
            ASSERT_OK(press("SagBasildi"));
            wait(1.5);
            ASSERT_OK(release("SagBasildi"));
            ASSERT_OK(waitUntil([&] { return arac->hiz == 0.f; }, 5, "stopped"));
        }
    }
    RecordProperty("landed", std::to_string(icinde) + "/" + std::to_string(deneme));
    std::printf("[ rover    ] %d of %d dropped rocks landed in the bay\n", icinde, deneme);
    EXPECT_GE(icinde, deneme - 1) << icinde << " of " << deneme;
}
