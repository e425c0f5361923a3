#pragma once
// The overlays that stand, unchanged, in the menu and in every mini-game: exit confirmation,
// pause, finish and lose panels, plus the toast. The panels only forward a press to the manager
// on their `yonetim` object; which operation each manager gets is one table (Paneller.cpp).
// A manager that is not in the table (or a press it has no entry for) does nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "frame/UiKit.h"
#include "shell/Seslendirici.h"

namespace engine::ui {
class Text;
}

// The six presses the panels forward.
enum class PanelDugmesi {
    CikisTiklandi,
    IptalTiklandi,
    PauseKapat,
    PauseYenidenOyna,
    BittiEvet,
    KaybettinYenidenOyna,
};

// Managers outside frame/ (the menu) register their handlers at start-up, so frame/ knows no
// other subsystem:  PanelDagitimi::Kaydet("MenuYonetimi", PanelDugmesi::CikisTiklandi,
//                       [](engine::Component& c) { static_cast<MenuYonetimi&>(c).Cikis(); });
// The mini-game managers (MiniOyun) are served by the built-in table.
struct PanelDagitimi {
    using Islem = std::function<void(engine::Component&)>;
    static void Kaydet(const std::string& yoneticiTuru, PanelDugmesi dugme, Islem islem);
    // Finds the manager on `yonetim` and makes the call of the table; false when none applies.
    static bool Gonder(engine::Object* yonetim, PanelDugmesi dugme);
};

// A button of a panel with its label under it (the label's text from the texts table).
struct SesliSecenek {
    engine::Object* dugme = nullptr;
    engine::ui::Text* yazi = nullptr;
};
SesliSecenek SecenekDugmesi(engine::Object* kutu, const std::string& ad, const std::string& resim, engine::Vec2 yer,
                            float boy, const std::string& yaziAnahtari, std::function<void()> tiklaninca);

// Gives an overlay its voice: the title said when it opens, each button's label when it is held
// a moment, and all of it from a narrator button in the box's top-left corner
// ("Seslendir:<panel>"). Texts to say before the title go to the result's `yazilar` front.
SesliPanel& PaneliSeslendir(kit::Overlay& ov, const std::vector<SesliSecenek>& secenekler);

// The one exit confirmation of the game (menu and mini-games alike): the question, a play
// button "Oynamaya devam" to stay and a door "Çık" to leave, each label on one line. The
// CikisPaneli goes on `panelBilesenYeri` (the menu keeps it on the box, the games on the panel).
struct CikisOnayi {
    engine::Object* panel = nullptr;
    engine::Object* kutu = nullptr;
    class CikisPaneli* bilesen = nullptr;
};
CikisOnayi CikisOnayiKur(engine::Object* parent, const std::string& panelAdi, const std::string& kutuAdi,
                         engine::Object* yonetim, bool bileseniKutuya = false);

class CikisPaneli : public engine::Comp<CikisPaneli> {
public:
    engine::Object* yonetim = nullptr;
    void CikisTiklandi();
    void IptalTiklandi();
    void remap(const engine::ObjectMap& m) override { yonetim = m(yonetim); }
};

class PausePaneli : public engine::Comp<PausePaneli> {
public:
    engine::Object* yonetim = nullptr;
    void PauseKapat();
    void YenidenOyna();
    void remap(const engine::ObjectMap& m) override { yonetim = m(yonetim); }
};

class OyunBittiPaneli : public engine::Comp<OyunBittiPaneli> {
public:
    engine::Object* yonetim = nullptr;
    void Evet();
    void remap(const engine::ObjectMap& m) override { yonetim = m(yonetim); }
};

class YenidenOynaPaneli : public engine::Comp<YenidenOynaPaneli> {
public:
    engine::Object* yonetim = nullptr;
    void YenidenOyna();
    void remap(const engine::ObjectMap& m) override { yonetim = m(yonetim); }
};

// The toast: a text that fades in over 0.5 s, stays `duration` seconds and fades out over 0.5 s,
// then the label is disabled and gets its colour back. Runs on game time.
class EkranaMesajYazma : public engine::Comp<EkranaMesajYazma> {
public:
    engine::ui::Text* txt = nullptr;

    void showToast(const std::string& text, engine::ui::Text* kutu, int duration);
    engine::Sequence showToastCOR(std::string text, int duration);
    engine::Sequence fadeInAndOut(engine::ui::Text* targetText, bool fadeIn, float duration, engine::Color orginalColor);
    void remap(const engine::ObjectMap& m) override { txt = m(txt); }
};
