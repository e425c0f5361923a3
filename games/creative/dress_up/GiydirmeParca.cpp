#include "games/creative/dress_up/GiydirmeParca.h"

#include "engine/physics/Collider2D.h"
#include "frame/Eslestir.h"
#include "frame/hareket/HedefiTakipEt.h"

void GiydirmeParca::Created() {
    orjinalPozisyon = object().localPosition;
    sifirParent = object().parent();
    sifirBuyukluk = object().localScale;
    takipAyarla();
}

void GiydirmeParca::Started() { takipAyarla(); }

void GiydirmeParca::remap(const engine::ObjectMap& m) {
    hedef = m(hedef);
    yapismaalani = m(yapismaalani);
    sifirParent = m(sifirParent);
    takip = m(takip);
}

// The glide home is the shared follow-home motion, told this piece's home and speed.
void GiydirmeParca::takipAyarla() {
    if (!takip) takip = object().get<HedefiTakipEt>();
    if (!takip) return;
    hiz = ilkhiz * 3.f;
    takip->hiz = hiz;
    takip->takipYontemi = TakipYontemi::LERP;
    takip->yaklasmaMesafesi = yaklasmaMesafesi;
    takip->orjinalPozisyon = orjinalPozisyon;
    takip->orjinalRotasyon = 0.f;
}

void GiydirmeParca::sekilAcik(bool acik) {
    if (auto* c = object().get<engine::Collider2D>()) c->setEnabled(acik);
}

bool GiydirmeParca::nesneTutuldu() const { return !takip || takip->nesneTutuldu; }
bool GiydirmeParca::nesneYerinde() const { return !takip || takip->nesneYerinde; }

void GiydirmeParca::Tutuldu() {
    object().localScale = {1, 1, 1};
    if (takip) takip->Tutuldu();   // shape off, upright, held, not at home
    else sekilAcik(false);
    object().setParent(sifirParent, true);
    if (yapismaalani)
        if (auto* e = yapismaalani->get<Eslestir>()) e->dolu = false;
}

void GiydirmeParca::Birakildi() {
    object().localScale = sifirBuyukluk;
    takipAyarla();
    if (takip) takip->Birakildi();
}

void GiydirmeParca::NesneyiSifirla() {
    object().setParent(sifirParent, false);
    object().localScale = sifirBuyukluk;
    takipAyarla();
    if (takip) {
        takip->NesneyiSifirla();   // shape on, at home
        // At rest after a reset it counts as held, as a placed piece does: it never moves by itself.
        takip->nesneTutuldu = true;
    } else {
        sekilAcik(true);
        object().localPosition = orjinalPozisyon;
    }
    object().localRotation = 0.f;
    yapismaalani = nullptr;
}
