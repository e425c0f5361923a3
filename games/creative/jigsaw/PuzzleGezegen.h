#pragma once
// A planet's puzzle: its two piece sets. Every planet's puzzle is in the scene; the manager
// shows the entered planet's and hides the others.
#include <vector>

#include "engine/core/Component.h"
#include "shell/Sabitler.h"

class PuzzleGezegen : public engine::Comp<PuzzleGezegen> {
public:
    struct P {
        engine::Object* kendisi = nullptr;           // the set's own container
        engine::Object* cizgi = nullptr;             // its cut lines, shown while it is in play
        std::vector<engine::Object*> parcalar;       // each with PuzzleParca, Golge, Eslestir, sprite, shape
    };
    gezegenisimleri gezegenAdi = gezegenisimleri::AY;
    P besParcali, dokuzParcali;

    void remap(const engine::ObjectMap& m) override {
        for (P* p : {&besParcali, &dokuzParcali}) {
            p->kendisi = m(p->kendisi);
            p->cizgi = m(p->cizgi);
            for (auto& o : p->parcalar) o = m(o);
        }
    }
};
