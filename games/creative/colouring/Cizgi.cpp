#include "games/creative/colouring/Cizgi.h"

#include "engine/render/LineRenderer.h"

using namespace engine;

void Cizgi::CizgiyiGuncelle(Vec3 farepoz) { NoktaEkle(farepoz); }

void Cizgi::NoktaEkle(Vec3 nokta) {
    if (!noktalar) noktalar.emplace();
    noktalar->push_back(nokta);
    // The line runs through every point in order; appending extends its triangles instead of
    // building them again, so a long stroke costs no more per frame than a short one.
    if (cizgiGorunumu) {
        if (cizgiGorunumu->pointCount() + 1 == int(noktalar->size())) cizgiGorunumu->appendPoint(nokta);
        else cizgiGorunumu->setPoints(*noktalar);
    }
}

void Cizgi::remap(const ObjectMap& m) { cizgiGorunumu = m(cizgiGorunumu); }
