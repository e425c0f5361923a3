// Connect-the-dots through its real scene: which dot may be touched, one line per joined pair,
// lifting the finger halfway, leaving and resuming a figure, finished figures, moving on in
// order, the dot sounds, and the figures file that the artist writes.
#include <filesystem>
#include <set>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/core/App.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Graphic.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "games/creative/dots/Nokta.h"
#include "games/creative/dots/NoktaBirlestirmeOyunu.h"
#include "games/creative/dots/NoktaFigurleri.h"
#include "shell/Metinler.h"
#include "shell/Sabitler.h"
#include "support/GameTest.h"

using namespace engine;
using Oyun = NoktaBirlestirmeOyunu;

namespace {

std::string dunya(Vec3 p) {
    std::ostringstream s;
    s << "world:" << p.x << "," << p.y;
    return s.str();
}
std::string dunya(Object* o) { return dunya(o->position()); }

class NoktaTest : public GameTest {
protected:
    Oyun* m = nullptr;

    void SetUp() override {
        GameTest::SetUp();
        start("");
        prefs().setString(tercih::NoktaBirlestirmeOyunuAnlatim, tercih::Anlatildi);
        ASSERT_OK(loadScene("NoktaBirlestirmeOyunu"));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 5, "play"));
        ASSERT_OK(setPlanet("YILDIZLAR"));
        m = World::findComponent<Oyun>();
        ASSERT_NE(m, nullptr);
        ASSERT_GE(m->bolumler.size(), 6u);
    }

    Oyun::blmler& acik() { return m->bolumler[size_t(m->bolumNo)]; }
    Object* nokta(int g, int i) { return acik().guruplar[size_t(g)].noktalar[size_t(i)]; }
    static bool sekil(Object* o) { return o->get<Nokta>()->SekilAcikMi(); }
    static bool nabiz(Object* o) { return o->get<Animator>()->getBool("buyukucul"); }
    static std::string resmi(Object* o) { return o->child("resim")->get<SpriteRenderer>()->picture.path; }

    // The lines kept in the open figure (the ones being removed this frame are gone already).
    std::vector<LineRenderer*> cizgiler() {
        std::vector<LineRenderer*> out;
        for (LineRenderer* l : acik().cizgiler->getAllInChildren<LineRenderer>())
            if (!l->object().removed()) out.push_back(l);
        return out;
    }

    // The finger glides from where it is to `hedef` in small steps, as a child's finger does.
    void kaydir(Vec3 nereden, Vec3 hedef, int adim = 6) {
        for (int k = 1; k <= adim; ++k) {
            float t = float(k) / float(adim);
            ASSERT_OK(touchMove(dunya(nereden + (hedef - nereden) * t)));
        }
    }
    // One drag from dot `bas` of chain g to dot `son` (inclusive), then optionally lifted.
    void zincirBoyunca(int g, int bas, int son, bool kaldir = true) {
        Vec3 p = nokta(g, bas)->position();
        ASSERT_OK(touchDown(dunya(p)));
        for (int i = bas + 1; i <= son; ++i) {
            Vec3 q = nokta(g, i)->position();
            kaydir(p, q);
            p = q;
        }
        if (kaldir) ASSERT_OK(touchUp());
    }
    // Draws the whole open figure, chain by chain, and waits until the next figure opens.
    void figuruBitir(bool bekle = true) {
        const int fig = m->bolumNo;
        for (int g = 0; g < int(acik().guruplar.size()); ++g)
            zincirBoyunca(g, 0, int(acik().guruplar[size_t(g)].noktalar.size()) - 1);
        ASSERT_TRUE(m->bolumler[size_t(fig)].tamamlandi);
        if (bekle) ASSERT_OK(waitUntil([&] { return !m->bolumgeciyor; }, 10, "the figure's sequence"));
    }
};

}  // namespace

TEST_F(NoktaTest, AtTheStartOnlyTheFirstDotPulsesAndReacts) {
    Object* ilk = nokta(0, 0);
    for (auto& g : acik().guruplar)
        for (Object* o : g.noktalar) {
            if (o == ilk) continue;
            EXPECT_FALSE(sekil(o)) << o->name;
            EXPECT_FALSE(nabiz(o)) << o->name;
            EXPECT_EQ(resmi(o), "art/dots/nokta_yan.svg") << o->name;
        }
    EXPECT_TRUE(sekil(ilk));
    EXPECT_TRUE(nabiz(ilk));
    EXPECT_EQ(resmi(ilk), "art/dots/nokta_son.svg");
    // Only one figure is out, with its heading.
    for (size_t i = 1; i < m->bolumler.size(); ++i) {
        EXPECT_FALSE(m->bolumler[i].tum->activeInHierarchy());
        EXPECT_FALSE(m->basliklar[i]->activeInHierarchy());
    }
    EXPECT_TRUE(m->basliklar[0]->activeInHierarchy());

    // A touch on the second dot (or the third) and a drag from it do nothing.
    int ses = prefs().getInt(tercih::SesNo);
    zincirBoyunca(0, 1, 2);
    EXPECT_TRUE(cizgiler().empty());
    EXPECT_EQ(m->aktifNokta, nullptr);
    EXPECT_EQ(m->noktaSirasi, 0);
    EXPECT_EQ(prefs().getInt(tercih::SesNo), ses);
    // The first one starts the line.
    ASSERT_OK(touchDown(dunya(ilk)));
    EXPECT_EQ(m->aktifNokta, ilk);
    EXPECT_FALSE(sekil(ilk));
    EXPECT_TRUE(sekil(nokta(0, 1)));
    EXPECT_TRUE(nabiz(nokta(0, 1)));
    ASSERT_EQ(cizgiler().size(), 1u);
}

TEST_F(NoktaTest, OneDragThroughAChainDrawsALinePerPairAndEndsOnAStillDot) {
    const auto& zincir = acik().guruplar[0].noktalar;
    const int son = int(zincir.size()) - 1;
    ASSERT_GE(acik().guruplar.size(), 2u) << "the first figure should have a second chain";
    zincirBoyunca(0, 0, son, false);
    auto l = cizgiler();
    ASSERT_EQ(int(l.size()), son);
    for (int i = 0; i < son; ++i) {
        // Each line joins two neighbours of the chain exactly.
        std::set<std::pair<float, float>> uclar = {{l[size_t(i)]->point(0).x, l[size_t(i)]->point(0).y},
                                                    {l[size_t(i)]->point(1).x, l[size_t(i)]->point(1).y}};
        Vec3 a = zincir[size_t(i)]->position(), b = zincir[size_t(i) + 1]->position();
        EXPECT_TRUE(uclar.count({a.x, a.y}) && uclar.count({b.x, b.y})) << "line " << i;
        EXPECT_FLOAT_EQ(l[size_t(i)]->point(1).z, -0.1f);
    }
    Object* sonNokta = zincir[size_t(son)];
    EXPECT_FALSE(sekil(sonNokta));
    EXPECT_FALSE(nabiz(sonNokta));
    EXPECT_EQ(m->gurupno, 1);
    EXPECT_EQ(m->noktaSirasi, 0);
    Object* yeni = nokta(1, 0);
    EXPECT_TRUE(sekil(yeni));
    EXPECT_TRUE(nabiz(yeni));
    // Sliding on onto the next chain without lifting draws nothing: it needs a new touch.
    kaydir(sonNokta->position(), yeni->position());
    kaydir(yeni->position(), nokta(1, 1)->position());
    EXPECT_EQ(int(cizgiler().size()), son);
    ASSERT_OK(touchUp());
    EXPECT_EQ(int(cizgiler().size()), son);
    zincirBoyunca(1, 0, 1);
    EXPECT_EQ(int(cizgiler().size()), son + 1);
}

TEST_F(NoktaTest, LiftingBetweenTwoDotsRemovesOnlyTheUnfinishedLine) {
    zincirBoyunca(0, 0, 2, false);
    Vec3 yari = (nokta(0, 2)->position() + nokta(0, 3)->position()) * 0.5f;
    kaydir(nokta(0, 2)->position(), yari);
    ASSERT_EQ(cizgiler().size(), 3u);   // two joined, one following the finger
    ASSERT_OK(touchUp());
    ASSERT_EQ(cizgiler().size(), 2u);
    EXPECT_TRUE(sekil(nokta(0, 2)));
    EXPECT_TRUE(nabiz(nokta(0, 2)));
    EXPECT_EQ(resmi(nokta(0, 2)), "art/dots/nokta_son.svg");
    EXPECT_FALSE(sekil(nokta(0, 3)));
    EXPECT_FALSE(nabiz(nokta(0, 3)));
    EXPECT_EQ(resmi(nokta(0, 3)), "art/dots/nokta_yan.svg");
    EXPECT_EQ(m->aktifNokta, nullptr);
    EXPECT_EQ(m->siradakiNokta, nullptr);
    // Touching the last joined dot again goes on from there.
    zincirBoyunca(0, 2, 4);
    EXPECT_EQ(cizgiler().size(), 4u);
    EXPECT_EQ(m->noktaSirasi, 4);
}

TEST_F(NoktaTest, AfterADotIsReachedTheNextDragMayBeginAnywhere) {
    // Lifted right on the reached dot, before any further movement: no line is unfinished.
    ASSERT_OK(touchDown(dunya(nokta(0, 0))));
    ASSERT_OK(touchMove(dunya(nokta(0, 1))));
    ASSERT_OK(touchUp());
    ASSERT_EQ(cizgiler().size(), 1u);
    ASSERT_EQ(m->aktifNokta, nokta(0, 1));
    Vec3 baska = nokta(0, 1)->position() + Vec3{-1.5f, -0.5f, 0};
    ASSERT_OK(touchDown(dunya(baska)));
    kaydir(baska, nokta(0, 2)->position(), 8);
    EXPECT_EQ(m->noktaSirasi, 2);
    ASSERT_OK(touchUp());   // the line that began after the second dot goes
    EXPECT_EQ(cizgiler().size(), 2u);
}

TEST_F(NoktaTest, AFigureLeftHalfDoneResumesAtTheSameDotWithItsLines) {
    zincirBoyunca(0, 0, 3);
    ASSERT_EQ(cizgiler().size(), 3u);
    Object* ilkFigur = m->bolumler[0].tum;
    ASSERT_OK(tap("SeviyeIlerlet"));
    EXPECT_EQ(m->bolumNo, 1);
    EXPECT_FALSE(ilkFigur->activeInHierarchy());
    EXPECT_TRUE(m->bolumler[1].tum->activeInHierarchy());
    EXPECT_TRUE(m->basliklar[1]->activeInHierarchy());
    EXPECT_FALSE(m->basliklar[0]->activeInHierarchy());
    // Some work on the second figure, then back by the other button.
    zincirBoyunca(0, 0, 2);
    ASSERT_OK(tap("SeviyeGeri"));
    ASSERT_EQ(m->bolumNo, 0);
    EXPECT_EQ(cizgiler().size(), 3u);
    EXPECT_EQ(m->noktaSirasi, 3);
    EXPECT_TRUE(sekil(nokta(0, 3)));
    EXPECT_TRUE(nabiz(nokta(0, 3)));
    EXPECT_FALSE(sekil(nokta(0, 4)));
    zincirBoyunca(0, 3, 5);
    EXPECT_EQ(cizgiler().size(), 5u);
    // The second figure kept its own progress meanwhile.
    ASSERT_OK(tap("SeviyeIlerlet"));
    EXPECT_EQ(cizgiler().size(), 2u);
    EXPECT_EQ(m->noktaSirasi, 2);
}

TEST_F(NoktaTest, AFinishedFigureShowsItsLinesPictureAndTitleAndIgnoresTouches) {
    int cizgiSayisi = 0;
    for (auto& g : acik().guruplar) cizgiSayisi += int(g.noktalar.size()) - 1;
    figuruBitir();
    EXPECT_EQ(m->bolumNo, 1);   // it moved on by itself
    ASSERT_OK(tap("SeviyeGeri"));
    ASSERT_EQ(m->bolumNo, 0);
    frames(30);
    EXPECT_EQ(int(cizgiler().size()), cizgiSayisi);
    EXPECT_FLOAT_EQ(acik().yazi->get<Graphic>()->color.a, 1.f);
    EXPECT_EQ(acik().tum->get<Animator>()->currentState(), "Sallan");
    for (auto& g : acik().guruplar)
        for (Object* o : g.noktalar) EXPECT_FALSE(sekil(o)) << o->name;
    int ses = prefs().getInt(tercih::SesNo);
    zincirBoyunca(0, 0, 2);
    EXPECT_EQ(int(cizgiler().size()), cizgiSayisi);
    EXPECT_EQ(prefs().getInt(tercih::SesNo), ses);
    EXPECT_FALSE(m->bolumgeciyor);
}

TEST_F(NoktaTest, TheFinishedFigurePlaysItsSequenceAndTheButtonsWaitForIt) {
    figuruBitir(false);
    EXPECT_TRUE(m->bolumgeciyor);
    ASSERT_OK(tap("SeviyeIlerlet"));
    ASSERT_OK(tap("SeviyeGeri"));
    EXPECT_EQ(m->bolumNo, 0);
    Graphic* yazi = acik().yazi->get<Graphic>();
    EXPECT_EQ(yazi->color.a, 0.f);
    wait(2.2);   // 1 s, the picture comes alive, 1 s, the name and the title begin
    EXPECT_EQ(m->bolumNo, 0);
    EXPECT_GT(yazi->color.a, 0.f);
    EXPECT_LT(yazi->color.a, 1.f);
    wait(1.0);
    EXPECT_EQ(yazi->color.a, 1.f);
    EXPECT_EQ(m->bolumNo, 0);   // the title stays 2 s
    ASSERT_OK(waitUntil([&] { return m->bolumNo == 1; }, 3, "the next figure"));
    EXPECT_FALSE(m->bolumgeciyor);
}

TEST_F(NoktaTest, AfterAFigureTheNextOneInOrderOpensWrappingAndEvenIfFinished) {
    // The last figure, reached backwards from the first, wraps on to the first.
    ASSERT_OK(tap("SeviyeGeri"));
    const int son = int(m->bolumler.size()) - 1;
    ASSERT_EQ(m->bolumNo, son);
    figuruBitir();
    EXPECT_EQ(m->bolumNo, 0);
    // The second figure finished first, then the first: the second opens again, finished.
    ASSERT_OK(tap("SeviyeIlerlet"));
    figuruBitir();
    ASSERT_EQ(m->bolumNo, 2);
    ASSERT_OK(tap("SeviyeGeri"));
    ASSERT_OK(tap("SeviyeGeri"));
    ASSERT_EQ(m->bolumNo, 0);
    figuruBitir();
    EXPECT_EQ(m->bolumNo, 1);
    EXPECT_TRUE(acik().tamamlandi);
}

TEST_F(NoktaTest, TheSameDotSoundIsNeverPlayedTwiceInARowAlsoAcrossAReset) {
    // The stored index after every join, through one drag along the chain from its first dot.
    std::vector<int> duyulan = {prefs().getInt(tercih::SesNo)};
    auto zincirBoyuncaDinle = [&](int son) {
        Vec3 p = nokta(0, 0)->position();
        ASSERT_OK(touchDown(dunya(p)));
        duyulan.push_back(prefs().getInt(tercih::SesNo));
        for (int i = 1; i <= son; ++i) {
            kaydir(p, nokta(0, i)->position());
            p = nokta(0, i)->position();
            duyulan.push_back(prefs().getInt(tercih::SesNo));
            EXPECT_EQ(m->patlamasesno, duyulan.back());
        }
        ASSERT_OK(touchUp());
    };
    zincirBoyuncaDinle(int(acik().guruplar[0].noktalar.size()) - 1);
    m->OyunuResetle();   // plays nothing: the last sound heard stays the one to avoid
    EXPECT_EQ(prefs().getInt(tercih::SesNo), duyulan.back());
    zincirBoyuncaDinle(4);
    ASSERT_EQ(duyulan.size(), acik().guruplar[0].noktalar.size() + 6);
    for (size_t i = 1; i < duyulan.size(); ++i) EXPECT_NE(duyulan[i], duyulan[i - 1]) << "join " << i;
    EXPECT_EQ(std::set<int>(duyulan.begin(), duyulan.end()).size(), m->dokunmaSesleri.size());
}

TEST_F(NoktaTest, AChainOfOneDotFinishesTheFigureWhenTouched) {
    Object* tek = nokta(0, 0);
    m->bolumler[0].guruplar = {Oyun::gurup{{tek}}};
    m->OyunuResetle();
    ASSERT_TRUE(sekil(tek));
    ASSERT_OK(touchDown(dunya(tek)));
    EXPECT_TRUE(m->bolumler[0].tamamlandi);
    EXPECT_TRUE(m->bolumgeciyor);
    EXPECT_EQ(m->cizgi, nullptr);
    ASSERT_OK(touchUp());
}

TEST_F(NoktaTest, NothingIsDrawnBehindTheExitQuestionAndRefusingItGoesOn) {
    ASSERT_OK(tap("GeriDugmesineBasildi"));
    ASSERT_OK(expectState(ekran::OyunCikisEkran));
    zincirBoyunca(0, 0, 2);
    EXPECT_TRUE(cizgiler().empty());
    ASSERT_OK(tap("IptalTiklandi"));
    ASSERT_OK(expectState(ekran::Oyun));
    zincirBoyunca(0, 0, 2);
    EXPECT_EQ(cizgiler().size(), 2u);
}

TEST_F(NoktaTest, ReplayingTheNarrationWhileTheLastFigureCelebratesStartsAnewAndCanBeWon) {
    for (size_t i = 1; i < m->bolumler.size(); ++i) m->bolumler[i].tamamlandi = true;
    figuruBitir(false);
    ASSERT_TRUE(m->oyunbitti);
    ASSERT_OK(tap("AnlatDugme"));
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 60, "play after the narration"));
    EXPECT_FALSE(m->oyunbitti);
    EXPECT_FALSE(m->bolumler[1].tamamlandi);
    zincirBoyunca(0, 0, 2);
    EXPECT_EQ(cizgiler().size(), 2u);
}

// The whole game as a child plays it: every figure, dot by dot, through real touches, on to
// the finish panel and the planet's star.
TEST_F(NoktaTest, AChildJoinsEveryFigureAndWinsTheStar) {
    for (size_t i = 0; i < m->bolumler.size(); ++i) {
        ASSERT_EQ(m->bolumNo, int(i));
        const bool son = i + 1 == m->bolumler.size();
        figuruBitir(!son);
    }
    ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::BitisEkrani; }, 15, "the finish panel"));
    EXPECT_OK(expectActive("bittiPaneli"));
    EXPECT_OK(expectPref("YILDIZLAROyunlar", tercih::BirKereYildizVerildi));
    EXPECT_EQ(prefs().getInt("YILDIZLAR"), 1);
    wait(0.6);   // the box pops open
    ASSERT_OK(tap("Evet"));
    EXPECT_OK(waitScene("GezegenIci", 10));
}

// --- the figures file ---

TEST(NoktaFigurleri, FiguresThatCouldNeverBeFinishedAreRefusedWithTheirReason) {
    struct Durum { const char* satir; const char* sebep; };
    const Durum tablo[] = {
        {"A\tart/a.svg", "no chain"},
        {"B\tart/b.svg|", "chain 1 has no dots"},
        {"C\tart/c.svg|1,1 2,2||3,3 4,4", "chain 2 has no dots"},
        {"D\tart/d.svg|1,1 2,x", "'2,x' is not a dot position"},
        {"E\tart/e.svg|1,1 22", "'22' is not a dot position"},
    };
    for (const Durum& d : tablo) {
        NoktaFiguruOkuma o = NoktaFigurleriniOku(d.satir);
        EXPECT_TRUE(o.figurler.empty()) << d.satir;
        ASSERT_EQ(o.sorunlar.size(), 1u) << d.satir;
        EXPECT_NE(o.sorunlar[0].find("refused"), std::string::npos) << o.sorunlar[0];
        EXPECT_NE(o.sorunlar[0].find(d.sebep), std::string::npos) << o.sorunlar[0];
    }
    // A playable figure beside a refused one is kept, with its chains; a chain of one dot is
    // playable (touching it finishes the figure).
    NoktaFiguruOkuma o = NoktaFigurleriniOku("# a comment\nX\tart/x.svg|1,2 3.5,4 5,6|7,8\nY\tart/y.svg|\nZ\tart/z.svg|9,9\n");
    ASSERT_EQ(o.figurler.size(), 2u);
    EXPECT_EQ(o.figurler[0].anahtar, "X");
    EXPECT_EQ(o.figurler[0].resim, "art/x.svg");
    ASSERT_EQ(o.figurler[0].guruplar.size(), 2u);
    EXPECT_EQ(o.figurler[0].guruplar[0].size(), 3u);
    EXPECT_FLOAT_EQ(o.figurler[0].guruplar[0][1].x, 3.5f);
    EXPECT_EQ(o.figurler[1].anahtar, "Z");
    ASSERT_EQ(o.sorunlar.size(), 1u);
    EXPECT_NE(o.sorunlar[0].find("line 3: figure Y refused"), std::string::npos) << o.sorunlar[0];
}

TEST(NoktaFigurleri, TheAuthoredFiguresAreAllPlayableNamedAndVoiced) {
    NoktaFiguruOkuma o = NoktaFigurDosyasiniOku();
    EXPECT_TRUE(o.sorunlar.empty()) << o.sorunlar.front();
    ASSERT_GE(o.figurler.size(), 6u);
    for (const NoktaFiguru& f : o.figurler) {
        EXPECT_FALSE(metin::Metin("noktalar", f.anahtar).empty()) << f.anahtar;
        EXPECT_TRUE(std::filesystem::exists(assetPath(metin::SesDosyasi(f.anahtar)))) << f.anahtar;
        EXPECT_TRUE(std::filesystem::exists(assetPath(f.resim))) << f.resim;
        for (const auto& g : f.guruplar) EXPECT_GE(g.size(), 2u) << f.anahtar;
    }
    NoktaFiguruOkuma yok = NoktaFigurDosyasiniOku("art/dots/yok.txt");
    EXPECT_TRUE(yok.figurler.empty());
    ASSERT_EQ(yok.sorunlar.size(), 1u);
    EXPECT_NE(yok.sorunlar[0].find("missing figures file"), std::string::npos);
}
