#pragma once
// A planet medal: the list of every planet's medal picture (the hub shows the entered planet's,
// the menu's medals board fills its slots from it), and the flight of a newly won medal from
// where it rests to its slot on the board.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Graphic.h"
#include "shell/Sabitler.h"

struct MadalyonSinif {
    gezegenisimleri isim = gezegenisimleri::AY;
    engine::Sprite resim;
};

class Madalyon : public engine::Comp<Madalyon> {
public:
    std::vector<MadalyonSinif> madalyonlar;
    bool baslangictaGizle = false;
    float hiz = 10.f;
    engine::Vec3 orjinalPozisyon;
    engine::Vec3 hedefPozisyon;
    float xpos = 0, ypos = 0, zpos = 0;
    float mesafe = 0;
    bool git = false;
    engine::Weak<engine::Object> mdlyn;   // the target slot (an image with an animator), handed in

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override { mdlyn = m(mdlyn); }

    void Git(engine::Object* madalyon);
    void NesneyiSifirla();

    // The entry for a planet, or null.
    const MadalyonSinif* Bul(const std::string& gezegenAdi) const;
    // The twelve planets' medals, from the art set (art/medals/).
    static std::vector<MadalyonSinif> TumMadalyonlar();

private:
    bool basladi_ = false;
};
