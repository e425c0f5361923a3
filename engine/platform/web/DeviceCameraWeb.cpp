// The browser's cameras, for now: none. The list is empty, and a camera asked for by name
// cannot be opened, so the photo booth says there is no camera (as on a machine without one).
// getUserMedia will take this file's place.
#include "engine/platform/DeviceCamera.h"

namespace engine {

struct LiveCamera::Impl {
    std::string name;
    PicturePtr pic = std::make_shared<Picture>();
    bool wanted = false;
    Failure failure = Failure::None;
    std::string failureText;
};

std::vector<CameraDevice> listCameras() { return {}; }

LiveCamera::LiveCamera(std::string deviceName) : impl_(std::make_unique<Impl>()) { impl_->name = std::move(deviceName); }
LiveCamera::~LiveCamera() = default;

const std::string& LiveCamera::deviceName() const { return impl_->name; }
void LiveCamera::play() {
    impl_->wanted = true;
    impl_->failure = Failure::CannotOpen;
    impl_->failureText = "no camera access in the browser yet";
}
void LiveCamera::stop() { impl_->wanted = false; }
bool LiveCamera::isPlaying() const { return impl_->wanted && impl_->failure == Failure::None; }
bool LiveCamera::deviceOpen() const { return false; }
int LiveCamera::width() const { return impl_->pic->width; }
int LiveCamera::height() const { return impl_->pic->height; }
bool LiveCamera::verticallyMirrored() const { return false; }
int LiveCamera::videoRotationAngle() const { return 0; }
PicturePtr LiveCamera::picture() const { return impl_->pic; }
LiveCamera::Failure LiveCamera::failure() const { return impl_->failure; }
const std::string& LiveCamera::failureText() const { return impl_->failureText; }

void updateLiveCameras() {}
void finishCameraShutdowns() {}
void setCaptureDeviceFolder(const std::string&) {}

}  // namespace engine
