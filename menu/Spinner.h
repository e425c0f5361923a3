#pragma once
// A small turning indicator (the video panel shows it while a song is on its way).
#include "engine/core/Component.h"
#include "engine/core/Time.h"

class Spinner : public engine::Comp<Spinner> {
public:
    engine::Object* Progress = nullptr;
    float RotationSpeed = 100.f;   // degrees a second

    void Update() override {
        if (Progress) Progress->localRotation += RotationSpeed * engine::time().delta();
    }
    void remap(const engine::ObjectMap& m) override { Progress = m(Progress); }
};
