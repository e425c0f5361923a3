#pragma once
// Which mini-games each planet offers (content: the one table of scene names outside the games'
// own folders), and the star category of each from its descriptor. A planet can
// earn one star per category it offers, so each planet offers at least five categories and
// its medal can be won.
#include <string>
#include <vector>

#include "shell/Sabitler.h"

// The games panel of a planet, in the order the buttons appear (scene names).
const std::vector<std::string>& GezegenOyunlari(gezegenisimleri gezegen);
// Tests and tools that try a throwaway game on a planet.
void OyunTablosunaEkle(gezegenisimleri gezegen, const std::string& sahneAdi);
void OyunTablosundanCikar(gezegenisimleri gezegen, const std::string& sahneAdi);
// The progress-key suffix of a mini-game's star category ("Oyunlar", "BoyamaOyunu", ...), from
// the game's descriptor; empty for a scene that is no registered mini-game.
std::string OyunKategorisi(const std::string& sahneAdi);
// How many stars a planet can earn: the distinct categories among its registered games.
int KazanilabilirYildiz(gezegenisimleri gezegen);

// The medal comes with the fifth star.
inline constexpr int kMadalyaYildizi = 5;
// The hub's star row: a slot for every star the planet can earn, and never fewer than the
// medal needs (while some of its games are still to come).
int YildizSlotSayisi(gezegenisimleri gezegen);
