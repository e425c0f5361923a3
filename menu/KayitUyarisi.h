#pragma once
// A small, quiet line for a parent: progress is not being saved (the disk is full, the folder
// cannot be written, there is no folder). It shows while the store cannot keep what is won and
// goes away by itself once it can; the log says it once each time it appears.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

class KayitUyarisi : public engine::Comp<KayitUyarisi> {
public:
    engine::Object* isaret = nullptr;   // the line itself, shown only while saving fails

    void Started() override;
    void Update() override;
    void remap(const engine::ObjectMap& m) override;

private:
    void Goster(bool kayitYok);
};

// The line and the object that watches the store, under `parent` at `yer`; `ad` names both
// (`ad` and `ad` + "Yazi").
KayitUyarisi* KayitUyarisiKur(engine::Object* parent, const std::string& ad, engine::ui::UiRect yer, float yaziBoyu);
