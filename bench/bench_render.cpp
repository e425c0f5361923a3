// Time to draw one headless frame (SDL's software renderer, 1280x720) of a busy scene: 200
// sprites, 10 finished lines of 2,000 points, 20 world labels and 3 particle effects; and the
// same kinds of graphic alone, by count (and a line's length), with the cost of one item
// ("per_item": the frame's time over the count, so at small counts it carries the frame's own
// cost of clearing the screen; "frame_only" is that cost with nothing drawn). The sprite
// benchmarks draw every frame whole, as a frame that changes everywhere would be: a still
// frame is not drawn again, which would leave only the listing of its sprites to measure.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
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

void runFrames(benchmark::State& state, const char* scene, double items, bool whole = false) {
    AppConfig cfg;
    cfg.headless = true;
    cfg.entryScene = scene;
    cfg.quietLog = true;
    App::get().init(cfg);
    RenderSystem::get()->setLazyHeadless(false);        // draw every frame: that is what is measured
    RenderSystem::get()->setFullRedraw(whole);
    for (int i = 0; i < 60; ++i) App::get().frame();   // pictures rasterised, effects running
    for (auto _ : state) App::get().frame();
    state.counters["graphics"] = RenderSystem::get() ? RenderSystem::get()->lastDrawCount() : 0;
    if (items > 0)
        state.counters["per_item"] =
            benchmark::Counter(items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    App::get().shutdown();
}

void BM_DrawBusyFrame(benchmark::State& state) {
    SceneManager::registerBuilder("RenderBench", buildBusyScene);
    runFrames(state, "RenderBench", 0);
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond);

// --- one kind of graphic at a time ---

int gCount = 0, gLength = 0;

void cameraOnly() { World::create("MainCamera")->add<Camera>(); }

void BM_DrawNothing(benchmark::State& state) {
    SceneManager::registerBuilder("RenderBenchBos", [](Scene&) { cameraOnly(); });
    runFrames(state, "RenderBenchBos", 0);
}
BENCHMARK(BM_DrawNothing)->Name("BM_Draw/frame_only")->Unit(benchmark::kMillisecond);

void BM_DrawSprites(benchmark::State& state) {
    gCount = int(state.range(0));
    SceneManager::registerBuilder("RenderBenchSprites", [](Scene&) {
        cameraOnly();
        const char* pics[] = {"art/planets/mars.svg", "art/planets/jupiter.svg", "art/planets/dunya.svg",
                              "art/planets/ay.svg", "art/effects/yildizcik.svg"};
        for (int i = 0; i < gCount; ++i) {
            Object* o = World::create("sprite");
            o->localPosition = {-8.f + (i % 20) * 0.85f, -4.5f + (i / 20 % 10) * 0.95f, float(i % 7)};
            o->add<SpriteRenderer>(Sprite{pics[i % 5]}).size = {0.8f, 0.8f};
        }
    });
    runFrames(state, "RenderBenchSprites", gCount, true);
}
BENCHMARK(BM_DrawSprites)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Turns its object by a quarter turn a second of game time.
class KeepsTurning : public Comp<KeepsTurning> {
public:
    void Update() override { object().localRotation += 90.f * time().delta(); }
};

bool gTurning = false;

void turnedSprites(Scene&) {
    cameraOnly();
    for (int i = 0; i < gCount; ++i) {
        Object* o = World::create("sprite");
        o->localPosition = {-8.f + (i % 20) * 0.85f, -4.5f + (i / 20 % 10) * 0.95f, 0};
        o->localRotation = 17.f + float(i);
        o->add<SpriteRenderer>(Sprite{"art/planets/mars.svg"}).size = {0.8f, 0.8f};
        if (gTurning) o->add<KeepsTurning>();
    }
}

// Sprites that are turned (each at its own angle, held): copied from their turned rasters.
void BM_DrawTurnedSprites(benchmark::State& state) {
    gCount = int(state.range(0));
    gTurning = false;
    SceneManager::registerBuilder("RenderBenchTurned", turnedSprites);
    runFrames(state, "RenderBenchTurned", gCount, true);
}
BENCHMARK(BM_DrawTurnedSprites)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Sprites that keep turning, each from its own angle: a new turn every frame.
void BM_DrawTurningSprites(benchmark::State& state) {
    gCount = int(state.range(0));
    gTurning = true;
    SceneManager::registerBuilder("RenderBenchTurning", turnedSprites);
    runFrames(state, "RenderBenchTurning", gCount, true);
}
BENCHMARK(BM_DrawTurningSprites)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Finished lines across the screen: count, points each.
void BM_DrawLines(benchmark::State& state) {
    gCount = int(state.range(0));
    gLength = int(state.range(1));
    SceneManager::registerBuilder("RenderBenchLines", [](Scene&) {
        cameraOnly();
        for (int k = 0; k < gCount; ++k) {
            auto& l = World::create("line")->add<LineRenderer>();
            std::vector<Vec3> pts;
            for (int i = 0; i < gLength; ++i) {
                float x = -8.f + 16.f * float(i) / float(std::max(gLength - 1, 1));
                pts.push_back({x, -4.f + float(k % 10) * 0.8f + 0.3f * std::sin(x * 4.f + float(k)), 0});
            }
            l.setPoints(std::move(pts));
            l.widthStart = 0.05f;
            l.widthEnd = 0.15f;
            l.colorStart = Color::rgb(0xff595e);
            l.colorEnd = Color::rgb(0x1982c4);
            l.capVertices = 6;
        }
    });
    runFrames(state, "RenderBenchLines", gCount);
}
BENCHMARK(BM_DrawLines)->Args({1, 2000})->Args({10, 2000})->Args({10, 200})->Args({10, 20000})->Unit(benchmark::kMillisecond);

void BM_DrawLabels(benchmark::State& state) {
    gCount = int(state.range(0));
    SceneManager::registerBuilder("RenderBenchLabels", [](Scene&) {
        cameraOnly();
        for (int i = 0; i < gCount; ++i) {
            Object* o = World::create("label");
            o->localPosition = {-6.f + (i % 4) * 4.f, -4.f + (i / 4 % 5) * 2.f, 0};
            o->add<TextLabel>("Güneş Işık " + std::to_string(i), 0.4f).outlineWidth = 0.03f;
        }
    });
    runFrames(state, "RenderBenchLabels", gCount);
}
BENCHMARK(BM_DrawLabels)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DrawParticleSystems(benchmark::State& state) {
    gCount = int(state.range(0));
    SceneManager::registerBuilder("RenderBenchParticles", [](Scene&) {
        cameraOnly();
        for (int i = 0; i < gCount; ++i) {
            Object* o = World::create("effect");
            o->localPosition = {-6.f + (i % 5) * 3.f, -3.f + (i / 5 % 3) * 3.f, 0};
            auto& p = o->add<ParticleSystem>();
            p.emissionRate = 60;
            p.spread = 180;
            p.startLifetime = {1.f, 2.f};
        }
    });
    runFrames(state, "RenderBenchParticles", gCount);
}
BENCHMARK(BM_DrawParticleSystems)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
