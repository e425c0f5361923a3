/*
 * Turns shown texts into voice clips and hands them to the sound manager as one list. Panels and
 * held buttons gather their label texts and call the same free function, which drops empty texts,
 * holds back quick unasked repeats and looks up a clip for each text left. The repeat memory is
 * one static object shared by every caller.
 */
#include "shell/Seslendirici.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shell/Metinler.h"
#include "shell/SesYonetimi.h"

using namespace engine;

namespace seslendirici {
namespace {
struct Hafiza {
    std::vector<std::string> son;   // the last unasked texts
    double ne = -1e9;               // when they were said (unscaled seconds)
    std::vector<std::string> sessizler;
};
Hafiza& hafiza() {
    static Hafiza h;
    return h;
}
}  // namespace

void Soyle(const std::vector<std::string>& metinler, bool istendi) {
    std::vector<std::string> dolu;
    for (const auto& m : metinler)
        if (!m.empty()) dolu.push_back(m);
    if (dolu.empty()) return;
    Hafiza& h = hafiza();
    const double simdi = engine::time().unscaledNow();
    if (!istendi) {
        // The whole list must match, in order. A skipped repeat leaves the time alone: said at 10
        // s, skipped at 13 s, said again at 14 s. Asked speech neither checks nor changes this
        // memory.
        if (dolu == h.son && simdi - h.ne < kTekrarAraligi) return;
        h.son = dolu;
        h.ne = simdi;
    }
    std::vector<AudioClip> klipler;
    for (const auto& m : dolu) {
        std::string anahtar = metin::AnahtariBul(m);
        if (anahtar.empty()) {
            // Kept once per text, however often it comes up; the other texts are still spoken.
            if (std::find(h.sessizler.begin(), h.sessizler.end(), m) == h.sessizler.end()) h.sessizler.push_back(m);
            continue;
        }
        klipler.push_back(AudioClip::load(metin::SesDosyasi(anahtar)));
    }
    if (auto* ses = SesYonetimi::Bul()) ses->Seslendir(std::move(klipler));
}

const std::vector<std::string>& Sessizler() { return hafiza().sessizler; }

void Unut() { hafiza() = {}; }

}  // namespace seslendirici

namespace {
std::vector<std::string> metinleri(const std::vector<ui::Text*>& yazilar) {
    std::vector<std::string> out;
    for (ui::Text* t : yazilar)
        if (t && t->object().activeInHierarchy()) out.push_back(t->text);
    return out;
}
}  // namespace

void SesliPanel::Soyle(bool istendi) {
    auto metinler = metinleri(yazilar);
    if (istendi)
        for (auto& m : metinleri(dugmeYazilari)) metinler.push_back(m);
    seslendirici::Soyle(metinler, istendi);
}

void SesliPanel::Update() {
    // Last updated in frame 100 and next in 160: 160 > 101, so it speaks.
    const uint64_t kare = engine::time().frame();
    // Not updated while hidden: a gap in the frames means it has just been opened.
    if (sonKare_ == 0 || kare > sonKare_ + 1) Soyle(false);
    sonKare_ = kare;
}

void SesliPanel::remap(const ObjectMap& m) {
    for (auto*& t : yazilar) t = m(t);
    for (auto*& t : dugmeYazilari) t = m(t);
}

void SesliDugme::Update() {
    auto* b = object().get<ui::Button>();
    if (!b) return;
    if (!b->pressed()) {
        // Only undoes the lock set below, so a button disabled elsewhere stays disabled.
        if (soyledi_) b->interactable = true;   // the release after listening pressed nothing
        basili_ = 0;
        soyledi_ = false;
        return;
    }
    // Sliding off the button pauses the count without clearing it; only a release does.
    if (soyledi_ || !b->pointerInside()) return;
    basili_ += engine::time().unscaledDelta();
    if (basili_ < basiliSure || !yazi) return;
    soyledi_ = true;
    b->interactable = false;
    seslendirici::Soyle(yazi->text, true);
}

void SesliDugme::remap(const ObjectMap& m) { yazi = m(yazi); }
