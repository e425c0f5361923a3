#pragma once
// An SVG's natural size read from the text of its root element, the way the rasteriser will
// size it (width and height in px, pt, pc, mm, cm or in at 96 dpi, else the viewBox), so a
// picture is rasterised only once, at the size it is drawn.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Whole pixels, rounded up as the rasteriser rounds its picture up; nothing when the root
// element gives no size it can read (then only rasterising tells).
std::optional<Vec2> svgNaturalSize(std::string_view svgText);

}  // namespace engine
