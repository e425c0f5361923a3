#pragma once
// Answers the simulated device services give in headless runs, steered by scripts and tests.
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::automation {

struct SimulatedCamera {
    std::string name;
    bool front = false;
    bool broken = false;   // listed, but opening it fails (a device another program holds)
};

struct SimulatedServices {
    // The coming answers of the permission helper per permission name, in order: "granted",
    // "denied", "ask-again". When none is left the helper answers "granted".
    std::unordered_map<std::string, std::deque<std::string>> permissionAnswers;
    std::vector<SimulatedCamera> cameras;
};

SimulatedServices& simulated();

}  // namespace engine::automation
