// The planet hub through its real scene: narration once ever, the new star, the medal with its
// film, the games panel and the back key.
#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"
#include "hub/GezegenIciYonetim.h"
#include "frame/MiniOyunTanimi.h"
#include "hub/GezegenOyunlari.h"
#include "hub/GezegenPaneliYildiz.h"
#include "hub/PofitoTik.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "shell/SesYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class Hub : public GameTest {
protected:
    OyunYonetimi* oyun = nullptr;
    GezegenIciYonetim* hub = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        start("Menu");
        frames(2);
        oyun = OyunYonetimi::Bul();
        ASSERT_NE(oyun, nullptr);
    }
    // Enters a planet's hub as the menu does and waits until the change has finished.
    void gir(const std::string& gezegen) {
        ASSERT_OK(setPlanet(gezegen));
        ASSERT_OK(loadScene("GezegenIci"));
        ASSERT_OK(waitScene("GezegenIci", 10));
        hub = World::findComponent<GezegenIciYonetim>();
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(hub->started());
    }
    void menuye() {
        ASSERT_OK(loadScene("Menu"));
        ASSERT_OK(waitScene("Menu", 10));
        degisimBitsin();
    }
    void degisimBitsin() {
        ASSERT_OK(waitUntil([] { return !SahneYuklemeYonetimi::ornek->degisiyor(); }, 10, "the change to end"));
    }
    int doluYildiz() const {
        int n = 0;
        for (Object* y : hub->yildizlar) n += y->get<GezegenPaneliYildiz>()->doluMu() ? 1 : 0;
        return n;
    }
    bool anlatildi() const { return prefs().has(tercih::GezegenIciAnlatim); }
    void anlatimiAtla() { prefs().setString(tercih::GezegenIciAnlatim, tercih::Anlatildi); }
    automation::Result anlatimBitsin() {
        return waitUntil([this] { return !hub->Anlatiyor(); }, 40, "the narration to end");
    }
};

}  // namespace

TEST_F(Hub, FirstVisitEverNarratesOnceAndLaterVisitsLetTheButtonReplayAtOnce) {
    gir("MARS");
    EXPECT_OK(expectText("gezegenAdiYazi", "MARS"));
    EXPECT_OK(expectActive("MARS"));
    EXPECT_OK(expectInactive("VENÜS"));
    EXPECT_TRUE(hub->Anlatiyor());
    EXPECT_OK(expectState(ekran::PofitoAnlatiyor));
    EXPECT_OK(expectActive("sabitanlaticiPanel"));
    EXPECT_FALSE(hub->anlaticiPofitoDugme->tiklanabilir);
    EXPECT_FALSE(anlatildi());
    // The typewriter shows part of the text, then all of it, and its letter sound stops then.
    wait(1.0);
    std::string yazi = hub->sabitAnlatimYazi->text;
    EXPECT_FALSE(yazi.empty());
    EXPECT_LT(yazi.size(), hub->gezegenIciFullText.size());
    EXPECT_TRUE(hub->gezegenIciFullText.starts_with(yazi));
    EXPECT_TRUE(hub->harfSesKaynak->isPlaying());
    ASSERT_OK(waitUntil([&] { return hub->sabitAnlatimYazi->text == hub->gezegenIciFullText; }, 30, "the whole text"));
    ASSERT_TRUE(hub->Anlatiyor()) << "the voice outlasts the typing";
    EXPECT_OK(waitUntil([&] { return !hub->harfSesKaynak->isPlaying(); }, 0.2, "the letter sound to stop"));
    EXPECT_EQ(hub->sabitAnlatimYazi->text, hub->gezegenIciFullText);

    ASSERT_OK(anlatimBitsin());
    EXPECT_FALSE(hub->harfSesKaynak->isPlaying());
    EXPECT_OK(expectPref(tercih::GezegenIciAnlatim, tercih::Anlatildi));
    EXPECT_OK(expectState(ekran::GezegenEkran));
    EXPECT_OK(expectInactive("sabitanlaticiPanel"));
    EXPECT_TRUE(hub->sabitAnlatimYazi->text.empty());
    EXPECT_TRUE(hub->anlaticiPofitoDugme->tiklanabilir);

    // Back to the menu, into another planet: no narration, and the button answers at once.
    back();
    ASSERT_OK(waitScene("Menu", 10));
    EXPECT_EQ(oyun->girilengezegenadi, "");
    degisimBitsin();
    gir("VENÜS");
    degisimBitsin();
    EXPECT_FALSE(hub->Anlatiyor());
    EXPECT_OK(expectState(ekran::GezegenEkran));
    EXPECT_TRUE(hub->anlaticiPofitoDugme->tiklanabilir);
    ASSERT_OK(click("AnlaticiPofitoDugme"));
    EXPECT_TRUE(hub->Anlatiyor());
    EXPECT_FALSE(hub->anlaticiPofitoDugme->tiklanabilir);
    EXPECT_OK(expectState(ekran::PofitoAnlatiyor));

    // A new run of the game remembers it too.
    restart("Menu");
    frames(2);
    oyun = OyunYonetimi::Bul();
    gir("AY");
    frames(1);
    EXPECT_FALSE(hub->Anlatiyor());
}

TEST_F(Hub, TheFigureAnswersOneTapPerVisit) {
    anlatimiAtla();
    gir("MARS");
    degisimBitsin();
    auto* tik = World::find("Pofito")->get<PofitoTik>();
    ASSERT_OK(tap("Pofito"));
    EXPECT_TRUE(hub->Anlatiyor());
    EXPECT_FALSE(tik->tiklanabilir);
    ASSERT_OK(anlatimBitsin());
    EXPECT_FALSE(hub->Anlatiyor());
    ASSERT_OK(tap("Pofito"));
    EXPECT_FALSE(hub->Anlatiyor());
}

// What the screen-state key reads when the narration ends depends on what came in front of it.
TEST_F(Hub, WhenTheNarrationEndsTheKeyNamesWhatIsInFront) {
    struct Durum {
        const char* ne;
        bool panelAc, panelKapat;
        const char* sonraDurum;
        bool dugmeAcik;
    } durumlar[] = {
        {"nothing opened", false, false, ekran::GezegenEkran, true},
        {"games panel still open", true, false, ekran::OyunlarEkran, false},
        {"games panel opened and closed", true, true, ekran::GezegenEkran, true},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        menuye();
        prefs().remove(tercih::GezegenIciAnlatim);
        gir("MARS");
        degisimBitsin();
        ASSERT_TRUE(hub->Anlatiyor());
        if (d.panelAc) {
            ASSERT_OK(click("OyunlarPaneliniAc"));
            EXPECT_OK(expectState(ekran::OyunlarEkran));
            EXPECT_OK(expectActive("oyunlarPaneli"));
            wait(0.5);   // the box pops open
        }
        if (d.panelKapat) {
            ASSERT_OK(click("OyunlarPaneliniKapat"));
            // Closing the panel brings the main view back, with the narrator still talking.
            EXPECT_OK(expectState(ekran::GezegenEkran));
            EXPECT_TRUE(hub->anlaticiPofitoDugme->tiklanabilir);
            EXPECT_TRUE(hub->Anlatiyor());
        }
        ASSERT_OK(anlatimBitsin());
        EXPECT_OK(expectState(d.sonraDurum));
        EXPECT_EQ(hub->anlaticiPofitoDugme->tiklanabilir, d.dugmeAcik);
        if (d.panelAc && !d.panelKapat) {
            back();   // the key reads "OyunlarEkran", so the back key closes the panel
            frames(1);
            EXPECT_OK(expectInactive("oyunlarPaneli"));
            EXPECT_OK(expectState(ekran::GezegenEkran));
            EXPECT_TRUE(hub->anlaticiPofitoDugme->tiklanabilir);
        }
    }
}

TEST_F(Hub, GamesPanelAndTheBackKey) {
    anlatimiAtla();
    gir("MARS");
    degisimBitsin();
    EXPECT_OK(expectInactive("oyunlarPaneli"));
    ASSERT_OK(click("OyunlarPaneliniAc"));
    EXPECT_OK(expectState(ekran::OyunlarEkran));
    EXPECT_OK(expectActive("oyunlarPaneli"));
    EXPECT_TRUE(World::find("oyunlarMenusu")->get<Animator>()->getBool("Acil"));
    EXPECT_FALSE(hub->anlaticiPofitoDugme->tiklanabilir);
    // Only Mars's group is shown; a button shows only when its scene is in the game.
    EXPECT_OK(expectActive("oyunlar_MARS"));
    EXPECT_EQ(World::find("oyunlar_VENÜS"), nullptr);
    Object* grup = World::find("oyunlar_MARS");
    ASSERT_NE(grup, nullptr);
    ASSERT_EQ(grup->children().size(), 7u);   // fire, landing, rocks, colouring, learn, memory, jigsaw
    for (Object* d : grup->children()) {
        std::string sahne = d->name.substr(std::string("OyunuAc:").size());
        EXPECT_EQ(d->activeSelf(), SceneManager::exists(sahne)) << d->name;
    }
    back();
    frames(1);
    EXPECT_OK(expectInactive("oyunlarPaneli"));
    EXPECT_OK(expectState(ekran::GezegenEkran));
    EXPECT_TRUE(hub->anlaticiPofitoDugme->tiklanabilir);
    back();
    ASSERT_OK(waitScene("Menu", 10));
    EXPECT_EQ(oyun->girilengezegenadi, "");
}

TEST_F(Hub, AGameButtonOpensItsSceneWithThePlanetStillEntered) {
    anlatimiAtla();
    gir("MARS");
    degisimBitsin();
    ASSERT_OK(click("OyunlarPaneliniAc"));
    wait(0.5);   // the box pops open
    ASSERT_OK(click("OyunuAc:AtestenKacmaOyunu"));
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));
    ASSERT_OK(waitScene("AtestenKacmaOyunu", 10));
    EXPECT_EQ(oyun->girilengezegenadi, "MARS");
}

// Every game the planets offer is in the game, and every planet offers at least five star
// categories, so every medal can be won.
TEST(GezegenOyunTablosu, EveryOfferedGameIsBuiltAndEveryMedalCanBeWon) {
    for (int i = 0; i < 12; ++i) {
        auto g = gezegenisimleri(i);
        EXPECT_GE(KazanilabilirYildiz(g), 5) << GezegenAdi(g);
        for (const auto& oyun : GezegenOyunlari(g)) {
            EXPECT_NE(MiniOyunlar::Bul(oyun), nullptr) << oyun;
            EXPECT_TRUE(SceneManager::exists(oyun)) << oyun;
        }
    }
    EXPECT_EQ(MiniOyunlar::Hepsi().size(), 12u);
}

// A planet with seven games still shows every button inside the games panel, none smaller than
// a finger needs.
TEST_F(Hub, SevenGamesFitInsideTheGamesPanel) {
    anlatimiAtla();
    gir("DÜNYA");
    degisimBitsin();
    ASSERT_OK(click("OyunlarPaneliniAc"));
    wait(0.6);
    Object* grup = World::find("oyunlar_DÜNYA");
    ASSERT_NE(grup, nullptr);
    int gorunen = 0;
    for (Object* d : grup->children()) {
        if (!d->activeSelf()) continue;
        ++gorunen;
        auto* r = d->get<ui::UiRect>();
        float yarim = r->size.x * 0.5f * d->localScale.x;
        EXPECT_GE(r->anchoredPosition.x - yarim, -700.f) << d->name;   // the panel is 1400 wide
        EXPECT_LE(r->anchoredPosition.x + yarim, 700.f) << d->name;
        EXPECT_GE(2 * yarim, 120.f) << d->name;
    }
    EXPECT_EQ(gorunen, 7);
}

// The hub's row has a slot for every star a planet can earn: Venus's five categories, and the
// Moon's six (rock collecting besides the shared games, colouring, learn, memory and jigsaw).
TEST_F(Hub, TheRowFitsEveryStarThePlanetCanEarn) {
    anlatimiAtla();
    gir("VENÜS");
    EXPECT_EQ(hub->yildizlar.size(), 5u);
    menuye();
    gir("AY");
    EXPECT_EQ(hub->yildizlar.size(), 6u);
}

TEST_F(Hub, ReturnAfterAFirstFinishShowsTheNewStarArriving) {
    anlatimiAtla();
    prefs().setInt("MARS", 3);
    oyun->yildizaldi = true;
    gir("MARS");
    auto* efekt = SesYonetimi::Bul()->efektlerSesKaynak;
    EXPECT_TRUE(efekt->isPlaying());   // the star sound, as the hub starts
    EXPECT_EQ(doluYildiz(), 2);
    EXPECT_OK(expectActive("korumaPanel"));
    EXPECT_EQ(World::find("yildizpatlama"), nullptr);
    // Patlat comes 1 s after the start.
    wait(0.9);
    EXPECT_EQ(doluYildiz(), 2);
    EXPECT_TRUE(oyun->yildizaldi);
    wait(0.15);
    EXPECT_EQ(doluYildiz(), 3);
    EXPECT_FALSE(oyun->yildizaldi);
    Object* patlama = World::find("yildizpatlama");
    ASSERT_NE(patlama, nullptr);
    ASSERT_NE(patlama->get<ParticleSystem>(), nullptr);
    Vec3 merkez = hub->yildizlar[2]->get<GezegenPaneliYildiz>()->merkez->position();
    EXPECT_NEAR(patlama->position().x, merkez.x, 1e-4);
    EXPECT_NEAR(patlama->position().y, merkez.y, 1e-4);
    EXPECT_NEAR(patlama->position().z, merkez.z - 1.f, 1e-4);
    // Touches come back 1 s after the burst.
    EXPECT_OK(expectActive("korumaPanel"));
    wait(0.9);
    EXPECT_OK(expectActive("korumaPanel"));
    wait(0.2);
    EXPECT_OK(expectInactive("korumaPanel"));
    EXPECT_OK(expectState(ekran::GezegenEkran));
    EXPECT_FALSE(oyun->madalyaaldi);
    EXPECT_FALSE(prefs().has("MARSMadalyon"));
}

TEST_F(Hub, TheFifthStarWithoutAMedalAwardsItPlaysTheFilmAndReturnsToTheMenu) {
    anlatimiAtla();
    prefs().setInt("MARS", 5);
    prefs().setInt(tercih::GezegenSiraNo, 2);
    oyun->yildizaldi = true;
    gir("MARS");
    degisimBitsin();
    auto* ses = SesYonetimi::Bul();
    const float muzik = ses->anaMuzikSesKaynak->volume();
    wait(1.05);   // Patlat
    EXPECT_EQ(doluYildiz(), 5);
    EXPECT_OK(expectPref("MARSMadalyon", "2"));
    EXPECT_OK(expectPref(tercih::GezegenSiraNo, "3"));
    EXPECT_TRUE(oyun->madalyaaldi);
    EXPECT_EQ(oyun->alinanmadalyonprefs, "MARSMadalyon");
    EXPECT_TRUE(hub->MadalyaFilmiOynuyor());
    wait(0.3);
    EXPECT_LT(ses->anaMuzikSesKaynak->volume(), muzik * 0.5f + 1e-3f);
    EXPECT_OK(expectActive("korumaPanel"));
    // The film starts 1 s after the award and plays for its own length.
    wait(1.0);
    EXPECT_OK(expectActive("filmPanel"));
    EXPECT_TRUE(hub->player->isPlaying());
    EXPECT_EQ(hub->player->clip(), "film/madalya_mars.webm");   // Mars's own medal film
    EXPECT_GT(hub->player->duration(), 4.0);
    EXPECT_OK(expectState(ekran::GezegenEkran));
    ASSERT_OK(waitScene("Menu", 15));
    EXPECT_EQ(oyun->girilengezegenadi, "");
    // The medal stays stored in its slot on the way back, for the menu's board.
    EXPECT_OK(expectPref("MARSMadalyon", "2"));
    EXPECT_OK(expectPref(tercih::GezegenSiraNo, "3"));
}

TEST_F(Hub, AMissingFilmDoesNotKeepTheChildBehindTheProtection) {
    anlatimiAtla();
    prefs().setInt("DÜNYA", 5);
    oyun->yildizaldi = true;
    gir("DÜNYA");
    hub->player->setClip("film/yok.webm");
    wait(1.05);
    EXPECT_OK(expectPref("DÜNYAMadalyon", "0"));
    EXPECT_OK(expectPref(tercih::GezegenSiraNo, "1"));
    ASSERT_OK(waitScene("Menu", 1.0 + hub->filmHazirlikSiniri + 2.0));
    EXPECT_EQ(oyun->girilengezegenadi, "");
}

TEST_F(Hub, AMedalAlreadyWonIsNotAwardedAgain) {
    anlatimiAtla();
    prefs().setInt("MARS", 5);
    prefs().setInt("MARSMadalyon", 0);
    prefs().setInt(tercih::GezegenSiraNo, 1);
    oyun->yildizaldi = true;
    gir("MARS");
    wait(1.05);
    EXPECT_FALSE(hub->MadalyaFilmiOynuyor());
    EXPECT_OK(expectPref(tercih::GezegenSiraNo, "1"));
    wait(1.0);
    EXPECT_OK(expectInactive("korumaPanel"));
    EXPECT_OK(expectScene("GezegenIci"));
}

// The key still reads "GezegenEkran" while a new star arrives, so back closes the hub; the star
// is already counted and a fifth star's medal is still stored for the menu.
TEST_F(Hub, BackKeyDuringTheNewStarReturnsToTheMenuAndLosesNothing) {
    struct Durum {
        const char* ne;
        int yildiz;
        bool madalya;
    } durumlar[] = {{"third star", 3, false}, {"fifth star", 5, true}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        menuye();
        prefs().clear();
        anlatimiAtla();
        prefs().setInt("SATÜRN", d.yildiz);
        oyun->yildizaldi = true;
        oyun->madalyaaldi = false;
        gir("SATÜRN");
        degisimBitsin();
        wait(0.3);
        EXPECT_OK(expectState(ekran::GezegenEkran));
        back();
        frames(1);
        EXPECT_EQ(oyun->girilengezegenadi, "");
        EXPECT_FALSE(oyun->yildizaldi);
        EXPECT_EQ(oyun->madalyaaldi, d.madalya);   // the menu flies it in
        ASSERT_OK(waitScene("Menu", 10));
        EXPECT_OK(expectPref("SATÜRN", std::to_string(d.yildiz)));
        EXPECT_EQ(prefs().has("SATÜRNMadalyon"), d.madalya);
    }
}

TEST_F(Hub, BackKeyDuringTheMedalFilmBringsTheMusicBack) {
    anlatimiAtla();
    prefs().setInt("MARS", 5);
    oyun->yildizaldi = true;
    gir("MARS");
    degisimBitsin();
    auto* ses = SesYonetimi::Bul();
    const float muzik = ses->anaMuzikSesKaynak->volume();
    wait(2.5);
    ASSERT_TRUE(hub->player->isPlaying());
    EXPECT_LT(ses->anaMuzikSesKaynak->volume(), 0.05f);
    back();
    ASSERT_OK(waitScene("Menu", 10));
    degisimBitsin();
    // the menu's first-run words duck it a moment; then it is back at its level
    ASSERT_OK(waitUntil([&] { return !ses->KonusuyorMu(); }, 10, "the menu's words to end"));
    wait(0.5);
    EXPECT_GE(ses->anaMuzikSesKaynak->volume(), muzik - 0.01f);
    EXPECT_OK(expectPref("MARSMadalyon", "0"));
}

// The games panel opened and closed while the hub narration still runs: the back key leaves
// the hub at once, it does not wait for the narration to end.
TEST_F(Hub, TheBackKeyWorksAfterTheGamesPanelClosesDuringTheNarration) {
    gir("MARS");
    degisimBitsin();
    ASSERT_TRUE(hub->Anlatiyor());
    ASSERT_OK(click("OyunlarPaneliniAc"));
    wait(0.5);
    ASSERT_OK(click("OyunlarPaneliniKapat"));
    EXPECT_OK(expectState(ekran::GezegenEkran));
    ASSERT_TRUE(hub->Anlatiyor());
    back();
    frames(1);
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));
    EXPECT_OK(waitScene("Menu", 10));
}

// Back in the first moments of the hub, while the scene-change overlay still fades out: the
// key already reads "GezegenEkran", so the child is taken back to the menu, at once or as soon
// as the overlay has gone; also while a new star arrives.
TEST_F(Hub, ABackKeyDuringTheOverlayFadeOutIsNotLost) {
    for (bool yeniYildiz : {false, true}) {
        SCOPED_TRACE(yeniYildiz ? "with a new star" : "plain visit");
        anlatimiAtla();
        if (yeniYildiz) {
            prefs().setInt("MARS", 2);
            oyun->yildizaldi = true;
        }
        gir("MARS");
        ASSERT_TRUE(SahneYuklemeYonetimi::ornek->degisiyor()) << "the overlay is still fading out";
        EXPECT_OK(expectState(ekran::GezegenEkran));
        back();
        EXPECT_OK(waitScene("Menu", 10));
        EXPECT_EQ(oyun->girilengezegenadi, "");
        degisimBitsin();
        EXPECT_OK(expectState(ekran::AnaEkran));
        EXPECT_FALSE(oyun->yildizaldi);
        EXPECT_EQ(prefs().getInt("MARS", 0), yeniYildiz ? 2 : 0);
    }
}

// The back key for every value of the screen-state key: on the main view it leaves, over the
// games panel it closes the panel; while the narrator talks, while a scene changes and for
// every value that belongs to another screen it does nothing.
TEST_F(Hub, TheBackKeyDoesNothingButInTheMainViewAndOverTheGamesPanel) {
    gir("MARS");
    degisimBitsin();
    // While the hub's narration runs, as a child first sees it.
    ASSERT_TRUE(hub->Anlatiyor());
    ASSERT_OK(expectState(ekran::PofitoAnlatiyor));
    back();
    frames(2);
    EXPECT_OK(expectScene("GezegenIci"));
    EXPECT_OK(expectState(ekran::PofitoAnlatiyor));
    EXPECT_FALSE(SahneYuklemeYonetimi::ornek->degisiyor());
    EXPECT_EQ(oyun->girilengezegenadi, "MARS");
    ASSERT_OK(anlatimBitsin());

    const char* sessiz[] = {ekran::AnaEkran, ekran::CikisEkran, ekran::AyarlarEkran, ekran::InternetPanel,
                            ekran::GezegenlerSarkisi, ekran::KameraEkran, ekran::IzinEkran, ekran::SahneYuklemeAni,
                            ekran::PofitoAnlatiyor, ekran::Oyun, ekran::OyunCikisEkran, ekran::OyunPauseEkran,
                            ekran::GeciciAn, ekran::BitisEkrani, ekran::KaybettinEkran, "BilinmeyenEkran", ""};
    for (const char* durum : sessiz) {
        SCOPED_TRACE(std::string("key: ") + durum);
        ekran::Yaz(durum);
        back();
        frames(2);
        EXPECT_OK(expectState(durum));
        EXPECT_OK(expectScene("GezegenIci"));
        EXPECT_FALSE(SahneYuklemeYonetimi::ornek->degisiyor());
        EXPECT_EQ(oyun->girilengezegenadi, "MARS");
        EXPECT_OK(expectInactive("oyunlarPaneli"));
    }

    // A game button pressed: the change to the game is under way and the back key leaves it be.
    ekran::Yaz(ekran::GezegenEkran);
    ASSERT_OK(click("OyunlarPaneliniAc"));
    wait(0.5);
    ASSERT_OK(click("OyunuAc:AtestenKacmaOyunu"));
    back();
    frames(1);
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));
    ASSERT_OK(waitScene("AtestenKacmaOyunu", 10));
    EXPECT_EQ(oyun->girilengezegenadi, "MARS");
}
