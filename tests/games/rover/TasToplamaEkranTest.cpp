// The rock game played to its win on a 16:9 screen, a 4:3 tablet and a 20:9 phone, watched every
// half second from the scene dump: no rock, on the ground, falling or lifted by the arm, lies
// under a button or over a counter (but the one flying into its counter), and the rocks the hook
// can take and the bay stay finger-sized all the while.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "support/HedefOlcumu.h"
#include "tests/games/rover/TasToplayanCocuk.h"

using namespace engine;

namespace {
class TasToplamaEkranTest : public TasToplamaTest, public ::testing::WithParamInterface<hedef::Ekran> {
public:
    TasToplamaEkranTest() {
        ekranGenislik = GetParam().w;
        ekranYukseklik = GetParam().h;
    }
};

const char* const kDugmeler[] = {"GeriDugmesineBasildi", "AnlatDugme", "SolBasildi", "SagBasildi", "KolDugmesiBasildi"};
const char* const kSayaclar[] = {"r1Gosterge", "r2Gosterge", "r3Gosterge", "r4Gosterge"};
}  // namespace

TEST_P(TasToplamaEkranTest, NoRockPassesUnderAButtonOrOverACounterInAWholeRound) {
    const hedef::Ekran e = GetParam();
    TasToplayanCocuk cocuk(*this, *m, *arac);
    const double t0 = time().now();
    double sonBakis = -1;
    int gorulen = 0, kaldirilan = 0;
    while (ekran::Oku() == ekran::Oyun && time().now() - t0 < 300) {
        cocuk.Bak();
        frames(6);
        if (time().now() - sonBakis < 0.5) continue;
        sonBakis = time().now();
        bool ucan = false;   // a rock on its way into its counter goes over it by design
        for (ToplanacakTas* t : World::findComponents<ToplanacakTas>())
            if (t->sayacta && t->object().activeSelf()) ucan = true;
        if (arac->yapisanTas) ++kaldirilan;
        hedef::Sahne s;
        {
            std::string hata;
            s = hedef::SahneyiOku(sceneJson(), &hata);
            ASSERT_FALSE(s.empty()) << hata;
        }
        std::vector<const hedef::SahneNesnesi*> taslar, dugmeler, sayaclar;
        for (const char* ad : {"Tas1", "Tas2", "Tas3", "Tas4"})
            for (const auto* n : hedef::Bul(s, ad, true))
                if (n->ekranRect) taslar.push_back(n);
        for (const char* ad : kDugmeler)
            for (const auto* n : hedef::Bul(s, ad)) dugmeler.push_back(n);
        for (const char* ad : kSayaclar)
            for (const auto* n : hedef::Bul(s, ad)) sayaclar.push_back(n);
        for (const auto* n : hedef::Bul(s, "tasResmi", true)) sayaclar.push_back(n);
        ASSERT_EQ(dugmeler.size(), 5u);
        gorulen += int(taslar.size());
        ASSERT_EQ(hedef::Ortusenler(taslar, dugmeler, false), "") << "at " << time().now() - t0 << " s";
        if (!ucan) {
            ASSERT_EQ(hedef::Ortusenler(taslar, sayaclar, false), "") << "at " << time().now() - t0 << " s";
            // what the hook can take (a rock the arm holds has its shape off)
            for (const auto* t : taslar)
                if (t->hitRect) ASSERT_EQ(hedef::ParmakBoyu(*t, e), "");
        }
        auto bagaj = hedef::Bul(s, "bagajAlani"), bagajOnu = hedef::Bul(s, "bagajOnu");
        ASSERT_EQ(bagaj.size(), 1u);
        ASSERT_EQ(bagajOnu.size(), 1u);
        ASSERT_EQ(hedef::ParmakBoyu(*bagaj[0], e, bagajOnu[0]), "");
    }
    EXPECT_GT(gorulen, 100) << "rocks were seen";
    EXPECT_GT(kaldirilan, 10) << "rocks were seen lifted";
    EXPECT_EQ(ekran::Oku(), ekran::GeciciAn) << "won on this screen too";
    EXPECT_EQ(m->r1 + m->r2 + m->r3 + m->r4, 10);
}

INSTANTIATE_TEST_SUITE_P(UcEkran, TasToplamaEkranTest, ::testing::ValuesIn(hedef::UcEkran()),
                         [](const ::testing::TestParamInfo<hedef::Ekran>& i) { return i.param.ad(); });
