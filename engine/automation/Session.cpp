#include "engine/automation/Session.h"

#include <filesystem>

#include "engine/automation/Simulated.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"

namespace engine::automation {

bool startSession(const AppConfig& cfg) {
    std::error_code ec;
    std::filesystem::create_directories(cfg.dataDir, ec);
    prefs().close();   // the platform system opens the store of cfg.dataDir at init
    simulated() = {};
    device().resetSimulation();
    device().setSimulated(cfg.headless);
    return App::get().init(cfg);
}

void endSession() {
    App::get().shutdown();
    prefs().close();
}

}  // namespace engine::automation
