// Memory cards: dealing, one card per press, the try's judge, the press sounds, the order of
// boards, the narrator's replay, leaving, and one child playing the whole game by touch.
#include <map>
#include <set>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "games/creative/memory/HafizaKarti.h"
#include "games/creative/memory/HafizaOyunuYonetim.h"
#include "shell/KaliciServisler.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"
#include "support/GameTest.h"

using namespace engine;
using engine::automation::Result;

namespace {
// Opens the memory scene on MARS for each test, then drives it by touches and reads the game
// component's own fields to see what came of them. The helpers follow one path: pick cards by pair
// number, touch them, wait until the try is judged, then wait for the next deal. Game time moves
// only as the test steps it, so a check made right after a touch can catch a try that is still
// running.
class HafizaOyunuTest : public GameTest {
protected:
    HafizaOyunuYonetim* m = nullptr;
    void SetUp() override {
        GameTest::SetUp();
        start("");
        // The services must stand before the scene loads, since this run starts with no menu to
        // make them. The planet and the told-narration mark are set before loading too, so the
        // scene goes straight to play with MARS as its planet.
        KaliciServisleriKur();   // the run's services, as the menu would have made them
        frames(1);
        ASSERT_OK(setPlanet("MARS"));
        prefs().setString(std::string("MARS") + tercih::SoyleAnlatim, tercih::Anlatildi);
        ASSERT_OK(loadScene("HafizaOyunuYonetim"));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
        m = World::findComponent<HafizaOyunuYonetim>();
        ASSERT_NE(m, nullptr);
        wait(1);   // the scene change's curtain lifts
    }
    static HafizaKarti& h(Object* k) { return *k->get<HafizaKarti>(); }
    // The path of the inner face's picture serves as the card's identity where a test must judge
    // by what is seen, not by pair number.
    std::string resim(Object* k) { return h(k).ic->get<ui::Image>()->picture.path; }
    // The cards of the board in play that carry pair number `id`.
    std::vector<Object*> cift(int id) {
        std::vector<Object*> r;
        for (Object* k : m->Kartlar(m->tur))
            if (h(k).id == id) r.push_back(k);
        return r;
    }
    // Two cards of different pairs.
    std::pair<Object*, Object*> farkli() {
        // Compares with the first card only. While the board is not dealt again the answer stays
        // the same, so repeated misses turn the same two cards.
        auto& ks = m->Kartlar(m->tur);
        for (Object* b : ks)
            if (h(b).id != h(ks[0]).id) return {ks[0], b};
        return {nullptr, nullptr};
    }
    Result dokun(Object* k) { return tap(k->name); }
    Result yargiBekle() {
        // Both conditions already hold with no card or one card open, so this means something only
        // after the second press. It also cannot succeed while the exit question is up, because
        // that keeps tiklanabilir false.
        return waitUntil([&] { return m->ikincikart == nullptr && m->tiklanabilir; }, 5, "the try judged");
    }
    int efektSesleri() { return audio().soundsOf(*SesYonetimi::Bul()->efektlerSesKaynak); }
    // Finds every pair of the board in play, pair by pair.
    void tahtayiBitir() {
        // The size is copied because judging the last pair leads to another deal, which changes
        // m->tur. Pair numbers run from 0 to adet / 2 - 1: a 4-card board has pairs 0 and 1 and
        // takes four touches.
        int adet = m->tur;
        for (int id = 0; id < adet / 2; ++id) {
            auto c = cift(id);
            ASSERT_EQ(c.size(), 2u);
            ASSERT_OK(dokun(c[0]));
            ASSERT_OK(dokun(c[1]));
            ASSERT_OK(yargiBekle());
        }
    }
    Result yeniTahtaBekle(int adet) {
        // sayac counts the pairs still to find, so a fresh 16-card board shows 8. Checking it as
        // well as tur tells a new deal from a board already played on, even when the size is the
        // same.
        return waitUntil([&, adet] { return m->tur == adet && m->sayac == adet / 2; }, 5,
                         "the " + std::to_string(adet) + "-card board");
    }
};
}  // namespace

TEST_F(HafizaOyunuTest, EveryBoardHasThePlanetPairAndDistinctPoolPairs) {
    for (int adet : {4, 8, 16}) {
        m->OyunOlustur(adet);
        frames(1);
        std::map<int, std::vector<std::string>> ciftler;
        for (Object* k : m->Kartlar(adet)) ciftler[h(k).id].push_back(resim(k));
        // Two cards share each pair number, so 16 cards must give 8 groups; the size check on each
        // group then rules out a split such as three and one.
        ASSERT_EQ(int(ciftler.size()), adet / 2) << adet;
        std::set<std::string> gorulen;
        for (auto& [id, r] : ciftler) {
            ASSERT_EQ(r.size(), 2u);
            EXPECT_EQ(r[0], r[1]);
            // insert gives false in second when the picture is already in the set, which means two
            // different pair numbers were dealt the same picture.
            EXPECT_TRUE(gorulen.insert(r[0]).second) << "picture dealt twice: " << r[0];
            // Pair 0 is the planet's own picture. For the others, rfind with start 0 matches only
            // at the beginning, so it tests the folder prefix.
            if (id == 0) EXPECT_EQ(r[0], "art/planets/mars.svg");
            else EXPECT_EQ(r[0].rfind("art/memory/", 0), 0u) << r[0];
        }
        for (auto [diger, g] : {std::pair{4, m->gurup4}, {8, m->gurup8}, {16, m->gurup16}})
            EXPECT_EQ(g->activeInHierarchy(), diger == adet) << adet;
    }
}

TEST_F(HafizaOyunuTest, TheSameCardPressedTwiceOpensOnce) {
    Object* k = m->Kartlar(4)[0];
    int ses0 = m->tiklasesno;
    ASSERT_OK(dokun(k));
    ASSERT_OK(dokun(k));
    wait(0.6);
    EXPECT_TRUE(h(k).acik);
    EXPECT_EQ(m->ilkkart, k);
    EXPECT_EQ(m->ikincikart, nullptr);
    EXPECT_TRUE(m->tiklanabilir);
    // One step only, wrapping at three clips: from 2 it goes to 0. A second press that counted
    // would have moved it two steps.
    EXPECT_EQ(m->tiklasesno, (ses0 + 1) % 3);
    EXPECT_EQ(h(k).Aci(), 180.f);
    EXPECT_TRUE(h(k).ic->activeSelf());
    EXPECT_FALSE(h(k).dis->activeSelf());
}

TEST_F(HafizaOyunuTest, AThirdCardWhileTwoAreOpenDoesNothingAndPlaysNothing) {
    m->OyunOlustur(8);
    frames(1);
    auto [a, b] = farkli();
    ASSERT_OK(dokun(a));
    ASSERT_OK(dokun(b));
    Object* c = nullptr;
    for (Object* k : m->Kartlar(8))
        if (k != a && k != b) c = k;
    // Read after the first two presses, which move the clip number themselves, so any change from
    // here on comes from the third card.
    int ses = m->tiklasesno;
    int calan = efektSesleri();
    ASSERT_OK(dokun(c));
    EXPECT_FALSE(h(c).acik);
    EXPECT_EQ(m->tiklasesno, ses);
    EXPECT_EQ(efektSesleri(), calan);
    // A failed try: both turn back, closed, and the board takes presses again.
    ASSERT_OK(yargiBekle());
    for (Object* k : {a, b}) {
        EXPECT_FALSE(h(k).acik);
        EXPECT_EQ(h(k).Aci(), 0.f);
        EXPECT_TRUE(h(k).dis->activeSelf());
        EXPECT_FALSE(h(k).ic->activeSelf());
    }
    EXPECT_EQ(m->ilkkartno, -1);
    // A miss takes no pair away: the 8-card board still has its 4 to find.
    EXPECT_EQ(m->sayac, 4);
}

TEST_F(HafizaOyunuTest, PressSoundsGoOnInTurnAfterAMissAndRestartAtRandomAfterAPair) {
    m->OyunOlustur(16);
    frames(1);
    // After a miss: the next press plays the clip after the last one.
    for (int i = 0; i < 4; ++i) {
        auto [a, b] = farkli();
        int ses = m->tiklasesno;
        ASSERT_OK(dokun(a));
        ASSERT_OK(dokun(b));
        ASSERT_OK(yargiBekle());
        // Two presses move the number two steps and the miss leaves it there: from 2 it goes
        // through 0 to 1.
        EXPECT_EQ(m->tiklasesno, (ses + 2) % 3);
    }
    // After a pair: a clip drawn anew, not simply the next one in turn.
    std::set<int> sonra;
    // One draw may land on the in-turn clip by chance, so the test fails only if all eight pairs
    // do. With three equally likely clips that would be 1 in 6561.
    bool hepSiradaki = true;
    for (int id = 0; id < 8; ++id) {
        auto c = cift(id);
        int ses = m->tiklasesno;
        ASSERT_OK(dokun(c[0]));
        ASSERT_OK(dokun(c[1]));
        ASSERT_OK(yargiBekle());
        sonra.insert(m->tiklasesno);
        if (m->tiklasesno != (ses + 2) % 3) hepSiradaki = false;
        EXPECT_GE(m->tiklasesno, 0);
        EXPECT_LT(m->tiklasesno, 3);
        // Once another board is dealt, the remaining pair numbers would be looked up among the
        // wrong cards.
        if (m->tur != 16) break;
    }
    EXPECT_FALSE(hepSiradaki);
}

TEST_F(HafizaOyunuTest, SixteenFirstThenFourThenEightThenTheFinish) {
    ASSERT_OK(tap("OnaltiliOyunTiklandi"));
    EXPECT_EQ(m->tur, 16);
    EXPECT_TRUE(m->onaltiliDugme->child("secili")->activeSelf());
    EXPECT_FALSE(m->dortluDugme->child("secili")->activeSelf());
    tahtayiBitir();
    // With the 16-card board done, the next deal is the smallest unfinished size, not the next
    // larger one: 4 here, then 8, then the finish.
    ASSERT_OK(yeniTahtaBekle(4));
    EXPECT_TRUE(m->onaltiliTamamlandi);
    EXPECT_FALSE(m->dortluTamamlandi);
    tahtayiBitir();
    ASSERT_OK(yeniTahtaBekle(8));
    EXPECT_TRUE(m->dortluTamamlandi);
    EXPECT_FALSE(m->oyunbitti);
    tahtayiBitir();
    ASSERT_OK(waitUntil([&] { return ekran::Oku() == ekran::BitisEkrani; }, 6, "finish panel"));
    EXPECT_TRUE(m->sekizliTamamlandi);
    EXPECT_OK(expectPref(std::string("MARS") + tercih::SoyleVideo, tercih::BirKereYildizVerildi));
}

TEST_F(HafizaOyunuTest, AFinishedBoardDealtAgainChangesNoFlagAndLeadsToTheSmallestUnfinished) {
    tahtayiBitir();   // the 4-card board
    ASSERT_OK(yeniTahtaBekle(8));
    ASSERT_OK(tap("DortluOyunTiklandi"));
    EXPECT_EQ(m->tur, 4);
    // The replay is a full new deal with both pairs to find, although the board's finished flag
    // stays set.
    EXPECT_EQ(m->sayac, 2);
    for (Object* k : m->Kartlar(4)) EXPECT_FALSE(h(k).acik);
    // Finishing 4 a second time must lead to 8 again, as 4 is still marked done and 8 is the
    // smallest one left.
    tahtayiBitir();
    ASSERT_OK(yeniTahtaBekle(8));
    EXPECT_TRUE(m->dortluTamamlandi);
    EXPECT_FALSE(m->sekizliTamamlandi);
    EXPECT_FALSE(m->onaltiliTamamlandi);
}

// A board chosen in the middle of a failed try: the cards of the old try never come back to
// spoil the new board's first try.
TEST_F(HafizaOyunuTest, ABoardChosenDuringATryStartsClean) {
    auto [a, b] = farkli();
    ASSERT_OK(dokun(a));
    ASSERT_OK(dokun(b));
    wait(0.7);   // turning back
    ASSERT_OK(tap("DortluOyunTiklandi"));
    Object* yeni = m->Kartlar(4)[0];
    ASSERT_OK(dokun(yeni));
    // Long enough for the old try to have run its course. Had it survived the new deal, it would
    // by now have cleared ilkkart or closed the new card.
    wait(1.5);
    EXPECT_EQ(m->ilkkart, yeni);
    EXPECT_TRUE(h(yeni).acik);
    EXPECT_TRUE(m->tiklanabilir);
    for (Object* k : m->Kartlar(4))
        if (k != yeni) EXPECT_FALSE(h(k).acik);
}

TEST_F(HafizaOyunuTest, TheNarratorButtonClearsTheFlagsAndDealsTheFourCardBoard) {
    tahtayiBitir();
    ASSERT_OK(yeniTahtaBekle(8));
    // Moves to the 16-card board first, so that the return to 4 cards below is a visible change
    // and not the board already in play.
    ASSERT_OK(tap("OnaltiliOyunTiklandi"));
    ASSERT_OK(tap("AnlatDugme"));
    EXPECT_OK(expectState(ekran::PofitoAnlatiyor));
    EXPECT_FALSE(m->dortluTamamlandi);
    EXPECT_EQ(m->tur, 4);
    EXPECT_EQ(m->sayac, 2);
    EXPECT_TRUE(m->gurup4->activeInHierarchy());
    EXPECT_FALSE(m->gurup16->activeInHierarchy());
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 60, "play after the narration"));
    EXPECT_EQ(m->tur, 4);   // Basla deals nothing more
}

TEST_F(HafizaOyunuTest, WithTheStarWonTheBackKeyLeavesAtOnce) {
    prefs().setString(std::string("MARS") + tercih::SoyleVideo, tercih::BirKereYildizVerildi);
    back();
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));
    EXPECT_FALSE(m->cikisPaneli->activeInHierarchy());
}

TEST_F(HafizaOyunuTest, TheExitConfirmationFreezesNothingButShutsTheBoard) {
    auto [a, b] = farkli();
    ASSERT_OK(dokun(a));
    ASSERT_OK(dokun(b));
    back();
    EXPECT_OK(expectState(ekran::OyunCikisEkran));
    EXPECT_FALSE(m->tiklanabilir);
    wait(1.5);
    EXPECT_EQ(engine::time().scale(), 1.f);
    EXPECT_FALSE(h(a).acik);   // the failed try turned back behind the panel
    // The judging that ended behind the panel would normally open the board again; it must not do
    // so while the question is unanswered.
    EXPECT_FALSE(m->tiklanabilir);
    // Calls the method itself, so the result rests on its own check of the board and not on
    // whether a touch can reach the card behind the panel.
    m->KartSecildi(m->Kartlar(4)[2]);
    EXPECT_FALSE(h(m->Kartlar(4)[2]).acik);
    back();   // refuses the exit
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_TRUE(m->tiklanabilir);
    // Refused while two cards are still open: the board stays shut until they are judged.
    ASSERT_OK(dokun(a));
    ASSERT_OK(dokun(b));
    back();
    back();
    EXPECT_FALSE(m->tiklanabilir);
    // Succeeds only when tiklanabilir is true again, so it also proves that the judging, not the
    // refusal, reopens the board.
    ASSERT_OK(yargiBekle());
}

// A child who turns cards it has not seen yet and remembers every picture it has seen.
TEST_F(HafizaOyunuTest, AChildPlaysAllThreeBoardsByTouch) {
    int dokunus = 0;
    double t0 = engine::time().now();
    // The cap on touches ends a game that makes no progress. A perfect run needs 28 touches, one
    // for each card of the three boards.
    while (ekran::Oku() != ekran::BitisEkrani && dokunus < 400) {
        int adet = m->tur;
        // What the child remembers: picture to the cards seen with it. It is made anew for each
        // board, as is the set of cards already matched.
        std::map<std::string, std::vector<Object*>> gorulen;
        std::set<Object*> bulunan;
        auto ac = [&](Object* k) {
            ASSERT_OK(dokun(k));
            ++dokunus;
            ASSERT_OK(waitUntil([&] { return h(k).Aci() == 180.f; }, 3, "card open"));
            auto& g = gorulen[resim(k)];
            // A card turned again must not be listed twice, or one card alone would look like a
            // whole pair.
            if (std::find(g.begin(), g.end(), k) == g.end()) g.push_back(k);
        };
        while (m->tur == adet && m->sayac > 0) {
            // A pair already seen whole: take it.
            Object* x = nullptr;
            Object* y = nullptr;
            for (auto& [r, ks] : gorulen)
                if (ks.size() == 2 && !bulunan.count(ks[0])) { x = ks[0]; y = ks[1]; }
            if (x) {
                ac(x);
                ac(y);
            } else {
                // Takes the first card never seen. One must exist: pairs remain and none of them
                // is fully seen, so at least one of their cards is still unknown.
                for (Object* k : m->Kartlar(adet))
                    if (!bulunan.count(k) && !x && std::none_of(gorulen.begin(), gorulen.end(), [&](auto& e) {
                            return std::find(e.second.begin(), e.second.end(), k) != e.second.end();
                        }))
                        x = k;
                ASSERT_NE(x, nullptr);
                ac(x);
                auto& g = gorulen[resim(x)];
                // The card just turned completes a picture seen before, so its partner is known.
                // Otherwise the partner is itself unseen, and a second unknown card is there to
                // try.
                if (g.size() == 2) y = g[0] == x ? g[1] : g[0];
                else
                    for (Object* k : m->Kartlar(adet))
                        if (!bulunan.count(k) && k != x && !y && std::none_of(gorulen.begin(), gorulen.end(), [&](auto& e) {
                                return std::find(e.second.begin(), e.second.end(), k) != e.second.end();
                            }))
                            y = k;
                ASSERT_NE(y, nullptr);
                ac(y);
            }
            bool cift = resim(x) == resim(y);
            ASSERT_OK(yargiBekle());
            if (cift) bulunan.insert({x, y});
            wait(0.3);   // a child looks before the next card
        }
        ASSERT_OK(waitUntil([&] { return m->tur != adet || ekran::Oku() == ekran::GeciciAn ||
                                         ekran::Oku() == ekran::BitisEkrani; }, 5, "next board"));
        // The outer loop ends only at BitisEkrani, so the short state before it is waited out here
        // instead of starting another round on a board with no pairs left.
        if (ekran::Oku() == ekran::GeciciAn) ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 5, "finish"));
    }
    ASSERT_OK(expectState(ekran::BitisEkrani));
    EXPECT_TRUE(m->dortluTamamlandi && m->sekizliTamamlandi && m->onaltiliTamamlandi);
    RecordProperty("touches", dokunus);
    RecordProperty("seconds", std::to_string(engine::time().now() - t0));
    // The finish panel's button leaves for the hub.
    wait(1);   // the panel has opened
    ASSERT_OK(tap("Evet"));
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));
}
