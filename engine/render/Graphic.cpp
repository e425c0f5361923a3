#include "engine/render/Graphic.h"

#include "engine/core/Object.h"
#include "engine/render/DrawLayers.h"

namespace engine {

namespace {
// Registry of live graphics: the draw pass walks this instead of every component of the world.
// Never freed: graphics still alive while statics are torn down at exit must find it.
std::vector<Graphic*>& registry() {
    static auto* r = new std::vector<Graphic*>;
    return *r;
}
uint64_t nextCreation = 1;
}  // namespace

uint64_t Graphic::madeCount() { return nextCreation - 1; }

Graphic::Graphic() : creation_(nextCreation++) {
    registryIndex_ = registry().size();
    registry().push_back(this);
}

Graphic::Graphic(const Graphic& o)
    : Component(o), color(o.color), drawLayer(o.drawLayer), orderInLayer(o.orderInLayer), creation_(nextCreation++) {
    registryIndex_ = registry().size();
    registry().push_back(this);
}

Graphic& Graphic::operator=(const Graphic& o) {
    color = o.color;
    drawLayer = o.drawLayer;
    orderInLayer = o.orderInLayer;
    return *this;
}

Graphic::~Graphic() {
    auto& r = registry();
    Graphic* last = r.back();
    r[registryIndex_] = last;
    last->registryIndex_ = registryIndex_;
    r.pop_back();
}

const std::vector<Graphic*>& Graphic::all() { return registry(); }

DrawKey Graphic::drawKey() const {
    DrawKey k;
    k.layerOrder = drawLayers().order(drawLayer);
    k.orderInLayer = orderInLayer;
    k.depth = object().position().z;
    k.sequence = creation_;
    return k;
}

}  // namespace engine
