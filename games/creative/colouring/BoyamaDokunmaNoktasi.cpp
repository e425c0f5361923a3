/*
 * Reports one painted spot to the game when the "Hedef" marker touches it during a pen stroke,
 * then stays silent until its group is reset.
 */
#include "games/creative/colouring/BoyamaDokunmaNoktasi.h"

#include "engine/core/Contact.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "games/creative/colouring/BoyamaOyunuYonetim.h"

using namespace engine;

void BoyamaDokunmaNoktasi::Created() { yonetim = World::findComponentNear<BoyamaOyunuYonetim>(object(), true); }

void BoyamaDokunmaNoktasi::ContactBegin(const Contact& c) {
    if (dokunuldu) return;
    if (!c.other || c.other->removed() || c.other->tag != "Hedef") return;
    if (!yonetim) yonetim = World::findComponentNear<BoyamaOyunuYonetim>(object(), true);
    // Leaving before the mark is set lets a point the eraser passed still count later.
    if (!yonetim || !yonetim->CizgiElde() || yonetim->silgimi) return;
    dokunuldu = true;
    yonetim->BoyananAlanKontrolu();
}
