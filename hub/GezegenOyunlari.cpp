/*
 * Answers questions from one mutable, program-wide table: twelve lists of scene names, found by
 * the planet's enum value. The lookup hands out a list itself, and the add and remove functions
 * edit it in place. The star counts are not stored but worked out on each call from the list and
 * the games' descriptors, so an edit shows at once in the list and in both counts.
 */
#include "hub/GezegenOyunlari.h"

#include <algorithm>
#include <array>
#include <set>

#include "frame/MiniOyunTanimi.h"

namespace {
// Chosen for what each place is like: landing and rock collecting where there is ground to
// stand on, fire where it is hot, meteors and defence near Earth and the ringed planets, the
// dot game (constellations) for the stars. Colouring, learn, memory and jigsaw fit everywhere.
std::array<std::vector<std::string>, 12>& tablo() {
    // Rows are found by position alone; the names beside them are only labels. Their order must
    // therefore follow the enum's values, or a planet would offer another's games.
    static std::array<std::vector<std::string>, 12> t = {{
    /* AY */ {"GezegeneIndirOyunu", "TasToplamaOyunuKontrol", "BoyamaOyunuYonetim", "OgrenOyunuYonetim",
              "HafizaOyunuYonetim", "YapBozOyunuYonetim"},
    /* DÜNYA */ {"GezegenKorumaOyunu", "GokTaslarindanKacmaOyunu", "GiydirmeOyunYonetimi",
                 "BoyamaOyunuYonetim", "OgrenOyunuYonetim", "HafizaOyunuYonetim", "YapBozOyunuYonetim"},
    /* GÜNEŞ */ {"AtestenKacmaOyunu", "FlappySpaceshipOyunu", "BoyamaOyunuYonetim", "OgrenOyunuYonetim",
                 "HafizaOyunuYonetim", "YapBozOyunuYonetim"},
    /* JÜPİTER */ {"FlappySpaceshipOyunu", "GiydirmeOyunYonetimi", "BoyamaOyunuYonetim",
                   "OgrenOyunuYonetim", "HafizaOyunuYonetim", "YapBozOyunuYonetim"},
    /* MARS */ {"AtestenKacmaOyunu", "GezegeneIndirOyunu", "TasToplamaOyunuKontrol", "BoyamaOyunuYonetim",
                "OgrenOyunuYonetim", "HafizaOyunuYonetim", "YapBozOyunuYonetim"},
    /* MERKÜR */ {"AtestenKacmaOyunu", "GezegeneIndirOyunu", "BoyamaOyunuYonetim", "OgrenOyunuYonetim",
                  "HafizaOyunuYonetim", "YapBozOyunuYonetim"},
    /* NEPTÜN */ {"FlappySpaceshipOyunu", "NoktaBirlestirmeOyunu", "BoyamaOyunuYonetim",
                  "OgrenOyunuYonetim", "HafizaOyunuYonetim", "YapBozOyunuYonetim"},
    /* PLÜTON */ {"GezegeneIndirOyunu", "TasToplamaOyunuKontrol", "NoktaBirlestirmeOyunu",
                  "BoyamaOyunuYonetim", "OgrenOyunuYonetim", "HafizaOyunuYonetim"},
    /* SATÜRN */ {"GokTaslarindanKacmaOyunu", "GiydirmeOyunYonetimi", "BoyamaOyunuYonetim",
                  "OgrenOyunuYonetim", "HafizaOyunuYonetim", "YapBozOyunuYonetim"},
    /* URANÜS */ {"FlappySpaceshipOyunu", "GezegenKorumaOyunu", "BoyamaOyunuYonetim", "OgrenOyunuYonetim",
                  "HafizaOyunuYonetim", "YapBozOyunuYonetim"},
    /* VENÜS */ {"AtestenKacmaOyunu", "GezegeneIndirOyunu", "BoyamaOyunuYonetim", "OgrenOyunuYonetim",
                 "HafizaOyunuYonetim", "YapBozOyunuYonetim"},
    /* YILDIZLAR */ {"NoktaBirlestirmeOyunu", "FlappySpaceshipOyunu", "GiydirmeOyunYonetimi",
                     "BoyamaOyunuYonetim", "OgrenOyunuYonetim", "HafizaOyunuYonetim", "YapBozOyunuYonetim"},
    }};
    return t;
}
}  // namespace

// The reference is to the live list: adding or removing a game while looping over it can
// invalidate the loop's iterators. The index is not range-checked.
const std::vector<std::string>& GezegenOyunlari(gezegenisimleri gezegen) { return tablo()[size_t(gezegen)]; }

void OyunTablosunaEkle(gezegenisimleri gezegen, const std::string& sahneAdi) {
    tablo()[size_t(gezegen)].push_back(sahneAdi);
}

void OyunTablosundanCikar(gezegenisimleri gezegen, const std::string& sahneAdi) {
    auto& v = tablo()[size_t(gezegen)];
    // Takes out every entry with this name, however it got there; a name that is not listed
    // changes nothing.
    std::erase(v, sahneAdi);
}

std::string OyunKategorisi(const std::string& sahneAdi) {
    const MiniOyunTanimi* t = MiniOyunlar::Bul(sahneAdi);
    return t ? t->kategori : std::string();
}

int KazanilabilirYildiz(gezegenisimleri gezegen) {
    std::set<std::string> kategoriler;
    // The set counts a shared category once: games in "Oyunlar", "Oyunlar" and "BoyamaOyunu" give
    // 2. Scenes without a descriptor have an empty category and add nothing.
    for (const auto& oyun : GezegenOyunlari(gezegen))
        if (auto k = OyunKategorisi(oyun); !k.empty()) kategoriler.insert(k);
    return int(kategoriler.size());
}

// Three earnable stars still give five slots; six give six.
int YildizSlotSayisi(gezegenisimleri gezegen) { return std::max(kMadalyaYildizi, KazanilabilirYildiz(gezegen)); }
