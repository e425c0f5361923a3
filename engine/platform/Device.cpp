#include "engine/platform/Device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>

#include <fstream>

#include "engine/core/App.h"
#include "engine/platform/Settings.h"

namespace engine {

namespace {

std::string firstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\n')) line.pop_back();
    return line;
}

std::string osReleaseName() {
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
        std::ifstream in(path);
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
            std::string v = line.substr(12);
            if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                v = v.substr(1, v.size() - 2);
            if (!v.empty()) return v;
        }
    }
    return "";
}

// The desktop has no app store; the store's web page shows the same app.
std::string desktopAddress(const std::string& url) {
    const std::string market = "market://details?";
    if (url.rfind(market, 0) == 0) return "https://play.google.com/store/apps/details?" + url.substr(market.size());
    return url;
}

}  // namespace

bool Device::networkReachable() const {
    if (simulated_) return simNetwork_;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
        if (!a->ifa_addr) continue;
        int family = a->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        unsigned flags = a->ifa_flags;
        up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return up;
}

void Device::openUrl(const std::string& url) {
    if (url.empty()) return;
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return;   // no control characters reach another program
    if (simulated_) {
        opened_.push_back(url);
        return;
    }
    SDL_OpenURL(desktopAddress(url).c_str());
}

std::string Device::packageId() const { return settings().get("packageId", "com.pofito.gezegenler"); }

std::string Device::deviceModel() const {
    std::string name = firstLine("/sys/devices/virtual/dmi/id/product_name");
    // Boards without a real name say so in many ways.
    if (name.empty() || name == "System Product Name" || name == "To be filled by O.E.M." || name == "Default string")
        return "Linux PC";
    return name;
}

std::string Device::osNameVersion() const {
    std::string name = osReleaseName();
    utsname u{};
    std::string kernel = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "";
    if (name.empty()) return kernel.empty() ? "Linux" : kernel;
    return kernel.empty() ? name : name + ", " + kernel;
}

void Device::keepScreenAwake(bool on) {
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
