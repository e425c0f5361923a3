#pragma once
// Keeps its object at the followed object's position less an offset, each physics step (the
// camera over the rover, the hook under the arm's end).
#include "engine/core/Component.h"

class TakipEt : public engine::Comp<TakipEt> {
public:
    engine::Object* takipEdilen = nullptr;
    engine::Vec3 offset;        // a non-zero z would drift the depth every step
    float camY = 0.f, camX = 0.f;

    void FixedUpdate() override;
    void remap(const engine::ObjectMap& m) override { takipEdilen = m(takipEdilen); }
};
