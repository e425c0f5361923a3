// The entry scene until the planet menu replaces it: the persistent services and one button
// per registered scene, so every built scene can be reached by hand.
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/KaliciServisler.h"
#include "shell/Sabitler.h"
#include "shell/SahneYuklemeYonetimi.h"

using namespace engine;

namespace {
void buildGeciciMenu(Scene&) {
    // Comes first because the buttons below work through the scene loading service.
    KaliciServisleriKur();
    World::create("Kamera")->add<Camera>();
    Object* ui = World::create("UI");
    ui->add<ui::Canvas>();
    Object* baslik = World::create("baslik", ui);
    baslik->add<ui::UiRect>(ui::UiRect({0, 440}, {1600, 140}));
    baslik->add<ui::Text>("Pofito Gezegenler", 96);
    int i = 0;
    for (const std::string& ad : SceneManager::registeredNames()) {
        // Skips this scene itself, which would only reopen the same list.
        if (ad == "Menu") continue;
        Object* b = World::create("SahneAc:" + ad, ui);
        // Three columns, filled row by row: i = 4 is column 1, row 1, at x 0, y 90. The row relies
        // on whole-number division.
        float x = -600.f + float(i % 3) * 600.f, y = 240.f - float(i / 3) * 150.f;
        b->add<ui::UiRect>(ui::UiRect({x, y}, {560, 120}));
        b->add<ui::Image>(Sprite{"art/ui/oyun_dugme.svg"});
        // The name is copied into the handler, which runs long after the loop.
        b->add<ui::Button>().onClick.push_back([ad] {
            // A press during a running scene change is dropped before anything is written, so a
            // double tap starts only one load.
            if (!SahneYuklemeYonetimi::ornek || SahneYuklemeYonetimi::ornek->degisiyor()) return;
            ekran::Yaz(ekran::SahneYuklemeAni);
            SahneYuklemeYonetimi::ornek->OncekiSahneyiKaldirYeniSahneYukle(ad);
        });
        Object* t = World::create("yazi", b);
        t->add<ui::UiRect>().fill();
        t->add<ui::Text>(ad, 40);
        ++i;
    }
}
}  // namespace

ENGINE_SCENE("Menu", buildGeciciMenu);
