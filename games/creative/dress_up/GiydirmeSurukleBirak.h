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
#include "frame/SurukleCekirdegi.h"

class GiydirmeOyunYonetimi;

class GiydirmeSurukleBirak : public engine::Comp<GiydirmeSurukleBirak, SurukleCekirdegi> {
public:
    static constexpr int kParcaKatmani = 8;   // physics layers
    static constexpr int kAlanKatmani = 9;

    GiydirmeOyunYonetimi* yonetim = nullptr;

    void Started() override;
    void remap(const engine::ObjectMap& m) override;

    void EkranaDokunuldu(engine::Vec2 pos) override;
    void EslesmeVar() override;
    void EslesmeYok() override;

protected:
    // A piece follows the finger in the world, whatever it hangs under.
    void Tasi(engine::Object& parca, engine::Vec3 yer) override { parca.setPosition(yer); }
    void ParcaTutuldu(engine::Object& parca) override;
};
