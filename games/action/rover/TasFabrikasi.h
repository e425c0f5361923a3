#pragma once
// Drops a new rock ahead of the rover whenever it has driven more than 2 units past the last one.
#include <vector>

#include "engine/core/Component.h"

class TasToplamaOyunuKontrol;

class TasFabrikasi : public engine::Comp<TasFabrikasi> {
public:
    std::vector<engine::Object*> taslar;      // templates; the last one is never drawn
    engine::Object* dogmaNoktasi = nullptr;   // where rocks appear (moved right by 0 to 4)
    engine::Object* arac = nullptr;
    engine::Object* tas = nullptr;            // the rock spawned last
    TasToplamaOyunuKontrol* oyunyonetim = nullptr;
    std::vector<engine::Object*> doganlar;

    void Dogur();
    void HepsiniOldur();

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;
};
