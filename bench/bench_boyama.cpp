// The colouring game's frame while a finger paints: on an empty picture, on one that already
// holds 300 finished strokes of 300 points (baked into the paint layer, as the game does), and
// the same 300 strokes left as lines (what baking saves). The goal: painted strokes cost
// nothing per frame, so the second stays within 1.5x of the first.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "engine/core/App.h"
#include "engine/core/Input.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/render/BakedLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSystem.h"
#include "games/creative/colouring/BoyamaOyunuYonetim.h"
#include "games/creative/colouring/Cizgi.h"
#include "games/creative/colouring/Renk.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace {

BoyamaOyunuYonetim* ac(const std::string& dir) {
    std::filesystem::create_directories(dir);
    prefs().open(dir);
    prefs().setString(tercih::BoyamaOyunuAnlatim, tercih::Anlatildi);
    AppConfig cfg;
    cfg.headless = true;
    cfg.dataDir = dir;
    cfg.entryScene = "BoyamaOyunuYonetim";
    cfg.quietLog = true;
    App::get().init(cfg);
    RenderSystem::get()->setLazyHeadless(false);   // draw every frame: that is what is measured
    for (int i = 0; i < 30; ++i) App::get().frame();
    auto* m = World::findComponent<BoyamaOyunuYonetim>();
    if (m) m->RenkSec(m->kalemler[0]->get<Renk>());
    return m;
}

// 300 strokes of 300 points scribbled over the picture, made the way a finger makes them.
void boya(BoyamaOyunuYonetim& m, bool pisir) {
    Vec3 c = m.cizimAlani->position();
    for (int s = 0; s < 300; ++s) {
        Object* o = World::copy(*m.cizgiSablonu, m.parent);
        auto* z = o->get<Cizgi>();
        float y0 = c.y - 3.f + 6.f * float(s) / 299.f;
        for (int i = 0; i < 300; ++i) {
            float t = float(i) / 299.f;
            z->CizgiyiGuncelle({c.x - 3.f + 6.f * t, y0 + 0.4f * std::sin(t * 40.f + float(s)), 1});
        }
        if (pisir) m.boyaKatmani->bake(*o->get<LineRenderer>());
    }
    App::get().frame();
}

// One frame with the finger moving on a small circle, a new stroke every 120 frames.
void parmakKaresi(int k) {
    Camera* cam = Camera::main();
    Vec2 w{1.5f * std::cos(float(k) * 0.1f), -0.2f + 1.5f * std::sin(float(k) * 0.1f)};
    Vec2 s = cam->worldToScreen(w);
    if (k % 120 == 0) input().pointerDown(s, 0);
    else if (k % 120 == 119) input().pointerUp(0);
    else input().pointerMove(s, 0);
    App::get().frame();
}

void calistir(benchmark::State& state, int hal) {
    std::string dir = (std::filesystem::temp_directory_path() / "pofito-bench-boyama").string();
    BoyamaOyunuYonetim* m = ac(dir);
    if (!m) {
        state.SkipWithError("no colouring scene");
        App::get().shutdown();
        return;
    }
    if (hal > 0) boya(*m, hal == 1);
    int k = 0;
    for (auto _ : state) parmakKaresi(k++);
    state.counters["strokes"] = double(m->parent->children().size());
    App::get().shutdown();
    prefs().close();
    std::filesystem::remove_all(dir);
}

void BM_BoyamaBosResim(benchmark::State& s) { calistir(s, 0); }
void BM_Boyama300CizgiPismis(benchmark::State& s) { calistir(s, 1); }
void BM_Boyama300CizgiPismemis(benchmark::State& s) { calistir(s, 2); }
BENCHMARK(BM_BoyamaBosResim)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Boyama300CizgiPismis)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Boyama300CizgiPismemis)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
