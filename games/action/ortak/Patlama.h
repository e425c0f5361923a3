#pragma once
// The burst left where something hit: grows, turns and fades, then goes. Fireballs, storms and
// meteors leave one.
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

class Patlama : public engine::Comp<Patlama> {
public:
    float sure = 0.45f;
    void Started() override;

private:
    engine::Sequence Oynat();
};
