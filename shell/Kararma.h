#pragma once
// Fades one overlay picture in or out and can spin it (the scene-change overlay).
#include "engine/core/Component.h"
#include "engine/render/Graphic.h"

class Kararma : public engine::Comp<Kararma> {
public:
    float minAlpha = 0.f;
    float maxAlpha = 1.f;
    float kararmaHizi = 2.f;
    engine::Graphic* Grafik = nullptr;
    bool islemtamam = true;
    int yon = 0;
    bool don = false;
    engine::Vec3 rotationEuler;

    engine::Sequence GrafigiYavasYavasGoster();
    engine::Sequence GrafigiYavasYavasGizle();
    void AlfaAyar();

    void Created() override;
    void Update() override;
};
