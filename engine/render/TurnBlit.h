#pragma once
// Turns a picture into a raster of the rectangle it covers on screen, with our own loop over
// that rectangle: each pixel takes the picture's pixel under its centre (as the software
// renderer's triangle filler does), so a picture that keeps turning costs one pass over its
// box instead of the filler's passes through a temporary picture of every triangle.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// 32-bit pixels (any byte order: they are copied, not looked into), rows `pitch` bytes apart.
struct PixelsView {
    const uint32_t* pixels = nullptr;
    int w = 0, h = 0, pitch = 0;
};
struct PixelsTarget {
    uint32_t* pixels = nullptr;
    int w = 0, h = 0, pitch = 0;
};

// Where the picture lies in the target: its top-left corner `corner` (target pixels) and its
// edges `ex` (along the picture's rows, to its top-right corner) and `ey` (down its columns, to
// its bottom-left corner). Target pixels outside the picture are cleared (0).
// False when the edges make no area (nothing is written then).
bool turnBlit(const PixelsView& src, const PixelsTarget& dst, Vec2 corner, Vec2 ex, Vec2 ey);

}  // namespace engine
