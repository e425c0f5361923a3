/*
 * Keeps a button's picture and its touch flag in step; after Created the glow is left to the
 * caller, who shows and hides it.
 */
#include "games/creative/learn/OgrenDugme.h"

#include "engine/ui/Image.h"

void OgrenDugme::Created() {
    image = object().get<engine::ui::Image>();
    if (efekt) efekt->hide();
    aktif = false;
}

void OgrenDugme::DugmeAcik() {
    if (image) image->setSprite(acik);
    aktif = true;
}

void OgrenDugme::DugmeKapali() {
    if (image) image->setSprite(kapali);
    aktif = false;
}

void OgrenDugme::remap(const engine::ObjectMap& m) {
    image = nullptr;
    efekt = m(efekt);
}
