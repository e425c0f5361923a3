// The browser keeps the data folder (the preference store, saved files) in IndexedDB: the page
// mounts it and loads it before main (web/pofito.js), and every commit of the store is written
// back to it here. The page queues the writes, so a commit made while one is on its way is
// written right after it. A browser that refuses storage leaves the store in memory for the
// run; the page says so.
#include <emscripten.h>

#include "engine/core/App.h"
#include "engine/platform/Prefs.h"

namespace engine {

namespace {

class WebStorageSystem : public System {
public:
    const char* name() const override { return "web storage"; }
    void init(const AppConfig&) override {
        prefs().afterCommit = [](const std::string&) {
            EM_ASM({ if (Module.pofitoSave) Module.pofitoSave(); });
        };
    }
};

// After the platform system, which opens the store.
SystemRegistrar registrar(6, [] { return std::make_unique<WebStorageSystem>(); });

}  // namespace

}  // namespace engine
