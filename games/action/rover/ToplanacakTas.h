#pragma once
// A rock to collect: counted in while it lies in the bay, carried by the arm while held.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine
class TasToplamaOyunuKontrol;

class ToplanacakTas : public engine::Comp<ToplanacakTas> {
public:
    int32_t renkId = 1;          // 1 to 4
    bool bagajda = false;
    bool tutuldu = false;
    engine::Object* tutan = nullptr;
    float agirlik = 0.f;         // its own mass, taken when the scene starts
    TasToplamaOyunuKontrol* oyunyonetim = nullptr;
    bool sescaldi = false;

    // The mass of a rock in the bay: as light as the physics takes, so that a full bay does
    // not weigh the rover down.
    static constexpr float bagajAgirligi = 0.01f;

    void Tutuldu(engine::Object* t);
    void Birakildi();
    void Bagajda();
    void Disarda();

    void Started() override;
    void Update() override;
    void ContactBegin(const engine::Contact& c) override;
    void remap(const engine::ObjectMap& m) override;

private:
    bool bitti() const;
    engine::Rigidbody2D* rb() const;
    engine::Collider2D* sekil() const;
};
