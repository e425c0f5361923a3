/*
 * Turns contacts with objects tagged "Hedef" into ship state: two leg flags and a touchdown speed
 * that GemiParkKontrol reads later, or a direct DengeKaybi call that loses the round.
 */
#include "games/action/landing/GemiAlgilayicilari.h"

#include "engine/core/Object.h"
#include "engine/physics/Rigidbody2D.h"
#include "games/action/landing/GezegeneIndirOyunu.h"
#include "games/action/landing/IndirilecekUzayGemisi.h"

using namespace engine;

namespace {
bool hedef(const Contact& c) { return c.other && c.other->tag == "Hedef"; }
}  // namespace

void GemiAyak::ContactBegin(const Contact& c) {
    if (!gemi || !hedef(c)) return;
    (sagAyak ? gemi->sagAyak : gemi->solAyak) = true;
}

void GemiAyak::ContactEnd(const Contact& c) {
    if (!gemi || !hedef(c)) return;
    (sagAyak ? gemi->sagAyak : gemi->solAyak) = false;
}

void DengeKontrol::ContactBegin(const Contact& c) {
    if (!gemi || !hedef(c)) return;
    // A ship that has landed and won stays won, whatever it leans on afterwards.
    if (gemi->oyunyonetim && gemi->oyunyonetim->oyunbitti) return;
    gemi->DengeKaybi(c.point);
}

void HizOkuyucu::ContactBegin(const Contact& c) {
    if (!gemi || !hedef(c) || !gemi->rb) return;
    // Signed, so negative while sinking. On an upright ship this zone reaches 1.5 below the centre
    // and the feet 1.08, so the speed is stored before the legs land.
    gemi->inmeHizi = gemi->rb->velocity().y;
}

void HizOkuyucu::ContactEnd(const Contact& c) {
    if (!gemi || !hedef(c)) return;
    gemi->inmeHizi = 0;
}
