// Meteor-dodge's own rules: progress by game time, knock-back, collision sounds (also after a
// hit in another game), the spawner, the meteors' fall, the ship's left-right steering, the
// length of a round, and one round played to its win with the arrow buttons.
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "games/action/fire_dodge/AtestenKacmaOyunu.h"
#include "games/action/meteor_dodge/GokTaslarindanKacmaOyunu.h"
#include "games/action/ortak/GokTasi.h"
#include "games/action/ortak/UzayGemisi.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "shell/SesYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
class GokTaslarindanKacmaTest : public GameTest {
protected:
    GokTaslarindanKacmaOyunu* m = nullptr;
    bool acik_ = false;
    // The game in play (a new run of the app each time); `anlatildi`: its narration was told
    // on an earlier visit; `dt`: the frame time.
    void oyunuAc(bool anlatildi = true, double dt = 1.0 / 60.0) {
        if (acik_) engine::automation::endSession();
        acik_ = true;
        cfg.dt = dt;
        start("");
        if (anlatildi) prefs().setString(tercih::GokTaslarindanKacmaOyunuAnlatim, tercih::Anlatildi);
        ASSERT_OK(loadScene("GokTaslarindanKacmaOyunu"));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun || ekran::Oku() == ekran::PofitoAnlatiyor; },
                            5, "game"));
        m = World::findComponent<GokTaslarindanKacmaOyunu>();
        ASSERT_NE(m, nullptr);
    }
    static std::vector<GokTasi*> taslar() { return World::findComponents<GokTasi>(); }
    // The meteors that came since the last call (each is marked once seen; copies of a
    // template carry its name, kept in `adlar`).
    std::vector<std::string> adlar;
    std::vector<GokTasi*> yeniGelenler() {
        std::vector<GokTasi*> yeni;
        for (GokTasi* t : taslar()) {
            std::string& ad = t->object().name;
            if (ad.ends_with("#")) continue;
            adlar.push_back(ad);
            ad += "#";
            yeni.push_back(t);
        }
        return yeni;
    }
    // Counts the meteors that appear during `saniye` seconds of play.
    int yeniTaslar(double saniye) {
        yeniGelenler();
        int yeni = 0;
        for (int i = 0; i < int(saniye * 60 + 0.5); ++i) {
            frames(1);
            yeni += int(yeniGelenler().size());
        }
        return yeni;
    }
};
}  // namespace

// The same game time fills the bar as far at 30, 60 or 120 frames a second.
TEST_F(GokTaslarindanKacmaTest, ProgressFollowsGameTimeAtAnyFrameRate) {
    for (double dt : {1.0 / 30, 1.0 / 60, 1.0 / 120}) {
        oyunuAc(true, dt);
        m->uzayGemisi->object().tag = "";   // no hits
        float d0 = m->dist;
        wait(2.0);
        EXPECT_NEAR(m->dist - d0, 120 * m->hiz, 2 * m->hiz) << "dt " << dt;
        EXPECT_NEAR(m->slider->value(), m->dist / m->mesafe, 1e-4) << "dt " << dt;
    }
}

TEST_F(GokTaslarindanKacmaTest, WithoutHitsTheBarIsFullAfterMesafeOverHizSixtiethsOfASecond) {
    oyunuAc();
    m->uzayGemisi->object().tag = "";
    int kare = 0;
    while (!m->oyunbitti && kare < 60 * 200) {
        frames(1);
        ++kare;
    }
    EXPECT_NEAR(kare, m->mesafe / m->hiz, 2);
    EXPECT_OK(expectState(ekran::GeciciAn));
}

TEST_F(GokTaslarindanKacmaTest, HitsNeverPushTheProgressBelowZeroAndCountNoMoreAfterTheWin) {
    oyunuAc();
    m->dist = m->mesafe / 2;
    m->Gerile();
    EXPECT_FLOAT_EQ(m->dist, m->mesafe / 2 - m->mesafe / 20);
    m->dist = m->mesafe / 50;
    m->Gerile();
    EXPECT_EQ(m->dist, 0.f);
    m->Gerile();
    EXPECT_EQ(m->dist, 0.f);
    frames(1);
    EXPECT_GE(m->slider->value(), 0.f);
    // Won: a late meteor only bursts.
    m->dist = m->mesafe;
    frames(2);
    ASSERT_TRUE(m->oyunbitti);
    float d = m->dist;
    int ses = prefs().getInt(tercih::SesNo);
    m->Gerile();
    EXPECT_EQ(m->dist, d);
    EXPECT_EQ(prefs().getInt(tercih::SesNo), ses);
}

// A meteor that meets the ship: the bar steps back and shakes, a burst stays, the meteor goes.
TEST_F(GokTaslarindanKacmaTest, AMeteorHittingTheShipKnocksTheBarBack) {
    oyunuAc();
    m->dist = m->mesafe / 2;
    GokTasi* t = nullptr;
    ASSERT_OK(waitUntil([&] { return !taslar().empty(); }, 3, "a meteor"));
    t = taslar().front();
    Object* tas = &t->object();
    Vec3 g = m->uzayGemisi->object().position();
    tas->setPosition({g.x, g.y + 2.5f, -1});
    float d0 = m->dist;
    // The meteor is freed once it hits, so it is looked for among the live ones, never touched.
    auto canli = [&] {
        for (GokTasi* x : taslar())
            if (x == t) return true;
        return false;
    };
    ASSERT_OK(waitUntil([&] { return !canli() || m->dist < d0 - 1; }, 3, "the hit"));
    frames(1);
    EXPECT_FALSE(canli());
    EXPECT_NEAR(m->dist, d0 - m->mesafe / 20, 0.2f);
    EXPECT_NE(World::find("patlama"), nullptr);
    auto* cubuk = m->slider->object().get<Animator>();
    ASSERT_NE(cubuk, nullptr);
    ASSERT_FALSE(cubuk->triggersSet().empty());
    EXPECT_EQ(cubuk->triggersSet().back(), "sallan");
}

TEST_F(GokTaslarindanKacmaTest, TwoHitsInARowNeverSoundTheSameAlsoAfterAHitInAnotherGame) {
    // A hit in fire-dodge first: its sound is the one this game must not repeat.
    start("");
    prefs().setString(tercih::AtestenKacmaOyunuAnlatim, tercih::Anlatildi);
    prefs().setString(tercih::GokTaslarindanKacmaOyunuAnlatim, tercih::Anlatildi);
    for (int tur = 0; tur < 8; ++tur) {
        ASSERT_OK(loadScene("AtestenKacmaOyunu"));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "fire-dodge"));
        auto* ates = World::findComponent<AtestenKacmaOyunu>();
        ASSERT_NE(ates, nullptr);
        ates->Gerile();
        int onceki = prefs().getInt(tercih::SesNo);
        ASSERT_OK(loadScene("GokTaslarindanKacmaOyunu"));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "meteor-dodge"));
        m = World::findComponent<GokTaslarindanKacmaOyunu>();
        ASSERT_NE(m, nullptr);
        m->Gerile();
        EXPECT_NE(m->patlamasesno, onceki) << "round " << tur;
        EXPECT_EQ(prefs().getInt(tercih::SesNo), m->patlamasesno);   // the next game avoids it
        ASSERT_LT(size_t(m->patlamasesno), m->carpmaSesleri.size());
        {
            const auto calan = audio().clipsOf(*SesYonetimi::Bul()->efektlerSesKaynak);
            ASSERT_FALSE(calan.empty()) << "nothing heard";
            EXPECT_EQ(calan.back(), m->carpmaSesleri[size_t(m->patlamasesno)].name()) << "heard another sound";
        }
    }
    // Within the game, and across a reset (play again from the pause panel, once the scene
    // change's overlay, which takes every touch, has gone).
    ASSERT_OK(waitUntil([] { return !SahneYuklemeYonetimi::ornek->degisiyor(); }, 10, "the scene change to end"));
    std::set<int> duyulan;
    int son = prefs().getInt(tercih::SesNo);
    for (int i = 0; i < 40; ++i) {
        if (i % 10 == 5) {
            ASSERT_OK(tap("PauseDugmesineBasildi"));
            ASSERT_OK(tap("YenidenOyna"));
        }
        m->Gerile();
        EXPECT_NE(m->patlamasesno, son) << "hit " << i;
        duyulan.insert(m->patlamasesno);
        son = m->patlamasesno;
    }
    EXPECT_EQ(duyulan.size(), m->carpmaSesleri.size());
}

// With fewer than two clips the draw "until it differs" cannot loop: one clip plays every time,
// no clip plays nothing.
TEST_F(GokTaslarindanKacmaTest, OneCollisionClipPlaysEachTimeNonePlaysNothing) {
    oyunuAc();
    SesYonetimi* ses = SesYonetimi::Bul();
    ASSERT_NE(ses, nullptr);
    ASSERT_NE(ses->efektlerSesKaynak, nullptr);
    auto hepsi = m->carpmaSesleri;
    struct Durum { size_t adet; bool calar; };
    for (Durum d : {Durum{1, true}, Durum{0, false}}) {
        m->carpmaSesleri.assign(hepsi.begin(), hepsi.begin() + long(d.adet));
        m->OyunuResetle();
        for (int i = 0; i < 3; ++i) {
            ses->efektlerSesKaynak->stop();
            m->dist = m->mesafe / 2;
            m->Gerile();
            if (d.adet == 1) EXPECT_EQ(m->patlamasesno, 0) << "hit " << i;
            EXPECT_EQ(ses->efektlerSesKaynak->isPlaying(), d.calar) << d.adet << " clips, hit " << i;
            EXPECT_FLOAT_EQ(m->dist, m->mesafe / 2 - m->mesafe / 20);   // the hit still counts
        }
    }
}

TEST_F(GokTaslarindanKacmaTest, NoMeteorWhileNarratingAndTheNarratorButtonResetsEverything) {
    oyunuAc(false);
    ASSERT_TRUE(m->anlatiyor);
    wait(4);
    EXPECT_TRUE(taslar().empty());
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 60, "play"));
    m->dist = m->mesafe * 0.6f;
    wait(3);
    ASSERT_FALSE(taslar().empty());
    ASSERT_OK(press("SagDugmesineBasildi"));
    wait(0.8);
    ASSERT_OK(release("SagDugmesineBasildi"));
    ASSERT_GT(m->uzayGemisi->object().position().x, 1.f);
    ASSERT_OK(tap("AnlatDugme"));
    frames(2);
    EXPECT_EQ(m->dist, 0.f);
    EXPECT_EQ(m->slider->value(), 0.f);
    EXPECT_TRUE(taslar().empty());
    EXPECT_NEAR(m->uzayGemisi->object().position().x, 0.f, 0.01f);
    EXPECT_NEAR(m->uzayGemisi->object().position().y, m->uzayGemisi->orjinalKonum.y, 0.01f);
    EXPECT_OK(expectState(ekran::PofitoAnlatiyor));
    wait(4);
    EXPECT_TRUE(taslar().empty());
    EXPECT_EQ(m->dist, 0.f);
}

TEST_F(GokTaslarindanKacmaTest, SpawnRateStepsAtAThirdAndAHalfAfterTheRunningWait) {
    oyunuAc();
    const float L = m->mesafe;
    struct Durum { float dist; float bekleme; };
    for (Durum d : {Durum{0.f, 2.f}, Durum{L / 3, 2.f}, Durum{L / 3 + 0.01f, 1.f}, Durum{L / 2, 1.f},
                    Durum{L / 2 + 0.01f, 0.5f}, Durum{L * 0.99f, 0.5f}}) {
        m->dist = d.dist;
        EXPECT_EQ(m->SonrakiBekleme(), d.bekleme) << d.dist;
    }
    // In play, with the distance held still: a meteor at once, then every 2 s.
    m->OyunuResetle();
    m->hiz = 0;
    yeniGelenler();
    m->Basla();
    EXPECT_EQ(yeniGelenler().size(), 1u);
    EXPECT_EQ(yeniTaslar(3.8), 1);   // the one at 2 s; the next is due at 4 s
    // Past half the way: the 2 s wait already running ends at 4 s, then one every 0.5 s.
    m->dist = m->mesafe * 0.6f;
    EXPECT_EQ(yeniTaslar(0.3), 1);           // at 4 s
    EXPECT_EQ(yeniTaslar(2.0), 4);           // 4.5, 5, 5.5, 6
    // Between a third and a half: once the running half-second wait ends, one every second.
    m->dist = m->mesafe * 0.4f;
    EXPECT_EQ(yeniTaslar(0.5), 1);           // 6.5 (planned while past half)
    EXPECT_EQ(yeniTaslar(2.0), 2);           // 7.5, 8.5
}

TEST_F(GokTaslarindanKacmaTest, MeteorsFallStraightWithoutSpinningAndTheLastTemplateNeverComes) {
    oyunuAc();
    m->uzayGemisi->object().tag = "";
    m->dist = m->mesafe * 0.6f;
    m->hiz = 0;
    std::map<GokTasi*, Vec3> ilk;   // where each meteor now in the scene came in
    int izlenen = 0;
    for (int i = 0; i < 30 * 60; ++i) {
        frames(1);
        std::vector<GokTasi*> yeni = yeniGelenler();
        std::map<GokTasi*, Vec3> simdi;
        for (GokTasi* t : taslar()) {
            Object* o = &t->object();
            bool yeniGeldi = std::find(yeni.begin(), yeni.end(), t) != yeni.end();
            if (yeniGeldi) {
                ++izlenen;
                simdi[t] = o->position();
                EXPECT_EQ(t->yon, 0);
                EXPECT_GE(t->hiz, m->enHizliTas);
                EXPECT_LE(t->hiz, m->enYavasTas);
                EXPECT_GE(o->localScale.x, 0.5f - 1e-4f);
                EXPECT_LE(o->localScale.x, 1.f + 1e-4f);
                // Above the top edge, across the width and a meteor beyond either side.
                EXPECT_GT(o->position().y, m->ekranAlani.y);
                EXPECT_LE(std::fabs(o->position().x), m->ekranAlani.x + 1.4f + 1e-3f);
                continue;
            }
            simdi[t] = ilk[t];
            EXPECT_EQ(t->rastgeledonme, 0);
            EXPECT_EQ(o->position().x, ilk[t].x);
            EXPECT_EQ(o->rotation(), 45.f);
            if (t->rb) {
                EXPECT_EQ(t->rb->velocity().x, 0.f);
                EXPECT_NEAR(t->rb->velocity().y, t->hiz * 0.02f, 1e-3f);
            }
        }
        ilk = simdi;
    }
    EXPECT_GT(izlenen, 50);
    EXPECT_NE(std::find(adlar.begin(), adlar.end(), "GokTasi"), adlar.end());
    EXPECT_EQ(std::find(adlar.begin(), adlar.end(), "DevGokTasi"), adlar.end());
}

TEST_F(GokTaslarindanKacmaTest, TheShipGoesLeftAndRightByButtonsOrScreenHalvesAndStaysClearOfTheArrows) {
    oyunuAc();
    m->uzayGemisi->object().tag = "";
    UzayGemisi* g = m->uzayGemisi;
    float y0 = g->object().position().y;
    ASSERT_OK(press("SagDugmesineBasildi"));
    wait(0.5);
    EXPECT_GT(g->object().position().x, 0.5f);
    EXPECT_LT(g->object().rotation(), -1.f);   // leans into the way it goes
    wait(3);
    ASSERT_OK(release("SagDugmesineBasildi"));
    float sinir = g->screenBounds.x - g->kenarPayi;
    EXPECT_NEAR(g->object().position().x, sinir, 0.15f);
    EXPECT_NEAR(g->object().position().y, y0, 1e-3f);
    ASSERT_OK(press("SolDugmesineBasildi"));
    wait(5);
    ASSERT_OK(release("SolDugmesineBasildi"));
    EXPECT_NEAR(g->object().position().x, -sinir, 0.15f);
    // Touch steering: the arrows go away; the right half of the screen takes the ship right.
    ASSERT_OK(tap("KontrolDegistir"));
    EXPECT_FALSE(g->dugmekontrol);
    EXPECT_OK(expectInactive("SagDugmesineBasildi"));
    EXPECT_OK(expectInactive("SolDugmesineBasildi"));
    float x0 = g->object().position().x;
    ASSERT_OK(touchDown("screen:0.8,0.5"));
    wait(1);
    ASSERT_OK(touchUp());
    EXPECT_GT(g->object().position().x, x0 + 2);
}

TEST_F(GokTaslarindanKacmaTest, AfterTheWinTheShipFliesAwayUpAndNoMeteorComes) {
    oyunuAc();
    m->dist = m->mesafe;
    frames(2);
    ASSERT_TRUE(m->oyunbitti);
    for (GokTasi* t : taslar()) t->object().remove();
    float y0 = m->uzayGemisi->object().position().y;
    wait(2.5);
    EXPECT_GT(m->uzayGemisi->object().position().y, y0 + 3);
    EXPECT_TRUE(taslar().empty());
}

// The authored length: a child who dodges about half of the meteors coming at the ship lands
// in 60 to 90 s; one who never dodges still lands, in a little more.
TEST_F(GokTaslarindanKacmaTest, ARoundTakesAMinuteOrSoForAChildWhoDodgesHalfTheMeteors) {
    for (int kacirir : {2, 1}) {   // dodges one in two; dodges none
        oyunuAc();
        UzayGemisi* g = m->uzayGemisi;
        g->object().tag = "";   // only the hits chosen below count
        int gelen = 0, kare = 0;
        while (!m->oyunbitti && kare < 60 * 300) {
            frames(1);
            ++kare;
            for (GokTasi* t : yeniGelenler()) {
                Object* o = &t->object();
                // It falls straight: it meets the ship standing in the middle if it is this near.
                float pay = 0.45f + 0.55f * o->localScale.x;
                if (std::fabs(o->position().x - g->object().position().x) < pay && ++gelen % kacirir == 0)
                    m->Gerile();
            }
        }
        ASSERT_TRUE(m->oyunbitti);
        double saniye = kare / 60.0;
        RecordProperty(kacirir == 2 ? "halfDodgedSeconds" : "neverDodgedSeconds", std::to_string(saniye));
        if (kacirir == 2) {
            EXPECT_GE(saniye, 60.0);
            EXPECT_LE(saniye, 90.0);
        } else {
            EXPECT_LE(saniye, 150.0);
        }
    }
}

// A round as a child plays it: the arrow buttons held to get out of the way of the meteors
// coming down on the ship, until the bar is full; the star, the finish panel, back to the hub.
TEST_F(GokTaslarindanKacmaTest, PlayedToItsWinWithTheArrowButtons) {
    start("");
    prefs().setString(tercih::GokTaslarindanKacmaOyunuAnlatim, tercih::Anlatildi);
    ASSERT_OK(loadScene("GokTaslarindanKacmaOyunu"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
    ASSERT_OK(setPlanet("DÜNYA"));
    m = World::findComponent<GokTaslarindanKacmaOyunu>();
    ASSERT_NE(m, nullptr);
    UzayGemisi* g = m->uzayGemisi;
    std::string tutulan;
    auto tut = [&](const std::string& dugme) {
        if (tutulan == dugme) return;
        if (!tutulan.empty()) ASSERT_OK(release(tutulan));
        tutulan = dugme;
        if (!tutulan.empty()) ASSERT_OK(press(tutulan));
    };
    int kare = 0, carpan = 0;
    float oncekiDist = 0;
    while (!m->oyunbitti && kare < 60 * 240) {
        Vec3 p = g->object().position();
        float sinir = g->screenBounds.x - g->kenarPayi;
        // The nearest meteor falling onto the ship within the next few metres.
        GokTasi* tehlike = nullptr;
        for (GokTasi* t : taslar()) {
            Vec3 q = t->object().position();
            if (q.y < p.y || q.y > p.y + 4.5f || std::fabs(q.x - p.x) > 1.8f) continue;
            if (!tehlike || q.y < tehlike->object().position().y) tehlike = t;
        }
        if (!tehlike) tut("");
        else {
            bool sola = tehlike->object().position().x > p.x;
            if (sola && p.x < -sinir + 1.f) sola = false;
            if (!sola && p.x > sinir - 1.f) sola = true;
            tut(sola ? "SolDugmesineBasildi" : "SagDugmesineBasildi");
        }
        frames(1);
        ++kare;
        if (m->dist < oncekiDist - 0.5f) ++carpan;
        oncekiDist = m->dist;
    }
    tut("");
    ASSERT_TRUE(m->oyunbitti) << "not won in 4 minutes";
    RecordProperty("seconds", std::to_string(kare / 60.0));
    RecordProperty("hits", std::to_string(carpan));
    EXPECT_OK(expectState(ekran::GeciciAn));
    EXPECT_EQ(prefs().getInt("DÜNYA"), 1);
    EXPECT_OK(expectPref("DÜNYAOyunlar", tercih::BirKereYildizVerildi));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 3, "finish panel"));
    wait(1);   // the panel opens
    ASSERT_OK(tap("Evet"));
    EXPECT_OK(waitScene("GezegenIci", 10));
}

// After two minutes of play the only meteors left are those on screen or just above it, about
// to fall in, at every screen shape: none is forgotten beside or below the screen.
TEST_F(GokTaslarindanKacmaTest, MeteorsLeavingTheViewAreGoneAtEveryAspect) {
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2048, 1536}, std::pair{2400, 1080}}) {
        cfg.width = w, cfg.height = h;
        oyunuAc();
        m->uzayGemisi->object().tag = "";   // no hits: the meteors fall their whole way
        m->mesafe = 1e6f;                   // and the round never ends
        int goruldu = 0;
        for (int s = 0; s < 120; ++s) {
            wait(1.0);
            goruldu = std::max(goruldu, int(taslar().size()));
        }
        Camera* kamera = Camera::main();
        ASSERT_NE(kamera, nullptr);
        const Bounds gorus = kamera->visibleRect();
        const auto tumu = taslar();
        EXPECT_GT(goruldu, 0);
        EXPECT_LE(int(tumu.size()), 6) << w << "x" << h;   // at one every half second, a fall of under 3 s
        for (GokTasi* t : tumu) {
            Bounds b;
            ASSERT_TRUE(t->object().get<SpriteRenderer>()->worldBounds(b));
            bool ekranda = b.overlaps(gorus);
            // About to enter: above the top edge, within the spawner's two meteor heights, and
            // inside the screen's width.
            bool girecek = b.min.y >= gorus.max.y && b.min.y <= gorus.max.y + 2 * (b.max.y - b.min.y) + 0.01f &&
                           b.min.x >= gorus.min.x && b.max.x <= gorus.max.x;
            EXPECT_TRUE(ekranda || girecek) << w << "x" << h << ": a meteor at " << b.min.x << ", " << b.min.y;
        }
    }
}
