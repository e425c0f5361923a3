#pragma once
// Turning collider outlines into Box2D shapes on a body.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"

class b2Shape;

namespace engine::shapes {

inline Affine mul(const Affine& m, const Affine& n) {   // m * n
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b, m.a * n.c + m.c * n.d, m.b * n.c + m.d * n.d,
            m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

// Places the outlines (collider space) on the body through `toBody` and hands each resulting
// shape to `emit`. Shapes too small for the solver are left out.
void build(const std::vector<ShapeOutline>& outlines, const Affine& toBody, const std::function<void(const b2Shape&)>& emit);

// Splits a simple polygon (either winding) into triangles, counter-clockwise.
std::vector<std::vector<Vec2>> triangulate(std::vector<Vec2> pts);

}  // namespace engine::shapes
