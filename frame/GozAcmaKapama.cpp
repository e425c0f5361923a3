/*
 * Blinks by swapping two sprites on a timer that renews itself: each wait ends in GozuDegistir,
 * which flips the state and starts the next wait, while Update revives the chain when no wait is
 * running.
 */
#include "frame/GozAcmaKapama.h"

void GozAcmaKapama::Started() {
    tekrarsure = gozAcikKalmaSuresi;
    if (!sprite) sprite = object().get<engine::Graphic>();
    kapali_ = false;
    if (sprite) sprite->setSprite(gozAcik);
    bekleyen_ = start(Sonra(gozAcikKalmaSuresi));
}

// Hiding the figure ends the pending call; when it is shown again the eyes open and go on.
void GozAcmaKapama::Update() {
    if (!bekleyen_.running()) {
        // Marked closed so that the flip that follows opens the eyes.
        kapali_ = true;
        GozuDegistir();
    }
}

void GozAcmaKapama::GozuDegistir() {
    // A call from elsewhere would otherwise leave two timers flipping the eyes.
    bekleyen_.stop();
    if (!sprite) sprite = object().get<engine::Graphic>();
    if (kapali_) {
        kapali_ = false;
        if (sprite) sprite->setSprite(gozAcik);
        tekrarsure = gozAcikKalmaSuresi;
    } else {
        kapali_ = true;
        if (sprite) sprite->setSprite(gozKapali);
        tekrarsure = gozKapaliKalmaSuresi;
    }
    if (object().activeInHierarchy()) bekleyen_ = start(Sonra(tekrarsure));
}

engine::Sequence GozAcmaKapama::Sonra(float saniye) {
    co_await engine::wait(saniye);
    GozuDegistir();
}
