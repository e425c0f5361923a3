#pragma once
// One of the learn game's four sentence buttons: lit (it answers a touch) or dark, with a glow
// on the one to touch next.
#include "engine/core/Component.h"
#include "engine/render/Graphic.h"

namespace engine::ui {
class Image;
}

class OgrenDugme : public engine::Comp<OgrenDugme> {
public:
    int id = 0;
    bool aktif = false;
    engine::Sprite acik, kapali;
    engine::ui::Image* image = nullptr;
    engine::Object* efekt = nullptr;

    void DugmeAcik();
    void DugmeKapali();
    void Created() override;
    void remap(const engine::ObjectMap& m) override;
};
