#pragma once
// Plays an authored controller (engine/anim/AnimationClip.h) on its object and the object's
// children. Evaluated once a frame in the systems' late work, on game time times the speed, so
// it stands still at time scale 0 or speed 0.
//
//   auto& a = box->add<engine::Animator>("kutu");   // content/anim/kutu.anim
//   a.setBool("Acil", true);                        // pops open
//
// Triggers are consumed by the transition they start; one that no transition takes this frame
// is dropped at the end of the frame's animation pass. Flags keep their value.
// When its object is hidden and shown again the animator starts over in its default state
// (flags are kept); switched off with setEnabled(false) it holds its pose and resumes later.
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/App.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Comp<Animator> {
public:
    Animator() = default;
    explicit Animator(std::string controllerName) : controller(std::move(controllerName)) {}

    std::string controller;        // "kutu" -> content/anim/kutu.anim, or a path ending in .anim
    // x/y keys are multiplied by this. 0 = automatic: one reference pixel on a canvas, one
    // picture unit (0.01 world units) in the world, so a clip looks the same in both.
    float positionUnit = 0.f;

    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setSpeed(float s) { speed_ = s; }
    float speed() const { return speed_; }

    // Every trigger set on this animator, oldest first (the most recent 64), for scene dumps.
    const std::vector<std::string>& triggersSet() const { return history_; }
    const std::vector<std::string>& pendingTriggers() const { return pending_; }
    std::string currentState() const;
    float stateTime() const { return time_; }
    bool loaded() const { return ctrl_ != nullptr; }     // false when the file was missing or rejected
    const anim::Controller* controllerData() const { return ctrl_.get(); }

    // Uses an already parsed controller instead of `controller` (tests, generated content).
    void useController(anim::ControllerPtr c);
    // Jumps to a state at once (restarts it if it is the current one).
    bool play(const std::string& stateName);

    // The animation pass: advances by dt (game time, before the speed factor), follows at most
    // one transition, writes the pose, drops the triggers that were not used.
    void tick(float dt);

    void remap(const ObjectMap&) override {}

private:
    struct Channel {
        std::string path;
        anim::Property property;
        Object* target = nullptr;  // refreshed each tick (children may come and go)
        bool haveRest = false;
        float rest = 0;            // scale or opacity at rest
        float value = 0;           // clip units: offset (x, y, rotation) or factor (scale, opacity)
        float applied = 0;         // offset written so far (x, y, rotation)
        float startValue = 0;      // value when the current state began ("~" keys)
    };

    bool ensureLoaded();
    void enter(int state, float startTime);
    void writePose();
    Channel& channel(const std::string& path, anim::Property p);
    Object* resolve(const std::string& path) const;
    void restToPose(Channel& ch);
    void writeNumeric(Channel& ch, float v);
    bool flag(const std::string& name) const;
    bool takeTrigger(const std::string& name);

    anim::ControllerPtr ctrl_;
    bool triedLoad_ = false;
    int state_ = -1;
    float time_ = 0;
    float speed_ = 1.f;
    float unit_ = 1.f;
    bool wasActive_ = false;
    std::vector<std::string> pending_;
    std::vector<std::string> history_;
    std::vector<std::pair<std::string, bool>> flags_;
    std::vector<Channel> channels_;
};

namespace anim {
// Runs every animator in the late-work pass of the frame.
class AnimationSystem : public System {
public:
    const char* name() const override { return "animation"; }
    void lateUpdate() override;
};
}  // namespace anim

}  // namespace engine
