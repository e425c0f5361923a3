#pragma once
// Plays the game at random, as a child who taps everything would, and more: touches and drags
// anywhere, held fingers, taps on named buttons and on whatever object is shown, back keys,
// focus lost and regained, scene loads of every registered scene, entered planets, permission
// answers, the network going away. Everything comes from one seed, and every action is a
// script command, so a run can be written down (`log`) and played again with --script and the
// same --seed. It checks nothing itself beyond the engine's own bounds: it is run under the
// sanitizers, which stop the run at the first bad memory access or undefined behaviour.
#include <cstdint>
#include <string>

#include "engine/core/App.h"

namespace engine::automation {

struct RandomInputReport {
    uint64_t frames = 0;
    uint64_t actions = 0;
    uint64_t sceneLoads = 0;
    uint64_t restarts = 0;    // the game quit (its exit button) and was started again
    std::string problem;      // empty when the run held
    std::string logProblem;   // empty when the log (if asked for) was written whole
};

// Runs exactly `frames` frames of random play on the running app (started with `cfg`, which is
// used again when the game quits). `logPath`, when given, receives the actions as a script.
RandomInputReport runRandomInput(const AppConfig& cfg, uint64_t frames, uint64_t seed, const std::string& logPath = "");

}  // namespace engine::automation
