// The six flight and action games measured as a child's finger meets them, from the scene dump,
// on a 16:9 screen, a 4:3 tablet and a 20:9 phone: every button and every thing aimed at is big
// enough to touch and to see, and after a minute of play no hazard lies under a button.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "games/action/flappy/FlappyDokunmaKontrol.h"
#include "games/action/flappy/FlappySpaceshipOyunu.h"
#include "games/action/ortak/KacmaOyunu.h"
#include "games/action/ortak/UzayGemisi.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"
#include "support/HedefOlcumu.h"

using namespace engine;

namespace {

struct Oyun {
    const char* sahne;
    const char* anlatim;                 // its narration-once key, stored as told
    std::vector<const char*> dugmeler;   // what a finger presses
    std::vector<const char*> tehlikeler; // name prefixes of what must never lie under a button
};

const std::vector<const char*> kUst = {"GeriDugmesineBasildi", "AnlatDugme"};

std::vector<const char*> ile(std::vector<const char*> a, std::initializer_list<const char*> b) {
    a.insert(a.end(), b);
    return a;
}

const std::vector<Oyun>& Oyunlar() {
    static const std::vector<Oyun> o = {
        {"AtestenKacmaOyunu", tercih::AtestenKacmaOyunuAnlatim,
         ile(kUst, {"PauseDugmesineBasildi", "KontrolDegistir", "YukariDugmesineBasildi", "AsagiDugmesineBasildi"}),
         {"Ates", "BuyukAtes", "parca"}},
        {"GokTaslarindanKacmaOyunu", tercih::GokTaslarindanKacmaOyunuAnlatim,
         ile(kUst, {"PauseDugmesineBasildi", "KontrolDegistir", "SolDugmesineBasildi", "SagDugmesineBasildi"}),
         {"GokTasi", "DevGokTasi"}},
        {"FlappySpaceshipOyunu", tercih::FlappyOyunuAnlatim, ile(kUst, {"PauseDugmesineBasildi"}),
         {"ust1", "ust2", "ust3", "ust4", "alt1", "alt2", "alt3", "alt4", "kapak"}},
        {"GezegeneIndirOyunu", tercih::GezegeneIndirOyunuAnlatim,
         ile(kUst, {"PauseDugmesineBasildi", "SolDugmesineBasildi", "SagDugmesineBasildi", "GazDugmesineBasildi"}), {}},
        {"GezegenKorumaOyunu", tercih::GezegenKorumaOyunuAnlatim, ile(kUst, {"PauseDugmesineBasildi"}),
         {"GokTasi", "DevGokTasi"}},
        {"TasToplamaOyunuKontrol", tercih::TasToplamaOyunuAnlatim,
         ile(kUst, {"SolBasildi", "SagBasildi", "KolDugmesiBasildi"}), {"Tas1", "Tas2", "Tas3", "Tas4"}},
    };
    return o;
}

class HedefTablosu : public GameTest {
protected:
    bool acik_ = false;
    void oyunuAc(const Oyun& o, hedef::Ekran e) {
        if (acik_) engine::automation::endSession();
        acik_ = true;
        cfg.width = e.w, cfg.height = e.h;
        start("");
        prefs().setString(o.anlatim, tercih::Anlatildi);
        ASSERT_OK(loadScene(o.sahne));
        ASSERT_OK(waitUntil([] {
            return ekran::Oku() == ekran::Oyun && !(SahneYuklemeYonetimi::ornek && SahneYuklemeYonetimi::ornek->degisiyor());
        }, 10, "play"));
        frames(2);
    }
    hedef::Sahne olc() {
        std::string hata;
        hedef::Sahne s = hedef::SahneyiOku(sceneJson(), &hata);
        EXPECT_FALSE(s.empty()) << hata;
        return s;
    }
    // The game's own controls that are shown (an overlay's buttons stand over a still game).
    static std::vector<const hedef::SahneNesnesi*> tumDugmeler(const hedef::Sahne& s, const Oyun& o) {
        std::vector<const hedef::SahneNesnesi*> l;
        for (const char* ad : o.dugmeler)
            for (const auto* n : hedef::Bul(s, ad))
                if (n->hitRect) l.push_back(n);
        return l;
    }
    static std::vector<const hedef::SahneNesnesi*> tehlikeler(const hedef::Sahne& s, const Oyun& o) {
        std::vector<const hedef::SahneNesnesi*> l;
        for (const char* onEk : o.tehlikeler)
            for (const auto* n : hedef::Bul(s, onEk, true))
                if (n->ekranRect && !n->bilesenVar("Button")) l.push_back(n);
        return l;
    }
    // Keeps the hazards coming through the minute: the dodging games' rounds do not end and
    // their ship knocks nothing away; flappy's ship flies off and meets no pillar.
    void bitmesin() {
        for (KacmaOyunu* k : World::findComponents<KacmaOyunu>()) {
            k->mesafe = 1e6f;
            if (k->uzayGemisi) k->uzayGemisi->object().tag = "";
        }
        if (auto* f = World::findComponent<FlappySpaceshipOyunu>()) {
            if (auto* d = f->oyuncu->get<FlappyDokunmaKontrol>()) d->setEnabled(false);
            ASSERT_OK(tap("screen:0.15,0.5"));
            ASSERT_TRUE(f->basladi);
            // It hangs where it is while the course goes by.
            if (auto* rb = f->oyuncu->get<Rigidbody2D>()) rb->setSimulated(false);
            frames(1);
            ASSERT_TRUE(f->basladi);
        }
    }
};

}  // namespace

// Every button of the six games: its touch area at least 8 % of the short side, drawn at least 6 %.
TEST_F(HedefTablosu, EveryButtonIsFingerSizedAtEveryAspect) {
    for (const Oyun& o : Oyunlar())
        for (const hedef::Ekran& e : hedef::UcEkran()) {
            SCOPED_TRACE(std::string(o.sahne) + " at " + e.ad());
            ASSERT_NO_FATAL_FAILURE(oyunuAc(o, e));
            hedef::Sahne s = olc();
            for (const char* ad : o.dugmeler) {
                auto l = hedef::Bul(s, ad);
                ASSERT_EQ(l.size(), 1u) << ad;
                EXPECT_EQ(hedef::ParmakBoyu(*l[0], e), "");
            }
            // No two buttons share a touch area.
            EXPECT_EQ(hedef::BirbirineDegmez(tumDugmeler(s, o), true), "");
        }
}

// What a child aims at: defence's meteors, the landing pad (seen from high up, its platform as
// wide as a target), and the rover's rocks and the bay they go into.
TEST_F(HedefTablosu, WhatIsAimedAtIsBigEnough) {
    for (const hedef::Ekran& e : hedef::UcEkran()) {
        SCOPED_TRACE(e.ad());
        ASSERT_NO_FATAL_FAILURE(oyunuAc(Oyunlar()[4], e));
        wait(6);   // some meteors on their way down
        hedef::Sahne s = olc();
        auto taslar = hedef::Bul(s, "GokTasi", true);
        ASSERT_FALSE(taslar.empty());
        for (const auto* t : taslar) EXPECT_EQ(hedef::ParmakBoyu(*t, e), "");

        ASSERT_NO_FATAL_FAILURE(oyunuAc(Oyunlar()[3], e));
        s = olc();
        auto resim = hedef::Bul(s, "pistResmi"), pist = hedef::Bul(s, "pist");
        ASSERT_EQ(resim.size(), 1u);
        ASSERT_EQ(pist.size(), 1u);
        ASSERT_TRUE(resim[0]->ekranRect && pist[0]->hitRect);
        EXPECT_GE(resim[0]->ekranRect->kisa(), hedef::kCizimOrani * e.kisaKenar());
        EXPECT_GE(pist[0]->hitRect->w, hedef::kDokunmaOrani * e.kisaKenar());

        ASSERT_NO_FATAL_FAILURE(oyunuAc(Oyunlar()[5], e));
        wait(2);   // the first rock lies on the ground ahead
        s = olc();
        std::vector<const hedef::SahneNesnesi*> kayalar;
        for (const char* ad : Oyunlar()[5].tehlikeler)
            for (const auto* t : hedef::Bul(s, ad, true)) kayalar.push_back(t);
        ASSERT_FALSE(kayalar.empty());
        for (const auto* t : kayalar) EXPECT_EQ(hedef::ParmakBoyu(*t, e), "");
        // The bay: its trigger is where a rock counts, its front panel what is drawn of it.
        auto bagaj = hedef::Bul(s, "bagajAlani"), bagajOnu = hedef::Bul(s, "bagajOnu");
        ASSERT_EQ(bagaj.size(), 1u);
        ASSERT_EQ(bagajOnu.size(), 1u);
        EXPECT_EQ(hedef::ParmakBoyu(*bagaj[0], e, bagajOnu[0]), "");
    }
}

// A minute of play, watched every half second: no meteor, fireball, storm, pillar or rock lies
// under a button. One test a game, so that they run side by side.
class TehlikeTablosu : public HedefTablosu, public ::testing::WithParamInterface<int> {};

TEST_P(TehlikeTablosu, NoHazardLiesUnderAButtonThroughAMinuteOfPlay) {
    const Oyun& o = Oyunlar()[size_t(GetParam())];
    ASSERT_FALSE(o.tehlikeler.empty());
    for (const hedef::Ekran& e : hedef::UcEkran()) {
        SCOPED_TRACE(std::string(o.sahne) + " at " + e.ad());
        ASSERT_NO_FATAL_FAILURE(oyunuAc(o, e));
        ASSERT_NO_FATAL_FAILURE(bitmesin());
        int gorulen = 0;
        std::string ortusen;
        for (int adim = 0; adim < 120 && ortusen.empty(); ++adim) {
            wait(0.5);
            hedef::Sahne s = olc();
            auto t = tehlikeler(s, o);
            gorulen += int(t.size());
            ortusen = hedef::Ortusenler(t, tumDugmeler(s, o), false);
        }
        EXPECT_GT(gorulen, 0) << "nothing came: the check saw nothing";
        EXPECT_EQ(ortusen, "");
    }
}

// Landing has no hazards.
INSTANTIATE_TEST_SUITE_P(AltiOyun, TehlikeTablosu, ::testing::Values(0, 1, 2, 4, 5),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(Oyunlar()[size_t(i.param)].sahne); });
