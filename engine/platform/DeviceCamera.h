#pragma once
// The device's cameras: the list of them with name and facing, and a live picture of one.
//
//   std::vector<engine::CameraDevice> list = engine::listCameras();
//   auto cam = std::make_unique<engine::LiveCamera>(list[0].name);
//   cam->play();
//   rawImage.picture = cam->picture();          // RGB; `version` rises with each new frame
//   if (cam->failure() != engine::LiveCamera::Failure::None) ...   // the live view has ended
//
// Desktop: the video capture devices that libv4l2 opens (/dev/video*). A device that tells its
// facing through the camera-orientation control is front or rear as it says; one that does not
// (most webcams) counts as front, since a desktop camera faces the user. Frames are captured on
// a thread of the camera's own into spare buffers; once a frame, on the main thread, the newest
// one is swapped into the picture (no copy, no wait) and the renderer uploads it. Opening,
// capturing and closing the device all happen on that thread, so no frame of the game waits
// for the device.
// Browser (engine/platform/web/DeviceCameraWeb.cpp): the cameras the browser lists and their
// live pictures through getUserMedia, copied in once a frame (RGBA).
// Headless: the cameras a script added (`camera add NAME front|rear [broken]`) give a moving
// test picture drawn on the game clock, the same in every run.
//
// While the app has no focus every playing camera releases its device; it opens it again when
// the focus comes back. A device that cannot be opened, or that goes away while it plays, ends
// the camera: isPlaying() turns false and failure() says which (the text says why, in English,
// for the log).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace engine {

struct CameraDevice {
    std::string name;          // unique within one list
    bool frontFacing = true;
};

// The cameras present now, in a stable order (desktop: by device number).
std::vector<CameraDevice> listCameras();

class LiveCamera {
public:
    enum class Failure { None, CannotOpen, Disconnected };

    explicit LiveCamera(std::string deviceName);
    ~LiveCamera();   // releases the device (its thread finishes on its own)
    LiveCamera(const LiveCamera&) = delete;
    LiveCamera& operator=(const LiveCamera&) = delete;

    const std::string& deviceName() const;
    void play();                    // opens the device and captures; again after a failure retries
    void stop();                    // releases the device; the picture keeps the last frame
    bool isPlaying() const;         // asked to play, and not failed
    bool deviceOpen() const;        // frames are being captured now (false while the app has no focus)

    // Of the frames delivered; 0 until the first frame arrives.
    int width() const;
    int height() const;
    bool verticallyMirrored() const;   // the rows arrive bottom to top
    int videoRotationAngle() const;    // degrees the picture must turn to stand upright

    PicturePtr picture() const;
    Failure failure() const;
    const std::string& failureText() const;

    struct Impl;
private:
    std::unique_ptr<Impl> impl_;
};

// Engine side, called by the platform system: once a frame hands new frames to the pictures,
// follows the app focus and advances the headless test pictures; at shutdown waits for the
// capture threads that are still closing their devices.
void updateLiveCameras();
void finishCameraShutdowns();

// For tests of the desktop service: where the device nodes are looked for ("/dev").
void setCaptureDeviceFolder(const std::string& folder);

}  // namespace engine
