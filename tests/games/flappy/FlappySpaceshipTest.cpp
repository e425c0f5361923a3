// The flappy spaceship game through its real scene: the course it builds, the taps, the pause
// and exit paths that leave the course waiting for a tap, losing and trying again, and a child
// who plays it to the end.
#include <cmath>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "games/action/flappy/EkranaDokunmaKontrol.h"
#include "games/action/flappy/Engel.h"
#include "games/action/flappy/FlappyDokunmaKontrol.h"
#include "games/action/flappy/FlappySpaceshipOyunu.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

constexpr const char* kEkran = "screen:0.15,0.5";   // open sky, beside every panel and button

class FlappyTest : public GameTest {
protected:
    FlappySpaceshipOyunu* m = nullptr;
    Object* gemi = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        start("");
        prefs().setString(tercih::FlappyOyunuAnlatim, tercih::Anlatildi);
        ASSERT_OK(loadScene("FlappySpaceshipOyunu"));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
        m = World::findComponent<FlappySpaceshipOyunu>();
        ASSERT_NE(m, nullptr);
        gemi = m->oyuncu;
        ASSERT_NE(gemi, nullptr);
    }

    float gemiY() const { return gemi->position().y; }
    float ilkX() const { return m->Engeller().front()->object().position().x; }
    bool panelAcik(Object* p) const { return p && p->activeSelf(); }
    static float aralik(const Engel* e) {
        return (e->ust->position().y - ResimBoyu(e->ust).y / 2) - (e->alt->position().y + ResimBoyu(e->alt).y / 2);
    }
    void kaybet() {
        ASSERT_OK(tap(kEkran));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::KaybettinEkran; }, 5, "the loss"));
        wait(0.4);   // the panel has popped open
    }

    // A child's way of playing: look at the gap ahead and tap when the ship is sinking below
    // its middle, not faster than about three taps a second, seeing the ship a moment late.
    // Returns true when the round is won; `sure` gets the round's length in seconds.
    bool cocukOynar(float& sure) {
        const int gecikme = 18;                // 0.3 s between seeing and tapping
        std::vector<float> gorulen;
        int kare = 0, sonDokunma = -100;
        if (!tap(kEkran).ok()) return false;
        kare += 2;
        while (!m->oyunbitti && ekran::Oku() == ekran::Oyun && kare < 90 * 60) {
            gorulen.push_back(gemiY());
            size_t n = gorulen.size();
            float y = n > size_t(gecikme) ? gorulen[n - 1 - gecikme] : gemiY();
            bool iniyor = n > size_t(gecikme + 1) && gorulen[n - 1 - gecikme] < gorulen[n - 2 - gecikme];
            // The gap the ship is in; once the next pair is close, the part of both gaps that
            // lines up, so the ship is already on its way when it gets there.
            float gx = gemi->position().x;
            float hedef = 0;
            auto engeller = m->Engeller();
            for (size_t i = 0; i < engeller.size(); ++i) {
                Engel* e = engeller[i];
                if (e->object().position().x + e->YarimGenislik() < gx - 0.4f) continue;
                auto altUst = [](Engel* x) { return x->alt->position().y + ResimBoyu(x->alt).y / 2; };
                auto ustAlt = [](Engel* x) { return x->ust->position().y - ResimBoyu(x->ust).y / 2; };
                float alt = altUst(e), ust = ustAlt(e);
                if (i + 1 < engeller.size()) {
                    Engel* n = engeller[i + 1];
                    if (n->object().position().x - n->YarimGenislik() < gx + 1.6f) {
                        alt = std::max(alt, altUst(n));
                        ust = std::min(ust, ustAlt(n));
                    }
                }
                hedef = (alt + ust) / 2;
                break;
            }
            if (y < hedef - 0.3f && iniyor && kare - sonDokunma >= 18) {
                if (!tap(kEkran).ok()) return false;
                sonDokunma = kare;
                kare += 2;
            } else {
                frames(1);
                ++kare;
            }
        }
        sure = kare / 60.f;
        return m->oyunbitti;
    }
};

}  // namespace

TEST_F(FlappyTest, ANewCourseHasFifteenPairsWidenedAtTheStartAndNeverTheLastVariant) {
    std::set<Object*> kullanilan;
    Engel* sablon = m->engelSablonu->get<Engel>();
    ASSERT_NE(sablon, nullptr);
    const float yazilan = ResimBoyu(sablon->mesafe).y;
    for (int tur = 0; tur < 25; ++tur) {
        if (tur > 0) m->OyunuResetle();
        auto engeller = m->Engeller();
        ASSERT_EQ(engeller.size(), 15u);
        EXPECT_FLOAT_EQ(engeller[0]->object().position().x, -8.f);
        EXPECT_EQ(m->engel, &engeller.back()->object());
        EXPECT_NEAR(m->mesafe, engeller.back()->object().position().x - gemi->position().x, 1e-4);
        for (size_t i = 1; i < engeller.size(); ++i) {
            float sagKenar = engeller[i - 1]->object().position().x + engeller[i - 1]->YarimGenislik();
            float solKenar = engeller[i]->object().position().x - engeller[i]->YarimGenislik();
            EXPECT_NEAR(solKenar - sagKenar, 0.5f, 1e-4) << "pair " << i;
        }
        const float genislerme[4] = {4, 2, 0, 0};
        for (size_t i = 0; i < engeller.size(); ++i) {
            Engel* e = engeller[i];
            float beklenen = yazilan + (i < 4 ? genislerme[i] : 0.f);
            EXPECT_NEAR(aralik(e), beklenen, 1e-4) << "pair " << i;
            if (i < 4) {
                EXPECT_EQ(e->ust, e->ustler.front());
                EXPECT_EQ(e->alt, e->altlar.front());
            }
            EXPECT_NE(e->ust, e->ustler.back());
            EXPECT_NE(e->alt, e->altlar.back());
            EXPECT_FALSE(e->ustler.back()->activeSelf());
            EXPECT_FALSE(e->altlar.back()->activeSelf());
            int gorunen = 0;
            for (Object* k : e->kucukler) gorunen += k->activeSelf();
            EXPECT_EQ(gorunen, 3);
            EXPECT_TRUE(e->kucukler[0]->activeSelf() && e->kucukler[1]->activeSelf() && e->kucukler[2]->activeSelf());
            std::set<int> r(e->rastgele.begin(), e->rastgele.end());
            EXPECT_EQ(r, (std::set<int>{0, 1, 2}));
            kullanilan.insert(e->ust);
        }
    }
    // Over 25 courses every other top variant comes up (the draw is not stuck on one).
    EXPECT_GE(kullanilan.size(), 25u * 3);
    // The course stands still until the first tap.
    float x0 = ilkX();
    wait(1);
    EXPECT_EQ(ilkX(), x0);
    EXPECT_FALSE(m->basladi);
}

TEST_F(FlappyTest, ATapPushesTheShipUpAndTipsItsNose) {
    float y0 = gemiY();
    ASSERT_OK(tap(kEkran));
    EXPECT_TRUE(m->basladi);
    EXPECT_GT(gemi->rotation(), -5.f);    // just after the tap the nose is up
    frames(8);
    EXPECT_GT(gemiY(), y0);
    wait(1.2);
    EXPECT_LT(gemi->rotation(), -35.f);   // and sinks toward nose-down
    EXPECT_LT(gemi->get<Rigidbody2D>()->velocity().y, 0.f);   // gravity has it again
    // The course slides left while the ship flies; the ship never moves sideways.
    EXPECT_LT(ilkX(), -8.f);
    EXPECT_FLOAT_EQ(gemi->position().x, -14.f);
    // A touch on a button presses the button, not the ship.
    float vy = gemi->get<Rigidbody2D>()->velocity().y;
    ASSERT_OK(touchDown("AnlatDugme"));
    EXPECT_LE(gemi->get<Rigidbody2D>()->velocity().y, vy + 0.01f);
}

TEST_F(FlappyTest, TapsDuringTheExitQuestionDoNothingAndAfterNoTheShipFliesOnFromWhereItHung) {
    ASSERT_OK(tap(kEkran));
    wait(0.3);
    ASSERT_OK(tap("GeriDugmesineBasildi"));
    EXPECT_OK(expectState(ekran::OyunCikisEkran));
    wait(0.5);
    EXPECT_TRUE(m->isPaused);
    EXPECT_FALSE(m->basladi);
    EXPECT_EQ(engine::time().scale(), 1.f);   // the clock runs on; the course is what stands
    float y = gemiY(), x = ilkX();
    ASSERT_OK(tap(kEkran));
    gemi->get<EkranaDokunmaKontrol>()->Dokun();   // a tap that gets past the dimmer too
    wait(0.5);
    EXPECT_EQ(gemiY(), y);
    EXPECT_EQ(ilkX(), x);
    EXPECT_FALSE(m->basladi);
    EXPECT_OK(expectState(ekran::OyunCikisEkran));

    ASSERT_OK(tap("IptalTiklandi"));
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_FALSE(m->isPaused);
    wait(0.5);   // waiting for a tap: nothing moves
    EXPECT_EQ(gemiY(), y);
    EXPECT_EQ(ilkX(), x);
    ASSERT_OK(tap(kEkran));
    EXPECT_TRUE(m->basladi);
    frames(5);
    EXPECT_GT(gemiY(), y);
    EXPECT_LT(gemiY(), y + 0.5f);   // from where it hung, not from the start
    EXPECT_LT(ilkX(), x);
}

TEST_F(FlappyTest, AfterContinueTheCourseWaitsForATapAndPlayAgainBuildsANewCourse) {
    ASSERT_OK(tap(kEkran));
    wait(0.4);
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    EXPECT_OK(expectState(ekran::OyunPauseEkran));
    EXPECT_FALSE(gemi->get<Rigidbody2D>()->simulated());
    wait(0.5);
    EXPECT_TRUE(m->isPaused);
    EXPECT_FALSE(m->basladi);
    for (Engel* e : m->Engeller()) EXPECT_FALSE(e->engelAnimasyonu->enabled());
    float y = gemiY(), x = ilkX();

    ASSERT_OK(tap("PauseKapat"));
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_TRUE(m->pausesonrasi);
    EXPECT_TRUE(m->isPaused);
    EXPECT_FALSE(panelAcik(m->pausePaneli));
    wait(1);
    EXPECT_EQ(gemiY(), y);
    EXPECT_EQ(ilkX(), x);
    ASSERT_OK(tap(kEkran));
    EXPECT_FALSE(m->isPaused);
    EXPECT_FALSE(m->pausesonrasi);
    EXPECT_TRUE(m->basladi);
    frames(3);
    EXPECT_LT(ilkX(), x);
    for (Engel* e : m->Engeller()) EXPECT_TRUE(e->engelAnimasyonu->enabled());

    // Continue pressed before the freeze came: the course waits for the tap all the same.
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    wait(0.2);   // open, not yet frozen
    ASSERT_FALSE(m->isPaused);
    ASSERT_OK(tap("PauseKapat"));
    x = ilkX();
    wait(1);
    EXPECT_EQ(ilkX(), x);
    EXPECT_FALSE(m->basladi);
    ASSERT_OK(tap(kEkran));
    EXPECT_TRUE(m->basladi);

    // Play again: a new course from the start, the ship back at its place, waiting for a tap.
    wait(0.5);
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    wait(0.5);
    Object* eski = m->engeller;
    ASSERT_OK(tap("YenidenOyna"));
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_NE(m->engeller, eski);
    EXPECT_FLOAT_EQ(ilkX(), -8.f);
    EXPECT_FALSE(m->basladi);
    EXPECT_FALSE(m->isPaused);
    EXPECT_FALSE(m->pausesonrasi);
    EXPECT_NEAR(gemiY(), 0.3f, 1e-4);
    EXPECT_EQ(m->alinanyol, 0.f);
    wait(0.5);
    EXPECT_FLOAT_EQ(ilkX(), -8.f);
}

TEST_F(FlappyTest, ADeadlyZoneBeforeTheFreezeLosesAndOnceFrozenIsIgnored) {
    Object* zemin = World::find("zemin");
    ASSERT_NE(zemin, nullptr);
    auto* temas = gemi->get<FlappyDokunmaKontrol>();
    const Contact olum{zemin, true, {}};

    // Frozen: the zone is ignored.
    ASSERT_OK(tap(kEkran));
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    wait(0.4);
    ASSERT_TRUE(m->isPaused);
    temas->ContactBegin(olum);
    EXPECT_FALSE(panelAcik(m->yenidenPaneli));
    EXPECT_OK(expectState(ekran::OyunPauseEkran));

    // Within the 0.3 s: the loss wins; its panel alone stays and no freeze follows.
    ASSERT_OK(tap("PauseKapat"));
    ASSERT_OK(tap(kEkran));
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    EXPECT_FALSE(m->isPaused);
    temas->ContactBegin(olum);
    EXPECT_TRUE(panelAcik(m->yenidenPaneli));
    EXPECT_FALSE(panelAcik(m->pausePaneli));
    EXPECT_OK(expectState(ekran::KaybettinEkran));
    wait(0.5);
    EXPECT_FALSE(m->isPaused);
    EXPECT_OK(expectState(ekran::KaybettinEkran));
}

TEST_F(FlappyTest, LosingStopsEverythingAndTryAgainStartsANewCourse) {
    ASSERT_OK(tap(kEkran));
    wait(4);   // never tapping again: down onto the ground
    EXPECT_OK(expectState(ekran::KaybettinEkran));
    EXPECT_TRUE(panelAcik(m->yenidenPaneli));
    EXPECT_FALSE(m->basladi);
    EXPECT_FALSE(gemi->get<Rigidbody2D>()->simulated());
    EXPECT_FALSE(gemi->get<EkranaDokunmaKontrol>()->enabled());
    for (Engel* e : m->Engeller()) EXPECT_FALSE(e->engelAnimasyonu->enabled());
    float x = ilkX(), y = gemiY();
    ASSERT_OK(tap(kEkran));   // on the dimmer
    wait(0.5);
    EXPECT_EQ(ilkX(), x);
    EXPECT_EQ(gemiY(), y);
    back();   // the back key is read only while the ship flies
    EXPECT_OK(expectState(ekran::KaybettinEkran));

    Object* eski = m->engeller;
    ASSERT_OK(tap("TekararDeneDugmesineBasildi"));
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_FALSE(panelAcik(m->yenidenPaneli));
    EXPECT_NE(m->engeller, eski);
    EXPECT_FLOAT_EQ(ilkX(), -8.f);
    EXPECT_NEAR(gemiY(), 0.3f, 1e-4);
    EXPECT_TRUE(gemi->get<EkranaDokunmaKontrol>()->enabled());
    ASSERT_OK(tap(kEkran));
    EXPECT_TRUE(m->basladi);
}

TEST_F(FlappyTest, LosingWithTheStarAlreadyWonShowsThePanelAndBackLeavesWithoutAsking) {
    ASSERT_OK(setPlanet("MARS"));
    prefs().setString(std::string("MARS") + tercih::Oyunlar, tercih::BirKereYildizVerildi);
    kaybet();
    EXPECT_TRUE(panelAcik(m->yenidenPaneli));
    ASSERT_OK(tap("GeriDugmesineBasildi:yeniden"));
    EXPECT_FALSE(panelAcik(m->cikisPaneli));
    ASSERT_OK(waitScene("GezegenIci", 5));
}

TEST_F(FlappyTest, LeavingFromTheLosePanelAsksWhenTheStarIsNotWon) {
    ASSERT_OK(setPlanet("MARS"));
    kaybet();
    ASSERT_OK(tap("GeriDugmesineBasildi:yeniden"));
    EXPECT_OK(expectState(ekran::OyunCikisEkran));
    EXPECT_TRUE(panelAcik(m->cikisPaneli));
    wait(0.4);
    ASSERT_OK(tap("IptalTiklandi"));   // the question is drawn above the lose panel
    EXPECT_OK(expectState(ekran::KaybettinEkran));
    EXPECT_TRUE(panelAcik(m->yenidenPaneli));
    ASSERT_OK(tap("TekararDeneDugmesineBasildi"));
    EXPECT_OK(expectState(ekran::Oyun));
}

TEST_F(FlappyTest, TheScoreZoneIsMetOnce) {
    Engel* ilk = m->Engeller().front();
    auto* skor = ilk->mesafe->get<Collider2D>();
    ASSERT_TRUE(skor->enabled());
    // Fly until the first pair has gone by.
    ASSERT_OK(tap(kEkran));
    int k = 0;
    while (ilk->object().position().x > gemi->position().x - 1.f && ekran::Oku() == ekran::Oyun && k++ < 600) {
        if (gemiY() < ilk->mesafe->position().y - 0.3f) ASSERT_OK(tap(kEkran));
        else frames(1);
    }
    ASSERT_OK(expectState(ekran::Oyun));
    EXPECT_FALSE(skor->enabled());
    EXPECT_TRUE(m->Engeller()[1]->mesafe->get<Collider2D>()->enabled());
}

// The authored values: a child who taps when the ship sinks below the middle of the gap ahead
// (seeing it 0.3 s late, tapping at most about three times a second) wins within three tries,
// in a round of about half a minute; a child who taps once and never again loses within three
// seconds.
TEST_F(FlappyTest, AChildWinsWithinThreeTriesAndNotTappingLosesQuickly) {
    for (uint64_t tohum : {1u, 2u, 3u, 4u, 5u}) {
        engine::random().seed(tohum);
        ASSERT_OK(waitUntil([] { return ekran::Oku() != ekran::BitisEkrani; }, 1, ""));
        m->OyunuResetle();
        m->Basla();
        int deneme = 0;
        bool kazandi = false;
        float sure = 0;
        while (!kazandi && deneme < 3) {
            ++deneme;
            kazandi = cocukOynar(sure);
            if (!kazandi) {
                wait(0.4);
                ASSERT_OK(tap("TekararDeneDugmesineBasildi"));
            }
        }
        EXPECT_TRUE(kazandi) << "seed " << tohum;
        EXPECT_LT(sure, 60.f) << "seed " << tohum;
        EXPECT_GT(sure, 15.f) << "seed " << tohum;
        RecordProperty("seed" + std::to_string(tohum), std::to_string(deneme) + " tries, " + std::to_string(sure) + " s");
        if (!kazandi) return;
        // For the next seed: a fresh scene.
        ASSERT_OK(loadScene("FlappySpaceshipOyunu"));
        ASSERT_OK(waitUntil([] {
            return World::findComponents<FlappySpaceshipOyunu>().size() == 1 && ekran::Oku() == ekran::Oyun &&
                   !SahneYuklemeYonetimi::ornek->degisiyor();   // the curtain is gone
        }, 5, "the new scene"));
        m = World::findComponent<FlappySpaceshipOyunu>();
        gemi = m->oyuncu;
    }
    // Tapping once, then never again.
    ASSERT_OK(tap(kEkran));
    int kare = 0;
    while (ekran::Oku() == ekran::Oyun && kare < 600) {
        frames(1);
        ++kare;
    }
    EXPECT_OK(expectState(ekran::KaybettinEkran));
    EXPECT_LT(kare / 60.f, 3.f);
}

// The whole game as a child plays it: taps on the screen until the last pair has gone by,
// trying again after a loss, then the star and the finish panel's button back to the hub.
TEST_F(FlappyTest, PlayedToItsWinThroughItsControls) {
    ASSERT_OK(setPlanet("JÜPİTER"));
    int deneme = 0;
    float sure = 0;
    bool kazandi = false;
    while (!kazandi && deneme < 3) {
        ++deneme;
        kazandi = cocukOynar(sure);
        if (!kazandi) {
            wait(0.4);
            ASSERT_OK(tap("TekararDeneDugmesineBasildi"));
        }
    }
    ASSERT_TRUE(kazandi);
    EXPECT_FLOAT_EQ(m->slider->value(), 1.f);
    EXPECT_FALSE(gemi->get<Rigidbody2D>()->simulated());
    EXPECT_OK(expectPref(std::string("JÜPİTER") + tercih::Oyunlar, tercih::BirKereYildizVerildi));
    EXPECT_OK(expectState(ekran::GeciciAn));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 3, "the finish panel"));
    back();   // after the win the back key does nothing
    EXPECT_OK(expectState(ekran::BitisEkrani));
    wait(0.4);
    ASSERT_OK(tap("Evet"));
    ASSERT_OK(waitScene("GezegenIci", 5));
}

TEST_F(FlappyTest, AfterTheFirstNarrationTheGameWaitsAMomentBeforeItStarts) {
    prefs().remove(tercih::FlappyOyunuAnlatim);
    ASSERT_OK(loadScene("FlappySpaceshipOyunu"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::PofitoAnlatiyor; }, 5, "the narration"));
    m = World::findComponent<FlappySpaceshipOyunu>();
    ASSERT_OK(waitUntil([] { return prefs().has(tercih::FlappyOyunuAnlatim); }, 60, "the narration's end"));
    EXPECT_TRUE(m->anlatiyor);
    wait(0.4);
    EXPECT_OK(expectState(ekran::PofitoAnlatiyor));
    wait(0.2);
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_FALSE(m->anlatiyor);
}

// A hand taps the air in front of the waiting ship until the child's first tap; after a loss
// and a try again the ship waits again, and so does the hand.
TEST_F(FlappyTest, AHandTapsUntilTheFirstTapAndComesBackForTheNextRound) {
    ASSERT_OK(waitActive("dokunmaEli", 2));
    Object* el = World::find("dokunmaEli");
    float y0 = el->get<ui::UiRect>()->anchoredPosition.y, enAlt = y0;
    for (int i = 0; i < 90; ++i) {   // it moves: a finger dipping, again and again
        frames(1);
        enAlt = std::min(enAlt, el->get<ui::UiRect>()->anchoredPosition.y);
    }
    EXPECT_LT(enAlt, y0 - 20);
    ASSERT_OK(tap(kEkran));
    frames(2);
    EXPECT_TRUE(m->basladi);
    EXPECT_OK(expectInactive("dokunmaEli"));
    kaybet();
    EXPECT_OK(expectInactive("dokunmaEli"));   // not over the lose panel
    ASSERT_OK(tap("TekararDeneDugmesineBasildi"));
    ASSERT_OK(waitActive("dokunmaEli", 2));
}
