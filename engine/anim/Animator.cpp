/*
 * Plays a controller on an object: each tick advances the time, takes at most one transition and
 * writes the state's tracks to the object and its children. A channel for each path and property
 * outlives state changes and remembers what was written, so offsets can be taken back and "~" keys
 * can start from the current value. enter() switches the state but does not apply its tracks, so
 * writePose() has to follow it. Triggers wait in pending_ and are dropped at the end of the next
 * tick, used or not.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Graphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

using anim::Property;
using anim::Transition;

namespace {
constexpr size_t kHistory = 64;

bool additive(Property p) { return p == Property::X || p == Property::Y || p == Property::Rotation; }
// The value that leaves a property at rest: nothing added for offsets and rotation, a factor of
// one for scale and opacity.
float neutral(Property p) {
    if (p == Property::Active) return 1.f;
    return additive(p) ? 0.f : 1.f;
}
}  // namespace

void Animator::setTrigger(const std::string& name) {
    // Setting a trigger twice before a tick counts once here, whereas history_ records both calls
    // and keeps the latest kHistory names.
    if (std::find(pending_.begin(), pending_.end(), name) == pending_.end()) pending_.push_back(name);
    history_.push_back(name);
    if (history_.size() > kHistory) history_.erase(history_.begin());
}

void Animator::resetTrigger(const std::string& name) { std::erase(pending_, name); }

void Animator::setBool(const std::string& name, bool value) {
    for (auto& f : flags_)
        if (f.first == name) { f.second = value; return; }
    flags_.emplace_back(name, value);
}

bool Animator::getBool(const std::string& name) const {
    for (auto& f : flags_)
        if (f.first == name) return f.second;
    // A flag that was never set falls back to the controller's declared starting value, so setBool
    // also works before the controller is loaded.
    if (ctrl_)
        for (auto& d : ctrl_->flags)
            if (d.name == name) return d.initial;
    return false;
}

bool Animator::flag(const std::string& name) const { return getBool(name); }

bool Animator::takeTrigger(const std::string& name) {
    auto it = std::find(pending_.begin(), pending_.end(), name);
    if (it == pending_.end()) return false;
    pending_.erase(it);
    return true;
}

std::string Animator::currentState() const {
    if (!ctrl_ || state_ < 0) return {};
    return ctrl_->states[state_].name;
}

void Animator::useController(anim::ControllerPtr c) {
    ctrl_ = std::move(c);
    // Stops ensureLoaded() from replacing this controller with the named file. State -1 makes the
    // next active tick enter the new default state.
    triedLoad_ = true;
    state_ = -1;
}

bool Animator::ensureLoaded() {
    if (!triedLoad_) {
        // Set before the attempt, so a failed load is not repeated each frame.
        triedLoad_ = true;
        if (!controller.empty()) ctrl_ = anim::loadController(controller);
    }
    return ctrl_ != nullptr;
}

bool Animator::play(const std::string& stateName) {
    if (!ensureLoaded()) return false;
    int s = ctrl_->findState(stateName);
    if (s < 0) return false;
    unit_ = positionUnit > 0 ? positionUnit : (ui::canvasOf(object()) ? 1.f : 0.01f);
    enter(s, 0);
    writePose();
    return true;
}

Object* Animator::resolve(const std::string& path) const {
    Object* o = &object();
    if (path.empty()) return o;
    size_t start = 0;
    // For "govde/kol" the first round looks up "govde" and moves start to 6, the second looks up
    // "kol" and ends. A missing child ends the walk with null.
    while (o && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        o = o->child(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return o;
}

Animator::Channel& Animator::channel(const std::string& path, Property p) {
    for (auto& c : channels_)
        if (c.path == path && c.property == p) return c;
    Channel c;
    c.path = path;
    c.property = p;
    c.value = neutral(p);
    // May move the channels, so a reference from an earlier call must not be used after this one.
    channels_.push_back(c);
    return channels_.back();
}

void Animator::writeNumeric(Channel& ch, float v) {
    Object* o = ch.target;
    ch.value = v;
    if (!o) return;
    switch (ch.property) {
        case Property::X:
        case Property::Y: {
            float off = v * unit_;
            float& axis = ch.property == Property::X ? o->localPosition.x : o->localPosition.y;
            // Adds only the change since the last write, so movement by other code is kept. With a
            // unit of 0.01, going from 10 to 30 adds 0.3 - 0.1 = 0.2.
            axis += off - ch.applied;
            ch.applied = off;
            break;
        }
        case Property::Rotation:
            o->localRotation += v - ch.applied;
            ch.applied = v;
            break;
        case Property::ScaleX:
        case Property::ScaleY: {
            float& axis = ch.property == Property::ScaleX ? o->localScale.x : o->localScale.y;
            // The rest scale is taken once, before the first write; later writes multiply it, so a
            // factor of 1 restores it exactly and repeated frames do not compound.
            if (!ch.haveRest) { ch.rest = axis; ch.haveRest = true; }
            axis = ch.rest * v;
            break;
        }
        case Property::Opacity: {
            auto* group = o->get<ui::CanvasGroup>();
            auto* g = group ? nullptr : o->get<Graphic>();
            if (!group && !g) break;
            if (!ch.haveRest) { ch.rest = group ? group->alpha : g->opacity(); ch.haveRest = true; }
            float a = std::clamp(ch.rest * v, 0.f, 1.f);
            if (group) group->alpha = a;
            else g->setOpacity(a);
            break;
        }
        default: break;
    }
}

void Animator::restToPose(Channel& ch) {
    if (!anim::isNumeric(ch.property)) return;   // sprite and active keep what they show
    writeNumeric(ch, neutral(ch.property));
}

void Animator::enter(int s, float startTime) {
    const auto& st = ctrl_->states[s];
    // Channels that the new state does not animate go back to rest here, or they would keep the
    // previous state's pose.
    for (auto& ch : channels_) {
        ch.target = resolve(ch.path);
        bool used = false;
        for (auto& t : st.tracks)
            if (t.path == ch.path && t.property == ch.property) used = true;
        if (!used) restToPose(ch);
    }
    for (auto& t : st.tracks) {
        auto& ch = channel(t.path, t.property);
        // Read before the new state writes anything, so it is still the value the previous state
        // left.
        ch.startValue = ch.value;
    }
    state_ = s;
    time_ = startTime;
}

void Animator::writePose() {
    const auto& st = ctrl_->states[state_];
    float t = time_;
    // At time 1.25 and length 0.5 a looping state samples 0.25 and a non-looping one 0.5. The
    // length test keeps fmod from dividing by zero.
    if (st.loop && st.length > 0) t = std::fmod(t, st.length);
    else t = std::min(t, st.length);
    for (auto& tr : st.tracks) {
        auto& ch = channel(tr.path, tr.property);
        // Looked up again on each write, so a child added or replaced while the state runs is
        // picked up.
        ch.target = resolve(tr.path);
        if (anim::isNumeric(tr.property)) {
            writeNumeric(ch, anim::sampleNumeric(tr, t, ch.startValue));
        } else if (ch.target) {
            const auto& k = anim::sampleDiscrete(tr, t);
            if (tr.property == Property::Active) {
                ch.value = k.value;
                if (ch.target->activeSelf() != (k.value > 0.5f)) ch.target->setActive(k.value > 0.5f);
            } else if (auto* g = ch.target->get<Graphic>()) {
                if (g->sprite().path != k.text) g->setSprite(Sprite{k.text});
            }
        }
    }
}

void Animator::tick(float dt) {
    bool active = object().activeInHierarchy();
    if (!active) {
        // Hidden objects start over when shown again, like a box that pops open each time.
        wasActive_ = false;
        pending_.clear();
        return;
    }
    if (!enabled() || !ensureLoaded()) {
        // Being disabled leaves state_ and time_ as they are, so the animation resumes where it
        // stopped, unlike after being hidden.
        pending_.clear();
        return;
    }
    unit_ = positionUnit > 0 ? positionUnit : (ui::canvasOf(object()) ? 1.f : 0.01f);
    if (!wasActive_ || state_ < 0) {
        wasActive_ = true;
        // Resets the channels before enter() records start values, so "~" keys in the default
        // state begin from rest and not from the pose at hiding.
        for (auto& ch : channels_) {
            ch.target = resolve(ch.path);
            restToPose(ch);
        }
        enter(ctrl_->defaultState, 0);
        writePose();   // so that "~" keys of a state taken right away start from this pose
    } else {
        time_ += dt * speed_;
    }

    const auto& st = ctrl_->states[state_];
    const Transition* take = nullptr;
    // These come before the state's own transitions, and the first match in file order wins. The
    // target test keeps a flag that stays set from restarting its state each tick.
    for (auto& t : ctrl_->anyState) {
        if (t.kind == Transition::Kind::Trigger && takeTrigger(t.name)) { take = &t; break; }
        if (t.kind == Transition::Kind::Flag && t.target != state_ && flag(t.name) == t.flagValue) { take = &t; break; }
    }
    if (!take)
        for (auto& t : st.transitions) {
            if (t.kind == Transition::Kind::Trigger && takeTrigger(t.name)) { take = &t; break; }
            if (t.kind == Transition::Kind::Flag && t.target != state_ && flag(t.name) == t.flagValue) { take = &t; break; }
            // time_ is not wrapped for looping states, so an 'end' transition leaves a loop after
            // one pass.
            if (t.kind == Transition::Kind::End && time_ >= st.length) { take = &t; break; }
        }
    if (take) {
        // Whatever ran past the end of a finished clip carries into the next one.
        float carry = take->kind == Transition::Kind::End ? std::max(0.f, time_ - st.length) : 0.f;
        enter(take->target, carry);
    }
    writePose();
    pending_.clear();
}

namespace anim {

void AnimationSystem::lateUpdate() {
    // Read once, so all animators get the same step before their own speed_ is applied.
    float dt = engine::time().delta();
    for (Animator* a : World::findComponents<Animator>(true)) a->tick(dt);
}

static SystemRegistrar registrar(400, [] { return std::make_unique<AnimationSystem>(); });

}  // namespace anim
}  // namespace engine
