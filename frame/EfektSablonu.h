#pragma once
// A burst of kit pictures (stars, sparkles) as an object template: copies play once and
// remove themselves when their last spark is gone. The creative games make their reward
// bursts from it, each with its own size.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

struct EfektAyari {
    std::vector<std::string> resimler = {"art/effects/yildizcik.svg", "art/effects/parilti.svg"};
    int adet = 30;               // sparks of each picture
    float yaricap = 1.f;         // they start in a disc of this radius
    engine::Vec2 hiz = {2, 5};   // world units a second
    engine::Vec2 boy = {0.25f, 0.5f};
    engine::Vec2 omur = {0.8f, 1.4f};
    int sira = 40;               // order in the default draw layer
};

engine::Object* EfektSablonu(const std::string& ad, engine::Vec3 yer, const EfektAyari& a = {});
