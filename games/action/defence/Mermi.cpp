/*
 * Looks up the game and the view's top right corner once, then removes the shot when it strays too
 * far or, on meeting a meteor, scores and removes both.
 */
#include "games/action/defence/Mermi.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "games/action/defence/GezegenKorumaOyunu.h"
#include "games/action/ortak/GokTasi.h"

using namespace engine;

void Mermi::Started() {
    if (!oyunyonetim) oyunyonetim = World::findComponentNear<GezegenKorumaOyunu>(object());
    Camera* cam = oyunyonetim && oyunyonetim->kamera ? oyunyonetim->kamera : Camera::main();
    if (cam) ekranAlani = cam->screenCornerWorld(Corner::TopRight);
}

void Mermi::Update() {
    Vec3 p = object().position();
    // The limits mirror the corner about the world's origin: with a corner at x = 9, the shot goes
    // beyond 10.8 or -10.8.
    if (std::fabs(p.y) > 1.2f * ekranAlani.y || std::fabs(p.x) > 1.2f * ekranAlani.x) object().remove();
}

void Mermi::ContactBegin(const Contact& c) {
    // Removed objects are skipped on both sides, so a shot touching two meteors at once scores
    // only once.
    if (object().removed() || !c.other || c.other->removed() || c.other->tag != "Tas") return;
    if (oyunyonetim) oyunyonetim->Ilerle();
    // The burst comes before the removals because it reads the meteor's template and position.
    if (auto* tas = c.other->get<GokTasi>(); tas && tas->patlama)
        World::moveToScene(*World::copy(*tas->patlama, c.other->position(), 0.f), object().scene());
    c.other->remove();
    object().remove();
}
