#pragma once
// A trail behind a moving object: each point lives `time` seconds of game time; the trail
// narrows from startWidth to endWidth and fades from startColor to endColor along its length.
#include <deque>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/render/Graphic.h"

namespace engine {

class Trail : public Comp<Trail, Graphic> {
public:
    float time = 1.f;                   // seconds a point lives
    float startWidth = 0.2f, endWidth = 0.f;
    float widthMultiplier = 1.f;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;    // world units between recorded points
    bool emitting = true;

    void clear() { points_.clear(); }
    int pointCount() const { return int(points_.size()); }

    void Started() override;
    void draw(Renderer& r) override;
    bool worldBounds(Bounds& out) const override;

    // engine side: records the object's position and ages the points (after the frame's updates)
    void advance(float dt);

private:
    struct Point { Vec2 pos; float age; };
    std::deque<Point> points_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
};

}  // namespace engine
