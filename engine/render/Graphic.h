#pragma once
// What every drawn thing has in common: a picture (maybe), a colour with opacity, an enabled
// flag, and a place in the drawing order (draw layer, then order in layer, then depth).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A picture asset: an SVG or PNG path relative to the content folder ("art/planets/mars.svg").
// Pictures are rasterised when first drawn, at the size they are drawn on screen.
struct Sprite {
    std::string path;
    bool valid() const { return !path.empty(); }
    bool operator==(const Sprite&) const = default;
};

class Graphic : public Component {
public:
    Color color;                        // multiplied with the picture; a = opacity
    std::string drawLayer = "Default";  // a named layer of DrawLayers
    int orderInLayer = 0;

    float opacity() const { return color.a; }
    void setOpacity(float a) { color.a = a; }
    virtual Sprite sprite() const { return {}; }
    virtual void setSprite(const Sprite&) {}
};

}  // namespace engine
