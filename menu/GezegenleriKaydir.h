#pragma once
// Scrolls the row of planets sideways with a finger: follows with a soft lag, springs back when
// pulled past either end, and stops where the finger left it (no fling).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class MenuYonetimi;

class GezegenleriKaydir : public engine::Comp<GezegenleriKaydir> {
public:
    engine::Object* solSinir = nullptr;   // the row's left end (moves with the row)
    engine::Object* sagSinir = nullptr;   // the row's right end
    engine::Object* solSabit = nullptr;   // fixed marks: how far the ends may travel
    engine::Object* sagSabit = nullptr;
    engine::Object* pofito = nullptr;     // while it is held the row stays put
    float hiz = 10.f;
    engine::Vec3 baslangicpoz;
    engine::Vec3 sonpoz;
    engine::Vec3 farepozpoz;
    engine::Vec3 fark;
    bool surukleniyor = false;
    bool geridonuyor = false;
    bool ileridonuyor = false;
    bool solsinir = false;
    bool sagsinir = false;
    MenuYonetimi* menuyonetim = nullptr;

    static constexpr float sagUcX = -19.f;   // where the row rests when scrolled to its right end

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;

private:
    bool YaklasVar(engine::Vec3 hedef);   // one step toward hedef; true when it has arrived
    engine::Vec3 DunyaNoktasi() const;
};
