#include "frame/hareket/ParcacikSisteminiOldur.h"

#include "engine/render/Particles.h"

void ParcacikSisteminiOldur::Started() { ps = object().get<engine::ParticleSystem>(); }

// Waits for the last particles too: an effect that stopped emitting still shows its sparks.
void ParcacikSisteminiOldur::Update() {
    if (ps && !ps->isAlive() && !object().removed()) object().remove();
}

void ParcacikSisteminiOldur::LeftView() {
    if (!object().removed()) object().remove();
}
