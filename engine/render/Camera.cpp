/*
 * Maps between world units, with y up, and screen pixels, with y down from the top-left. Every
 * mapping rests on one scale, pixels per unit, taken from the half-height after it is fitted to
 * the screen's shape; overloads without a screen size use the current one.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Camera::main() {
    for (Camera* c : World::findComponents<Camera>())
        if (c->enabled()) return c;
    return nullptr;
}

Vec2 Camera::screenSize() const {
    if (Renderer* r = renderer(); r && r->width() > 0) return r->screenSize();
    const AppConfig& cfg = App::get().config();
    return {float(cfg.width), float(cfg.height)};
}

// With halfHeight 5 and minHalfWidth 8, a 1024x768 screen needs 8 * 768 / 1024 = 6, so 6 is used;
// 1920x1080 needs only 4.5 and keeps 5.
float Camera::halfHeightFor(Vec2 screen) const {
    if (minHalfWidth <= 0.f || screen.x <= 0.f) return halfHeight;
    return std::max(halfHeight, minHalfWidth * screen.y / screen.x);
}

float Camera::pixelsPerUnit(Vec2 screen) const { return screen.y / (2.f * halfHeightFor(screen)); }
float Camera::pixelsPerUnit() const { return pixelsPerUnit(screenSize()); }

// At 64 pixels per unit on 1024x768, a point one unit right of and above the camera lands at (576,
// 320).
Vec2 Camera::worldToScreen(Vec2 w, Vec2 screen) const {
    float ppu = pixelsPerUnit(screen);
    Vec2 c = object().position().xy();
    return {screen.x * 0.5f + (w.x - c.x) * ppu, screen.y * 0.5f - (w.y - c.y) * ppu};
}

// Exact inverse of worldToScreen; change both together.
Vec2 Camera::screenToWorld(Vec2 s, Vec2 screen) const {
    float ppu = pixelsPerUnit(screen);
    Vec2 c = object().position().xy();
    return {c.x + (s.x - screen.x * 0.5f) / ppu, c.y - (s.y - screen.y * 0.5f) / ppu};
}

Vec2 Camera::worldToScreen(Vec2 w) const { return worldToScreen(w, screenSize()); }
Vec2 Camera::screenToWorld(Vec2 s) const { return screenToWorld(s, screenSize()); }

Vec2 Camera::screenCornerWorld(Corner corner) const {
    Vec2 sz = screenSize();
    switch (corner) {
        case Corner::TopLeft: return screenToWorld({0, 0}, sz);
        case Corner::TopRight: return screenToWorld({sz.x, 0}, sz);
        case Corner::BottomLeft: return screenToWorld({0, sz.y}, sz);
        case Corner::BottomRight: return screenToWorld({sz.x, sz.y}, sz);
        case Corner::Center: break;
    }
    return object().position().xy();
}

// The corners are recombined because the top of the screen has the larger world y.
Bounds Camera::visibleRect() const {
    Vec2 sz = screenSize();
    Vec2 tl = screenToWorld({0, 0}, sz), br = screenToWorld({sz.x, sz.y}, sz);
    return {{tl.x, br.y}, {br.x, tl.y}};
}

}  // namespace engine
