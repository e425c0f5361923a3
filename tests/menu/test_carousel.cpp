// The planet row and the drag of the narrator figure, through the real menu scene.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "hub/Pofito.h"
#include "menu/MenuFixture.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

// Sends touches in world units to the running menu and reads the row, the figure and the planets
// straight from the live objects. Touches at bosluk() land on open sky and pull the row, while one
// 0.8 below the figure's centre picks it up. Where a test repeats a gesture, it first waits for
// the row or the figure to settle, because the next gesture starts from wherever they stand. What
// a drop did is read from OyunYonetimi, the saved preferences and the figure's own flags.
TEST_F(MenuTest, RowPulledPastTheLeftEndGivesWayOnlyPartlyAndSpringsBack) {
    start();
    frames(2);
    const float bas = satirX();
    ASSERT_OK(touchDown(bosluk(-2.f)));
    for (int i = 1; i <= 30; ++i) ASSERT_OK(touchMove(bosluk(-2.f + 0.2f * float(i))));
    wait(0.3);
    const float cekili = satirX() - bas;
    EXPECT_GT(cekili, 0.05f);   // it gives way...
    EXPECT_LT(cekili, 3.f);     // ...but less than the 6 units the finger went
    ASSERT_OK(touchUp());
    wait(2.0);
    EXPECT_NEAR(satirX(), bas, 1e-3f);
}

TEST_F(MenuTest, RowPulledPastTheRightEndSpringsToMinus19) {
    start();
    frames(2);
    // Four drags of 9 units to the left ask for 36 in all. The row may go only to -19, so the
    // third and fourth pull against the end and the spring has something to undo.
    for (int k = 0; k < 4; ++k) {
        ASSERT_OK(drag(bosluk(6.f), bosluk(-3.f), 0.4));
        wait(0.6);
    }
    wait(2.0);
    EXPECT_NEAR(satirX(), -19.f, 1e-3f);
    EXPECT_NEAR(satir()->object().localPosition.y, satir()->baslangicpoz.y, 1e-6f);
}

TEST_F(MenuTest, QuickSwipeStopsAtTheLastFingerTargetWithoutCoasting) {
    start();
    frames(2);
    // The finger goes 4 units left in a tenth of a second, from 5 to 1, and the row must rest at
    // -4. The second reading, a second later, shows that it has really stopped and is not still
    // creeping.
    ASSERT_OK(drag(bosluk(5.f), bosluk(1.f), 0.1));
    wait(1.5);
    const float durdu = satirX();
    EXPECT_NEAR(durdu, -4.f, 0.01f);
    wait(1.0);
    EXPECT_NEAR(satirX(), durdu, 1e-5f);
}

// The probe stands 0.8 above the finger.
TEST_F(MenuTest, FigureIsPickedUpWhereTheProbeAboveTheFingerMeetsItsShape) {
    struct Durum {
        float dy;   // finger below (-) or above (+) the figure's centre
        bool tutulur;
    };
    // The probe is dy + 0.8 away from the figure's centre and the radius is 1.05. So -1.6 and 0
    // both leave it 0.8 away, inside the shape, while 0.4 and -2.0 leave it 1.2 away, outside.
    const Durum durumlar[] = {{-0.8f, true}, {-1.6f, true}, {0.f, true}, {0.4f, false}, {-2.0f, false}};
    start();
    frames(2);
    const float r = nesne("Pofito")->get<CircleCollider2D>()->radius;
    ASSERT_NEAR(r, 1.05f, 1e-6f);   // the cases assume this shape
    for (const Durum& d : durumlar) {
        const Vec3 p = nesne("Pofito")->position();
        ASSERT_OK(touchDown(dunya(p.x, p.y + d.dy)));
        EXPECT_EQ(takip()->nesneTutuldu, d.tutulur) << d.dy;
        // A held figure has its collider switched off and a missed touch leaves it on, so this
        // reading is the opposite of the one above.
        EXPECT_EQ(nesne("Pofito")->get<CircleCollider2D>()->enabled(), !d.tutulur) << d.dy;
        ASSERT_OK(touchUp());
        wait(1.5);   // home again
        ASSERT_TRUE(takip()->nesneYerinde);
    }
}

TEST_F(MenuTest, HeldFigureFollowsTheFingerWithItsCentre08AboveAndTheRowStaysPut) {
    start();
    frames(2);
    const float bas = satirX();
    pofitoyuTut();
    // The last step, i = 20, puts the finger at x = -0.25, y = -2.5, so the figure's centre is
    // expected at -0.25, -1.7.
    for (int i = 1; i <= 20; ++i) ASSERT_OK(touchMove(dunya(-6.25f + 0.3f * float(i), -2.5f)));
    const Vec3 p = nesne("Pofito")->position();
    EXPECT_NEAR(p.x, -6.25f + 6.f, 1e-3f);
    EXPECT_NEAR(p.y, -2.5f + 0.8f, 1e-3f);
    EXPECT_LT(p.z, -8.f);   // brought in front while dragged
    wait(0.5);
    EXPECT_FLOAT_EQ(satirX(), bas);
    ASSERT_OK(touchUp());
    wait(1.0);
    EXPECT_FLOAT_EQ(satirX(), bas);
}

TEST_F(MenuTest, PlanetSwellsTo13WhileTheFigureIsOverItAndShrinksBack) {
    start();
    frames(2);
    MenuGezegen* mars = gezegen("MARS");
    const Vec3 o = mars->orjinalBuyukluk;
    pofitoyuTut();
    gezegenUstuneGetir("MARS");
    EXPECT_TRUE(mars->eslesti);
    EXPECT_EQ(mars->gezegenAdiGostergesi->text, "MARS");
    const float s1 = mars->object().localScale.x;
    frames(3);
    // Three frames at 60 a second add 0.2. Comparing with s1 leaves out whatever the planet had
    // already grown before the count began.
    EXPECT_NEAR(mars->object().localScale.x - s1, 3 * 4.f / 60.f, 1e-4f);   // 4 scale units a second
    wait(0.5);
    const float adim = 4.f / 60.f;
    EXPECT_GE(mars->object().localScale.x, o.x * 1.3f);
    // Growth goes by whole frame steps of about 0.067, so the final size may pass 1.3 times the
    // original by up to one step. Shrinking below gets the same allowance on the other side.
    EXPECT_LE(mars->object().localScale.x, o.x * 1.3f + adim + 1e-4f);
    EXPECT_TRUE(mars->buyudu);

    ASSERT_OK(touchMove(bosluk(1.f)));
    EXPECT_FALSE(mars->eslesti);
    EXPECT_EQ(mars->gezegenAdiGostergesi->text, "");
    wait(0.5);
    EXPECT_LE(mars->object().localScale.x, o.x + 1e-4f);
    EXPECT_GE(mars->object().localScale.x, o.x - adim - 1e-4f);
    ASSERT_OK(touchUp());
}

// Moving the figure from one planet straight onto its neighbour: the planet now under it
// shows its name and swells, the one left behind lets go, and the drop opens the new one.
TEST_F(MenuTest, FromOnePlanetStraightOntoTheNextTheNameFollowsTheFigure) {
    start();
    frames(2);
    MenuGezegen* jupiter = gezegen("JÜPİTER");
    // This local hides the fixture's dunya() inside the test; the touches go through
    // gezegenUstuneGetir(), which still reaches the helper.
    MenuGezegen* dunya = gezegen("DÜNYA");
    pofitoyuTut();
    gezegenUstuneGetir("JÜPİTER");
    frames(2);
    ASSERT_TRUE(jupiter->eslesti);
    EXPECT_EQ(jupiter->gezegenAdiGostergesi->text, "JÜPİTER");
    gezegenUstuneGetir("DÜNYA");
    frames(1);
    EXPECT_TRUE(dunya->eslesti);
    EXPECT_EQ(dunya->gezegenAdiGostergesi->text, "DÜNYA");
    EXPECT_FALSE(jupiter->eslesti);
    // One name is expected to be empty while the other is filled, so the two planets must write to
    // separate text objects.
    EXPECT_EQ(jupiter->gezegenAdiGostergesi->text, "");
    ASSERT_OK(touchUp());
    EXPECT_EQ(OyunYonetimi::Bul()->girilengezegenadi, "DÜNYA");
}

TEST_F(MenuTest, DropOnEmptySpaceSendsTheFigureHomeAndWritesNothing) {
    start();
    frames(2);
    const Vec3 ev = nesne("Pofito")->position();
    pofitoyuTut();
    ASSERT_OK(touchMove(bosluk(2.f)));
    ASSERT_OK(touchUp());
    EXPECT_FALSE(takip()->nesneTutuldu);
    wait(1.0);
    const Vec3 p = nesne("Pofito")->position();
    EXPECT_FLOAT_EQ(p.x, ev.x);
    EXPECT_FLOAT_EQ(p.y, ev.y);
    EXPECT_TRUE(takip()->nesneYerinde);
    EXPECT_TRUE(nesne("Pofito")->get<CircleCollider2D>()->enabled());
    // Only a drop on a planet ends the first-run help, so a drop on nothing must leave this
    // preference unwritten.
    EXPECT_OK(expectPref(tercih::GirisElYardim, "absent"));
    EXPECT_OK(expectState(ekran::AnaEkran));
    EXPECT_EQ(OyunYonetimi::Bul()->girilengezegenadi, "");
}

// Over a planet, then away from it into open sky: the planet is no longer the drop target, so
// letting go there sends the figure home and opens nothing; also after passing two planets.
TEST_F(MenuTest, APlanetLeftBehindIsNoLongerTheDropTarget) {
    const std::vector<std::vector<std::string>> yollar = {{"MARS"}, {"JÜPİTER", "DÜNYA"}};
    start();
    frames(2);
    const Vec3 ev = nesne("Pofito")->position();
    // Both paths run in the same menu, so the figure has to be released and home again before the
    // second one picks it up.
    for (const auto& yol : yollar) {
        SCOPED_TRACE(yol.front());
        pofitoyuTut();
        for (const std::string& g : yol) {
            gezegenUstuneGetir(g);
            frames(2);
            ASSERT_TRUE(gezegen(g)->eslesti);
        }
        ASSERT_OK(touchMove(bosluk(2.f)));
        frames(2);
        ASSERT_OK(touchUp());
        EXPECT_OK(expectState(ekran::AnaEkran));
        EXPECT_EQ(OyunYonetimi::Bul()->girilengezegenadi, "");
        EXPECT_FALSE(nesne("Pofito")->get<Pofito>()->nesnegezegenegidiyor);
        EXPECT_FALSE(takip()->nesneTutuldu);
        wait(1.5);
        const Vec3 p = nesne("Pofito")->position();
        EXPECT_NEAR(p.x, ev.x, 1e-4f);
        EXPECT_NEAR(p.y, ev.y, 1e-4f);
        EXPECT_OK(expectPref(tercih::GirisElYardim, "absent"));
        for (const std::string& g : yol) EXPECT_FALSE(gezegen(g)->eslesti) << g;
    }
}

TEST_F(MenuTest, DropOnAPlanetOpensItsHub) {
    start();
    frames(2);
    pofitoyuTut();
    gezegenUstuneGetir("DÜNYA");
    frames(2);
    ASSERT_OK(touchUp());
    EXPECT_OK(expectPref(tercih::GirisElYardim, "1"));
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));
    EXPECT_EQ(OyunYonetimi::Bul()->girilengezegenadi, "DÜNYA");
    // The figure belongs to the menu scene, so its flags are read before waiting for the hub to
    // replace that scene.
    Pofito* f = nesne("Pofito")->get<Pofito>();
    EXPECT_TRUE(f->nesnegezegenegidiyor);
    EXPECT_EQ(f->gidilengezegen, "DÜNYA");
    EXPECT_TRUE(takip()->nesneTutuldu);   // stays held: no glide home while the hub loads
    back();
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));   // the back key does nothing now
    EXPECT_OK(waitScene("GezegenIci", 5.0));
}

TEST_F(MenuTest, AnOpenOverlayFreezesTheRowAndTheFigure) {
    start();
    frames(2);
    const float bas = satirX();
    const Vec3 ev = nesne("Pofito")->position();
    ASSERT_OK(click("AyarlarPaneliniAc"));
    ASSERT_TRUE(menu()->pause);
    ASSERT_OK(drag(bosluk(5.f), bosluk(0.f), 0.3));
    wait(0.5);
    EXPECT_FLOAT_EQ(satirX(), bas);
    ASSERT_OK(touchDown(dunya(ev.x, ev.y - 0.8f)));
    ASSERT_OK(touchMove(bosluk(2.f)));
    EXPECT_FALSE(takip()->nesneTutuldu);
    const Vec3 p = nesne("Pofito")->position();
    EXPECT_FLOAT_EQ(p.x, ev.x);
    ASSERT_OK(touchUp());
    back();
    EXPECT_FALSE(menu()->pause);
    ASSERT_OK(drag(bosluk(5.f), bosluk(3.f), 0.3));
    wait(1.0);
    // The expected place is 2 units from the start and not 7: the 5-unit drag made under the
    // overlay must not be applied late.
    EXPECT_NEAR(satirX(), bas - 2.f, 0.01f);
}

}  // namespace
