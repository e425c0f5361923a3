/*
 * Decides, from one stored number per permission, whether a guarded action runs at once, an
 * explanation is shown first or the system is asked silently. Eylem is the way in; after an
 * explanation the owner calls Anladim and starts the request it names, and a grant ends in
 * Calistir. Bagla and Koru must come first, or there is no panel to show and no action to run. The
 * state moves from 0 to 1 in Eylem and to 2 in IzniIste2.
 */
#include "games/creative/photo_saving/IzinIstemi.h"

#include "engine/core/Component.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "frame/UiKit.h"
#include "shell/Sabitler.h"

using namespace engine;

namespace izin {
// The first field must be the key to which the guarded action writes -1; for this use that is
// FotoyuKaydet.
const IzinKullanimi Depolama{
    tercih::FotoKaydetmeBilgi,
    "android.permission.WRITE_EXTERNAL_STORAGE",
    "FOTOĞRAFI KAYDEDEBİLMEK İÇİN ŞİMDİ SENDEN İZİN İSTEYECEĞİM.",
    "FOTOĞRAFI KAYDETMEK İÇİN DAHA ÖNCE İZİN İSTEMİŞTİM, AMA SEN İZİN VERMEMİŞTİN.ŞİMDİ SENDEN TEKRAR İZİN İSTEYECEĞİM.",
    "FOTOĞRAFI KAYDETMEK İÇİN İZİN VERMEDİN. ARTIK İZİN VEREBİLMEK İÇİN CİHAZIN AYARLAR MENÜSÜNÜ KULLANMALISIN.",
};
const IzinKullanimi Kamera{
    tercih::KameraBilgi,
    "android.permission.CAMERA",
    "KAMERAYI KULLANMAK İÇİN ŞİMDİ SENDEN İZİN İSTEYECEĞİM.",
    "KAMERAYI KULLANMAK İÇİN DAHA ÖNCE İZİN İSTEMİŞTİM, AMA SEN İZİN VERMEMİŞTİN.ŞİMDİ SENDEN TEKRAR İZİN İSTEYECEĞİM.",
    "KAMERAYI KULLANMAK İÇİN İZİN VERMEDİN. ARTIK İZİN VEREBİLMEK İÇİN CİHAZIN AYARLAR MENÜSÜNÜ KULLANMALISIN.",
};
}  // namespace izin

namespace {
constexpr int kSorulmadi = 0;     // absent reads as 0 too
constexpr int kIkinci = 1;
constexpr int kReddedildi = 2;
// Only read in this class. The guarded action stores it itself, and one that did not would be met
// by the prompt again on its next use.
constexpr int kVerildi = -1;
}  // namespace

void IzinIstemi::Bagla(Component& sahip, Object** panel, Object** mesajKutusu, ui::Text** yazi) {
    sahip_ = &sahip;
    panel_ = panel;
    kutu_ = mesajKutusu;
    yazi_ = yazi;
}

void IzinIstemi::Koru(const IzinKullanimi& k, std::function<void()> korunanEylem) {
    // Registering the same key again replaces the earlier action.
    eylemler_[k.anahtar] = std::move(korunanEylem);
}

void IzinIstemi::Calistir(const IzinKullanimi& k) {
    auto it = eylemler_.find(k.anahtar);
    if (it != eylemler_.end() && it->second) it->second();
}

void IzinIstemi::Eylem(const IzinKullanimi& k) {
    auto& p = engine::prefs();
    // The first press stores 0 and explains. If the system request is then refused, the next press
    // finds 0, stores 1 and shows the second explanation; a denial after that stores 2, and later
    // presses go to SessizIste.
    if (!p.has(k.anahtar)) {
        p.setInt(k.anahtar, kSorulmadi);
        Goster(k.ilkAciklama);
        return;
    }
    switch (p.getInt(k.anahtar)) {
        case kSorulmadi:
        case kIkinci:
            p.setInt(k.anahtar, kIkinci);
            Goster(k.ikinciAciklama);
            break;
        case kReddedildi:
            if (sahip_) sahip_->start(SessizIste(k));
            break;
        case kVerildi: Calistir(k); break;
        default: break;   // a value no step writes: leave it be
    }
}

// `k` is held by reference across the wait, so a use must outlive its request, as the constants
// above do.
Sequence IzinIstemi::SessizIste(const IzinKullanimi& k) {
    auto istek = requestPermission(k.izin);
    // The raw pointer stays valid because `istek` lives in this sequence until it ends.
    co_await until([r = istek.get()] { return r->answered(); });
    if (istek->answer() == PermissionAnswer::Granted) Calistir(k);
    else Goster(k.ayarlarMesaji);   // the state stays 2
}

IzinAdimi IzinIstemi::Anladim(const IzinKullanimi& k) {
    switch (engine::prefs().getInt(k.anahtar)) {
        case kSorulmadi: Kapat(); return IzinAdimi::IlkIstek;
        case kIkinci: Kapat(); return IzinAdimi::IkinciIstek;
        // State 2 has a prompt only after a silent request was refused, when the settings message
        // is up, so going on just closes it.
        case kReddedildi: Kapat(); return IzinAdimi::Kapatildi;
        default: return IzinAdimi::Yok;
    }
}

Sequence IzinIstemi::IzniIste(const IzinKullanimi& k) {
    co_await wait(istekBekleme);
    auto istek = requestPermission(k.izin);
    co_await until([r = istek.get()] { return r->answered(); });
    // Refused: the stored 0 stays, so the next action shows the second explanation.
    if (istek->answer() == PermissionAnswer::Granted) Calistir(k);
}

Sequence IzinIstemi::IzniIste2(const IzinKullanimi& k) {
    co_await wait(istekBekleme);
    auto istek = requestPermission(k.izin);
    co_await until([r = istek.get()] { return r->answered(); });
    switch (istek->answer()) {
        // Only a denial of this second request is stored as final. A denied first request leaves
        // the 0 in place.
        case PermissionAnswer::Denied: engine::prefs().setInt(k.anahtar, kReddedildi); break;
        case PermissionAnswer::Granted: Calistir(k); break;
        case PermissionAnswer::AskAgain: break;   // stays 1: the second explanation again
    }
}

void IzinIstemi::Iptal() {
    auto& p = engine::prefs();
    // The prompt does not remember which use opened it, so both keys are checked. A 0 is removed
    // and the first explanation comes again next time; 1 and 2 are kept.
    for (const char* anahtar : {izin::Kamera.anahtar, izin::Depolama.anahtar})
        if (p.has(anahtar) && p.getInt(anahtar) == kSorulmadi) p.remove(anahtar);
    Kapat();
}

void IzinIstemi::Goster(const std::string& mesaj) {
    if (panel()) panel()->show();
    if (gosterildiginde) gosterildiginde();
    if (yazi()) yazi()->text = mesaj;
    kit::Ac(nullptr, kutu());
    ekran::Yaz(ekran::IzinEkran);
}

void IzinIstemi::Kapat() {
    // Hiding the panel is what makes `acik()` false, whatever the box's closing animation is
    // doing.
    if (panel()) panel()->hide();
    if (yazi()) yazi()->text.clear();
    kit::Kapat(nullptr, kutu());
}

// A prompt that has not been bound counts as closed.
bool IzinIstemi::acik() const { return panel() && panel()->activeSelf(); }
