#pragma once
// Controls that take presses: buttons, on/off switches, sliders.
// A press goes to the control on the topmost raycast target under the finger, or on one of that
// target's parents (a button's label and icon press the button). A control that is not
// interactable swallows the press and does nothing.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Graphic.h"

namespace engine::ui {

class Image;

class Selectable : public Component {
public:
    bool interactable = true;

    // Own flag and every CanvasGroup above.
    bool interactableInHierarchy() const;
    bool pressed() const { return pressed_; }
    bool pointerInside() const { return inside_; }

    // The UI system's calls (screen pixels).
    virtual void pointerDown(Vec2 screen);
    virtual void pointerDrag(Vec2 screen, bool inside);
    virtual void pointerUp(Vec2 screen, bool inside);

    // Look while held or switched off; the layout applies them to the whole subtree.
    virtual float visualScale() const { return visualScale_; }
    virtual Color visualTint() const { return {1, 1, 1, 1}; }
    void animateVisual(float unscaledDt);

protected:
    virtual float targetScale() const { return 1.f; }
    bool pressed_ = false;
    bool inside_ = false;
    float visualScale_ = 1.f;
};

class Button : public Comp<Button, Selectable> {
public:
    std::vector<std::function<void()>> onClick;   // pressed and released on the button
    std::vector<std::function<void()>> onDown;    // the press began on it
    std::vector<std::function<void()>> onUp;      // the press that began on it ended (anywhere)

    float pressScale = 0.92f;                     // shrinks a little while held
    Color disabledTint{0.55f, 0.55f, 0.6f, 0.6f}; // dimmed while not interactable

    // As if tapped (scripts, keyboard); nothing when not interactable.
    void click();

    void pointerDown(Vec2 screen) override;
    void pointerUp(Vec2 screen, bool inside) override;
    Color visualTint() const override;

protected:
    float targetScale() const override { return pressed_ && inside_ ? pressScale : 1.f; }
    virtual void clicked();
};

// An on/off button that shows one of two pictures on its image.
class SwitchButton : public Comp<SwitchButton, Button> {
public:
    Sprite onSprite, offSprite;
    Image* target = nullptr;                      // the image that shows the state; own image when null
    std::vector<std::function<void(bool)>> onValueChanged;

    bool isOn() const { return on_; }
    void setIsOn(bool on, bool notify = true);

    void Started() override { showState(); }
    void remap(const ObjectMap& m) override;

protected:
    void clicked() override;

private:
    void showState();
    bool on_ = true;
};

class Slider : public Comp<Slider, Selectable> {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0.f, maxValue = 1.f;
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    Object* fillRect = nullptr;     // stretched from the start to the value (its anchors are set)
    Object* handleRect = nullptr;   // the knob, placed at the value
    std::vector<std::function<void(float)>> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);                       // clamped, rounded when wholeNumbers; notifies on change
    void setValueWithoutNotify(float v);
    float normalizedValue() const;
    void setNormalizedValue(float t);

    // The value a finger at this screen point asks for (clamped, rounded).
    float valueAt(Vec2 screen) const;

    void pointerDown(Vec2 screen) override;
    void pointerDrag(Vec2 screen, bool inside) override;
    void remap(const ObjectMap& m) override;

    // Places the fill and the knob for the current value (the layout does this each pass).
    void updateVisuals();

private:
    float clampRound(float v) const;
    float positionAlong(Vec2 screen) const;       // 0..1 (unclamped) along the slide area
    const Object* slideArea() const;
    float value_ = 0.f;
    float grabOffset_ = 0.f;                      // knob grabbed off-centre: keep it under the finger
};

}  // namespace engine::ui
