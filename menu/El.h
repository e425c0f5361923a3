#pragma once
// The help hand of a first run: slides from the narrator figure to a planet with an eased
// motion, again and again, until it is hidden.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class El : public engine::Comp<El> {
public:
    float sure = 0.2f;               // seconds of one slide
    engine::Vec3 baslangicpoz;       // where every repeated slide begins

    void HedefeKaydir(engine::Vec3 poz);
    engine::Sequence YumusakHareket(engine::Vec3 basPoz, engine::Vec3 sonPoz, float sure);
    void Kaybol();
    void Gorun();

private:
    engine::SequenceHandle kayma_;
};
