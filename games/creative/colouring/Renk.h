#pragma once
// On each pen button and on the eraser: the paint it lays down.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Renk : public engine::Comp<Renk> {
public:
    engine::Color renk;   // the eraser's is the paper's white, which covers paint
    bool silgi = false;
};
