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
    pressed_ = nullptr;
    touchDown_ = false;
    // Touches on UI do not reach the physics shapes behind it.
    if (auto* p = PhysicsSystem::instance()) p->pointerOverUi = [](Vec2 s) { return pointerOverUi(s); };
}

void UiSystem::shutdown() {
    if (auto* p = PhysicsSystem::instance()) p->pointerOverUi = nullptr;
    if (instance == this) instance = nullptr;
    pressed_ = nullptr;
}

UiGraphic* raycast(Vec2 screen) {
    UiGraphic* best = nullptr;
    DrawKey bestKey;
    for (Graphic* g : Graphic::all()) {
        auto* u = dynamic_cast<UiGraphic*>(g);
        if (!u || !u->raycastTarget || !u->activeAndEnabled() || !u->hitTest(screen)) continue;
        DrawKey k = u->drawKey();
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
        if (o->get<Canvas>()) break;
    }
    return nullptr;
}

bool pointerOverUi(Vec2 screen) {
    layoutAll();
    return raycast(screen) != nullptr;
}

void UiSystem::handleTouch(int phase, Vec2 pos) {
    auto ph = TouchPhase(phase);
    if (pressed_ && !pressed_->activeAndEnabled()) {
        // The control went away under the finger: the press ends without a click.
        Selectable* p = pressed_;
        pressed_ = nullptr;
        p->pointerUp(pos, false);
    }
    switch (ph) {
        case TouchPhase::Began: {
            touchDown_ = true;
            if (pressed_) {   // a lost release: close the old press first
                Selectable* p = pressed_;
                pressed_ = nullptr;
                p->pointerUp(pos, false);
            }
            Selectable* s = controlAt(pos);
            // A control that is switched off still swallows the press (its picture is there).
            if (s && s->interactableInHierarchy()) {
                pressed_ = s;
                s->pointerDown(pos);
            }
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (pressed_) pressed_->pointerDrag(pos, controlAt(pos) == pressed_);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            touchDown_ = false;
            if (!pressed_) break;
            Selectable* p = pressed_;
            pressed_ = nullptr;
            p->pointerUp(pos, ph == TouchPhase::Ended && controlAt(pos) == p);
            break;
        }
    }
}

void UiSystem::beginFrame() {
    layoutAll();
    Input& in = input();
    if (in.touchCount() > 0) {
        Touch t = in.touch(0);
        handleTouch(int(t.phase), t.position);
    } else if (touchDown_ || pressed_) {
        handleTouch(int(TouchPhase::Canceled), in.pointerPosition());
    }
}

void UiSystem::lateUpdate() {
    float dt = time().unscaledDelta();
    for (Selectable* s : World::findComponents<Selectable>()) s->animateVisual(dt);
    layoutAll();
}

void UiSystem::objectRemoved(Object& o) {
    if (pressed_ && &pressed_->object() == &o) pressed_ = nullptr;
    forgetNode(o);
}

static SystemRegistrar registrar(450, [] { return std::make_unique<UiSystem>(); });

}  // namespace engine::ui
