#pragma once
// Where things are drawn, in canvas units (reference pixels of the 1920x1080 screen, y up,
// origin at the screen's centre): UI objects by their laid-out rectangle, world points through
// the main camera. Layout tests compare screens of different shapes in these units.
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutNodes.h"

namespace tuval {

// The UI object's drawn rectangle; empty when it was not laid out.
inline engine::ui::Rect Dikdortgen(engine::Object* o) {
    const engine::ui::Node* n = o ? engine::ui::nodeOf(*o) : nullptr;
    if (!n) return {};
    const engine::Vec2 k[4] = {n->toCanvas.apply(n->rect.min), n->toCanvas.apply(n->rect.max),
                               n->toCanvas.apply({n->rect.min.x, n->rect.max.y}),
                               n->toCanvas.apply({n->rect.max.x, n->rect.min.y})};
    engine::ui::Rect r{k[0], k[0]};
    for (const engine::Vec2& p : k) {
        r.min = {std::min(r.min.x, p.x), std::min(r.min.y, p.y)};
        r.max = {std::max(r.max.x, p.x), std::max(r.max.y, p.y)};
    }
    return r;
}

// A world point, where the canvas of `uiNesnesi` draws over it.
inline engine::Vec2 Dunyadan(engine::Vec2 dunya, engine::Object* uiNesnesi) {
    const engine::ui::Node* n = uiNesnesi ? engine::ui::nodeOf(*uiNesnesi) : nullptr;
    engine::Camera* kamera = engine::Camera::main();
    if (!n || !n->canvas || !kamera) return {};
    return n->canvas->screenToCanvas(kamera->worldToScreen(dunya));
}

// The canvas's own rectangle (the whole screen).
inline engine::ui::Rect Ekran(engine::Object* uiNesnesi) {
    const engine::ui::Node* n = uiNesnesi ? engine::ui::nodeOf(*uiNesnesi) : nullptr;
    return n && n->canvas ? n->canvas->rect() : engine::ui::Rect{};
}

}  // namespace tuval
