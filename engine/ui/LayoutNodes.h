#pragma once
// What the layout pass knows about each UI object (engine side of the UI).
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

struct Node {
    Canvas* canvas = nullptr;
    Rect rect;                 // in the object's own frame (pivot at the origin)
    Affine toCanvas;           // own frame -> canvas units
    float alpha = 1.f;         // canvas groups above
    Color tint{1, 1, 1, 1};    // control looks above (pressed, dimmed)
    bool blocks = true;        // canvas groups let touches through when false
    bool interactable = true;
    uint32_t sequence = 0;     // hierarchy order within the canvas
};

// Null when the object was not laid out (not below an active canvas, or hidden).
const Node* nodeOf(const Object& o);
void forgetNode(const Object& o);
// Own frame -> screen pixels.
Affine toScreen(const Node& n);
// The screen point in the object's own frame; false when the element is squashed flat.
bool screenToLocal(const Node& n, Vec2 screen, Vec2& local);

}  // namespace engine::ui
