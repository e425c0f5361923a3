#pragma once
#include <cstdint>

namespace engine {

// Frame time and game time. Inside physics-step calls, delta() is the step length.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    float delta() const { return inFixedStep_ ? kFixedStep * scale_ : delta_; }  // scaled frame time
    float unscaledDelta() const { return unscaledDelta_; }
    float smoothDelta() const { return smoothDelta_; }
    float fixedDelta() const { return kFixedStep; }
    double now() const { return now_; }               // game time since start
    double unscaledNow() const { return unscaledNow_; }
    float scale() const { return scale_; }
    void setScale(float s) { scale_ = s < 0 ? 0 : s; }
    uint64_t frame() const { return frame_; }
    bool inFixedStep() const { return inFixedStep_; }

    // engine side
    void beginFrame(double unscaledDt);
    int takeFixedSteps();                 // how many physics steps this frame (accumulated)
    void setInFixedStep(bool on) { inFixedStep_ = on; }

private:
    float delta_ = 0, unscaledDelta_ = 0, smoothDelta_ = 1.f / 60.f, scale_ = 1;
    double now_ = 0, unscaledNow_ = 0, fixedAccum_ = 0;
    uint64_t frame_ = 0;
    bool inFixedStep_ = false;
};

Time& time();

}  // namespace engine
