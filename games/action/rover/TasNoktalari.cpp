/*
 * Turns rock contacts at the hook's two trigger points into calls on the rover's controller.
 */
#include "games/action/rover/TasNoktalari.h"

#include "games/action/rover/MarsAracKontrol.h"

namespace {
// Gives null when the other object is not tagged "Tas", and the callers then do nothing.
MarsAracKontrol* rover(engine::Object* arac, const engine::Contact& c) {
    if (!arac || !c.other || c.other->tag != "Tas") return nullptr;
    return arac->get<MarsAracKontrol>();
}
}  // namespace

void TasDokunmaNoktasi::ContactBegin(const engine::Contact& c) {
    if (auto* r = rover(arac, c)) r->CengelAcilsin();
}

void TasDokunmaNoktasi::ContactEnd(const engine::Contact& c) {
    if (auto* r = rover(arac, c)) r->CengelKapansin();
}

void TasTasimaNoktasi::ContactBegin(const engine::Contact& c) {
    if (auto* r = rover(arac, c)) r->TasYapisti(c.other);
}
