// What the settings box and the medals board show, on a phone, a 4:3 tablet and a long phone:
// the ✓ inside the box and clear of the other controls, a knob a small finger finds, an icon
// on each row; the medals still to win faded in the empty slots, the won ones large.
#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "hub/Madalyon.h"
#include "menu/MenuFixture.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "support/TuvalOlcusu.h"

using namespace engine;

namespace {

ui::Rect tuvalde(Object* o) { return tuval::Dikdortgen(o); }
bool icinde(const ui::Rect& ic, const ui::Rect& dis, float pay) {
    return ic.min.x >= dis.min.x + pay && ic.max.x <= dis.max.x - pay && ic.min.y >= dis.min.y + pay &&
           ic.max.y <= dis.max.y - pay;
}
bool kesisir(const ui::Rect& a, const ui::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

struct Ekran {
    int w, h;
};
const Ekran kEkranlar[] = {{1280, 720}, {2048, 1536}, {2400, 1080}};

TEST_F(MenuTest, SettingsBoxKeepsItsControlsInsideAndApartOnEveryScreen) {
    for (const Ekran& e : kEkranlar) {
        SCOPED_TRACE(std::to_string(e.w) + "x" + std::to_string(e.h));
        cfg.width = e.w;
        cfg.height = e.h;
        restart();
        frames(2);
        ASSERT_OK(click("AyarlarPaneliniAc"));
        wait(0.6);   // the box has popped open and settled
        const ui::Rect kutu = tuvalde(nesne("ayarlarMenusu"));
        ASSERT_GT(kutu.size().x, 0.f);
        const ui::Rect tamam = tuvalde(nesne("AyarlarPaneliniKapat"));
        const ui::Rect anahtar = tuvalde(nesne("AcikKapaliDugme"));
        const ui::Rect ray = tuvalde(nesne("slider"));
        const ui::Rect topuz = tuvalde(nesne("topuz"));
        // 24 reference pixels: the box picture's light rim.
        EXPECT_TRUE(icinde(tamam, kutu, 24)) << "the ✓ leaves the box";
        for (const char* ad : {"AcikKapaliDugme", "slider", "topuz", "muzikSimge", "efektSimge", "efektYazi"}) {
            EXPECT_TRUE(icinde(tuvalde(nesne(ad)), kutu, 24)) << ad << " leaves the box";
            EXPECT_FALSE(kesisir(tamam, tuvalde(nesne(ad)))) << "the ✓ touches " << ad;
        }
        EXPECT_FALSE(kesisir(anahtar, ray));
        // The knob's picture keeps its shape: the circle is as big as the shorter side.
        EXPECT_GE(std::min(topuz.size().x, topuz.size().y), 120.f);
        // Each row has its icon at its left, at the same height as the row's control.
        const ui::Rect nota = tuvalde(nesne("muzikSimge")), zil = tuvalde(nesne("efektSimge"));
        EXPECT_LT(nota.max.x, ray.min.x);
        EXPECT_LT(zil.max.x, tuvalde(nesne("efektYazi")).min.x);
        EXPECT_NEAR(zil.center().y, anahtar.center().y, 10.f);
        EXPECT_NEAR(nota.center().y, ray.center().y, 10.f);
        EXPECT_EQ(nesne("efektSimge")->get<ui::Image>()->picture.path, "art/ui/ses_efektleri.svg");
    }
}

std::string resmi(Object* o) {
    auto* g = o ? o->get<ui::Image>() : nullptr;
    return g && g->enabled() ? g->picture.path : std::string();
}

TEST_F(MenuTest, EmptySlotsShowTheMedalsStillToWinFadedAndWonOnesFull) {
    start();
    frames(2);
    ASSERT_OK(setPref("MARSMadalyon", "int", "0"));
    ASSERT_OK(setPref("AYMadalyon", "int", "1"));
    ASSERT_OK(setPref(tercih::GezegenSiraNo, "int", "2"));
    restart();   // a later start of the app: the board is laid out from the store
    frames(2);
    MenuYonetimi* m = menu();
    ASSERT_EQ(m->solukMadalyonlar.size(), m->madalyonlar.size());

    EXPECT_EQ(resmi(m->madalyonlar[0]), "art/medals/madalyon_mars.svg");
    EXPECT_EQ(resmi(m->madalyonlar[1]), "art/medals/madalyon_ay.svg");
    EXPECT_EQ(resmi(m->solukMadalyonlar[0]), "") << "a faded medal under a won one";
    EXPECT_EQ(resmi(m->solukMadalyonlar[1]), "");
    std::set<std::string> soluklar;
    for (size_t i = 2; i < 12; ++i) {
        EXPECT_EQ(resmi(m->madalyonlar[i]), "") << i;
        const std::string r = resmi(m->solukMadalyonlar[i]);
        EXPECT_NE(r, "") << "slot " << i << " shows nothing to win";
        soluklar.insert(r);
        auto* g = m->solukMadalyonlar[i]->get<ui::Image>();
        EXPECT_LE(g->color.a, 0.5f) << "slot " << i << " is not faded";
        EXPECT_GE(g->color.a, 0.25f) << "slot " << i << " is too faint to see";
    }
    // The ten medals not won, each once.
    EXPECT_EQ(soluklar.size(), 10u);
    EXPECT_EQ(soluklar.count("art/medals/madalyon_mars.svg"), 0u);
    EXPECT_EQ(soluklar.count("art/medals/madalyon_ay.svg"), 0u);

    // A won medal is drawn about a hand wide (a finger is some 60 to 80 reference pixels).
    const ui::Rect kazanilan = tuvalde(m->madalyonlar[0]);
    EXPECT_GE(std::min(kazanilan.size().x, kazanilan.size().y), 96.f);
}

// The new medal's slot stays empty, with no faded medal in it, until the flying medal lands.
TEST_F(MenuTest, TheNewMedalsSlotStaysEmptyUntilItLandsAndNoLongerShowsAFadedOne) {
    start();
    frames(2);
    ASSERT_OK(setPref("MARSMadalyon", "int", "0"));
    ASSERT_OK(setPref("DÜNYAMadalyon", "int", "1"));
    ASSERT_OK(setPref(tercih::GezegenSiraNo, "int", "2"));
    ASSERT_OK(loadScene("EngineGallery"));
    ASSERT_OK(waitScene("EngineGallery", 5.0));
    wait(0.5);
    OyunYonetimi* y = OyunYonetimi::Bul();
    y->madalyaaldi = true;
    y->alinanmadalyonprefs = "DÜNYAMadalyon";
    ASSERT_OK(loadScene("Menu"));
    ASSERT_OK(waitScene("Menu", 5.0));
    MenuYonetimi* m = nullptr;
    ASSERT_OK(waitUntil([&] { return (m = menu()) && m->started() && !y->madalyaaldi; }, 3.0, "the medal's flight"));
    EXPECT_EQ(resmi(m->madalyonlar[1]), "");
    EXPECT_EQ(resmi(m->solukMadalyonlar[1]), "");
    for (size_t i = 2; i < 12; ++i) EXPECT_NE(resmi(m->solukMadalyonlar[i]), "art/medals/madalyon_dunya.svg") << i;
    ASSERT_OK(waitUntil([&] { return resmi(m->madalyonlar[1]) != ""; }, 3.0, "the landing"));
    EXPECT_EQ(resmi(m->madalyonlar[1]), "art/medals/madalyon_dunya.svg");
    EXPECT_EQ(resmi(m->solukMadalyonlar[1]), "");
}

}  // namespace
