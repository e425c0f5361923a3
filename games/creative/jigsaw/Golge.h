#pragma once
// The shadow a piece casts: a copy of its picture in one colour, a little behind and below it.
// A slot made as a copy of its piece makes a fresh, visible shadow of its own.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

class Golge : public engine::Comp<Golge> {
public:
    engine::Object* golge = nullptr;
    engine::Vec3 offset{0.1f, 0.1f, 0.01f};
    engine::Color renk{0, 0, 0, 0.35f};
    engine::SpriteRenderer* grenderer = nullptr;

    void Created() override;
    void remap(const engine::ObjectMap& m) override;
};
