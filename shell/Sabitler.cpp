/*
 * Reads and writes the screen state as a stored preference, turns a planet key into its enum value
 * and trims text.
 */
#include "shell/Sabitler.h"

#include "engine/platform/Prefs.h"

namespace ekran {
std::string Oku() { return engine::prefs().getString(Anahtar); }
void Yaz(const std::string& deger) { engine::prefs().setString(Anahtar, deger); }
}  // namespace ekran

std::optional<gezegenisimleri> GezegenBul(std::string_view ad) {
    // The index doubles as the enum value, so GezegenAdlari must keep the enum's order: "MARS"
    // sits at 4, which is MARS.
    for (size_t i = 0; i < GezegenAdlari.size(); ++i)
        if (ad == GezegenAdlari[i]) return gezegenisimleri(i);
    return std::nullopt;
}

std::string Kirp(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
