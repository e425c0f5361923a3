// The learn game through its real scene: buttons light one after another, facts are typed in
// Turkish capitals while they are read, the fourth ends the game with the learn star.
#include <filesystem>

#include "engine/audio/SoundSource.h"
#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "games/creative/learn/OgrenDugme.h"
#include "games/creative/learn/OgrenOyunuYonetim.h"
#include "planets/Gezegen.h"
#include "shell/Metinler.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class Ogren : public GameTest {
protected:
    OgrenOyunuYonetim* m = nullptr;

    void ac(const std::string& gezegen, bool anlatildi = true) {
        start("Menu");   // the run's services first: the planet is read when the game starts
        frames(2);
        if (anlatildi) prefs().setString(tercih::OgrenOyunuAnlatim, tercih::Anlatildi);
        ASSERT_OK(setPlanet(gezegen));
        ASSERT_OK(loadScene("OgrenOyunuYonetim"));
        ASSERT_OK(waitScene("OgrenOyunuYonetim", 10));
        ASSERT_OK(waitUntil([] { return !SahneYuklemeYonetimi::ornek->degisiyor(); }, 10, "the change to end"));
        m = World::findComponent<OgrenOyunuYonetim>();
        ASSERT_NE(m, nullptr);
    }
    OgrenDugme* dugme(int i) const {
        Object* d[4] = {m->d1, m->d2, m->d3, m->d4};
        return d[i]->get<OgrenDugme>();
    }
    std::vector<bool> yanan() const {
        std::vector<bool> v;
        for (int i = 0; i < 4; ++i) v.push_back(dugme(i)->aktif);
        return v;
    }
    const OgrenSinif& cumle(int i) const { return m->gezegen->get<Gezegen>()->ogrenCumleler[size_t(i)]; }
    bool sesCaliyor() const { return m->ogrenSesKaynak->isPlaying(); }
    std::string dugmeAdi(int n) const { return "DugmeTiklandi:" + std::to_string(n); }
};

}  // namespace

TEST_F(Ogren, ChildHearsAllFourFactsAndWinsTheLearnStar) {
    ac("MARS", false);
    // The narration comes first; then only the first button is lit.
    EXPECT_OK(expectInactive("yaziKutusu"));   // no empty fact box under the narration
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 40, "the narration to end"));
    EXPECT_EQ(yanan(), (std::vector<bool>{true, false, false, false}));
    EXPECT_TRUE(dugme(0)->efekt->activeInHierarchy());
    for (int i = 1; i <= 4; ++i) {
        ASSERT_OK(waitUntil([&] { return dugme(i - 1)->aktif; }, 30, "button " + std::to_string(i) + " to light"));
        ASSERT_OK(tap(dugmeAdi(i)));
        frames(2);
        EXPECT_TRUE(sesCaliyor()) << i;
        EXPECT_OK(expectActive("yaziKutusu"));
    }
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 40, "the finish screen"));
    EXPECT_EQ(prefs().getInt("MARS", 0), 1);
    EXPECT_TRUE(prefs().has(std::string("MARS") + tercih::OgrenOyunu));
    EXPECT_EQ(yanan(), (std::vector<bool>{true, true, true, true}));
    EXPECT_OK(expectActive("GeriDugmesineBasildi"));   // no control is hidden at the finish
}

TEST_F(Ogren, ADarkButtonDoesNothing) {
    ac("VENÜS");
    ASSERT_OK(tap(dugmeAdi(3)));
    frames(5);
    EXPECT_EQ(m->yazi->text, "");
    EXPECT_FALSE(sesCaliyor());
    EXPECT_EQ(yanan(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(Ogren, TheLitButtonReplaysAndTheNextLightsOnlyWhenTheVoiceHasEnded) {
    ac("JÜPİTER");
    const std::string tam = metin::BuyukHarf(Kirp(cumle(0).cumle));
    ASSERT_OK(tap(dugmeAdi(1)));
    ASSERT_OK(waitUntil([&] { return m->yazi->text == tam; }, 20, "the whole fact typed"));
    ASSERT_TRUE(sesCaliyor()) << "the voice outlasts the typing for this fact";
    EXPECT_FALSE(dugme(1)->aktif);
    // Touching it again starts the fact from its first letter; nothing new lights meanwhile.
    ASSERT_OK(tap(dugmeAdi(1)));
    frames(2);
    EXPECT_LT(m->yazi->text.size(), tam.size());
    EXPECT_FALSE(dugme(1)->aktif);
    ASSERT_OK(waitUntil([&] { return !sesCaliyor(); }, 20, "the voice to end"));
    frames(2);
    EXPECT_TRUE(dugme(1)->aktif);
    EXPECT_TRUE(dugme(1)->efekt->activeInHierarchy());
    EXPECT_FALSE(dugme(2)->aktif);
}

TEST_F(Ogren, WithAShortVoiceTheNextWaitsForTheTyping) {
    ac("MARS");
    // A voice much shorter than the typing: the next button must still wait for the last letter.
    m->gezegen->get<Gezegen>()->ogrenCumleler[0].cumleses = AudioClip::load("sfx/dugme_tik.ogg");
    const std::string tam = metin::BuyukHarf(Kirp(cumle(0).cumle));
    ASSERT_OK(tap(dugmeAdi(1)));
    ASSERT_OK(waitUntil([&] { return !sesCaliyor(); }, 5, "the short voice to end"));
    EXPECT_NE(m->yazi->text, tam);
    EXPECT_FALSE(dugme(1)->aktif);
    ASSERT_OK(waitUntil([&] { return m->yazi->text == tam; }, 20, "the whole fact typed"));
    ASSERT_OK(waitUntil([&] { return dugme(1)->aktif; }, 1, "the next button right after the typing"));
}

TEST_F(Ogren, FactsAreShownInTurkishCapitalsWithoutSurroundingSpaces) {
    ac("MARS");
    m->gezegen->get<Gezegen>()->ogrenCumleler[0].cumle = "  ılık bir gün, iğne ve çiçek  ";
    ASSERT_OK(tap(dugmeAdi(1)));
    ASSERT_OK(waitUntil([&] { return m->yazi->text == "ILIK BİR GÜN, İĞNE VE ÇİÇEK"; }, 20, "the capitals"));
}

TEST_F(Ogren, BackLeavesAtOnceWhenTheStarIsWonAndAsksOtherwise) {
    ac("AY");
    ASSERT_OK(tap(dugmeAdi(1)));
    back();
    frames(2);
    EXPECT_OK(expectState(ekran::OyunCikisEkran));
    EXPECT_OK(expectActive("cikisPaneli"));
    // Play goes on behind the question: the fact is still being typed.
    size_t once = m->yazi->text.size();
    wait(0.8);
    EXPECT_EQ(engine::time().scale(), 1.f);
    EXPECT_GT(m->yazi->text.size(), once);
    back();   // the back key answers "no"
    frames(2);
    EXPECT_OK(expectState(ekran::Oyun));

    prefs().setString(std::string("AY") + tercih::OgrenOyunu, tercih::BirKereYildizVerildi);
    ASSERT_OK(click("GeriDugmesineBasildi"));
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));
}

TEST(OgrenIcerik, EveryBodyHasFourFactsWithTheirVoices) {
    for (int i = 0; i < 12; ++i) {
        const char* ad = GezegenDosyaAdi(gezegenisimleri(i));
        for (int n = 1; n <= 4; ++n) {
            std::string anahtar = std::string("ogren_") + ad + "_" + std::to_string(n);
            EXPECT_FALSE(metin::Metin("ogren", anahtar).empty()) << anahtar;
            EXPECT_TRUE(std::filesystem::exists(assetPath(metin::SesDosyasi(anahtar)))) << anahtar;
        }
    }
}
