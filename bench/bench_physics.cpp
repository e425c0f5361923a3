// The wall time of one physics step of 0.02 s (syncing the bodies with their objects, the Box2D
// step, writing the positions back and delivering the contacts): boxes and balls falling onto
// the ground and piling up, the same pile at rest, and the rock game's rover. The piles come in
// 10, 100 and 1,000 bodies, with the cost of one body ("per_body": the step's time over the
// count), so that how the cost grows with the count shows. Building the scenes and restarting
// the app are not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Prefs.h"
#include "games/action/rover/MarsAracKontrol.h"
#include "games/action/rover/TasFabrikasi.h"
#include "games/action/rover/TasToplamaOyunuKontrol.h"

using namespace engine;

ENGINE_SCENE("FizikOlcumSahnesi", [](Scene&) {});

namespace {

struct Counter : Comp<Counter> {
    int contacts = 0;
    void ContactBegin(const Contact&) override { ++contacts; }
};

// Rows of boxes and balls in a box 40 wide: ten to a row, more for a bigger pile (about as many
// rows as columns, up to 32 columns), centred. The walls keep a big pile from spilling over the
// ends, where it would fall for ever and never come to rest.
std::vector<Rigidbody2D*> buildPile(int bodies) {
    Object* ground = World::create("zemin");
    ground->add<BoxCollider2D>().size = {40, 1};
    for (float side : {-1.f, 1.f}) {
        Object* wall = World::create("duvar");
        wall->localPosition = {side * 20.5f, 30, 0};
        wall->add<BoxCollider2D>().size = {1, 60};
    }
    int columns = std::clamp(int(std::sqrt(float(bodies))), 10, 32);
    std::vector<Rigidbody2D*> out;
    for (int i = 0; i < bodies; ++i) {
        Object* o = World::create("kutu");
        float x = (float(i % columns) - 0.5f * float(columns - 1)) * 1.1f;
        o->localPosition = {x, 1.f + float(i / columns) * 1.2f, 0};
        out.push_back(&o->add<Rigidbody2D>());
        if (i % 2) o->add<CircleCollider2D>().radius = 0.5f;
        else o->add<BoxCollider2D>();
        o->add<Counter>();
    }
    return out;
}

int awake(const std::vector<Rigidbody2D*>& bodies) {
    int n = 0;
    for (const Rigidbody2D* b : bodies) n += b->isAwake();
    return n;
}

void perBody(benchmark::State& state) {
    state.counters["per_body"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void startApp() {
    AppConfig cfg;
    cfg.headless = true;
    cfg.entryScene = "";
    cfg.quietLog = true;
    App::get().init(cfg);
    scenes().loadNow("FizikOlcumSahnesi");
}

// Steps of a pile that is still falling and settling (the first seconds).
void BM_PhysicsStepFallingPile(benchmark::State& state) {
    startApp();
    buildPile(int(state.range(0)));
    // The app's physics system: a restart below destroys it and makes a new one, so it is
    // looked up again after each restart, never kept across one.
    PhysicsSystem* p = &physics();
    int steps = 0;
    for (auto _ : state) {
        p->physicsStep(Time::kFixedStep);
        if (++steps == 150) {   // keep measuring motion, not a pile at rest
            state.PauseTiming();
            App::get().shutdown();
            startApp();
            buildPile(int(state.range(0)));
            p = &physics();
            steps = 0;
            state.ResumeTiming();
        }
    }
    perBody(state);
    App::get().shutdown();
}
BENCHMARK(BM_PhysicsStepFallingPile)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Steps of the pile once it has come to rest: every body asleep (1,000 take about 30 s of game
// time to settle; "awake" counts those that had not when the measuring began).
void BM_PhysicsStepRestingPile(benchmark::State& state) {
    startApp();
    std::vector<Rigidbody2D*> bodies = buildPile(int(state.range(0)));
    PhysicsSystem& p = physics();
    for (int i = 0; i < 500 || (i < 5000 && awake(bodies) > 0); ++i) p.physicsStep(Time::kFixedStep);
    state.counters["awake"] = awake(bodies);
    for (auto _ : state) p.physicsStep(Time::kFixedStep);
    perBody(state);
    App::get().shutdown();
}
BENCHMARK(BM_PhysicsStepRestingPile)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The rock game's rover driving over its hills at full speed: body, four sprung wheels on
// motors, the three arm segments and the hook, with 30 rocks about (on the ground ahead and
// in the bay), in the game's own scene (61 ground tiles).
namespace {

void BM_PhysicsStepRoverWith30Rocks(benchmark::State& state) {
    AppConfig cfg;
    cfg.headless = true;
    cfg.entryScene = "";
    cfg.quietLog = true;
    App::get().init(cfg);
    prefs().setString("TaşToplamaOyunuAnlatım", "Anlatıldı");
    scenes().loadNow("TasToplamaOyunuKontrol");
    for (int i = 0; i < 10; ++i) App::get().frame();
    auto* m = World::findComponent<TasToplamaOyunuKontrol>();
    MarsAracKontrol* rover = m ? m->rover() : nullptr;
    if (!m || !rover) {
        state.SkipWithError("no rock game scene");
        App::get().shutdown();
        return;
    }
    // 30 rocks: strewn along the track ahead, and six in the bay
    TasFabrikasi* tf = m->tasFabrikasi;
    while (int(tf->doganlar.size()) < 30) tf->Dogur();
    for (size_t i = 0; i < tf->doganlar.size(); ++i) {
        Object* o = tf->doganlar[i];
        Vec2 p = i < 6 ? rover->object().worldMatrix().apply({-1.6f + 0.3f * float(i), 1.2f})
                       : Vec2{rover->object().position().x + 3.f + 1.5f * float(i), 4.f};
        o->setPosition({p.x, p.y, 0});
    }
    m->bitti = true;   // keeps the counting (and a win or a loss) out of the measurement
    rover->SagBasildi();
    rover->hiz = rover->maxHiz;
    PhysicsSystem& p = physics();
    for (int i = 0; i < 100; ++i) App::get().frame();   // rocks settle, the rover rolls
    for (auto _ : state) {
        p.physicsStep(Time::kFixedStep);
    }
    App::get().shutdown();
}
BENCHMARK(BM_PhysicsStepRoverWith30Rocks)->Unit(benchmark::kMicrosecond);

}  // namespace
