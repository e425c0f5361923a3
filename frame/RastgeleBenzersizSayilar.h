#pragma once
// `adet2` different whole numbers from 0 to `adet1` - 1, in the order they were drawn (with 3
// and 3: 0, 1 and 2 shuffled). Asked for more than there are, it gives all of them.
#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/core/Random.h"

inline std::vector<int> RastgeleBenzersizSayilar(int adet1, int adet2) {
    std::vector<int> kalan(size_t(std::max(adet1, 0)));
    std::iota(kalan.begin(), kalan.end(), 0);
    std::vector<int> secilen;
    int n = std::min(std::max(adet2, 0), int(kalan.size()));
    for (int i = 0; i < n; ++i) {
        int j = engine::random().range(0, int(kalan.size()));
        secilen.push_back(kalan[size_t(j)]);
        kalan.erase(kalan.begin() + j);
    }
    return secilen;
}
