#pragma once
// A desktop key that holds a game's on-screen button: pressing the key presses the button,
// letting go releases it (the arrow keys and the space bar drive the action games). Keys act
// only while the game is in play, as a finger on the button would.
#include "engine/core/Component.h"
#include "engine/core/Input.h"

namespace engine::ui {
class Button;
}

class TusDugmesi : public engine::Comp<TusDugmesi> {
public:
    engine::Key tus = engine::Key::Space;
    engine::ui::Button* dugme = nullptr;   // null: the button on this object

    void Update() override;
    void remap(const engine::ObjectMap& m) override;

private:
    bool basili_ = false;
};

// Binds `tus` to the button on `dugmeNesnesi`.
void TusBagla(engine::Object* dugmeNesnesi, engine::Key tus);
