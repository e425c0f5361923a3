#include "hub/Karsilama.h"

#include <cstddef>
#include <string_view>

#include "planets/Gezegen.h"

namespace {

// The Turkish vowels in UTF-8, with whether they are front vowels.
struct Unlu {
    std::string_view harf;
    bool on;
};
constexpr Unlu kUnluler[] = {{"a", false}, {"ı", false}, {"o", false}, {"u", false},
                             {"e", true},  {"i", true},  {"ö", true},  {"ü", true}};

}  // namespace

std::string GezegeninAdi(gezegenisimleri g) {
    static const char* adlar[12] = {"Ay",     "Dünya",  "Güneş",  "Jüpiter", "Mars",  "Merkür",
                                    "Neptün", "Plüton", "Satürn", "Uranüs",  "Venüs", "Yıldızlar"};
    return adlar[size_t(g)];
}

std::string GezegeneYonelme(gezegenisimleri g) {
    const std::string ad = GezegeninAdi(g);
    // The last vowel decides the ending; a name ending in a vowel takes the buffer y.
    bool on = false, unluyleBiter = false;
    for (size_t i = 0; i < ad.size();) {
        bool bulundu = false;
        for (const Unlu& u : kUnluler)
            if (ad.compare(i, u.harf.size(), u.harf) == 0) {
                on = u.on;
                i += u.harf.size();
                unluyleBiter = i == ad.size();
                bulundu = true;
                break;
            }
        if (!bulundu) ++i;
    }
    const std::string ek = std::string(unluyleBiter ? "y" : "") + (on ? "e" : "a");
    // The stars are not one body's name: no apostrophe.
    const bool ozelAd = g != gezegenisimleri::YILDIZLAR;
    return ad + (ozelAd ? "'" : "") + ek;
}

std::string KarsilamaAnahtari(gezegenisimleri g) { return std::string("GezegenIci_") + GezegenDosyaAdi(g); }
