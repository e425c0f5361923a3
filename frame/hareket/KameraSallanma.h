#pragma once
// A shake with an effect: sets "sallan" on the shaken object's animation and drops a copy of
// the effect template under `parent`. Bound to a control or an animation event of a scene.
#include "engine/core/Component.h"

namespace engine { class Animator; }

class KameraSallanma : public engine::Comp<KameraSallanma> {
public:
    engine::Object* sallanacak = nullptr;
    engine::Animator* anim = nullptr;   // taken when it starts
    engine::Object* efekt = nullptr;    // a template
    engine::Object* parent = nullptr;

    void Started() override;
    void Sallan();
    void remap(const engine::ObjectMap& m) override;
};
