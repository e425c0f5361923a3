// What each planet offers, written out here as the game was designed, and the hub and the games
// checked against it: the games panel's buttons in their order, the star category each game
// gives, and the row's slot for every star a planet can earn.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "frame/MiniOyun.h"
#include "hub/GezegenIciYonetim.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

// The scene names, short.
const std::string Ates = "AtestenKacmaOyunu", GokTasi = "GokTaslarindanKacmaOyunu", Flappy = "FlappySpaceshipOyunu",
                  Inis = "GezegeneIndirOyunu", Koruma = "GezegenKorumaOyunu", Tas = "TasToplamaOyunuKontrol",
                  Boyama = "BoyamaOyunuYonetim", Giydirme = "GiydirmeOyunYonetimi", Hafiza = "HafizaOyunuYonetim",
                  Nokta = "NoktaBirlestirmeOyunu", Ogren = "OgrenOyunuYonetim", YapBoz = "YapBozOyunuYonetim";

// The progress-key suffix of the star each game gives: the seven games of the shared category
// give one star between them; every other game has a category of its own.
const std::map<std::string, std::string>& Kategoriler() {
    static const std::map<std::string, std::string> k = {
        {Ates, "Oyunlar"},        {GokTasi, "Oyunlar"},  {Flappy, "Oyunlar"},       {Inis, "Oyunlar"},
        {Koruma, "Oyunlar"},      {Giydirme, "Oyunlar"}, {Nokta, "Oyunlar"},        {Boyama, "BoyamaOyunu"},
        {Tas, "TaşToplamaOyunu"}, {Ogren, "ÖğrenOyunu"}, {YapBoz, "DinleVideo"},   {Hafiza, "SöyleVideo"},
    };
    return k;
}

struct Teklif {
    const char* gezegen;
    std::vector<std::string> oyunlar;   // the panel's buttons, in order
    int yildiz;                          // the stars the planet can earn (distinct categories)
};

// Landing and rock collecting where there is ground to stand on, fire where it is hot, meteors
// and defence near Earth and the ringed planets, the dot game (constellations) for the stars;
// colouring, learn and memory everywhere, the jigsaw everywhere but Pluto.
const std::vector<Teklif>& Teklifler() {
    static const std::vector<Teklif> t = {
        {"AY", {Inis, Tas, Boyama, Ogren, Hafiza, YapBoz}, 6},
        {"DÜNYA", {Koruma, GokTasi, Giydirme, Boyama, Ogren, Hafiza, YapBoz}, 5},
        {"GÜNEŞ", {Ates, Flappy, Boyama, Ogren, Hafiza, YapBoz}, 5},
        {"JÜPİTER", {Flappy, Giydirme, Boyama, Ogren, Hafiza, YapBoz}, 5},
        {"MARS", {Ates, Inis, Tas, Boyama, Ogren, Hafiza, YapBoz}, 6},
        {"MERKÜR", {Ates, Inis, Boyama, Ogren, Hafiza, YapBoz}, 5},
        {"NEPTÜN", {Flappy, Nokta, Boyama, Ogren, Hafiza, YapBoz}, 5},
        {"PLÜTON", {Inis, Tas, Nokta, Boyama, Ogren, Hafiza}, 5},
        {"SATÜRN", {GokTasi, Giydirme, Boyama, Ogren, Hafiza, YapBoz}, 5},
        {"URANÜS", {Flappy, Koruma, Boyama, Ogren, Hafiza, YapBoz}, 5},
        {"VENÜS", {Ates, Inis, Boyama, Ogren, Hafiza, YapBoz}, 5},
        {"YILDIZLAR", {Nokta, Flappy, Giydirme, Boyama, Ogren, Hafiza, YapBoz}, 5},
    };
    return t;
}

class OyunTablosu : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        start("Menu");
        frames(2);
        prefs().setString(tercih::GezegenIciAnlatim, tercih::Anlatildi);
    }
    void degisimBitsin() {
        ASSERT_OK(waitUntil([] { return !SahneYuklemeYonetimi::ornek->degisiyor(); }, 10, "the change to end"));
    }
};

}  // namespace

// The table itself agrees with its own star counts: written by hand, the two could drift apart.
TEST(OyunTablosuYazimi, EachPlanetsStarsAreItsDistinctCategories) {
    ASSERT_EQ(Teklifler().size(), 12u);
    for (const auto& t : Teklifler()) {
        std::set<std::string> k;
        for (const auto& o : t.oyunlar) k.insert(Kategoriler().at(o));
        EXPECT_EQ(int(k.size()), t.yildiz) << t.gezegen;
    }
}

// Every planet's hub shows exactly its games, in order and all pressable, no other planet's
// group, and a row with one slot for each star it can earn.
TEST_F(OyunTablosu, EveryPlanetsHubOffersItsGamesAndASlotForEachStar) {
    for (const auto& t : Teklifler()) {
        SCOPED_TRACE(t.gezegen);
        ASSERT_OK(setPlanet(t.gezegen));
        ASSERT_OK(loadScene("GezegenIci"));
        ASSERT_OK(waitScene("GezegenIci", 10));
        degisimBitsin();
        auto* hub = World::findComponent<GezegenIciYonetim>();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(int(hub->yildizlar.size()), t.yildiz);
        ASSERT_OK(click("OyunlarPaneliniAc"));
        wait(0.5);   // the box pops open
        Object* grup = World::find(std::string("oyunlar_") + t.gezegen);
        ASSERT_NE(grup, nullptr);
        EXPECT_TRUE(grup->activeInHierarchy());
        std::vector<std::string> dugmeler;
        for (Object* d : grup->children()) {
            EXPECT_TRUE(d->activeSelf()) << d->name;
            dugmeler.push_back(d->name);
        }
        std::vector<std::string> beklenen;
        for (const auto& o : t.oyunlar) beklenen.push_back("OyunuAc:" + o);
        EXPECT_EQ(dugmeler, beklenen);
        int gorunenGrup = 0;
        for (const auto& u : Teklifler()) {
            Object* g = World::find(std::string("oyunlar_") + u.gezegen);
            gorunenGrup += g && g->activeInHierarchy() ? 1 : 0;
        }
        EXPECT_EQ(gorunenGrup, 1);
        ASSERT_OK(click("OyunlarPaneliniKapat"));
        back();
        ASSERT_OK(waitScene("Menu", 10));
        degisimBitsin();
    }
}

// Each game, opened on a planet, keeps its star under the planet's name and its own category.
TEST_F(OyunTablosu, EachGameGivesTheStarOfItsCategory) {
    ASSERT_OK(setPlanet("MARS"));
    for (const auto& [sahne, kategori] : Kategoriler()) {
        SCOPED_TRACE(sahne);
        ASSERT_OK(loadScene(sahne));
        ASSERT_OK(waitScene(sahne, 10));
        degisimBitsin();
        MiniOyun* m = nullptr;
        for (MiniOyun* o : World::findComponents<MiniOyun>())
            if (o->object().name == sahne) m = o;
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->IlerlemeAnahtari(), "MARS" + kategori);
    }
}
