// The cost of a whole frame (game, drawing with SDL's software renderer at 1280x720) of the
// menu and of the fire-dodge game: a frame must stay under 16.7 ms on one core for 60 frames a
// second. Headless draws into a surface with the same software renderer a window without a
// graphics device uses. Each frame is drawn only where it changed, as the game draws it; the
// `Full` ones draw every frame whole (--full-redraw), and `BM_FrameStill` is the colouring game
// at rest, where nothing moves.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/automation/Session.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"

namespace {

void sceneFrames(benchmark::State& state, const char* scene, bool full = false) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "pofito-bench-frames";
    fs::remove_all(dir);
    engine::AppConfig cfg;
    cfg.headless = true;
    cfg.dataDir = dir.string();
    cfg.quietLog = true;
    if (scene) cfg.startScene = scene;
    engine::automation::startSession(cfg);
    // straight to play: the narration that explains the game has been told before
    engine::prefs().setString("AtestenKacmaOyunuAnlatım", "Anlatıldı");
    engine::prefs().setString("BoyamaOyunuAnlatım", "Anlatıldı");
    engine::RenderSystem* rs = engine::RenderSystem::get();
    rs->setLazyHeadless(false);
    rs->setFullRedraw(full);
    for (int i = 0; i < 240; ++i) engine::App::get().frame();   // pictures made, play under way
    for (auto _ : state) engine::App::get().frame();
    state.counters["graphics"] = rs->lastDrawCount();
    const auto& n = rs->frameCounts();
    const double frames = double(n.full + n.partial + n.skipped);
    // the share of the screen's pixels drawn a frame, over the whole run
    state.counters["drawn_share"] = frames > 0 ? double(n.pixels) / frames / (1280.0 * 720.0) : 0;
    engine::automation::endSession();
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

}  // namespace
