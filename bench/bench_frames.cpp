// The cost of a whole frame (game, drawing with SDL's software renderer at 1280x720) of the
// menu and of the fire-dodge game: a frame must stay under 16.7 ms on one core for 60 frames a
// second. Headless draws into a surface with the same software renderer a window without a
// graphics device uses. Each frame is drawn only where it changed, as the game draws it; the
// `Full` ones draw every frame whole (--full-redraw), and `BM_FrameStill` is the colouring game
// at rest, where nothing moves. `BM_FrameJigsawDrag` and `BM_FrameMemoryCards` are frames of
// play: a jigsaw piece held and moved round and round, and memory cards turned two at a time.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "engine/automation/Driver.h"
#include "engine/automation/Session.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "games/creative/jigsaw/YapBozOyunuYonetim.h"
#include "games/creative/memory/HafizaOyunuYonetim.h"

namespace {

// What drawing a run showed: graphics listed in the last frame and the share of the screen's
// pixels drawn a frame, over the whole run.
void drawnCounters(benchmark::State& state) {
    engine::RenderSystem* rs = engine::RenderSystem::get();
    state.counters["graphics"] = rs->lastDrawCount();
    const auto& n = rs->frameCounts();
    const double frames = double(n.full + n.partial + n.skipped);
    state.counters["drawn_share"] = frames > 0 ? double(n.pixels) / frames / (1280.0 * 720.0) : 0;
}

// A headless session with every frame drawn, its store in a fresh folder, started in `scene`
// (the entry scene when null), with these narrations told before.
engine::RenderSystem* startDrawing(const char* folder, const char* scene, std::initializer_list<std::string> told) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / folder;
    fs::remove_all(dir);
    engine::AppConfig cfg;
    cfg.headless = true;
    cfg.dataDir = dir.string();
    cfg.quietLog = true;
    if (scene) cfg.startScene = scene;
    engine::automation::startSession(cfg);
    for (const std::string& key : told) engine::prefs().setString(key, "Anlatıldı");
    engine::RenderSystem* rs = engine::RenderSystem::get();
    rs->setLazyHeadless(false);
    return rs;
}

void sceneFrames(benchmark::State& state, const char* scene, bool full = false) {
    // straight to play: the narration that explains the game has been told before
    engine::RenderSystem* rs = startDrawing("pofito-bench-frames", scene, {"AtestenKacmaOyunuAnlatım", "BoyamaOyunuAnlatım"});
    rs->setFullRedraw(full);
    for (int i = 0; i < 240; ++i) engine::App::get().frame();   // pictures made, play under way
    for (auto _ : state) engine::App::get().frame();
    drawnCounters(state);
    engine::automation::endSession();
}

// A game on Mars played frame by frame: `move` is called before each frame with the frame's
// number, once its narration (told before) is skipped and its first 4 s are over.
void playFrames(benchmark::State& state, const char* scene, const std::string& told,
                const std::function<void(engine::automation::Driver&, int)>& move) {
    startDrawing("pofito-bench-play", nullptr, {"MARS" + told});
    engine::automation::Driver d;
    if (!d.setPlanet("MARS").ok() || !d.loadScene(scene).ok() || !d.waitScene(scene, 10).ok()) {
        state.SkipWithError("the scene did not load");
        engine::automation::endSession();
        return;
    }
    d.wait(4.0);   // pictures made, pieces scattered
    int frame = 0;
    for (auto _ : state) {
        move(d, frame++);
        engine::App::get().frame();
    }
    drawnCounters(state);
    engine::automation::endSession();
}

engine::Vec2 onScreen(engine::Vec3 world) { return engine::Camera::main()->worldToScreen({world.x, world.y}); }

void BM_FrameJigsawDrag(benchmark::State& state) {
    engine::Vec2 held;
    playFrames(state, "YapBozOyunuYonetim", "DinleAnlatım", [&](engine::automation::Driver&, int f) {
        // a piece picked up, moved round a circle for 4 s, let go (it flies back) and the next
        constexpr int kHold = 240;
        auto* m = engine::World::findComponent<YapBozOyunuYonetim>();
        if (!m || m->_parcalar.empty()) return;
        const int step = f % (kHold + 60);
        if (step == 0) {
            held = onScreen(m->_parcalar[size_t(f / (kHold + 60)) % m->_parcalar.size()]->position());
            engine::input().pointerDown(held, 0);
        } else if (step < kHold) {
            const float a = float(step) * 0.05f;
            engine::input().pointerMove(held + engine::Vec2{std::cos(a) * 150.f, std::sin(a) * 100.f}, 0);
        } else if (step == kHold) {
            engine::input().pointerUp(0);
        }
    });
}

void BM_FrameMemoryCards(benchmark::State& state) {
    bool down = false;
    playFrames(state, "HafizaOyunuYonetim", "SöyleAnlatım", [&](engine::automation::Driver& d, int f) {
        // every 1.5 s two cards of the board in play pressed, 0.2 s apart
        auto* m = engine::World::findComponent<HafizaOyunuYonetim>();
        if (!m) return;
        const auto& kartlar = m->tur == 16 ? m->grup16kartlar : m->tur == 8 ? m->grup8kartlar : m->grup4kartlar;
        if (kartlar.empty()) return;
        const int step = f % 90, round = f / 90;
        if (down) {   // a press lasts one frame
            engine::input().pointerUp(0);
            down = false;
        }
        if (step == 0 || step == 12) {
            const size_t i = size_t(round * 3 + (step ? 1 : 0)) % kartlar.size();
            if (auto at = d.resolve(kartlar[i]->name)) {
                engine::input().pointerDown(*at, 0);
                down = true;
            }
        }
    });
}

void BM_FrameMenu(benchmark::State& state) { sceneFrames(state, nullptr); }
void BM_FrameFireDodge(benchmark::State& state) { sceneFrames(state, "AtestenKacmaOyunu"); }
void BM_FrameMenuFull(benchmark::State& state) { sceneFrames(state, nullptr, true); }
void BM_FrameFireDodgeFull(benchmark::State& state) { sceneFrames(state, "AtestenKacmaOyunu", true); }
void BM_FrameStill(benchmark::State& state) { sceneFrames(state, "BoyamaOyunuYonetim"); }
BENCHMARK(BM_FrameMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMenuFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameFireDodge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameFireDodgeFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameStill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameJigsawDrag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameMemoryCards)->Unit(benchmark::kMillisecond);

}  // namespace
