#pragma once
// Weak handles: a pointer to a scene object, a component or a scene that knows when its target
// has gone. Hold one wherever a component keeps something it did not build itself (an object of
// another scene, something found by a lookup, whatever a touch hit), because that scene may be
// unloaded under it. A handle whose target has been destroyed reads as null, so the usual
// `if (p) p->...` stays safe:
//
//     engine::Weak<engine::Object> label = engine::World::find("aciklamaYazi");
//     if (label) label->hide();        // skipped once the label's scene has gone
//
// Objects, components and scenes carry a small shared life flag, made the first time a handle
// to them is taken and cleared in their destructor.
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

struct Lifeline {
    bool alive = true;
};

// Base of what a Weak can point to. Copying an object (a component's clone) never shares its
// life flag: the copy has a life of its own.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }

    const std::shared_ptr<Lifeline>& lifeline() const {
        if (!life_) life_ = std::make_shared<Lifeline>();
        return life_;
    }

protected:
    ~Tracked() {
        if (life_) life_->alive = false;
    }

private:
    mutable std::shared_ptr<Lifeline> life_;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* p) : p_(p) {
        static_assert(std::is_base_of_v<Tracked, std::remove_const_t<T>>, "Weak<T> needs a Tracked T");
        if (p) life_ = p->lifeline();
    }

    // The target while it exists, else null.
    T* get() const { return life_ && life_->alive ? p_ : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }
    // Set once and its target destroyed since (an empty handle is not "gone").
    bool gone() const { return p_ && !(life_ && life_->alive); }
    void reset() {
        p_ = nullptr;
        life_.reset();
    }

private:
    T* p_ = nullptr;
    std::shared_ptr<Lifeline> life_;
};

}  // namespace engine
