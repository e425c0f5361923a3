#pragma once
// Answers the simulated device services give in headless runs, steered by scripts and tests.
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::automation {

struct SimulatedCamera {
    std::string name;
    bool front = false;
};

struct SimulatedServices {
    // Next answer of the permission helper per permission name: "granted", "denied", "ask-again".
    std::unordered_map<std::string, std::string> permissionAnswers;
    std::vector<SimulatedCamera> cameras;
};

SimulatedServices& simulated();

}  // namespace engine::automation
