#pragma once
// Match marker for drag and drop: a source can be picked up, a target can receive it. The menu
// uses it for the narrator figure and the planets; the dress-up and jigsaw games pair pieces
// with their places by `id`.
#include "engine/core/Component.h"

enum class NesneTip { KAYNAK = 0, HEDEF = 1 };

class Eslestir : public engine::Comp<Eslestir> {
public:
    int id = 0;
    NesneTip nesneTuru = NesneTip::KAYNAK;
    bool dolu = false;   // the target is already occupied

    Eslestir() = default;
    explicit Eslestir(NesneTip tur, int id_ = 0) : id(id_), nesneTuru(tur) {}
};
