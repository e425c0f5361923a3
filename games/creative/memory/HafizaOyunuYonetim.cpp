/*
 * Deals a board, turns the touched cards and judges each try. KartSecildi records the first and
 * second card and starts KartAc for each; the one that finds both fully turned either counts the
 * pair or starts KartlariKapat. When no pairs are left, BolumBitti marks the board as done and
 * deals the next unfinished one, or ends the game. tiklanabilir shuts the board during a try, and
 * dagitimSayisi_ tells a waiting BolumBitti that another deal has been made.
 */
#include "games/creative/memory/HafizaOyunuYonetim.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "frame/RastgeleBenzersizSayilar.h"
#include "games/creative/memory/HafizaKarti.h"
#include "shell/OyunYonetimi.h"
#include "shell/SesYonetimi.h"

using namespace engine;

namespace {
HafizaKarti* karti(Object* o) { return o ? o->get<HafizaKarti>() : nullptr; }
}  // namespace

// The typewriter and the single touch are the frame's; the exit question only stops the
// child's moves, nothing freezes.
HafizaOyunuYonetim::HafizaOyunuYonetim() { cikistaDondur = false; }

// Told once per planet.
std::string HafizaOyunuYonetim::AnlatimAnahtari() const { return GirilenGezegen() + tercih::SoyleAnlatim; }

// The leading :: picks the free function; without it this method would call itself without end.
std::vector<int32_t> HafizaOyunuYonetim::RastgeleBenzersizSayilar(int32_t adet1, int32_t adet2) {
    return ::RastgeleBenzersizSayilar(adet1, adet2);
}

// Any other size gets the empty list, which is static so that the returned reference stays valid.
const std::vector<Object*>& HafizaOyunuYonetim::Kartlar(int32_t adet) const {
    static const std::vector<Object*> bos;
    if (adet == 4) return grup4kartlar;
    if (adet == 8) return grup8kartlar;
    if (adet == 16) return grup16kartlar;
    return bos;
}

void HafizaOyunuYonetim::SifirlamaIslemleri() {
    dortluTamamlandi = sekizliTamamlandi = onaltiliTamamlandi = false;
    OyunOlustur(4);
}

void HafizaOyunuYonetim::OyunOlustur(int32_t adet) {
    for (auto& h : kartSiralari_) h.stop();
    kartSiralari_.clear();
    // BolumBitti is not among the sequences stopped above, so it compares this count to notice a
    // newer deal.
    ++dagitimSayisi_;

    tur = adet;
    // Pairs still to be found: 8 on the 16-card board.
    sayac = adet / 2;
    ilkkartno = ikincikartno = -1;
    ilkkart = ikincikart = nullptr;
    tiklanabilir = true;
    rastgeleGrafikListesi.clear();
    rastgeleDagilimListesi.clear();
    tiklasesno = kartTiklamaSesleri.empty() ? 0 : engine::random().range(0, int(kartTiklamaSesleri.size()));
    if (adet != 4 && adet != 8 && adet != 16) return;

    auto isaret = [](Object* dugme, bool secili) {
        if (!dugme) return;
        if (Object* i = dugme->child("secili")) i->setActive(secili);
    };
    isaret(dortluDugme, adet == 4);
    isaret(sekizliDugme, adet == 8);
    isaret(onaltiliDugme, adet == 16);

    const auto& kartlar = Kartlar(adet);
    for (Object* k : kartlar)
        if (auto* h = karti(k)) {
            h->YuzuGoster(false);
            h->acik = false;
            h->AciAyarla(0);
        }
    if (gurup4) gurup4->setActive(adet == 4);
    if (gurup8) gurup8->setActive(adet == 8);
    if (gurup16) gurup16->setActive(adet == 16);

    rastgeleGrafikListesi = RastgeleBenzersizSayilar(int32_t(parcalar.size()), adet / 2);
    // Read two entries at a time as card positions. With 4 cards and the order 2, 0, 3, 1, cards 2
    // and 0 get the planet with id 0, and cards 3 and 1 get a pool picture with id 1.
    rastgeleDagilimListesi = RastgeleBenzersizSayilar(adet, adet);
    j = 0;
    if (int32_t(kartlar.size()) < adet || int32_t(rastgeleGrafikListesi.size()) < adet / 2) return;

    std::string gezegen = GirilenGezegen();
    Sprite gezegenResmi;
    for (const auto& g : gezenParcalar)
        if (gezegen == GezegenAdi(g.gezegenAdi)) {
            gezegenResmi = g.parca;
            break;
        }
    auto doldur = [&](int32_t p, const Sprite& s) {
        for (int32_t q : {p, p + 1})
            if (auto* h = karti(kartlar[size_t(rastgeleDagilimListesi[size_t(q)])])) h->KartiDoldur(j, s);
        ++j;
    };
    doldur(0, gezegenResmi);
    // j is already 1 here, since the planet took id 0, so entry 0 of the picture list goes unused:
    // with 8 cards, p = 2, 4, 6 take entries 1, 2, 3.
    for (int32_t p = 2; p < adet; p += 2) doldur(p, parcalar[size_t(rastgeleGrafikListesi[size_t(j)])]);
}

void HafizaOyunuYonetim::KartSecildi(Object* kart) {
    HafizaKarti* h = karti(kart);
    if (!h || !tiklanabilir || h->acik) return;
    if (!kartTiklamaSesleri.empty()) {
        if (sesYonetim) sesYonetim->EfektSesCal(kartTiklamaSesleri[size_t(tiklasesno)], kartTiklamaSesSeviye);
        tiklasesno = (tiklasesno + 1) % int32_t(kartTiklamaSesleri.size());
    }
    if (ilkkartno == -1) {
        ilkkart = kart;
        ilkkartno = h->id;
    } else {
        ikincikart = kart;
        ikincikartno = h->id;
        // No third card may join the try; the board opens again once the pair has matched or been
        // turned back.
        tiklanabilir = false;
    }
    kartSiralari_.push_back(start(KartAc(kart)));
}

Sequence HafizaOyunuYonetim::KartAc(Object* kart) {
    HafizaKarti* h = karti(kart);
    if (!h) co_return;
    h->acik = true;
    float aci = h->Aci();
    // The angle is read before the turn, so the loop runs one step past 180. In steps of 10
    // degrees it reads 170, then 180, and leaves the card at 190. The face appears once the card
    // is past edge-on, where the swap shows least.
    while (aci < 180.f) {
        aci = h->Aci();
        h->Dondur(float(kartdonmehizi) * engine::time().delta());
        if (aci > 90.f) h->YuzuGoster(true);
        co_await nextFrame();
    }
    // Set exactly, because the test below compares with 180 to tell whether the other card has
    // finished turning too.
    h->AciAyarla(180.f);
    HafizaKarti* a = karti(ilkkart);
    HafizaKarti* b = karti(ikincikart);
    if (!a || !b || a->Aci() != 180.f || b->Aci() != 180.f) co_return;
    if (ilkkartno != ikincikartno) {
        kartSiralari_.push_back(start(KartlariKapat()));
        co_return;
    }
    // Matched cards keep acik set, so KartSecildi refuses them from now on.
    --sayac;
    ilkkartno = ikincikartno = -1;
    ilkkart = ikincikart = nullptr;
    tiklanabilir = true;
    if (sesYonetim) sesYonetim->EfektSesCal(kartEslesmeSesi, kartEslesmeSesSeviye);
    if (!kartTiklamaSesleri.empty()) tiklasesno = engine::random().range(0, int(kartTiklamaSesleri.size()));
    // Kept out of kartSiralari_, so that a new deal during the confetti does not stop it before
    // the finished board is recorded.
    if (sayac == 0) start(BolumBitti());
}

Sequence HafizaOyunuYonetim::KartlariKapat() {
    co_await wait(0.5f);
    HafizaKarti* a = karti(ilkkart);
    HafizaKarti* b = karti(ikincikart);
    if (!a || !b) co_return;
    // Runs from -180 up towards 0 as the cards turn on from 180 to 360. Past the full turn the
    // angle wraps, say to 0, which gives -360 and ends the loop; the cards are then set to exactly
    // 0.
    float deger = a->Aci() - 360.f;
    while (deger >= -180.f) {
        deger = a->Aci() - 360.f;
        float adim = float(kartdonmehizi) * engine::time().delta();
        a->Dondur(adim);
        b->Dondur(adim);
        if (deger > -90.f) {
            a->YuzuGoster(false);
            b->YuzuGoster(false);
        }
        co_await nextFrame();
    }
    a->AciAyarla(0);
    b->AciAyarla(0);
    a->acik = b->acik = false;
    ilkkartno = ikincikartno = -1;
    ilkkart = ikincikart = nullptr;
    // If the exit question is open, the board stays shut; CikisReddedildi opens it later, as
    // ikincikart is null by then.
    tiklanabilir = !cikisPaneli || !cikisPaneli->activeInHierarchy();
}

Sequence HafizaOyunuYonetim::BolumBitti() {
    // The board that was finished, and the deal it ended: the child may choose another board
    // during the second of confetti, and that choice must stand.
    int32_t biten = tur;
    int dagitim = dagitimSayisi_;
    if (buyukEfekt) World::copy(*buyukEfekt, Vec3{0, 0, -5});
    if (sesYonetim) sesYonetim->EfektSesCal(konfetiSes, konfetiSesSeviye);
    co_await wait(1.f);
    if (biten == 8) sekizliTamamlandi = true;
    else if (biten == 4) dortluTamamlandi = true;
    else onaltiliTamamlandi = true;
    bool hepsi = dortluTamamlandi && sekizliTamamlandi && onaltiliTamamlandi;
    // A board the child chose meanwhile is left alone, though the finished one has been recorded
    // above. When all three are done, the game ends even so.
    if (dagitim != dagitimSayisi_ && !hepsi) co_return;
    // The smallest unfinished board comes next: finishing 8 first leads back to 4.
    if (!dortluTamamlandi) OyunOlustur(4);
    else if (!sekizliTamamlandi) OyunOlustur(8);
    else if (!onaltiliTamamlandi) OyunOlustur(16);
    else {
        oyunbitti = true;
        OyunBitti();
    }
}

void HafizaOyunuYonetim::remap(const ObjectMap& m) {
    MiniOyun::remap(m);
    gurup4 = m(gurup4);
    gurup8 = m(gurup8);
    gurup16 = m(gurup16);
    // Replaced in place, so each card keeps its index, which the shuffled order refers to.
    for (auto* v : {&grup4kartlar, &grup8kartlar, &grup16kartlar})
        for (auto& k : *v) k = m(k);
    dortluDugme = m(dortluDugme);
    sekizliDugme = m(sekizliDugme);
    onaltiliDugme = m(onaltiliDugme);
    ilkkart = m(ilkkart);
    ikincikart = m(ikincikart);
    buyukEfekt = m(buyukEfekt);
}
