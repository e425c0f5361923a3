// Dress-up through its real scene: the fit judged in every frame, picking a placed piece up
// again, the bursts, the exit question, the glide home and the sizes, and a child dressing the
// astronaut to the finish.
#include <algorithm>
#include <sstream>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Prefs.h"
#include "frame/Eslestir.h"
#include "frame/hareket/HedefiTakipEt.h"
#include "games/creative/dress_up/GiydirmeOyunYonetimi.h"
#include "games/creative/dress_up/GiydirmeParca.h"
#include "games/creative/dress_up/GiydirmeSurukleBirak.h"
#include "shell/Sabitler.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// Plays the dress-up game by touch in its loaded scene and reads the outcome from the live
// objects. The six names tie the helpers together: the piece "kask" has its area in "kaskAlani",
// and the second name is built from the first. A fit shows in the drag handler while the finger is
// down, then after the release in the piece's parent, the area's dolu flag and, with the last
// piece, the manager's oyunbitti. A missed piece must glide home before it can be dragged again,
// so tests that reuse one call eveDonsun first.
const char* const kParcalar[] = {"kask", "giysi", "eldivenSol", "eldivenSag", "botSol", "botSag"};

// Builds a touch target from a world position and drops z: {1.5, -2, 0} becomes "world:1.5,-2".
std::string dunya(Vec3 p) {
    std::ostringstream s;
    s << "world:" << p.x << "," << p.y;
    return s.str();
}

class GiydirmeTest : public GameTest {
protected:
    GiydirmeOyunYonetimi* m = nullptr;

    // The narration is marked as told before the scene loads, so play can begin within the 5
    // seconds allowed. A failed assert here makes GoogleTest skip the test body, so the tests can
    // use m without checking it for null.
    void SetUp() override {
        GameTest::SetUp();
        start("");
        prefs().setString(tercih::GiydirmeOyunuAnlatim, tercih::Anlatildi);
        ASSERT_OK(loadScene("GiydirmeOyunYonetimi"));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
        // The planet name is also a preference key: the last test reads "SATÜRN" and
        // "SATÜRNOyunlar".
        ASSERT_OK(setPlanet("SATÜRN"));
        m = World::findComponent<GiydirmeOyunYonetimi>();
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->yerlesimAlanlari.size(), 6u);
    }

    // parca and alan use the result unchecked, so ad must name an object that is in the scene.
    static Object* nesne(const std::string& ad) { return World::findIncludingInactive(ad); }
    static GiydirmeParca* parca(const std::string& ad) { return nesne(ad)->get<GiydirmeParca>(); }
    static Eslestir* alan(const std::string& ad) { return nesne(ad + "Alani")->get<Eslestir>(); }
    // Placed means parented to the piece's hedef. The area's dolu flag is separate, so tests check
    // both.
    static bool yerlesti(const std::string& ad) { return nesne(ad)->parent() == parca(ad)->hedef; }
    static int kopya(const std::string& ad) { return int(World::findAll(ad).size()); }

    // Drags a piece from where it is onto its own area, as a child would.
    void giydir(const std::string& ad) { ASSERT_OK(drag(ad, ad + "Alani", 0.4)); }
    // Waits until a missed piece has glided home.
    void eveDonsun(const std::string& ad) {
        ASSERT_OK(waitUntil([&] { return parca(ad)->nesneYerinde(); }, 3, ad + " home"));
    }
};

}  // namespace

TEST_F(GiydirmeTest, AFitIsJudgedAgainInEveryFrameUntilTheRelease) {
    GiydirmeParca* p = parca("kask");
    ASSERT_OK(touchDown("kask"));
    ASSERT_OK(touchMove("screen:0.4,0.4"));
    ASSERT_OK(touchMove("kaskAlani"));
    EXPECT_TRUE(m->suruklebirak->eslesme);
    EXPECT_EQ(p->yapismaalani, nesne("kaskAlani"));
    ASSERT_OK(touchMove("screen:0.5,0.95"));   // on to empty space before letting go
    EXPECT_FALSE(m->suruklebirak->eslesme);
    ASSERT_OK(touchUp());
    EXPECT_FALSE(yerlesti("kask"));
    // The fit seen during the hold claimed nothing: the area is filled by the release alone.
    EXPECT_FALSE(alan("kask")->dolu);
    eveDonsun("kask");
    EXPECT_EQ(nesne("kask")->localPosition, p->orjinalPozisyon);
}

TEST_F(GiydirmeTest, ADropElsewhereIsAMissAndThePieceGlidesHome) {
    struct Durum { const char* parca; const char* nereye; };
    const Durum tablo[] = {{"eldivenSol", "eldivenSagAlani"},   // another piece's area
                           {"kask", "botSolAlani"},
                           {"botSag", "figur"},                  // the figure itself, no area there
                           {"giysi", "screen:0.9,0.9"}};         // empty sky
    for (const Durum& d : tablo) {
        ASSERT_OK(drag(d.parca, d.nereye, 0.3));
        EXPECT_FALSE(yerlesti(d.parca)) << d.parca << " on " << d.nereye;
        eveDonsun(d.parca);
    }
    for (Object* a : m->yerlesimAlanlari) EXPECT_FALSE(a->get<Eslestir>()->dolu) << a->name;
}

TEST_F(GiydirmeTest, APlacedPieceTakenOffFreesItsAreaAndTheFinishNeedsItBack) {
    giydir("kask");
    ASSERT_TRUE(yerlesti("kask"));
    EXPECT_TRUE(alan("kask")->dolu);
    EXPECT_TRUE(nesne("kask")->get<Collider2D>()->enabled()) << "a placed piece can be taken off";
    ASSERT_OK(drag("kask", "screen:0.9,0.9", 0.3));   // taken off and dropped in the sky
    EXPECT_FALSE(alan("kask")->dolu);
    EXPECT_FALSE(yerlesti("kask"));
    eveDonsun("kask");
    for (const char* ad : kParcalar)
        if (std::string(ad) != "kask") giydir(ad);
    // Six fits have been made by now, counting the first one of "kask", yet only five pieces are
    // on. The finish depends on what is in place, not on how many fits there were.
    EXPECT_FALSE(m->oyunbitti);
    giydir("kask");
    EXPECT_TRUE(m->oyunbitti);
}

TEST_F(GiydirmeTest, EveryPlacementButTheLastBringsTheSmallBurstTheLastTheLargeOne) {
    // The bursts remove themselves once their sparks are gone: count the ones the release makes.
    auto yeniler = [](const std::string& ad, const std::vector<Object*>& once) {
        // Compares objects rather than totals, because a burst from an earlier piece may vanish or
        // still be alive while this one is counted.
        int n = 0;
        for (Object* o : World::findAll(ad))
            if (std::find(once.begin(), once.end(), o) == once.end()) ++n;
        return n;
    };
    int sira = 0;
    for (const char* ad : kParcalar) {
        ++sira;
        ASSERT_OK(touchDown(ad));
        ASSERT_OK(touchMove("screen:0.5,0.5"));
        ASSERT_OK(touchMove(std::string(ad) + "Alani"));
        auto kucuk = World::findAll("kucukEfekt"), buyuk = World::findAll("buyukEfekt");
        ASSERT_OK(touchUp());
        ASSERT_TRUE(yerlesti(ad));
        // Pieces 1 to 5 give one small burst and no large one; piece 6 gives the reverse. The 6
        // must match the length of kParcalar and the area count asserted in SetUp.
        EXPECT_EQ(yeniler("kucukEfekt", kucuk), sira < 6 ? 1 : 0) << ad;
        EXPECT_EQ(yeniler("buyukEfekt", buyuk), sira < 6 ? 0 : 1) << ad;
        EXPECT_EQ(m->oyunbitti, sira == 6) << ad;
    }
    EXPECT_FALSE(m->suruklebirak->aktif);
    EXPECT_OK(expectState(ekran::GeciciAn));
}

TEST_F(GiydirmeTest, NothingMovesBehindTheExitQuestionAndRefusingItLetsTheChildDragAtOnce) {
    ASSERT_OK(tap("GeriDugmesineBasildi"));
    ASSERT_OK(expectState(ekran::OyunCikisEkran));
    ASSERT_OK(drag("kask", "kaskAlani", 0.3));
    EXPECT_FALSE(yerlesti("kask"));
    // Read without waiting for eveDonsun: a piece that had been dragged would still be on its way
    // back here.
    EXPECT_EQ(nesne("kask")->localPosition, parca("kask")->orjinalPozisyon);
    ASSERT_OK(tap("IptalTiklandi"));
    giydir("kask");
    EXPECT_TRUE(yerlesti("kask"));
    // With the back key too.
    back();
    frames(1);
    ASSERT_OK(expectState(ekran::OyunCikisEkran));
    back();
    frames(1);
    ASSERT_OK(expectState(ekran::Oyun));
    giydir("giysi");
    EXPECT_TRUE(yerlesti("giysi"));
}

TEST_F(GiydirmeTest, AReturningPieceCannotBeCaughtUntilItHasSnappedHome) {
    GiydirmeParca* p = parca("botSol");
    ASSERT_OK(drag("botSol", "screen:0.5,0.9", 0.3));
    // Makes sure the piece is still in flight, or the failed grab below would prove nothing.
    ASSERT_FALSE(p->nesneYerinde());
    // Grab it on its way: the finger finds nothing.
    ASSERT_OK(touchDown(dunya(nesne("botSol")->position())));
    EXPECT_EQ(m->suruklebirak->tutulanNesne, nullptr);
    ASSERT_OK(touchUp());
    eveDonsun("botSol");
    EXPECT_EQ(nesne("botSol")->localPosition, p->orjinalPozisyon);
    EXPECT_LE(p->takip->mesafe, 0.01f);
    ASSERT_OK(touchDown("botSol"));
    EXPECT_EQ(m->suruklebirak->tutulanNesne, nesne("botSol"));
    ASSERT_OK(touchUp());
}

TEST_F(GiydirmeTest, HeldAndPlacedAPieceShowsAtItsTrueSizeAndBackHomeAtItsOwn) {
    for (const char* ad : {"kask", "eldivenSag"}) {
        const Vec3 ev = parca(ad)->sifirBuyukluk;
        // If the home size were 1 as well, the checks below could not tell held from home.
        ASSERT_NE(ev.x, 1.f) << ad << " should wait at home at another size";
        EXPECT_EQ(nesne(ad)->localScale, ev);
        ASSERT_OK(touchDown(ad));
        ASSERT_OK(touchMove("screen:0.5,0.9"));
        EXPECT_EQ(nesne(ad)->localScale, (Vec3{1, 1, 1})) << ad;
        ASSERT_OK(touchUp());
        // The home size is back on release, before the glide has ended.
        EXPECT_EQ(nesne(ad)->localScale, ev) << ad;
        eveDonsun(ad);
        giydir(ad);
        ASSERT_TRUE(yerlesti(ad));
        // A placed piece is a child of its hedef, so its size is measured with the parents' scales
        // included.
        EXPECT_EQ(nesne(ad)->lossyScale(), (Vec3{1, 1, 1})) << ad;
    }
}

TEST_F(GiydirmeTest, ReplayingTheNarrationBringsEveryPieceHome) {
    giydir("kask");
    giydir("eldivenSol");
    ASSERT_OK(tap("AnlatDugme"));
    EXPECT_FALSE(m->suruklebirak->aktif);
    for (const char* ad : kParcalar) {
        EXPECT_FALSE(yerlesti(ad)) << ad;
        // No glide is waited for: the pieces are home as soon as the button has been tapped.
        EXPECT_EQ(nesne(ad)->localPosition, parca(ad)->orjinalPozisyon) << ad;
    }
    for (Object* a : m->yerlesimAlanlari) EXPECT_FALSE(a->get<Eslestir>()->dolu);
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 60, "play after the narration"));
    EXPECT_TRUE(m->suruklebirak->aktif);
}

// A child dresses the astronaut piece by piece, with one slip on the way, and wins the star.
TEST_F(GiydirmeTest, AChildDressesTheAstronautAndWinsTheStar) {
    giydir("giysi");
    ASSERT_OK(drag("kask", "botSagAlani", 0.4));   // the helmet tried on the feet first
    // Without this wait the loop could reach for the helmet in mid-glide, when it cannot be
    // caught.
    eveDonsun("kask");
    for (const char* ad : kParcalar)
        if (!yerlesti(ad)) giydir(ad);
    for (const char* ad : kParcalar) EXPECT_TRUE(yerlesti(ad)) << ad;
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 5, "the finish panel"));
    EXPECT_OK(expectPref("SATÜRNOyunlar", tercih::BirKereYildizVerildi));
    EXPECT_EQ(prefs().getInt("SATÜRN"), 1);
    wait(0.6);
    ASSERT_OK(tap("Evet"));
    EXPECT_OK(waitScene("GezegenIci", 10));
}
