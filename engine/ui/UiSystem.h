#pragma once
// The UI's part of the frame: lays every canvas out, sends each touch to the control under it
// (right after input, so handlers run before the frame's Update calls; with multi-touch two
// fingers hold two buttons at once) and lays out again before drawing so that what is drawn is
// where this frame's code and animations put it.
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Math.h"

namespace engine::ui {

class Selectable;
class UiGraphic;

class UiSystem : public System {
public:
    const char* name() const override { return "ui"; }
    void init(const AppConfig&) override;
    void shutdown() override;
    void beginFrame() override;
    void lateUpdate() override;
    void objectRemoved(Object& o) override;

    // The control holding the first finger's press (null when none).
    Selectable* pressed() const { return fingers_.empty() ? nullptr : fingers_.front().pressed; }
    // Feeds one phase of the first finger by hand (the frame does this from engine::input()).
    void handleTouch(int phase, Vec2 screen);

    static UiSystem* get();

private:
    struct Finger {
        int id = 0;
        Selectable* pressed = nullptr;
        bool down = false;
    };
    std::vector<Finger> fingers_;   // in the order the fingers went down
    Finger& finger(int id);
    void handleFinger(Finger& f, int phase, Vec2 screen);
};

// The topmost raycast target under a screen point (null when none).
UiGraphic* raycast(Vec2 screen);
// The control a press at this point goes to: the first Selectable on the hit target or its
// parents (null when the point is on no UI, or on UI without a control: a blocking panel).
Selectable* controlAt(Vec2 screen, UiGraphic** hit = nullptr);

}  // namespace engine::ui
