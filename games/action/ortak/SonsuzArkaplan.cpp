/*
 * Scrolls by shifting the sprite's texture offset while the object stays put. The speed is copied
 * at the start, so xHiz and yHiz have to be set before then.
 */
#include "games/action/ortak/SonsuzArkaplan.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void SonsuzArkaplan::Created() { materyal = object().get<engine::SpriteRenderer>(); }

void SonsuzArkaplan::Started() { offset = {xHiz, yHiz}; }

void SonsuzArkaplan::Update() {
    if (!aktif || !materyal) return;
    float dt = engine::time().delta();
    materyal->textureOffset.x += offset.x * dt;
    materyal->textureOffset.y += offset.y * dt;
}

void SonsuzArkaplan::remap(const engine::ObjectMap& m) { materyal = m(materyal); }
