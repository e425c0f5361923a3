/*
 * Holds the game's one shared generator, whose 128-bit state is filled from a single seed and
 * advanced by each draw, so the same seed and order of calls repeat the same values.
 */
#include "engine/core/Random.h"

namespace engine {

Random& random() {
    static Random r;
    return r;
}

static uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void Random::seed(uint64_t s) {
    s_[0] = splitmix(s);
    s_[1] = splitmix(s);
    // An all-zero state would yield zeros for ever.
    if (!s_[0] && !s_[1]) s_[1] = 1;
}

uint64_t Random::next() {  // xorshift128+
    uint64_t a = s_[0];
    const uint64_t b = s_[1];
    s_[0] = b;
    a ^= a << 23;
    s_[1] = a ^ b ^ (a >> 17) ^ (b >> 26);
    return s_[1] + b;
}

int Random::range(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    // 64-bit arithmetic keeps wide ranges from overflowing int. range(-2, 3) has span 5 and gives
    // -2 to 2.
    uint64_t span = uint64_t(int64_t(hiExclusive) - lo);
    return int(int64_t(lo) + int64_t(next() % span));
}

float Random::range(float lo, float hi) {
    // 2^24 + 1 evenly spaced values, so both ends can come up.
    constexpr uint64_t kSteps = 1ull << 24;
    double t = double(next() % (kSteps + 1)) / double(kSteps);
    return float(lo + (double(hi) - lo) * t);
}

}  // namespace engine
