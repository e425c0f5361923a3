// The cost of a whole frame (game, drawing with SDL's software renderer at 1280x720) of the
// menu and of the fire-dodge game: a frame must stay under 16.7 ms on one core for 60 frames a
// second. Headless draws into a surface with the same software renderer a window without a
// graphics device uses.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/automation/Session.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"

namespace {

void sceneFrames(benchmark::State& state, const char* scene) {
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
    engine::RenderSystem::get()->setLazyHeadless(false);
    for (int i = 0; i < 240; ++i) engine::App::get().frame();   // pictures made, play under way
    for (auto _ : state) engine::App::get().frame();
    state.counters["graphics"] = engine::RenderSystem::get()->lastDrawCount();
    engine::automation::endSession();
}

void BM_FrameMenu(benchmark::State& state) { sceneFrames(state, nullptr); }
void BM_FrameFireDodge(benchmark::State& state) { sceneFrames(state, "AtestenKacmaOyunu"); }
BENCHMARK(BM_FrameMenu)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameFireDodge)->Unit(benchmark::kMillisecond);

}  // namespace
