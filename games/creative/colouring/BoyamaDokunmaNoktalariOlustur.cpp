/*
 * Switches the touch-point groups so that one picture's points are active and countable again;
 * remap carries the group pointers over to the mapped objects.
 */
#include "games/creative/colouring/BoyamaDokunmaNoktalariOlustur.h"

#include "engine/core/Object.h"
#include "games/creative/colouring/BoyamaDokunmaNoktasi.h"

using namespace engine;

void BoyamaDokunmaNoktalariOlustur::Sifirla(int id) {
    for (size_t i = 0; i < dokunmaNoktalari.size(); ++i) {
        Object* grup = dokunmaNoktalari[i];
        if (!grup) continue;
        grup->setActive(int(i) == id);
        // Only the chosen group is cleared; the others keep their marks until their own turn.
        if (int(i) != id) continue;
        for (Object* nokta : grup->children())
            if (auto* n = nokta->get<BoyamaDokunmaNoktasi>()) n->dokunuldu = false;
    }
}

void BoyamaDokunmaNoktalariOlustur::remap(const ObjectMap& m) {
    for (Object*& g : dokunmaNoktalari) g = m(g);
}
