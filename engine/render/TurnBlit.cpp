#include "engine/render/TurnBlit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr int kFrac = 16;   // fixed point of the picture coordinates stepped along a row
constexpr double kOne = double(1 << kFrac);

// The part [lo, hi) of a row's x where a + x * d stays in [0, n), widened by a pixel each
// side for the rounding of the fixed-point steps (the loop still checks every pixel).
void within(double a, double d, int n, double& lo, double& hi) {
    if (std::fabs(d) < 1e-12) {
        if (a < 0 || a >= n) lo = hi = 0;
        return;
    }
    double x0 = (0 - a) / d, x1 = (n - a) / d;
    if (x0 > x1) std::swap(x0, x1);
    lo = std::max(lo, std::floor(x0) - 1);
    hi = std::min(hi, std::ceil(x1) + 1);
}
}  // namespace

bool turnBlit(const PixelsView& src, const PixelsTarget& dst, Vec2 corner, Vec2 ex, Vec2 ey) {
    const double det = double(ex.x) * ey.y - double(ex.y) * ey.x;
    if (std::fabs(det) < 1e-9 || src.w <= 0 || src.h <= 0 || !src.pixels || !dst.pixels) return false;
    // picture pixels per target pixel along a row of the target
    const double dux = ey.y / det * src.w, dvx = -ex.y / det * src.h;
    const int32_t sdu = int32_t(std::llround(dux * kOne)), sdv = int32_t(std::llround(dvx * kOne));
    const auto* base = reinterpret_cast<const uint8_t*>(src.pixels);
    for (int y = 0; y < dst.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(dst.pixels) + size_t(y) * dst.pitch);
        // the picture coordinates under the centre of the row's first pixel
        const double px = 0.5 - corner.x, py = y + 0.5 - corner.y;
        const double u0 = (px * ey.y - py * ey.x) / det * src.w;
        const double v0 = (py * ex.x - px * ex.y) / det * src.h;
        double lo = 0, hi = dst.w;
        within(u0, dux, src.w, lo, hi);
        within(v0, dvx, src.h, lo, hi);
        const int x0 = int(std::clamp(lo, 0.0, double(dst.w))), x1 = int(std::clamp(hi, double(x0), double(dst.w)));
        std::memset(row, 0, size_t(x0) * 4);
        int32_t u = int32_t(std::llround((u0 + dux * x0) * kOne)), v = int32_t(std::llround((v0 + dvx * x0) * kOne));
        for (int x = x0; x < x1; ++x, u += sdu, v += sdv) {
            // an arithmetic shift floors, so a coordinate a hair below zero is outside
            const int iu = u >> kFrac, iv = v >> kFrac;
            row[x] = unsigned(iu) < unsigned(src.w) && unsigned(iv) < unsigned(src.h)
                         ? reinterpret_cast<const uint32_t*>(base + size_t(iv) * src.pitch)[iu]
                         : 0u;
        }
        std::memset(row + x1, 0, size_t(dst.w - x1) * 4);
    }
    return true;
}

}  // namespace engine
