// The desktop's answers to the device services: interfaces, the desktop's link opener, the
// machine's name and the system's release.
#include "engine/platform/DeviceSystem.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <sys/utsname.h>

#include <fstream>

namespace engine::platform {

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

}  // namespace

// A non-loopback interface that is up and running and has an IPv4 or IPv6 address.
bool systemNetworkUp() {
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

void systemOpenUrl(const std::string& url) { SDL_OpenURL(url.c_str()); }

std::string systemDeviceModel() {
    std::string name = firstLine("/sys/devices/virtual/dmi/id/product_name");
    // Boards without a real name say so in many ways.
    if (name.empty() || name == "System Product Name" || name == "To be filled by O.E.M." || name == "Default string")
        return "Linux PC";
    return name;
}

std::string systemOsName() {
    std::string name = osReleaseName();
    utsname u{};
    std::string kernel = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "";
    if (name.empty()) return kernel.empty() ? "Linux" : kernel;
    return kernel.empty() ? name : name + ", " + kernel;
}

}  // namespace engine::platform
