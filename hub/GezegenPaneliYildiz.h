#pragma once
// One slot of the hub's star row: shows the filled or the empty star on its own picture.
// `merkez` is where a newly won star's burst goes.
#include "engine/core/Component.h"
#include "engine/render/Graphic.h"

class GezegenPaneliYildiz : public engine::Comp<GezegenPaneliYildiz> {
public:
    engine::Sprite dolu, bos;
    engine::Object* merkez = nullptr;

    void Doldur() { Goster(dolu); dolu_ = true; }
    void Bosalt() { Goster(bos); dolu_ = false; }
    bool doluMu() const { return dolu_; }

    void remap(const engine::ObjectMap& m) override { merkez = m(merkez); }

private:
    void Goster(const engine::Sprite& s) {
        if (auto* g = object().get<engine::Graphic>()) g->setSprite(s);
    }
    bool dolu_ = false;
};
