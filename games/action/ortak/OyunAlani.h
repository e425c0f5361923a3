#pragma once
// The part of the camera's view that the game's controls leave free, in world units. Meteors,
// fireballs and pillars come and go only there, so a child's finger on a button never has a
// hazard under it: below the row of buttons along the top edge, and between the columns of
// buttons along the sides.
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

struct OyunAlani {
    float sol = 0, sag = 0;   // between the buttons of the left and the right side
    float alt = 0, ust = 0;   // above the bottom edge, below the buttons of the top edge
};

// `kontroller`: the game's control canvas (the frame's `Ui`); every shown button below it
// counts. A little room is left between a button and the free area.
OyunAlani KontrolsuzAlan(const engine::Camera& kamera, const engine::Object* kontroller);
