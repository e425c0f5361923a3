#pragma once
// The parts every mini-game scene shares, built in one call from the scene builder: the draw
// layers, the game's control canvas with the back, narrator and pause buttons, the narration
// box with its typewriter label and the narrator figure, the protection panel, the exit,
// pause, finish and lose overlays, the confetti, the flying star, the letter-sound source and
// the frame's clips. The game then builds only what is its own (camera, world, controls).
//
//   auto& m = World::create("GokTaslarindanKacmaOyunu")->add<GokTaslarindanKacmaOyunu>();
//   SahneKiti kiti = SahneKitiKur(m, {.bittiBasligi = "Harika! Göktaşlarından kaçtın!"});
//
// The manager's frame values (narration key, category, pause flag) and its narration text and
// voice come from the game's descriptor (MiniOyunTanimi), registered beside the scene.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Canvas.h"
#include "frame/UiKit.h"
#include "shell/Metinler.h"

namespace engine {
class Camera;
}
class MiniOyun;

// Draw layers, back to front: the game's world uses "Arkaplan" and the default layer; the
// controls sit on "OyunUI", then the narration, the confetti (behind the finish box), the
// overlays and the star.
namespace katman {
inline constexpr const char* Arkaplan = "Arkaplan";
inline constexpr const char* OyunUI = "OyunUI";
inline constexpr const char* Anlatim = "Anlatim";
inline constexpr const char* Paneller = "Paneller";
inline constexpr const char* Konfeti = "Konfeti";
inline constexpr const char* Yildiz = "YildizKatmani";
}  // namespace katman

struct SahneKitiAyarlari {
    std::string bittiBasligi = metin::Yazi("BittiBaslik");          // the finish panel's title (a text of the texts table)
    bool kaybettinPaneli = false;                              // games that can be lost
    std::string kaybettinBasligi = metin::Yazi("KaybettinSorusu");
    // The finish box's offset from the screen's centre, where a game keeps something in view
    // that the box must not cover.
    engine::Vec2 bittiKutusuYeri = {0, 0};
    // The narrator's centre and height in reference pixels from the screen's centre: put it
    // where it covers none of the game's controls while it talks.
    engine::Vec2 anlaticiYeri = {-720, -230};
    float anlaticiBoyu = 420;
    // The narration box, anchored (and pivoted) at the bottom centre: its offset and size.
    engine::Vec2 anlatimKutusuYeri = {140, 40};
    engine::Vec2 anlatimKutusuBoyu = {1300, 280};
    // Back and narrator buttons bottom left, pause bottom right (when the game has a pause).
    bool standartDugmeler = true;
};

struct SahneKiti {
    engine::Object* ui = nullptr;          // the game's control canvas "Ui" (hidden at the finish)
    engine::Object* anlatimKatmani = nullptr;
    engine::Object* paneller = nullptr;    // the overlays' canvas: put a game's own overlay here
    kit::Overlay cikis, pause, bitti, yeniden;   // pause / yeniden empty when the game has none
    engine::Object* geriDugme = nullptr;
    engine::Object* anlatDugme = nullptr;
    engine::Object* pauseDugme = nullptr;
};

// Builds the shared parts for `m`, whose object must be named after the registered mini-game
// (the descriptor gives the frame values, narration text and voice).
SahneKiti SahneKitiKur(MiniOyun& m, const SahneKitiAyarlari& ayar = {});

// A canvas drawn in the world's draw order on `drawLayer` (not on top of everything).
engine::Object* KatmanTuvali(const std::string& ad, const std::string& drawLayer);

// The camera "MainCamera" of the games played on a board: 5.4 units above and below the
// centre, never less across than a 16:9 screen (a 4:3 tablet sees more above and below), over
// the still deep-space picture "uzay" behind everything.
engine::Camera& TahtaKamerasiKur();
