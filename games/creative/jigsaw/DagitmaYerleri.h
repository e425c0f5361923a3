#pragma once
// Lays the scatter spots out over the free part of the screen, right of the board and below the
// set buttons, for the set in play and the screen as it is: one cell per piece, each cell big
// enough for the set's largest piece with its shadow, so scattered pieces never lie on each
// other or on the board, at 16:9, 4:3 and 20:9 alike.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class YapBozOyunuYonetim;

// A rectangle of the world, y up.
struct DagitmaAlani {
    float sol = 0, sag = 0, alt = 0, ust = 0;
};

// Centres of `adet` cells of at least `parca` (width, height) laid out in `alan`: the columns and
// rows that leave the most room around the pieces, the cells spread evenly, a short last row
// centred. When even the best layout is tight the cells still tile the area (it does not grow).
std::vector<engine::Vec2> DagitmaNoktalari(DagitmaAlani alan, engine::Vec2 parca, int adet);

class DagitmaYerleri : public engine::Comp<DagitmaYerleri> {
public:
    YapBozOyunuYonetim* yonetim = nullptr;
    float bosluk = 0.3f;           // world units kept clear between pieces, and from the board
    float kenar = 0.15f;           // from the screen's edges
    float ustBantCanvas = 200.f;   // canvas units under the top edge taken by the set buttons

    void Update() override;
    void remap(const engine::ObjectMap& m) override;
};
