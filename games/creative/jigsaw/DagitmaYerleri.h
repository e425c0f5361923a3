#pragma once
// Lays the scatter spots out over the free part of the screen, right of the board and below the
// set buttons, for the set in play and the screen as it is: the pieces in rows, each spot where
// its own piece (the one the shuffle sends there) fits with its shadow, so scattered pieces never
// lie on each other or on the board, at 16:9, 4:3 and 20:9 alike.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class YapBozOyunuYonetim;

// A rectangle of the world, y up.
struct DagitmaAlani {
    float sol = 0, sag = 0, alt = 0, ust = 0;
};

// Centres for boxes of the given sizes in `alan`, in rows, the same number in each row (the last
// may be short), the gaps spread evenly. The boxes go in the given order; when that order does
// not fit, the tallest ones share rows. When nothing fits, the layout that overflows least.
std::vector<engine::Vec2> DagitmaNoktalari(DagitmaAlani alan, const std::vector<engine::Vec2>& boylar);

class DagitmaYerleri : public engine::Comp<DagitmaYerleri> {
public:
    YapBozOyunuYonetim* yonetim = nullptr;
    float bosluk = 0.2f;           // world units kept clear between pieces (a shadow's reach), and from the board
    float kenar = 0.1f;            // from the screen's edges
    float ustBantCanvas = 200.f;   // canvas units under the top edge taken by the set buttons

    void Update() override;
    void remap(const engine::ObjectMap& m) override;
};
