#include "engine/core/App.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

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
    if (!cfg_.headless) SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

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

// SDL also reports every touch as a mouse event from SDL_TOUCH_MOUSEID; the finger events
// already carry it, so those mouse events are dropped (or each tap would count twice).
void App::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit(); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) input().pointerDown({float(e.button.x), float(e.button.y)}, 0);
            if (e.button.button == SDL_BUTTON_X1) input().backKey();
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) input().pointerUp(0);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            if (e.motion.state & SDL_BUTTON_LMASK) input().pointerMove({float(e.motion.x), float(e.motion.y)}, 0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int w = cfg_.width, h = cfg_.height;
            if (SDL_Window* win = SDL_GetWindowFromID(e.tfinger.windowID)) SDL_GetWindowSize(win, &w, &h);
            Vec2 p{e.tfinger.x * w, e.tfinger.y * h};
            int id = int(e.tfinger.fingerId % 1000) + 1;
            if (e.type == SDL_FINGERDOWN) input().pointerDown(p, id);
            else if (e.type == SDL_FINGERMOTION) input().pointerMove(p, id);
            else input().pointerUp(id);
            break;
        }
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) input().backKey();
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input().setFocus(false);
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input().setFocus(true);
            break;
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

void App::run() {
    while (running_) {
        uint64_t start = cfg_.headless ? 0 : SDL_GetPerformanceCounter();
        frame();
        if (!cfg_.headless) {
            // Without vsync, keep to about 60 frames a second.
            double spent = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
            if (spent < 1.0 / 60.0) SDL_Delay(Uint32((1.0 / 60.0 - spent) * 1000.0));
        }
    }
}

// --- assets ---

// Content is looked for, in order: POFITO_CONTENT; the installed share folder beside the program
// (<prefix>/bin/pofito -> <prefix>/share/pofito-gezegenler, which holds both the authored and the
// generated content); the build tree a developer built in.
static std::vector<std::string> assetRoots() {
    std::vector<std::string> roots;
    if (const char* env = std::getenv("POFITO_CONTENT"); env && *env) roots.push_back(env);
    if (char* base = SDL_GetBasePath()) {
        std::filesystem::path share = std::filesystem::path(base) / ".." / "share" / "pofito-gezegenler";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(share, ec)) roots.push_back(std::filesystem::weakly_canonical(share, ec).string());
    }
    roots.push_back(POFITO_GENERATED_DIR);
    roots.push_back(POFITO_CONTENT_DIR);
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
