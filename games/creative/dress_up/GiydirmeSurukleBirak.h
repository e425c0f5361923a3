#pragma once
// Dress-up's drag and drop, on the menu's pattern: a finger picks up a piece (an `Eslestir`
// source), the piece follows it by its centre, and the drop area under the finger is judged
// again in every frame, so only a piece that is over its own free area when let go is placed.
// Anything else is a miss and the piece glides home.
//
// The areas and the pieces lie on two physics layers: a touch that begins looks only for
// pieces, a held piece only for areas. A placed piece therefore never hides an area beneath
// it (a glove over the sleeve of a placed suit), and an area never hides the placed piece on
// top of it from the finger that wants to take it off again.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GiydirmeOyunYonetimi;

class GiydirmeSurukleBirak : public engine::Comp<GiydirmeSurukleBirak> {
public:
    static constexpr int kParcaKatmani = 8;   // physics layers
    static constexpr int kAlanKatmani = 9;

    bool aktif = false;
    bool merkezdenSuruklensin = true;
    int suruklenirkenZpoz = -1;
    engine::Object* tutulanNesne = nullptr;
    engine::Object* eslesenNesne = nullptr;
    bool eslesme = false;
    bool suruklemeBasladi = false;
    engine::Vec3 tiklamaNoktasi;
    engine::Vec3 offset;
    GiydirmeOyunYonetimi* yonetim = nullptr;

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;

    void EkranaDokunuldu(engine::Vec2 pos);
    void ParmakCekildi();
    void EslesmeVar();
    void EslesmeYok();

private:
    engine::Vec3 DunyaNoktasi(engine::Vec2 ekran) const;
    void birak();
};
