// The platform layer's place in the frame: it opens the preference store in the data folder,
// tells the device services whether they are simulated, and drives the video players and the
// live cameras.
#include "engine/core/App.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceCamera.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/VideoPlayer.h"

namespace engine {

namespace {

class PlatformSystem : public System {
public:
    const char* name() const override { return "platform"; }

    void init(const AppConfig& cfg) override {
        device().setSimulated(cfg.headless);
        // Scenes read preferences as soon as they are built, so the store opens first of all.
        if (!cfg.dataDir.empty() && cfg.dataDir != openedDir_) {
            prefs().open(cfg.dataDir);
            openedDir_ = cfg.dataDir;
        } else if (cfg.dataDir.empty() && !cfg.headless) {
            prefs().openWithoutFolder();   // a player's game with no folder to keep progress in
        }
    }

    void beginFrame() override {
        updateVideoPlayers();
        updateLiveCameras();
    }

    // Scenes (and their players and cameras) are gone by now; their mpv cores and capture
    // threads finish closing here.
    void shutdown() override {
        finishVideoShutdowns();
        finishCameraShutdowns();
    }

private:
    std::string openedDir_;
};

// Early: everything after it may read preferences while it starts.
SystemRegistrar registrar(5, [] { return std::make_unique<PlatformSystem>(); });

}  // namespace

}  // namespace engine
