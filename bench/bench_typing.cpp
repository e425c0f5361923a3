// CPU per typed letter of a long narration (the fire-dodge game's, the longest): a label laid
// out as the games' narration box (1200x180 reference pixels, 44 down to 30, left), its text
// the start of the narration. `BM_TypeNarration/1` types one more letter each frame (from
// the first letter to the last, again and again) and draws it, as SDL's software renderer
// draws the game at 1280x720, only where the frame changed; `/0` draws the finished text
// standing still, the frame's own cost. The cost of a letter is the difference.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/App.h"
#include "engine/core/Scene.h"
#include "engine/core/Utf8.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/Metinler.h"

using namespace engine;

namespace {

ui::Text* gYazi = nullptr;

void BM_TypeNarration(benchmark::State& state) {
    const bool typing = state.range(0) != 0;
    SceneManager::registerBuilder("TypingBench", [](Scene&) {
        World::create("MainCamera")->add<Camera>();
        Object* tuval = World::create("Tuval");
        tuval->add<ui::Canvas>();
        Object* kutu = World::create("anlatimYazi", tuval);
        kutu->add<ui::UiRect>(Vec2{70, -390}, Vec2{1200, 180});
        gYazi = &kutu->add<ui::Text>("", 44);
        gYazi->hAlign = HAlign::Left;
        gYazi->minFontSize = 30;
    });
    AppConfig cfg;
    cfg.headless = true;
    cfg.entryScene = "TypingBench";
    cfg.quietLog = true;
    App::get().init(cfg);
    RenderSystem::get()->setLazyHeadless(false);   // every frame drawn: that is what is measured
    const std::string anlatim = metin::Metin("anlatimlar", "AtestenKacmaOyunu");
    const size_t harfler = utf8::count(anlatim);
    gYazi->fitText = anlatim;
    gYazi->text = anlatim;
    for (int i = 0; i < 30; ++i) App::get().frame();
    size_t n = 0;
    for (auto _ : state) {
        if (typing) {
            n = n % harfler + 1;
            gYazi->text = std::string(utf8::prefix(anlatim, n));
        }
        App::get().frame();
    }
    state.counters["letters"] = double(harfler);
    App::get().shutdown();
    gYazi = nullptr;
}
BENCHMARK(BM_TypeNarration)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
