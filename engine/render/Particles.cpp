/*
 * Emits, ages and draws short-lived textured quads. Playing sets off a burst, and each simulation
 * step then adds particles at a steady rate before ageing and moving the whole list, dropping
 * those whose life is over. Drawing turns what is left into one batch of screen-space triangles
 * without changing any particle. Positions are in world or object space depending on worldSpace,
 * so emission, drawing and bounds must all read that flag the same way.
 */
#include "engine/render/Particles.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
float pick(const FloatRange& r) { return r.min == r.max ? r.min : random().range(r.min, r.max); }
}

// play() sets startedOnce_ too, so a system already played by hand does not burst a second time
// here.
void ParticleSystem::Started() {
    if (playOnStart && !startedOnce_) play();
    startedOnce_ = true;
}

void ParticleSystem::play() {
    playing_ = true;
    startedOnce_ = true;
    cycleTime_ = 0;
    emitDebt_ = 0;
    emit(burstCount);
    // Effects made of several emitters (confetti of many shapes) start together.
    for (Object* c : object().children())
        for (ParticleSystem* ps : c->getAllInChildren<ParticleSystem>(false))
            if (ps != this && &ps->object() == c) ps->play();
}

// Without clearParticles the live particles fly on and fade out, because simulate() moves them
// whether or not playing_ is set.
void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    if (clearParticles) particles_.clear();
    for (Object* c : object().children())
        if (auto* ps = c->get<ParticleSystem>()) ps->stop(clearParticles);
}

// Stops quietly once maxParticles are alive; the rest of the count is dropped, not queued.
void ParticleSystem::emit(int count) {
    Vec2 origin = worldSpace ? object().position().xy() : Vec2{};
    float baseAngle = direction + (worldSpace ? object().rotation() : 0.f);
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.pos = origin;
        if (shapeRadius > 0) {
            float a = random().range(0.f, 360.f) * kDegToRad;
            // The square root spreads particles evenly over the disc's area: a draw of 0.25 lands
            // at half the radius, which encloses a quarter of the area.
            float d = shapeRadius * std::sqrt(random().range(0.f, 1.f));
            p.pos = p.pos + Vec2{std::cos(a) * d, std::sin(a) * d};
        }
        float ang = (baseAngle + (spread > 0 ? random().range(-spread, spread) : 0.f)) * kDegToRad;
        float sp = pick(startSpeed);
        p.vel = {std::cos(ang) * sp, std::sin(ang) * sp};
        p.age = 0;
        // The floor keeps age / life in draw() from dividing by zero.
        p.life = std::max(pick(startLifetime), 1e-3f);
        p.size = pick(startSize);
        p.rot = pick(startRotation);
        p.spin = pick(angularSpeed);
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float dt) {
    if (dt <= 0) return;
    if (playing_) {
        cycleTime_ += dt;
        // Carries the fraction of a particle between steps: at rate 50 and dt 0.016 the debt is
        // 0.8 and emits none, then 1.6 emits one and keeps 0.6.
        emitDebt_ += emissionRate * dt;
        int n = int(emitDebt_);
        emitDebt_ -= float(n);
        if (n > 0) emit(n);
        if (cycleTime_ >= duration) {
            if (looping && duration > 0) {
                // Keeps the overshoot so cycles don't drift; a step spanning several durations
                // still gives one burst.
                cycleTime_ = std::fmod(cycleTime_, duration);
                emit(burstCount);
            } else {
                playing_ = false;
            }
        }
    }
    // Compacts in place: w never passes i, so survivors keep their order and no unread particle is
    // overwritten.
    size_t w = 0;
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle p = particles_[i];
        p.age += dt;
        if (p.age >= p.life) continue;
        p.vel = p.vel + gravity * dt;
        p.pos = p.pos + p.vel * dt;
        p.rot += p.spin * dt;
        particles_[w++] = p;
    }
    particles_.resize(w);
}

void ParticleSystem::draw(Renderer& r) {
    if (particles_.empty()) return;
    SDL_Texture* tex = nullptr;
    float ppu = r.pixelsPerUnit();
    if (picture.valid()) {
        float px = startSize.max * ppu;
        tex = r.texture(picture, {px, px}).texture;
        if (!tex) return;   // a missing picture was logged; draw nothing rather than dots
    } else {
        tex = r.softDot();
    }
    Affine m = worldSpace ? Affine{} : object().worldMatrix();
    verts_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        float t = p.age / p.life;
        Color c = lerp(startColor, endColor, t);
        c = {c.r * color.r, c.g * color.g, c.b * color.b, c.a * color.a};
        if (c.a <= 0) continue;
        // The object's matrix moves only the centre, so its scale does not change a particle's
        // size.
        float half = p.size * lerp(1.f, endSizeFactor, t) * 0.5f;
        Vec2 centre = m.apply(p.pos);
        Vec2 s = r.worldToScreen(centre);
        float hp = half * ppu;
        float cs = std::cos(p.rot * kDegToRad) * hp, sn = std::sin(p.rot * kDegToRad) * hp;
        SDL_Color k = Renderer::toSdl(c);
        int b = int(verts_.size());
        // Screen y runs down, so a positive rotation turns the quad anticlockwise on screen.
        verts_.push_back({{s.x - cs - sn, s.y + sn - cs}, k, {0, 0}});
        verts_.push_back({{s.x + cs - sn, s.y - sn - cs}, k, {1, 0}});
        verts_.push_back({{s.x + cs + sn, s.y - sn + cs}, k, {1, 1}});
        verts_.push_back({{s.x - cs + sn, s.y + sn + cs}, k, {0, 1}});
        for (int q : {0, 1, 2, 0, 2, 3}) indices_.push_back(b + q);
    }
    r.drawGeometry(tex, verts_.data(), int(verts_.size()), indices_.data(), int(indices_.size()));
}

bool ParticleSystem::worldBounds(Bounds& out) const {
    if (particles_.empty()) return false;
    Affine m = worldSpace ? Affine{} : object().worldMatrix();
    out = Bounds::around(m.apply(particles_[0].pos));
    for (const Particle& p : particles_) out.include(m.apply(p.pos));
    // Size runs between the start size and that times endSizeFactor, so the larger end sets the
    // padding.
    float pad = startSize.max * std::max(1.f, endSizeFactor) * 0.5f;
    out.min = out.min - Vec2{pad, pad};
    out.max = out.max + Vec2{pad, pad};
    return true;
}

}  // namespace engine
