/*
 * Keeps layer orders in one table that all callers of drawLayers() share.
 */
#include "engine/render/DrawLayers.h"

namespace engine {

int DrawLayers::order(const std::string& name) {
    auto it = orders_.find(name);
    if (it != orders_.end()) return it->second;
    // After this mere lookup, has() reports the name as present.
    orders_.emplace(name, 0);
    return 0;
}

void DrawLayers::setOrder(const std::string& name, int order) { orders_[name] = order; }

// Orders set earlier are dropped, even one given to "Default".
void DrawLayers::reset() { orders_ = {{"Default", 0}}; }

DrawLayers& drawLayers() {
    static DrawLayers layers;
    return layers;
}

}  // namespace engine
