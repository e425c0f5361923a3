#pragma once
// What every drawn thing has in common: a picture (maybe), a colour with opacity, an enabled
// flag, and a place in the drawing order (draw layer, then order in layer, then depth, then
// creation order).
#include <cstdint>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"

namespace engine {

class Renderer;

// A picture asset: an SVG or PNG path relative to the content folder ("art/planets/mars.svg"),
// or a picture in memory (a screen capture, a camera frame) drawn as a texture that is
// uploaded again whenever its version changes.
struct Sprite {
    std::string path;
    PicturePtr picture;
    bool valid() const { return !path.empty() || (picture && !picture->empty()); }
    bool operator==(const Sprite&) const = default;

    static Sprite fromPicture(PicturePtr p) { Sprite s; s.picture = std::move(p); return s; }
};

// An axis-aligned box in world units.
struct Bounds {
    Vec2 min, max;
    bool overlaps(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y;
    }
    void include(Vec2 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    static Bounds around(Vec2 p) { return {p, p}; }
};

// Where a graphic goes in the drawing order; smaller keys are drawn first.
// World graphics: pass 0, the draw layer's order, orderInLayer, depth (larger z is farther and
// drawn first), creation order. UI graphics override drawKey(): e.g. pass 1 for overlay
// canvases, layerOrder = canvas sorting order, sequence = hierarchy order.
struct DrawKey {
    int pass = 0;
    int layerOrder = 0;
    int orderInLayer = 0;
    float depth = 0;          // world z
    uint64_t sequence = 0;
    bool operator<(const DrawKey& o) const {
        if (pass != o.pass) return pass < o.pass;
        if (layerOrder != o.layerOrder) return layerOrder < o.layerOrder;
        if (orderInLayer != o.orderInLayer) return orderInLayer < o.orderInLayer;
        if (depth != o.depth) return depth > o.depth;
        return sequence < o.sequence;
    }
};

class Graphic : public Component {
public:
    Color color;                        // multiplied with the picture; a = opacity
    std::string drawLayer = "Default";  // a named layer of DrawLayers
    int orderInLayer = 0;

    Graphic();
    Graphic(const Graphic& o);
    Graphic& operator=(const Graphic& o);
    ~Graphic() override;

    float opacity() const { return color.a; }
    void setOpacity(float a) { color.a = a; }
    virtual Sprite sprite() const { return {}; }
    virtual void setSprite(const Sprite&) {}

    // Draws this graphic; called only while it is active and enabled, in drawing order (and in
    // a frame after a scene was built, once more before that with r.collecting()).
    virtual void draw(Renderer& r) = 0;
    virtual DrawKey drawKey() const;
    // World-space bounds of what is drawn, for the "left the camera's view" check.
    // False = no bounds (screen-space UI, nothing to draw): never reported as leaving.
    virtual bool worldBounds(Bounds& out) const { return false; }

    uint64_t creationIndex() const { return creation_; }

    // Every live graphic (engine side; in no particular order).
    static const std::vector<Graphic*>& all();
    // How many graphics were ever made (a scene load makes many at once).
    static uint64_t madeCount();

private:
    friend class RenderSystem;
    uint64_t creation_ = 0;
    size_t registryIndex_ = 0;
    bool wasInView_ = false;
};

}  // namespace engine
