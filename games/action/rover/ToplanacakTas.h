#pragma once
// A rock to collect: counted in while it lies in the bay, carried by the arm while held. Once it
// has settled in the bay it flies up into its counter and stays counted there, so the bay never
// fills up however big the rocks are.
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
    bool sayacta = false;        // settled and sent to its counter: it cannot bounce out any more

    // How long a rock lies in the bay before it goes to its counter: a moment after it has
    // landed (the child sees it in the bay), or at the latest after it came in.
    static constexpr float oturmaSuresi = 0.5f;
    static constexpr float enGecSure = 2.f;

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
    float bagajdaGecen_ = 0.f, indiktenSonra_ = 0.f;   // game time in the bay, and since it landed

    void SayacaGonder();
    bool bitti() const;
    engine::Rigidbody2D* rb() const;
    engine::Collider2D* sekil() const;
};
