#include "engine/automation/Session.h"

#include <cstdlib>
#include <filesystem>

#include "engine/automation/Simulated.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"

namespace engine::automation {

std::string defaultDataDir() {
    // The per-user app data folder (the desktop counterpart of an app's private storage).
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/PofitoGezegenler";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/PofitoGezegenler";
    return "./PofitoGezegenler-veri";
}

std::string defaultCacheDir() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return std::string(xdg) + "/PofitoGezegenler/resimler";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.cache/PofitoGezegenler/resimler";
    return "";
}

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
