#include "engine/render/PolylineThinner.h"

namespace engine {

namespace {
float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// Squared distance from p to the segment a-b.
float segmentDistance2(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float len2 = dot(ab, ab);
    float t = len2 > 0.f ? std::clamp(dot(ap, ab) / len2, 0.f, 1.f) : 0.f;
    Vec2 off = ap - ab * t;
    return dot(off, off);
}
}  // namespace

// Whether every point strictly between `from` and `to` lies within the tolerance of the segment
// from-to. Testing the points is enough: the pieces between them lie in the band around the
// segment whenever their ends do.
bool PolylineThinner::coveredBySegment(const std::vector<Vec2>& pts, int from, int to) const {
    Vec2 a = pts[size_t(from)], b = pts[size_t(to)];
    for (int k = from + 1; k < to; ++k)
        if (segmentDistance2(pts[size_t(k)], a, b) > tol2_) return false;
    return true;
}

// Whether one segment may stand for the points from-to.
bool PolylineThinner::fits(const std::vector<Vec2>& pts, const std::vector<float>& along, int from, int to) const {
    if (to - from > kMaxRun) return false;
    if (!along.empty() && along[size_t(to)] - along[size_t(from)] > maxSpan_) return false;
    return coveredBySegment(pts, from, to);
}

void PolylineThinner::reset(float tolerance, float maxSpan) {
    tol2_ = tolerance * tolerance;
    maxSpan_ = maxSpan;
    keepAll_ = tolerance <= 0.f;
    kept_.clear();
}

void PolylineThinner::add(const std::vector<Vec2>& pts, const std::vector<float>& along, int i) {
    // kept_ ends with the start of the current run and its latest point (i - 1); the points
    // between them were left out. Either the new point extends the run (the latest is left out
    // too) or the run ends at a corner that stays.
    size_t n = kept_.size();
    if (n < 2 || keepAll_) {
        kept_.push_back(i);
        return;
    }
    int start = kept_[n - 2];
    if (fits(pts, along, start, i)) {
        kept_.back() = i;
        return;
    }
    // The run ends at the latest point, the longest segment that fits. But a sharp turn sampled
    // densely fails only a little past it: then the run ends at the turn itself, the point
    // farthest from the segment start-i, if that lies within a few tolerances of the new point
    // (and one segment reaches it from the start). The points after the end are fed again.
    int corner = i - 1;
    float most = -1.f;
    for (int k = start + 1; k < i; ++k) {
        float d = segmentDistance2(pts[size_t(k)], pts[size_t(start)], pts[size_t(i)]);
        if (d > most) most = d, corner = k;
    }
    Vec2 past = pts[size_t(i)] - pts[size_t(corner)];
    if (dot(past, past) > kTurnReach * kTurnReach * tol2_ || !fits(pts, along, start, corner)) corner = i - 1;
    kept_.back() = corner;
    kept_.push_back(corner + 1);
    for (int k = corner + 2; k <= i; ++k) add(pts, along, k);
}

}  // namespace engine
