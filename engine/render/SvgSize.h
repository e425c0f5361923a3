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

// The same picture cut to rows [y0, y1) of its rasterisation at w x h: the root element is
// given that strip's part of the viewBox, so rasterising the returned text at w x (y1 - y0)
// gives exactly those rows. Large pictures are rasterised as strips on several cores. Nothing
// when the picture does not allow it (sizes relative to the viewport, user-space gradients,
// a size it cannot read, a viewBox of another shape than the picture).
std::optional<std::string> svgStrip(std::string_view svgText, int w, int h, int y0, int y1);

// The same picture stretched to exactly w x h (another shape than its own), under the same
// conditions: a picture drawn squashed is then rasterised squashed, and copied pixel for pixel.
std::optional<std::string> svgStretched(std::string_view svgText, int w, int h);

}  // namespace engine
