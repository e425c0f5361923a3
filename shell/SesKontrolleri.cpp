/*
 * Connects a click sound, a volume slider and an on/off button to the sound manager and the stored
 * preferences. Each control hooks its widget in Started and looks the manager up again on use if
 * it had none. The slider and the switch write both the manager's live value and the preference,
 * so a change takes effect at once and is also there on the next start.
 */
#include "shell/SesKontrolleri.h"

#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/Sabitler.h"
#include "shell/SesYonetimi.h"

using namespace engine;

void SesCal::Started() {
    if (auto* b = object().get<ui::Button>()) b->onClick.push_back([this] { Cal(); });
}

void SesCal::Cal() {
    if (!sesYonetim) sesYonetim = SesYonetimi::Bul();
    if (!sesYonetim) return;
    // Each hook is a function pointer that stays null until a game sets it, so it is tested before
    // the call. A true answer keeps the click silent.
    if (ogrenYonetim && SesCalKurallari::ogrenDugmesiPasif && SesCalKurallari::ogrenDugmesiPasif(ogrenYonetim, object())) return;
    if (noktaYonetim && SesCalKurallari::noktaBolumGeciyor && SesCalKurallari::noktaBolumGeciyor(noktaYonetim)) return;
    sesYonetim->DugmeSesCal(ses, sesSeviyesi);
}

void SesDugme::Started() {
    if (auto* s = object().get<ui::Slider>()) {
        // Set without notifying, and before the callback is added, so showing the stored volume
        // does not write it back.
        s->setValueWithoutNotify(prefs().getFloat(tercih::OyunMuzikSesSeviyesi));
        s->onValueChanged.push_back([this](float) { OyunMuzikSesSeviyesiniAyarla(); });
    }
}

void SesDugme::OyunMuzikSesSeviyesiniAyarla() {
    if (!sesYonetim) sesYonetim = SesYonetimi::Bul();
    auto* s = object().get<ui::Slider>();
    if (!sesYonetim || !s) return;
    float v = s->value();
    sesYonetim->katsayi = v;
    sesYonetim->AnaMuzikSeviyesiYaz(v);
    prefs().setFloat(tercih::OyunMuzikSesSeviyesi, v);
}

void AcikKapaliDugme::Started() {
    if (!sesYonetim) sesYonetim = SesYonetimi::Bul();
    if (auto* b = object().get<ui::Button>()) b->onClick.push_back([this] { DugmeyeBasildi(); });
    Ayarla(sesYonetim ? sesYonetim->sesEfektleriAcik : true);
}

// Sets the picture, the flag and the preference, but leaves the manager's own switch alone;
// DugmeyeBasildi changes that one.
void AcikKapaliDugme::Ayarla(bool durum) {
    if (!image) image = object().get<ui::Image>();
    if (image) image->picture = durum ? acik : kapali;
    acikmi = durum;
    prefs().setInt(tercih::SesEfektleriAcik, durum ? 1 : 0);
}

void AcikKapaliDugme::DugmeyeBasildi() {
    if (!image) image = object().get<ui::Image>();
    if (!sesYonetim) sesYonetim = SesYonetimi::Bul();
    if (acikmi) {
        prefs().setInt(tercih::SesEfektleriAcik, 0);
        if (image) image->picture = kapali;
        acikmi = false;
        if (sesYonetim) sesYonetim->sesEfektleriAcik = false;
    } else {
        prefs().setInt(tercih::SesEfektleriAcik, 1);
        if (image) image->picture = acik;
        acikmi = true;
        if (sesYonetim) sesYonetim->sesEfektleriAcik = true;
    }
}
