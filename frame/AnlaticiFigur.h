#pragma once
// The narrator figure shared by the hub and every mini-game: layered pictures of art/pofito
// (tail behind the body, eyes, mouth), pofito.anim on the figure ("Kaybol", "Gorun",
// "SimdiAnlat", "Anlat", "Bekle", flag "surukleniyor") and agiz.anim on the mouth ("Anlat",
// "Sus"). The mouth object "agiz" has two children: "kapali" (the closed mouth, dudak_0) and
// "konusan" (lips cycling while it talks). The eyes blink by themselves.
//
// Under a canvas the layers are UI images sized in reference pixels; elsewhere they are world
// sprites and `boy` is in world units.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Animator;
}

struct AnlaticiFigur {
    engine::Object* pofito = nullptr;          // the figure (name given, "Pofito" by default)
    engine::Object* agiz = nullptr;            // the mouth
    engine::Object* gozler = nullptr;          // the eyes
    engine::Object* kuyruk = nullptr;          // the tail
    engine::Animator* animator = nullptr;      // pofito.anim
    engine::Animator* agizAnimator = nullptr;  // agiz.anim
};

// `konum`: the figure's centre (canvas anchored position, or world position); `boy`: its
// height (280 reference pixels is the pictures' own size; the width follows 240:280).
AnlaticiFigur AnlaticiFigurKur(engine::Object* parent, engine::Vec2 konum, float boy,
                               const std::string& name = "Pofito");
