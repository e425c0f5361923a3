#pragma once
// A background layer that follows the camera's x by a share of its motion and jumps by its own
// width once the camera has gone past it, so two or three copies side by side never run out.
#include "engine/core/Component.h"

class Parallax : public engine::Comp<Parallax> {
public:
    engine::Object* kamera = nullptr;
    float parallaxefekt = 0.5f;   // 1 moves with the camera, 0 stays put
    float uzunluk = 0.f;          // width of the layer's sprite, taken when it starts
    float baslangicpos = 0.f;     // the x the layer is placed about; moves by whole widths

    void Started() override;
    void FixedUpdate() override;
    void remap(const engine::ObjectMap& m) override { kamera = m(kamera); }
};
