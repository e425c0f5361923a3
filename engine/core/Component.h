#pragma once
// Components: plain classes attached to scene objects. The engine calls them:
//   Created()     once, when the component's object is created or copied (or when added later)
//   Started()     once, before the component's first Update(), when its object is active
//   Update()      each frame while its object is active in the hierarchy and it is enabled
//   FixedUpdate() each physics step (0.02 s of game time; none while the time scale is 0)
//   ContactBegin/ContactEnd  after the physics step in which a shape of its object touched another
//   PointerDown/PointerUp    a finger went down/up on a physics shape of its object (not behind UI)
//   LeftView()    its object's drawing left the camera's view
//   Focus(bool)   the app lost (false) or gained (true) focus
//   Removed()     just before the component goes away
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Contact.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Weak.h"

namespace engine {

// Maps objects of a template tree to their copies, so that copied components can point into
// their own copy instead of the template.
struct ObjectMap {
    std::unordered_map<const Object*, Object*> map;
    template <class T>
    T* operator()(T* p) const {
        if (!p) return p;
        if constexpr (std::is_same_v<std::remove_const_t<T>, Object>) {
            auto it = map.find(p);
            return it == map.end() ? p : it->second;
        } else {
            const Object* owner = &p->object();
            auto it = map.find(owner);
            if (it == map.end()) return p;
            return it->second->template get<std::remove_const_t<T>>();
        }
    }
    template <class T>
    Weak<T> operator()(const Weak<T>& w) const {
        return Weak<T>((*this)(w.get()));
    }
};

class Component : public Tracked {
public:
    virtual ~Component();

    Object& object() const { return *object_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool activeAndEnabled() const { return enabled_ && object_ && object_->activeInHierarchy(); }

    virtual void Created() {}
    virtual void Started() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void ContactBegin(const Contact&) {}
    virtual void ContactEnd(const Contact&) {}
    virtual void PointerDown() {}
    virtual void PointerUp() {}
    virtual void LeftView() {}
    virtual void Focus(bool /*hasFocus*/) {}
    virtual void Removed() {}

    // Template copies: a copy of this component with the same values; references into the
    // copied tree are then mended by remap().
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual void remap(const ObjectMap&) {}

    // Timed sequences owned by this component.
    SequenceHandle start(Sequence s);
    void stopAll();

    // The component's kind as a readable name ("AtestenKacmaOyunu").
    std::string kind() const;

    bool started() const { return started_; }

private:
    friend class Object;
    friend class World;
    friend class App;
    Object* object_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
};

// Derive from Comp<Self> (or Comp<Self, Base>) to get clone() for free.
template <class Self, class Base = Component>
class Comp : public Base {
public:
    std::unique_ptr<Component> clone() const override { return std::make_unique<Self>(static_cast<const Self&>(*this)); }
};

}  // namespace engine
