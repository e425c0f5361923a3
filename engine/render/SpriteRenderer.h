#pragma once
// A picture in the world, centred on its object. 100 picture units (SVG user units or PNG
// pixels) make one world unit unless `size` is set.
#include "engine/render/Graphic.h"

namespace engine {

class SpriteRenderer : public Comp<SpriteRenderer, Graphic> {
public:
    Sprite picture;
    Vec2 size;                  // world units before the object's scale; zero = natural size
    bool flipX = false, flipY = false;
    Vec2 textureOffset;         // scrolls the picture inside its quad (wraps: tiles seamlessly)
    Vec2 tiling{1, 1};          // how many times the picture repeats across the quad

    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite s) : picture(std::move(s)) {}

    Sprite sprite() const override { return picture; }
    void setSprite(const Sprite& s) override { picture = s; }

    Vec2 drawnSize() const;     // world size before the object's scale (natural when size is zero)
    void draw(Renderer& r) override;
    bool worldBounds(Bounds& out) const override;
};

}  // namespace engine
