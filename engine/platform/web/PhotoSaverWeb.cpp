// Photos in the browser. A saved picture is kept in the app's own storage, the data folder
// that the page keeps in IndexedDB (a later visit finds it there), and once a grown-up has
// answered the gate it is handed to the family (web/pofito-photo.js): the system's share sheet with the JPEG file where the browser
// can share files (a tablet's "Save image", mail, messages), else a download of the file.
// The folders of PhotoSaver.h:
//   PersistentData  <data folder>/Pictures: kept from visit to visit
//   TemporaryCache  /tmp/PofitoGezegenler in the page's memory: gone with the page
//   Assets          the app's own content: read-only, a save there always fails
//   AppData         the data folder itself: kept from visit to visit
#include <emscripten.h>

#include "engine/core/App.h"
#include "engine/platform/PhotoSaver.h"
#include "engine/platform/PictureFolders.h"

namespace engine {

namespace {

// Writes the data folder back to IndexedDB (not a commit of the store: whenSaved).
EM_JS(void, pofito_photo_saved, (const char* path), {
    if (Module.whenSaved) Module.whenSaved();
});
EM_JS(void, pofito_photo_offer, (const char* path), {
    if (Module.pofitoPhoto) Module.pofitoPhoto.offer(UTF8ToString(path));
});

std::string inDataDir(const char* sub) {
    std::string base = App::get().config().dataDir;
    if (base.empty()) return {};
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return base + sub;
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

bool canOfferPicture() { return true; }
void offerPicture(const std::string& path) { pofito_photo_offer(path.c_str()); }

namespace platform {
void systemPictureSaved(const std::string& path) { pofito_photo_saved(path.c_str()); }
}  // namespace platform

}  // namespace engine
