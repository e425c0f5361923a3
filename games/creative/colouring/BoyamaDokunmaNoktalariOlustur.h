#pragma once
// Holds the touch-point groups, one per picture in the manager's order; the direct children of
// a group are that picture's touch points.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Object;
}

class BoyamaDokunmaNoktalariOlustur : public engine::Comp<BoyamaDokunmaNoktalariOlustur> {
public:
    std::vector<engine::Object*> dokunmaNoktalari;

    // Group `id` alone active, every one of its points untouched again.
    void Sifirla(int id);
    void remap(const engine::ObjectMap& m) override;
};
