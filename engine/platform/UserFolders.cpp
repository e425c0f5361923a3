#include "engine/platform/UserFolders.h"

#include <SDL2/SDL.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string();
}

// A relative $XDG_... is to be ignored, the XDG rules say; SDL would make a folder of it under
// whatever folder the program was started in.
std::string absoluteEnv(const char* name) {
    std::string v = env(name);
    return !v.empty() && v[0] == '/' ? v : std::string();
}

std::string withoutTrailingSlash(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

}  // namespace

std::string homeFolder() {
    if (std::string h = absoluteEnv("HOME"); !h.empty()) return withoutTrailingSlash(h);
    // No $HOME (a service, a cron job, `env -i`): the account's own home, as the shell would.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buf(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buf.data(), buf.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return withoutTrailingSlash(found->pw_dir);
    return {};
}

std::string userDataFolder() {
    // SDL follows $XDG_DATA_HOME, then $HOME, taking an empty or relative one as it stands
    // ("/PofitoGezegenler", "./..."): it is asked only when what it would use is a full path.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if ((xdg && xdg[0] == '/') || (!xdg && !absoluteEnv("HOME").empty())) {
        if (char* p = SDL_GetPrefPath("", "PofitoGezegenler")) {
            std::string dir = withoutTrailingSlash(p);
            SDL_free(p);
            if (!dir.empty() && dir[0] == '/') return dir;
        }
    }
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.local/share/PofitoGezegenler";
}

std::string userCacheFolder() {
    if (std::string xdg = absoluteEnv("XDG_CACHE_HOME"); !xdg.empty()) return xdg + "/PofitoGezegenler/resimler";
    const std::string home = homeFolder();
    return home.empty() ? std::string() : home + "/.cache/PofitoGezegenler/resimler";
}

}  // namespace engine
