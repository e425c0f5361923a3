#pragma once
// The rolling ground the rover drives on: one outline for the picture and for the physics.
#include <array>

namespace zemin {
// A tile is 19.2 units wide and 4 tall (art/backgrounds/zemin_tepeler.svg, 1920x400); its top
// edge runs through these heights above the tile's bottom, every 1.6 units, the same at both
// ends so tiles follow each other seamlessly. No slope is steeper than 9 degrees.
inline constexpr float genislik = 19.2f;
inline constexpr float yukseklik = 4.f;
inline constexpr float aralik = 1.6f;
inline constexpr std::array<float, 13> tepeler = {3.0f, 3.1f, 3.3f, 3.4f, 3.3f, 3.05f, 2.8f,
                                                  2.7f, 2.8f, 2.95f, 3.05f, 3.05f, 3.0f};
inline constexpr float tabanY = -5.f;   // world y of the tiles' bottom

// World y of the ground's top at world x (tiles start at x = 0 and repeat both ways).
float Yukseklik(float x);
}  // namespace zemin
