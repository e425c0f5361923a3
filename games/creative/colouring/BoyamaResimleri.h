#pragma once
// The colouring pictures' paintable surfaces and their touch-point layouts, in the pictures'
// own units (800x800, y down), matching art/colouring/<planet>_zemin.svg: a disc for the round
// bodies, Satürn's ring and ball, the rounded star of YILDIZLAR.
#include <vector>

#include "engine/core/Math.h"
#include "shell/Sabitler.h"

namespace engine {
class Object;
}

namespace boyama {

inline constexpr float ResimBirimi = 800.f;   // the pictures' own size

// Is the point (picture units) on the paintable surface, at least `pay` units inside its edge?
bool Boyanabilir(gezegenisimleri g, engine::Vec2 p, float pay = 0.f);

// The touch points of a picture (picture units): a honeycomb over the surface, kept a little
// inside its edge, so painting "the whole planet" means reaching about every part of it.
std::vector<engine::Vec2> DokunmaNoktasiYerleri(gezegenisimleri g);

// Picture units -> the picture object's local world units, for a picture drawn `boyut` wide.
engine::Vec2 Yerel(engine::Vec2 p, float boyut);

// Trigger colliders of the paintable surface on `resim`, which is drawn `boyut` wide (its
// object's layer must be the colouring layer).
void BoyamaAlaniEkle(engine::Object* resim, gezegenisimleri g, float boyut);

}  // namespace boyama
