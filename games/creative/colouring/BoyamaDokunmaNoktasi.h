#pragma once
// A touch point over the picture (a small trigger): counts once when a pen stroke passes it.
#include "engine/core/Component.h"

class BoyamaOyunuYonetim;

class BoyamaDokunmaNoktasi : public engine::Comp<BoyamaDokunmaNoktasi> {
public:
    bool dokunuldu = false;
    BoyamaOyunuYonetim* yonetim = nullptr;

    void Created() override;
    void ContactBegin(const engine::Contact& c) override;
};
