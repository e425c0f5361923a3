/*
 * Asks the store every frame whether saving fails and shows or hides a text line to match. The
 * builder makes a watching object with the text under it. The log flag is shared by the whole
 * file, so of two watchers only the first to see a failure writes it.
 */
#include "menu/KayitUyarisi.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "frame/UiKit.h"

using namespace engine;

namespace {
// Said once each time saving stops, however many lines watch it.
bool bildirildi = false;
}  // namespace

void KayitUyarisi::Started() { Goster(prefs().savingFails()); }

void KayitUyarisi::Update() { Goster(prefs().savingFails()); }

void KayitUyarisi::Goster(bool kayitYok) {
    if (kayitYok && !bildirildi) {
        bildirildi = true;
        logLine("menu: progress is not being saved; the grown-ups' corner and the settings panel say so");
    } else if (!kayitYok) {
        // Recovery rearms the message, so a later failure is logged again.
        bildirildi = false;
    }
    if (isaret && isaret->activeSelf() != kayitYok) isaret->setActive(kayitYok);
}

void KayitUyarisi::remap(const ObjectMap& m) { isaret = m(isaret); }

KayitUyarisi* KayitUyarisiKur(Object* parent, const std::string& ad, ui::UiRect yer, float yaziBoyu) {
    Object* o = World::create(ad, parent);
    o->add<ui::UiRect>(yer);
    auto& u = o->add<KayitUyarisi>();
    // Calm: the menu's own cream, a little softer, no alarm colour and no sound.
    Color renk = kit::krem;
    renk.a = 0.85f;
    ui::Text* t = kit::Yazi(o, ad + "Yazi", "İlerleme şu an kaydedilmiyor", ui::UiRect().fill(), yaziBoyu, renk);
    t->outlineWidth = 3;
    t->outlineColor = kit::cizgi;
    // isaret is the text's own object, not the watcher's, so hiding it leaves the watching object
    // active.
    u.isaret = &t->object();
    u.isaret->hide();
    return &u;
}
