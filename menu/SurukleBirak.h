#pragma once
// Drag and drop on the menu: a finger picks up the narrator figure (its `Eslestir` source), the
// planet under it swells, and letting go over a planet sends the figure in; anywhere else the
// figure glides home. The probe stands 0.8 world units above the finger, where the dragged
// figure's centre is, so the finger never hides the figure.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class MenuYonetimi;

class SurukleBirak : public engine::Comp<SurukleBirak> {
public:
    bool merkezdenSuruklensin = true;
    int suruklenirkenZpoz = -9;
    // Whatever the finger hit: it may belong to a scene that goes away while it is held.
    engine::Weak<engine::Object> tutulanNesne;
    engine::Weak<engine::Object> eslesenNesne;
    bool eslesme = false;
    bool suruklemeBasladi = false;
    engine::Vec3 tiklamaNoktasi;
    engine::Vec3 offset;
    MenuYonetimi* menuyonetim = nullptr;

    static constexpr float probeYukseklik = 0.8f;

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;

    void EkranaDokunuldu(engine::Vec2 pos);
    void ParmakCekildi();
    void EslesmeVar();
    void EslesmeYok();

private:
    engine::Vec3 DunyaNoktasi(engine::Vec2 ekran) const;
};
