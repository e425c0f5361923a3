#pragma once
// The narrator figure on the menu. The child drags it (the menu's drag controller calls the
// operations below): it shrinks while held, grows back when let go, and dives into the planet
// it is dropped on while the menu opens that planet.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine { class Animator; }

class Pofito : public engine::Comp<Pofito> {
public:
    engine::Object* pofito = nullptr;        // the animated body (flag "surukleniyor")
    engine::Animator* anim = nullptr;        // found when the scene starts
    engine::Object* kuyruk = nullptr;        // the tail; hidden during the dive
    bool tutuldu = false;
    bool buyudu = false;
    float buyumeorani = 2.f;
    engine::Vec3 orjinalBuyukluk{1, 1, 1};
    engine::Vec3 orjinalPozisyon;
    bool nesnegezegenegidiyor = false;
    bool gezegende = false;
    engine::Weak<engine::Object> gezegen;       // the planet it was dropped on
    std::string gidilengezegen;

    // The menu's side, wired by the menu when it builds the figure: open the planet the figure
    // was dropped on, and say which planet an object is (empty: the object's own name, which is
    // the planet key on the menu). Kept as functions so the hub does not depend on the menu.
    std::function<void(engine::Object* gezegen)> GezegenAc;
    std::function<std::string(engine::Object* gezegen)> GezegenAdiBul;
    // Resets the figure's follow-home behaviour; set by whoever adds that behaviour.
    std::function<void()> TakipSifirla;
    // The menu's explanation label (first run only); found by name in the figure's own scene
    // when left empty.
    engine::Weak<engine::Object> aciklamaYazi;

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;

    void Tutuldu();
    void Birakildi();
    void HedefeGit(engine::Object* _hedef);
    void Sifirla();

private:
    void Olcekle(float fark);   // changes all three axes by the same amount
};
