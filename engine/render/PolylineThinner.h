#pragma once
// Thins a polyline for drawing: a point that lies within `tolerance` of the segment that would
// replace it is left out, so a line made of many points closer together than a pixel, or
// running nearly straight, keeps only the points its shape needs. The first and the last point
// always stay, and so does every corner. Each point may carry where it lies along the line
// (0..1); no segment then spans more than `maxSpan` of it (so that a colour that changes along
// the line changes little along any one segment).
//
// A run of points is replaced by one segment while every point of it lies within the tolerance
// of that segment (tested in constant time per point); a run that cannot grow any further ends
// at its latest point, or at a sharp turn just before it.
//
// Points are fed in order, one at a time, and the result after feeding a line point by point is
// the same as after feeding it at once: a line that grows only costs its new points. Feeding a
// point changes only the last kept point (the latest point fed, which ends the run being tested)
// and adds after it; the kept points before it stay.
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class PolylineThinner {
public:
    // A tolerance of 0 keeps every point.
    void reset(float tolerance, float maxSpan = std::numeric_limits<float>::infinity());
    // Feeds point i of `pts` (the points before it must be the ones fed before); `along` is
    // empty or holds where each point lies along the line.
    void add(const std::vector<Vec2>& pts, const std::vector<float>& along, int i);
    // Indices into the fed points of those kept, in order.
    const std::vector<int>& kept() const { return kept_; }

    // How far past a turn (in tolerances) a run may fail and still end at the turn: turns of
    // more than about 15 degrees.
    static constexpr float kTurnReach = 4.f;

private:
    struct Run {
        int start = 0;
        float reach = 0;            // farthest distance of a point from the start
        bool aimed = false;         // some point lies farther than the tolerance from the start
        Vec2 axis;                  // the first such point's direction
        float lo = 0, hi = 0;       // directions (radians from axis) a segment may take
    };
    bool fits(const std::vector<Vec2>& pts, const std::vector<float>& along, int from, int to) const;
    void startRun(const std::vector<Vec2>& pts, int start, int first);
    void widen(const std::vector<Vec2>& pts, int i);
    bool reaches(const std::vector<Vec2>& pts, const std::vector<float>& along, int i) const;

    float tol_ = 0, maxSpan_ = 0;
    std::vector<int> kept_;
    Run run_;
};

}  // namespace engine
