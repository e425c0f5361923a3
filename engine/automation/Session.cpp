#include "engine/automation/Session.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/automation/Simulated.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"

namespace engine::automation {

std::string defaultDataDir() {
    // The platform's per-user app data folder (on Linux $XDG_DATA_HOME/PofitoGezegenler, else
    // ~/.local/share/PofitoGezegenler, the folder earlier versions used, so no save is lost).
    const char* xdgSet = std::getenv("XDG_DATA_HOME");
    bool xdgEmpty = xdgSet && !*xdgSet;   // SDL would make "/PofitoGezegenler" of it
    if (char* p = xdgEmpty ? nullptr : SDL_GetPrefPath("", "PofitoGezegenler")) {
        std::string dir = p;
        SDL_free(p);
        if (!dir.empty() && dir.back() == '/') dir.pop_back();
        return dir;
    }
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/PofitoGezegenler";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/PofitoGezegenler";
    return "./PofitoGezegenler-veri";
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
