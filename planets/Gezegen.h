#pragma once
// A planet object: which body it is, its star count, and the sentences the learn game reads
// about it. Below the scenes, so the hub and the planet-themed games share it without
// including each other.
#include <string>
#include <vector>

#include "engine/audio/SoundSource.h"
#include "engine/core/Component.h"
#include "shell/Sabitler.h"

// The planet's pictures are named in plain letters: art/planets/<this>.svg, art/medals/madalyon_<this>.svg.
inline const char* GezegenDosyaAdi(gezegenisimleri g) {
    static const char* adlar[12] = {"ay", "dunya", "gunes", "jupiter", "mars", "merkur",
                                    "neptun", "pluton", "saturn", "uranus", "venus", "yildizlar"};
    return adlar[size_t(g)];
}

struct OgrenSinif {
    std::string cumle;
    engine::AudioClip cumleses;
    float sesSeviyesi = 1.f;
    float sure = 0.f;
};

class Gezegen : public engine::Comp<Gezegen> {
public:
    gezegenisimleri gezegenAdi = gezegenisimleri::AY;
    int yildizsayisi = 0;
    std::vector<OgrenSinif> ogrenCumleler;

    // The star counter is created as 0 the first time the planet is seen, so later readers
    // always find it.
    void Started() override;
};
