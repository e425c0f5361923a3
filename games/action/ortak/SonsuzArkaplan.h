#pragma once
// A background picture that scrolls endlessly inside its quad while `aktif`.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

class SonsuzArkaplan : public engine::Comp<SonsuzArkaplan> {
public:
    float xHiz = 0.f, yHiz = 0.f;   // picture widths and heights a second
    engine::SpriteRenderer* materyal = nullptr;
    engine::Vec2 offset;
    bool aktif = false;

    void Created() override;
    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;
};
