#pragma once
// The two ways to make the hub's narrator speak again: a tap on the figure itself (once per
// visit) and the narrator button (enabled again whenever the narrator falls silent).
#include "engine/core/Component.h"

class GezegenIciYonetim;

class PofitoTik : public engine::Comp<PofitoTik> {
public:
    GezegenIciYonetim* yonetim = nullptr;
    bool tiklanabilir = true;

    void PointerDown() override;
};

class AnlaticiPofitoDugme : public engine::Comp<AnlaticiPofitoDugme> {
public:
    GezegenIciYonetim* yonetim = nullptr;
    bool tiklanabilir = false;

    void Tiklandi();
    // Keeps the button's look in step with the flag (dimmed while it cannot be pressed).
    void Update() override;
};
