#include "engine/render/PolylineThinner.h"

#include <cmath>

namespace engine {

namespace {
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Squared distance from p to the segment a-b.
float segmentDistance2(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = dot(ab, ab);
    float t = len2 > 0.f ? std::clamp(dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
    Vec2 off = ap - ab * t;
    return dot(off, off);
}
}  // namespace

void PolylineThinner::reset(float tolerance, float maxSpan) {
    tol_ = std::max(tolerance, 0.f);
    maxSpan_ = maxSpan;
    kept_.clear();
}

// Whether every point strictly between `from` and `to` lies within the tolerance of the segment
// from-to, and the segment spans no more than maxSpan.
bool PolylineThinner::fits(const std::vector<Vec2>& pts, const std::vector<float>& along, int from, int to) const {
    if (!along.empty() && along[size_t(to)] - along[size_t(from)] > maxSpan_) return false;
    Vec2 a = pts[size_t(from)], b = pts[size_t(to)];
    for (int k = from + 1; k < to; ++k)
        if (segmentDistance2(pts[size_t(k)], a, b) > tol_ * tol_) return false;
    return true;
}

// The run's points (after its start) as a cone of directions from the start: a segment from the
// start passes within the tolerance of a point at distance r when its direction is within
// asin(tol / r) of the point's; it passes through the point's side of the start when it reaches
// at least as far. Points within the tolerance of the start need nothing.
void PolylineThinner::startRun(const std::vector<Vec2>& pts, int start, int first) {
    run_ = {};
    run_.start = start;
    widen(pts, first);
}

void PolylineThinner::widen(const std::vector<Vec2>& pts, int i) {
    Vec2 v = pts[size_t(i)] - pts[size_t(run_.start)];
    float r = v.length();
    run_.reach = std::max(run_.reach, r);
    if (r <= tol_) return;
    float half = std::asin(tol_ / r);
    if (!run_.aimed) {
        run_.aimed = true;
        run_.axis = v * (1.f / r);
        run_.lo = -half;
        run_.hi = half;
        return;
    }
    float a = std::atan2(cross(run_.axis, v), dot(run_.axis, v));
    run_.lo = std::max(run_.lo, a - half);
    run_.hi = std::min(run_.hi, a + half);
}

bool PolylineThinner::reaches(const std::vector<Vec2>& pts, const std::vector<float>& along, int i) const {
    if (!along.empty() && along[size_t(i)] - along[size_t(run_.start)] > maxSpan_) return false;
    Vec2 v = pts[size_t(i)] - pts[size_t(run_.start)];
    if (v.length() < run_.reach) return false;
    if (!run_.aimed) return true;
    float a = std::atan2(cross(run_.axis, v), dot(run_.axis, v));
    return a >= run_.lo && a <= run_.hi;
}

void PolylineThinner::add(const std::vector<Vec2>& pts, const std::vector<float>& along, int i) {
    // kept_ ends with the start of the current run and its latest point (i - 1); the points
    // between them were left out. Either the new point extends the run (the latest is left out
    // too) or the run ends at a corner that stays.
    size_t n = kept_.size();
    if (n < 2 || tol_ <= 0.f) {
        kept_.push_back(i);
        if (kept_.size() == 2) startRun(pts, kept_[0], i);
        return;
    }
    if (reaches(pts, along, i)) {
        widen(pts, i);
        kept_.back() = i;
        return;
    }
    // The run ends at the latest point, the longest segment that fits. But a sharp turn sampled
    // densely fails only a little past it: then the run ends at the turn itself, the point
    // farthest from the segment start-i, if that lies within a few tolerances of the new point
    // (and one segment reaches it from the start). The points after the end are fed again.
    int start = run_.start, corner = i - 1;
    float most = -1.f;
    for (int k = start + 1; k < i; ++k) {
        float d = segmentDistance2(pts[size_t(k)], pts[size_t(start)], pts[size_t(i)]);
        if (d > most) most = d, corner = k;
    }
    Vec2 past = pts[size_t(i)] - pts[size_t(corner)];
    if (dot(past, past) > kTurnReach * kTurnReach * tol_ * tol_ || !fits(pts, along, start, corner)) corner = i - 1;
    kept_.back() = corner;
    kept_.push_back(corner + 1);
    startRun(pts, corner, corner + 1);
    for (int k = corner + 2; k <= i; ++k) add(pts, along, k);
}

}  // namespace engine
