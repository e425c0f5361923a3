/*
 * Gives the ground's top at any x by wrapping x into one tile and interpolating between its two
 * neighbouring heights.
 */
#include "games/action/rover/Zemin.h"

#include <cmath>

float zemin::Yukseklik(float x) {
    float u = std::fmod(x, genislik);
    if (u < 0) u += genislik;
    int i = int(u / aralik);
    if (i >= int(tepeler.size()) - 1) i = int(tepeler.size()) - 2;
    float t = (u - float(i) * aralik) / aralik;
    return tabanY + tepeler[size_t(i)] + (tepeler[size_t(i) + 1] - tepeler[size_t(i)]) * t;
}
