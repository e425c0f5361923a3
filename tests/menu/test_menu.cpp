// The menu screen through the real scene: first run and its help hand, the back key, the
// overlays, the medals board, the links and the clean-start switch.
#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hub/Madalyon.h"
#include "menu/EbeveynKapisiYardim.h"
#include "menu/MenuFixture.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"

using namespace engine;

namespace {

// Acts on the running menu through touches, button names, the back key and stored preferences,
// then checks the screen state, the panels and the objects behind them. The screen state is itself
// a stored preference, so a test can write one directly and see how the back key treats it.
// Settings outlast a restart, so the tests that change one write it back themselves.
// resimGorunur() tells whether a medal slot shows its picture: a slot without an Image counts as
// empty, just like one whose Image is disabled.
bool resimGorunur(Object* slot) {
    auto* g = slot->get<ui::Image>();
    return g && g->enabled();
}

TEST_F(MenuTest, FreshInstallStoresTheMedalCounterShowsAnEmptyBoardAndTheHandKeepsSliding) {
    start();
    frames(2);
    // The counter has to be stored as 0 and not merely be absent.
    EXPECT_OK(expectPref(tercih::GezegenSiraNo, "0"));
    EXPECT_OK(expectState(ekran::AnaEkran));
    ASSERT_EQ(menu()->madalyonlar.size(), 12u);
    for (Object* s : menu()->madalyonlar) EXPECT_FALSE(resimGorunur(s)) << s->name;
    EXPECT_TRUE(nesne("aciklamaYazi")->activeInHierarchy());

    // The hand goes from the figure to the Sun, then starts again at the figure, over and over.
    Object* el = nesne("el");
    const Vec3 bas = nesne("Pofito")->position();
    const Vec3 gunes = nesne("GÜNEŞ")->position();
    int gunesteVardi = 0, basaDondu = 0;
    bool gunesteydi = false;
    // 300 frames are five seconds at 60 a second, in which at least three round trips must fit.
    for (int i = 0; i < 60 * 5; ++i) {
        frames(1);
        ASSERT_TRUE(el->activeInHierarchy());
        const Vec3 p = el->position();
        const bool gunesteNow = std::hypot(p.x - gunes.x, p.y - gunes.y) < 0.02f;
        const bool bastaNow = std::hypot(p.x - bas.x, p.y - bas.y) < 0.05f;
        // Counts arrivals and not frames: the hand may rest on the Sun for several frames, but
        // only the first of them finds gunesteydi still false. In the same way a return counts
        // only after a visit to the Sun, so the hand's first stay at the figure adds nothing.
        if (gunesteNow && !gunesteydi) ++gunesteVardi;
        if (bastaNow && gunesteydi) ++basaDondu;
        // Between the two ends the flag keeps its value, so the frames on the way change nothing.
        // One round runs false at the figure, true at the Sun, true on the way, then false at the
        // figure again.
        gunesteydi = gunesteNow ? true : (bastaNow ? false : gunesteydi);
    }
    EXPECT_GE(gunesteVardi, 3);
    EXPECT_GE(basaDondu, 3);
}

TEST_F(MenuTest, ATouchHidesTheHandWhichReturnsOneSecondAfterTheFingerLifts) {
    start();
    wait(0.5);
    Object* el = nesne("el");
    ASSERT_TRUE(el->activeInHierarchy());
    ASSERT_OK(touchDown(bosluk(2.f)));
    EXPECT_FALSE(el->activeInHierarchy());
    wait(2.0);   // still held: stays hidden
    EXPECT_FALSE(el->activeInHierarchy());
    ASSERT_OK(touchUp());
    // The readings at 0.9 s and 1.1 s stand on either side of the one-second return.
    wait(0.9);
    EXPECT_FALSE(el->activeInHierarchy());
    wait(0.2);
    ASSERT_TRUE(el->activeInHierarchy());
    // It starts again from the figure.
    const Vec3 p = el->position(), f = nesne("Pofito")->position();
    // The hand has been back for up to about a tenth of a second and may already be sliding, hence
    // the wide tolerance.
    EXPECT_LT(std::hypot(p.x - f.x, p.y - f.y), 0.3f);
}

TEST_F(MenuTest, AfterTheFirstDropOnAPlanetNoLaterStartShowsTheHand) {
    start();
    wait(0.2);
    pofitoyuTut();
    gezegenUstuneGetir("MARS");
    frames(2);
    ASSERT_OK(touchUp());
    EXPECT_OK(expectPref(tercih::GirisElYardim, "1"));

    // The stored preferences outlast the restart, and the one written by the drop is what keeps
    // the hand and the label away.
    restart();
    wait(0.5);
    EXPECT_FALSE(nesne("el")->activeInHierarchy());
    EXPECT_FALSE(nesne("aciklamaYazi")->activeInHierarchy());
    // On a first run a touch like this would bring the hand back a second after the finger lifts;
    // two seconds cover that delay.
    ASSERT_OK(tap(bosluk(1.f)));
    wait(2.0);
    EXPECT_FALSE(nesne("el")->activeInHierarchy());
}

TEST_F(MenuTest, BackKeyFollowsTheScreenState) {
    start();
    frames(2);
    // main view -> quit confirmation -> main view
    back();
    EXPECT_OK(expectState(ekran::CikisEkran));
    EXPECT_TRUE(nesne("cikisPanel")->activeInHierarchy());
    EXPECT_TRUE(menu()->pause);
    back();
    EXPECT_OK(expectState(ekran::AnaEkran));
    EXPECT_FALSE(nesne("cikisPanel")->activeInHierarchy());
    EXPECT_FALSE(menu()->pause);

    ASSERT_OK(click("AyarlarPaneliniAc"));
    EXPECT_OK(expectState(ekran::AyarlarEkran));
    EXPECT_TRUE(nesne("ayarlarPaneli")->activeInHierarchy());
    back();
    EXPECT_OK(expectState(ekran::AnaEkran));
    EXPECT_FALSE(nesne("ayarlarPaneli")->activeInHierarchy());

    // The exit panel's "no" closes the confirmation through the shared panel.
    back();
    wait(0.4);
    ASSERT_OK(click("IptalTiklandi"));
    EXPECT_OK(expectState(ekran::AnaEkran));
    EXPECT_FALSE(nesne("cikisPanel")->activeInHierarchy());

    // A scene change under way, a value of another screen, one the menu does not know, and
    // the photo booth's two screens while no booth answers them: nothing.
    // (The photo booth answers these two once it has started; taken off here, put back below.)
    auto kabinKamera = menu()->KameraAcKapat;
    auto kabinIzin = menu()->IzinIptalTiklandi;
    menu()->KameraAcKapat = nullptr;
    menu()->IzinIptalTiklandi = nullptr;
    for (const char* durum : {ekran::SahneYuklemeAni, ekran::KameraEkran, ekran::IzinEkran, ekran::GezegenEkran,
                              ekran::OyunlarEkran, ekran::PofitoAnlatiyor, ekran::Oyun, ekran::OyunCikisEkran,
                              ekran::OyunPauseEkran, ekran::GeciciAn, ekran::BitisEkrani, ekran::KaybettinEkran,
                              "BilinmeyenEkran", ""}) {
        SCOPED_TRACE(std::string("key: ") + durum);
        // Only the state is written, no panel is opened. The value must still be there after the
        // back key, which shows that the key neither acted on it nor reset it to the main view.
        ASSERT_OK(setPref(ekran::Anahtar, "string", durum));
        back();
        frames(1);
        EXPECT_OK(expectState(durum));
        for (const char* panel : {"cikisPanel", "ayarlarPaneli", "internetPanel", "videoPanel"})
            EXPECT_FALSE(nesne(panel)->activeInHierarchy()) << panel;
        EXPECT_FALSE(menu()->pause);
        EXPECT_TRUE(App::get().running());
        EXPECT_OK(expectScene("Menu"));
    }

    // The booth's screens: the back key goes to the booth's own answer, once, and nowhere else.
    int kamera = 0, izin = 0;
    // Both handlers hold references to locals of this test, so the menu must get its own handlers
    // back before the test ends.
    menu()->KameraAcKapat = [&] { ++kamera; };
    menu()->IzinIptalTiklandi = [&] { ++izin; };
    // The counts add up from row to row: the camera screen makes 1 and 0, the permission screen 1
    // and 1. The last row expects 1 and 1 again, so during a scene change neither handler may be
    // called.
    struct Durum { const char* durum; int kamera, izin; } kabin[] = {
        {ekran::KameraEkran, 1, 0}, {ekran::IzinEkran, 1, 1}, {ekran::SahneYuklemeAni, 1, 1}};
    for (const Durum& d : kabin) {
        SCOPED_TRACE(std::string("key: ") + d.durum);
        ASSERT_OK(setPref(ekran::Anahtar, "string", d.durum));
        back();
        frames(1);
        EXPECT_EQ(kamera, d.kamera);
        EXPECT_EQ(izin, d.izin);
        EXPECT_FALSE(nesne("cikisPanel")->activeInHierarchy());
    }
    menu()->KameraAcKapat = kabinKamera;
    menu()->IzinIptalTiklandi = kabinIzin;
}

TEST_F(MenuTest, ExitPanelYesQuitsTheApp) {
    start();
    frames(2);
    back();
    wait(0.4);
    ASSERT_OK(click("CikisTiklandi"));
    EXPECT_FALSE(App::get().running());
}

TEST_F(MenuTest, SongWithoutNetworkOpensTheNoticeAndLeavesThePlayerAlone) {
    start();
    frames(2);
    ASSERT_OK(network("off"));
    ASSERT_OK(click("GezegenlerSarkisiMenusunuAcKapat"));
    EXPECT_TRUE(menu()->gezegenlersarkisimenusuacik);
    wait(0.4);
    ASSERT_OK(click("Izle"));
    EXPECT_OK(expectState(ekran::InternetPanel));
    EXPECT_TRUE(nesne("internetPanel")->activeInHierarchy());
    EXPECT_FALSE(nesne("videoPanel")->activeInHierarchy());
    // The number of plays is checked because a player that had started and been stopped at once
    // would also report that it is not playing.
    EXPECT_EQ(menu()->youtubePlayer->playCount(), 0);
    back();
    EXPECT_OK(expectState(ekran::AnaEkran));
    EXPECT_FALSE(nesne("internetPanel")->activeInHierarchy());

    // The notice's own button closes it too.
    ASSERT_OK(click("Soyle"));
    EXPECT_OK(expectState(ekran::InternetPanel));
    wait(0.4);
    ASSERT_OK(click("InternetPaneliniKapat"));
    EXPECT_OK(expectState(ekran::AnaEkran));
    EXPECT_FALSE(menu()->pause);
}

TEST_F(MenuTest, SongWithNetworkPlaysInTheVideoPanelAndTheBackKeyClosesIt) {
    // The spaces around the address are there on purpose: the player must receive it trimmed. It
    // is set before the start so that the menu comes up with it.
    settings().set("gezegenlerAdres", "  https://video.pofito.example/izle  ");
    start();
    frames(2);
    ASSERT_OK(click("GezegenlerSarkisiMenusunuAcKapat"));
    wait(0.4);
    ASSERT_OK(click("Izle"));
    auto* p = menu()->youtubePlayer;
    EXPECT_OK(expectState(ekran::GezegenlerSarkisi));
    EXPECT_TRUE(nesne("videoPanel")->activeInHierarchy());
    EXPECT_TRUE(menu()->pause);
    EXPECT_EQ(p->address(), "https://video.pofito.example/izle");
    EXPECT_TRUE(p->isPlaying());
    back();
    EXPECT_OK(expectState(ekran::AnaEkran));
    EXPECT_FALSE(nesne("videoPanel")->activeInHierarchy());
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(p->address(), "");
    EXPECT_FALSE(menu()->pause);
    // Keeps the padded address from staying behind in the settings.
    settings().set("gezegenlerAdres", "https://video.pofito.example/gezegenler-sarkisi");
}

// The hub stores a medal's slot and raises the counter; back on the menu the board stays empty
// for a second, then shows the older medals while the new one flies to its slot.
TEST_F(MenuTest, ReturningWithAThirdMedalFliesItIntoSlotTwo) {
    start();
    frames(2);
    // Three medals hold slots 0, 1 and 2, and the counter stands at 3, the next free slot.
    ASSERT_OK(setPref("MARSMadalyon", "int", "0"));
    ASSERT_OK(setPref("AYMadalyon", "int", "1"));
    ASSERT_OK(setPref("DÜNYAMadalyon", "int", "2"));
    ASSERT_OK(setPref("SATÜRNMadalyon", "int", "40"));   // off the board: ignored
    ASSERT_OK(setPref(tercih::GezegenSiraNo, "int", "3"));
    // Away to another scene and back, as from the hub.
    ASSERT_OK(loadScene("EngineGallery"));
    ASSERT_OK(waitScene("EngineGallery", 5.0));
    wait(1.0);
    OyunYonetimi* y = OyunYonetimi::Bul();
    // These two fields tell the menu that a medal has just been won and which one. Its slot number
    // is already stored, but the picture must wait until the flying medal lands.
    y->madalyaaldi = true;
    y->alinanmadalyonprefs = "DÜNYAMadalyon";
    MenuYonetimi* eski = nullptr;
    MenuYonetimi* yeni = nullptr;
    ASSERT_OK(loadScene("Menu"));
    // The search includes inactive objects, and started() passes over a menu that has not begun
    // yet. The board's one-second delay is measured from here, so basla must not be taken earlier.
    ASSERT_OK(waitUntil(
        [&] {
            for (auto* c : World::findComponents<MenuYonetimi>(true))
                if (c != eski && c->started()) yeni = c;
            return yeni != nullptr;
        },
        3.0, "the new menu"));
    const double basla = time().now();

    auto slot = [&](int i) { return yeni->madalyonlar.at(size_t(i)); };
    // The board is watched on every frame up to 0.95 s; the extra 0.1 s after the loop steps just
    // past the one-second mark, when the older medals appear.
    while (time().now() - basla < 0.95) {
        for (int i = 0; i < 12; ++i) ASSERT_FALSE(resimGorunur(slot(i))) << i;
        frames(1);
    }
    wait(0.1);
    EXPECT_TRUE(resimGorunur(slot(0)));
    EXPECT_TRUE(resimGorunur(slot(1)));
    EXPECT_FALSE(resimGorunur(slot(2)));
    EXPECT_EQ(slot(0)->get<ui::Image>()->picture.path, "art/medals/madalyon_mars.svg");
    EXPECT_EQ(slot(1)->get<ui::Image>()->picture.path, "art/medals/madalyon_ay.svg");
    Object* ucan = yeni->madalyon;
    EXPECT_TRUE(ucan->activeInHierarchy());
    EXPECT_TRUE(ucan->get<Madalyon>()->git);
    // Both fields must be used up by this visit, or the next return to the menu would fly the same
    // medal again.
    EXPECT_FALSE(y->madalyaaldi);
    EXPECT_EQ(y->alinanmadalyonprefs, "");

    ASSERT_OK(waitUntil([&] { return resimGorunur(slot(2)); }, 3.0, "the medal landing in slot 2"));
    EXPECT_EQ(slot(2)->get<ui::Image>()->picture.path, "art/medals/madalyon_dunya.svg");
    EXPECT_FALSE(ucan->activeInHierarchy());
    const auto& t = slot(2)->get<Animator>()->triggersSet();
    EXPECT_NE(std::find(t.begin(), t.end(), "hareket"), t.end());
    // The board has slots 0 to 11. SATÜRN's 40 must not be folded back onto it either, for
    // instance as 40 mod 12 = 4, so the remaining slots have to be empty.
    for (int i = 3; i < 12; ++i) EXPECT_FALSE(resimGorunur(slot(i))) << i;
}

TEST_F(MenuTest, CleanStartSwitchMakesEveryStartAFreshInstall) {
    start();
    frames(2);
    // Puts progress into the store so that the clean start has something to erase.
    ASSERT_OK(setPref(tercih::GirisElYardim, "int", "1"));
    ASSERT_OK(setPref("MARS", "int", "3"));
    ASSERT_OK(setPref(tercih::GezegenSiraNo, "int", "2"));
    settings().set("tercihleriSil", "1");
    restart();
    frames(2);
    // Turned off as soon as the start has used it; left on, it would also erase the MARS value
    // that the second half expects to keep.
    settings().set("tercihleriSil", "0");
    EXPECT_OK(expectPref(tercih::GirisElYardim, "absent"));
    EXPECT_OK(expectPref("MARS", "absent"));
    // The counter was 2. It does not stay absent like the other two, because the menu stores 0
    // again when it starts on an empty store.
    EXPECT_OK(expectPref(tercih::GezegenSiraNo, "0"));
    EXPECT_TRUE(nesne("el")->activeInHierarchy());

    // Switched off again, progress stays.
    ASSERT_OK(setPref("MARS", "int", "3"));
    restart();
    frames(2);
    EXPECT_OK(expectPref("MARS", "3"));
}

// The clean start erases the store before the services start, so the sound manager finds no
// settings and stores its first-run ones, exactly as on a fresh install.
TEST_F(MenuTest, CleanStartSwitchKeepsTheSoundManagersFirstRunSettings) {
    start();
    frames(2);
    auto* ses = SesYonetimi::Bul();
    ASSERT_NE(ses, nullptr);
    // The default of -1 comes back only when nothing is stored, so a value above 0 shows that the
    // first run wrote its own.
    const float ilkKatsayi = prefs().getFloat(tercih::OyunMuzikSesSeviyesi, -1.f);
    EXPECT_GT(ilkKatsayi, 0.f);
    // Replaces the first-run level, so finding ilkKatsayi again after the restart means the store
    // was erased and then filled anew.
    ASSERT_OK(setPref(tercih::OyunMuzikSesSeviyesi, "float", "0.2"));
    settings().set("tercihleriSil", "1");
    restart();
    wait(1.0);
    settings().set("tercihleriSil", "0");
    EXPECT_OK(expectPref(tercih::SesYonetimi, tercih::Var));
    EXPECT_FLOAT_EQ(prefs().getFloat(tercih::OyunMuzikSesSeviyesi, -1.f), ilkKatsayi);
    EXPECT_TRUE(prefs().has(tercih::SesEfektleriAcik));
    // Looked up again after the restart, since the pointer from before it may belong to a manager
    // that is gone.
    ses = SesYonetimi::Bul();
    ASSERT_NE(ses, nullptr);
    EXPECT_FLOAT_EQ(ses->katsayi, ilkKatsayi);
    EXPECT_GT(ses->anaMuzikSesKaynak->volume(), 0.f) << "the main music faded in";
    ASSERT_OK(click("AyarlarPaneliniAc"));
    frames(2);
    auto* slider = nesne("slider")->get<ui::Slider>();
    ASSERT_NE(slider, nullptr);
    // The level must agree in three places: the store, the running manager and the slider the
    // player sees.
    EXPECT_FLOAT_EQ(slider->value(), ilkKatsayi);
}

TEST(MyEscapeURL, EncodesLikeAWebFormWithSpacesAsPercent20) {
    struct Durum {
        const char* girdi;
        const char* beklenen;
    };
    // Text is escaped byte by byte as UTF-8, so ü, the bytes C3 BC, becomes two escapes. Letters,
    // digits and the signs - . _ * pass unchanged. A percent sign is escaped as well, turning
    // "%20" into "%2520", so text must go through the function only once.
    const Durum durumlar[] = {
        {"", ""},
        {"abcXYZ019", "abcXYZ019"},
        {"a b", "a%20b"},
        {"a+b", "a%2Bb"},          // a real plus stays a plus, not a space
        {"a + b", "a%20%2B%20b"},
        {"-._*", "-._*"},
        {"________", "________"},
        {"\n\n", "%0A%0A"},
        {"Lütfen", "L%C3%BCtfen"},
        {"İşletim", "%C4%B0%C5%9Fletim"},
        {"ğıçö", "%C4%9F%C4%B1%C3%A7%C3%B6"},
        {"a&b=c?d:e/f", "a%26b%3Dc%3Fd%3Ae%2Ff"},
        {"%20", "%2520"},
        {"~'!()", "%7E%27%21%28%29"},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(MenuYonetimi::MyEscapeURL(d.girdi), d.beklenen) << d.girdi;
}

TEST_F(MenuTest, LinksOpenThroughTheDeviceWithAnEscapedMailBody) {
    start();
    frames(2);
    // Each through the grown-ups' gate (EbeveynKapisiTest holds the gate itself).
    for (const char* dugme : {"OyVer", "GizlilikPlitikasi", "EmailUs"}) {
        ASSERT_OK(click(dugme));
        ASSERT_OK(ebeveyn::Gec(*this));
    }
    const auto& acilan = device().openedUrls();
    // Stops the test here if a link is missing, because the entries below are read by index, in
    // the order the buttons were tapped.
    ASSERT_EQ(acilan.size(), 3u);
    EXPECT_EQ(acilan[0], "market://details?id=" + device().packageId());
    EXPECT_EQ(acilan[1], menu()->gizlilikLink);
    const std::string& posta = acilan[2];
    const std::string bas = "mailto:" + menu()->email + "?subject=Pofito%20Gezegenler%20Geribildirim&body=";
    // rfind with position 0 can match only at the very start, so this checks the beginning of the
    // address without searching the rest.
    ASSERT_EQ(posta.rfind(bas, 0), 0u) << posta;
    const std::string govde = posta.substr(bas.size());
    EXPECT_EQ(govde.rfind("L%C3%BCtfen%20mesaj%C4%B1n%C4%B1z%C4%B1%20yaz%C4%B1n.________%0A%0A", 0), 0u) << govde;
    EXPECT_NE(govde.find("Cihaz%20Modeli%3A%20" + MenuYonetimi::MyEscapeURL(device().deviceModel())), std::string::npos);
    EXPECT_NE(govde.find("%C4%B0%C5%9Fletim%20Sistemi%3A%20"), std::string::npos);
    // No raw space, plus, line break or & may be left in the body; a bare & would end it and begin
    // another field of the mail link.
    EXPECT_EQ(govde.find_first_of(" +\n&"), std::string::npos) << govde;
    // The last 14 characters are two escaped line breaks of three characters each and eight
    // underscores.
    EXPECT_EQ(govde.substr(govde.size() - 14), "%0A%0A________");
}

}  // namespace
