#pragma once
// The voice of every text a child meets on screen: panel questions, button labels, messages,
// permission explanations, names. A shown text is spoken by the clip of its entry in the texts
// table (shell/Metinler), found by the text itself, so the caption and the voice never differ.
// It speaks through the sound manager's voice channel (one clip at a time, music ducked).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

namespace seslendirici {

// A message or a panel's question said again within this many seconds of saying it is not
// said twice: a child who opens and closes a panel quickly hears it once, not every time.
inline constexpr double kTekrarAraligi = 4.0;

// Says the texts one after another, replacing whatever the voice says now. `istendi`: the
// child asked for it (held a button, tapped a narrator button): said every time. Otherwise
// the same texts as the last unasked ones, within kTekrarAraligi seconds, stay unsaid.
void Soyle(const std::vector<std::string>& metinler, bool istendi = false);
inline void Soyle(const std::string& metin, bool istendi = false) { Soyle(std::vector<std::string>{metin}, istendi); }

// Texts that were to be spoken and have no entry in the table (so no clip): empty in a sound
// game. Tests read it; the game itself stays silent on them.
const std::vector<std::string>& Sessizler();
void Unut();   // forget the repeat memory and the unvoiced list (tests)

}  // namespace seslendirici

// On an overlay's panel: each time the panel opens (its first active frame after being hidden)
// it says the texts of `yazilar`, in order (the question first). A narrator button on the panel
// calls Soyle(true) to hear them again with the buttons' labels.
class SesliPanel : public engine::Comp<SesliPanel> {
public:
    std::vector<engine::ui::Text*> yazilar;     // said when it opens
    std::vector<engine::ui::Text*> dugmeYazilari;   // added when the child asks
    void Soyle(bool istendi);
    void Update() override;
    void remap(const engine::ObjectMap& m) override;

private:
    uint64_t sonKare_ = 0;
};

// On a button: pressed and held `basiliSure` seconds, it says its label `yazi`; the release
// after that presses nothing, so a child who listens first does not choose by mistake.
class SesliDugme : public engine::Comp<SesliDugme> {
public:
    engine::ui::Text* yazi = nullptr;
    float basiliSure = 0.6f;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;

private:
    float basili_ = 0;
    bool soyledi_ = false;
};
