#pragma once
// One stroke of the drawing: the points the finger passed, in order, as one polyline.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
}

class Cizgi : public engine::Comp<Cizgi> {
public:
    engine::LineRenderer* cizgiGorunumu = nullptr;
    std::optional<std::vector<engine::Vec3>> noktalar;   // made at the first point

    void CizgiyiGuncelle(engine::Vec3 farepoz);
    void remap(const engine::ObjectMap& m) override;

private:
    void NoktaEkle(engine::Vec3 nokta);
};
