#pragma once
// An orthographic camera: shows 2*halfHeight world units from the bottom to the top of the
// screen, centred on its object's position; the width follows the screen's aspect.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Graphic.h"

namespace engine {

enum class Corner { TopLeft, TopRight, BottomLeft, BottomRight, Center };

class Camera : public Comp<Camera> {
public:
    float halfHeight = 5.f;
    // The least half-width to show: on screens narrower than halfWidth/halfHeight (4:3 tablets)
    // the camera shows more height instead of cutting the sides. 0 = off.
    float minHalfWidth = 0.f;
    Color background = Color::rgb(0x0b1033);   // the clear colour of the frame

    // The first active, enabled camera of the loaded scenes (null if none).
    static Camera* main();

    Vec2 worldToScreen(Vec2 world) const;      // screen pixels from the top-left, y down
    Vec2 screenToWorld(Vec2 screen) const;
    Vec2 screenCornerWorld(Corner c) const;
    Bounds visibleRect() const;
    float pixelsPerUnit() const;               // screen pixels per world unit
    float pixelsPerUnit(Vec2 screen) const;
    float halfHeightFor(Vec2 screen) const;    // halfHeight, raised so minHalfWidth fits
    Vec2 screenSize() const;                   // of the frame being drawn (or the configured size)

    // Same mapping for an explicit screen size (tests, off-screen targets).
    Vec2 worldToScreen(Vec2 world, Vec2 screen) const;
    Vec2 screenToWorld(Vec2 screenPos, Vec2 screen) const;
};

}  // namespace engine
