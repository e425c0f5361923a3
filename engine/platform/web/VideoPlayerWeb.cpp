// The browser's video players: an HTML <video> element each (web/pofito-video.js), laid over
// the canvas exactly where the game draws the player's picture (the RawImage that shows it),
// so the film appears where the desktop draws it and follows the canvas when the window
// changes size. The browser decodes and shows the frames itself, with the tablet's own
// decoder; copying each frame into the game's picture would cost a full-screen read-back and
// upload every frame for nothing the game needs. The element lets every touch through to the
// canvas, so the game's controls and its back key keep working during a film.
//
// The states are the desktop's: a medal film is loading from prepare() until its first
// picture is there (prepared), plays from play(), and at its end is neither playing nor
// prepared; a file that is missing or that the browser cannot play is known not to come
// (cannotPlay). A song is Loading until its first picture, then Playing, Failed when it cannot
// be had (at once when the browser knows it is offline), Ended at its end.
//
// The films are files of the site beside the program (content/<clip>), fetched when a film is
// asked for rather than packed with the content, and kept for offline play by the service
// worker like every other file of the site.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/platform/LiveVideoPlayers.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutNodes.h"

namespace {

EM_JS(int, pofito_video_open, (), { return window.PofitoVideo ? PofitoVideo.open() : 0; });
EM_JS(void, pofito_video_close, (int id), { if (window.PofitoVideo) PofitoVideo.close(id); });
EM_JS(void, pofito_video_load, (int id, const char* url), { PofitoVideo.load(id, UTF8ToString(url)); });
EM_JS(void, pofito_video_stream, (int id, const char* url), { PofitoVideo.stream(id, UTF8ToString(url)); });
EM_JS(void, pofito_video_play, (int id), { PofitoVideo.play(id); });
EM_JS(void, pofito_video_stop, (int id), { PofitoVideo.stop(id); });
EM_JS(int, pofito_video_state, (int id), { return PofitoVideo.state(id); });
EM_JS(double, pofito_video_duration, (int id), { return PofitoVideo.duration(id); });
EM_JS(int, pofito_video_width, (int id), { return PofitoVideo.videoWidth(id); });
EM_JS(int, pofito_video_height, (int id), { return PofitoVideo.videoHeight(id); });
EM_JS(int, pofito_video_online, (), { return PofitoVideo.online() ? 1 : 0; });
EM_JS(void, pofito_video_place, (int id, int shown, float x, float y, float w, float h, float sw, float sh),
      { PofitoVideo.place(id, shown, x, y, w, h, sw, sh); });
EM_JS(char*, pofito_video_failure, (int id), {
    var text = String(PofitoVideo.failure(id));
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// The page's numbers for a player's state (web/pofito-video.js).
enum PageState { Idle = 0, Loading = 1, Prepared = 2, Playing = 3, Ended = 4, Failed = 5 };

std::string failureOf(int id) {
    char* p = pofito_video_failure(id);
    std::string s = p ? p : "";
    std::free(p);
    return s;
}

// One element of the page, from the first time a player needs one until the player goes.
class PageVideo {
public:
    PageVideo() = default;
    PageVideo(const PageVideo&) = delete;
    PageVideo& operator=(const PageVideo&) = delete;
    ~PageVideo() {
        if (id_) pofito_video_close(id_);
    }
    // 0 when the page has no video support (the page's script is missing).
    int id() {
        if (!id_) id_ = pofito_video_open();
        return id_;
    }
    bool open() const { return id_ != 0; }
    PageState state() const { return id_ ? PageState(pofito_video_state(id_)) : Idle; }

    // Lays the element over the RawImage that shows `pic`, or hides it when no such picture is
    // on screen now (its panel hidden, the scene gone).
    void follow(const engine::PicturePtr& pic) {
        if (!id_) return;
        // Nothing to show (not yet, or no more): hidden once, without looking for the picture.
        const PageState s = state();
        if (s != Prepared && s != Playing) {
            if (placed_) pofito_video_place(id_, 0, 0, 0, 0, 0, 0, 0);
            placed_ = false;
            return;
        }
        placed_ = true;
        engine::Vec2 c[4];
        bool shown = false;
        engine::World::forEachObject([&](engine::Object& o) {
            if (shown || !o.activeInHierarchy()) return;
            auto* raw = o.get<engine::ui::RawImage>();
            if (!raw || !raw->enabled() || raw->picture != pic) return;
            const engine::ui::Node* n = engine::ui::nodeOf(o);
            if (!n) return;
            const engine::Affine m = engine::ui::toScreen(*n);
            c[0] = m.apply({n->rect.min.x, n->rect.max.y});
            c[1] = m.apply({n->rect.max.x, n->rect.max.y});
            c[2] = m.apply({n->rect.max.x, n->rect.min.y});
            c[3] = m.apply({n->rect.min.x, n->rect.min.y});
            shown = true;
        });
        const engine::Renderer* r = engine::renderer();
        if (!shown || !r) {
            pofito_video_place(id_, 0, 0, 0, 0, 0, 0, 0);
            return;
        }
        // The corners of an upright rect (TL, TR, BR, BL); the film is never turned.
        float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
        float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
        pofito_video_place(id_, 1, x0, y0, x1 - x0, y1 - y0, float(r->width()), float(r->height()));
    }

private:
    int id_ = 0;
    bool placed_ = false;
};

// The picture stands for the element in the game: its size is the video's, its pixels black,
// so what the game draws under the element has the film's shape.
void giveSize(engine::Picture& pic, int w, int h) {
    if (w <= 0 || h <= 0 || (pic.width == w && pic.height == h)) return;
    pic.width = w;
    pic.height = h;
    pic.channels = 4;
    pic.pixels.assign(size_t(w) * h * 4, 0);
    for (size_t i = 3; i < pic.pixels.size(); i += 4) pic.pixels[i] = 255;
    ++pic.version;
}

bool& libraryBlocked() {
    static bool blocked = false;
    return blocked;
}

bool isWebAddress(const std::string& a) { return a.rfind("http://", 0) == 0 || a.rfind("https://", 0) == 0; }

}  // namespace

namespace engine {

// ---------------------------------------------------------------------------------------------
// VideoPlayer

struct VideoPlayer::Impl : video::LivePlayer {
    std::string clip;
    PicturePtr pic = std::make_shared<Picture>();
    PageVideo element;
    bool loading = false, prepared = false, playing = false, playWanted = false, warned = false;
    bool failed = false;   // known not to come

    Impl() { video::enlist(this); }
    ~Impl() override { video::delist(this); }

    void warnOnce(const std::string& line) {
        if (!warned) logLine(line);
        warned = true;
    }

    void prepare() {
        if (loading || prepared) return;
        failed = false;
        if (clip.empty()) {
            warnOnce("video: clip not found: (none)");
            failed = true;
            return;
        }
        if (!videoLibraryAvailable() || !element.id()) {
            warnOnce("video: no video player in this page, " + clip + " is not shown");
            failed = true;
            return;
        }
        loading = true;
        // Beside the page, under the content folder's name (cmake/web-site.cmake puts it there).
        pofito_video_load(element.id(), ("content/" + clip).c_str());
    }

    void startPlaying() {
        playWanted = false;
        playing = true;
        pofito_video_play(element.id());
    }

    void update() override {
        if (!element.open()) return;
        const PageState s = element.state();
        if (loading && (s == Prepared || s == Playing)) {
            loading = false;
            prepared = true;
            giveSize(*pic, pofito_video_width(element.id()), pofito_video_height(element.id()));
            if (playWanted) startPlaying();
        } else if (s == Failed && (loading || prepared || playing)) {
            warnOnce("video: cannot play " + clip + " (" + failureOf(element.id()) + ")");
            loading = prepared = playing = playWanted = false;
            failed = true;
        } else if (s == Ended && (prepared || playing)) {
            prepared = playing = false;
        }
        element.follow(pic);
    }

    void stop() {
        if (element.open()) pofito_video_stop(element.id());
        loading = prepared = playing = playWanted = false;
    }

    bool isPlaying() const { return playing || playWanted; }
    double duration() { return element.open() ? pofito_video_duration(element.id()) : 0; }
};

// ---------------------------------------------------------------------------------------------
// StreamingVideoPlayer

struct StreamingVideoPlayer::Impl : video::LivePlayer {
    using State = StreamingVideoPlayer::State;
    std::string address;
    PicturePtr pic = std::make_shared<Picture>();
    PageVideo element;
    State state = State::Idle;
    int plays = 0;

    Impl() { video::enlist(this); }
    ~Impl() override { video::delist(this); }

    void update() override {
        if (!element.open()) return;
        if (state == State::Loading || state == State::Playing) {
            switch (element.state()) {
                case Playing:
                    if (state == State::Loading) logLine("video: playing " + address);
                    state = State::Playing;
                    giveSize(*pic, pofito_video_width(element.id()), pofito_video_height(element.id()));
                    break;
                case Failed:
                    logLine("video: cannot play " + address + " (" + failureOf(element.id()) + ")");
                    state = State::Failed;
                    break;
                case Ended: state = State::Ended; break;
                default: break;
            }
        }
        element.follow(pic);
    }

    void play() {
        if (address.empty()) return;
        ++plays;
        state = State::Loading;
        // Only a web address plays in the page; with no network it cannot come, and the panel
        // says so at once. A network that is there but never answers keeps it Loading: the
        // panel's own wait bounds that.
        if (!videoLibraryAvailable() || !isWebAddress(address) || !element.id()) {
            logLine("video: cannot play " + address + " in this page");
            state = State::Failed;
            return;
        }
        if (!pofito_video_online()) {
            logLine("video: offline, " + address + " cannot be played");
            state = State::Failed;
            return;
        }
        pofito_video_stream(element.id(), address.c_str());
    }

    void stop() {
        if (element.open()) pofito_video_stop(element.id());
        state = State::Idle;
    }
};

#include "engine/platform/VideoPlayerMethods.inl"


// The page's <video> element is the video library here; a test may still make it absent.
bool videoLibraryAvailable() { return !libraryBlocked(); }
void setVideoLibraryBlocked(bool absent) { libraryBlocked() = absent; }

void finishVideoShutdowns() {}

}  // namespace engine
