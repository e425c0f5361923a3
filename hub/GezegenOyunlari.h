#pragma once
// Which mini-games each planet offers, and the star category of every mini-game. A planet can
// earn one star per category it offers, so each planet offers at least five categories and
// its medal can be won.
#include <string>
#include <vector>

#include "shell/Sabitler.h"

// The games panel of a planet, in the order the buttons appear (scene names).
const std::vector<std::string>& GezegenOyunlari(gezegenisimleri gezegen);
// The progress-key suffix of a mini-game's star category ("Oyunlar", "BoyamaOyunu", ...);
// empty for an unknown scene.
std::string OyunKategorisi(const std::string& sahneAdi);
// How many stars a planet can earn: the distinct categories among its games.
int KazanilabilirYildiz(gezegenisimleri gezegen);
