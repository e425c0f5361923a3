#pragma once
// Small builders every scene uses, so that buttons, labels, overlays, stars and bars look alike
// everywhere (the picture kit's art/ui pictures, the style sheet's colours and sizes).
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Animator;
namespace ui {
class Slider;
class Text;
class Image;
}  // namespace ui
}  // namespace engine

namespace kit {

// The palette colours that code needs (text on dark plates, text on the light box, outlines).
inline const engine::Color krem = engine::Color::rgb(0xFFF6DA);
inline const engine::Color beyaz = engine::Color::rgb(0xFFFFFF);
inline const engine::Color cizgi = engine::Color::rgb(0x1B1340);
inline const engine::Color gece = engine::Color::rgb(0x0B0A2A);

// A big round icon button ("art/ui/oynat.svg"), 160x160 unless the rect says otherwise, with
// the click sound of the sound manager. `onClick` may be empty (set onDown/onUp yourself).
engine::Object* Dugme(engine::Object* parent, const std::string& name, const std::string& iconSprite,
                      engine::ui::UiRect rect, std::function<void()> onClick = {});

// A label: Comfortaa, `krem` unless told otherwise, wrapped at the rect's width.
engine::ui::Text* Yazi(engine::Object* parent, const std::string& name, const std::string& text,
                       engine::ui::UiRect rect, float fontSize = 48, engine::Color color = krem);

// An overlay: a full-screen dimmer (art/ui/perde, takes every touch behind it) named `name`,
// and in front of it an animated box named `kutuName` (art/ui/panel by default) driven by
// kutu.anim's flag "Acil". The overlay starts hidden; Ac/Kapat open and close it.
struct Overlay {
    engine::Object* panel = nullptr;    // the dimmer; show/hide this
    engine::Object* kutu = nullptr;     // the animated box; put the buttons and texts here
    engine::Animator* animator = nullptr;
    engine::ui::Text* baslik = nullptr; // the title line at the top of the box (may be empty text)
};
Overlay OverlayPanel(engine::Object* parent, const std::string& name, const std::string& kutuName,
                     const std::string& baslik, engine::Vec2 kutuBoyutu = {900, 600},
                     const std::string& kutuResmi = "art/ui/panel.svg");
void Ac(engine::Object* panel, engine::Object* kutu);      // show + "Acil" true
void Kapat(engine::Object* panel, engine::Object* kutu);   // "Acil" false + hide

// A star: filled (art/ui/yildiz_dolu) or an empty slot (art/ui/yildiz_bos), 120x120.
engine::ui::Image* Yildiz(engine::Object* parent, const std::string& name, engine::ui::UiRect rect, bool dolu = true);

// A progress bar (frame, fill, little rocket on its end), 800x70 by default, value 0..1, not
// touchable. Carries cubuk.anim on the bar object, so "sallan" shakes it.
struct Cubuk {
    engine::Object* nesne = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::Animator* animator = nullptr;
};
Cubuk IlerlemeCubugu(engine::Object* parent, const std::string& name, engine::ui::UiRect rect);

// A full-screen UI image (backgrounds behind a canvas, plates).
engine::ui::Image* Resim(engine::Object* parent, const std::string& name, const std::string& sprite,
                         engine::ui::UiRect rect, bool touchable = false);

// A button that picks one of a game's sets (a board, a puzzle): the picture `resim` with the
// set's number `adet` on it (`yaziBoyu`, `yaziRengi`), and under it the ring "secili",
// `halkaBoyu` pixels square, that the game shows on the set in play.
engine::Object* SetDugmesi(engine::Object* parent, const std::string& name, const std::string& resim,
                           engine::ui::UiRect rect, float halkaBoyu, int adet, float yaziBoyu,
                           engine::Color yaziRengi, std::function<void()> onClick);

}  // namespace kit
