#pragma once
// One memory card: its pair number, its back and its face, and how far it has turned about the
// upright axis (0 = back to the child, 180 = face to the child). The engine draws in 2D, so the
// turn is shown by narrowing the card to |cos| of the angle.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Graphic.h"

class HafizaKarti : public engine::Comp<HafizaKarti> {
public:
    int32_t id = 0;
    engine::Object* dis = nullptr;   // the back, shown while closed
    engine::Object* ic = nullptr;    // the face, whose image gets the pair's picture
    bool acik = false;

    void KartiDoldur(int32_t _id, const engine::Sprite& _sprite);

    float Aci() const { return aci_; }                // in [0, 360)
    void AciAyarla(float derece);                     // wraps into [0, 360)
    void Dondur(float derece) { AciAyarla(aci_ + derece); }
    void YuzuGoster(bool yuz);                        // face shown and back hidden, or the reverse

    void remap(const engine::ObjectMap& m) override;

private:
    float aci_ = 0;
};
