/*
 * Builds an object template with one particle system for each picture: the first sits on the
 * template itself, the others on children, so one copy plays them all together.
 */
#include "frame/EfektSablonu.h"

#include "engine/core/World.h"
#include "engine/render/Particles.h"
#include "frame/hareket/ParcacikSisteminiOldur.h"

using namespace engine;

Object* EfektSablonu(const std::string& ad, Vec3 yer, const EfektAyari& a) {
    Object* t = World::createTemplate(ad);
    t->localPosition = yer;
    for (size_t i = 0; i < a.resimler.size(); ++i) {
        Object* o = i == 0 ? t : World::create(ad + "Parca", t);
        auto& ps = o->add<ParticleSystem>();
        ps.playOnStart = true;
        ps.looping = false;
        ps.duration = 0.4f;
        // All sparks come from this burst, as the emission rate is 0. The default two pictures of
        // 30 make 60 sparks.
        ps.burstCount = a.adet;
        ps.emissionRate = 0;
        ps.shapeRadius = a.yaricap;
        ps.spread = 180;
        ps.startSpeed = {a.hiz.x, a.hiz.y};
        ps.startLifetime = {a.omur.x, a.omur.y};
        ps.startSize = {a.boy.x, a.boy.y};
        ps.endSizeFactor = 0.3f;
        ps.angularSpeed = {-200, 200};
        ps.startColor = {1, 1, 1, 1};
        ps.endColor = {1, 1, 1, 0};
        ps.picture = Sprite{a.resimler[i]};
        ps.orderInLayer = a.sira;
    }
    t->add<ParcacikSisteminiOldur>();
    return t;
}
