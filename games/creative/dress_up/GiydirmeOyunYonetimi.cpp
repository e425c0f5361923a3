/*
 * Switches dragging on and off over a dress-up round and decides when the figure is complete. The
 * drag controller marks an area taken and then calls ParcaYerlesti, which ends the game once no
 * free area is left. A reset sends the pieces home, frees the areas and leaves dragging off until
 * OyunaOzelBasla.
 */
#include "games/creative/dress_up/GiydirmeOyunYonetimi.h"

#include "engine/core/World.h"
#include "frame/Eslestir.h"
#include "games/creative/dress_up/GiydirmeParca.h"
#include "games/creative/dress_up/GiydirmeSurukleBirak.h"
#include "shell/SesYonetimi.h"

using namespace engine;

GiydirmeOyunYonetimi::GiydirmeOyunYonetimi() { multiTouch = false; }

void GiydirmeOyunYonetimi::surukleme(bool acik) {
    if (suruklebirak) suruklebirak->aktif = acik;
}

void GiydirmeOyunYonetimi::OyunaOzelBasla() { surukleme(true); }

// Nothing can be dragged behind the exit question; refusing it lets the child go on at once.
void GiydirmeOyunYonetimi::CikisSoruldu() { surukleme(false); }
void GiydirmeOyunYonetimi::CikisReddedildi() { surukleme(true); }

void GiydirmeOyunYonetimi::SifirlamaIslemleri() {
    surukleme(false);
    if (suruklebirak) {
        // A piece held while the narration is replayed is simply let go.
        suruklebirak->tutulanNesne = suruklebirak->eslesenNesne = nullptr;
        suruklebirak->suruklemeBasladi = suruklebirak->eslesme = false;
    }
    // Pieces found in another scene are passed over.
    for (GiydirmeParca* p : World::findComponents<GiydirmeParca>(true))
        if (p->object().scene() == object().scene()) p->NesneyiSifirla();
    for (Object* a : yerlesimAlanlari)
        if (auto* e = a ? a->get<Eslestir>() : nullptr) e->dolu = false;
}

void GiydirmeOyunYonetimi::ParcaYerlesti(Vec3 poz) {
    if (sesYonetim) sesYonetim->EfektSesCal(parcaYerlesmeSes, parcaYerlesmeSesSeviye);
    // The first free area settles it: with 5 of 6 taken, the small burst plays at the release
    // point and the game goes on. Null entries and areas without an Eslestir are skipped as if
    // taken.
    for (Object* a : yerlesimAlanlari) {
        auto* e = a ? a->get<Eslestir>() : nullptr;
        if (e && !e->dolu) {
            if (kucukEfekt) World::copy(*kucukEfekt, poz);
            return;
        }
    }
    oyunbitti = true;
    OyunBitti();
}

void GiydirmeOyunYonetimi::OyunaOzelBitir() {
    surukleme(false);
    if (buyukEfekt) World::copy(*buyukEfekt, buyukEfekt->localPosition);
}

void GiydirmeOyunYonetimi::remap(const ObjectMap& m) {
    MiniOyun::remap(m);
    // Bound by reference, so the list's own entries are replaced.
    for (auto*& a : yerlesimAlanlari) a = m(a);
    suruklebirak = m(suruklebirak);
    kucukEfekt = m(kucukEfekt);
    buyukEfekt = m(buyukEfekt);
}
