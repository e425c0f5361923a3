#pragma once
// Text in the world (UTF-8, every Turkish letter), centred on its object by default.
#include <string>

#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"

namespace engine {

class TextLabel : public Comp<TextLabel, Graphic> {
public:
    std::string text;
    float fontSize = 0.5f;              // world units (line height of the font)
    HAlign hAlign = HAlign::Center;     // the object's position is the left/centre/right edge
    VAlign vAlign = VAlign::Middle;
    float wrapWidth = 0;                // world units; 0 = one line per '\n'
    float outlineWidth = 0;             // world units; 0 = none (readability on space backgrounds)
    Color outlineColor{0, 0, 0, 1};
    std::string font;                   // font file path; empty = Comfortaa Bold

    TextLabel() = default;
    explicit TextLabel(std::string t, float size = 0.5f) : text(std::move(t)), fontSize(size) {}

    void draw(Renderer& r) override;
    bool worldBounds(Bounds& out) const override;

private:
    mutable Bounds lastBounds_;
    mutable bool hasBounds_ = false;
};

}  // namespace engine
