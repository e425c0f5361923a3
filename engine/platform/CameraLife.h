#pragma once
// What a live camera does alike on every target (engine/platform/DeviceCamera.cpp,
// engine/platform/web/DeviceCameraWeb.cpp): it plays from play() until stop(), lets go of its
// device while the app has no focus and takes it again when the focus comes back, and a
// failure ends it until the next play(). The target's LiveCamera::Impl derives from it and
// says how its device opens and closes (openDevice(), closeDevice()).
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/DeviceCamera.h"

namespace engine {

template <class Target>
struct CameraLife {
    bool wanted = false;     // play() was asked and no stop() since
    bool suspended = false;  // released while the app has no focus
    LiveCamera::Failure failure = LiveCamera::Failure::None;
    std::string failureText;

    bool playing() const { return wanted && failure == LiveCamera::Failure::None; }

    void startPlaying(bool focused) {
        if (playing()) return;
        self().closeDevice();
        wanted = true;
        failure = LiveCamera::Failure::None;
        failureText.clear();
        suspended = !focused;
        if (!suspended) self().openDevice();
    }

    void stopPlaying() {
        wanted = false;
        suspended = false;
        self().closeDevice();
    }

    // The first failure ends the camera (the text says why, for the log).
    void setFailure(LiveCamera::Failure f, const std::string& why) {
        if (failure != LiveCamera::Failure::None) return;
        failure = f;
        failureText = why;
        logLine(why);
        self().closeDevice();
    }

    // Once a frame: follows the app's focus; true while the device should be delivering frames.
    bool followFocus(bool focused) {
        if (!playing()) return false;
        if (!focused && !suspended) {
            suspended = true;
            self().closeDevice();
            return false;
        }
        if (focused && suspended) {
            suspended = false;
            self().openDevice();
        }
        return !suspended;
    }

private:
    Target& self() { return static_cast<Target&>(*this); }
};

}  // namespace engine
