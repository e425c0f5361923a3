/*
 * Runs play from touch to finished figure. Each frame the finger becomes a world point and goes to
 * a touch, drag or lift handler: a touch on the armed dot starts a line, a drag onto siradakiNokta
 * fixes it and arms the following dot, and the end of the last chain leads to Bitti, whose
 * sequence shows picture and title before another figure opens. The working chain, index and dot
 * pointers belong to the open figure; KaydiFigureYaz copies them into its record and SeviyeAc
 * loads them back. SifirlamaIslemleri prepares the line parents and arms the first dot, so play
 * starts from it.
 */
#include "games/creative/dots/NoktaBirlestirmeOyunu.h"

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "frame/SesSecimi.h"
#include "games/creative/dots/Nokta.h"
#include "shell/SesYonetimi.h"

using namespace engine;

namespace {
Nokta* nokta(Object* o) { return o ? o->get<Nokta>() : nullptr; }

// A dot that comes back in a chain is visited once per appearance, so fn must bear being run twice
// on the same dot.
void tumNoktalar(NoktaBirlestirmeOyunu::blmler& b, const std::function<void(Nokta&)>& fn) {
    for (auto& g : b.guruplar)
        for (Object* o : g.noktalar)
            if (Nokta* n = nokta(o)) fn(*n);
}

// Same depth as farepoz, so both ends of a line lie in one plane.
Vec3 uzerinde(Object* o) {
    Vec3 p = o->position();
    return {p.x, p.y, -0.1f};
}
}  // namespace

NoktaBirlestirmeOyunu::NoktaBirlestirmeOyunu() {
    multiTouch = false;
    delay = 0.06f;
}

NoktaBirlestirmeOyunu::blmler* NoktaBirlestirmeOyunu::acik() {
    if (bolumNo < 0 || bolumNo >= int(bolumler.size())) return nullptr;
    return &bolumler[size_t(bolumNo)];
}

// Out-of-range values give nullptr rather than a fault; gurupno does stand one past the last chain
// once a figure is finished.
Object* NoktaBirlestirmeOyunu::NoktaAt(int g, int i) const {
    if (bolumNo < 0 || bolumNo >= int(bolumler.size())) return nullptr;
    const blmler& b = bolumler[size_t(bolumNo)];
    if (g < 0 || g >= int(b.guruplar.size())) return nullptr;
    const auto& n = b.guruplar[size_t(g)].noktalar;
    if (i < 0 || i >= int(n.size())) return nullptr;
    return n[size_t(i)];
}

// SeviyeAc reads the position from the record, so a step that is not written here would be lost
// when the child switches figures and comes back.
void NoktaBirlestirmeOyunu::KaydiFigureYaz() {
    if (blmler* b = acik()) {
        b->gurupno = gurupno;
        b->noktaSirasi = noktaSirasi;
        b->aktifNokta = aktifNokta;
        b->siradakiNokta = siradakiNokta;
    }
}

void NoktaBirlestirmeOyunu::NoktaSesiCal() {
    const int adet = int(dokunmaSesleri.size());
    patlamasesno = SonSestenFarkliSesNo(adet);
    if (adet > 0 && sesYonetim) sesYonetim->EfektSesCal(dokunmaSesleri[size_t(patlamasesno)], dokunmaSesSeviye);
}

// The shape goes off so that the joined dot cannot be hit again while the finger is still on it.
// The touched flag stays set until Birakildi.
void NoktaBirlestirmeOyunu::NoktayiBagla(Object* o) {
    aktifNokta = o;
    KaydiFigureYaz();
    if (Nokta* n = nokta(o)) {
        n->SekilAcik(false);
        n->Durgun();
        n->Yan();
        n->Tiklandi();
    }
}

// A closed chain returns to a dot that was switched off when it was first joined, so its shape
// must be switched on again here. A null dot just leaves nothing armed.
void NoktaBirlestirmeOyunu::SiradakiniHazirla(Object* o) {
    siradakiNokta = o;
    KaydiFigureYaz();
    if (Nokta* n = nokta(o)) {
        n->SekilAcik(true);
        n->BuyuKucul();
        n->Son();
    }
}

void NoktaBirlestirmeOyunu::CizgiCiz() {
    blmler* b = acik();
    if (!b) return;
    Object* o = World::create("Cizgi" + std::to_string(noktaSirasi), b->cizgiler);
    auto& l = o->add<LineRenderer>();
    l.setColor(metaryel);
    l.setWidth(cizgiKalinligi);
    l.capVertices = 50;
    // The end points are world positions, so the line must not also take on the scale and offset
    // of the figure it hangs under.
    l.useWorldSpace = true;
    l.orderInLayer = 5;
    // Two points from the start, because dragging only moves point 1.
    l.setPoints({Vec3{}, Vec3{}});
    cizgi = &l;
}

// --- each frame ---

void NoktaBirlestirmeOyunu::OyunaOzelIlerleme() {
    // Behind the exit question nothing is drawn (the panel itself takes the touches).
    if (cikisPaneli && cikisPaneli->activeSelf()) return;
    const Input& in = input();
    if (Camera* cam = Camera::main(); cam && in.touching()) {
        Vec2 w = cam->screenToWorld(in.touch(0).position);
        farepoz = {w.x, w.y, -0.1f};
    }
    if (!in.touching()) return;
    if (in.touchBegan()) DokunmaBasladi();
    else if (in.touchEnded()) ParmakKalkti();
    else if (in.touch(0).phase == TouchPhase::Moved) ParmakKaydi();
}

void NoktaBirlestirmeOyunu::DokunmaBasladi() {
    blmler* b = acik();
    if (!b || b->tamamlandi) return;
    PointHit hit = physics().overlapPoint({farepoz.x, farepoz.y});
    // noktaSirasi is the last dot joined, not the one to reach. After joining 0 to 1 and lifting
    // during the next line it is still 1, so the touch must begin on dot 1 again.
    Object* hedef = NoktaAt(gurupno, noktaSirasi);
    if (!hit || !hedef || hit.object != hedef) return;
    NoktaSesiCal();
    NoktayiBagla(hedef);
    const auto& zincir = b->guruplar[size_t(gurupno)].noktalar;
    if (noktaSirasi + 1 >= int(zincir.size())) {   // a chain of one dot
        Bitti();
        return;
    }
    SiradakiniHazirla(zincir[size_t(noktaSirasi + 1)]);
    if (!cizgi) CizgiCiz();
    // Both ends on the dot: the line has no length until the finger moves.
    if (cizgi) cizgi->setPoints({uzerinde(hedef), uzerinde(hedef)});
}

void NoktaBirlestirmeOyunu::ParmakKaydi() {
    blmler* b = acik();
    if (!b) return;
    if (!cizgi) {
        // After a dot was reached the next line starts on the next movement, wherever the
        // finger is: one continuous drag draws one line per pair.
        if (!aktifNokta) return;
        CizgiCiz();
        if (cizgi) cizgi->setPoints({uzerinde(aktifNokta), uzerinde(aktifNokta)});
        return;
    }
    cizgi->setPoint(1, farepoz);
    if (!siradakiNokta) return;
    PointHit hit = physics().overlapPoint({farepoz.x, farepoz.y});
    if (!hit || hit.object != siradakiNokta) return;

    Object* varilan = siradakiNokta;
    NoktaSesiCal();
    // Must come before NoktayiBagla, which overwrites aktifNokta with the dot just reached.
    if (Nokta* n = nokta(aktifNokta)) n->Birakildi();
    NoktayiBagla(varilan);
    cizgi->setPoint(1, uzerinde(varilan));
    // Letting go of the pointer makes the line permanent; ParmakKalkti removes whatever line cizgi
    // still holds.
    cizgi = nullptr;
    ++noktaSirasi;
    KaydiFigureYaz();

    const auto& zincir = b->guruplar[size_t(gurupno)].noktalar;
    // In a chain of 5 dots, reaching the last one makes noktaSirasi 4, and 4 + 1 >= 5 closes the
    // chain.
    if (noktaSirasi + 1 >= int(zincir.size())) {
        if (Nokta* n = nokta(varilan)) {
            n->SekilAcik(false);
            n->Durgun();
        }
        // Without this the drag that is still going on would start a line from the finished
        // chain's last dot.
        aktifNokta = nullptr;
        siradakiNokta = nullptr;
        ++gurupno;
        KaydiFigureYaz();
        if (gurupno >= int(b->guruplar.size())) {
            Bitti();
            return;
        }
        noktaSirasi = 0;
        KaydiFigureYaz();
        // The new chain needs a new touch on its first dot.
        SiradakiniHazirla(NoktaAt(gurupno, 0));
        return;
    }
    SiradakiniHazirla(zincir[size_t(noktaSirasi + 1)]);
}

void NoktaBirlestirmeOyunu::ParmakKalkti() {
    // With no line there is nothing to take back. If the finger lifts right after reaching a dot,
    // aktifNokta is kept and the next drag goes on from it.
    if (!cizgi) return;
    cizgi->object().remove();
    cizgi = nullptr;
    blmler* b = acik();
    if (b && !b->tamamlandi) {
        // The pair was not joined, so the roles go back: the starting dot is armed again and the
        // target is switched off. noktaSirasi was not advanced and needs no change.
        if (Nokta* n = nokta(aktifNokta)) {
            n->BuyuKucul();
            n->SekilAcik(true);
            n->Son();
            n->Birakildi();
        }
        if (Nokta* n = nokta(siradakiNokta)) {
            n->SekilAcik(false);
            n->Durgun();
            n->Yan();
        }
    }
    aktifNokta = nullptr;
    siradakiNokta = nullptr;
    KaydiFigureYaz();
}

// --- a figure finished ---

void NoktaBirlestirmeOyunu::Bitti() {
    blmler* b = acik();
    if (!b) return;
    // Blocks the next and previous buttons until the title has been shown, so acik() still gives
    // the finished figure to the sequence started below.
    bolumgeciyor = true;
    b->tamamlandi = true;
    cizgi = nullptr;
    // The effect is a template: a copy is played and the original stays for the next figure.
    if (buyukEfekt) World::copy(*buyukEfekt, buyukEfekt->localPosition);
    if (sesYonetim) sesYonetim->EfektSesCal(konfetiSes, konfetiSesSeviye);
    // Figures can be finished in any order, so every record is checked instead of comparing
    // bolumNo with the last index.
    bool hepsi = true;
    for (const blmler& x : bolumler) hepsi = hepsi && x.tamamlandi;
    if (hepsi) start(BitiseIlerle());
    else start(Ilerle());
}

Sequence NoktaBirlestirmeOyunu::GecisSirasi(bool) {
    co_await wait(resimBekleme);
    blmler* b = acik();
    if (b && b->tum)
        if (auto* a = b->tum->get<Animator>()) a->setTrigger("goster");
    co_await wait(isimBekleme);
    // Looked up again after the wait, as the open figure may have changed meanwhile.
    b = acik();
    if (b && sesYonetim) sesYonetim->EfektSesCal(b->yildizAdiSesi, b->yildizAdiSesSeviye);
    start(YaziyiGoster());
}

Sequence NoktaBirlestirmeOyunu::Ilerle() { co_await GecisSirasi(false); }

Sequence NoktaBirlestirmeOyunu::BitiseIlerle() {
    // Set before the sequence runs, because YaziyiGoster reads it at its end to choose between
    // ending the game and opening the next figure.
    oyunbitti = true;
    co_await GecisSirasi(true);
}

Sequence NoktaBirlestirmeOyunu::YaziyiGoster() {
    blmler* b = acik();
    Graphic* g = b && b->yazi ? b->yazi->get<Graphic>() : nullptr;
    if (g) {
        Color c = g->color;
        while (c.a <= 1.f) {
            co_await nextFrame();
            // Alpha grows by the seconds passed, so a fade from 0 takes about one second at any
            // frame rate. The last step overshoots 1, hence the clamp after the loop.
            c.a += time().delta();
            g->color = c;
        }
        c.a = 1.f;
        g->color = c;
    }
    co_await wait(yaziKalmaSuresi);
    // Cleared first, since SeviyeIlerlet returns at once while it is set.
    bolumgeciyor = false;
    if (oyunbitti) OyunBitti();
    else SeviyeIlerlet();
}

// --- switching figures ---

void NoktaBirlestirmeOyunu::SeviyeIlerlet() {
    if (bolumgeciyor || bolumler.empty()) return;
    SeviyeAc((bolumNo + 1) % int(bolumler.size()));
}

void NoktaBirlestirmeOyunu::SeviyeGeri() {
    if (bolumgeciyor || bolumler.empty()) return;
    const int n = int(bolumler.size());
    // Adding n avoids a negative remainder: from figure 0 of 5, (0 - 1 + 5) % 5 is 4, while -1 % 5
    // would be -1.
    SeviyeAc((bolumNo - 1 + n) % n);
}

void NoktaBirlestirmeOyunu::SeviyeAc(int seviye) {
    if (seviye < 0 || seviye >= int(bolumler.size())) return;
    if (cizgi) {   // a line left unfinished belongs to the figure being closed
        cizgi->object().remove();
        cizgi = nullptr;
    }
    bolumNo = seviye;
    // The drawn lines hang under tum, so they hide and return together with their figure.
    for (blmler& b : bolumler)
        if (b.tum) b.tum->hide();
    for (Object* h : basliklar)
        if (h) h->hide();
    blmler& b = bolumler[size_t(seviye)];
    if (b.tum) b.tum->show();
    if (seviye < int(basliklar.size()) && basliklar[size_t(seviye)]) basliklar[size_t(seviye)]->show();
    if (b.tamamlandi) {
        if (b.tum)
            if (auto* a = b.tum->get<Animator>()) a->setBool("bitti", true);
        // With tamamlandi set and aktifNokta null, neither a touch nor a drag can start a line on
        // a finished figure.
        aktifNokta = siradakiNokta = nullptr;
        return;
    }
    gurupno = b.gurupno;
    noktaSirasi = b.noktaSirasi;
    aktifNokta = b.aktifNokta;
    siradakiNokta = b.siradakiNokta;
    // Everything off before one dot is armed, so only the dot where the chain was left can be hit.
    tumNoktalar(b, [](Nokta& n) { n.SekilAcik(false); });
    if (Nokta* n = nokta(NoktaAt(gurupno, noktaSirasi))) {
        n->SekilAcik(true);
        n->BuyuKucul();
        n->Son();
    }
    // Dropped so that a drag alone starts nothing: play resumes with a new touch on the armed dot.
    aktifNokta = nullptr;
    siradakiNokta = nullptr;
}

// --- reset ---

void NoktaBirlestirmeOyunu::SifirlamaIslemleri() {
    bolumgeciyor = false;
    // The finish sequence may have been cut short by a replayed narration: play goes on.
    oyunbitti = false;
    // Only the pointer is cleared; the line object goes when its cizgiler parent is removed below.
    cizgi = nullptr;
    patlamasesno = KayitliSesNo(int(dokunmaSesleri.size()));
    bolumNo = 0;
    for (size_t i = 0; i < bolumler.size(); ++i) {
        blmler& b = bolumler[i];
        b.aktifNokta = b.siradakiNokta = nullptr;
        b.tamamlandi = false;
        b.gurupno = b.noktaSirasi = 0;
        if (b.cizgiler) b.cizgiler->remove();
        b.cizgiler = b.tum ? World::create("cizgiler", b.tum) : nullptr;
        if (i < basliklar.size() && basliklar[i]) basliklar[i]->hide();
        // YaziyiGoster counts up from the title's current alpha, so a title left visible would
        // have no fade on the next round.
        if (b.yazi)
            if (auto* g = b.yazi->get<Graphic>()) g->color.a = 0.f;
        tumNoktalar(b, [](Nokta& n) {
            n.SekilAcik(false);
            n.Durgun();
            n.Birakildi();
            n.Yan();
        });
        if (b.tum) {
            if (auto* a = b.tum->get<Animator>()) a->setBool("bitti", false);
            b.tum->hide();
        }
    }
    aktifNokta = siradakiNokta = nullptr;
    if (bolumler.empty()) return;
    blmler& ilk = bolumler[0];
    if (ilk.tum) ilk.tum->show();
    if (!basliklar.empty() && basliklar[0]) basliklar[0]->show();
    gurupno = ilk.gurupno;
    noktaSirasi = ilk.noktaSirasi;
    tumNoktalar(ilk, [](Nokta& n) {
        n.SekilAcik(false);
        n.Durgun();
        n.Yan();
    });
    // Comes after the loop that turns the shapes off, which would otherwise disarm this dot. The
    // other figures get theirs armed when SeviyeAc opens them.
    SiradakiniHazirla(NoktaAt(0, 0));
}

// The records hold object pointers of their own, so they are mapped along with the working ones. A
// pointer added to this class or to blmler needs a line here too.
void NoktaBirlestirmeOyunu::remap(const ObjectMap& m) {
    MiniOyun::remap(m);
    for (blmler& b : bolumler) {
        b.yazi = m(b.yazi);
        b.cizgiler = m(b.cizgiler);
        b.aktifNokta = m(b.aktifNokta);
        b.siradakiNokta = m(b.siradakiNokta);
        b.tum = m(b.tum);
        for (auto& g : b.guruplar)
            for (auto*& o : g.noktalar) o = m(o);
    }
    for (auto*& h : basliklar) h = m(h);
    aktifNokta = m(aktifNokta);
    siradakiNokta = m(siradakiNokta);
    cizgi = m(cizgi);
    buyukEfekt = m(buyukEfekt);
}
