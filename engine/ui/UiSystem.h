#pragma once
// The UI's part of the frame: lays every canvas out, sends each touch to the control under it
// (right after input, so handlers run before the frame's Update calls) and lays out again
// before drawing so that what is drawn is where this frame's code and animations put it.
// With multi-touch on, every finger holds a control of its own (two buttons held together).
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

    // The control held by the first finger (null when none).
    Selectable* pressed() const;
    // Feeds one touch phase of a finger by hand (the frame does this from engine::input()).
    void handleTouch(int phase, Vec2 screen, int finger = 0);

    static UiSystem* get();

private:
    struct Press {
        int finger = 0;
        Selectable* control = nullptr;   // null: the finger is down on no control
    };
    std::vector<Press> presses_;         // one per finger that is down
    int firstFinger_ = 0;
    Press* find(int finger);
    void release(int finger, Vec2 screen, bool inside);
};

// The topmost raycast target under a screen point (null when none).
UiGraphic* raycast(Vec2 screen);
// The control a press at this point goes to: the first Selectable on the hit target or its
// parents (null when the point is on no UI, or on UI without a control: a blocking panel).
Selectable* controlAt(Vec2 screen, UiGraphic** hit = nullptr);

}  // namespace engine::ui
