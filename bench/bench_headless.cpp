// How much faster than real time a headless game runs: one minute of play (60 s of game time
// at 60 frames a second) in the first mini-game, or the entry scene when that is missing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/automation/Session.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"

static void HeadlessMinuteOfPlay(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "pofito-bench-headless";
    double factor = 0;
    for (auto _ : state) {
        fs::remove_all(dir);
        engine::AppConfig cfg;
        cfg.headless = true;
        cfg.dataDir = dir.string();
        cfg.quietLog = true;
        if (engine::SceneManager::exists("AtestenKacmaOyunu")) cfg.startScene = "AtestenKacmaOyunu";
        engine::automation::startSession(cfg);
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 3600; ++i) engine::App::get().frame();
        double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        engine::automation::endSession();
        factor = 60.0 / secs;
        state.SetIterationTime(secs);
    }
    state.counters["times_real_time"] = factor;
}
BENCHMARK(HeadlessMinuteOfPlay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
