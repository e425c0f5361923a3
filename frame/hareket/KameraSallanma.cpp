/*
 * Sallan sets off the animation and the effect independently, so either may be left unset; the
 * animator is looked up again there if Started found none.
 */
#include "frame/hareket/KameraSallanma.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

void KameraSallanma::Started() {
    if (sallanacak) anim = sallanacak->get<engine::Animator>();
}

void KameraSallanma::Sallan() {
    if (!anim && sallanacak) anim = sallanacak->get<engine::Animator>();
    if (anim) anim->setTrigger("sallan");
    if (!efekt) return;
    engine::Object* kopya = engine::World::copy(*efekt, engine::Vec3{0, 0, 0}, 0.f);
    if (!kopya) return;
    if (parent) kopya->setParent(parent);
    // Set after parenting, so the copy sits on the parent's own origin.
    kopya->localPosition = {0, 0, 0};
}

void KameraSallanma::remap(const engine::ObjectMap& m) {
    sallanacak = m(sallanacak);
    anim = m(anim);
    efekt = m(efekt);
    parent = m(parent);
}
