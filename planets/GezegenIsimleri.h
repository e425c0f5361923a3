#pragma once
// Marks a scene object as belonging to one planet, so content can be picked by planet.
#include "engine/core/Component.h"
#include "shell/Sabitler.h"

class GezegenIsimleri : public engine::Comp<GezegenIsimleri> {
public:
    gezegenisimleri gezegenAdi = gezegenisimleri::AY;

    GezegenIsimleri() = default;
    explicit GezegenIsimleri(gezegenisimleri g) : gezegenAdi(g) {}
};
