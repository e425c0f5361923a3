#pragma once
// The cannon's head: from the first tap on it turns toward the finger, and every tap asks the
// cannon for a shot.
#include "engine/core/Component.h"

class GezegenKorumaOyunu;

class DonerBaslik : public engine::Comp<DonerBaslik> {
public:
    float offset = 0.f;   // degrees added to the pointing angle, to match the picture
    GezegenKorumaOyunu* oyunyonetim = nullptr;
    bool basladi = false;

    void Sifirla();   // points straight up
    void Update() override;
};
