/*
 * Polls a key and runs the button's onDown and onUp lists when the combined held state changes.
 */
#include "frame/TusDugmesi.h"

#include "engine/ui/Button.h"
#include "shell/Sabitler.h"

using namespace engine;

void TusDugmesi::Update() {
    ui::Button* b = dugme ? dugme : object().get<ui::Button>();
    if (!b) return;
    bool oyunda = ekran::Oku() == ekran::Oyun;
    bool basili = input().keyHeld(tus) && oyunda && b->interactableInHierarchy() && object().activeInHierarchy();
    // Leaving play or disabling the button with the key down counts as a release, so onUp still
    // runs.
    if (basili == basili_) return;
    basili_ = basili;
    for (auto& f : basili ? b->onDown : b->onUp)
        if (f) f();
}

void TusDugmesi::remap(const ObjectMap& m) {
    if (dugme) dugme = nullptr;   // a copy drives the button on its own object
}

void TusBagla(Object* dugmeNesnesi, Key tus) {
    if (!dugmeNesnesi) return;
    dugmeNesnesi->add<TusDugmesi>().tus = tus;
}
