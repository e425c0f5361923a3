#include "games/creative/memory/HafizaKarti.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"

using namespace engine;

void HafizaKarti::KartiDoldur(int32_t _id, const Sprite& _sprite) {
    id = _id;
    if (ic)
        if (auto* im = ic->get<ui::Image>()) im->picture = _sprite;
}

void HafizaKarti::AciAyarla(float derece) {
    aci_ = std::fmod(derece, 360.f);
    if (aci_ < 0) aci_ += 360.f;
    // Never quite zero wide: a card seen edge-on is still a sliver, not a hole.
    float en = std::max(0.04f, std::fabs(std::cos(aci_ * 3.14159265f / 180.f)));
    object().localScale.x = en;
}

void HafizaKarti::YuzuGoster(bool yuz) {
    if (dis) dis->setActive(!yuz);
    if (ic) ic->setActive(yuz);
}

void HafizaKarti::remap(const ObjectMap& m) {
    dis = m(dis);
    ic = m(ic);
}
