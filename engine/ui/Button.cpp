/*
 * Turns pointer events into clicks, toggles and slider values, and calls the handlers registered
 * for them. The base class holds the pressed and inside state; the button decides at the release
 * whether it was a click, and the switch changes its state in that click. The slider keeps one
 * clamped value and derives its fill and handle anchors from it, so the value is the thing to set,
 * not the visuals.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutNodes.h"

namespace engine::ui {

namespace {
// Handlers may change the lists they are in (a click that removes its own button's handlers).
template <class... A>
void callAll(const std::vector<std::function<void(A...)>>& list, A... args) {
    auto copy = list;
    for (auto& f : copy)
        if (f) f(args...);
}
}  // namespace

// --- Selectable ---

bool Selectable::interactableInHierarchy() const {
    if (!interactable) return false;
    // The walk starts at the object itself; one enabled group that forbids interaction is enough,
    // and a disabled group has no say.
    for (const Object* o = &object(); o; o = o->parent())
        if (auto* g = o->get<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

void Selectable::pointerDown(Vec2) {
    pressed_ = true;
    inside_ = true;
}

void Selectable::pointerDrag(Vec2, bool inside) { inside_ = inside; }

void Selectable::pointerUp(Vec2, bool) {
    pressed_ = false;
    inside_ = false;
}

void Selectable::animateVisual(float dt) {
    float target = targetScale();
    // The step covers a share of the remaining gap: half of it at 1/60 s. Capping the share at 1
    // keeps a long frame from overshooting.
    float k = std::min(1.f, dt * 30.f);
    visualScale_ += (target - visualScale_) * k;
    if (std::fabs(visualScale_ - target) < 1e-3f) visualScale_ = target;
}

// --- Button ---

void Button::pointerDown(Vec2 screen) {
    Selectable::pointerDown(screen);
    callAll(onDown);
}

void Button::pointerUp(Vec2 screen, bool inside) {
    bool wasPressed = pressed_;
    Selectable::pointerUp(screen, inside);
    callAll(onUp);
    // Asked after the onUp handlers, so one that makes the button non-interactable also stops the
    // click.
    if (wasPressed && inside && interactableInHierarchy()) clicked();
}

void Button::clicked() { callAll(onClick); }

void Button::click() {
    if (activeAndEnabled() && interactableInHierarchy()) clicked();
}

Color Button::visualTint() const { return interactableInHierarchy() ? Color{1, 1, 1, 1} : disabledTint; }

// --- SwitchButton ---

void SwitchButton::setIsOn(bool on, bool notify) {
    bool changed = on != on_;
    on_ = on;
    showState();
    if (changed && notify) callAll(onValueChanged, on_);
}

void SwitchButton::clicked() {
    // The state changes first, so onClick handlers see the new one.
    setIsOn(!on_, true);
    Button::clicked();
}

void SwitchButton::showState() {
    Image* img = target ? target : object().get<Image>();
    if (!img) return;
    const Sprite& s = on_ ? onSprite : offSprite;
    if (s.valid()) img->picture = s;
}

void SwitchButton::remap(const ObjectMap& m) { target = m(target); }

// --- Slider ---

float Slider::clampRound(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (wholeNumbers) {
        v = std::round(v);
        // Whole numbers need whole limits: 0.5 to 3.5 becomes 1 to 3, or clamping could give back
        // a fraction.
        lo = std::ceil(lo);
        hi = std::floor(hi);
    }
    return std::clamp(v, lo, hi);
}

void Slider::setValueWithoutNotify(float v) {
    value_ = clampRound(v);
    updateVisuals();
}

void Slider::setValue(float v) {
    float nv = clampRound(v);
    // An unchanged value ends here, so a handler that sets the same value again does not call
    // itself forever.
    if (nv == value_) return;
    value_ = nv;
    updateVisuals();
    callAll(onValueChanged, value_);
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.f;
    // Limits may run backwards: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::setNormalizedValue(float t) { setValue(lerp(minValue, maxValue, clamp01(t))); }

const Object* Slider::slideArea() const {
    // The parent is measured and not the handle, since the handle moves with the value.
    if (handleRect && handleRect->parent()) return handleRect->parent();
    if (fillRect && fillRect->parent()) return fillRect->parent();
    return &object();
}

float Slider::positionAlong(Vec2 screen) const {
    const Node* n = nodeOf(*slideArea());
    Vec2 local;
    if (!n || !screenToLocal(*n, screen, local)) return normalizedValue();
    Vec2 s = n->rect.size();
    float tx = s.x > 0 ? (local.x - n->rect.min.x) / s.x : 0.f;
    float ty = s.y > 0 ? (local.y - n->rect.min.y) / s.y : 0.f;
    // The result may leave 0 to 1 when the pointer is outside the area; callers clamp before they
    // set a value.
    switch (direction) {
        case Direction::LeftToRight: return tx;
        case Direction::RightToLeft: return 1.f - tx;
        case Direction::BottomToTop: return ty;
        case Direction::TopToBottom: return 1.f - ty;
    }
    return tx;
}

float Slider::valueAt(Vec2 screen) const { return clampRound(lerp(minValue, maxValue, clamp01(positionAlong(screen)))); }

void Slider::pointerDown(Vec2 screen) {
    Selectable::pointerDown(screen);
    grabOffset_ = 0.f;
    if (handleRect) {
        // Grabbing the knob off-centre keeps it where the finger holds it instead of jumping.
        if (const Node* h = nodeOf(*handleRect)) {
            Vec2 local;
            // With the value at 0.50 and the finger at 0.53 the offset is 0.03, and the setValue
            // below lands on 0.50 again. A press outside the knob keeps a zero offset and jumps to
            // the finger.
            if (screenToLocal(*h, screen, local) && h->rect.contains(local)) grabOffset_ = positionAlong(screen) - normalizedValue();
        }
    }
    setValue(lerp(minValue, maxValue, clamp01(positionAlong(screen) - grabOffset_)));
}

void Slider::pointerDrag(Vec2 screen, bool inside) {
    Selectable::pointerDrag(screen, inside);
    setValue(lerp(minValue, maxValue, clamp01(positionAlong(screen) - grabOffset_)));
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    if (fillRect)
        if (auto* r = fillRect->get<UiRect>()) {
            // At t = 0.3 a forward fill covers 0 to 0.3 and a reversed one 0.7 to 1.
            float a = reversed ? 1.f - t : 0.f, b = reversed ? 1.f : t;
            if (horizontal) { r->anchorMin = {a, 0}; r->anchorMax = {b, 1}; }
            else { r->anchorMin = {0, a}; r->anchorMax = {1, b}; }
        }
    if (handleRect)
        if (auto* r = handleRect->get<UiRect>()) {
            float p = reversed ? 1.f - t : t;
            if (horizontal) { r->anchorMin = {p, 0}; r->anchorMax = {p, 1}; }
            else { r->anchorMin = {0, p}; r->anchorMax = {1, p}; }
        }
}

void Slider::remap(const ObjectMap& m) {
    fillRect = m(fillRect);
    handleRect = m(handleRect);
}

}  // namespace engine::ui
