#include "shell/OyunYonetimi.h"

#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"

using namespace engine;

OyunYonetimi* OyunYonetimi::Bul() { return ornek ? ornek->get<OyunYonetimi>() : World::findComponent<OyunYonetimi>(true); }

void OyunYonetimi::Created() {
    if (!ornek) {
        ornek = &object();
        object().keepAcrossScenes();
    } else if (ornek != &object()) {
        object().remove();   // a second copy from a reload of the entry scene
    }
}

void OyunYonetimi::Removed() {
    if (ornek == &object()) ornek = nullptr;
}

void OyunYonetimi::Started() { sesYonetim = SesYonetimi::Bul(); }

void OyunYonetimi::YildizVer() {
    yildizaldi = true;
    if (!sesYonetim) sesYonetim = SesYonetimi::Bul();
    if (sesYonetim) sesYonetim->EfektSesCal(yildizOnSes, yildizOnSesSeviye);
    prefs().setInt(girilengezegenadi, prefs().getInt(girilengezegenadi) + 1);
}

// The counter and the category's key in one commit: a kill between two commits would leave a
// star whose key is missing, and the next finish of that category would give it again.
void OyunYonetimi::YildizVer(const std::string& kategoriAnahtari) {
    Prefs::Batch birlikte(prefs());
    YildizVer();
    if (!kategoriAnahtari.empty()) prefs().setString(kategoriAnahtari, tercih::BirKereYildizVerildi);
}
