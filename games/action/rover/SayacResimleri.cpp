/*
 * Keeps a centred row of rock pictures by a counter's box. One function grows the row on demand
 * and restyles it at each call; the other looks a picture up by the name the first gave it.
 */
#include "games/action/rover/SayacResimleri.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "frame/UiKit.h"

using namespace engine;

namespace {
constexpr float kBoy = 56.f;            // a small rock, reference pixels
constexpr float kAra = 62.f;            // from one to the next
constexpr float kSatirY = -100.f;       // the row's centre below the box's
constexpr float kEksikSeffaflik = 0.3f; // a missing rock: a faint place
}  // namespace

void SayacResimleriniGuncelle(Object* sayac, int32_t sayi, int32_t maks) {
    if (!sayac) return;
    Object* tas = sayac->child("tas");
    auto* ornek = tas ? tas->get<ui::Image>() : nullptr;
    if (!ornek) return;
    Object* satir = sayac->child("tasResimleri");
    if (!satir) {
        satir = World::create("tasResimleri", sayac);
        satir->add<ui::UiRect>(ui::UiRect({0, kSatirY}, {kBoy, kBoy}));
    }
    // A surplus widens the row: sayi 4 with maks 3 gives 4 places, all bright.
    const int adet = std::max(0, std::max(sayi, maks));
    std::vector<Object*> resimler = satir->children();
    // Pictures are added but not removed here; the loop below hides those past adet.
    for (int i = int(resimler.size()); i < adet; ++i) {
        auto* r = kit::Resim(satir, "tasResmi" + std::to_string(i + 1), ornek->picture.path, ui::UiRect({0, 0}, {kBoy, kBoy}));
        resimler.push_back(&r->object());
    }
    for (int i = 0; i < int(resimler.size()); ++i) {
        Object* o = resimler[size_t(i)];
        o->setActive(i < adet);
        // Centres the row on its parent: with 3 places the x offsets are -62, 0 and 62.
        if (auto* r = o->get<ui::UiRect>()) r->anchoredPosition = {(float(i) - float(adet - 1) / 2) * kAra, 0};
        if (auto* img = o->get<ui::Image>()) img->setOpacity(i < sayi ? 1.f : kEksikSeffaflik);
    }
}

Object* SayacinResmi(Object* sayac, int32_t sayi) {
    if (!sayac) return nullptr;
    Object* satir = sayac->child("tasResimleri");
    // Names count from 1, so a sayi of 0 or less falls through to the counter's own picture.
    Object* resim = satir && sayi >= 1 ? satir->child("tasResmi" + std::to_string(sayi)) : nullptr;
    if (resim && resim->activeSelf()) return resim;
    Object* tas = sayac->child("tas");
    return tas ? tas : sayac;
}
