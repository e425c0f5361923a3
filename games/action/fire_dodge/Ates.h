#pragma once
// What flies in from the right: the fireball, and the storm with its wobbling parts. Each
// knocks the progress bar back when it meets the ship, leaves a burst and is gone.
#include <vector>

#include "engine/core/Component.h"
#include "games/action/ortak/Patlama.h"

namespace engine {
class Animator;
class Rigidbody2D;
}  // namespace engine
class AtestenKacmaOyunu;

class Ates : public engine::Comp<Ates> {
public:
    engine::Rigidbody2D* rb = nullptr;
    float minHiz = -400.f, maxHiz = -500.f;
    float hiz = 0.f;
    engine::Object* patlama = nullptr;   // template
    engine::Object* kuyruk = nullptr;    // carries a Trail; may be empty
    engine::Animator* cubukAnimasyonu = nullptr;
    AtestenKacmaOyunu* oyunyonetim = nullptr;

    void Started() override;
    void Update() override;
    void FixedUpdate() override;
    void ContactBegin(const engine::Contact& c) override;
    void remap(const engine::ObjectMap& m) override;

private:
    bool gorundu_ = false;   // has been in the camera's view
};

class Firtina : public engine::Comp<Firtina, Ates> {
public:
    std::vector<engine::Object*> parcalar;
    void Started() override;
    void remap(const engine::ObjectMap& m) override;
};
