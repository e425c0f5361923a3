#include "engine/render/TurnBlit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr int kFrac = 16;   // fixed point of the picture coordinates stepped across the target
constexpr double kOne = double(1 << kFrac);

// Narrows [lo, hi) to about the x where a + x * d lies in [0, n) (`inv` is 1 / d), a pixel
// wider each side than the rounding could make it: the loop tests the pixels it covers.
inline void within(double a, double d, double inv, double n, double& lo, double& hi) {
    if (d == 0) {
        if (a < 0 || a >= n) hi = lo;
        return;
    }
    double first = -a * inv, last = (n - a) * inv;
    if (d < 0) std::swap(first, last);
    lo = std::max(lo, first - 1.0);
    hi = std::min(hi, last + 1.0);
}
}  // namespace

bool turnBlit(const PixelsView& src, const PixelsTarget& dst, Vec2 corner, Vec2 ex, Vec2 ey) {
    const double det = double(ex.x) * ey.y - double(ex.y) * ey.x;
    if (std::fabs(det) < 1e-9 || src.w <= 0 || src.h <= 0 || !src.pixels || !dst.pixels) return false;
    // picture pixels (fixed point) per target pixel: along a row (du, dv) and down a column
    const double ku = src.w / det * kOne, kv = src.h / det * kOne;
    const int64_t du = std::llround(ey.y * ku), dv = std::llround(-ex.y * kv);
    const int64_t duy = std::llround(-ey.x * ku), dvy = std::llround(ex.x * kv);
    // under the centre of the target's first pixel
    const double px = 0.5 - corner.x, py = 0.5 - corner.y;
    int64_t uRow = std::llround((px * ey.y - py * ey.x) * ku), vRow = std::llround((py * ex.x - px * ex.y) * kv);
    const double uEnd = double(int64_t(src.w) << kFrac), vEnd = double(int64_t(src.h) << kFrac);
    const double invDu = du ? 1.0 / double(du) : 0.0, invDv = dv ? 1.0 / double(dv) : 0.0;
    const size_t stride = size_t(src.pitch) / 4;
    const uint32_t* pix = src.pixels;
    for (int y = 0; y < dst.h; ++y, uRow += duy, vRow += dvy) {
        auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst.pixels) + size_t(y) * dst.pitch);
        double lo = 0, hi = dst.w;
        within(double(uRow), double(du), invDu, uEnd, lo, hi);
        within(double(vRow), double(dv), invDv, vEnd, lo, hi);
        const int x0 = hi > lo ? int(std::max(lo, 0.0)) : 0;
        const int x1 = hi > lo ? std::clamp(int(hi) + 1, x0, dst.w) : 0;
        std::memset(row, 0, size_t(x0) * 4);
        // the coordinates of the span's first pixel: within a few pixels of the picture, so
        // 32 bits hold them and every step
        int32_t u = int32_t(uRow + du * x0), v = int32_t(vRow + dv * x0);
        const int32_t su = int32_t(du), sv = int32_t(dv);
        for (int x = x0; x < x1; ++x, u += su, v += sv) {
            // an arithmetic shift floors, so a coordinate a hair below zero is outside
            const int iu = u >> kFrac, iv = v >> kFrac;
            row[x] = unsigned(iu) < unsigned(src.w) && unsigned(iv) < unsigned(src.h) ? pix[size_t(iv) * stride + size_t(iu)]
                                                                                       : 0u;
        }
        std::memset(row + x1, 0, size_t(dst.w - x1) * 4);
    }
    return true;
}

}  // namespace engine
