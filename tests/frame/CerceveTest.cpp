// The mini-game frame, driven through the fire-dodge scene: narration, back key, focus loss,
// pause and exit, the finish and its star, the panels' dispatch and the toast.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/action/fire_dodge/Ates.h"
#include "games/action/ortak/UzayGemisi.h"
#include "frame/Daktilo.h"
#include "frame/Paneller.h"
#include "games/action/fire_dodge/AtestenKacmaOyunu.h"
#include "games/creative/dots/NoktaBirlestirmeOyunu.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "support/GameTest.h"

using namespace engine;

namespace {
// Characters of a UTF-8 text, counted here on their own: every byte that does not continue a
// multi-byte character starts one.
size_t harfSayisi(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
// A text cut off cleanly: never inside a character.
bool tamHarfte(const std::string& s) { return s.empty() || (static_cast<unsigned char>(s.back()) & 0xC0) != 0xC0; }

class CerceveTest : public GameTest {
protected:
    AtestenKacmaOyunu* m = nullptr;
    // The game scene with the planet entered; `anlatildi`: its narration is already told.
    void oyunuAc(bool anlatildi) {
        start("");
        if (anlatildi) prefs().setString(tercih::AtestenKacmaOyunuAnlatim, tercih::Anlatildi);
        else prefs().remove(tercih::AtestenKacmaOyunuAnlatim);
        ASSERT_OK(loadScene("AtestenKacmaOyunu"));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun || ekran::Oku() == ekran::PofitoAnlatiyor; }, 5, "game"));
        ASSERT_OK(setPlanet("MARS"));
        m = World::findComponent<AtestenKacmaOyunu>();
        ASSERT_NE(m, nullptr);
    }
    bool aktif(const std::string& ad) {
        Object* o = World::find(ad);
        return o && o->activeInHierarchy();
    }
};
}  // namespace

TEST_F(CerceveTest, FirstVisitNarrationTiming) {
    start("");
    prefs().remove(tercih::AtestenKacmaOyunuAnlatim);
    ASSERT_OK(loadScene("AtestenKacmaOyunu"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::PofitoAnlatiyor; }, 5, "narration"));
    m = World::findComponent<AtestenKacmaOyunu>();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->anlatiyor);
    EXPECT_TRUE(m->anlaticiPanel->activeInHierarchy());
    auto* figur = m->pofito->get<Animator>();
    double t0 = engine::time().now();
    ASSERT_OK(waitUntil([&] { return figur->currentState() == "Gorunme"; }, 2, "figure appears"));
    EXPECT_NEAR(engine::time().now() - t0, 0.5, 0.05);
    ASSERT_OK(waitUntil([&] { return figur->currentState() == "Anlatma"; }, 2, "figure talks"));
    EXPECT_NEAR(engine::time().now() - t0, 1.0, 0.05);
    double t1 = engine::time().now();
    wait(0.6);
    // 0.6 s at one character each 0.06 s: ten characters, the start of the text.
    const std::string yazi = m->anlatimYazi->text;
    EXPECT_NEAR(double(harfSayisi(yazi)), 10.0, 1.5);
    EXPECT_TRUE(m->fullText.starts_with(yazi)) << yazi;
    EXPECT_TRUE(tamHarfte(yazi)) << yazi;
    EXPECT_TRUE(m->harfSesKaynak->isPlaying()) << "the letter sound plays while letters come";
    // No fireball during the narration.
    EXPECT_TRUE(World::findComponents<Ates>().empty());
    // Back key silent while narrating.
    back();
    EXPECT_OK(expectState(ekran::PofitoAnlatiyor));
    EXPECT_FALSE(m->cikisPaneli->activeInHierarchy());
    // The whole text stands in time, and the letter sound stops with the last letter.
    const double tam = double(harfSayisi(m->fullText)) * 0.06;
    ASSERT_OK(waitUntil([&] { return m->anlatimYazi->text == m->fullText; }, tam + 0.5, "the whole text"));
    EXPECT_NEAR(engine::time().now() - t1, tam, 0.1);
    EXPECT_OK(waitUntil([&] { return !m->harfSesKaynak->isPlaying(); }, 0.2, "the letter sound to stop"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 60, "play after the narration"));
    EXPECT_OK(expectPref(tercih::AtestenKacmaOyunuAnlatim, tercih::Anlatildi));
    EXPECT_FALSE(m->anlaticiPanel->activeInHierarchy());
    EXPECT_EQ(m->anlatimYazi->text, "");
    wait(1);
    EXPECT_FALSE(m->harfSesKaynak->isPlaying()) << "no letter sound during play";
}

TEST_F(CerceveTest, LaterVisitStartsAtOnce) {
    oyunuAc(true);
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_FALSE(m->anlatiyor);
}

TEST_F(CerceveTest, BackLeavesAtOnceWhenTheStarIsWon) {
    oyunuAc(true);
    prefs().setString("MARSOyunlar", tercih::BirKereYildizVerildi);
    back();
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));
    EXPECT_FALSE(m->cikisPaneli->activeInHierarchy());
    EXPECT_EQ(engine::time().scale(), 1.f);
}

TEST_F(CerceveTest, BackOnConfirmationAndOnPause) {
    oyunuAc(true);
    back();
    EXPECT_OK(expectState(ekran::OyunCikisEkran));
    EXPECT_TRUE(m->cikisPaneli->activeInHierarchy());
    wait(0.5);
    EXPECT_EQ(engine::time().scale(), 0.f);
    back();   // refuses the exit
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_FALSE(m->cikisPaneli->activeInHierarchy());
    EXPECT_EQ(engine::time().scale(), 1.f);
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    EXPECT_OK(expectState(ekran::OyunPauseEkran));
    wait(0.5);
    EXPECT_TRUE(m->isPaused);
    back();   // closes the pause
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_FALSE(m->pausePaneli->activeInHierarchy());
    EXPECT_FALSE(m->isPaused);
    EXPECT_EQ(engine::time().scale(), 1.f);
}

TEST_F(CerceveTest, PendingFreezeIsCancelledWhenItsPanelClosesFirst) {
    oyunuAc(true);
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    frames(3);
    m->PauseKapatDugmesineBasildi();
    wait(0.6);
    EXPECT_EQ(engine::time().scale(), 1.f);
    EXPECT_FALSE(m->isPaused);
    m->GeriDugmesineBasildi();
    frames(3);
    m->Hayir();
    wait(0.6);
    EXPECT_EQ(engine::time().scale(), 1.f);
    EXPECT_OK(expectState(ekran::Oyun));
}

// Focus loss: the state the game is in, and what must stand in front afterwards.
TEST_F(CerceveTest, FocusLossDuringPlayAndConfirmation) {
    oyunuAc(true);
    focusLost();
    EXPECT_OK(expectState(ekran::OyunPauseEkran));
    EXPECT_TRUE(m->pausePaneli->activeInHierarchy());
    focusGained();
    m->PauseKapatDugmesineBasildi();
    frames(1);
    m->GeriDugmesineBasildi();
    frames(2);
    focusLost();
    EXPECT_FALSE(m->cikisPaneli->activeInHierarchy());
    EXPECT_TRUE(m->pausePaneli->activeInHierarchy());
    EXPECT_OK(expectState(ekran::OyunPauseEkran));
}

TEST_F(CerceveTest, FocusLossIgnoredWhileNarratingInTheFinishWaitAndWhileLeaving) {
    oyunuAc(false);
    ASSERT_TRUE(m->anlatiyor);
    focusLost();
    EXPECT_OK(expectState(ekran::PofitoAnlatiyor));
    EXPECT_FALSE(m->pausePaneli->activeInHierarchy());
    focusGained();

    m->anlatiyor = false;   // skip the talk: straight to the end of play
    m->stopAll();
    m->Basla();
    m->dist = m->mesafe;
    frames(2);
    EXPECT_OK(expectState(ekran::GeciciAn));
    focusLost();
    EXPECT_FALSE(m->pausePaneli->activeInHierarchy());
    back();   // silent after the end
    EXPECT_OK(expectState(ekran::GeciciAn));
    focusGained();
    wait(2.1);
    EXPECT_OK(expectState(ekran::BitisEkrani));
    focusLost();
    EXPECT_FALSE(m->pausePaneli->activeInHierarchy());
    back();
    EXPECT_OK(expectState(ekran::BitisEkrani));
    focusGained();

    // Leaving: a focus loss now must not freeze the change of scene.
    m->Evet();
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));
    focusLost();
    wait(0.5);
    EXPECT_EQ(engine::time().scale(), 1.f);
    EXPECT_FALSE(m && World::find("pausePaneli"));
}

TEST_F(CerceveTest, FreezeDoesNotHoldUpALeaveThatStartedMeanwhile) {
    oyunuAc(true);
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    frames(2);
    m->OyunKapat();   // a way out that does not close the pause first
    wait(0.5);
    EXPECT_EQ(engine::time().scale(), 1.f);
}

TEST_F(CerceveTest, StarOnlyOnTheFirstFinish) {
    for (int tur = 0; tur < 2; ++tur) {
        if (tur == 0) oyunuAc(true);
        else {
            restart("");   // a later visit, in a new run on the same device
            ASSERT_OK(loadScene("AtestenKacmaOyunu"));
            ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "game again"));
            ASSERT_OK(setPlanet("MARS"));
            m = World::findComponent<AtestenKacmaOyunu>();
        }
        auto* yildiz = m->yildizAnimasyon->get<Animator>();
        m->dist = m->mesafe - m->hiz;
        frames(2);
        EXPECT_TRUE(m->oyunbitti);
        EXPECT_OK(expectState(ekran::GeciciAn));
        EXPECT_EQ(prefs().getInt("MARS"), 1) << "round " << tur;
        EXPECT_OK(expectPref("MARSOyunlar", tercih::BirKereYildizVerildi));
        EXPECT_EQ(std::count(yildiz->triggersSet().begin(), yildiz->triggersSet().end(), "yildizver"), tur == 0 ? 1 : 0);
        EXPECT_FALSE(m->Ui->activeInHierarchy());
        wait(2.1);
        EXPECT_OK(expectState(ekran::BitisEkrani));
        EXPECT_TRUE(m->bittiPaneli->activeInHierarchy());
        EXPECT_TRUE(m->yagmur->isPlaying());
    }
}

// A game opened with no planet entered (straight from the developers' strip): its finish gives
// no star and writes no progress, and the finish panel shows neither star.
TEST_F(CerceveTest, NoStarWhenNoPlanetWasEntered) {
    start("");
    prefs().setString(tercih::AtestenKacmaOyunuAnlatim, tercih::Anlatildi);
    ASSERT_OK(loadScene("AtestenKacmaOyunu"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
    m = World::findComponent<AtestenKacmaOyunu>();
    ASSERT_NE(m, nullptr);
    OyunYonetimi* oyun = OyunYonetimi::Bul();
    ASSERT_NE(oyun, nullptr);
    ASSERT_EQ(oyun->girilengezegenadi, "");
    auto* yildiz = m->yildizAnimasyon->get<Animator>();
    m->dist = m->mesafe - m->hiz;
    frames(2);
    ASSERT_TRUE(m->oyunbitti);
    EXPECT_FALSE(oyun->yildizaldi);
    EXPECT_FALSE(prefs().has("Oyunlar"));
    EXPECT_FALSE(prefs().has(""));
    EXPECT_EQ(std::count(yildiz->triggersSet().begin(), yildiz->triggersSet().end(), "yildizver"), 0);
    wait(2.1);
    EXPECT_OK(expectState(ekran::BitisEkrani));
    EXPECT_TRUE(m->bittiPaneli->activeInHierarchy());
    EXPECT_FALSE(m->yeniYildiz->activeInHierarchy());
    EXPECT_FALSE(m->kazanilmisYildiz->activeInHierarchy());
}

// The back key for every value of the screen-state key during play: play asks to leave, the
// exit question is refused, the pause closes (only in a game that has one); every other value
// (another screen's, a scene change, one nobody knows) does nothing.
TEST_F(CerceveTest, TheBackKeyInEveryScreenState) {
    oyunuAc(true);
    const char* sessiz[] = {ekran::AnaEkran, ekran::CikisEkran, ekran::AyarlarEkran, ekran::InternetPanel,
                            ekran::GezegenlerSarkisi, ekran::KameraEkran, ekran::IzinEkran, ekran::GezegenEkran,
                            ekran::OyunlarEkran, ekran::PofitoAnlatiyor, ekran::GeciciAn, ekran::BitisEkrani,
                            ekran::KaybettinEkran, ekran::SahneYuklemeAni, "BilinmeyenEkran", ""};
    for (const char* durum : sessiz) {
        SCOPED_TRACE(std::string("key: ") + durum);
        ekran::Yaz(durum);
        back();
        wait(0.4);   // a freeze would have come by now
        EXPECT_OK(expectState(durum));
        EXPECT_FALSE(m->cikisPaneli->activeInHierarchy());
        EXPECT_FALSE(m->pausePaneli->activeInHierarchy());
        EXPECT_EQ(engine::time().scale(), 1.f);
        EXPECT_FALSE(SahneYuklemeYonetimi::ornek->degisiyor());
        EXPECT_OK(expectScene("AtestenKacmaOyunu"));
    }
    // Leaving through the exit question: while the scene changes, the back key leaves it be.
    ekran::Yaz(ekran::Oyun);
    back();
    EXPECT_OK(expectState(ekran::OyunCikisEkran));
    wait(0.4);
    ASSERT_OK(tap("CikisTiklandi"));
    ASSERT_OK(expectState(ekran::SahneYuklemeAni));
    back();
    frames(1);
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));
    EXPECT_EQ(engine::time().scale(), 1.f);
}

// A game without a pause panel: the pause's value of the key means nothing to it.
TEST_F(CerceveTest, TheBackKeyLeavesThePauseStateAloneInAGameWithoutPause) {
    start("");
    prefs().setString(tercih::NoktaBirlestirmeOyunuAnlatim, tercih::Anlatildi);
    ASSERT_OK(loadScene("NoktaBirlestirmeOyunu"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
    auto* oyun = World::findComponent<NoktaBirlestirmeOyunu>();
    ASSERT_NE(oyun, nullptr);
    ASSERT_FALSE(oyun->pauseVar);
    ekran::Yaz(ekran::OyunPauseEkran);
    back();
    wait(0.4);
    EXPECT_OK(expectState(ekran::OyunPauseEkran));
    EXPECT_FALSE(oyun->cikisPaneli && oyun->cikisPaneli->activeInHierarchy());
    EXPECT_EQ(engine::time().scale(), 1.f);
}

TEST_F(CerceveTest, NarratorButtonResetsEverything) {
    oyunuAc(true);
    m->dist = m->mesafe * 0.6f;
    wait(3);
    ASSERT_FALSE(World::findComponents<Ates>().empty());
    m->uzayGemisi->object().setPosition({-5.5f, 3, 0});
    ASSERT_OK(tap("AnlatDugme"));
    frames(2);
    EXPECT_EQ(m->dist, 0.f);
    EXPECT_EQ(m->slider->value(), 0.f);
    EXPECT_TRUE(World::findComponents<Ates>().empty());
    EXPECT_NEAR(m->uzayGemisi->object().position().y, 0.f, 0.01f);
    EXPECT_OK(expectState(ekran::PofitoAnlatiyor));
    EXPECT_TRUE(m->anlatiyor);
    wait(2);
    EXPECT_TRUE(World::findComponents<Ates>().empty());   // nothing flies in while narrating
}

// --- the panels ---

namespace {
class SahteYonetici : public Comp<SahteYonetici> {
public:
    int cikis = 0;
};
}  // namespace

TEST_F(CerceveTest, PanelDispatchTable) {
    oyunuAc(true);
    // A manager outside the frame, registered as the menu registers itself.
    Object* o = World::create("sahte");
    auto& s = o->add<SahteYonetici>();
    PanelDagitimi::Kaydet("SahteYonetici", PanelDugmesi::CikisTiklandi, [](Component& c) { static_cast<SahteYonetici&>(c).cikis++; });
    EXPECT_TRUE(PanelDagitimi::Gonder(o, PanelDugmesi::CikisTiklandi));
    EXPECT_EQ(s.cikis, 1);
    EXPECT_FALSE(PanelDagitimi::Gonder(o, PanelDugmesi::IptalTiklandi));   // no entry: nothing
    EXPECT_FALSE(PanelDagitimi::Gonder(nullptr, PanelDugmesi::CikisTiklandi));
    EXPECT_FALSE(PanelDagitimi::Gonder(&m->object(), PanelDugmesi::KaybettinYenidenOyna));   // "—" in the table

    // Fire-dodge rows: the exit's no refuses, the pause buttons close or replay.
    m->GeriDugmesineBasildi();
    wait(0.35);   // the box has popped open
    ASSERT_OK(tap("IptalTiklandi"));
    EXPECT_OK(expectState(ekran::Oyun));
    ASSERT_OK(tap("PauseDugmesineBasildi"));
    wait(0.35);
    m->dist = 5;
    ASSERT_OK(tap("YenidenOyna"));
    EXPECT_OK(expectState(ekran::Oyun));
    EXPECT_LT(m->dist, 0.1f);
    // Yes while frozen leaves with the clock running.
    m->GeriDugmesineBasildi();
    wait(0.5);
    ASSERT_EQ(engine::time().scale(), 0.f);
    ASSERT_OK(tap("CikisTiklandi"));   // pressed while the game is frozen
    EXPECT_EQ(engine::time().scale(), 1.f);
    EXPECT_OK(expectState(ekran::SahneYuklemeAni));
}

TEST_F(CerceveTest, ToastShowsAndRestoresItsLabel) {
    oyunuAc(true);
    Object* o = World::create("toast", m->Ui);
    o->add<ui::UiRect>();
    auto& t = o->add<ui::Text>("", 40);
    Color renk{0.2f, 0.4f, 0.6f, 0.8f};
    t.color = renk;
    t.setEnabled(false);
    auto& toast = World::create("mesaj")->add<EkranaMesajYazma>();
    toast.showToast("Kaydedildi", &t, 1);
    EXPECT_EQ(t.text, "Kaydedildi");
    EXPECT_TRUE(t.enabled());
    wait(1.0);
    EXPECT_TRUE(t.enabled());
    EXPECT_NEAR(t.color.a, 1.f, 0.05f);
    wait(0.9);
    EXPECT_TRUE(t.enabled());   // fading out, about 2 s in all
    wait(0.2);
    EXPECT_FALSE(t.enabled());
    EXPECT_EQ(t.color, renk);
}

TEST(Daktilo, CountsCodePointsNotBytes) {
    std::string s = "Güneş ışığı";
    EXPECT_EQ(KarakterSayisi(s), 11u);
    EXPECT_EQ(IlkKarakterler(s, 2), "Gü");
    EXPECT_EQ(IlkKarakterler(s, 5), "Güneş");
    EXPECT_EQ(IlkKarakterler(s, 99), s);
    EXPECT_EQ(KarakterSayisi(""), 0u);
}

namespace {
struct DaktiloSahibi : Comp<DaktiloSahibi> {};

// One new run of the game per frame rate.
class DaktiloZamani : public GameTest {
protected:
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
};
}  // namespace

// The typewriter keeps to its clock: the characters due by the elapsed time are shown, so the
// whole text stands after length x delay, also when a character is due faster than a frame.
// The letter sound plays until the end.
TEST_F(DaktiloZamani, TheWholeTextStandsAfterLengthTimesDelayAtAnyFrameRate) {
    const std::string metin = "Merhaba! Ben Pofito. Ateşlerden kaçmaya hazır mısın?";
    const size_t uzunluk = harfSayisi(metin);
    ASSERT_EQ(uzunluk, 52u);
    struct Durum { double dt; float delay; } durumlar[] = {
        {1.0 / 60, 0.06f}, {1.0 / 30, 0.06f}, {1.0 / 120, 0.06f}, {1.0 / 60, 0.01f},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(testing::Message() << "dt " << d.dt << " delay " << d.delay);
        cfg.dt = d.dt;
        start("");
        Object* nesne = World::create("yazi");
        auto& yazi = nesne->add<ui::Text>();
        auto& sahip = nesne->add<DaktiloSahibi>();
        auto& kaynak = World::create("harfSesKaynak", nesne)->add<SoundSource>();
        kaynak.clip = AudioClip::load("sfx/harf.ogg");
        kaynak.loop = true;
        kaynak.play();
        const double t0 = engine::time().now();
        sahip.start(Daktilo(&yazi, metin, d.delay, &kaynak));
        EXPECT_EQ(yazi.text, "");
        const double tam = double(uzunluk) * d.delay;
        double gorunduAn = -1, enOnde = -1e9, enGeride = -1e9;   // characters ahead of / behind the clock
        bool sesErkenSustu = false, yaziBozuk = false;
        for (int i = 0; i < int((tam + 1.0) / d.dt); ++i) {
            frames(1);
            const double t = engine::time().now() - t0;
            const size_t n = harfSayisi(yazi.text);
            // characters due by now, and due already a frame ago
            const double vakti = std::min(double(uzunluk), std::floor(t / d.delay + 1e-4));
            const double birKareOnce = std::min(double(uzunluk), std::floor((t - d.dt) / d.delay + 1e-4));
            enOnde = std::max(enOnde, double(n) - vakti);
            enGeride = std::max(enGeride, birKareOnce - double(n));
            yaziBozuk |= !metin.starts_with(yazi.text) || !tamHarfte(yazi.text);
            if (n == uzunluk && gorunduAn < 0) gorunduAn = t;
            if (n < uzunluk) sesErkenSustu |= !kaynak.isPlaying();
        }
        EXPECT_LE(enOnde, 0) << "never ahead of its clock";
        EXPECT_LE(enGeride, 0) << "never more than a frame behind it";
        EXPECT_FALSE(yaziBozuk);
        EXPECT_FALSE(sesErkenSustu) << "the letter sound plays while letters come";
        EXPECT_EQ(yazi.text, metin);
        EXPECT_GE(gorunduAn, tam - 1e-6);
        EXPECT_LE(gorunduAn, tam + d.dt + 1e-6);
        EXPECT_FALSE(kaynak.isPlaying()) << "the letter sound stops at the end";
        engine::automation::endSession();
    }
}
