#include "engine/core/App.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#if defined(__linux__)
#include <sys/prctl.h>
#endif

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

namespace {
struct Factory {
    int order;
    SystemFactory make;
};
std::vector<Factory>& factories() {
    static std::vector<Factory> f;
    return f;
}
}  // namespace

SystemRegistrar::SystemRegistrar(int order, SystemFactory f) { factories().push_back({order, std::move(f)}); }

App& App::get() {
    static App app;
    return app;
}

// With no display SDL falls back to a driver that opens an invisible window and would keep a
// core busy for nobody. Only a driver asked for by name (SDL_VIDEODRIVER) may be such a one.
static bool displayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logLine(std::string("no display: ") + SDL_GetError() + " (start it in a desktop session, or use --headless --script FILE)");
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    std::string d = driver ? driver : "";
    if ((d == "offscreen" || d == "dummy") && !(asked && d == asked)) {
        logLine("no display found (DISPLAY and WAYLAND_DISPLAY are not set); start it in a desktop session, or use "
                "--headless --script FILE");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

bool App::init(const AppConfig& cfg) {
    if (inited_) shutdown();
    cfg_ = cfg;
    setLogQuiet(cfg.quietLog);
    if (!cfg_.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(cfg_.dataDir, ec);
        if (ec) logLine("cannot create the data folder " + cfg_.dataDir + ": " + ec.message());
    }
    time() = Time{};
    input() = Input{};
    random().seed(cfg_.seed);
    if (!cfg_.headless) {
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        if (!displayAvailable()) return false;
#if defined(__linux__)
        // The frame's sleep should end when asked: the kernel's default slack lets it wake up to
        // 50 us late, which the pacing would have to spend yielding on every frame.
        prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
#endif
    }

    auto fs = factories();
    std::stable_sort(fs.begin(), fs.end(), [](const Factory& a, const Factory& b) { return a.order < b.order; });
    systems_.clear();
    for (auto& f : fs) systems_.push_back(f.make());
    for (auto& s : systems_) s->init(cfg_);

    inited_ = true;
    running_ = true;
    startSceneLoaded_ = cfg_.startScene.empty();
    if (SceneManager::exists(cfg_.entryScene)) scenes().loadNow(cfg_.entryScene);
    lastTicks_ = cfg_.headless ? 0 : double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
    return true;
}

void App::shutdown() {
    if (!inited_) return;
    scenes().clear();
    sequences().clear();
    for (auto it = systems_.rbegin(); it != systems_.rend(); ++it) (*it)->shutdown();
    systems_.clear();
    inited_ = false;
    running_ = false;
}

void App::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(e);
}

// Mouse positions come in window points; the frame is drawn in pixels (2 per point on many
// HiDPI screens), so positions are scaled to pixels.
static Vec2 inPixels(Uint32 windowID, float x, float y) {
    SDL_Window* w = SDL_GetWindowFromID(windowID);
    if (!w) return {x, y};
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetWindowSizeInPixels(w, &pw, &ph);
    SDL_GetWindowSize(w, &ww, &wh);
    if (ww <= 0 || wh <= 0 || pw <= 0 || ph <= 0) return {x, y};
    return {x * float(pw) / float(ww), y * float(ph) / float(wh)};
}

static void toggleFullscreen(SDL_Window* w) {
    if (!w) return;
    bool full = SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// SDL also reports every touch as a mouse event from SDL_TOUCH_MOUSEID; the finger events
// already carry it, so those mouse events are dropped (or each tap would count twice).
void App::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT)
                input().pointerDown(inPixels(e.button.windowID, float(e.button.x), float(e.button.y)), 0);
            if (e.button.button == SDL_BUTTON_X1) input().backKey();
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) input().pointerUp(0);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (e.motion.state & SDL_BUTTON_LMASK)
                input().pointerMove(inPixels(e.motion.windowID, float(e.motion.x), float(e.motion.y)), 0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = cfg_.width, h = cfg_.height;
            if (SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSizeInPixels(win, &w, &h);
            Vec2 p{e.tfinger.x * w, e.tfinger.y * h};
            int id = int(e.tfinger.fingerId % 1000) + 1;
            if (e.type == SDL_FINGERDOWN) input().pointerDown(p, id);
            else if (e.type == SDL_FINGERMOTION) input().pointerMove(p, id);
            else input().pointerUp(id);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            bool down = e.type == SDL_KEYDOWN;
            SDL_Keycode k = e.key.keysym.sym;
            if (down && !e.key.repeat && (k == SDLK_ESCAPE || k == SDLK_AC_BACK)) input().backKey();
            if (down && !e.key.repeat &&
                (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT))))
                toggleFullscreen(SDL_GetWindowFromID(e.key.windowID));
            static const std::pair<SDL_Keycode, Key> keys[] = {{SDLK_LEFT, Key::Left},   {SDLK_RIGHT, Key::Right},
                                                               {SDLK_UP, Key::Up},       {SDLK_DOWN, Key::Down},
                                                               {SDLK_SPACE, Key::Space}};
            if (!e.key.repeat)
                for (auto [code, key] : keys)
                    if (k == code) input().key(key, down);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input().setFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input().setFocus(true);
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                // A second report of the same going away (minimised, then hidden; or the page
                // and SDL both telling of a hidden tab) runs no second frame.
                if (!hidden_) hiddenSettled_ = false;
                hidden_ = true;
                input().setFocus(false);
            }
            if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_EXPOSED)
                hidden_ = false;
            break;
        // A phone's app life: going to the background is losing focus (sound and game time stop
        // as on focus loss), coming back is gaining it; the system may end the app at any time.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            if (!hidden_) hiddenSettled_ = false;
            hidden_ = true;
            input().setFocus(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            hidden_ = false;
            input().setFocus(true);
            break;
        case SDL_APP_TERMINATING: quit(); break;
        // A phone that pauses the app, or a driver that resets, loses textures and targets.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            for (auto& s : systems_) s->graphicsLost();
            break;
        case SDL_APP_LOWMEMORY: logLine("the system is low on memory"); break;
        default: break;
    }
}

void App::frame() {
    if (!inited_) return;
    if (beforeFrameHook) beforeFrameHook();

    double dt = cfg_.dt;
    if (!cfg_.headless) {
        pumpEvents();
        double now = double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
        dt = std::clamp(now - lastTicks_, 0.0, 0.1);
        lastTicks_ = now;
    }
    time().beginFrame(dt);

    // 1. input and focus
    std::vector<bool> focus = input().beginFrame();
    for (auto& s : systems_) s->beginFrame();
    for (bool has : focus)
        World::forEachComponent([&](Component& c) {
            if (c.activeAndEnabled()) c.Focus(has);
        });

    // 2. first calls of new components
    World::forEachComponent([](Component& c) {
        if (!c.started_ && c.activeAndEnabled()) {
            c.started_ = true;
            c.Started();
        }
    });

    // 3. physics steps
    int steps = time().takeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        time().setInFixedStep(true);
        World::forEachComponent([](Component& c) {
            if (c.started_ && c.activeAndEnabled()) c.FixedUpdate();
        });
        for (auto& s : systems_) s->physicsStep(Time::kFixedStep);
        time().setInFixedStep(false);
    }

    // 4. frame calls
    World::forEachComponent([](Component& c) {
        if (c.started_ && c.activeAndEnabled()) c.Update();
    });

    // 5. timed sequences, 6. late work, 7. drawing, 8. end of frame
    sequences().tickFrame();
    for (auto& s : systems_) s->lateUpdate();
    for (auto& s : systems_) s->draw();
    sequences().tickEndOfFrame();
    for (auto& s : systems_) s->afterDraw();

    // 9. removals and loads
    World::destroyRemoved();
    scenes().endOfFrame();

    if (!startSceneLoaded_) {
        // --scene: the entry scene's persistent objects exist now; replace it with the asked one.
        startSceneLoaded_ = true;
        Scene* entry = scenes().active();
        if (Scene* s = scenes().loadNow(cfg_.startScene, true)) {
            if (entry && entry != s) scenes().unload(entry);
        }
    }
}

bool App::turn() {
    if (cfg_.headless) {
        frame();
        return true;
    }
    if (hidden_ && !hiddenSettled_) {
        // One more frame hands the focus loss out (sound pauses, games pause) before the loop
        // stops running frames.
        hiddenSettled_ = true;
        frame();
        return true;
    }
    if (hidden_) {
        pumpEvents();
        if (hidden_) return false;
        // Back in view: the time away is no frame's time.
        lastTicks_ = double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
    }
    frame();
    return true;
}

bool App::step() {
    if (cfg_.headless) return turn();
    if (hidden_ && hiddenSettled_) {
        // Nobody sees the window: wait for it to come back without spending a core.
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 100)) handleEvent(e);
        if (hidden_) return false;
        lastTicks_ = double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
    }
    bool ran = turn();
    if (ran) waitForNextFrame();
    return ran;
}

double FramePacer::next(double now, double period) {
    double due = deadline_ + period;
    // the first frame, or one more than a whole period behind: a new row of deadlines from now
    if (deadline_ < 0 || now > due + period) due = now;
    deadline_ = due;
    return std::max(0.0, due - now);
}

void FramePacer::sleptLate(double late) {
    // The margin follows the wake-ups' 80th percentile (it steps up four times as far on a wake-up
    // later than it as it steps down on one earlier): four in five wake before the deadline and
    // yield the little left, the fifth begins its frame some tens of microseconds after it, which
    // nobody sees and which moves no later deadline. Following the latest ones instead would
    // spend the gap between a typical and a late wake-up yielding on every frame. It stays under
    // half a millisecond: on a core another process keeps busy, a yield hands the core over for
    // that process's whole time slice, while a thread that wakes from sleep is let in at once.
    constexpr double kStep = 0.000005;
    margin_ += std::min(late, 0.0004) > margin_ ? 4 * kStep : -kStep;
    margin_ = std::clamp(margin_, 0.00002, 0.0005);
}

static double nowSeconds() { return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency()); }

// The period of the display the game is shown on (60 a second when it does not say, or says
// something no display runs at); looked at again every few seconds, as the window may move.
double App::displayPeriod() {
    double now = nowSeconds();
    if (periodCheckedAt_ >= 0 && now - periodCheckedAt_ < 3.0) return period_;
    periodCheckedAt_ = now;
    int display = 0;
    if (SDL_Window* w = SDL_GetKeyboardFocus()) display = std::max(0, SDL_GetWindowDisplayIndex(w));
    SDL_DisplayMode mode{};
    int hz = SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    period_ = hz >= 30 && hz <= 240 ? 1.0 / hz : 1.0 / 60.0;
    return period_;
}

namespace {
// POFITO_FRAME_TIMES=FILE: the time each windowed frame began, one a line in seconds, written
// when the program ends (bench/window.sh reads them for frame rates and the slowest gaps).
struct FrameTimes {
    std::string file;
    std::vector<double> starts;
    FrameTimes() {
        if (const char* f = std::getenv("POFITO_FRAME_TIMES"); f && *f) {
            file = f;
            starts.reserve(1 << 16);
        }
    }
    ~FrameTimes() {
        if (file.empty()) return;
        if (FILE* out = std::fopen(file.c_str(), "w")) {
            for (double t : starts) std::fprintf(out, "%.6f\n", t);
            std::fclose(out);
        }
    }
};
FrameTimes& frameTimes() {
    static FrameTimes f;
    return f;
}
}  // namespace

void App::waitForNextFrame() {
    double period = displayPeriod();
    double wait = pacer_.next(nowSeconds(), period);
    double deadline = pacer_.deadline();
    if (double sleep = pacer_.sleepPart(wait); sleep > 0) {
        double before = nowSeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
        pacer_.sleptLate(nowSeconds() - before - sleep);
    }
    while (nowSeconds() < deadline) std::this_thread::yield();
    if (FrameTimes& ft = frameTimes(); !ft.file.empty() && ft.starts.size() < (1u << 20)) ft.starts.push_back(nowSeconds());
}

// --- assets ---

// Content is looked for, in order: POFITO_CONTENT; the installed share folder beside the program
// (<prefix>/games/pofito -> <prefix>/share/pofito-gezegenler, which holds both the authored and
// the generated content); and, for a program that runs where it was built (the game, the tests
// and the tools of a developer's build tree), the source's content and the generated folders.
// An installed program never reads the build machine's folders, and a player's build does not
// even know them (POFITO_BUILD_DIR is left undefined, so its binary is the same in any folder).
static std::vector<std::string> assetRoots() {
    namespace fs = std::filesystem;
    std::vector<std::string> roots;
    if (const char* env = std::getenv("POFITO_CONTENT"); env && *env) roots.push_back(env);
    std::error_code ec;
    fs::path programDir;
    if (char* base = SDL_GetBasePath()) {
        programDir = fs::weakly_canonical(base, ec);
        SDL_free(base);
    }
    fs::path share;
    if (!programDir.empty()) {
        share = programDir / ".." / "share" / "pofito-gezegenler";
        if (fs::is_directory(share, ec)) roots.push_back(fs::weakly_canonical(share, ec).string());
    }
#if defined(POFITO_BUILD_DIR)
    fs::path buildDir = fs::weakly_canonical(POFITO_BUILD_DIR, ec);
    bool inBuildTree = programDir.empty() || programDir == buildDir ||
                       std::mismatch(buildDir.begin(), buildDir.end(), programDir.begin(), programDir.end()).first ==
                           buildDir.end();
    if (inBuildTree || roots.empty()) {
        roots.push_back(POFITO_GENERATED_DIR);
        roots.push_back(POFITO_CONTENT_DIR);
    }
#endif
    // Nowhere to look: every file is then simply missing (and said so), never a crash.
    if (roots.empty()) roots.push_back(share.empty() ? std::string("share/pofito-gezegenler") : share.string());
    return roots;
}

std::string assetPath(const std::string& relative) {
    static const std::vector<std::string> roots = assetRoots();
    for (auto& r : roots) {
        std::filesystem::path p = std::filesystem::path(r) / relative;
        std::error_code ec;
        if (std::filesystem::exists(p, ec)) return p.string();
    }
    return (std::filesystem::path(roots.back()) / relative).string();
}

bool assetExists(const std::string& relative) {
    std::error_code ec;
    return std::filesystem::exists(assetPath(relative), ec);
}

}  // namespace engine
