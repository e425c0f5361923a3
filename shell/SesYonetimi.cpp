/*
 * Plays music, effects, button clicks and narration on separate channels, and lowers the music
 * while someone speaks. The first copy to be created restores the stored settings, starts the main
 * music and stays across scenes. Narration is a queue that Update advances clip by clip. A music
 * channel's real volume is its own level times the shared ducking factor kisma_, so fades go
 * through seviyeYaz and can run while the ducking moves.
 */
#include "shell/SesYonetimi.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Prefs.h"
#include "shell/Metinler.h"
#include "shell/Sabitler.h"

using namespace engine;

SesYonetimi* SesYonetimi::Bul() { return ornek ? ornek->get<SesYonetimi>() : World::findComponent<SesYonetimi>(true); }

void SesYonetimi::Created() {
    if (!ornek) {
        ornek = &object();
        Olustur();
        object().keepAcrossScenes();
    } else if (ornek != &object()) {
        object().remove();
    }
}

void SesYonetimi::Removed() {
    // A surplus copy removes itself in Created, and its removal must not clear the pointer to the
    // copy that stays.
    if (ornek == &object()) ornek = nullptr;
}

void SesYonetimi::remap(const ObjectMap& m) {
    for (Kaynak** k : {&anaMuzikSesKaynak, &oyunMuzikSesKaynak, &dugmeSesKaynak, &efektlerSesKaynak, &cosku1SesKaynak,
                       &cosku2SesKaynak, &pofitoAnlaticiSesKaynak, &aktifkaynak})
        *k = m(*k);
}

void SesYonetimi::Olustur() {
    if (anaMuzikSesKaynak) {
        anaMuzikSesKaynak->clip = anaMuzik;
        anaMuzikSesKaynak->loop = true;
    }
    if (oyunMuzikSesKaynak) oyunMuzikSesKaynak->loop = true;
    // The marker key tells a first run from a later one. Without it the defaults are written out,
    // so later reads of the volume and the switch find a value.
    if (prefs().has(tercih::SesYonetimi)) {
        katsayi = prefs().getFloat(tercih::OyunMuzikSesSeviyesi);
        sesEfektleriAcik = prefs().getInt(tercih::SesEfektleriAcik) == 1;
    } else {
        prefs().setString(tercih::SesYonetimi, tercih::Var);
        prefs().setFloat(tercih::OyunMuzikSesSeviyesi, katsayi);
        prefs().setInt(tercih::SesEfektleriAcik, sesEfektleriAcik ? 1 : 0);
    }
    start(AnaMuzigiAc(0.1f));
}

// Effects and cheers: over whatever plays on the channel, and only while effects are on.
void SesYonetimi::EfektKanalindaCal(Kaynak* kanal, const Clip& ses, float sesdegeri) {
    if (!sesEfektleriAcik || !ses || !kanal) return;
    kanal->setVolume(sesdegeri);
    kanal->playOneShot(ses);
}

void SesYonetimi::EfektSesCal(const Clip& ses, float sesdegeri) { EfektKanalindaCal(efektlerSesKaynak, ses, sesdegeri); }

void SesYonetimi::DugmeSesCal(const Clip& ses, float sesdegeri) {
    if (!sesEfektleriAcik || !ses || !dugmeSesKaynak) return;
    // Stopping first makes quick presses cut each other off, where effects are left to overlap.
    dugmeSesKaynak->stop();
    dugmeSesKaynak->setVolume(sesdegeri);
    dugmeSesKaynak->playOneShot(ses);
}

void SesYonetimi::Cosku1SesCal(const Clip& ses, float sesdegeri) { EfektKanalindaCal(cosku1SesKaynak, ses, sesdegeri); }
void SesYonetimi::Cosku2SesCal(const Clip& ses, float sesdegeri) { EfektKanalindaCal(cosku2SesKaynak, ses, sesdegeri); }

void SesYonetimi::AzalanEfektSesCal(const Clip& ses, float sesdegeri, float sure) {
    // EfektSesCal makes the same checks, but without them here the fade would still run on the
    // channel when no sound was started.
    if (!sesEfektleriAcik || !ses || !efektlerSesKaynak) return;
    EfektSesCal(ses, sesdegeri);
    start(SesKaynakAzalt(efektlerSesKaynak, sure));
}

void SesYonetimi::AnlaticiSesCal(const Clip& ses, float sesdegeri) {
    if (!pofitoAnlaticiSesKaynak) return;
    sira_.clear();
    pofitoAnlaticiSesKaynak->stop();
    pofitoAnlaticiSesKaynak->setVolume(sesdegeri);
    pofitoAnlaticiSesKaynak->playOneShot(ses);
}

void SesYonetimi::Seslendir(std::vector<Clip> klipler, float sesdegeri) {
    // Empty clips are dropped before anything is stopped, so a list with nothing playable leaves
    // the current speech running.
    std::erase_if(klipler, [](const Clip& c) { return !c; });
    if (!pofitoAnlaticiSesKaynak || klipler.empty()) return;
    Clip ilk = klipler.front();
    AnlaticiSesCal(ilk, sesdegeri);
    // The queue is filled only after AnlaticiSesCal, because that call clears it.
    sira_.assign(klipler.begin() + 1, klipler.end());
    siraSeviye_ = sesdegeri;
}

void SesYonetimi::Sus() {
    sira_.clear();
    if (pofitoAnlaticiSesKaynak) pofitoAnlaticiSesKaynak->stop();
}

bool SesYonetimi::KonusuyorMu() const {
    // A waiting clip counts as speech, so the music does not swell in the gap between two queued
    // clips.
    return !sira_.empty() || (pofitoAnlaticiSesKaynak && pofitoAnlaticiSesKaynak->isPlaying());
}

void SesYonetimi::Update() {
    Kaynak* ses = pofitoAnlaticiSesKaynak;
    if (ses && !sira_.empty() && !ses->isPlaying()) {
        Clip sonraki = sira_.front();
        sira_.erase(sira_.begin());
        ses->setVolume(siraSeviye_);
        ses->playOneShot(sonraki);
    }
    // Speech on a scene's own channel (a learn sentence, a figure's name) ducks it too.
    const bool soz = KonusuyorMu() || engine::audio().soundsClipUnder(metin::kSesKlasoru);
    const float hedef = soz ? muzikKismaCarpani : 1.f;
    // Crosses the whole ducking range in muzikKismaSuresi seconds of real time, even when game
    // time is frozen. With a factor of 0.4 and 0.3 s, a 0.1 s frame moves 0.6 * 0.1 / 0.3 = 0.2,
    // so kisma_ goes 1, 0.8, 0.6, 0.4. The lower bound on the duration avoids a division by zero.
    const float adim = (1.f - muzikKismaCarpani) * engine::time().unscaledDelta() / std::max(muzikKismaSuresi, 1e-3f);
    float k = kisma_ < hedef ? std::min(hedef, kisma_ + adim) : std::max(hedef, kisma_ - adim);
    if (k == kisma_) return;
    kisma_ = k;
    for (Kaynak* kanal : {anaMuzikSesKaynak, oyunMuzikSesKaynak})
        if (kanal) kanal->setVolume(muzikSeviyesi(kanal) * kisma_);
}

// Any channel other than the main music gets the game music's level, so callers with an arbitrary
// channel test muzikKanali first.
float& SesYonetimi::muzikSeviyesi(Kaynak* kanal) { return kanal == anaMuzikSesKaynak ? anaSeviye_ : oyunSeviye_; }

// For music this is the level before ducking. At level 0.8 and ducking 0.5 the channel's volume is
// 0.4; a fade starting from that would be ducked again to 0.2.
float SesYonetimi::kendiSeviyesi(Kaynak* kanal) { return muzikKanali(kanal) ? muzikSeviyesi(kanal) : kanal->volume(); }

void SesYonetimi::seviyeYaz(Kaynak* kanal, float v) {
    if (!kanal) return;
    if (!muzikKanali(kanal)) return kanal->setVolume(v);
    muzikSeviyesi(kanal) = v;
    kanal->setVolume(v * kisma_);
}

// Does not look at the effects switch, and scales by the stored music volume: 0.5 with sesdegeri
// 0.8 plays at 0.4.
void SesYonetimi::BasariBasarisizSesCal(const Clip& ses, float sesdegeri) {
    if (!ses || !efektlerSesKaynak) return;
    katsayi = prefs().getFloat(tercih::OyunMuzikSesSeviyesi);
    efektlerSesKaynak->setVolume(katsayi * sesdegeri);
    efektlerSesKaynak->playOneShot(ses);
}

void SesYonetimi::OzelKaynaktaSesCal(Kaynak* kaynak, const Clip& ses, float sesdegeri, bool loop) {
    if (!sesEfektleriAcik || !kaynak) return;
    kaynak->stop();
    if (loop) {
        kaynak->clip = ses;
        kaynak->setVolume(sesdegeri);
        kaynak->loop = true;
        kaynak->play();
    } else {
        kaynak->setVolume(sesdegeri);
        kaynak->playOneShot(ses);
    }
}

void SesYonetimi::MotorSesCal(Kaynak* kaynak, const Clip& ses, float sesdegeri) {
    // Remembered before the checks, since MotorSesi works on this channel and takes aktifdeger as
    // its upper mark. The loop starts silent, and MotorSesi brings it up.
    aktifkaynak = kaynak;
    aktifdeger = sesdegeri;
    if (!sesEfektleriAcik || !kaynak) return;
    kaynak->stop();
    kaynak->clip = ses;
    kaynak->setVolume(0.f);
    kaynak->loop = true;
    kaynak->play();
}

void SesYonetimi::MotorSesi(const std::string& durum) {
    if (!aktifkaynak) return;
    float v = aktifkaynak->volume();
    // Called once a frame: 0.04 per 1/60 s of game time, so the hum swells as fast at any frame rate.
    const float adim = 0.04f * engine::time().delta() * 60.f;
    if (durum == "Arttır") {
        if (v < aktifdeger) aktifkaynak->setVolume(v + adim);
    } else if (durum == "Azalt") {
        if (v > 0.f) aktifkaynak->setVolume(std::max(0.f, v - adim));
    }
}

Sequence SesYonetimi::FadeIn(Kaynak* kanal, float sure, float seviye) {
    if (!kanal) co_return;
    // Silenced before play, so the music does not start with a burst at its old level.
    seviyeYaz(kanal, 0.f);
    katsayi = prefs().getFloat(tercih::OyunMuzikSesSeviyesi);
    // The target is fixed when the fade starts: a stored volume of 0.5 and seviye 0.6 give 0.3,
    // reached in a straight line over sure.
    const float hedef = katsayi * seviye;
    kanal->play();
    float t = 0.f;
    while (t < sure) {
        t += engine::time().delta();
        seviyeYaz(kanal, std::min(1.f, t / sure) * hedef);
        co_await nextFrame();
    }
}

Sequence SesYonetimi::FadeOut(Kaynak* kanal, float sure, bool durdur) {
    if (!kanal) co_return;
    const float basla = kendiSeviyesi(kanal);
    float t = 0.f;
    while (t < sure) {
        t += engine::time().delta();
        seviyeYaz(kanal, basla * (1.f - std::min(1.f, t / sure)));
        co_await nextFrame();
    }
    // Without durdur the channel keeps running at zero volume; the next sound played on it sets
    // its own volume.
    if (durdur) kanal->stop();
}

Sequence SesYonetimi::AnaMuzigiAc(float sure) { return FadeIn(anaMuzikSesKaynak, sure, anaMuzikSesSeviyesi); }
Sequence SesYonetimi::AnaMuzigiKis(float sure) { return FadeOut(anaMuzikSesKaynak, sure, true); }
// Not a coroutine itself: the clip is swapped at the call, before the returned fade plays the
// channel.
Sequence SesYonetimi::OyunMuzigiAc(float sure, Clip ses, float seviye) {
    if (oyunMuzikSesKaynak) {
        oyunMuzikSesKaynak->clip = ses;
        oyunMuzikSesKaynak->loop = true;
    }
    return FadeIn(oyunMuzikSesKaynak, sure, seviye);
}
Sequence SesYonetimi::OyunMuzigiKis(float sure) { return FadeOut(oyunMuzikSesKaynak, sure, true); }
Sequence SesYonetimi::SesKaynakAzalt(Kaynak* kaynak, float sure) { return FadeOut(kaynak, sure, false); }

void SesYonetimi::AnaMuzigeGeriDon() {
    // The two fades run side by side on different channels, so the game music sinks while the main
    // music rises.
    start(OyunMuzigiKis(0.1f));
    start(AnaMuzigiAc(0.1f));
}
