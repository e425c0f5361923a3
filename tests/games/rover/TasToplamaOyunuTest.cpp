// The rock game's own rules: the counters, losing on one rock too many, winning on the exact
// counts, trying again, the spawner, and the rover staying on its wheels over the hills.
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "shell/SesYonetimi.h"
#include "tests/games/rover/TasToplamaFixture.h"

using namespace engine;

namespace {
std::string yazi(ui::Text* t) { return t ? t->text : "?"; }
}  // namespace

TEST_F(TasToplamaTest, CountersStartAtZeroAndCountEachRockInAndOut) {
    EXPECT_EQ(yazi(m->r1Yazi), "0/3");
    EXPECT_EQ(yazi(m->r2Yazi), "0/2");
    EXPECT_EQ(yazi(m->r3Yazi), "0/3");
    EXPECT_EQ(yazi(m->r4Yazi), "0/2");
    ToplanacakTas* t = bagajaAt(2);
    ASSERT_OK(waitUntil([&] { return t->bagajda; }, 3, "in the bay"));
    EXPECT_EQ(yazi(m->r2Yazi), "1/2");
    EXPECT_EQ(t->object().parent(), m->bagajAlani) << "rides with the bay";
    EXPECT_LT(t->object().get<Rigidbody2D>()->mass(), 0.05f) << "weighs nothing in the bay";
    EXPECT_TRUE(m->r2Gosterge->get<Animator>()->getBool("hareket"));
    wait(0.35);
    EXPECT_FALSE(m->r2Gosterge->get<Animator>()->getBool("hareket")) << "the gauge moves for 0.3 s";
    // Taken out again (it bounced out): counted down, its own weight back.
    t->object().setPosition({t->object().position().x - 8, t->object().position().y + 2, 0});
    frames(3);
    EXPECT_FALSE(t->bagajda);
    EXPECT_EQ(yazi(m->r2Yazi), "0/2");
    EXPECT_EQ(t->object().parent(), &tf->object());
    EXPECT_FLOAT_EQ(t->object().get<Rigidbody2D>()->mass(), t->agirlik);
    EXPECT_FALSE(m->bitti);
}

TEST_F(TasToplamaTest, ALandingInTheBaySoundsOncePerStay) {
    SoundSource* efekt = m->sesYonetim->efektlerSesKaynak;
    ToplanacakTas* t = bagajaAt(4);
    ASSERT_OK(waitUntil([&] { return t->bagajda; }, 3, "in the bay"));
    EXPECT_FALSE(t->sescaldi) << "falling in, not landed yet";
    efekt->stop();
    ASSERT_OK(waitUntil([&] { return t->sescaldi; }, 3, "landing sound"));
    EXPECT_TRUE(efekt->isPlaying());
    efekt->stop();
    wait(0.3);   // bouncing on the floor: no second sound
    EXPECT_FALSE(efekt->isPlaying());
    // Out and in again before it has gone to its counter: a new stay sounds again.
    t->object().setPosition({t->object().position().x - 8, 10, 0});
    frames(3);
    EXPECT_FALSE(t->sescaldi);
    Vec2 ust = aractan({-1.05f, 2.2f});
    t->object().setPosition({ust.x, ust.y, 0});
    ASSERT_OK(waitUntil([&] { return t->sescaldi; }, 3, "sounds again"));
    efekt->stop();
    // Gone to its counter: silent from then on.
    ASSERT_OK(waitUntil([&] { return t->sayacta; }, 1, "to the counter"));
    wait(1.5);
    EXPECT_FALSE(efekt->isPlaying());
}

// A rock settled in the bay flies up into its counter and goes out there, and stays counted: the
// bay is empty again for the next one, however many have been loaded.
TEST_F(TasToplamaTest, ASettledRockFliesIntoItsCounterAndStaysCounted) {
    ToplanacakTas* t = bagajaAt(3);
    ASSERT_OK(waitUntil([&] { return t->sescaldi; }, 3, "landed"));
    wait(0.2);
    EXPECT_FALSE(t->sayacta) << "the child sees it lie in the bay first";
    ASSERT_OK(waitUntil([&] { return t->sayacta; }, 0.5, "sent to the counter"));
    Object* resim = m->SayacResmi(3);
    ASSERT_NE(resim, nullptr);
    EXPECT_EQ(resim->name, "tasResmi1") << "the first of the green counter's pictures";
    wait(0.35);
    ASSERT_TRUE(t->object().activeSelf()) << "on its way";
    EXPECT_GT(t->object().position().y, aractan({-1.05f, 1.5f}).y) << "up out of the bay";
    EXPECT_LT(t->object().localScale.x, 1.f) << "shrinking to the counter's picture size";
    wait(0.4);
    EXPECT_FALSE(t->object().activeSelf()) << "gone out at the counter";
    EXPECT_EQ(m->r3, 1);
    EXPECT_EQ(t->object().parent(), m->bagajAlani) << "still counted as in the bay";
    // Wherever it is, it cannot leave the bay any more: nothing is counted down.
    t->object().setPosition({t->object().position().x + 30, 20, 0});
    frames(3);
    EXPECT_TRUE(t->bagajda);
    EXPECT_EQ(m->r3, 1);
}

struct KayipDurumu {
    const char* ne;
    int onceden[4];   // rocks of colours 1..4 loaded first
    int fazla;        // the colour of the rock too many
};

TEST_F(TasToplamaTest, OneRockTooManyOfAColourLosesAtOnce) {
    const KayipDurumu durumlar[] = {
        {"a fourth of colour 1", {3, 0, 0, 0}, 1},
        {"a third of colour 2 with others aboard", {1, 2, 2, 1}, 2},
        {"a fourth of colour 3 with all others full", {3, 2, 3, 2}, 3},   // never reached: won first
        {"a third of colour 4", {0, 1, 0, 2}, 4},
    };
    for (const KayipDurumu& d : durumlar) {
        SCOPED_TRACE(d.ne);
        if (d.onceden[0] == 3 && d.onceden[1] == 2 && d.onceden[2] == 3 && d.onceden[3] == 2) continue;
        int sira = 0;
        for (int renk = 1; renk <= 4; ++renk)
            for (int i = 0; i < d.onceden[renk - 1]; ++i) {
                ToplanacakTas* t = bagajaAt(renk, sira++);
                ASSERT_OK(waitUntil([&] { return t->bagajda; }, 3, "loaded"));
            }
        ASSERT_FALSE(m->bitti);
        int patlamalar = patlamaSayisi();
        ToplanacakTas* son = bagajaAt(d.fazla, sira);
        ASSERT_OK(waitUntil([&] { return son->bagajda; }, 3, "one too many"));
        EXPECT_TRUE(m->bitti);
        EXPECT_EQ(ekran::Oku(), ekran::KaybettinEkran);
        frames(2);
        EXPECT_FALSE(tekerlerBagli()) << "the wheels come loose";
        EXPECT_EQ(patlamaSayisi(), patlamalar + 4) << "a burst at each wheel";
        EXPECT_TRUE(m->korumaPaneli->activeSelf());
        wait(2.9);
        EXPECT_FALSE(m->yenidenPaneli->activeSelf());
        wait(0.2);
        EXPECT_TRUE(m->yenidenPaneli->activeSelf()) << "the try-again panel 3 s later";
        EXPECT_FALSE(m->korumaPaneli->activeSelf());
        // Rocks arriving now are not counted.
        int r = m->r1 + m->r2 + m->r3 + m->r4;
        ToplanacakTas* sonra = bagajaAt(1, 5);
        wait(1.5);
        (void)sonra;
        EXPECT_EQ(m->r1 + m->r2 + m->r3 + m->r4, r);
        // Try again: every rock gone, the rover whole again where it stands, one new rock.
        Vec2 nerede = yer(&arac->object());
        ASSERT_OK(tap("TekararDeneDugmesineBasildi"));
        frames(2);
        EXPECT_FALSE(m->bitti);
        EXPECT_EQ(ekran::Oku(), ekran::Oyun);
        EXPECT_FALSE(m->yenidenPaneli->activeSelf());
        EXPECT_EQ(tf->doganlar.size(), 1u);
        EXPECT_EQ(World::findComponents<ToplanacakTas>().size(), 1u);
        frames(1);
        EXPECT_TRUE(tekerlerBagli());
        EXPECT_LT((yer(&arac->object()) - nerede).length(), 1.f) << "not moved back to the start";
        EXPECT_EQ(yazi(m->r1Yazi), "0/3");
        EXPECT_EQ(yazi(m->r4Yazi), "0/2");
        wait(3);   // on its wheels again: each wheel on its axle, the rover upright
        for (Object* w : arac->tekerler) {
            Vec2 aks = aractan(w->get<Teker>()->teker->anchor);
            EXPECT_LT((yer(w) - aks).length(), 0.15f) << w->name;
        }
        EXPECT_LT(std::fabs(std::remainder(arac->object().rotation(), 360.f)), 15.f);
    }
}

TEST_F(TasToplamaTest, TheExactCountsWinAtOnceEvenWhileTheLastRockBounces) {
    int sira = 0;
    ToplanacakTas* son = nullptr;
    for (int renk : {1, 1, 1, 2, 2, 3, 3, 3, 4, 4}) {
        son = bagajaAt(renk, sira++);
        ASSERT_OK(waitUntil([&] { return son->bagajda; }, 3, "loaded"));
        if (sira < 10) {
            EXPECT_FALSE(m->bitti) << sira;
        }
    }
    EXPECT_TRUE(m->bitti);
    EXPECT_EQ(ekran::Oku(), ekran::GeciciAn);
    EXPECT_GT(son->object().get<Rigidbody2D>()->velocity().length(), 0.1f) << "still falling in";
    EXPECT_TRUE(tekerlerBagli());
    // Later rocks are not counted.
    ToplanacakTas* fazla = bagajaAt(1, 11);
    wait(1.5);
    (void)fazla;
    EXPECT_EQ(m->r1, 3);
    EXPECT_EQ(ekran::Oku(), ekran::GeciciAn);
    wait(1);
    EXPECT_EQ(ekran::Oku(), ekran::BitisEkrani);
    EXPECT_TRUE(m->bittiPaneli->activeSelf());
}

TEST_F(TasToplamaTest, ARockAppearsAheadWheneverTheRoverIsMoreThan2PastTheLast) {
    ASSERT_EQ(tf->doganlar.size(), 1u) << "the first rock came with the start";
    Object* ilk = tf->tas;
    EXPECT_GT(ilk->position().x, arac->object().position().x + 3) << "ahead of the rover";
    struct Durum { float geride; bool yeni; };
    const Durum durumlar[] = {{1.9f, false}, {2.1f, true}};
    for (const Durum& d : durumlar) {
        size_t once = tf->doganlar.size();
        Object* son = tf->tas;
        son->get<Rigidbody2D>()->setSimulated(false);   // hold it where the test puts it
        son->setPosition({arac->object().position().x - d.geride, son->position().y, 0});
        frames(1);
        EXPECT_EQ(tf->doganlar.size(), once + (d.yeni ? 1 : 0)) << d.geride;
        if (d.yeni) {
            Object* yeni = tf->tas;
            EXPECT_NE(yeni, son);
            float ileri = yeni->position().x - tf->dogmaNoktasi->position().x;
            EXPECT_GE(ileri, -0.01f);
            EXPECT_LE(ileri, 4.01f) << "moved right by 0 to 4";
        }
    }
    // Every colour comes, and only the templates before the last.
    std::set<int> renkler;
    for (int i = 0; i < 200; ++i) {
        tf->Dogur();
        renkler.insert(tf->tas->get<ToplanacakTas>()->renkId);
    }
    EXPECT_EQ(renkler, (std::set<int>{1, 2, 3, 4}));
    // Clearing forgets the last rock too (it is gone at the end of the frame).
    tf->HepsiniOldur();
    EXPECT_EQ(tf->tas, nullptr);
}

// Full speed to the right for a minute and a half, over the hills, with the arm swinging now
// and then: the rover stays on its wheels.
TEST_F(TasToplamaTest, TheRoverStaysOnItsWheelsOverTheHills) {
    float enBuyuk = 0, x0 = arac->object().position().x;
    ASSERT_OK(press("SagBasildi"));
    for (int i = 0; i < 60 * 90; ++i) {
        frames(1);
        float r = std::remainder(arac->object().rotation(), 360.f);
        enBuyuk = std::max(enBuyuk, std::fabs(r));
        if (i % 600 == 300 && !arac->yapisanTas) tasKoy(1 + (i / 600) % 4, yer(arac->tasTasimaNoktasi));
        if (m->bitti) break;
    }
    std::printf("[ rover    ] drove %.0f units, leaning at most %.1f degrees\n", arac->object().position().x - x0, enBuyuk);
    EXPECT_GT(arac->object().position().x - x0, 100);
    EXPECT_LT(enBuyuk, 25);
}
