/*
 * Lists cameras and keeps a live picture of each playing one, from V4L2 devices or, when
 * simulated, from a drawn test image. On the desktop openDevice() finds the node by card name and
 * starts a thread running captureLoop(), which shares a Capture with the main thread. Frames,
 * sizes and failures cross under the Capture's mutex, while stop, open and finished are atomics.
 * updateLiveCameras() has to run each frame, since it moves frames and failures over to the
 * camera. Stopping just raises a flag; the thread closes its device itself and the Reaper joins it
 * later.
 */
#include "engine/platform/DeviceCamera.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <sys/mman.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "engine/automation/Simulated.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/CameraLife.h"
#include "engine/platform/Device.h"

namespace engine {

namespace {

// What we ask a desktop camera for; libv4l2 converts whatever the device sends into RGB24 and
// the driver picks its nearest size.
constexpr int kWantWidth = 640, kWantHeight = 480;
// A request only: the driver may grant another number, and captureLoop() goes by the number it
// gets back.
constexpr int kBuffers = 4;
// The headless test picture.
constexpr int kTestWidth = 640, kTestHeight = 480;

// Returned by reference so that setCaptureDeviceFolder() can write through it; captureNodes()
// reads it anew on each listing.
std::string& deviceFolder() {
    static std::string folder = "/dev";
    return folder;
}

// --- desktop: listing through libv4l2 ---

struct V4lNode {
    std::string path;
    std::string card;
    bool front = true;
    int rotation = 0;
};

// A signal can interrupt an ioctl before it has done its work; such a call is repeated, so callers
// see real errors only.
int xioctl(int fd, unsigned long req, void* arg) {
    int r;
    do r = v4l2_ioctl(fd, req, arg);
    while (r == -1 && errno == EINTR);
    return r;
}

// Leaves `value` untouched when the device lacks the control, so the caller's default stands.
bool readControl(int fd, uint32_t id, int& value) {
    v4l2_control c{};
    c.id = id;
    if (xioctl(fd, VIDIOC_G_CTRL, &c) != 0) return false;
    value = c.value;
    return true;
}

// Every /dev/videoN that is a video capture device, by N. Metadata nodes of the same webcam
// (uvcvideo makes two nodes per camera) are not capture devices and drop out.
std::vector<V4lNode> captureNodes() {
    std::vector<std::pair<int, std::string>> found;
    std::error_code ec;
    // With the error code given, a folder that cannot be opened yields an empty list instead of an
    // exception.
    for (const auto& e : std::filesystem::directory_iterator(deviceFolder(), ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("video", 0) != 0) continue;
        const std::string digits = name.substr(5);
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), ::isdigit)) continue;
        found.push_back({std::stoi(digits), e.path().string()});
    }
    // Sorted by number, not by text: video2 comes before video10, which a plain name order would
    // turn round.
    std::sort(found.begin(), found.end());
    std::vector<V4lNode> out;
    for (const auto& [n, path] : found) {
        int fd = v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK);
        if (fd < 0) continue;
        v4l2_capability cap{};
        if (xioctl(fd, VIDIOC_QUERYCAP, &cap) == 0) {
            // `capabilities` describes the whole physical device, `device_caps` this one node.
            // Without preferring the latter, a webcam's metadata node would pass as a capture
            // device too.
            uint32_t caps = (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
            if ((caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING)) {
                V4lNode node;
                node.path = path;
                node.card = reinterpret_cast<const char*>(cap.card);
                if (node.card.empty()) node.card = path;
                int orientation = 0;
                if (readControl(fd, V4L2_CID_CAMERA_ORIENTATION, orientation))
                    node.front = orientation != V4L2_CAMERA_ORIENTATION_BACK;
                int rot = 0;
                // Brings any angle into 0..359, negative ones included: -90 % 360 is -90, plus 360
                // is 270, and 270 % 360 stays 270.
                if (readControl(fd, V4L2_CID_CAMERA_SENSOR_ROTATION, rot)) node.rotation = ((rot % 360) + 360) % 360;
                out.push_back(std::move(node));
            }
        }
        v4l2_close(fd);
    }
    // Two cameras of one model share a card name; the second becomes "Name (2)".
    std::map<std::string, int> seen;
    // Runs after the sort, so the suffixes follow the device numbers. openDevice() compares
    // against these finished names, suffix included.
    for (auto& node : out) {
        int k = ++seen[node.card];
        if (k > 1) node.card += " (" + std::to_string(k) + ")";
    }
    return out;
}

// --- desktop: one capture session, on its own thread ---

// What the capture thread and the main thread share. The thread fills `back`, then swaps it
// with `ready` under the lock; the main thread swaps `ready` into the picture. The lock is held
// only for those swaps.
struct Capture {
    // Set before the thread starts and not changed afterwards, so it is read without the lock.
    std::string path;
    std::atomic<bool> stopWanted{false};
    std::atomic<bool> open{false};
    // Raised by the thread's own function after captureLoop() has returned, when the device is
    // closed. A later session of the same path and the Reaper both go by it.
    std::atomic<bool> finished{false};

    std::mutex m;
    std::vector<uint8_t> ready;
    int readyW = 0, readyH = 0;
    // True from the moment the thread delivers a frame until update() takes it. A second frame in
    // between simply replaces the first.
    bool fresh = false;
    LiveCamera::Failure failure = LiveCamera::Failure::None;
    std::string failureText;

    // Keeps the first failure and drops later ones, so the cause is not covered by what follows
    // from it.
    void fail(LiveCamera::Failure f, const std::string& why) {
        std::lock_guard<std::mutex> g(m);
        if (failure == LiveCamera::Failure::None) {
            failure = f;
            failureText = why;
        }
    }
};

// Sessions of a device that are still closing: a new session of the same device waits for the
// old one to let go (a device opens only once at a time on many drivers).
std::mutex& closingMutex() {
    static std::mutex m;
    return m;
}
// Keyed by device path and guarded by closingMutex(). Weak pointers, so that the map does not keep
// a finished session and its frame buffer alive.
std::map<std::string, std::weak_ptr<Capture>>& lastSessions() {
    static std::map<std::string, std::weak_ptr<Capture>> m;
    return m;
}

struct Mapped {
    void* start = MAP_FAILED;
    size_t length = 0;
};

// The whole life of one session: wait for the previous one, open, negotiate, map buffers, stream,
// release. Problems are reported through c->fail(), not thrown or returned.
void captureLoop(const std::shared_ptr<Capture>& c, const std::shared_ptr<Capture>& before) {
    using namespace std::chrono;
    // Polls every 5 ms for at most 3 seconds, then tries to open regardless; a stop request ends
    // the wait early.
    if (before) {
        auto until = steady_clock::now() + seconds(3);
        while (!before->finished.load() && steady_clock::now() < until && !c->stopWanted.load())
            std::this_thread::sleep_for(milliseconds(5));
    }
    if (c->stopWanted.load()) return;

    const std::string& path = c->path;
    int fd = v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (fd < 0) {
        c->fail(LiveCamera::Failure::CannotOpen, "camera " + path + " cannot be opened: " + std::strerror(errno));
        return;
    }
    std::vector<Mapped> maps;
    bool streaming = false;
    // Shared by the error exits and the normal end. Streaming stops before the buffers are
    // unmapped, and the descriptor closes last because the earlier calls need it.
    auto finish = [&] {
        if (streaming) {
            v4l2_buf_type t = V4L2_BUF_TYPE_VIDEO_CAPTURE;
            xioctl(fd, VIDIOC_STREAMOFF, &t);
        }
        for (auto& mp : maps)
            if (mp.start != MAP_FAILED) v4l2_munmap(mp.start, mp.length);
        v4l2_close(fd);
        c->open.store(false);
    };
    // The message is built before finish() runs, because the calls in there may overwrite errno.
    auto cannotOpen = [&](const std::string& what) {
        c->fail(LiveCamera::Failure::CannotOpen, "camera " + path + ": " + what + " (" + std::strerror(errno) + ")");
        finish();
    };

    v4l2_capability cap{};
    if (xioctl(fd, VIDIOC_QUERYCAP, &cap) != 0) return cannotOpen("not a video device");
    v4l2_format fmt{};
    fmt.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    fmt.fmt.pix.width = kWantWidth;
    fmt.fmt.pix.height = kWantHeight;
    fmt.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
    fmt.fmt.pix.field = V4L2_FIELD_ANY;
    if (xioctl(fd, VIDIOC_S_FMT, &fmt) != 0) return cannotOpen("no picture format");
    // VIDIOC_S_FMT may succeed with a format other than the one asked for. errno is set by hand
    // here, as no call failed and the message would otherwise carry an old error.
    if (fmt.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24) {
        errno = EINVAL;
        return cannotOpen("no RGB pictures");
    }
    const int w = int(fmt.fmt.pix.width), h = int(fmt.fmt.pix.height);
    // Rows in the device buffer may be padded. A 640 pixel row needs 1920 bytes; if the driver
    // reports less, or 0, 1920 is used.
    const size_t stride = std::max<size_t>(fmt.fmt.pix.bytesperline, size_t(w) * 3);
    if (w <= 0 || h <= 0) {
        errno = EINVAL;
        return cannotOpen("empty picture size");
    }

    v4l2_requestbuffers req{};
    req.count = kBuffers;
    req.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    req.memory = V4L2_MEMORY_MMAP;
    if (xioctl(fd, VIDIOC_REQBUFS, &req) != 0 || req.count < 1) return cannotOpen("no capture buffers");
    // New entries start as MAP_FAILED, so when a later buffer fails, finish() unmaps just those
    // already mapped.
    maps.resize(req.count);
    for (uint32_t i = 0; i < req.count; ++i) {
        v4l2_buffer b{};
        b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        b.memory = V4L2_MEMORY_MMAP;
        b.index = i;
        if (xioctl(fd, VIDIOC_QUERYBUF, &b) != 0) return cannotOpen("capture buffer unavailable");
        maps[i].length = b.length;
        maps[i].start = v4l2_mmap(nullptr, b.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd, b.m.offset);
        if (maps[i].start == MAP_FAILED) return cannotOpen("capture buffer not mapped");
        // Queued before streaming starts: the driver fills only buffers that it has been handed.
        if (xioctl(fd, VIDIOC_QBUF, &b) != 0) return cannotOpen("capture buffer not queued");
    }
    v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    if (xioctl(fd, VIDIOC_STREAMON, &type) != 0) return cannotOpen("capture does not start");
    streaming = true;
    c->open.store(true);

    // Tightly packed, without the device's row padding: 640 x 480 x 3 is 921600 bytes.
    std::vector<uint8_t> back(size_t(w) * h * 3);
    auto lastFrame = steady_clock::now();
    while (!c->stopWanted.load()) {
        // The set and the timeout are built anew on every pass, because select() changes both.
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        timeval tv{0, 100 * 1000};   // wake up often enough to notice a stop
        int r = select(fd + 1, &fds, nullptr, nullptr, &tv);
        if (r < 0) {
            if (errno == EINTR) continue;
            c->fail(LiveCamera::Failure::Disconnected, "camera " + path + " went away (" + std::strerror(errno) + ")");
            break;
        }
        if (r == 0) {
            // A camera pulled out may simply fall silent: its node is gone.
            if (steady_clock::now() - lastFrame > seconds(1) && !std::filesystem::exists(path)) {
                c->fail(LiveCamera::Failure::Disconnected, "camera " + path + " went away");
                break;
            }
            continue;
        }
        v4l2_buffer b{};
        b.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
        b.memory = V4L2_MEMORY_MMAP;
        if (xioctl(fd, VIDIOC_DQBUF, &b) != 0) {
            // The device is open in non-blocking mode, so this means no filled buffer is waiting
            // after all; it is not a failure.
            if (errno == EAGAIN) continue;
            c->fail(LiveCamera::Failure::Disconnected, "camera " + path + " went away (" + std::strerror(errno) + ")");
            break;
        }
        lastFrame = steady_clock::now();
        const uint8_t* src = static_cast<const uint8_t*>(maps[b.index].start);
        // A driver that leaves bytesused at 0 is taken to have filled the buffer. The limit to the
        // mapped length keeps the copy inside the mapping.
        const size_t have = std::min<size_t>(b.bytesused ? b.bytesused : maps[b.index].length, maps[b.index].length);
        // The last row needs no padding behind it: with stride 2048 at 640 x 480, 2048 * 479 +
        // 1920 = 982912 bytes are enough. A shorter frame is skipped, yet its buffer still goes
        // back to the driver below.
        if (have >= stride * size_t(h - 1) + size_t(w) * 3) {
            for (int y = 0; y < h; ++y) std::memcpy(back.data() + size_t(y) * w * 3, src + stride * y, size_t(w) * 3);
            std::lock_guard<std::mutex> g(c->m);
            c->ready.swap(back);
            c->readyW = w;
            c->readyH = h;
            c->fresh = true;
            // The swap hands back whatever `ready` held: nothing at the first frame, or a picture
            // of another size from an earlier session. The row copy above relies on the full size.
            if (back.size() != size_t(w) * h * 3) back.resize(size_t(w) * h * 3);
        }
        // Gives the buffer back for refilling; without this the driver would run out of buffers
        // and the stream would stall.
        if (xioctl(fd, VIDIOC_QBUF, &b) != 0) {
            c->fail(LiveCamera::Failure::Disconnected, "camera " + path + " went away (" + std::strerror(errno) + ")");
            break;
        }
    }
    finish();
}

// Threads whose camera was stopped, joined once they are done (or all at shutdown), so that
// stopping a camera never waits for its device. Never destroyed: cameras may go during static
// teardown.
struct Reaper {
    std::mutex m;
    std::vector<std::pair<std::thread, std::shared_ptr<Capture>>> jobs;

    // Called as soon as a session starts, so running threads are held here too. Joining the
    // finished ones first keeps the list short, and such a join hardly waits because `finished` is
    // the thread's last step.
    void add(std::thread t, std::shared_ptr<Capture> c) {
        std::lock_guard<std::mutex> g(m);
        for (auto it = jobs.begin(); it != jobs.end();) {
            if (it->second->finished.load()) {
                it->first.join();
                it = jobs.erase(it);
            } else {
                ++it;
            }
        }
        jobs.emplace_back(std::move(t), std::move(c));
    }
    // A capture loop ends on a stop request or a failure, so cameras have to be stopped before
    // this is called. The list is swapped out first, so the mutex is not held during the joins.
    void joinAll() {
        decltype(jobs) pending;
        {
            std::lock_guard<std::mutex> g(m);
            pending.swap(jobs);
        }
        for (auto& j : pending) j.first.join();
    }
};

Reaper& reaper() {
    static Reaper* r = new Reaper;
    return *r;
}

// --- headless: the test picture ---

const automation::SimulatedCamera* simulatedCamera(const std::string& name) {
    for (const auto& c : automation::simulated().cameras)
        if (c.name == name) return &c;
    return nullptr;
}

// Soft colour bands drifting sideways, a sun circling the middle and a white corner mark at
// the top left, so that a flip or a turn of the picture shows at a glance. Each camera gets
// its own colours (from its name), so switching shows.
void drawTestPicture(Picture& pic, const std::string& name, double t) {
    pic.width = kTestWidth;
    pic.height = kTestHeight;
    pic.channels = 3;
    pic.pixels.resize(size_t(kTestWidth) * kTestHeight * 3);
    // A 32-bit FNV-1a hash of the name; its remainder by 360 becomes the starting hue in degrees.
    uint32_t hash = 2166136261u;
    for (unsigned char ch : name) hash = (hash ^ ch) * 16777619u;
    const float hue = float(hash % 360);
    // Converts a hue to RGB, each band 60 degrees further on. Hue 30 with k = 1 gives 90 degrees:
    // hh = 1.5, x = 0.5, so r = 0.5, g = 1, b = 0, which c() turns into 135, 210, 60.
    auto band = [&](float k) -> std::array<uint8_t, 3> {
        float hh = std::fmod(hue + k * 60.f, 360.f) / 60.f;
        float x = 1.f - std::fabs(std::fmod(hh, 2.f) - 1.f);
        float r = 0, g = 0, b = 0;
        switch (int(hh)) {
            case 0: r = 1, g = x; break;
            case 1: r = x, g = 1; break;
            case 2: g = 1, b = x; break;
            case 3: g = x, b = 1; break;
            case 4: r = x, b = 1; break;
            default: r = 1, b = x; break;
        }
        auto c = [](float v) { return uint8_t(60 + v * 150); };
        return {c(r), c(g), c(b)};
    };
    std::array<std::array<uint8_t, 3>, 6> bands;
    for (int i = 0; i < 6; ++i) bands[size_t(i)] = band(float(i));
    // 80 pixels a second, so the bands are back where they began after 8 seconds.
    const float shift = float(std::fmod(t * 80.0, double(kTestWidth)));
    const float cx = kTestWidth * 0.5f + std::cos(float(t) * 1.5f) * 160.f;
    const float cy = kTestHeight * 0.5f + std::sin(float(t) * 1.5f) * 110.f;
    const float radius = 56.f;
    uint8_t* p = pic.pixels.data();
    for (int y = 0; y < kTestHeight; ++y) {
        for (int x = 0; x < kTestWidth; ++x, p += 3) {
            float bx = std::fmod(float(x) + shift, float(kTestWidth));
            // The remainder keeps the index within the six bands even if the division rounds up to
            // 6.
            const auto& c = bands[size_t(bx / (kTestWidth / 6.f)) % 6];
            float dx = float(x) - cx, dy = float(y) - cy;
            // An L with arms of different length, 96 pixels across and 116 down, lying outside the
            // sun's path.
            bool corner = (x >= 24 && x < 120 && y >= 24 && y < 48) || (x >= 24 && x < 48 && y >= 24 && y < 140);
            if (corner) {
                p[0] = p[1] = p[2] = 255;
            } else if (dx * dx + dy * dy < radius * radius) {
                p[0] = 255, p[1] = 214, p[2] = 63;
            } else {
                p[0] = c[0], p[1] = c[1], p[2] = c[2];
            }
        }
    }
    ++pic.version;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

struct LiveCamera::Impl : CameraLife<LiveCamera::Impl> {
    std::string name;
    // One Picture for the camera's whole life: frames are swapped into it, so a pointer taken from
    // picture() keeps showing the newest one.
    PicturePtr pic = std::make_shared<Picture>();
    bool mirrored = false;
    int rotation = 0;

    // desktop
    std::shared_ptr<Capture> capture;
    // headless
    bool simOpen = false;
    bool simOpenPending = false;

    bool simulated() const { return device().simulated(); }

    // Lists the devices again at each opening, since a camera may have come back under another
    // number. A missing name fails at once; errors of the device itself arrive later through the
    // Capture.
    void openDevice() {
        if (simulated()) {
            simOpenPending = true;   // opens at the next frame, like a real device on its thread
            return;
        }
        std::string path;
        int rot = 0;
        for (const V4lNode& n : captureNodes())
            if (n.card == name) {
                path = n.path;
                rot = n.rotation;
            }
        if (path.empty()) {
            setFailure(Failure::CannotOpen, "camera \"" + name + "\" is not connected");
            return;
        }
        rotation = rot;
        auto c = std::make_shared<Capture>();
        c->path = path;
        std::shared_ptr<Capture> before;
        {
            // Reading the old session and entering the new one happen under one lock, so sessions
            // of a path form a chain, each waiting for the one before it.
            std::lock_guard<std::mutex> g(closingMutex());
            before = lastSessions()[path].lock();
            lastSessions()[path] = c;
        }
        capture = c;
        // The thread holds its own references, so the Capture outlives the LiveCamera if need be.
        // `finished` is set out here so that it covers every return of captureLoop(), early ones
        // too.
        std::thread t([c, before] {
            captureLoop(c, before);
            c->finished.store(true);
        });
        reaper().add(std::move(t), c);
    }

    // Does not wait: a capturing thread sees the flag within about 100 ms, its select() timeout.
    // With nothing open it merely clears the flags.
    void closeDevice() {
        simOpen = simOpenPending = false;
        if (capture) {
            capture->stopWanted.store(true);
            capture.reset();
        }
    }

    void update(bool focused) {
        if (!followFocus(focused)) return;
        if (simulated()) {
            const automation::SimulatedCamera* sc = simulatedCamera(name);
            // Decides a pending opening first, so a missing or broken camera counts as CannotOpen;
            // one that vanishes after opening counts as Disconnected.
            if (simOpenPending) {
                simOpenPending = false;
                if (!sc) return setFailure(Failure::CannotOpen, "camera \"" + name + "\" is not connected");
                if (sc->broken) return setFailure(Failure::CannotOpen, "camera \"" + name + "\" cannot be opened");
                simOpen = true;
            }
            if (!simOpen) return;
            if (!sc) return setFailure(Failure::Disconnected, "camera \"" + name + "\" went away");
            drawTestPicture(*pic, name, time().unscaledNow());
            return;
        }
        if (!capture) return;
        std::unique_lock<std::mutex> g(capture->m);
        if (capture->failure != Failure::None) {
            // Copied and unlocked before the failure is passed on, because both the text and the
            // mutex live in the Capture, which closeDevice() lets go of.
            Failure f = capture->failure;
            std::string why = capture->failureText;
            g.unlock();
            return setFailure(f, why);
        }
        if (capture->fresh) {
            capture->fresh = false;
            // The old pixels go to `ready` and from there back to the thread, so three buffers
            // circulate without new allocations once all have the same size.
            pic->pixels.swap(capture->ready);
            pic->width = capture->readyW;
            pic->height = capture->readyH;
            pic->channels = 3;
            ++pic->version;
        }
    }
};

namespace {
// Pointers without ownership: the constructor enters a camera and the destructor takes it out.
// There is no lock, so cameras have to be made, updated and destroyed on one thread.
std::vector<LiveCamera::Impl*>& liveCameras() {
    static std::vector<LiveCamera::Impl*> list;
    return list;
}
}  // namespace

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

// `open` is an atomic raised once streaming has started, so asking does not take the lock. Between
// play() and that moment isPlaying() can be true while this is still false.
bool LiveCamera::deviceOpen() const {
    const Impl& m = *impl_;
    if (!isPlaying() || m.suspended) return false;
    if (m.simulated()) return m.simOpen;
    return m.capture && m.capture->open.load();
}

int LiveCamera::width() const { return impl_->pic->width; }
int LiveCamera::height() const { return impl_->pic->height; }
bool LiveCamera::verticallyMirrored() const { return impl_->mirrored; }
int LiveCamera::videoRotationAngle() const { return impl_->rotation; }
PicturePtr LiveCamera::picture() const { return impl_->pic; }
LiveCamera::Failure LiveCamera::failure() const { return impl_->failure; }
const std::string& LiveCamera::failureText() const { return impl_->failureText; }

// On the desktop each call opens and closes the device nodes to question them, so it is not meant
// for every frame.
std::vector<CameraDevice> listCameras() {
    std::vector<CameraDevice> out;
    if (device().simulated()) {
        for (const auto& c : automation::simulated().cameras) out.push_back({c.name, c.front});
        return out;
    }
    for (const V4lNode& n : captureNodes()) out.push_back({n.card, n.front});
    return out;
}

void updateLiveCameras() {
    // Read once, so that all cameras in this pass act on the same focus state.
    const bool focused = input().hasFocus();
    std::vector<LiveCamera::Impl*> now = liveCameras();
    for (LiveCamera::Impl* c : now) c->update(focused);
}

void finishCameraShutdowns() { reaper().joinAll(); }

// Takes effect at the next listing or opening; a session already running keeps its path.
void setCaptureDeviceFolder(const std::string& folder) { deviceFolder() = folder; }

}  // namespace engine
