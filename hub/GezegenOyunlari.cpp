#include "hub/GezegenOyunlari.h"

#include <array>
#include <set>

namespace {
// Chosen for what each place is like: landing and rock collecting where there is ground to
// stand on, fire where it is hot, meteors and defence near Earth and the ringed planets, the
// dot game (constellations) for the stars. Colouring, learn, memory and jigsaw fit everywhere.
const std::array<std::vector<std::string>, 12> tablo = {{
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
}  // namespace

const std::vector<std::string>& GezegenOyunlari(gezegenisimleri gezegen) { return tablo[size_t(gezegen)]; }

std::string OyunKategorisi(const std::string& s) {
    if (s == "AtestenKacmaOyunu" || s == "GokTaslarindanKacmaOyunu" || s == "FlappySpaceshipOyunu" ||
        s == "GezegeneIndirOyunu" || s == "GezegenKorumaOyunu" || s == "GiydirmeOyunYonetimi" ||
        s == "NoktaBirlestirmeOyunu")
        return tercih::Oyunlar;
    if (s == "BoyamaOyunuYonetim") return tercih::BoyamaOyunu;
    if (s == "TasToplamaOyunuKontrol") return tercih::TasToplamaOyunu;
    if (s == "OgrenOyunuYonetim") return tercih::OgrenOyunu;
    if (s == "YapBozOyunuYonetim") return tercih::DinleVideo;
    if (s == "HafizaOyunuYonetim") return tercih::SoyleVideo;
    return {};
}

int KazanilabilirYildiz(gezegenisimleri gezegen) {
    std::set<std::string> kategoriler;
    for (const auto& oyun : GezegenOyunlari(gezegen)) kategoriler.insert(OyunKategorisi(oyun));
    return int(kategoriler.size());
}
