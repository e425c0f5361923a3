/*
 * Runs a jigsaw visit: picks the entered planet's puzzle, shows a set whole, scatters it and
 * counts the placed pieces until both sets are done. A set starts in two steps: SetiGoster swaps
 * the visible set and fills _parcalar, then Puzzle resets those pieces and builds a slot for each.
 * ParcalariDagit later sends the pieces to the markers and opens play. The flag aktif gates the
 * set buttons; the drag controller has an aktif of its own, and the two can differ while the exit
 * question is up.
 */
#include "games/creative/jigsaw/YapBozOyunuYonetim.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/Eslestir.h"
#include "frame/RastgeleBenzersizSayilar.h"
#include "games/creative/jigsaw/Golge.h"
#include "games/creative/jigsaw/PuzzleGezegen.h"
#include "games/creative/jigsaw/PuzzleParca.h"
#include "games/creative/jigsaw/PuzzleSurukleBirak.h"
#include "shell/OyunYonetimi.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"

using namespace engine;

// The typewriter and the single touch are the frame's; the exit question only stops the
// child's moves, nothing freezes.
YapBozOyunuYonetim::YapBozOyunuYonetim() { cikistaDondur = false; }

// Told once per planet.
std::string YapBozOyunuYonetim::AnlatimAnahtari() const { return GirilenGezegen() + tercih::DinleAnlatim; }

std::vector<int32_t> YapBozOyunuYonetim::RastgeleBenzersizSayilar(int32_t adet1, int32_t adet2) {
    return ::RastgeleBenzersizSayilar(adet1, adet2);
}

void YapBozOyunuYonetim::Started() {
    if (!yonetim) yonetim = OyunYonetimi::Bul();
    if (!suruklebirak) suruklebirak = World::findComponentNear<PuzzleSurukleBirak>(object(), true);
    Golgeler.clear();
    std::string gezegen = GirilenGezegen();
    puzzlegezegen = nullptr;
    for (Object* o : puzzleGezegenler) {
        auto* pg = o ? o->get<PuzzleGezegen>() : nullptr;
        // The first puzzle that matches wins and the rest are hidden. With no match puzzlegezegen
        // stays null, and the set buttons then do nothing.
        bool bu = pg && !puzzlegezegen && gezegen == GezegenAdi(pg->gezegenAdi);
        if (bu) puzzlegezegen = o;
        if (o) o->setActive(bu);
    }
    MiniOyun::Started();
}

void YapBozOyunuYonetim::SifirlamaIslemleri() {
    besliTamamlandi = dokuzliTamamlandi = false;
    if (puzzlegezegen) GirisPuzzle();
}

// The handle is kept so that Puzzle can stop a scatter that is still waiting.
void YapBozOyunuYonetim::OyunaOzelBasla() { dagitma_ = start(ParcalariDagit(_parcalar)); }

void YapBozOyunuYonetim::ParcalariGizle(const std::vector<Object*>& parcalar) {
    for (Object* p : parcalar) p->hide();
}

void YapBozOyunuYonetim::ParcalariGoster(const std::vector<Object*>& parcalar) {
    for (Object* p : parcalar) {
        p->show();
        // The assembled picture shows no shadows under its pieces; ParcalariDagit brings them back
        // as the pieces leave.
        if (auto* g = p->get<Golge>())
            if (g->golge) g->golge->hide();
    }
}

void YapBozOyunuYonetim::SetiGoster(bool besli) {
    auto& pg = *puzzlegezegen->get<PuzzleGezegen>();
    PuzzleGezegen::P& bu = besli ? pg.besParcali : pg.dokuzParcali;
    PuzzleGezegen::P& oteki = besli ? pg.dokuzParcali : pg.besParcali;
    if (besliDugme)
        if (Object* i = besliDugme->child("secili")) i->setActive(besli);
    if (dokuzluDugme)
        if (Object* i = dokuzluDugme->child("secili")) i->setActive(!besli);
    // The 9-piece set's container stays as it is when the 5-piece set comes (it holds nothing
    // the 5-piece set shows); the 5-piece set's goes away when the 9-piece set comes.
    if (!besli && oteki.kendisi) oteki.kendisi->hide();
    if (oteki.cizgi) oteki.cizgi->hide();
    ParcalariGizle(oteki.parcalar);
    if (bu.kendisi) bu.kendisi->show();
    if (bu.cizgi) bu.cizgi->show();
    ParcalariGoster(bu.parcalar);
    _parcalar = bu.parcalar;
}

void YapBozOyunuYonetim::GirisPuzzle() {
    SetiGoster(true);
    Puzzle(_parcalar, false);
}

void YapBozOyunuYonetim::BesliPuzzle(bool dagit) {
    // Closed during a scatter's wait and during the narration replay, so a set cannot be swapped
    // in the middle of either.
    if (!aktif || !puzzlegezegen) return;
    if (sesYonetim) sesYonetim->DugmeSesCal(dSes, dSesSeviyesi);
    SetiGoster(true);
    Puzzle(_parcalar, dagit);
}

void YapBozOyunuYonetim::DokuzluPuzzle(bool dagit) {
    if (!aktif || !puzzlegezegen) return;
    if (sesYonetim) sesYonetim->DugmeSesCal(dSes, dSesSeviyesi);
    SetiGoster(false);
    Puzzle(_parcalar, dagit);
}

void YapBozOyunuYonetim::Puzzle(const std::vector<Object*>& parcalar, bool dagit) {
    // A scatter still in its half second wait would otherwise wake up and send off pieces that
    // have just been reset.
    dagitma_.stop();
    aktif = false;
    if (suruklebirak) {
        suruklebirak->aktif = false;
        // eslesenNesne may point at one of the slots removed below, so the drag has to let go
        // first.
        suruklebirak->tutulanNesne = suruklebirak->eslesenNesne = nullptr;
        suruklebirak->suruklemeBasladi = suruklebirak->eslesme = false;
    }
    // kalanparca counts down as pieces are placed; parcasay keeps the full size, by which
    // BolumBitti tells the sets apart.
    kalanparca = parcasay = int32_t(parcalar.size());
    for (Object* g : Golgeler) g->remove();
    Golgeler.clear();
    for (size_t i = 0; i < parcalar.size(); ++i) {
        Object* p = parcalar[i];
        // Has to come before the copy: it puts the piece back in the assembled picture, and the
        // slot takes its position from there.
        if (auto* pp = p->get<PuzzleParca>()) pp->NesneyiSifirla();
        if (auto* e = p->get<Eslestir>()) {
            // Piece and slot get the same index as id, which is what the drag controller compares
            // on a drop.
            e->id = int(i);
            e->nesneTuru = NesneTip::KAYNAK;
        }
        // Under the planet's puzzle object (at the origin, unscaled): a copy with no parent would
        // land in whichever scene is active, which while this scene loads is the one leaving.
        Vec3 w = p->position();
        Object* yuva = World::copy(*p, puzzlegezegen);
        yuva->setPosition(w);
        yuva->localRotation = p->localRotation;
        // The part from the first underscore is kept, so "parca_5_3" becomes "yuva_5_3". A piece
        // name without an underscore would make substr throw.
        yuva->name = "yuva" + p->name.substr(p->name.find('_'));
        // Only the slot's own sprite turns invisible; its collider must still be found under the
        // finger.
        if (auto* r = yuva->get<SpriteRenderer>()) r->color.a = 0;
        if (auto* c = yuva->get<Collider2D>()) {
            c->isTrigger = true;
            c->setEnabled(true);
        }
        if (auto* pp = yuva->get<PuzzleParca>()) pp->setEnabled(false);   // a slot never moves
        if (auto* e = yuva->get<Eslestir>()) {
            e->id = int(i);
            e->nesneTuru = NesneTip::HEDEF;
        }
        Golgeler.push_back(yuva);
    }
    if (dagit) dagitma_ = start(ParcalariDagit(_parcalar));
}

// The list is taken by value because the sequence sleeps, and _parcalar can be refilled before it
// wakes.
Sequence YapBozOyunuYonetim::ParcalariDagit(std::vector<Object*> p) {
    int32_t n = int32_t(p.size());
    rastgeleliste = RastgeleBenzersizSayilar(n, n);
    co_await wait(0.5f);
    if (sesYonetim) sesYonetim->EfektSesCal(parcaDagitmaSes, parcaDagitmaSesSeviye);
    // Piece i flies to the marker numbered rastgeleliste[i]: if the list starts 3, 0, piece 0 goes
    // to marker 3 and piece 1 to marker 0. A number beyond the markers ends the loop.
    for (int32_t i = 0; i < n && size_t(rastgeleliste[size_t(i)]) < pozisyonlar.size(); ++i) {
        if (auto* pp = p[size_t(i)]->get<PuzzleParca>()) pp->HedefeGit(pozisyonlar[size_t(rastgeleliste[size_t(i)])]);
        if (auto* g = p[size_t(i)]->get<Golge>())
            if (g->golge) g->golge->show();
    }
    // Play opens as the flights begin, not when they land.
    aktif = true;
    // With the exit panel open the drag stays off; CikisReddedildi then turns it on from aktif.
    if (suruklebirak) suruklebirak->aktif = !cikisPaneli || !cikisPaneli->activeInHierarchy();
}

void YapBozOyunuYonetim::ParcaYerlesti(Vec3 poz) {
    if (sesYonetim) sesYonetim->EfektSesCal(parcaYerlesmeSes, parcaYerlesmeSesSeviye);
    --kalanparca;
    // The last piece gets the big effect from BolumBitti in place of the small one.
    if (kalanparca == 0) BolumBitti();
    else if (kucukEfekt) World::copy(*kucukEfekt, poz);
}

void YapBozOyunuYonetim::BolumBitti() {
    if (buyukEfekt) World::copy(*buyukEfekt, buyukEfekt->localPosition);
    if (sesYonetim) sesYonetim->EfektSesCal(konfetiSes, konfetiSesSeviye);
    // aktif must still be true here, since DokuzluPuzzle and BesliPuzzle return at once without
    // it. Finishing the 5 first starts the 9; finishing the 9 then finds besliTamamlandi set and
    // falls through to the end of the game.
    if (parcasay == 5) {
        besliTamamlandi = true;
        if (!dokuzliTamamlandi) {
            DokuzluPuzzle(true);
            return;
        }
    } else {
        dokuzliTamamlandi = true;
        if (!besliTamamlandi) {
            BesliPuzzle(true);
            return;
        }
    }
    aktif = false;
    if (suruklebirak) suruklebirak->aktif = false;
    oyunbitti = true;
    OyunBitti();
}

void YapBozOyunuYonetim::AnlatDugme() {
    if (oyunbitti) return;
    // A piece in the hand when Pofito starts talking goes back to where it rested.
    if (suruklebirak && suruklebirak->tutulanNesne) suruklebirak->EslesmeYok();
    // An earlier replay is stopped first, so two narrations never run together and the old one
    // cannot reopen play early.
    anlatim_.stop();
    if (harfSesKaynak) harfSesKaynak->stop();
    aktif = false;
    if (suruklebirak) suruklebirak->aktif = false;
    if (sesYonetim) start(sesYonetim->OyunMuzigiKis(0.1f));
    anlatim_ = start(Anlat2());
}

Sequence YapBozOyunuYonetim::Anlat2() {
    co_await Anlat(false);
    aktif = true;
    if (suruklebirak) suruklebirak->aktif = true;
    ekran::Yaz(ekran::Oyun);
    if (sesYonetim) start(sesYonetim->OyunMuzigiAc(0.1f, oyunMuzik, oyunMuzikSesSeviye));
}

void YapBozOyunuYonetim::CikisSoruldu() {
    if (suruklebirak && suruklebirak->tutulanNesne) suruklebirak->EslesmeYok();
    // aktif is left as it was, so that a refused exit can restore the right state: during a replay
    // it is false and the drag stays off.
    if (suruklebirak) suruklebirak->aktif = false;
}

void YapBozOyunuYonetim::CikisReddedildi() {
    if (suruklebirak) suruklebirak->aktif = aktif;
}

void YapBozOyunuYonetim::remap(const ObjectMap& m) {
    MiniOyun::remap(m);
    for (auto& o : puzzleGezegenler) o = m(o);
    puzzlegezegen = m(puzzlegezegen);
    for (auto& o : pozisyonlar) o = m(o);
    besliDugme = m(besliDugme);
    dokuzluDugme = m(dokuzluDugme);
    kucukEfekt = m(kucukEfekt);
    buyukEfekt = m(buyukEfekt);
    for (auto& o : Golgeler) o = m(o);
    for (auto& o : _parcalar) o = m(o);
    suruklebirak = m(suruklebirak);
}
