// Photos in the browser. A saved picture is kept in the app's own storage, the data folder
// that the page keeps in IndexedDB (a later visit finds it there), and is then handed to the
// family: the system's share sheet with the JPEG file where the browser can share files (a
// tablet's "Save image", mail, messages), else a download of the file. The storage folders:
//   PersistentData  <data folder>/Pictures: kept from visit to visit
//   TemporaryCache  /tmp/PofitoGezegenler in the page's memory: gone with the page
//   Assets          the app's own content: read-only, a save there always fails
//   AppData         the data folder itself: kept from visit to visit
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <emscripten.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/App.h"
#include "engine/platform/PhotoSaver.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Writes the store's folder back to IndexedDB and offers the file (web/pofito-photo.js).
EM_JS(void, pofito_photo_saved, (const char* path), {
    if (Module.pofitoSave) Module.pofitoSave();
    if (Module.pofitoPhoto) Module.pofitoPhoto.offer(UTF8ToString(path));
});

std::string inDataDir(const char* sub) {
    const std::string& d = App::get().config().dataDir;
    if (d.empty()) return {};
    std::string base = d;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + sub;
}

bool writeJpeg(const Picture& pic, int quality, const std::string& path) {
    if (pic.empty() || (pic.channels != 3 && pic.channels != 4)) return false;
    if (pic.pixels.size() < size_t(pic.width) * pic.height * pic.channels) return false;
    Uint32 format = pic.channels == 3 ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pic.pixels.data()), pic.width, pic.height,
                                                        pic.channels * 8, pic.width * pic.channels, format);
    if (!s) return false;
    const bool ok = IMG_SaveJPG(s, path.c_str(), quality) == 0;
    SDL_FreeSurface(s);
    std::error_code ec;
    return ok && fs::file_size(path, ec) > 4 && !ec;
}

}  // namespace

std::string storageDirectory(ApplicationPath where) {
    switch (where) {
        case ApplicationPath::PersistentData: return inDataDir("/Pictures");
        case ApplicationPath::TemporaryCache: return "/tmp/PofitoGezegenler";
        case ApplicationPath::Assets: return {};
        case ApplicationPath::AppData: return inDataDir("");
    }
    return {};
}

std::string savePictureJpeg(const Picture& picture, ApplicationPath where, const std::string& subdirectory,
                            const std::string& name, int quality) {
    std::string base = storageDirectory(where);
    if (base.empty() || name.empty()) return {};
    fs::path dir = subdirectory.empty() ? fs::path(base) : fs::path(base) / subdirectory;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec)) return {};

    // Under a name of its own until it is whole, so a page closed midway leaves no half picture.
    fs::path final = dir / (name + ".jpg");
    fs::path part = dir / ("." + name + ".jpg.part");
    if (!writeJpeg(picture, std::clamp(quality, 1, 100), part.string())) {
        fs::remove(part, ec);
        return {};
    }
    fs::rename(part, final, ec);
    if (ec) {
        fs::remove(part, ec);
        return {};
    }
    pofito_photo_saved(final.c_str());
    return final.string();
}

}  // namespace engine
