/*
 * Loads the planet's star count from the preferences, storing 0 first when its key is absent.
 */
#include "planets/Gezegen.h"

#include "engine/platform/Prefs.h"

void Gezegen::Started() {
    const std::string anahtar = GezegenAdi(gezegenAdi);
    if (engine::prefs().has(anahtar)) {
        yildizsayisi = engine::prefs().getInt(anahtar);
    } else {
        yildizsayisi = 0;
        engine::prefs().setInt(anahtar, 0);
    }
}
