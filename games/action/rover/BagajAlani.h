#pragma once
// The rover's cargo bay: a trigger that tells each rock when it comes in and when it leaves.
#include "engine/core/Component.h"

class BagajAlani : public engine::Comp<BagajAlani> {
public:
    void ContactBegin(const engine::Contact& c) override;
    void ContactEnd(const engine::Contact& c) override;
};
