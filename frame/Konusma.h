#pragma once
// Moves a figure's lips while it talks: shows a random lip picture every 0.1-0.2 s, never the
// same one twice in a row. The first picture is the closed mouth.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Graphic.h"

class Konusma : public engine::Comp<Konusma> {
public:
    std::vector<engine::Sprite> dudaklar;   // at least two; [0] = closed mouth
    engine::Graphic* sprite = nullptr;      // drawn on; its own graphic when left empty
    int ilksayi = 0;                        // index shown now
    int sonrakisayi = 0;                    // index drawn last
    float sure = 0.f;                       // current interval (s)

    void Created() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override { sprite = m(sprite); }

    void Basla();
    void DudakDegistir();
    void Iptal();

private:
    engine::Sequence Dongu();
    engine::SequenceHandle dongu_;
    bool iptal_ = false;
};
