// The desktop's folders for saved pictures (PhotoSaver.h says which is which). A saved picture
// needs nothing more here: it is in the user's pictures folder, where the family finds it.
#include "engine/platform/PictureFolders.h"

#include <cstdlib>
#include <fstream>
#include <filesystem>

#include "engine/core/App.h"
#include "engine/platform/Device.h"
#include "engine/platform/PhotoSaver.h"
#include "engine/platform/UserFolders.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string();
}

std::string home() { return homeFolder(); }

// XDG_PICTURES_DIR="$HOME/Bilder" in user-dirs.dirs (the file the desktop's folder tool keeps).
std::string xdgPicturesDir() {
    if (std::string e = env("XDG_PICTURES_DIR"); !e.empty()) return e;
    std::string config = env("XDG_CONFIG_HOME");
    if (config.empty() && !home().empty()) config = home() + "/.config";
    if (!config.empty()) {
        std::ifstream in(config + "/user-dirs.dirs");
        std::string line;
        const std::string key = "XDG_PICTURES_DIR=";
        while (std::getline(in, line)) {
            if (line.rfind(key, 0) != 0) continue;
            std::string v = line.substr(key.size());
            if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
            if (v.rfind("$HOME", 0) == 0) v = home() + v.substr(5);
            // "$HOME/" alone means the desktop turned the folder off: fall back below.
            if (!v.empty() && v[0] == '/' && fs::path(v) != fs::path(home()) && fs::path(v) != fs::path(home() + "/"))
                return v;
        }
    }
    return home().empty() ? std::string() : home() + "/Pictures";
}

// A folder inside the data folder; none when the run has no data folder (never the folder the
// program was started in).
std::string inDataDir(const char* sub) {
    const std::string& d = App::get().config().dataDir;
    return d.empty() ? std::string() : d + sub;
}

}  // namespace

std::string storageDirectory(ApplicationPath where) {
    bool headless = device().simulated();
    switch (where) {
        case ApplicationPath::PersistentData:
            return headless ? inDataDir("/Pictures") : xdgPicturesDir();
        case ApplicationPath::TemporaryCache: {
            if (headless) return inDataDir("/cache");
            std::string c = env("XDG_CACHE_HOME");
            if (c.empty() && !home().empty()) c = home() + "/.cache";
            return c.empty() ? inDataDir("/cache") : c + "/PofitoGezegenler";
        }
        case ApplicationPath::Assets: return {};
        case ApplicationPath::AppData: return inDataDir("");
    }
    return {};
}

bool canOfferPicture() { return false; }
void offerPicture(const std::string&) {}

namespace platform {
void systemPictureSaved(const std::string&) {}
}  // namespace platform

}  // namespace engine
