#pragma once
// Removes its object once its particle effect has finished (or has left the view), so copies
// of explosion and confetti templates clean themselves up.
#include "engine/core/Component.h"

namespace engine { class ParticleSystem; }

class ParcacikSisteminiOldur : public engine::Comp<ParcacikSisteminiOldur> {
public:
    engine::ParticleSystem* ps = nullptr;   // taken when it starts

    void Started() override;
    void Update() override;
    void LeftView() override;
    void remap(const engine::ObjectMap& m) override { ps = m(ps); }
};
