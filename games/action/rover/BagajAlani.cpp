#include "games/action/rover/BagajAlani.h"

#include "games/action/rover/ToplanacakTas.h"

namespace {
ToplanacakTas* tasi(const engine::Contact& c) {
    if (!c.other || c.other->tag != "Tas") return nullptr;
    return c.other->get<ToplanacakTas>();
}
}  // namespace

void BagajAlani::ContactBegin(const engine::Contact& c) {
    if (auto* t = tasi(c)) t->Bagajda();
}

void BagajAlani::ContactEnd(const engine::Contact& c) {
    if (auto* t = tasi(c)) t->Disarda();
}
