#pragma once
// The grown-ups' gate in front of everything that leaves the app (the menu's store page, privacy
// page and feedback mail; in the browser, a saved photo handed to the share sheet or the
// downloads). It asks a multiplication written in words ("Yedi çarpı dört kaç
// eder?") and takes the two-digit answer on number keys. A child who cannot read yet has no
// way in but chance, and chance is small: the answer is one of about ninety two-digit numbers,
// no answer repeats one digit (so hammering one key never passes), and a wrong answer closes
// the gate, so every new try starts again from the link button with a new question.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

class EbeveynKapisi : public engine::Comp<EbeveynKapisi> {
public:
    engine::Object* kutu = nullptr;            // the animated box (flag "Acil")
    engine::ui::Text* soruYazi = nullptr;      // the question
    engine::ui::Text* cevapYazi = nullptr;     // the digits typed so far
    // Told when the gate closes, whether it was passed or not (the menu's pause and screen state).
    std::function<void()> kapandi;

    // Opens the gate with a new question; `gecince` runs once, after the gate has closed, when
    // the right answer is typed. A gate already open keeps its question and takes the new errand.
    void Sor(std::function<void()> gecince);
    void RakamTiklandi(int rakam);
    void Kapat();                              // close button, back key: nothing is opened
    bool acik() const;

    int carpan1 = 0, carpan2 = 0;              // the question asked now
    const std::string& girilen() const { return girilen_; }

    // "Yedi çarpı dört kaç eder?"
    static std::string SoruMetni(int a, int b);

    void remap(const engine::ObjectMap& m) override;

private:
    void YeniSoru();
    void GirileniGoster();
    void KapatVeBildir();

    std::function<void()> gecince_;
    std::string girilen_;
};

// The gate's overlay under `ui` (hidden): the question, the answer box, ten number keys
// "RakamTiklandi:0".."9" and the close button "EbeveynKapisiniKapat". The child hears "ask a
// grown-up"; the sum and its line are for the grown-up, unsaid.
EbeveynKapisi& EbeveynKapisiKur(engine::Object* ui);
