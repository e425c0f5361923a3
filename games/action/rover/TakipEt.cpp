/*
 * Holds an object beside its target; an offset.x of -0.5 puts it 0.5 to the right.
 */
#include "games/action/rover/TakipEt.h"

void TakipEt::FixedUpdate() {
    if (!takipEdilen) return;
    engine::Vec3 p = takipEdilen->position();
    object().setPosition({p.x - offset.x, p.y - offset.y, object().position().z - offset.z});
}
