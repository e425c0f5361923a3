#include "engine/core/Time.h"

#include <cmath>

namespace engine {

Time& time() {
    static Time t;
    return t;
}

void Time::beginFrame(double unscaledDt) {
    unscaledDelta_ = float(unscaledDt);
    delta_ = float(unscaledDt * scale_);
    now_ += delta_;
    unscaledNow_ += unscaledDt;
    smoothDelta_ = frame_ == 0 ? delta_ : smoothDelta_ + (delta_ - smoothDelta_) * 0.2f;
    fixedAccum_ += delta_;
    ++frame_;
}

int Time::takeFixedSteps() {
    // A tiny tolerance so that 1/60 s frames add up to whole steps without drift.
    int n = int(std::floor((fixedAccum_ + 1e-9) / kFixedStep));
    if (n < 0) n = 0;
    fixedAccum_ -= n * double(kFixedStep);
    if (fixedAccum_ < 0) fixedAccum_ = 0;
    if (n > 8) n = 8;  // a long stall must not snowball into ever more steps
    return n;
}

}  // namespace engine
