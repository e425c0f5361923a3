#pragma once
// A planet of the menu's row: swells while the narrator figure is over it and shows its name.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "shell/Sabitler.h"

#include "engine/render/TextLabel.h"
class OyunYonetimi;

class MenuGezegen : public engine::Comp<MenuGezegen> {
public:
    gezegenisimleri gezegenAdi = gezegenisimleri::AY;
    engine::TextLabel* gezegenAdiGostergesi = nullptr;
    float buyumeorani = 1.3f;
    engine::Vec3 orjinalBuyukluk{1, 1, 1};
    bool eslesti = false;
    bool buyudu = false;
    OyunYonetimi* yonetim = nullptr;

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override { gezegenAdiGostergesi = m(gezegenAdiGostergesi); }

    void Eslesti();
    void Eslesmedi();
    void Sifirla();
};
