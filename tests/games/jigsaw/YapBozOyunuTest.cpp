// The jigsaw: the entry set shown whole, the scatter, picking up by the piece's own shape, drops
// on the wrong place and on the right slot, the bursts, the order of sets, the set buttons, the
// narrator's replay, and one child assembling both sets by dragging.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Particles.h"
#include "engine/ui/Canvas.h"
#include "frame/Eslestir.h"
#include "games/creative/jigsaw/Golge.h"
#include "games/creative/jigsaw/PuzzleGezegen.h"
#include "games/creative/jigsaw/PuzzleParca.h"
#include "games/creative/jigsaw/PuzzleSurukleBirak.h"
#include "games/creative/jigsaw/YapBozOyunuYonetim.h"
#include "shell/KaliciServisler.h"
#include "shell/Sabitler.h"
#include "support/GameTest.h"

using namespace engine;
using engine::automation::Result;

namespace {
// A test calls ac() or oyna() first, since m is null until one of them has loaded the scene.
class YapBozOyunuTest : public GameTest {
protected:
    YapBozOyunuYonetim* m = nullptr;
    // Loads the jigsaw for the given planet and finds its manager. With anlatildi true the
    // planet's narration key is written before the scene loads, so play comes without the
    // narration; with false the scene opens in the PofitoAnlatiyor state.
    void ac(bool anlatildi, const std::string& gezegen = "MARS") {
        start("");
        KaliciServisleriKur();
        frames(1);
        ASSERT_OK(setPlanet(gezegen));
        if (anlatildi) prefs().setString(gezegen + tercih::DinleAnlatim, tercih::Anlatildi);
        ASSERT_OK(loadScene("YapBozOyunuYonetim"));
        ASSERT_OK(waitUntil([] { return World::findComponent<YapBozOyunuYonetim>() != nullptr; }, 5, "scene"));
        m = World::findComponent<YapBozOyunuYonetim>();
    }
    // Leaves the pieces lying still at their scatter spots. Two waits are needed: aktif comes true
    // when the pieces are sent off, hedefte only when each one has arrived.
    void oyna() {
        ac(true);
        ASSERT_OK(waitUntil([&] { return m->aktif; }, 5, "the pieces sent off"));
        ASSERT_OK(dagildi());
    }
    // Hands back the Result instead of asserting, so the caller's ASSERT_OK stops the test itself.
    // The list is read afresh on each poll.
    Result dagildi() {
        return waitUntil([&] {
            for (Object* p : m->_parcalar)
                if (!p->get<PuzzleParca>()->hedefte) return false;
            return true;
        }, 5, "the pieces at their scatter spots");
    }
    static PuzzleParca& pp(Object* o) { return *o->get<PuzzleParca>(); }
    // Finds a slot by its Eslestir id, not by its place in Golgeler. Returns null when no slot has
    // that id; the callers use the result unchecked, so i must belong to the set on the table.
    Object* yuva(int i) {
        for (Object* y : m->Golgeler)
            if (y->get<Eslestir>()->id == i) return y;
        return nullptr;
    }
    // Builds the target text for the touch helpers and drops z: {8.5, -4.6, 0} becomes
    // "world:8.500000,-4.600000".
    std::string w(Vec3 p) { return "world:" + std::to_string(p.x) + "," + std::to_string(p.y); }
    // Drags piece i by its middle and lets go with the finger at `hedef` (world).
    Result surukle(int i, Vec3 hedef) { return drag(w(m->_parcalar[size_t(i)]->position()), w(hedef), 0.4); }
    // Relies on piece i in _parcalar belonging to the slot whose id is i.
    Result yerlestir(int i) { return surukle(i, yuva(i)->position()); }
    // Bursts made since the last look (each is counted once; they remove themselves later).
    int yeniEfekt(const std::string& ad) {
        int n = 0;
        World::forEachObject([&](Object& o) {
            // Templates are passed over: they are not bursts, and renaming one would mark it as
            // already seen.
            if (o.name == ad && !o.isTemplate()) {
                ++n;
                // The changed name is what makes each burst count once: "kucukEfekt#" no longer
                // equals "kucukEfekt" on the next look.
                o.name += "#";
            }
        });
        return n;
    }
};
}  // namespace

TEST_F(YapBozOyunuTest, TheEntrySetIsWholeDuringTheNarrationAndScattersHalfASecondAfterTheStart) {
    ac(false);
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::PofitoAnlatiyor; }, 5, "narration"));
    ASSERT_EQ(m->_parcalar.size(), 5u);
    for (Object* p : m->_parcalar) {
        EXPECT_TRUE(p->activeInHierarchy());
        // Whole means that each piece sits exactly at its sifirPozisyon, with its shadow still
        // hidden.
        EXPECT_EQ(p->localPosition.x, pp(p).sifirPozisyon.x);
        EXPECT_EQ(p->localPosition.y, pp(p).sifirPozisyon.y);
        EXPECT_FALSE(p->get<Golge>()->golge->activeSelf());
    }
    EXPECT_FALSE(m->aktif);
    EXPECT_FALSE(m->suruklebirak->aktif);
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 60, "play"));
    // The clock is read once play has begun, so the narration's length stays out of the half
    // second measured below.
    double t0 = engine::time().now();
    ASSERT_OK(waitUntil([&] { return m->aktif; }, 2, "the scatter"));
    EXPECT_NEAR(engine::time().now() - t0, 0.5, 0.05);
    EXPECT_TRUE(m->suruklebirak->aktif);   // dragging is allowed as soon as the pieces are sent off
    for (Object* p : m->_parcalar) EXPECT_TRUE(pp(p).hedefegit);
    ASSERT_OK(dagildi());
    for (Object* p : m->_parcalar) EXPECT_TRUE(p->get<Golge>()->golge->activeSelf());
}

TEST_F(YapBozOyunuTest, DropsOnAnotherSlotOrOnSpaceReturnThePieceAndTheOwnSlotSnapsIt) {
    oyna();
    Object* p = m->_parcalar[0];
    Vec3 yer = p->localPosition;
    struct Durum { const char* ne; Vec3 hedef; };
    // Piece 0 is let go on slot 3, which is a real slot but not its own, and then where there is
    // no slot.
    const Durum yanlis[] = {{"another piece's slot", yuva(3)->position()}, {"empty space", {8.5f, -4.6f, 0}}};
    for (const Durum& d : yanlis) {
        ASSERT_OK(surukle(0, d.hedef));
        EXPECT_FALSE(pp(p).nesneTutuldu) << d.ne;
        // The way back takes time, so the position is compared only once the piece reports that it
        // is at rest.
        ASSERT_OK(waitUntil([&] { return pp(p).nesneYerinde; }, 3, "back at rest"));
        // Compared exactly: a piece that came back slightly off would drift further with every
        // miss.
        EXPECT_EQ(p->localPosition.x, yer.x) << d.ne;
        EXPECT_EQ(p->localPosition.y, yer.y) << d.ne;
        EXPECT_EQ(m->kalanparca, 5) << d.ne;
        // The collider has to stay on, or the child could not pick the piece up for another try.
        EXPECT_TRUE(p->get<Collider2D>()->enabled()) << d.ne;
    }
    // The result is dropped on purpose: this marks earlier bursts as seen, so the count after the
    // drop is that drop's alone.
    yeniEfekt("kucukEfekt");
    ASSERT_OK(yerlestir(0));
    Vec3 y = yuva(0)->position();
    EXPECT_EQ(p->localPosition.x, y.x);
    EXPECT_EQ(p->localPosition.y, y.y);
    EXPECT_EQ(m->kalanparca, 4);
    EXPECT_EQ(yeniEfekt("kucukEfekt"), 1);
    EXPECT_FALSE(p->get<Golge>()->golge->activeSelf());
    // A placed piece stays put: a touch on it picks up nothing and it does not move.
    ASSERT_OK(drag(w(p->position()), "world:8,-4", 0.4));
    frames(30);
    EXPECT_EQ(p->localPosition.x, y.x);
    EXPECT_EQ(p->localPosition.y, y.y);
    EXPECT_EQ(m->suruklebirak->tutulanNesne, nullptr);
}

// Touches are taken on the piece's own shape: inside the picture's box but outside its outline
// (beside a tab) picks nothing up.
TEST_F(YapBozOyunuTest, APieceIsPickedUpByItsShapeNotByItsBox) {
    oyna();
    int denenen = 0;
    // A copy, so the loop is not disturbed if the touches change the manager's own list.
    const std::vector<Object*> parcalar = m->_parcalar;
    for (Object* p : parcalar) {
        auto* c = p->get<PolygonCollider2D>();
        ASSERT_NE(c, nullptr);
        // The box's corners: a piece with a tab on two sides leaves a corner of its box empty.
        Vec2 yari = {0, 0};
        // Half the box, from the largest distance on each axis: points (-0.8, 0.5) and (1.2, -0.9)
        // give (1.2, 0.9). The points are used with no scale or rotation applied.
        for (Vec2 q : c->points) yari = {std::max(yari.x, std::fabs(q.x)), std::max(yari.y, std::fabs(q.y))};
        for (Vec2 k : {Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
            Vec3 pos = p->position();
            // A point 0.05 inside the corner. With the piece at (3, 1), half size (1.2, 0.9) and
            // corner (1, -1) it is (4.15, 0.15).
            Vec2 nokta{pos.x + k.x * (yari.x - 0.05f), pos.y + k.y * (yari.y - 0.05f)};
            // Only a corner that the outline leaves empty can show the difference between shape
            // and box.
            if (c->overlapPoint(nokta)) continue;
            // Under a panel or button the touch would belong to the UI, and picking up nothing
            // would prove nothing.
            if (ui::pointerOverUi(Camera::main()->worldToScreen(nokta))) continue;
            // Another piece lying under the point would rightly be picked up, so such a corner is
            // skipped too.
            bool baskasi = false;
            for (Object* o : m->_parcalar)
                if (o != p && o->get<Collider2D>()->overlapPoint(nokta)) baskasi = true;
            if (baskasi) continue;
            ASSERT_OK(touchDown(w({nokta.x, nokta.y, 0})));
            EXPECT_EQ(m->suruklebirak->tutulanNesne, nullptr) << p->name;
            ASSERT_OK(touchUp());
            ++denenen;
        }
        Vec3 pos = p->position();
        // The middle is tried only when it lies on this piece's shape and on no other's, so there
        // is one right answer to which piece is held.
        bool yalniz = c->overlapPoint({pos.x, pos.y});
        for (Object* o : m->_parcalar)
            if (o != p && o->get<Collider2D>()->overlapPoint({pos.x, pos.y})) yalniz = false;
        if (!yalniz) continue;
        ASSERT_OK(touchDown(w(pos)));
        EXPECT_EQ(m->suruklebirak->tutulanNesne, p) << p->name;
        ASSERT_OK(touchUp());
        wait(1);
    }
    // Without this the test would pass even if every corner had been skipped.
    EXPECT_GT(denenen, 0);
}

TEST_F(YapBozOyunuTest, TheLastPieceMakesTheBigBurstAndNineThenFiveThenTheFinish) {
    oyna();
    ASSERT_OK(tap("DokuzluPuzzle"));
    ASSERT_EQ(m->_parcalar.size(), 9u);
    EXPECT_TRUE(m->dokuzluDugme->child("secili")->activeSelf());
    ASSERT_OK(waitUntil([&] { return m->aktif; }, 2, "scatter"));
    ASSERT_OK(dagildi());
    // Clears both counts, so the loop sees only the bursts of its own drops.
    yeniEfekt("kucukEfekt");
    yeniEfekt("buyukEfekt");
    for (int i = 0; i < 9; ++i) {
        ASSERT_OK(yerlestir(i));
        // Pieces 0 to 7 each give one small burst; piece 8, the last, gives the big one in place
        // of the small one.
        EXPECT_EQ(yeniEfekt("kucukEfekt"), i < 8 ? 1 : 0) << i;
        EXPECT_EQ(yeniEfekt("buyukEfekt"), i < 8 ? 0 : 1) << i;
    }
    EXPECT_TRUE(m->dokuzliTamamlandi);
    EXPECT_FALSE(m->besliTamamlandi);
    // The sets have already changed when the ninth drag returns, so _parcalar now holds the other
    // set.
    ASSERT_EQ(m->_parcalar.size(), 5u);   // the 5-piece set comes next
    ASSERT_OK(waitUntil([&] { return m->aktif; }, 2, "scatter"));
    ASSERT_OK(dagildi());
    for (int i = 0; i < 5; ++i) ASSERT_OK(yerlestir(i));
    EXPECT_TRUE(m->besliTamamlandi);
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 5, "finish panel"));
    EXPECT_OK(expectPref(std::string("MARS") + tercih::DinleVideo, tercih::BirKereYildizVerildi));
}

TEST_F(YapBozOyunuTest, ASetButtonInTheMiddleOfPlayScattersOnlyThatSetAgain) {
    oyna();
    for (int i = 0; i < 5; ++i) ASSERT_OK(yerlestir(i));   // the 5-piece set: the 9-piece set comes
    ASSERT_OK(waitUntil([&] { return m->aktif; }, 2, "scatter"));
    ASSERT_OK(dagildi());
    ASSERT_OK(yerlestir(0));
    ASSERT_OK(yerlestir(1));
    // Nine less the two just placed.
    EXPECT_EQ(m->kalanparca, 7);
    ASSERT_OK(tap("DokuzluPuzzle"));
    EXPECT_EQ(m->kalanparca, 9);
    EXPECT_EQ(m->Golgeler.size(), 9u);
    // Starting the 9-piece set over must not take back the 5-piece set already finished.
    EXPECT_TRUE(m->besliTamamlandi);
    EXPECT_FALSE(m->dokuzliTamamlandi);
    // Checked before the scatter: the set is shown whole again first, the two placed pieces
    // included.
    for (Object* p : m->_parcalar) EXPECT_EQ(p->localPosition.x, pp(p).sifirPozisyon.x);
    ASSERT_OK(waitUntil([&] { return m->aktif; }, 2, "scatter"));
    ASSERT_OK(dagildi());
    // Pieces 0 and 1 had been placed, so this shows that they can be picked up again as well.
    for (Object* p : m->_parcalar) EXPECT_TRUE(p->get<Collider2D>()->enabled());
}

TEST_F(YapBozOyunuTest, TheNarrationReplayKeepsThePlacedPieces) {
    oyna();
    ASSERT_OK(yerlestir(2));
    ASSERT_OK(yerlestir(4));
    Vec3 a = m->_parcalar[2]->localPosition, b = m->_parcalar[4]->localPosition;
    ASSERT_OK(tap("AnlatDugme"));
    EXPECT_OK(expectState(ekran::PofitoAnlatiyor));
    EXPECT_FALSE(m->aktif);
    ASSERT_OK(tap("BesliPuzzle"));   // ignored while Pofito talks
    // Still 5 - 2 = 3; had the button been obeyed, the set would have started over at 5.
    EXPECT_EQ(m->kalanparca, 3);
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 60, "play again"));
    // Checked as soon as play is back, with no wait for a scatter: the pieces stay where they are.
    EXPECT_TRUE(m->aktif);
    EXPECT_TRUE(m->suruklebirak->aktif);
    EXPECT_EQ(m->kalanparca, 3);
    EXPECT_EQ(m->_parcalar[2]->localPosition.x, a.x);
    EXPECT_EQ(m->_parcalar[4]->localPosition.y, b.y);
    ASSERT_OK(yerlestir(0));   // the puzzle goes on
    EXPECT_EQ(m->kalanparca, 2);
}

TEST_F(YapBozOyunuTest, TheExitConfirmationStopsDraggingWithoutFreezing) {
    oyna();
    back();
    EXPECT_OK(expectState(ekran::OyunCikisEkran));
    EXPECT_FALSE(m->suruklebirak->aktif);
    // Half a second gives a late freeze time to show before the clock's scale is read.
    wait(0.5);
    EXPECT_EQ(engine::time().scale(), 1.f);
    // The second back closes the question, and dragging is allowed again.
    back();
    EXPECT_TRUE(m->suruklebirak->aktif);
    // With the star already stored for this planet, the next back leaves at once instead of
    // asking.
    prefs().setString(std::string("MARS") + tercih::DinleVideo, tercih::BirKereYildizVerildi);
    back();
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));
}

// A child who drags every piece home, missing now and then, through both sets.
TEST_F(YapBozOyunuTest, AChildAssemblesBothSetsByDragging) {
    oyna();
    double t0 = engine::time().now();
    int surukleme = 0;
    for (int set = 0; set < 2; ++set) {
        // Read once per set: placing the last piece swaps in the next set, and a bound of 9 read
        // after the fifth piece would keep the loop going.
        size_t n = m->_parcalar.size();
        for (size_t i = 0; i < n; ++i) {
            // Misses come at pieces 1 and 4 of the five and at 1, 4 and 7 of the nine, so a full
            // run makes 7 + 12 = 19 drags.
            if (i % 3 == 1) {   // a miss first: let go a little beside the slot
                Vec3 y = yuva(int(i))->position();
                ASSERT_OK(surukle(int(i), {y.x + 2.6f, y.y + 2.6f, 0}));
                ++surukleme;
                // The next drag starts from the piece's position at that moment, so the piece must
                // have stopped moving.
                ASSERT_OK(waitUntil([&] { return pp(m->_parcalar[i]).nesneYerinde; }, 3, "back at rest"));
            }
            ASSERT_OK(yerlestir(int(i)));
            ++surukleme;
            wait(0.4);
        }
        // Only the first set is followed by another scatter; after the second comes the finish
        // panel.
        if (set == 0) {
            ASSERT_OK(waitUntil([&] { return m->aktif; }, 2, "scatter"));
            ASSERT_OK(dagildi());
        }
    }
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 5, "finish panel"));
    RecordProperty("drags", surukleme);
    RecordProperty("seconds", std::to_string(engine::time().now() - t0));
    wait(1);
    ASSERT_OK(tap("Evet"));
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));
}
