#pragma once
// Scene parts that the flight games build alike: the scrolling space layers, the ship with
// Pofito aboard, and the burst left where something hits.
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
class Camera;
class Object;
}  // namespace engine
class KacmaOyunu;
class SonsuzArkaplan;
class UzayGemisi;

// A full-screen layer of `resim` behind everything (`sira` 0 furthest), scrolling by `hiz`
// picture sizes a second once it is set moving.
// A world picture on `o`: its sprite, size in world units and order in its layer.
engine::SpriteRenderer& ResimEkle(engine::Object* o, const std::string& sprite, engine::Vec2 boy, int sira);

SonsuzArkaplan* SonsuzArkaplanKur(const std::string& ad, const std::string& resim, engine::Vec2 hiz, int sira);

// The ship "uzayGemisi" (tagged "Player") at `yer`, its nose `burunAcisi` degrees from the
// right (90: up), Pofito peeking out of it at `pilotYeri`. Only the ship's picture turns: the
// ship itself stands unturned, as its steering and its reset expect.
UzayGemisi& UzayGemisiKur(engine::Camera& kamera, engine::Vec3 yer, float burunAcisi, engine::Vec2 pilotYeri);

// The steering switch "KontrolDegistir" on the control canvas `ui`, top right beside the
// pause: it shows how the ship is steered now (buttons, or a hand on the screen) and flips it.
engine::Object* KontrolDugmesiKur(engine::Object* ui, UzayGemisi& gemi);

// A held arrow button "ad" on the control canvas `ui`: the up arrow's picture turned by `donus`
// degrees, `boy` pixels square, its centre at `yer` from the screen point `anker` (its pivot
// stays centred, so a turned arrow stays in place). While held it steers `gemi` (`basildi`,
// then `birakildi` when let go) and hums the game's steering sound; the desktop's arrow key
// `tus` holds it too, and the steering switch hides it with the ship's other buttons.
engine::Object* YonDugmesiKur(engine::Object* ui, const std::string& ad, engine::Vec2 anker, engine::Vec2 yer,
                              float boy, float donus, KacmaOyunu& oyun, UzayGemisi& gemi,
                              void (UzayGemisi::*basildi)(), void (UzayGemisi::*birakildi)(), engine::Key tus);

// A meteor's template "ad" (tagged "Tas"): picture `resim` 1.4 units across times `boyut`,
// its streaks turned to trail straight up; it leaves `patlama` where it hits.
// `carpmaYaricapi`: the touch shape's radius at size 1. A little inside the rock's outline where
// the meteor is to be dodged (a graze is not a hit); beyond it where it is aimed at.
engine::Object* GokTasiSablonu(const std::string& ad, const std::string& resim, engine::Object* patlama, float boyut,
                               float carpmaYaricapi = 0.55f);

// The burst's template.
engine::Object* PatlamaSablonu();
