// How much faster than real time a headless game runs: one minute of play in fire-dodge (3600
// frames of 1/60 s, timed from the frame play starts, with its narration already told so none
// of the minute is spent listening), the ship left alone so fireballs keep coming and hitting
// it. Reported: the wall time of the minute and `times_real_time` (60 s over that wall time).
// Loading the scene and starting the app are not part of the measure.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/automation/Session.h"
#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/platform/Prefs.h"
#include "shell/Sabitler.h"

static void HeadlessMinuteOfPlay(benchmark::State& state) {
    namespace fs = std::filesystem;
    if (!engine::SceneManager::exists("AtestenKacmaOyunu")) {
        state.SkipWithError("fire-dodge is not in the game");
        return;
    }
    const fs::path dir = fs::temp_directory_path() / "pofito-bench-headless";
    double factor = 0;
    bool oynaniyor = false;
    for (auto _ : state) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        {
            // A child who has heard the narration before: play starts at once.
            engine::Prefs kayit;
            if (!kayit.open(dir.string())) {
                state.SkipWithError("cannot open the store");
                return;
            }
            kayit.setString(tercih::AtestenKacmaOyunuAnlatim, tercih::Anlatildi);
        }
        engine::AppConfig cfg;
        cfg.headless = true;
        cfg.dataDir = dir.string();
        cfg.quietLog = true;
        cfg.startScene = "AtestenKacmaOyunu";
        engine::automation::startSession(cfg);
        for (int i = 0; i < 600 && ekran::Oku() != ekran::Oyun; ++i) engine::App::get().frame();
        if (ekran::Oku() != ekran::Oyun) {
            engine::automation::endSession();
            state.SkipWithError("play never started");
            return;
        }
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 3600; ++i) engine::App::get().frame();
        double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        oynaniyor = ekran::Oku() == ekran::Oyun;
        engine::automation::endSession();
        factor = 60.0 / secs;
        state.SetIterationTime(secs);
    }
    state.counters["times_real_time"] = factor;
    state.counters["still_playing_at_the_end"] = oynaniyor ? 1 : 0;
}
BENCHMARK(HeadlessMinuteOfPlay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
