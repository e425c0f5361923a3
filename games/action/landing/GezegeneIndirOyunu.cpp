/*
 * Connects the shared mini-game flow to the ship: starting a round releases it, a reset freezes
 * and re-places it, and a loss opens the try-again panel, from which a new round is reset and then
 * started.
 */
#include "games/action/landing/GezegeneIndirOyunu.h"

#include "engine/ui/Image.h"
#include "games/action/landing/IndirilecekUzayGemisi.h"
#include "shell/Sabitler.h"

using namespace engine;

GezegeneIndirOyunu::GezegeneIndirOyunu() {
    multiTouch = true;           // the engine and a side button together
    anlatimSonuBekleme = 0.5f;   // a moment between Pofito's last word and the ship's fall
}

void GezegeneIndirOyunu::OyunaOzelBasla() {
    if (uzayGemisi) uzayGemisi->Basla();
}

void GezegeneIndirOyunu::SifirlamaIslemleri() {
    if (!uzayGemisi) return;
    // The body leaves the simulation before Sifirla moves it to a new starting place;
    // OyunaOzelBasla puts it back.
    uzayGemisi->Dur();
    uzayGemisi->AnimasyonSifirla();
    uzayGemisi->Sifirla();
}

void GezegeneIndirOyunu::Kaybettin() { KaybettinPaneliniAc(); }

void GezegeneIndirOyunu::TekararDeneDugmesineBasildi() {
    KaybettinPaneliniKapat();
    OyunuResetle();
    Basla();
}

bool GezegeneIndirOyunu::GeriTusuDurumu(const std::string& durum) {
    if (durum != ekran::KaybettinEkran) return false;
    TekararDeneDugmesineBasildi();
    return true;
}

void GezegeneIndirOyunu::remap(const ObjectMap& m) {
    MiniOyun::remap(m);
    uzayGemisi = m(uzayGemisi);
    bilgiYazi = m(bilgiYazi);
}
