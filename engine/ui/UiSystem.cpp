/*
 * Turns the frame's touches into presses, drags and releases on UI controls. beginFrame lays out
 * the canvases, lets go of fingers that have vanished, then runs every current touch through
 * handleFinger, which finds the control with raycast and controlAt. A press stays bound to the
 * control it began on, even while the finger is elsewhere, until release, a lost touch, or the
 * control being disabled or removed. Hit tests depend on a current layout, so pointerOverUi, which
 * physics gets as a callback, lays out again before it looks.
 */
#include "engine/ui/UiSystem.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutNodes.h"

namespace engine::ui {

namespace {
UiSystem* instance = nullptr;
}

UiSystem* UiSystem::get() { return instance; }

void UiSystem::init(const AppConfig&) {
    instance = this;
    fingers_.clear();
    // Touches on UI do not reach the physics shapes behind it.
    if (auto* p = PhysicsSystem::instance()) p->pointerOverUi = [](Vec2 s) { return pointerOverUi(s); };
}

void UiSystem::shutdown() {
    if (auto* p = PhysicsSystem::instance()) p->pointerOverUi = nullptr;
    if (instance == this) instance = nullptr;
    fingers_.clear();
}

UiGraphic* raycast(Vec2 screen) {
    UiGraphic* best = nullptr;
    DrawKey bestKey;
    for (Graphic* g : Graphic::all()) {
        auto* u = dynamic_cast<UiGraphic*>(g);
        if (!u || !u->raycastTarget || !u->activeAndEnabled() || !u->hitTest(screen)) continue;
        DrawKey k = u->drawKey();
        // Only a strictly greater key replaces the best so far, so of two equal keys the one found
        // first stays.
        if (!best || bestKey < k) { best = u; bestKey = k; }
    }
    return best;
}

Selectable* controlAt(Vec2 screen, UiGraphic** hitOut) {
    UiGraphic* hit = raycast(screen);
    if (hitOut) *hitOut = hit;
    if (!hit) return nullptr;
    for (Object* o = &hit->object(); o; o = o->parent()) {
        for (auto& c : o->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled()) return s;
        // Checked after the object's own components, so a Selectable sitting on the canvas object
        // still counts, but the climb never goes on into whatever holds that canvas.
        if (o->get<Canvas>()) break;
    }
    return nullptr;
}

bool pointerOverUi(Vec2 screen) {
    layoutAll();
    return raycast(screen) != nullptr;
}

UiSystem::Finger& UiSystem::finger(int id) {
    for (Finger& f : fingers_)
        if (f.id == id) return f;
    // Growing the vector can move its elements, so a reference returned by an earlier call must
    // not be used after this one.
    fingers_.push_back({id, nullptr, false});
    return fingers_.back();
}

void UiSystem::handleTouch(int phase, Vec2 pos) {
    handleFinger(fingers_.empty() ? finger(0) : fingers_.front(), phase, pos);
}

void UiSystem::handleFinger(Finger& f, int phase, Vec2 pos) {
    auto ph = TouchPhase(phase);
    if (f.pressed && !f.pressed->activeAndEnabled()) {
        // The control went away under the finger: the press ends without a click.
        Selectable* p = f.pressed;
        // Cleared before pointerUp runs, so code called from there already finds this finger
        // without a press.
        f.pressed = nullptr;
        p->pointerUp(pos, false);
    }
    switch (ph) {
        case TouchPhase::Began: {
            f.down = true;
            if (f.pressed) {   // a lost release: close the old press first
                Selectable* p = f.pressed;
                f.pressed = nullptr;
                p->pointerUp(pos, false);
            }
            Selectable* s = controlAt(pos);
            // A control that is switched off still swallows the press (its picture is there).
            if (s && s->interactableInHierarchy()) {
                f.pressed = s;
                s->pointerDown(pos);
            }
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (f.pressed) f.pressed->pointerDrag(pos, controlAt(pos) == f.pressed);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            f.down = false;
            if (!f.pressed) break;
            Selectable* p = f.pressed;
            f.pressed = nullptr;
            // The control counts as hit only when the touch really ended and the same control is
            // still under it; a cancel, or a release after sliding off, passes false.
            p->pointerUp(pos, ph == TouchPhase::Ended && controlAt(pos) == p);
            break;
        }
    }
}

void UiSystem::beginFrame() {
    layoutAll();
    Input& in = input();
    // A finger that is no longer down (its release was lost) lets go of its control.
    for (size_t i = 0; i < fingers_.size();) {
        bool there = false;
        for (int t = 0; t < in.touchCount() && !there; ++t) there = in.touch(t).id == fingers_[i].id;
        if (there) { ++i; continue; }
        if (fingers_[i].down || fingers_[i].pressed) handleFinger(fingers_[i], int(TouchPhase::Canceled), in.pointerPosition());
        // erase moves the next finger into slot i, so i advances only when a finger is kept.
        fingers_.erase(fingers_.begin() + long(i));
    }
    for (int t = 0; t < in.touchCount(); ++t) {
        Touch touch = in.touch(t);
        handleFinger(finger(touch.id), int(touch.phase), touch.position);
    }
}

void UiSystem::lateUpdate() {
    // Unscaled time keeps the controls' visuals moving while a paused game has set the time scale
    // to 0.
    float dt = time().unscaledDelta();
    for (Selectable* s : World::findComponents<Selectable>()) s->animateVisual(dt);
    layoutAll();
}

void UiSystem::objectRemoved(Object& o) {
    // The pointer is dropped without a pointerUp, because the control goes away with its object.
    for (Finger& f : fingers_)
        if (f.pressed && &f.pressed->object() == &o) f.pressed = nullptr;
    forgetNode(o);
}

static SystemRegistrar registrar(450, [] { return std::make_unique<UiSystem>(); });

}  // namespace engine::ui
