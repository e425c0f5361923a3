#pragma once
// `adet2` different integers from 0 to `adet1` - 1 in random order: the memory cards deal their
// pictures and places with it, the jigsaw its scatter spots, the flappy course its gaps.
#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

inline std::vector<int32_t> RastgeleBenzersizSayilar(int32_t adet1, int32_t adet2) {
    std::vector<int32_t> adaylar;
    for (int32_t i = 0; i < adet1; ++i) adaylar.push_back(i);
    std::vector<int32_t> sonuc;
    // More than there are candidates cannot be drawn; stop at the last one rather than read past it.
    for (int32_t k = 0; k < adet2 && !adaylar.empty(); ++k) {
        int i = engine::random().range(0, int(adaylar.size()));
        sonuc.push_back(adaylar[size_t(i)]);
        adaylar.erase(adaylar.begin() + i);
    }
    return sonuc;
}
