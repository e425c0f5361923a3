// The browser's cameras (web/pofito-camera.js does the browser's side): the list comes from
// enumerateDevices, a live picture from getUserMedia. Once a frame the newest camera picture
// is drawn by the page into a canvas of at most 640x480 and copied into the picture's pixels
// (RGBA), which the renderer uploads as on the desktop. Browsers hand out pictures already
// upright and unmirrored, so the mirroring flag and the rotation are always none.
//
// As on the desktop, a playing camera lets go of the device while the app has no focus (the
// tab hidden, the tablet locked) and opens it again when the focus comes back; a camera that
// cannot be opened (refused, busy, gone) or whose track ends ends the camera with failure().
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Input.h"
#include "engine/platform/CameraLife.h"

namespace engine {

namespace {

// Texts the page gives back, copied into our memory (the caller frees them). The list is one
// camera a line, "1<tab>name" for one that faces the child, "0<tab>name" for one facing away.
EM_JS(char*, pofito_camera_list, (), {
    var text = Module.pofitoCamera ? Module.pofitoCamera.listText() : "";
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
EM_JS(int, pofito_camera_open, (const char* name), {
    return Module.pofitoCamera ? Module.pofitoCamera.open(UTF8ToString(name)) : 0;
});
EM_JS(void, pofito_camera_close, (int id), { if (Module.pofitoCamera) Module.pofitoCamera.close(id); });
EM_JS(int, pofito_camera_state, (int id), { return Module.pofitoCamera ? Module.pofitoCamera.state(id) : -1; });
EM_JS(char*, pofito_camera_why, (int id), {
    var text = Module.pofitoCamera ? Module.pofitoCamera.why(id) : 'the page has no camera side';
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
EM_JS(int, pofito_camera_frame, (int id), { return Module.pofitoCamera ? Module.pofitoCamera.frame(id) : 0; });
EM_JS(int, pofito_camera_copy, (int id, uint8_t* to), {
    return Module.pofitoCamera ? Module.pofitoCamera.copy(id, HEAPU8, to) : 0;
});

std::string taken(char* p) {
    std::string s = p ? p : "";
    std::free(p);
    return s;
}

// What the page's live picture is doing (pofito-camera.js).
constexpr int kOpen = 1, kCannotOpen = -1, kDisconnected = -2;

}  // namespace

struct LiveCamera::Impl : CameraLife<LiveCamera::Impl> {
    std::string name;
    PicturePtr pic = std::make_shared<Picture>();
    int session = 0;   // the page's live picture; 0 while none is open

    void openDevice() {
        closeDevice();
        session = pofito_camera_open(name.c_str());
        if (session == 0) setFailure(Failure::CannotOpen, "the page has no camera side");
    }

    void closeDevice() {
        if (session) pofito_camera_close(session);
        session = 0;
    }

    void update(bool focused) {
        if (!followFocus(focused) || !session) return;
        const int state = pofito_camera_state(session);
        if (state == kCannotOpen || state == kDisconnected) {
            return setFailure(state == kCannotOpen ? Failure::CannotOpen : Failure::Disconnected,
                              taken(pofito_camera_why(session)));
        }
        const int size = pofito_camera_frame(session);
        if (size <= 0) return;
        const int w = size / 65536, h = size % 65536;
        pic->pixels.resize(size_t(w) * h * 4);
        if (!pofito_camera_copy(session, pic->pixels.data())) return;
        pic->width = w;
        pic->height = h;
        pic->channels = 4;
        ++pic->version;
    }
};

namespace {
std::vector<LiveCamera::Impl*>& liveCameras() {
    static std::vector<LiveCamera::Impl*> list;
    return list;
}
}  // namespace

std::vector<CameraDevice> listCameras() {
    std::vector<CameraDevice> out;
    const std::string text = taken(pofito_camera_list());
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        if (line.size() > 2 && line[1] == '\t') out.push_back({line.substr(2), line[0] == '1'});
        at = end + 1;
    }
    return out;
}

LiveCamera::LiveCamera(std::string deviceName) : impl_(std::make_unique<Impl>()) {
    impl_->name = std::move(deviceName);
    liveCameras().push_back(impl_.get());
}

LiveCamera::~LiveCamera() {
    impl_->closeDevice();
    auto& l = liveCameras();
    l.erase(std::remove(l.begin(), l.end(), impl_.get()), l.end());
}

const std::string& LiveCamera::deviceName() const { return impl_->name; }

void LiveCamera::play() { impl_->startPlaying(input().hasFocus()); }
void LiveCamera::stop() { impl_->stopPlaying(); }
bool LiveCamera::isPlaying() const { return impl_->playing(); }
bool LiveCamera::deviceOpen() const {
    const Impl& m = *impl_;
    return isPlaying() && !m.suspended && m.session && pofito_camera_state(m.session) == kOpen;
}
int LiveCamera::width() const { return impl_->pic->width; }
int LiveCamera::height() const { return impl_->pic->height; }
bool LiveCamera::verticallyMirrored() const { return false; }
int LiveCamera::videoRotationAngle() const { return 0; }
PicturePtr LiveCamera::picture() const { return impl_->pic; }
LiveCamera::Failure LiveCamera::failure() const { return impl_->failure; }
const std::string& LiveCamera::failureText() const { return impl_->failureText; }

void updateLiveCameras() {
    const bool focused = input().hasFocus();
    std::vector<LiveCamera::Impl*> now = liveCameras();
    for (LiveCamera::Impl* c : now) c->update(focused);
}

// The page's cameras close at once; nothing is left to wait for.
void finishCameraShutdowns() {}
void setCaptureDeviceFolder(const std::string&) {}

}  // namespace engine
