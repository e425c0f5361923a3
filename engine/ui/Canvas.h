#pragma once
// Screen-space UI: a Canvas on a root object, UiRect layout below it.
//
// Canvas units are "reference pixels" of a 1920x1080 screen, y up, origin at the screen centre.
// The default scale rule (Expand) shrinks the reference screen until it fits, so the whole
// 1920x1080 area is on screen from 4:3 tablets to 20:9 phones and the canvas grows on the long
// side; anchors then pin controls to the real edges and corners.
//
// UiRect layout, as on every UI toolkit of this kind: anchors are fractions of the parent's
// rect; the pivot is the point of the element that its position refers to (and that it rotates
// and scales about); `anchoredPosition` is the pivot's offset from the anchor point; `size` is
// the element's size, added to the anchors' span when they are apart (so with stretched anchors
// 0 means "exactly the span" and -40 leaves 20 on every side).
// A UI object's localPosition is kept at its pivot (relative to the parent's pivot); moving the
// object by its transform (localPosition, setPosition) moves its anchoredPosition along.
// An object without a UiRect below a canvas lays its children out in its parent's rect.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

struct Rect {
    Vec2 min, max;
    Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
    Vec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

enum class ScaleMode {
    Expand,        // fit the reference area on screen (never cuts, grows the long side)
    MatchHeight,   // reference height = screen height
    MatchWidth,    // reference width = screen width
    ConstantPixels // 1 canvas unit = 1 screen pixel
};

class Canvas : public Comp<Canvas> {
public:
    Vec2 referenceResolution{1920, 1080};
    ScaleMode scaleMode = ScaleMode::Expand;
    std::string drawLayer = "Default";  // canvases are ordered by draw layer, then by order
    int order = 0;
    bool overlay = true;                // drawn after the whole world; false: among world layers

    // Screen pixels per canvas unit for a screen size.
    static float scaleFor(ScaleMode mode, Vec2 reference, Vec2 screen);

    // From the last layout pass:
    float scale() const { return scale_; }
    Vec2 size() const { return size_; }                 // in canvas units
    Vec2 screenSize() const { return screen_; }
    Rect rect() const { return {{-size_.x * 0.5f, -size_.y * 0.5f}, {size_.x * 0.5f, size_.y * 0.5f}}; }
    Vec2 canvasToScreen(Vec2 p) const { return {screen_.x * 0.5f + p.x * scale_, screen_.y * 0.5f - p.y * scale_}; }
    Vec2 screenToCanvas(Vec2 s) const { return {(s.x - screen_.x * 0.5f) / scale_, (screen_.y * 0.5f - s.y) / scale_}; }
    uint32_t serial() const { return serial_; }

    void Created() override;

private:
    friend struct Layout;
    float scale_ = 1;
    Vec2 size_{1920, 1080};
    Vec2 screen_{1920, 1080};
    uint32_t serial_ = 0;
};

class UiRect : public Comp<UiRect> {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size{100, 100};
    Vec2 anchoredPosition{0, 0};

    UiRect() = default;
    UiRect(Vec2 anchoredPos, Vec2 sz) : size(sz), anchoredPosition(anchoredPos) {}

    // Common set-ups.
    UiRect& fill(float padding = 0);                 // stretch over the parent, inset by padding
    UiRect& anchor(Vec2 anchorAndPivot);             // anchors and pivot at one point, e.g. {0, 1} = top-left
    UiRect& at(Vec2 anchoredPos) { anchoredPosition = anchoredPos; return *this; }
    UiRect& sized(Vec2 s) { size = s; return *this; }

    // From the last layout pass: the rect in the element's own frame (the pivot is the origin).
    Rect rect() const { return rect_; }

private:
    friend struct Layout;
    Rect rect_;
    Vec2 written_;          // the localPosition the layout wrote last
    bool hasWritten_ = false;
};

// Is a raycast target under this screen point? (World pointer handling skips such touches.)
bool pointerOverUi(Vec2 screenPos);

// Centre on screen (pixels from the top-left) of a UI object's rect; nullopt for objects that
// are not below an active canvas (world objects: use the camera).
std::optional<Vec2> screenCenter(const Object& o);

// The screen corners (TL, TR, BR, BL) of a UI object's rect; false when not on a canvas.
bool screenCorners(const Object& o, Vec2 out[4]);

// The canvas an object lies on (itself or its root), or null.
Canvas* canvasOf(const Object& o);

// Lays every canvas out now for a screen size (tests; the UI system does it each frame).
void layoutAll(Vec2 screenSize);
void layoutAll();

// The screen size the UI lays out for: the drawn frame's size, unless overridden (tests).
Vec2 uiScreenSize();
void setScreenSizeOverride(std::optional<Vec2> size);

}  // namespace engine::ui
