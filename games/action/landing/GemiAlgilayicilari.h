#pragma once
// Small parts of the landing ship that tell it what they touch. Only objects tagged "Hedef"
// (the ground and the pad) count.
#include "engine/core/Component.h"

class IndirilecekUzayGemisi;

// A landing leg: down while it touches the ground.
class GemiAyak : public engine::Comp<GemiAyak> {
public:
    IndirilecekUzayGemisi* gemi = nullptr;
    bool sagAyak = false;   // the right leg (else the left)
    void ContactBegin(const engine::Contact& c) override;
    void ContactEnd(const engine::Contact& c) override;
};

// The hull: touching the ground with it is a crash.
class DengeKontrol : public engine::Comp<DengeKontrol> {
public:
    IndirilecekUzayGemisi* gemi = nullptr;
    void ContactBegin(const engine::Contact& c) override;
};

// A zone under the ship that meets the ground first and reads the speed of the touchdown.
class HizOkuyucu : public engine::Comp<HizOkuyucu> {
public:
    IndirilecekUzayGemisi* gemi = nullptr;
    void ContactBegin(const engine::Contact& c) override;
    void ContactEnd(const engine::Contact& c) override;
};
