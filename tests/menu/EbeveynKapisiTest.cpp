// The grown-ups' gate in front of the menu's three links: a child's taps open nothing, the
// grown-up's answer opens the link it was asked for, once.
#include <string>

#include "engine/platform/Device.h"
#include "frame/EbeveynKapisi.h"
#include "menu/EbeveynKapisiYardim.h"
#include "menu/MenuFixture.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

class EbeveynKapisiTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        start();
        frames(2);
    }
    // A link button pressed; the gate's box has popped open (0.3 s).
    automation::Result sor(const std::string& dugme) {
        auto r = click(dugme);
        wait(0.4);
        return r;
    }
    bool kapiAcik() const { return nesne("ebeveynKapisi")->activeInHierarchy(); }
    void kapiKapaliVeMenuOnde() {
        EXPECT_FALSE(kapiAcik());
        EXPECT_OK(expectState(ekran::AnaEkran));
        EXPECT_FALSE(menu()->pause);
    }
};

struct Baglanti {
    const char* dugme;
    std::string (*adres)(MenuYonetimi*);
};
const Baglanti kBaglantilar[] = {
    {"OyVer", [](MenuYonetimi*) { return "market://details?id=" + device().packageId(); }},
    {"GizlilikPlitikasi", [](MenuYonetimi* m) { return m->gizlilikLink; }},
    {"EmailUs", [](MenuYonetimi* m) { return m->EpostaAdresi(); }},
};

TEST_F(EbeveynKapisiTest, OneTapOpensOnlyTheGateAndTheAnswerOpensThatLinkOnce) {
    for (const Baglanti& b : kBaglantilar) {
        SCOPED_TRACE(b.dugme);
        const size_t once = device().openedUrls().size();
        ASSERT_OK(sor(b.dugme));
        EXPECT_EQ(device().openedUrls().size(), once) << "one tap opened a link";
        ASSERT_TRUE(kapiAcik());
        EXPECT_OK(expectState(ekran::EbeveynKapisi));
        EXPECT_TRUE(menu()->pause) << "the planets stay still behind the gate";
        EXPECT_OK(expectText("cevapYazi", "_ _"));

        // A tap on the box, then one key: still nothing.
        ASSERT_OK(tap("ebeveynKapisiKutusu"));
        ASSERT_OK(click("RakamTiklandi:7"));
        EXPECT_EQ(device().openedUrls().size(), once);
        ASSERT_TRUE(kapiAcik());
        EXPECT_OK(expectText("cevapYazi", "7 _"));
        ASSERT_OK(click("EbeveynKapisiniKapat"));
        kapiKapaliVeMenuOnde();

        // The grown-up reads the question and types the answer: the gate closes, the link opens.
        ASSERT_OK(sor(b.dugme));
        ASSERT_OK(ebeveyn::Gec(*this));
        ASSERT_EQ(device().openedUrls().size(), once + 1);
        EXPECT_EQ(device().openedUrls().back(), b.adres(menu()));
        kapiKapaliVeMenuOnde();

        // Nothing more comes of it: keys of a closed gate and time do nothing.
        ASSERT_NE(click("RakamTiklandi:1").code, automation::Result::Ok) << "a key of a closed gate is pressable";
        wait(1);
        EXPECT_EQ(device().openedUrls().size(), once + 1);
    }
}

// A child hammering one key, every key in turn: no answer has two equal digits.
TEST_F(EbeveynKapisiTest, HammeringOneKeyNeverPasses) {
    for (int r = 0; r <= 9; ++r) {
        SCOPED_TRACE(r);
        ASSERT_OK(sor("OyVer"));
        ASSERT_OK(click("RakamTiklandi:" + std::to_string(r)));
        ASSERT_OK(click("RakamTiklandi:" + std::to_string(r)));
        EXPECT_FALSE(kapiAcik()) << "two digits decide";
        EXPECT_TRUE(device().openedUrls().empty());
    }
}

TEST_F(EbeveynKapisiTest, AWrongAnswerClosesTheGateAndTheNextTryHasANewQuestion) {
    ASSERT_OK(sor("EmailUs"));
    const auto cevap = ebeveyn::Cevap();
    ASSERT_TRUE(cevap) << ebeveyn::Soru();
    ASSERT_GE(*cevap, 10);
    ASSERT_LE(*cevap, 99);
    const std::string ilkSoru = ebeveyn::Soru();
    ASSERT_OK(ebeveyn::Yaz(*this, *cevap == 99 ? 98 : *cevap + 1));
    kapiKapaliVeMenuOnde();
    EXPECT_TRUE(device().openedUrls().empty());

    // The errand is gone with the wrong answer: the next answer opens what is asked next.
    bool baskaSoru = false;
    for (int i = 0; i < 5 && !baskaSoru; ++i) {
        ASSERT_OK(sor("OyVer"));
        baskaSoru = ebeveyn::Soru() != ilkSoru;
        ASSERT_OK(click("EbeveynKapisiniKapat"));
    }
    EXPECT_TRUE(baskaSoru) << "the same question every time: " << ilkSoru;
    ASSERT_OK(sor("OyVer"));
    ASSERT_OK(ebeveyn::Gec(*this));
    ASSERT_EQ(device().openedUrls().size(), 1u);
    EXPECT_EQ(device().openedUrls()[0].rfind("market://", 0), 0u) << device().openedUrls()[0];
}

TEST_F(EbeveynKapisiTest, TheCloseButtonAndTheBackKeyLeaveWithoutOpening) {
    ASSERT_OK(sor("GizlilikPlitikasi"));
    ASSERT_OK(click("RakamTiklandi:4"));
    ASSERT_OK(click("EbeveynKapisiniKapat"));
    kapiKapaliVeMenuOnde();

    ASSERT_OK(sor("GizlilikPlitikasi"));
    back();
    kapiKapaliVeMenuOnde();
    // Open again: a fresh entry, not the digit typed before.
    ASSERT_OK(sor("GizlilikPlitikasi"));
    EXPECT_OK(expectText("cevapYazi", "_ _"));
    back();
    EXPECT_TRUE(device().openedUrls().empty());
    // The back key on the main view still asks about leaving the app.
    back();
    EXPECT_OK(expectState(ekran::CikisEkran));
}

TEST(EbeveynKapisiSorusu, IsWrittenInWords) {
    EXPECT_EQ(EbeveynKapisi::SoruMetni(7, 4), "Yedi çarpı dört kaç eder?");
    EXPECT_EQ(EbeveynKapisi::SoruMetni(3, 9), "Üç çarpı dokuz kaç eder?");
    EXPECT_EQ(EbeveynKapisi::SoruMetni(6, 8), "Altı çarpı sekiz kaç eder?");
}

}  // namespace
