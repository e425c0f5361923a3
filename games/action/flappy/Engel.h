#pragma once
// One pillar pair of the flappy course: a top and a bottom pillar chosen from the variants,
// the gap between them, and three small decorations that spin. It slides left while the ship
// flies.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class FlappySpaceshipOyunu;

class Engel : public engine::Comp<Engel> {
public:
    std::vector<engine::Object*> ustler;    // top pillar variants (the last is never used)
    std::vector<engine::Object*> altlar;    // bottom pillar variants (the last is never used)
    std::vector<engine::Object*> kucukler;  // decorations; the first three are shown
    engine::Object* mesafe = nullptr;       // the gap piece: its height is the gap's
    engine::Object* ust = nullptr;
    engine::Object* alt = nullptr;
    // The part of the top pillar that spins: its round cap. A whole pillar turning for the half
    // minute it is on its way would swing across the gap.
    std::vector<engine::Object*> ustKapaklari;   // one per top variant, or empty
    engine::Animator* engelAnimasyonu = nullptr;
    float hiz = 1.5f;
    float donme = 0.f;
    float donme1 = 0.f, donme2 = 0.f, donme3 = 0.f;
    std::vector<int> rastgele{0, 1, 2};
    FlappySpaceshipOyunu* oyunyonetimi = nullptr;

    void Ayarla(int katsayi);
    // Draws the chosen top pillar only below the manager's `tavanY`.
    void UstSutunuKes();
    // Half the larger width of the two pillars in use.
    float YarimGenislik() const;

    void Created() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;
};

// The world size of an object's sprite (with its scale); zero without one.
engine::Vec2 ResimBoyu(const engine::Object* o);
