/*
 * Advances two things by frame time: an object's age until its removal, and a texture offset
 * wrapped within one picture width.
 */
#include "hub/HubParcalari.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

void OmurSuresi::Update() {
    gecen_ += engine::time().delta();
    if (gecen_ >= omur) object().remove();
}

void KaydirmaKatmani::Update() {
    if (auto* s = object().get<engine::SpriteRenderer>()) {
        s->textureOffset.x = std::fmod(s->textureOffset.x + hiz * engine::time().delta(), 1.f);
    }
}
