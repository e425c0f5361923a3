/*
 * Picks one manager by its kind string from the MiniOyun components the world returns.
 */
#include "games/action/ortak/YonetimBul.h"

#include "engine/core/World.h"
#include "frame/MiniOyun.h"

MiniOyun* YonetimBul(const engine::Object& yakin, std::string_view tur) {
    MiniOyun* baskaSahnede = nullptr;
    for (MiniOyun* m : engine::World::findComponents<MiniOyun>()) {
        if (m->kind() != tur) continue;
        if (m->object().scene() == yakin.scene()) return m;
        // Only a fallback: a later match in the same scene still wins.
        if (!baskaSahnede) baskaSahnede = m;
    }
    return baskaSahnede;
}
