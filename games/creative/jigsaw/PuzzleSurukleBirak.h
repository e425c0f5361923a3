#pragma once
// Drag and drop of the jigsaw, after the menu's drag controller: the first finger picks up a
// resting piece (its `Eslestir` source) by the piece's own shape, the piece follows the finger,
// and letting go with the finger over the piece's own slot places it; anywhere else the piece
// flies back to where it rested.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class YapBozOyunuYonetim;

class PuzzleSurukleBirak : public engine::Comp<PuzzleSurukleBirak> {
public:
    bool merkezdenSuruklensin = true;
    int suruklenirkenZpoz = -1;
    engine::Object* tutulanNesne = nullptr;
    engine::Object* eslesenNesne = nullptr;
    bool eslesme = false;
    bool suruklemeBasladi = false;
    engine::Vec3 tiklamaNoktasi;
    engine::Vec3 offset;
    bool aktif = false;
    YapBozOyunuYonetim* yonetim = nullptr;

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;

    void EkranaDokunuldu(engine::Vec2 pos);
    void ParmakCekildi();
    void EslesmeVar();
    void EslesmeYok();

private:
    engine::Vec3 DunyaNoktasi(engine::Vec2 ekran) const;
    bool yeniDokunus_ = false;
};
