// libFuzzer target: the animation controller reader. A text is either refused with a
// "<source>:<line>: <what>" message or gives a controller whose every state reference is valid.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/anim/AnimationClip.h"

using namespace engine::anim;

static void check(bool ok) {
    if (!ok) std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string err;
    ControllerPtr c = parseController(text, "fuzz.anim", &err);
    if (!c) {
        check(err.rfind("fuzz.anim:", 0) == 0);
        return 0;
    }
    const int n = int(c->states.size());
    check(n > 0 ? c->defaultState >= 0 && c->defaultState < n : c->defaultState == 0);
    auto targetOk = [&](const Transition& t) { return t.target >= 0 && t.target < n; };
    for (const auto& t : c->anyState) check(targetOk(t));
    for (const auto& s : c->states) {
        check(s.length >= 0);
        for (const auto& t : s.transitions) check(targetOk(t));
        for (const auto& tr : s.tracks) {
            for (size_t i = 1; i < tr.keys.size(); ++i) check(tr.keys[i].time >= tr.keys[i - 1].time);
            // Sampling anywhere, even past the ends, is defined.
            if (!tr.keys.empty()) {
                for (float t : {-1.f, 0.f, s.length * 0.5f, s.length, s.length + 1.f}) {
                    if (isNumeric(tr.property)) (void)sampleNumeric(tr, t, 0.5f);
                    else (void)sampleDiscrete(tr, t);
                }
            }
        }
    }
    return 0;
}
