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
    presses_.clear();
    // Touches on UI do not reach the physics shapes behind it.
    if (auto* p = PhysicsSystem::instance()) p->pointerOverUi = [](Vec2 s) { return pointerOverUi(s); };
}

void UiSystem::shutdown() {
    if (auto* p = PhysicsSystem::instance()) p->pointerOverUi = nullptr;
    if (instance == this) instance = nullptr;
    presses_.clear();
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

Selectable* UiSystem::pressed() const {
    for (const Press& p : presses_)
        if (p.finger == firstFinger_) return p.control;
    return nullptr;
}

UiSystem::Press* UiSystem::find(int finger) {
    for (Press& p : presses_)
        if (p.finger == finger) return &p;
    return nullptr;
}

void UiSystem::release(int finger, Vec2 pos, bool inside) {
    Press* p = find(finger);
    if (!p) return;
    Selectable* s = p->control;
    std::erase_if(presses_, [finger](const Press& q) { return q.finger == finger; });
    if (s) s->pointerUp(pos, inside);
}

void UiSystem::handleTouch(int phase, Vec2 pos, int finger) {
    auto ph = TouchPhase(phase);
    if (Press* p = find(finger); p && p->control && !p->control->activeAndEnabled()) {
        // The control went away under the finger: the press ends without a click.
        Selectable* s = p->control;
        p->control = nullptr;
        s->pointerUp(pos, false);
    }
    switch (ph) {
        case TouchPhase::Began: {
            release(finger, pos, false);   // a lost release: close the old press first
            Selectable* s = controlAt(pos);
            // A control held by another finger is not pressed twice.
            for (const Press& q : presses_)
                if (q.control == s) s = nullptr;
            Press p{finger, nullptr};
            // A control that is switched off still swallows the press (its picture is there).
            if (s && s->interactableInHierarchy()) {
                p.control = s;
                s->pointerDown(pos);
            }
            presses_.push_back(p);
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (Press* p = find(finger); p && p->control) p->control->pointerDrag(pos, controlAt(pos) == p->control);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: {
            Press* p = find(finger);
            bool inside = p && p->control && ph == TouchPhase::Ended && controlAt(pos) == p->control;
            release(finger, pos, inside);
            break;
        }
    }
}

void UiSystem::beginFrame() {
    layoutAll();
    Input& in = input();
    if (in.touchCount() > 0) firstFinger_ = in.touch(0).id;
    for (int i = 0; i < in.touchCount(); ++i) {
        Touch t = in.touch(i);
        handleTouch(int(t.phase), t.position, t.id);
    }
    // Fingers that are gone without an end (focus lost, a cancelled touch) let go.
    std::vector<int> gone;
    for (const Press& p : presses_) {
        bool down = false;
        for (int i = 0; i < in.touchCount(); ++i) down = down || in.touch(i).id == p.finger;
        if (!down) gone.push_back(p.finger);
    }
    for (int f : gone) release(f, in.pointerPosition(), false);
}

void UiSystem::lateUpdate() {
    float dt = time().unscaledDelta();
    for (Selectable* s : World::findComponents<Selectable>()) s->animateVisual(dt);
    layoutAll();
}

void UiSystem::objectRemoved(Object& o) {
    for (Press& p : presses_)
        if (p.control && &p.control->object() == &o) p.control = nullptr;
    forgetNode(o);
}

static SystemRegistrar registrar(450, [] { return std::make_unique<UiSystem>(); });

}  // namespace engine::ui
