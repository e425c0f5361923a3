// The voice of what a child meets, heard through the real scenes: each panel says its question
// when it opens, a held button its label, a narrator button all of it; messages, permission
// explanations and names are said; the voice channel plays one clip at a time; the music ducks
// under it and comes back. What plays is read from dump-scene, as a reviewer would read it.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "frame/MiniOyun.h"
#include "games/action/landing/IndirilecekUzayGemisi.h"
#include "games/creative/learn/OgrenOyunuYonetim.h"
#include "shell/Metinler.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "shell/SesYonetimi.h"
#include "shell/Seslendirici.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// One object's line of dump-scene (each object stands on a line of its own).
std::string dumpSatiri(const std::string& json, const std::string& ad) {
    std::istringstream in(json);
    const std::string aranan = "{\"name\": \"" + ad + "\"";
    for (std::string satir; std::getline(in, satir);)
        if (satir.find(aranan) != std::string::npos) return satir;
    return {};
}
// A list field of that line, as its raw text ("[\"voice/X.wav\"]").
std::string alan(const std::string& satir, const std::string& ad) {
    size_t i = satir.find("\"" + ad + "\": ");
    if (i == std::string::npos) return {};
    i += ad.size() + 4;
    size_t son = satir[i] == '[' ? satir.find(']', i) + 1 : satir.find_first_of(",}", i);
    return satir.substr(i, son - i);
}
std::string dunya(float x, float y) {
    char b[64];
    std::snprintf(b, sizeof b, "world:%.4f,%.4f", x, y);
    return b;
}
float sayi(const std::string& satir, const std::string& ad) {
    std::string s = alan(satir, ad);
    return s.empty() ? -1.f : std::stof(s);
}

class Seslendirme : public GameTest {
protected:
    SesYonetimi* ses = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        seslendirici::Unut();
    }
    // A mini-game with its narration told, the planet entered, the change of scene over.
    void oyun(const std::string& sahne, const char* anlatimAnahtari) {
        start("Menu");
        frames(2);
        prefs().setInt(tercih::GirisElYardim, 1);   // no first-run words on the menu
        prefs().setString(anlatimAnahtari, tercih::Anlatildi);
        ASSERT_OK(setPlanet("MARS"));
        ASSERT_OK(loadScene(sahne));
        ASSERT_OK(waitScene(sahne, 10));
        ASSERT_OK(waitUntil([] { return !SahneYuklemeYonetimi::ornek->degisiyor(); }, 10, "the change to end"));
        ses = SesYonetimi::Bul();
        ASSERT_NE(ses, nullptr);
        sesBitsin();
    }
    // The landing game's own loss when the gauge runs dry ("YAKITIN BİTTİ!").
    void yakitiBitir() {
        auto* gemi = World::findComponent<IndirilecekUzayGemisi>();
        ASSERT_NE(gemi, nullptr);
        gemi->BenzinBitti();
        ASSERT_OK(waitPref(ekran::Anahtar, ekran::KaybettinEkran, 5));
    }
    // The hub of `gezegen` after the first visit ever; `once` sets what the visit brings.
    template <class F>
    void hub(const std::string& gezegen, F once) {
        start("Menu");
        frames(2);
        prefs().setString(tercih::GezegenIciAnlatim, tercih::Anlatildi);
        once();
        ses = SesYonetimi::Bul();
        ASSERT_OK(setPlanet(gezegen));
        ASSERT_OK(loadScene("GezegenIci"));
        ASSERT_OK(waitScene("GezegenIci", 10));
    }
    void sesBitsin() { ASSERT_OK(waitUntil([&] { return !ses->KonusuyorMu(); }, 30, "the voice to end")); }

    std::string satir(const std::string& ad) { return dumpSatiri(sceneJson(), ad); }
    // The clips the voice channel plays now, as dump-scene lists them.
    std::string sesteki() { return alan(satir("pofitoAnlaticiSesKaynak"), "soundClips"); }
    static std::string klip(const std::string& anahtar) { return "[\"" + metin::SesDosyasi(anahtar) + "\"]"; }

    // Waits until the voice plays the clip of `anahtar` (never two clips at once on the way);
    // `onEk`: any clip whose key begins with it.
    ::testing::AssertionResult duyulur(const std::string& anahtar, double sure = 2.0, bool onEk = false) {
        std::string k = klip(anahtar);
        if (onEk) k = k.substr(0, k.rfind('.'));
        for (double t = 0; t < sure; t += 1.0 / 60) {
            std::string s = sesteki();
            if (onEk ? s.rfind(k, 0) == 0 : s == k) return ::testing::AssertionSuccess();
            if (s.find("\", \"") != std::string::npos) return ::testing::AssertionFailure() << "two voices: " << s;
            frames(1);
        }
        return ::testing::AssertionFailure() << "expected " << klip(anahtar) << ", the voice plays " << sesteki();
    }
    // The clips heard from now until the voice is silent, in order; fails on two at once.
    std::vector<std::string> duyulanlar(double sure = 30) {
        std::vector<std::string> out;
        for (double t = 0; t < sure; t += 1.0 / 60) {
            std::string s = sesteki();
            EXPECT_EQ(s.find("\", \""), std::string::npos) << "two voices at once: " << s;
            if (s != "[]" && (out.empty() || out.back() != s)) out.push_back(s);
            if (!ses->KonusuyorMu()) break;
            frames(1);
        }
        return out;
    }
};

}  // namespace

// Each shared panel of the games, opened through its real control: the voice plays its
// question's clip, the music (where it plays on) is ducked about 9 dB while it speaks and back after it.
struct PanelDurumu {
    const char* sahne;
    const char* anlatimAnahtari;
    const char* ac;             // the button that opens it ("" = lose by doing nothing)
    const char* ilkAnahtar;     // the first text it says
    bool onEk = false;          // ... or the first part of its key
    bool muzikKalir = true;     // the game music plays on behind it (losing fades it out)
};

class PanelSoyler : public Seslendirme, public ::testing::WithParamInterface<PanelDurumu> {};

TEST_P(PanelSoyler, WhenItOpensAndTheMusicDucksUnderIt) {
    const PanelDurumu& d = GetParam();
    oyun(d.sahne, d.anlatimAnahtari);
    wait(0.5);   // the game music has faded in
    const std::string muzikAdi = "oyunMuzikSesKaynak";
    const float muzik = sayi(satir(muzikAdi), "soundVolume");
    ASSERT_GT(muzik, 0.1f);
    if (*d.ac) ASSERT_OK(tap(d.ac));
    else yakitiBitir();
    ASSERT_TRUE(duyulur(d.ilkAnahtar, 4, d.onEk));
    if (!d.muzikKalir) return;
    wait(0.3);
    EXPECT_NEAR(sayi(satir(muzikAdi), "soundVolume") / muzik, 0.35f, 0.02f) << "ducked under the voice";
    sesBitsin();
    wait(0.3);
    EXPECT_NEAR(sayi(satir(muzikAdi), "soundVolume"), muzik, 0.01f) << "back after it";
}

INSTANTIATE_TEST_SUITE_P(
    Paneller, PanelSoyler,
    ::testing::Values(PanelDurumu{"AtestenKacmaOyunu", tercih::AtestenKacmaOyunuAnlatim, "PauseDugmesineBasildi", "PauseSorusu"},
                      PanelDurumu{"AtestenKacmaOyunu", tercih::AtestenKacmaOyunuAnlatim, "GeriDugmesineBasildi", "CikisSorusu"},
                      // the landing ship runs out of fuel
                      PanelDurumu{"GezegeneIndirOyunu", "GezegeneİndirOyunuAnlatım", "", "Neden", true, false}),
    [](const auto& i) { return std::string(i.param.ilkAnahtar); });

TEST_F(Seslendirme, TheLosePanelSaysWhyFirstInSentenceCaseThenItsQuestion) {
    oyun("GezegeneIndirOyunu", "GezegeneİndirOyunuAnlatım");
    yakitiBitir();
    auto* m = World::findComponent<MiniOyun>();
    ASSERT_NE(m, nullptr);
    // The game words it in capitals; the panel shows the same words in sentence case first.
    const std::string oyunun = World::findIncludingInactive("bilgiYazi")->get<ui::Text>()->text;
    const std::string panelin = m->kaybetmeNedeniYazi->text;
    EXPECT_EQ(metin::BuyukHarf(panelin), oyunun);
    EXPECT_NE(panelin, oyunun);
    EXPECT_TRUE(m->kaybetmeResmi->object().activeInHierarchy()) << "a picture of what happened";
    const std::string anahtar = metin::AnahtariBul(panelin);
    ASSERT_FALSE(anahtar.empty()) << panelin;
    frames(2);   // the panel's first frame
    auto duyulan = duyulanlar();
    ASSERT_GE(duyulan.size(), 2u);
    EXPECT_EQ(duyulan[0], klip(anahtar));
    EXPECT_EQ(duyulan[1], klip("KaybettinSorusu"));
    EXPECT_TRUE(seslendirici::Sessizler().empty());
}

TEST_F(Seslendirme, TheFinishPanelSaysItsTitleAndTheStarAndShowsOneStar) {
    oyun("AtestenKacmaOyunu", tercih::AtestenKacmaOyunuAnlatim);
    auto* m = World::findComponent<MiniOyun>();
    m->oyunbitti = true;
    m->OyunBitti();
    ASSERT_OK(waitPref(ekran::Anahtar, ekran::BitisEkrani, 5));
    frames(2);   // the panel's first frame
    auto duyulan = duyulanlar();
    ASSERT_EQ(duyulan.size(), 2u);
    EXPECT_EQ(duyulan[0], klip("Bitti_AtestenKacmaOyunu"));
    EXPECT_EQ(duyulan[1], klip("BittiYildizKazandin"));
    // one star on screen: the panel's; the flying star has gone
    EXPECT_TRUE(m->yeniYildiz->activeInHierarchy());
    EXPECT_FALSE(m->kazanilmisYildiz->activeInHierarchy());
    EXPECT_FALSE(m->yildizAnimasyon->activeInHierarchy());
}

// Held a moment, a button says its label and the release chooses nothing; a quick tap still
// chooses at once.
TEST_F(Seslendirme, AHeldButtonSaysItsLabelAndItsReleaseChoosesNothing) {
    oyun("AtestenKacmaOyunu", tercih::AtestenKacmaOyunuAnlatim);
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    sesBitsin();
    ASSERT_OK(press("PauseKapat"));
    wait(0.3);
    EXPECT_EQ(sesteki(), "[]") << "not yet: a short press is a choice";
    wait(0.4);
    EXPECT_TRUE(duyulur("PauseDevam"));
    ASSERT_OK(release("PauseKapat"));
    frames(2);
    EXPECT_OK(expectState(ekran::OyunPauseEkran));
    EXPECT_OK(expectActive("pausePaneli"));
    frames(2);
    ASSERT_OK(tap("PauseKapat"));   // the button works again at once
    EXPECT_OK(expectState(ekran::Oyun));
}

// The narrator button of a panel: its question and then each choice, one after another,
// never two voices at once, also when it is tapped again halfway (the new replaces the old).
TEST_F(Seslendirme, ThePanelsNarratorButtonSaysTheQuestionAndEachChoiceInTurn) {
    oyun("AtestenKacmaOyunu", tercih::AtestenKacmaOyunuAnlatim);
    ASSERT_OK(tap("GeriDugmesineBasildi"));
    sesBitsin();
    ASSERT_OK(tap("Seslendir:cikisPaneli"));
    frames(1);
    EXPECT_TRUE(duyulur("CikisSorusu"));
    ASSERT_OK(tap("Seslendir:cikisPaneli"));
    auto duyulan = duyulanlar();
    EXPECT_EQ(duyulan, (std::vector<std::string>{klip("CikisSorusu"), klip("CikisKal"), klip("CikisCik")}));
}

// The same panel opened again within a few seconds is not said again; later it is.
TEST_F(Seslendirme, APanelOpenedAgainWithinFourSecondsIsNotSaidTwice) {
    oyun("AtestenKacmaOyunu", tercih::AtestenKacmaOyunuAnlatim);
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    ASSERT_TRUE(duyulur("PauseSorusu"));
    sesBitsin();
    ASSERT_OK(tap("PauseKapat"));
    frames(5);
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    frames(10);
    EXPECT_EQ(sesteki(), "[]");
    ASSERT_OK(tap("PauseKapat"));
    wait(4.2);
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    EXPECT_TRUE(duyulur("PauseSorusu"));
}

// The effects switch does not silence the voice, as it does not silence the narration.
TEST_F(Seslendirme, TheVoiceSpeaksWithTheEffectsOffAsTheNarrationDoes) {
    oyun("AtestenKacmaOyunu", tercih::AtestenKacmaOyunuAnlatim);
    ses->sesEfektleriAcik = false;
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    EXPECT_TRUE(duyulur("PauseSorusu"));
    EXPECT_NEAR(sayi(satir("pofitoAnlaticiSesKaynak"), "soundVolume"), 1.f, 1e-4);
}

// The menu: the first-run instruction, the quit question, each body's name while Pofito is
// held over it; the hub: the body's name when it opens; the grown-ups' gate: only its
// "ask a grown-up", never the sum.
TEST_F(Seslendirme, TheMenuSaysItsInstructionTheQuitQuestionAndTheNameOfTheBodyUnderPofito) {
    start("Menu");
    ses = SesYonetimi::Bul();
    EXPECT_TRUE(duyulur("MenuAciklama"));
    sesBitsin();
    back();
    EXPECT_TRUE(duyulur("CikisSorusu"));
    back();   // stays
    sesBitsin();
    // The figure is picked up 0.8 below its centre, where the drag's probe finds it.
    Vec3 p = World::find("Pofito")->position();
    ASSERT_OK(touchDown(dunya(p.x, p.y - 0.8f)));
    Vec3 g = World::find("GÜNEŞ")->position();
    ASSERT_OK(touchMove(dunya(g.x, g.y - 0.8f)));
    EXPECT_TRUE(duyulur("Ad_GUNES"));
    ASSERT_OK(touchUp());
    ASSERT_OK(waitScene("GezegenIci", 10));
    EXPECT_TRUE(seslendirici::Sessizler().empty());
}

TEST_F(Seslendirme, TheHubSaysTheBodysNameWhenItOpensAfterTheFirstVisit) {
    hub("SATÜRN", [] {});
    EXPECT_TRUE(duyulur("Ad_SATURN", 3));
}

TEST_F(Seslendirme, TheGrownUpsGateSaysAskAGrownUpAndNotTheSum) {
    start("Menu");
    frames(2);
    prefs().setInt(tercih::GirisElYardim, 1);
    ses = SesYonetimi::Bul();
    sesBitsin();
    ASSERT_OK(tap("OyVer"));
    auto duyulan = duyulanlar();
    EXPECT_EQ(duyulan, (std::vector<std::string>{klip("EbeveynKapisiBaslik")}));
}

// Messages: the permission explanation when its prompt opens, the result toast of a save.
TEST_F(Seslendirme, ThePermissionExplanationAndTheSavedToastAreSaid) {
    oyun("BoyamaOyunuYonetim", tercih::BoyamaOyunuAnlatim);
    ASSERT_OK(tap("FotoKaydet"));
    EXPECT_TRUE(duyulur("IzinFotoIlk"));
    sesBitsin();
    ASSERT_OK(tap("AnladimTiklandi"));
    ASSERT_OK(waitPref(tercih::FotoKaydetmeBilgi, "-1", 5));
    EXPECT_TRUE(duyulur("Kaydedildi", 3));
    EXPECT_TRUE(seslendirici::Sessizler().empty());
}

// The medal film's words are said while it plays, one after the other.
TEST_F(Seslendirme, TheMedalFilmsWordsAreSaidWhileItPlays) {
    hub("MARS", [] {
        prefs().setInt("MARS", 5);   // and a star just won: the fifth, with no medal yet
        OyunYonetimi::Bul()->yildizaldi = true;
    });
    ASSERT_TRUE(duyulur("FilmTebrikler", 5));
    auto duyulan = duyulanlar();
    EXPECT_EQ(duyulan, (std::vector<std::string>{klip("FilmTebrikler"), klip("FilmMadalya")}));
}

// A learn fact is speech on the game's own channel: the music ducks under it as under the
// voice, a fact asked for stops the narrator's words, and the exit question asked meanwhile
// holds the fact while it is said (never two voices), the fact going on after it while the
// question waits (play goes on behind it).
TEST_F(Seslendirme, ALearnFactDucksTheMusicAndWaitsForAPanelsWords) {
    oyun("OgrenOyunuYonetim", tercih::OgrenOyunuAnlatim);
    wait(0.5);
    std::string muzikAdi = "oyunMuzikSesKaynak";
    if (sayi(satir(muzikAdi), "soundVolume") < 0.1f) muzikAdi = "anaMuzikSesKaynak";
    const float muzik = sayi(satir(muzikAdi), "soundVolume");
    ASSERT_GT(muzik, 0.1f) << "some music plays behind the game";
    auto* m = World::findComponent<OgrenOyunuYonetim>();
    ASSERT_NE(m, nullptr);
    ASSERT_OK(tap("DugmeTiklandi:1"));
    wait(0.3);
    ASSERT_TRUE(m->ogrenSesKaynak->isPlaying());
    EXPECT_NEAR(sayi(satir(muzikAdi), "soundVolume") / muzik, 0.35f, 0.02f) << "ducked under the fact";

    ASSERT_OK(tap("GeriDugmesineBasildi"));
    ASSERT_TRUE(duyulur("CikisSorusu"));
    frames(2);
    EXPECT_TRUE(m->ogrenSesKaynak->isPaused()) << "the fact holds while the question is said";
    sesBitsin();
    frames(2);
    EXPECT_TRUE(m->ogrenSesKaynak->isPlaying()) << "the fact goes on after the question";
    EXPECT_OK(expectActive("cikisPaneli"));
    ASSERT_OK(waitUntil([&] { return !m->ogrenSesKaynak->isPlaying(); }, 30, "the fact to end"));
    wait(0.3);
    EXPECT_NEAR(sayi(satir(muzikAdi), "soundVolume"), muzik, 0.01f) << "back after it";
}
