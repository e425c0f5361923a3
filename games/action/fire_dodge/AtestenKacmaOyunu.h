#pragma once
// Fire-dodge: the child steers a spaceship up and down while fireballs and storms fly in from
// the right. The bar fills steadily (`hiz` per 1/60 s of game time); every hit knocks it back
// by a twentieth.
#include <vector>

#include "games/action/ortak/KacmaOyunu.h"
#include "games/action/ortak/OyunAlani.h"

class AtestenKacmaOyunu : public engine::Comp<AtestenKacmaOyunu, KacmaOyunu> {
public:
    std::vector<engine::Object*> atesSablonlari;   // the last one is never spawned
    engine::SequenceHandle atesdoguranimasyon;

    engine::Sequence AtesDogur(float sure);

    void SifirlamaIslemleri() override;
    // Where fireballs may fly: what the buttons leave free.
    OyunAlani Alan() const;

protected:
    void OyunaOzelBasla() override;
};
