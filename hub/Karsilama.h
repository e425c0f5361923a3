#pragma once
// The hub's greeting names the body the child stands on: "Mars'a hoş geldin." The name takes
// the dative ending by Turkish vowel harmony (-a after a back vowel, -e after a front one, with
// a -y- after a final vowel), behind an apostrophe where it is a proper name.
#include <string>

#include "shell/Sabitler.h"

// The body's name as a sentence writes it ("Dünya", "Yıldızlar").
std::string GezegeninAdi(gezegenisimleri g);
// The name with its dative ending ("Dünya'ya", "Güneş'e", "Yıldızlara").
std::string GezegeneYonelme(gezegenisimleri g);
// The hub narration's key in the texts file for that body ("GezegenIci_mars").
std::string KarsilamaAnahtari(gezegenisimleri g);
