/*
 * Turns the ship's trigger contacts into round events: a deadly tag ends the round through
 * Kaybettin, while a score zone only has its collider switched off.
 */
#include "games/action/flappy/FlappyDokunmaKontrol.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "games/action/flappy/FlappySpaceshipOyunu.h"

using namespace engine;

void FlappyDokunmaKontrol::Started() {
    if (!oyunyonetimi) oyunyonetimi = World::findComponentNear<FlappySpaceshipOyunu>(object());
}

void FlappyDokunmaKontrol::ContactBegin(const Contact& c) {
    if (!oyunyonetimi || !c.other || !c.trigger) return;
    // Contacts during a freeze or after a win must not lose the round.
    if (oyunyonetimi->oyunbitti || oyunyonetimi->isPaused) return;
    if (c.other->tag == "OlumAlani") {
        oyunyonetimi->Kaybettin();
    } else if (c.other->tag == "SkorAlani") {
        if (auto* sekil = c.other->get<Collider2D>()) sekil->setEnabled(false);
    }
}
