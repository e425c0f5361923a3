#pragma once
// The frame-by-frame core of the games' drag controllers (dress-up, jigsaw), on the menu's
// pattern. Each frame with a finger on the screen: a touch that begins probes the point under
// it (EkranaDokunuldu), a touch that ends lifts (ParmakCekildi: EslesmeVar when the probe last
// found a fit, else EslesmeYok), and while a piece is held it follows the finger and the point
// under the finger is probed again. The probe and the two drops are each game's own rules;
// the core gives them the grab of a source (`KaynagiTut`) and the letting go (`Birak`).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Eslestir;

class SurukleCekirdegi : public engine::Component {
public:
    bool aktif = false;                   // dragging is allowed (set by the manager)
    bool merkezdenSuruklensin = true;     // the piece's origin under the finger, else the grab offset kept
    int suruklenirkenZpoz = -1;           // depth of the held piece from its parent's depth
    engine::Object* tutulanNesne = nullptr;
    engine::Object* eslesenNesne = nullptr;
    bool eslesme = false;
    bool suruklemeBasladi = false;
    engine::Vec3 tiklamaNoktasi;          // the finger's world point
    engine::Vec3 offset;                  // finger point - piece position at the grab

    void Update() override;
    void remap(const engine::ObjectMap& m) override;

    virtual void EkranaDokunuldu(engine::Vec2 pos) = 0;
    void ParmakCekildi();
    virtual void EslesmeVar() = 0;
    virtual void EslesmeYok() = 0;

protected:
    // The world point under a screen point (the main camera's); without a camera the last one.
    engine::Vec3 DunyaNoktasi(engine::Vec2 ekran) const;
    // Whether a touch beginning at `pos` is the drag's at all.
    virtual bool DokunusAlinsin(engine::Vec2 /*pos*/) const { return true; }
    // Puts the held piece at `yer` as the game places its pieces.
    virtual void Tasi(engine::Object& parca, engine::Vec3 yer) = 0;
    // The game's piece has just been picked up.
    virtual void ParcaTutuldu(engine::Object& parca) = 0;

    // The probe found `nesne` with `isaret`: with no drag under way a source is picked up.
    // Returns whether a drag is under way now (a target found with nothing held ends the probe).
    bool KaynagiTut(engine::Object* nesne, const Eslestir& isaret);
    // Nothing held any more.
    void Birak();
};
