/*
 * Places a picture as a quad centred on its object: a size is settled first in local units, and
 * the object's world matrix then carries the four corners into the world. Drawing and bounds take
 * the same size and corners, so they agree on turned and scaled objects.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

Vec2 SpriteRenderer::drawnSize() const {
    if (size.x != 0 || size.y != 0) return size;
    Renderer* r = renderer();
    if (!r) return {};
    Vec2 n = r->naturalSize(picture);
    // A 250 x 100 picture comes out as 2.5 x 1 world units.
    return n * 0.01f;
}

void SpriteRenderer::draw(Renderer& r) {
    if (!picture.valid()) return;
    Vec2 sz = drawnSize();
    if (sz.x == 0 || sz.y == 0) return;
    Affine m = object().worldMatrix();
    float hx = sz.x * 0.5f, hy = sz.y * 0.5f;
    Vec2 c[4] = {r.worldToScreen(m.apply({-hx, hy})), r.worldToScreen(m.apply({hx, hy})),
                 r.worldToScreen(m.apply({hx, -hy})), r.worldToScreen(m.apply({-hx, -hy}))};
    // The picture's v runs down the screen; textureOffset.y > 0 moves the picture up, like u does right.
    Vec2 uv0{textureOffset.x, -textureOffset.y};
    Vec2 uv1{textureOffset.x + tiling.x, -textureOffset.y + tiling.y};
    // Swapping the texture ends mirrors the picture and leaves the corners, and so the bounds,
    // alone.
    if (flipX) std::swap(uv0.x, uv1.x);
    if (flipY) std::swap(uv0.y, uv1.y);
    r.drawSprite(picture, c, color, uv0, uv1);
}

bool SpriteRenderer::worldBounds(Bounds& out) const {
    Vec2 sz = drawnSize();
    if (sz.x == 0 && sz.y == 0) return false;
    Affine m = object().worldMatrix();
    float hx = sz.x * 0.5f, hy = sz.y * 0.5f;
    out = Bounds::around(m.apply({-hx, -hy}));
    out.include(m.apply({hx, -hy}));
    out.include(m.apply({hx, hy}));
    out.include(m.apply({-hx, hy}));
    return true;
}

}  // namespace engine
