/*
 * Answers device requests either from simulated state or through the platform functions, depending
 * on `simulated_`. Opening a link checks the text first, then records it or hands it on. The
 * process shares one object, made on the first call of device().
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include "engine/core/App.h"
#include "engine/platform/DeviceSystem.h"
#include "engine/platform/Settings.h"

namespace engine {

namespace {
// Neither the desktop nor the browser has an app store; the store's web page shows the same app.
std::string webAddress(const std::string& url) {
    const std::string market = "market://details?";
    if (url.rfind(market, 0) == 0) return "https://play.google.com/store/apps/details?" + url.substr(market.size());
    return url;
}
}  // namespace

bool Device::networkReachable() const {
    if (simulated_) return simNetwork_;
    return platform::systemNetworkUp();
}

void Device::openUrl(const std::string& url) {
    if (url.empty()) return;
    // Read as unsigned char so that UTF-8 bytes from 0x80 up do not turn negative and fall under
    // the 0x20 test.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return;   // no control characters reach another program
    if (simulated_) {
        opened_.push_back(url);
        return;
    }
    platform::systemOpenUrl(webAddress(url));
}

std::string Device::packageId() const { return settings().get("packageId", "com.pofito.gezegenler"); }

std::string Device::deviceModel() const { return platform::systemDeviceModel(); }

std::string Device::osNameVersion() const { return platform::systemOsName(); }

void Device::keepScreenAwake(bool on) {
    // Noted before the early return, so screenKeptAwake() reports the wish even when simulated or
    // without SDL video.
    awake_ = on;
    if (simulated_ || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Device::quitApp() { App::get().quit(); }

void Device::resetSimulation() {
    simNetwork_ = true;
    simStream_ = SimulatedStream::Plays;
    awake_ = false;
    opened_.clear();
}

Device& device() {
    static Device d;
    return d;
}

}  // namespace engine
