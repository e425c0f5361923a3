#pragma once
// Particle effects: a burst when played and/or a continuous emission, simulated on game time
// (they stand still at time scale 0) with the engine's random numbers.
#include <vector>

#include <SDL2/SDL.h>

#include "engine/render/Graphic.h"

namespace engine {

struct FloatRange {
    float min = 0, max = 0;
    FloatRange() = default;
    constexpr FloatRange(float v) : min(v), max(v) {}
    constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

class ParticleSystem : public Comp<ParticleSystem, Graphic> {
public:
    // --- emission ---
    bool playOnStart = true;
    float duration = 5.f;               // seconds of one cycle
    bool looping = true;
    int burstCount = 0;                 // particles at the start of each cycle
    float emissionRate = 10.f;          // particles a second while playing
    int maxParticles = 1000;
    float shapeRadius = 0.f;            // particles start in a disc of this radius

    // --- each particle ---
    FloatRange startLifetime{1.f, 1.5f};
    FloatRange startSpeed{1.f, 2.f};    // world units a second
    float direction = 90.f;             // degrees (0 = right, 90 = up)
    float spread = 30.f;                // half-angle of the cone in degrees (180 = all around)
    FloatRange startSize{0.2f, 0.3f};   // world units
    float endSizeFactor = 1.f;          // size at the end of life, times the start size
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 0};
    Vec2 gravity;                       // world units a second squared
    FloatRange startRotation{0, 0};     // degrees
    FloatRange angularSpeed{0, 0};      // degrees a second
    bool worldSpace = true;             // false: particles move with the object
    Sprite picture;                     // empty = a soft round dot

    void play();                                   // also plays the emitters on its children
    void stop(bool clearParticles = false);        // and stops them
    void clear() { particles_.clear(); }
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    void emit(int count);

    Sprite sprite() const override { return picture; }
    void setSprite(const Sprite& s) override { picture = s; }

    void Started() override;
    void draw(Renderer& r) override;
    bool worldBounds(Bounds& out) const override;

    // engine side: one step of game time
    void simulate(float dt);

private:
    struct Particle { Vec2 pos, vel; float age, life, size, rot, spin; };
    std::vector<Particle> particles_;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> indices_;
    bool playing_ = false;
    float cycleTime_ = 0, emitDebt_ = 0;
    bool startedOnce_ = false;
};

}  // namespace engine
