/*
 * Gives a piece its shadow as a child sprite, built once at creation from the picture, size and
 * layer of the piece's own sprite.
 */
#include "games/creative/jigsaw/Golge.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

void Golge::Created() {
    auto* kendi = object().get<SpriteRenderer>();
    golge = World::create("golge", &object());
    golge->localPosition = offset;
    golge->localRotation = 0;
    grenderer = &golge->add<SpriteRenderer>();
    if (kendi) {
        grenderer->picture = kendi->picture;
        grenderer->size = kendi->size;
        grenderer->drawLayer = kendi->drawLayer;
        // One order lower on the same layer: a piece at 5 covers its shadow at 4.
        grenderer->orderInLayer = kendi->orderInLayer - 1;
    }
    grenderer->color = renk;
}

void Golge::remap(const ObjectMap& m) {
    golge = m(golge);
    grenderer = m(grenderer);
}
