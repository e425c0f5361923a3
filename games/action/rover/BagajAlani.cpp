#include "games/action/rover/BagajAlani.h"

#include "games/action/rover/ToplanacakTas.h"

namespace {
ToplanacakTas* tasi(const engine::Contact& c) {
    // A rock taken out of the scene (trying again) has not left the bay: its count is cleared.
    if (!c.other || c.other->removed() || c.other->tag != "Tas") return nullptr;
    return c.other->get<ToplanacakTas>();
}
}  // namespace

void BagajAlani::ContactBegin(const engine::Contact& c) {
    if (auto* t = tasi(c)) t->Bagajda();
}

void BagajAlani::ContactEnd(const engine::Contact& c) {
    if (auto* t = tasi(c)) t->Disarda();
}
