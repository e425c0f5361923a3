#include "engine/platform/VideoPlayer.h"

#include <mpv/client.h>
#include <mpv/render.h>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Memory.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/LiveVideoPlayers.h"

namespace engine {

namespace {

// Largest picture we render on the main thread; bigger videos are scaled down by mpv.
constexpr int kMaxWidth = 1280, kMaxHeight = 720;

// Shutting an mpv core down waits for its threads and audio output; that happens away from the
// main thread so that leaving a scene never stalls a frame. The platform system waits for the
// stragglers when the app shuts down. Never destroyed: players may go during static teardown.
struct Reaper {
    struct Job {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    std::mutex m;
    std::vector<Job> jobs;

    void dispose(mpv_handle* h, mpv_render_context* rc) {
        std::lock_guard<std::mutex> g(m);
        // Join the ones that have finished, so a long session does not pile up threads.
        for (auto it = jobs.begin(); it != jobs.end();) {
            if (it->done->load()) {
                it->thread.join();
                it = jobs.erase(it);
            } else {
                ++it;
            }
        }
        auto done = std::make_shared<std::atomic<bool>>(false);
        jobs.push_back({std::thread([h, rc, done] {
                            if (rc) mpv_render_context_free(rc);
                            if (h) mpv_terminate_destroy(h);
                            giveFreedMemoryBack();   // the decoder's frames back to the system
                            done->store(true);
                        }),
                        done});
    }
    void joinAll() {
        std::vector<Job> pending;
        {
            std::lock_guard<std::mutex> g(m);
            pending.swap(jobs);
        }
        for (auto& j : pending) j.thread.join();
    }
};

Reaper& reaper() {
    static Reaper* r = new Reaper;
    return *r;
}

void setOpt(mpv_handle* h, const char* name, const char* value) { mpv_set_option_string(h, name, value); }

// One mpv core with a software render context. Commands are asynchronous and events are
// fetched without waiting, so no call here blocks the frame.
class MpvSession {
public:
    explicit MpvSession(bool streaming) {
        std::setlocale(LC_NUMERIC, "C");   // mpv refuses to start under a locale with a decimal comma
        h_ = mpv_create();
        if (!h_) return;
        setOpt(h_, "config", "no");
        setOpt(h_, "terminal", "no");
        setOpt(h_, "vo", "libmpv");
        setOpt(h_, "hwdec", "no");
        // A decoder thread per core keeps a set of frames per thread: two threads decode our
        // 1280x720 films in time with a fraction of the memory.
        setOpt(h_, "vd-lavc-threads", "2");
        setOpt(h_, "idle", "yes");
        setOpt(h_, "keep-open", "no");
        setOpt(h_, "osc", "no");
        setOpt(h_, "input-default-bindings", "no");
        setOpt(h_, "input-vo-keyboard", "no");
        setOpt(h_, "load-scripts", "no");
        setOpt(h_, "audio-display", "no");
        setOpt(h_, "audio-fallback-to-null", "yes");
        // Lets the tests of the real player stay silent on a machine with speakers.
        if (const char* ao = std::getenv("POFITO_VIDEO_AO")) setOpt(h_, "ao", ao);
        setOpt(h_, "video-timing-offset", "0");
        setOpt(h_, "ytdl", streaming ? "yes" : "no");
        if (streaming) setOpt(h_, "ytdl-format", "bestvideo[height<=?480]+bestaudio/best[height<=?480]/best");
        if (mpv_initialize(h_) < 0) {
            mpv_terminate_destroy(h_);
            h_ = nullptr;
            return;
        }
        mpv_request_log_messages(h_, "no");
        mpv_observe_property(h_, 1, "dwidth", MPV_FORMAT_INT64);
        mpv_observe_property(h_, 2, "dheight", MPV_FORMAT_INT64);
        mpv_observe_property(h_, 3, "duration", MPV_FORMAT_DOUBLE);

        char swType[] = MPV_RENDER_API_TYPE_SW;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, swType}, {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_create(&rc_, h_, params) < 0) {
            rc_ = nullptr;
            mpv_terminate_destroy(h_);
            h_ = nullptr;
            return;
        }
        mpv_render_context_set_update_callback(
            rc_, [](void* self) { static_cast<MpvSession*>(self)->renderWanted_.store(true); }, this);
    }

    ~MpvSession() {
        if (rc_) mpv_render_context_set_update_callback(rc_, nullptr, nullptr);
        if (h_ || rc_) reaper().dispose(h_, rc_);
        std::free(buffer_);
    }

    bool ok() const { return h_ && rc_; }
    double duration() const { return duration_; }

    void command(std::initializer_list<const char*> args) {
        std::vector<const char*> argv(args);
        argv.push_back(nullptr);
        mpv_command_async(h_, 0, argv.data());
    }

    void setPaused(bool paused) {
        int flag = paused ? 1 : 0;
        mpv_set_property_async(h_, 0, "pause", MPV_FORMAT_FLAG, &flag);
    }

    // Calls onEvent for each pending event; the size of the video is kept here.
    template <class F>
    void pollEvents(F&& onEvent) {
        for (;;) {
            mpv_event* e = mpv_wait_event(h_, 0);
            if (e->event_id == MPV_EVENT_NONE) break;
            if (e->event_id == MPV_EVENT_PROPERTY_CHANGE) {
                auto* p = static_cast<mpv_event_property*>(e->data);
                int64_t v = p->format == MPV_FORMAT_INT64 ? *static_cast<int64_t*>(p->data) : 0;
                if (e->reply_userdata == 1) videoW_ = int(v);
                if (e->reply_userdata == 2) videoH_ = int(v);
                if (e->reply_userdata == 3) duration_ = p->format == MPV_FORMAT_DOUBLE ? *static_cast<double*>(p->data) : 0;
                continue;
            }
            onEvent(*e);
        }
    }

    // Renders a new frame into the picture when mpv has one. When `keep` is false the frame is
    // consumed without drawing, so nothing of a video that was stopped reaches the picture.
    void renderNewFrame(Picture& pic, bool keep) {
        if (!renderWanted_.exchange(false)) return;
        if (!(mpv_render_context_update(rc_) & MPV_RENDER_UPDATE_FRAME)) return;
        int w = videoW_, h = videoH_;
        if (!keep || w <= 0 || h <= 0) {
            int skip = 1;
            mpv_render_param params[] = {{MPV_RENDER_PARAM_SKIP_RENDERING, &skip}, {MPV_RENDER_PARAM_INVALID, nullptr}};
            mpv_render_context_render(rc_, params);
            return;
        }
        if (w > kMaxWidth || h > kMaxHeight) {
            double s = std::min(double(kMaxWidth) / w, double(kMaxHeight) / h);
            w = std::max(1, int(w * s));
            h = std::max(1, int(h * s));
        }
        size_t stride = (size_t(w) * 4 + 63) / 64 * 64;
        size_t need = stride * size_t(h);
        if (need > bufferSize_) {
            std::free(buffer_);
            buffer_ = static_cast<uint8_t*>(std::aligned_alloc(64, need));
            bufferSize_ = buffer_ ? need : 0;
            if (!buffer_) return;
        }
        int size[2] = {w, h};
        char format[] = "rgb0";
        int block = 0;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                     {MPV_RENDER_PARAM_SW_FORMAT, format},
                                     {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                     {MPV_RENDER_PARAM_SW_POINTER, buffer_},
                                     {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (mpv_render_context_render(rc_, params) < 0) return;
        pic.width = w;
        pic.height = h;
        pic.channels = 4;
        pic.pixels.resize(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            const uint8_t* src = buffer_ + stride * size_t(y);
            uint8_t* dst = pic.pixels.data() + size_t(w) * 4 * y;
            std::memcpy(dst, src, size_t(w) * 4);
            for (int x = 0; x < w; ++x) dst[x * 4 + 3] = 255;   // the fourth byte is padding, not alpha
        }
        ++pic.version;
    }

private:
    mpv_handle* h_ = nullptr;
    mpv_render_context* rc_ = nullptr;
    std::atomic<bool> renderWanted_{false};
    int videoW_ = 0, videoH_ = 0;
    double duration_ = 0;
    uint8_t* buffer_ = nullptr;
    size_t bufferSize_ = 0;
};

// Length and size of a clip, read once by a silent mpv that neither shows nor sounds.
struct ClipInfo {
    bool ok = false;
    double duration = 0;
    int width = 0, height = 0;
};

ClipInfo probeClip(const std::string& path) {
    static std::map<std::string, ClipInfo> known;
    auto it = known.find(path);
    if (it != known.end()) return it->second;
    ClipInfo info;
    std::setlocale(LC_NUMERIC, "C");
    if (mpv_handle* h = mpv_create()) {
        for (auto [k, v] : {std::pair{"config", "no"}, {"terminal", "no"}, {"vo", "null"}, {"ao", "null"},
                            {"pause", "yes"}, {"idle", "yes"}, {"ytdl", "no"}, {"load-scripts", "no"},
                            {"osc", "no"}, {"hwdec", "no"}})
            setOpt(h, k, v);
        if (mpv_initialize(h) >= 0) {
            const char* cmd[] = {"loadfile", path.c_str(), nullptr};
            mpv_command(h, cmd);
            for (int waited = 0; waited < 200; ++waited) {   // at most ~10 s for a broken file
                mpv_event* e = mpv_wait_event(h, 0.05);
                if (e->event_id == MPV_EVENT_FILE_LOADED) {
                    info.ok = mpv_get_property(h, "duration", MPV_FORMAT_DOUBLE, &info.duration) >= 0 &&
                              info.duration > 0;
                    int64_t w = 0, ht = 0;
                    mpv_get_property(h, "width", MPV_FORMAT_INT64, &w);
                    mpv_get_property(h, "height", MPV_FORMAT_INT64, &ht);
                    info.width = int(w);
                    info.height = int(ht);
                    break;
                }
                if (e->event_id == MPV_EVENT_END_FILE || e->event_id == MPV_EVENT_SHUTDOWN) break;
            }
        }
        mpv_terminate_destroy(h);
    }
    known[path] = info;
    return info;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// VideoPlayer

struct VideoPlayer::Impl : video::LivePlayer {
    std::string clip;
    PicturePtr pic = std::make_shared<Picture>();
    std::unique_ptr<MpvSession> mpv;   // desktop
    bool loading = false, prepared = false, playing = false, playWanted = false, warned = false;
    bool failed = false;   // known not to come
    // headless
    double length = 0, endsAt = 0;

    Impl() { video::enlist(this); }
    ~Impl() override { video::delist(this); }

    void warnOnce(const std::string& line) {
        if (!warned) logLine(line);
        warned = true;
    }

    void prepare() {
        if (loading || prepared) return;
        failed = false;
        std::string path = assetPath(clip);
        if (clip.empty() || !assetExists(clip)) {
            warnOnce("video: clip not found: " + (clip.empty() ? std::string("(none)") : clip));
            failed = true;
            return;
        }
        // Simulated players read the clip's length through the library too.
        if (!videoLibraryAvailable()) {
            warnOnce("video: no video library (libmpv), " + clip + " is not shown");
            failed = true;
            return;
        }
        loading = true;
        if (device().simulated()) return;   // prepared at the next frame
        if (!mpv) mpv = std::make_unique<MpvSession>(false);
        if (!mpv->ok()) {
            mpv.reset();
            loading = false;
            failed = true;
            warnOnce("video: cannot start the video player for " + clip);
            return;
        }
        mpv->setPaused(true);
        mpv->command({"loadfile", path.c_str(), "replace"});
    }

    void startPlaying() {
        playWanted = false;
        playing = true;
        if (mpv) {
            mpv->setPaused(false);
        } else {
            endsAt = time().now() + length;
        }
    }

    void simulate() {
        if (loading) {
            loading = false;
            ClipInfo info = probeClip(assetPath(clip));
            if (!info.ok) {
                warnOnce("video: cannot read the clip " + clip);
                failed = true;
                return;
            }
            length = info.duration;
            prepared = true;
            if (info.width > 0 && info.height > 0 && pic->empty()) {
                pic->width = info.width;
                pic->height = info.height;
                pic->channels = 4;
                pic->pixels.assign(size_t(info.width) * info.height * 4, 0);
                for (size_t i = 3; i < pic->pixels.size(); i += 4) pic->pixels[i] = 255;
                ++pic->version;
            }
            if (playWanted) startPlaying();
        }
        if (playing && time().now() >= endsAt) {
            playing = false;
            prepared = false;
        }
    }

    void update() override {
        if (!mpv) {
            if (device().simulated()) simulate();
            return;
        }
        mpv->pollEvents([&](const mpv_event& e) {
            if (e.event_id == MPV_EVENT_FILE_LOADED && loading) {
                loading = false;
                prepared = true;
                if (playWanted) startPlaying();
            } else if (e.event_id == MPV_EVENT_END_FILE) {
                auto* end = static_cast<mpv_event_end_file*>(e.data);
                if (end->reason == MPV_END_FILE_REASON_ERROR) {
                    warnOnce("video: cannot play " + clip + " (" + mpv_error_string(end->error) + ")");
                    loading = prepared = playing = playWanted = false;
                    failed = true;
                } else if (end->reason == MPV_END_FILE_REASON_EOF) {
                    prepared = playing = false;
                }
            } else if (e.event_id == MPV_EVENT_SHUTDOWN) {
                loading = prepared = playing = playWanted = false;
            }
        });
        mpv->renderNewFrame(*pic, loading || prepared || playing);
    }

    // The core goes with the film (shut down off the main thread), and with the last core the
    // video library: a player kept for a later film holds nothing until then.
    void stop() {
        mpv.reset();
        loading = prepared = playing = playWanted = false;
    }

    bool isPlaying() const {
        if (!mpv && playing) return time().now() < endsAt;
        return playing || playWanted;
    }
    double duration() const { return mpv ? mpv->duration() : length; }
};

// ---------------------------------------------------------------------------------------------
// StreamingVideoPlayer

struct StreamingVideoPlayer::Impl : video::LivePlayer {
    using State = StreamingVideoPlayer::State;
    std::string address;
    PicturePtr pic = std::make_shared<Picture>();
    std::unique_ptr<MpvSession> mpv;
    bool showFrames = false;
    State state = State::Idle;
    int plays = 0;
    // headless
    double startedAt = 0;
    SimulatedStream answer = SimulatedStream::Plays;

    Impl() { video::enlist(this); }
    ~Impl() override { video::delist(this); }

    void simulate() {
        if (state != State::Loading) return;
        const double since = time().now() - startedAt;
        if (answer == SimulatedStream::Plays && since >= 0.5) state = State::Playing;
        else if (answer == SimulatedStream::Missing && since >= 1.0) state = State::Failed;
    }

    void update() override {
        if (!mpv) {
            if (device().simulated()) simulate();
            return;
        }
        mpv->pollEvents([&](const mpv_event& e) {
            if (e.event_id == MPV_EVENT_FILE_LOADED && state == State::Loading) {
                showFrames = true;
            } else if (e.event_id == MPV_EVENT_END_FILE) {
                auto* end = static_cast<mpv_event_end_file*>(e.data);
                if (end->reason == MPV_END_FILE_REASON_ERROR) {
                    if (state == State::Loading || state == State::Playing) state = State::Failed;
                    showFrames = false;
                } else if (end->reason == MPV_END_FILE_REASON_EOF) {
                    if (state == State::Playing || state == State::Loading) state = State::Ended;
                    showFrames = false;
                }
            } else if (e.event_id == MPV_EVENT_SHUTDOWN) {
                if (state == State::Loading || state == State::Playing) state = State::Failed;
                showFrames = false;
            }
        });
        const uint64_t before = pic->version;
        mpv->renderNewFrame(*pic, showFrames);
        // Playing from its first picture on: until then the child still sees the spinner.
        if (state == State::Loading && showFrames && pic->version != before) state = State::Playing;
    }

    void play() {
        if (address.empty()) return;
        state = State::Loading;
        showFrames = false;
        ++plays;
        if (!videoLibraryAvailable()) {
            state = State::Failed;
            return;
        }
        if (device().simulated()) {
            startedAt = time().now();
            const bool web = address.rfind("http://", 0) == 0 || address.rfind("https://", 0) == 0;
            answer = web ? device().simulatedStream() : SimulatedStream::Missing;
            return;
        }
        if (!mpv) mpv = std::make_unique<MpvSession>(true);
        if (!mpv->ok()) {
            mpv.reset();
            state = State::Failed;
            return;
        }
        mpv->command({"loadfile", address.c_str(), "replace"});
        mpv->setPaused(false);
    }

    void stop() {
        mpv.reset();   // as a film's: the core and, with the last one, the library go until the next song
        showFrames = false;
        state = State::Idle;
    }
};

#include "engine/platform/VideoPlayerMethods.inl"

void finishVideoShutdowns() { reaper().joinAll(); }

}  // namespace engine
