// Time to draw one headless frame of a busy scene: 200 sprites, 10 finished lines of 2,000
// points, 20 world labels and 3 particle effects.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Particles.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

using namespace engine;

namespace {

void buildBusyScene(Scene&) {
    World::create("MainCamera")->add<Camera>();
    const char* planets[] = {"art/planets/mars.svg", "art/planets/jupiter.svg", "art/planets/dunya.svg",
                             "art/planets/ay.svg", "art/effects/yildizcik.svg"};
    for (int i = 0; i < 200; ++i) {
        Object* o = World::create("sprite");
        o->localPosition = {-8.f + (i % 20) * 0.85f, -4.5f + (i / 20) * 0.95f, float(i % 7)};
        auto& s = o->add<SpriteRenderer>(Sprite{planets[i % 5]});
        s.size = {0.8f, 0.8f};
        s.orderInLayer = i % 3;
    }
    for (int k = 0; k < 10; ++k) {
        Object* o = World::create("line");
        auto& l = o->add<LineRenderer>();
        std::vector<Vec3> pts;
        for (int i = 0; i < 2000; ++i) {
            float x = -8.f + 16.f * i / 1999.f;
            pts.push_back({x, -4.f + k * 0.8f + 0.3f * std::sin(x * 4.f + k), 0});
        }
        l.setPoints(std::move(pts));
        l.widthStart = 0.05f;
        l.widthEnd = 0.15f;
        l.colorStart = Color::rgb(0xff595e);
        l.colorEnd = Color::rgb(0x1982c4);
        l.capVertices = 6;
    }
    for (int i = 0; i < 20; ++i) {
        Object* o = World::create("label");
        o->localPosition = {-6.f + (i % 4) * 4.f, -4.f + (i / 4) * 2.f, 0};
        auto& t = o->add<TextLabel>("Güneş Işık " + std::to_string(i), 0.4f);
        t.outlineWidth = 0.03f;
    }
    for (int i = 0; i < 3; ++i) {
        Object* o = World::create("effect");
        o->localPosition = {-5.f + i * 5.f, 0, 0};
        auto& p = o->add<ParticleSystem>();
        p.emissionRate = 60;
        p.spread = 180;
        p.startLifetime = {1.f, 2.f};
    }
}

void BM_DrawBusyFrame(benchmark::State& state) {
    SceneManager::registerBuilder("RenderBench", buildBusyScene);
    AppConfig cfg;
    cfg.headless = true;
    cfg.entryScene = "RenderBench";
    cfg.quietLog = true;
    App::get().init(cfg);
    RenderSystem::get()->setLazyHeadless(false);        // draw every frame: that is what is measured
    for (int i = 0; i < 60; ++i) App::get().frame();   // pictures rasterised, effects running
    for (auto _ : state) App::get().frame();
    state.counters["graphics"] = RenderSystem::get() ? RenderSystem::get()->lastDrawCount() : 0;
    App::get().shutdown();
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
