// Planet defence: the cannon's charge and shot, +5 and -3, the explosion and firing sounds,
// the spawner, the narration, the help for a child who keeps missing, the length of a round,
// and one round won by tapping on the meteors.
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Time.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "games/action/defence/DonerBaslik.h"
#include "games/action/defence/GezegenKorumaOyunu.h"
#include "games/action/defence/Mermi.h"
#include "games/action/ortak/GokTasi.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
class GezegenKorumaTest : public GameTest {
protected:
    GezegenKorumaOyunu* m = nullptr;
    bool acik_ = false;
    void oyunuAc(bool anlatildi = true) {
        if (acik_) engine::automation::endSession();
        acik_ = true;
        start("");
        if (anlatildi) prefs().setString(tercih::GezegenKorumaOyunuAnlatim, tercih::Anlatildi);
        ASSERT_OK(loadScene("GezegenKorumaOyunu"));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun || ekran::Oku() == ekran::PofitoAnlatiyor; },
                            5, "game"));
        m = World::findComponent<GezegenKorumaOyunu>();
        ASSERT_NE(m, nullptr);
    }
    static std::vector<GokTasi*> taslar() { return World::findComponents<GokTasi>(); }
    static std::vector<Mermi*> mermiler() { return World::findComponents<Mermi>(); }
    // The meteors that came since the last call (marked once seen).
    std::vector<GokTasi*> yeniGelenler() {
        std::vector<GokTasi*> yeni;
        for (GokTasi* t : taslar()) {
            std::string& ad = t->object().name;
            if (ad.ends_with("#")) continue;
            ad += "#";
            yeni.push_back(t);
        }
        return yeni;
    }
    // Shots fired so far (each marked once seen; a shot is soon gone beyond the screen).
    int atilan = 0;
    int atilanMermi() {
        for (Mermi* mr : mermiler()) {
            std::string& ad = mr->object().name;
            if (ad.ends_with("#")) continue;
            ad += "#";
            ++atilan;
        }
        return atilan;
    }
    int yeniTaslar(double saniye) {
        yeniGelenler();
        int yeni = 0;
        for (int i = 0; i < int(saniye * 60 + 0.5); ++i) {
            frames(1);
            yeni += int(yeniGelenler().size());
        }
        return yeni;
    }
    // A screen target at a world point.
    std::string ekranda(Vec2 w) {
        Vec2 s = m->kamera->worldToScreen(w);
        Vec2 boy = m->kamera->screenSize();
        return "screen:" + std::to_string(s.x / boy.x) + "," + std::to_string(s.y / boy.y);
    }
    void taslariKaldir() {
        for (GokTasi* t : taslar()) t->object().remove();
        frames(1);
    }
};
}  // namespace

// One tap that finds the ball ready: 15 swell steps, then exactly one shot, whatever other
// taps come while it swells; the ball is then ready again.
TEST_F(GezegenKorumaTest, TapsWhileTheBallSwellsDoNotQueueShots) {
    oyunuAc();
    m->tasdoguranimasyon.stop();
    taslariKaldir();
    ASSERT_OK(tap("screen:0.7,0.3"));   // down and up: the shot's charge has begun
    int kare = 2;
    EXPECT_GT(m->silahTopu->localScale.x, 1.f);
    ASSERT_OK(tap("screen:0.3,0.3"));   // while swelling
    kare += 2;
    ASSERT_OK(tap("screen:0.5,0.2"));
    kare += 2;
    while (atilanMermi() == 0 && kare < 60) {
        frames(1);
        ++kare;
    }
    ASSERT_EQ(atilanMermi(), 1);
    EXPECT_GE(kare, 15);    // one 0.01 s step a frame at 60 frames a second
    EXPECT_LE(kare, 17);
    EXPECT_EQ(m->silahTopu->localScale.x, 1.f);
    for (int i = 0; i < 40; ++i) {
        frames(1);
        atilanMermi();
    }
    EXPECT_EQ(atilanMermi(), 1) << "a tap during the swell fired later";
    // Ready again: the next tap fires one more.
    ASSERT_OK(tap("screen:0.5,0.2"));
    frames(20);
    EXPECT_EQ(atilanMermi(), 2);
}

TEST_F(GezegenKorumaTest, TheShotFliesWhereTheHeadPointsAtTheFinger) {
    oyunuAc();
    m->tasdoguranimasyon.stop();
    taslariKaldir();
    EXPECT_FLOAT_EQ(m->baslik->object().rotation(), 90.f);   // up before the first tap
    Vec3 b = m->baslik->object().position();
    Vec2 hedef{b.x + 4, b.y + 4};
    ASSERT_OK(tap(ekranda(hedef)));
    EXPECT_NEAR(m->baslik->object().rotation(), 45.f, 1.f);
    frames(18);
    ASSERT_EQ(mermiler().size(), 1u);
    Rigidbody2D* rb = mermiler().front()->object().get<Rigidbody2D>();
    ASSERT_NE(rb, nullptr);
    Vec2 v = rb->velocity();
    EXPECT_NEAR(std::atan2(v.y, v.x) * 180 / 3.14159265f, 45.f, 1.f);
    EXPECT_GT(std::hypot(v.x, v.y), 10.f);
    // It leaves the area beyond the screen and is gone.
    wait(2);
    EXPECT_TRUE(mermiler().empty());
}

// Through the real objects: a shot that meets a meteor adds 5, a meteor on the ground or the
// cannon takes 3, and the progress never goes below 0.
TEST_F(GezegenKorumaTest, AShotDownMeteorAddsFiveALandedOneTakesThreeNeverBelowZero) {
    oyunuAc();
    m->tasdoguranimasyon.stop();
    taslariKaldir();
    Object* sablon = m->taslar.front();
    Vec3 b = m->baslik->object().position();
    // Straight above the cannon, in the shot's way.
    Object* tas = World::copy(*sablon, Vec3{b.x, b.y + 5, -1}, 0.f);
    tas->get<GokTasi>()->Ayarla(0, 0, 0);
    frames(1);
    ASSERT_OK(tap(ekranda({b.x, b.y + 5})));
    ASSERT_OK(waitUntil([&] { return m->dist != 0; }, 2, "the shot meets the meteor"));
    EXPECT_FLOAT_EQ(m->dist, 5.f);
    frames(1);
    EXPECT_TRUE(taslar().empty());
    EXPECT_TRUE(mermiler().empty());
    EXPECT_NE(World::find("patlama"), nullptr);
    // Landing on the ground (5 - 3 = 2), then on the cannon (2 - 3 stops at 0).
    struct Inis { Vec3 yer; float sonra; };
    for (Inis inis : {Inis{Vec3{-6, b.y + 2, -1}, 2.f}, Inis{Vec3{b.x, b.y + 2.5f, -1}, 0.f}}) {
        Object* d = World::copy(*sablon, inis.yer, 0.f);
        d->get<GokTasi>()->Ayarla(-400, -400, 0);
        float d0 = m->dist;
        auto* cubuk = m->slider->object().get<Animator>();
        ASSERT_NE(cubuk, nullptr);
        const size_t sallanma = cubuk->triggersSet().size();
        ASSERT_OK(waitUntil([&] { return m->dist != d0; }, 3, "a landing"));
        EXPECT_FLOAT_EQ(m->dist, inis.sonra);
        ASSERT_GT(cubuk->triggersSet().size(), sallanma) << "the bar did not shake";
        EXPECT_EQ(cubuk->triggersSet().back(), "sallan");
    }
    EXPECT_FLOAT_EQ(m->dist, 0.f);   // 5 - 3 - 3 stops at 0
    frames(1);
    EXPECT_EQ(m->slider->value(), 0.f);
}

TEST_F(GezegenKorumaTest, TwoExplosionsOrTwoShotsInARowNeverSoundTheSame) {
    oyunuAc();
    m->tasdoguranimasyon.stop();
    taslariKaldir();
    int son = prefs().getInt(tercih::SesNo);
    std::set<int> duyulan;
    for (int i = 0; i < 40; ++i) {
        if (i % 10 == 5) m->OyunuResetle();
        if (i % 3) m->Ilerle();
        else m->Gerile();
        EXPECT_NE(m->patlamasesno, son) << i;
        EXPECT_EQ(prefs().getInt(tercih::SesNo), m->patlamasesno);   // the next game avoids it
        ASSERT_LT(size_t(m->patlamasesno), m->carpmaSesleri.size());
        {
            const auto calan = audio().clipsOf(*SesYonetimi::Bul()->efektlerSesKaynak);
            ASSERT_FALSE(calan.empty()) << "nothing heard";
            EXPECT_EQ(calan.back(), m->carpmaSesleri[size_t(m->patlamasesno)].name()) << "heard another sound";
        }
        duyulan.insert(m->patlamasesno);
        son = m->patlamasesno;
    }
    EXPECT_EQ(duyulan.size(), m->carpmaSesleri.size());
    int onceki = m->oncekisesno;
    for (int i = 0; i < 12; ++i) {
        ASSERT_OK(tap("screen:0.5,0.2"));
        frames(18);
        EXPECT_NE(m->oncekisesno, onceki) << "shot " << i;
        onceki = m->oncekisesno;
    }
}

// Fewer than two clips never hang the draw: one clip plays every time, none plays nothing,
// and the shot and the score still happen.
TEST_F(GezegenKorumaTest, OneExplosionOrFiringClipPlaysEachTimeNonePlaysNothing) {
    oyunuAc();
    m->tasdoguranimasyon.stop();
    taslariKaldir();
    SesYonetimi* ses = SesYonetimi::Bul();
    ASSERT_NE(ses, nullptr);
    auto patlamalar = m->carpmaSesleri;
    auto atislar = m->atesSesleri;
    for (size_t adet : {1u, 0u}) {
        m->carpmaSesleri.assign(patlamalar.begin(), patlamalar.begin() + long(adet));
        m->atesSesleri.assign(atislar.begin(), atislar.begin() + long(adet));
        m->OyunuResetle();
        for (int i = 0; i < 2; ++i) {
            ses->efektlerSesKaynak->stop();
            m->Ilerle();
            EXPECT_EQ(ses->efektlerSesKaynak->isPlaying(), adet == 1) << adet << " explosion clips";
            EXPECT_FLOAT_EQ(m->dist, i == 0 ? 5.f : 10.f);   // from 0 after the reset, 5 a hit
            ses->efektlerSesKaynak->stop();
            int n = atilanMermi();
            ASSERT_OK(tap("screen:0.5,0.2"));
            EXPECT_EQ(ses->efektlerSesKaynak->isPlaying(), adet == 1) << adet << " firing clips";
            frames(18);
            EXPECT_EQ(atilanMermi(), n + 1) << adet << " firing clips";
        }
    }
}

TEST_F(GezegenKorumaTest, SpawnIntervalStepsAtAThirdAndAHalfAfterTheRunningWait) {
    oyunuAc();
    const float L = m->mesafe;
    struct Durum { float dist; float bekleme; };
    for (Durum d : {Durum{0.f, 2.f}, Durum{L / 3, 2.f}, Durum{L / 3 + 0.01f, 1.f}, Durum{L / 2, 1.f},
                    Durum{L / 2 + 0.01f, 0.5f}}) {
        m->dist = d.dist;
        EXPECT_EQ(m->SonrakiBekleme(), d.bekleme) << d.dist;
    }
    m->OyunuResetle();
    yeniGelenler();
    m->Basla();
    EXPECT_EQ(yeniGelenler().size(), 1u);
    EXPECT_EQ(yeniTaslar(3.8), 1);   // at 2 s
    m->dist = L * 0.6f;
    EXPECT_EQ(yeniTaslar(0.3), 1);   // at 4 s, the end of the 2 s wait already running
    EXPECT_EQ(yeniTaslar(2.0), 4);   // then every half second
    m->dist = L * 0.4f;
    EXPECT_EQ(yeniTaslar(0.5), 1);   // the half-second wait already running
    EXPECT_EQ(yeniTaslar(2.0), 2);   // then every second
}

// Meteors come in just above the top, inside the width; those from the left three quarters
// drift right and the others left, spinning as they fall.
TEST_F(GezegenKorumaTest, MeteorsFallSlantingAndSpinningAndTheLastTemplateNeverComes) {
    oyunuAc();
    m->yardimEsigi = 1000;   // the landings here must not slow the meteors
    m->dist = m->mesafe * 0.6f;
    int gelen = 0;
    for (int i = 0; i < 20 * 60; ++i) {
        frames(1);
        m->dist = m->mesafe * 0.6f;
        for (GokTasi* t : yeniGelenler()) {
            ++gelen;
            Object* o = &t->object();
            EXPECT_EQ(o->name, "GokTasi#");
            Vec3 p = o->position();
            EXPECT_GT(p.y, m->ekranAlani.y);
            EXPECT_LE(std::fabs(p.x), m->ekranAlani.x);
            EXPECT_EQ(t->yon, p.x < m->ekranAlani.x * 0.5f ? 1 : -1);
            EXPECT_LE(t->hiz, m->enYavasTas + 1e-3f);
            EXPECT_GE(t->hiz, m->enHizliTas - 1e-3f);
            EXPECT_TRUE(t->hazir);
        }
        for (GokTasi* t : taslar()) {
            if (!t->started()) continue;
            EXPECT_GE(std::abs(t->rastgeledonme), 10);
            EXPECT_LE(std::abs(t->rastgeledonme), 19);
            EXPECT_EQ(t->rastgeledonme > 0, t->yon > 0);
            if (t->rb) EXPECT_EQ(t->rb->velocity().x > 0, t->yon > 0);
        }
    }
    EXPECT_GT(gelen, 30);
}

TEST_F(GezegenKorumaTest, NoMeteorAndNoShotWhileNarrating) {
    oyunuAc(false);
    ASSERT_TRUE(m->anlatiyor);
    for (int i = 0; i < 4; ++i) {
        ASSERT_OK(tap("screen:0.8,0.3"));
        wait(0.5);
    }
    EXPECT_TRUE(taslar().empty());
    EXPECT_TRUE(mermiler().empty());
    EXPECT_FALSE(m->baslik->basladi);
    EXPECT_FLOAT_EQ(m->baslik->object().rotation(), 90.f);
    EXPECT_EQ(m->silahTopu->localScale.x, 1.f);
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 60, "play"));
    // The narrator button again: meteors gone, bar empty, head up, nothing falls meanwhile.
    m->dist = 30;
    wait(3);
    ASSERT_FALSE(taslar().empty());
    ASSERT_OK(tap("AnlatDugme"));
    frames(2);
    EXPECT_TRUE(taslar().empty());
    EXPECT_EQ(m->dist, 0.f);
    EXPECT_FLOAT_EQ(m->baslik->object().rotation(), 90.f);
    wait(4);
    EXPECT_TRUE(taslar().empty());
}

// A child who keeps missing: after three landings in a row the meteors come at half speed,
// until a shot finds one.
TEST_F(GezegenKorumaTest, AfterThreeLandingsInARowTheMeteorsComeSlowerUntilAHit) {
    oyunuAc();
    m->dist = m->mesafe * 0.6f;   // one every half second
    auto hizlar = [&](int adet) {
        std::vector<float> h;
        while (int(h.size()) < adet) {
            frames(1);
            for (GokTasi* t : yeniGelenler()) h.push_back(t->hiz);
        }
        return h;
    };
    for (float h : hizlar(6)) EXPECT_LE(h, m->enYavasTas + 1e-3f);
    m->Gerile();
    m->Gerile();
    EXPECT_FALSE(m->Yardimda());
    m->Gerile();
    EXPECT_TRUE(m->Yardimda());
    hizlar(1);   // the one already planned
    for (float h : hizlar(6)) {
        EXPECT_GE(h, m->enHizliTas * m->yardimHizi - 1e-3f);
        EXPECT_LE(h, m->enYavasTas * m->yardimHizi + 1e-3f);
    }
    m->Ilerle();
    EXPECT_FALSE(m->Yardimda());
    float enHizli = 0;
    for (float h : hizlar(12)) enHizli = std::min(enHizli, h);
    EXPECT_LT(enHizli, m->enHizliTas * m->yardimHizi);
}

// The authored length: a child who shoots down about half of the meteors wins in 60 to 90 s.
TEST_F(GezegenKorumaTest, ARoundTakesAMinuteOrSoForAChildWhoShootsHalfTheMeteors) {
    oyunuAc();
    int gelen = 0, kare = 0;
    while (!m->oyunbitti && kare < 60 * 300) {
        frames(1);
        ++kare;
        for (GokTasi* t : yeniGelenler())
            if (++gelen % 2 == 0) {   // shot down shortly after it comes into view
                m->Ilerle();
                t->object().remove();
            }
    }
    ASSERT_TRUE(m->oyunbitti);
    double saniye = kare / 60.0;
    RecordProperty("seconds", std::to_string(saniye));
    EXPECT_GE(saniye, 60.0);
    EXPECT_LE(saniye, 90.0);
}

// A round as a child plays it: tap on a meteor coming down, again and again, until the bar is
// full; the star, the finish panel, back to the hub.
TEST_F(GezegenKorumaTest, PlayedToItsWinByTappingOnTheMeteors) {
    start("");
    acik_ = true;
    prefs().setString(tercih::GezegenKorumaOyunuAnlatim, tercih::Anlatildi);
    ASSERT_OK(loadScene("GezegenKorumaOyunu"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
    ASSERT_OK(setPlanet("DÜNYA"));
    m = World::findComponent<GezegenKorumaOyunu>();
    ASSERT_NE(m, nullptr);
    int kare = 0, atis = 0;
    while (!m->oyunbitti && kare < 60 * 240) {
        // Every half second, a tap on the lowest meteor in the sky, where it is now.
        if (kare % 30 == 0) {
            GokTasi* hedef = nullptr;
            for (GokTasi* t : taslar()) {
                Vec3 p = t->object().position();
                if (p.y > m->ekranAlani.y - 0.5f) continue;   // not in view yet
                if (!hedef || p.y < hedef->object().position().y) hedef = t;
            }
            if (hedef) {
                Vec3 p = hedef->object().position();
                ASSERT_OK(tap(ekranda({p.x, p.y})));
                kare += 2;
                ++atis;
                continue;
            }
        }
        frames(1);
        ++kare;
    }
    ASSERT_TRUE(m->oyunbitti) << "not won in 4 minutes";
    RecordProperty("seconds", std::to_string(kare / 60.0));
    RecordProperty("taps", std::to_string(atis));
    EXPECT_EQ(prefs().getInt("DÜNYA"), 1);
    EXPECT_OK(expectPref("DÜNYAOyunlar", tercih::BirKereYildizVerildi));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 3, "finish panel"));
    wait(1);
    ASSERT_OK(tap("Evet"));
    EXPECT_OK(waitScene("GezegenIci", 10));
}
