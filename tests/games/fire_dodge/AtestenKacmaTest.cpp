// Fire-dodge's own rules: progress per frame, knock-back, collision sounds, the spawner, the
// ship's speed limit and screen edge.
#include <cmath>
#include <set>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "games/action/fire_dodge/AtestenKacmaOyunu.h"
#include "games/action/fire_dodge/Ates.h"
#include "games/action/ortak/UzayGemisi.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
class AtestenKacmaTest : public GameTest {
protected:
    AtestenKacmaOyunu* m = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        start("");
        prefs().setString(tercih::AtestenKacmaOyunuAnlatim, tercih::Anlatildi);
        ASSERT_OK(loadScene("AtestenKacmaOyunu"));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
        m = World::findComponent<AtestenKacmaOyunu>();
        ASSERT_NE(m, nullptr);
    }
};
}  // namespace

TEST_F(AtestenKacmaTest, ProgressIsCountedPerFrame) {
    float d0 = m->dist;
    frames(100);
    EXPECT_NEAR(m->dist - d0, 100 * m->hiz, 1e-4);
    // Without hits the bar is full after mesafe / hiz frames.
    m->dist = m->mesafe - 3 * m->hiz;
    frames(2);
    EXPECT_FALSE(m->oyunbitti);
    frames(1);
    EXPECT_TRUE(m->oyunbitti);
}

// The authored length: a child who dodges nine fireballs in ten lands in about a minute.
TEST_F(AtestenKacmaTest, ARoundTakesAboutAMinuteForAChildWhoDodgesNineInTen) {
    m->uzayGemisi->object().tag = "";   // only the hits chosen below count
    int spawned = 0, kare = 0;
    while (!m->oyunbitti && kare < 60 * 300) {
        frames(1);
        ++kare;
        for (Ates* a : World::findComponents<Ates>()) {
            if (a->object().name.ends_with("#")) continue;
            a->object().name += "#";
            if (++spawned % 10 == 0) m->Gerile();
        }
    }
    ASSERT_TRUE(m->oyunbitti);
    RecordProperty("seconds", std::to_string(kare / 60.f));
    EXPECT_GE(kare / 60.f, 45.f);
    EXPECT_LE(kare / 60.f, 90.f);
}

TEST_F(AtestenKacmaTest, KnockBackStopsAtZero) {
    m->dist = m->mesafe / 2;
    m->Gerile();
    EXPECT_FLOAT_EQ(m->dist, m->mesafe / 2 - m->mesafe / 20);
    m->dist = m->mesafe / 40;
    m->Gerile();
    EXPECT_EQ(m->dist, 0.f);
}

TEST_F(AtestenKacmaTest, CollisionSoundNeverRepeatsAlsoAcrossAReset) {
    SoundSource* efekt = SesYonetimi::Bul()->efektlerSesKaynak;
    int son = prefs().getInt(tercih::SesNo);
    std::string sonDuyulan;
    std::set<std::string> duyulan;
    for (int i = 0; i < 60; ++i) {
        if (i % 10 == 5) m->OyunuResetle();
        efekt->stop();
        m->Gerile();
        int b = prefs().getInt(tercih::SesNo);
        EXPECT_NE(b, son) << "hit " << i;
        // What is heard is the stored sound, and never the one heard just before.
        const auto calan = audio().clipsOf(*efekt);
        ASSERT_EQ(calan.size(), 1u) << "hit " << i;
        ASSERT_GE(b, 0);
        ASSERT_LT(b, int(m->carpmaSesleri.size()));
        EXPECT_EQ(calan.front(), m->carpmaSesleri[size_t(b)].name()) << "hit " << i;
        EXPECT_NE(calan.front(), sonDuyulan) << "hit " << i;
        duyulan.insert(calan.front());
        sonDuyulan = calan.front();
        son = b;
    }
    EXPECT_GE(m->carpmaSesleri.size(), 2u);
    EXPECT_EQ(duyulan.size(), m->carpmaSesleri.size());
}

// A fireball or a storm that really meets the ship, through the physics: the bar goes back by
// a twentieth of the way, a collision sound is heard, a burst is left where it hit, the bar
// shakes and what hit is gone.
TEST_F(AtestenKacmaTest, WhatFliesIntoTheShipKnocksTheBarBackWithABurstASoundAndAShake) {
    ASSERT_GE(m->atesSablonlari.size(), 2u);
    SoundSource* efekt = SesYonetimi::Bul()->efektlerSesKaynak;
    Animator* cubuk = m->slider->object().get<Animator>();
    ASSERT_NE(cubuk, nullptr);
    std::set<std::string> carpmaSesleri;
    for (const AudioClip& c : m->carpmaSesleri) carpmaSesleri.insert(c.name());
    for (size_t i : {size_t(0), size_t(1)}) {
        Object* sablon = m->atesSablonlari[i];
        SCOPED_TRACE(sablon->name);
        m->OyunuResetle();   // nothing else in flight, the spawner stopped, the ship at home
        frames(1);
        m->hiz = 0;          // hold the bar still
        m->dist = m->mesafe / 2;
        efekt->stop();
        const size_t sallanma = cubuk->triggersSet().size();
        const Vec3 g = m->uzayGemisi->object().position();
        // Straight in the ship's path, a little to the right, as the spawner sends them.
        Object* ates = World::copy(*sablon, Vec3{g.x + 5.f, g.y, 0}, 0.f);
        World::moveToScene(*ates, m->object().scene());
        ASSERT_OK(waitUntil([] { return World::findComponents<Ates>().empty(); }, 3, "the hit"));
        EXPECT_FLOAT_EQ(m->dist, m->mesafe * 0.45f);
        EXPECT_FLOAT_EQ(m->slider->value(), 0.45f);
        const auto calan = audio().clipsOf(*efekt);
        ASSERT_FALSE(calan.empty()) << "no collision sound";
        EXPECT_TRUE(carpmaSesleri.count(calan.back())) << calan.back();
        Object* patlama = World::find("patlama");
        ASSERT_NE(patlama, nullptr) << "no burst";
        EXPECT_LT(std::fabs(patlama->position().x - g.x), 2.5f);
        EXPECT_LT(std::fabs(patlama->position().y - g.y), 1.5f);
        ASSERT_GT(cubuk->triggersSet().size(), sallanma) << "the bar did not shake";
        EXPECT_EQ(cubuk->triggersSet().back(), "sallan");
        // The burst plays out and goes.
        wait(1.0);
        EXPECT_EQ(World::find("patlama"), nullptr);
    }
}

TEST_F(AtestenKacmaTest, SpawnIntervalStepsAtAThirdAndAHalf) {
    struct Durum { float pay; float bekleme; };
    const Durum tablo[] = {{0.f, 2.f}, {1.f / 3.f, 2.f}, {0.34f, 1.f}, {0.5f, 1.f}, {0.51f, 0.5f}, {0.99f, 0.5f}};
    for (const Durum& d : tablo) {
        m->dist = m->mesafe * d.pay;
        EXPECT_EQ(m->SonrakiBekleme(), d.bekleme) << d.pay;
    }
    // In play: spawns come every 2 s at first; past half the way every half second, once
    // the wait already running is over.
    m->OyunuResetle();
    m->Basla();
    m->hiz = 0;   // hold the distance still
    int dogan = 0;
    auto say = [&](double s) {
        int once = 0;
        for (int i = 0; i < int(s * 60 + 0.5); ++i) {
            std::set<Object*> onceki;
            for (Ates* a : World::findComponents<Ates>()) onceki.insert(&a->object());
            frames(1);
            for (Ates* a : World::findComponents<Ates>())
                if (!onceki.count(&a->object())) ++once;
        }
        return once;
    };
    dogan = say(3.9);
    EXPECT_EQ(dogan, 1) << "spawned in 3.9 s";   // the one at 2 s (the first came with Basla)
    m->dist = m->mesafe * 0.6f;
    dogan = say(2.1);      // the 2 s wait that runs ends at 4 s, then every 0.5 s: 4, 4.5, 5, 5.5 (6)
    EXPECT_GE(dogan, 3) << dogan;
    EXPECT_LE(dogan, 5);
}

TEST_F(AtestenKacmaTest, LastTemplateIsNeverSpawned) {
    std::set<std::string> namen;
    m->dist = m->mesafe * 0.6f;
    m->hiz = 0;
    for (int i = 0; i < 40 * 60; ++i) {
        frames(1);
        if (i % 15 == 0)
            for (Ates* a : World::findComponents<Ates>()) namen.insert(a->object().name);
    }
    EXPECT_TRUE(namen.count("Ates"));
    EXPECT_TRUE(namen.count("Firtina"));
    EXPECT_FALSE(namen.count("BuyukAtes"));
}

TEST_F(AtestenKacmaTest, ShipKeepsItsSpeedLimitAndStaysOnScreen) {
    UzayGemisi* g = m->uzayGemisi;
    // It stays below the top row of buttons, where the fireballs fly.
    const float tavan = std::min(g->screenBounds.y - g->kenarPayi, g->ustSinir);
    EXPECT_LT(g->ustSinir, g->screenBounds.y - 1.f);
    ASSERT_OK(press("YukariDugmesineBasildi"));
    float enHizli = 0;
    for (int i = 0; i < 240; ++i) {
        frames(1);
        enHizli = std::max(enHizli, g->rb->velocity().y);
        EXPECT_LE(g->object().position().y, tavan + g->maxHiz * 0.02f + 1e-3f);
        EXPECT_LE(g->object().rotation(), g->aci + 1e-3f);
    }
    ASSERT_OK(release("YukariDugmesineBasildi"));
    EXPECT_LE(enHizli, g->maxHiz + 0.5f);   // at most one step of thrust beyond the limit
    EXPECT_GT(enHizli, g->maxHiz * 0.8f);
    EXPECT_NEAR(g->object().position().y, tavan, 0.05f);
    // Down again at once: thrust against the motion always acts.
    ASSERT_OK(press("AsagiDugmesineBasildi"));
    frames(30);
    EXPECT_LT(g->rb->velocity().y, 0.f);
    ASSERT_OK(release("AsagiDugmesineBasildi"));
    // Touch steering: the buttons go away and the upper half of the screen lifts the ship.
    ASSERT_OK(tap("KontrolDegistir"));
    EXPECT_FALSE(g->dugmekontrol);
    EXPECT_OK(expectInactive("YukariDugmesineBasildi"));
    float y0 = g->object().position().y;
    ASSERT_OK(touchDown("screen:0.5,0.3"));
    frames(60);
    ASSERT_OK(touchUp());
    EXPECT_GT(g->object().position().y, y0);
}

TEST_F(AtestenKacmaTest, AfterTheGoalTheShipFliesAwayAndNothingComes) {
    m->dist = m->mesafe;
    frames(2);
    ASSERT_TRUE(m->oyunbitti);
    float x0 = m->uzayGemisi->object().position().x;
    float r0 = m->uzayGemisi->object().rotation();
    for (Ates* a : World::findComponents<Ates>()) a->object().remove();
    wait(2.5);
    EXPECT_GT(m->uzayGemisi->object().position().x, x0 + 3);
    EXPECT_EQ(m->uzayGemisi->object().rotation(), r0);
    EXPECT_TRUE(World::findComponents<Ates>().empty());
}

// Played without its narration (already told), the first fireball comes as play starts, not
// one spawn interval later; also when the game replaces another scene, as it always does when
// a child opens it.
TEST_F(AtestenKacmaTest, TheFirstFireballComesAtOnceWhenPlayStartsWithoutTheNarration) {
    for (const char* onceki : {"", "Menu"}) {
        SCOPED_TRACE(std::string("opened after: ") + (*onceki ? onceki : "nothing"));
        restart(onceki);
        frames(2);
        ASSERT_OK(loadScene("AtestenKacmaOyunu"));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
        ASSERT_OK(waitUntil([] { return !World::findComponents<Ates>().empty(); }, 0.5, "the first fireball"));
        EXPECT_EQ(World::findComponents<Ates>().size(), 1u);
        wait(1.5);
        EXPECT_EQ(World::findComponents<Ates>().size(), 1u) << "the next one comes 2 s later";
    }
}

// Storms that fly off the left side of the view are gone, like fireballs.
TEST_F(AtestenKacmaTest, WhatLeavesTheViewIsRemovedStormsToo) {
    m->uzayGemisi->object().tag = "";   // nothing hits the ship: everything flies through
    m->dist = m->mesafe * 0.6f;          // a spawn every half second
    m->hiz = 0;
    int firtina = 0;
    std::set<Object*> gorulen;
    for (int i = 0; i < 30 * 60; ++i) {
        frames(1);
        for (Firtina* f : World::findComponents<Firtina>())
            if (gorulen.insert(&f->object()).second) ++firtina;
    }
    ASSERT_GT(firtina, 5) << "storms spawned";
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    const float sol = cam->visibleRect().min.x;
    for (Ates* a : World::findComponents<Ates>())
        EXPECT_GT(a->object().position().x, sol - 3.f) << a->object().name << " still flying off screen";
    // A flight across the view takes about 3 s, so with one every 0.5 s only a few are alive.
    EXPECT_LE(World::findComponents<Ates>().size(), 12u);
}

namespace {
// The same round at another frame rate: a new run of the game with that frame time.
class AtestenKacmaKareHizi : public GameTest {
protected:
    // Game time from the start of play to the goal, with no hits.
    double turSuresi(double dt) {
        cfg.dt = dt;
        start("");
        prefs().setString(tercih::AtestenKacmaOyunuAnlatim, tercih::Anlatildi);
        EXPECT_OK(loadScene("AtestenKacmaOyunu"));
        EXPECT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
        auto* m = World::findComponent<AtestenKacmaOyunu>();
        if (!m) return -1;
        m->uzayGemisi->object().tag = "";
        const double t0 = engine::time().now() - dt;   // play started in the frame that set "Oyun"
        const double dist0 = m->dist;
        int kare = 0;
        while (!m->oyunbitti && kare < int(300 / dt)) {
            frames(1);
            ++kare;
        }
        EXPECT_TRUE(m->oyunbitti) << "dt " << dt;
        EXPECT_LT(dist0, m->mesafe * 0.01f);
        double sure = engine::time().now() - t0;
        engine::automation::endSession();
        return sure;
    }
    // Each run ends its own session; only the data folder is left to remove.
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
};
}  // namespace

TEST_F(AtestenKacmaKareHizi, ARoundTakesTheSameGameTimeAt30_60And120FramesASecond) {
    const double t60 = turSuresi(1.0 / 60.0);
    const double t30 = turSuresi(1.0 / 30.0);
    const double t120 = turSuresi(1.0 / 120.0);
    RecordProperty("seconds60", std::to_string(t60));
    // The authored round: 38.4 s of flight without a hit.
    EXPECT_NEAR(t60, 38.4, 0.1);
    EXPECT_NEAR(t30, t60, 1.0 / 30.0 + 1e-3);
    EXPECT_NEAR(t120, t60, 1.0 / 30.0 + 1e-3);
}

// A child who never moves the ship still finishes: the fireballs fly where the ship can be,
// and every one that meets it costs a twentieth, yet the bar fills in about a minute, and
// always within two (over several seeds).
TEST_F(AtestenKacmaTest, AChildWhoNeverMovesStillFinishesWithinTwoMinutes) {
    for (uint64_t tohum : {1u, 2u, 3u, 4u, 5u, 13u}) {
        SCOPED_TRACE(tohum);
        engine::random().seed(tohum);
        m->OyunuResetle();
        m->Basla();
        int kare = 0;
        while (!m->oyunbitti && kare < 60 * 300) {
            frames(1);
            ++kare;
        }
        ASSERT_TRUE(m->oyunbitti);
        RecordProperty("seed" + std::to_string(tohum), std::to_string(kare / 60.f));
        EXPECT_LE(kare / 60.f, 120.f);
        m->oyunbitti = false;
    }
}
