#pragma once
// The two trigger points at the arm's hook: a rock reaching the touch point opens the hook, a
// rock reaching the carry point sticks to it.
#include "engine/core/Component.h"

class TasDokunmaNoktasi : public engine::Comp<TasDokunmaNoktasi> {
public:
    engine::Object* arac = nullptr;
    void ContactBegin(const engine::Contact& c) override;
    void ContactEnd(const engine::Contact& c) override;
    void remap(const engine::ObjectMap& m) override { arac = m(arac); }
};

class TasTasimaNoktasi : public engine::Comp<TasTasimaNoktasi> {
public:
    engine::Object* arac = nullptr;
    void ContactBegin(const engine::Contact& c) override;
    void remap(const engine::ObjectMap& m) override { arac = m(arac); }
};
