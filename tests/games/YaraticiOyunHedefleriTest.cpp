// Finger sizes in the six creative games and the photo booth, measured from the scene dump on a
// 16:9 screen, a 4:3 tablet and a 20:9 phone: every thing a child touches, drags or drops onto
// has a touch area of at least 8 % of the screen's short side and is drawn at least 6 % of it;
// no two dots of a connect-the-dots figure have overlapping touch areas; scattered jigsaw pieces
// lie neither on each other nor on the board.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "games/creative/dots/Nokta.h"
#include "games/creative/dots/NoktaBirlestirmeOyunu.h"
#include "games/creative/jigsaw/PuzzleParca.h"
#include "games/creative/jigsaw/YapBozOyunuYonetim.h"
#include "games/creative/photo_booth/FotoCekmeYonetimi.h"
#include "shell/Sabitler.h"
#include "support/GameTest.h"
#include "support/HedefOlcumu.h"

using namespace engine;
using hedef::Ekran;
using hedef::Sahne;
using hedef::SahneNesnesi;

namespace {

struct Oyun {
    const char* sahne;
    const char* anlatim;   // its narration-once key, stored so that play starts at once
    bool gezegenli;        // that key begins with the planet's name
};
const Oyun kOyunlar[] = {
    {"NoktaBirlestirmeOyunu", tercih::NoktaBirlestirmeOyunuAnlatim, false},
    {"BoyamaOyunuYonetim", tercih::BoyamaOyunuAnlatim, false},
    {"GiydirmeOyunYonetimi", tercih::GiydirmeOyunuAnlatim, false},
    {"YapBozOyunuYonetim", tercih::DinleAnlatim, true},
    {"HafizaOyunuYonetim", tercih::SoyleAnlatim, true},
    {"OgrenOyunuYonetim", tercih::OgrenOyunuAnlatim, false},
};

// Touchable objects that no finger aims at: the colouring picture's hidden touch points and the
// marker that follows the finger (they only notice where paint has passed).
bool icYapi(const SahneNesnesi& o) {
    static const std::regex boyamaNoktasi("nokta[0-9]+");
    return std::regex_match(o.ad, boyamaNoktasi) || o.ad == "fare";
}

// What draws a touchable object, when it does not draw itself: a dot's picture (its child
// "resim", which pulses alone), the slider's knob. A drop area draws nothing of its own: only
// its touch area is measured.
const SahneNesnesi* cizimi(const Sahne& s, size_t i) {
    const SahneNesnesi& o = s[i];
    if (o.ekranRect && o.ad != "slider") return &o;
    const char* cocuk = o.ad.starts_with("Nokta") ? "resim" : o.ad == "slider" ? "topuz" : nullptr;
    if (!cocuk) return nullptr;
    for (size_t k = i + 1; k < s.size(); ++k)
        if (s[k].ad == cocuk && s[k].ekranRect) return &s[k];
    return nullptr;
}

class YaraticiHedefler : public GameTest, public ::testing::WithParamInterface<std::tuple<Oyun, Ekran>> {
protected:
    Ekran ekran{0, 0};
    int dokum = 0;

    void SetUp() override {
        GameTest::SetUp();
        ekran = std::get<1>(GetParam());
        cfg.width = ekran.w;
        cfg.height = ekran.h;
    }

    Sahne dok() {
        std::string yol = dataDir + "/dokum" + std::to_string(dokum++) + ".json";
        EXPECT_OK(dumpScene(yol));
        std::ifstream in(yol);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string hata;
        Sahne s = hedef::SahneyiOku(ss.str(), &hata);
        EXPECT_TRUE(hata.empty()) << hata;
        return s;
    }

    // Every touchable, active object of the dump (but the inner ones) is finger-sized; returns
    // how many were measured, so that a scene that shows nothing cannot pass.
    int hepsiParmakBoyu(const Sahne& s, const std::string& nerede) {
        int olculen = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const SahneNesnesi& o = s[i];
            if (!o.aktif || !o.hitRect || icYapi(o)) continue;
            ++olculen;
            const SahneNesnesi* c = cizimi(s, i);
            std::string sorun = hedef::ParmakBoyu(o, ekran, c);
            if (!c) {   // a drop area: its touch area alone
                SahneNesnesi yalniz = o;
                yalniz.ekranRect = o.hitRect;
                sorun = hedef::ParmakBoyu(yalniz, ekran);
            }
            EXPECT_EQ(sorun, "") << nerede;
        }
        return olculen;
    }

    // The game on this planet; `yeniden`: once more in the same run, on another planet.
    void oyunuAc(const Oyun& oyun, const char* gezegen = "MARS", bool yeniden = false) {
        if (!yeniden) start("");
        prefs().setString((oyun.gezegenli ? std::string(gezegen) : std::string()) + oyun.anlatim, tercih::Anlatildi);
        if (yeniden) ASSERT_OK(setPlanet(gezegen));
        ASSERT_OK(loadScene(oyun.sahne));
        ASSERT_OK(setPlanet(gezegen));
        ASSERT_OK(waitUntil([] { return ekran::Oku() == ekran::Oyun; }, 10, "play"));
        wait(0.5);
    }

    void noktalar(const Oyun& oyun) {
        oyunuAc(oyun);
        if (HasFatalFailure()) return;
        auto* m = World::findComponent<NoktaBirlestirmeOyunu>();
        ASSERT_NE(m, nullptr);
        for (size_t f = 0; f < m->bolumler.size(); ++f) {
            ASSERT_EQ(size_t(m->bolumNo), f);
            // Only the dot to touch next takes a touch; for the measure every dot of the figure
            // shows its touch area at once.
            std::set<Object*> dotlar;   // a dot that closes a chain or joins two is one dot
            for (auto& g : m->bolumler[f].guruplar)
                for (Object* o : g.noktalar) o->get<Nokta>()->SekilAcik(true), dotlar.insert(o);
            const int adet = int(dotlar.size());
            frames(1);
            Sahne s = dok();
            std::string nerede = m->bolumler[f].isim + " at " + ekran.ad();
            EXPECT_GE(hepsiParmakBoyu(s, nerede), adet + 4) << nerede;   // the dots, back, narrator, two tabs
            auto dots = hedef::Bul(s, "Nokta", true);
            int tekil = 0;
            for (auto* d : dots) tekil += d->hitRect ? 1 : 0;
            EXPECT_GE(tekil, 7) << nerede;
            EXPECT_EQ(hedef::BirbirineDegmez(dots, true), "") << nerede;
            ASSERT_OK(tap("SeviyeIlerlet"));
            frames(2);
        }
    }

    // Waits until every piece of the set in play rests on its scatter spot; the pieces, as drawn,
    // lie clear of each other and of the board.
    void dagitilmis(YapBozOyunuYonetim* m, const std::string& set) {
        ASSERT_OK(waitUntil(
            [m] {
                for (Object* p : m->_parcalar)
                    if (!p->get<PuzzleParca>()->hedefte || p->get<PuzzleParca>()->hedefegit) return false;
                return !m->_parcalar.empty();
            },
            10, "the pieces scattered"));
        Sahne s = dok();
        std::string nerede = set + " at " + ekran.ad();
        EXPECT_GE(hepsiParmakBoyu(s, nerede), int(m->_parcalar.size()) * 2 + 4) << nerede;
        auto parcalar = hedef::Bul(s, "parca_" + set + "_", true);
        ASSERT_EQ(parcalar.size(), m->_parcalar.size()) << nerede;
        EXPECT_EQ(hedef::BirbirineDegmez(parcalar, false), "") << nerede;
        auto tahta = hedef::Bul(s, "cerceve");
        ASSERT_EQ(tahta.size(), 1u) << nerede;
        EXPECT_EQ(hedef::Ortusenler(parcalar, tahta, false), "") << nerede;
        for (auto* p : parcalar) {   // and on screen
            ASSERT_TRUE(p->ekranRect);
            EXPECT_GE(p->ekranRect->x, 0) << p->ad << " " << nerede;
            EXPECT_GE(p->ekranRect->y, 0) << p->ad << " " << nerede;
            EXPECT_LE(p->ekranRect->sag(), float(ekran.w)) << p->ad << " " << nerede;
            EXPECT_LE(p->ekranRect->alt(), float(ekran.h)) << p->ad << " " << nerede;
        }
    }
};

TEST_P(YaraticiHedefler, EveryTargetIsFingerSized) {
    const Oyun& oyun = std::get<0>(GetParam());
    const std::string sahne = oyun.sahne;
    if (sahne == "NoktaBirlestirmeOyunu") return noktalar(oyun);

    if (sahne == "YapBozOyunuYonetim") {   // every planet's pieces: their shapes and sizes differ
        bool ilk = true;
        for (const char* g : {"AY", "DÜNYA", "GÜNEŞ", "JÜPİTER", "MARS", "MERKÜR", "NEPTÜN", "PLÜTON", "SATÜRN",
                              "URANÜS", "VENÜS", "YILDIZLAR"}) {
            SCOPED_TRACE(g);
            oyunuAc(oyun, g, !ilk);
            ilk = false;
            if (HasFatalFailure()) return;
            auto* m = World::findComponent<YapBozOyunuYonetim>();
            ASSERT_NE(m, nullptr);
            dagitilmis(m, "5");
            ASSERT_OK(tap("DokuzluPuzzle"));
            frames(2);
            dagitilmis(m, "9");
        }
        return;
    }

    oyunuAc(oyun);
    if (HasFatalFailure()) return;
    if (sahne == "HafizaOyunuYonetim") {   // each of the three boards
        for (const char* tahta : {"DortluOyunTiklandi", "SekizliOyunTiklandi", "OnaltiliOyunTiklandi"}) {
            ASSERT_OK(tap(tahta));
            wait(1.5);
            Sahne s = dok();
            EXPECT_GE(int(hedef::Bul(s, "KartSecildi:", true).size()), 4) << tahta;
            EXPECT_GE(hepsiParmakBoyu(s, std::string(tahta) + " at " + ekran.ad()), 9) << tahta;
        }
        return;
    }
    // Colouring: 10 pens, the eraser, save, clear, the slider, back, narrator, the picture (17);
    // dress-up: 6 pieces and their 6 areas, back, narrator; learn: 4 buttons, back, narrator.
    const int enAz = sahne == "BoyamaOyunuYonetim" ? 17 : sahne == "GiydirmeOyunYonetimi" ? 14 : 6;
    EXPECT_GE(hepsiParmakBoyu(dok(), sahne + " at " + ekran.ad()), enAz);
}

std::string ad(const ::testing::TestParamInfo<std::tuple<Oyun, Ekran>>& i) {
    return std::string(std::get<0>(i.param).sahne) + "_" + std::to_string(std::get<1>(i.param).w) + "x" +
           std::to_string(std::get<1>(i.param).h);
}

INSTANTIATE_TEST_SUITE_P(UcEkran, YaraticiHedefler,
                         ::testing::Combine(::testing::ValuesIn(kOyunlar), ::testing::ValuesIn(hedef::UcEkran())), ad);

// The photo booth, an overlay of the menu: its live view's buttons and, once a photo is taken,
// the save and retake buttons.
class FotoKabiniHedefleri : public YaraticiHedefler {};

TEST_P(FotoKabiniHedefleri, TheBoothsButtonsAreFingerSized) {
    start("Menu");
    frames(2);
    prefs().setInt(tercih::KameraBilgi, -1);   // the camera allowed on an earlier day
    ASSERT_OK(camera("Arka", "rear"));
    ASSERT_OK(tap("KameraAcKapat"));
    wait(0.5);
    auto* b = World::findComponent<FotoCekmeYonetimi>(true);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->kamera && b->fotoPanel->activeInHierarchy());
    auto olc = [&](std::initializer_list<const char*> adlar) {
        Sahne s = dok();
        for (const char* a : adlar) {
            auto l = hedef::Bul(s, a);
            ASSERT_EQ(l.size(), 1u) << a;
            EXPECT_EQ(hedef::ParmakBoyu(*l[0], ekran), "") << ekran.ad();
        }
    };
    olc({"FotoCek", "KameraAcisiniDegistir", "KamerayiDgistir", "KameraAcKapat:Kapat"});
    ASSERT_OK(tap("FotoCek"));
    wait(1);
    olc({"FotoKaydet", "YenidenCek"});
}

std::string ekranAdi(const ::testing::TestParamInfo<std::tuple<Oyun, Ekran>>& i) {
    return std::to_string(std::get<1>(i.param).w) + "x" + std::to_string(std::get<1>(i.param).h);
}

INSTANTIATE_TEST_SUITE_P(UcEkran, FotoKabiniHedefleri,
                         ::testing::Combine(::testing::Values(kOyunlar[0]), ::testing::ValuesIn(hedef::UcEkran())),
                         ekranAdi);

}  // namespace
