#pragma once
// Drag and drop of the jigsaw, after the menu's drag controller: the first finger picks up a
// resting piece (its `Eslestir` source) by the piece's own shape, the piece follows the finger,
// and letting go with the finger over the piece's own slot places it; anywhere else the piece
// flies back to where it rested.
#include "frame/SurukleCekirdegi.h"

class YapBozOyunuYonetim;

class PuzzleSurukleBirak : public engine::Comp<PuzzleSurukleBirak, SurukleCekirdegi> {
public:
    YapBozOyunuYonetim* yonetim = nullptr;

    void Started() override;

    void EkranaDokunuldu(engine::Vec2 pos) override;
    void EslesmeVar() override;
    void EslesmeYok() override;

protected:
    // A touch on a button or a panel is theirs: it never picks up a piece lying under it.
    bool DokunusAlinsin(engine::Vec2 pos) const override;
    void Tasi(engine::Object& parca, engine::Vec3 yer) override { parca.localPosition = yer; }
    void ParcaTutuldu(engine::Object& parca) override;
};
