#pragma once
#include <cstdint>

namespace engine {

// The one seedable random generator of the game.
class Random {
public:
    void seed(uint64_t s);
    uint64_t next();
    int range(int lo, int hiExclusive);        // lo when lo >= hi
    float range(float lo, float hi);           // both ends possible
private:
    uint64_t s_[2] = {0x9E3779B97F4A7C15ull, 0xD1B54A32D192ED03ull};
};

Random& random();

}  // namespace engine
