#pragma once
// A scene object: name, tag, layer, active flag, a place in a hierarchy, a 2D transform
// (with a depth coordinate) and a list of components.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Weak.h"

namespace engine {

class Component;
class Scene;

class Object : public Tracked {
public:
    std::string name;
    std::string tag;
    int layer = 0;  // query/physics layer (0 = default); drawing layers belong to renderers

    // --- transform (local to the parent; rotation in degrees about the view axis) ---
    Vec3 localPosition;
    float localRotation = 0.f;
    Vec3 localScale{1, 1, 1};

    Vec3 position() const;                 // world position (z is depth: smaller is nearer)
    void setPosition(Vec3 world);
    float rotation() const;                // world rotation in degrees
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const;               // product of the scales up the chain
    Affine worldMatrix() const;            // local 2D -> world 2D
    Vec2 toLocal(Vec2 world) const;

    // --- active flag ---
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);
    void show() { setActive(true); }
    void hide() { setActive(false); }

    // --- hierarchy ---
    Object* parent() const { return parent_; }
    void setParent(Object* p, bool keepWorldPosition = false);
    const std::vector<Object*>& children() const { return children_; }
    Object* child(const std::string& childName) const;        // direct child by name
    Object* findInChildren(const std::string& name) const;   // whole subtree, self excluded
    Scene* scene() const { return scene_; }

    // --- components ---
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* getInChildren(bool includeInactive = false) const;  // self first, then the subtree
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = true) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- life ---
    void remove();                      // removed at the end of the frame (with its children)
    bool removed() const { return removed_; }
    void keepAcrossScenes();            // survives scene changes (moves to the persistent scene)
    bool isTemplate() const { return template_; }

    ~Object();

private:
    friend class SceneManager;
    friend class World;
    friend class Component;
    void attach(std::unique_ptr<Component> c);

    bool active_ = true;
    bool removed_ = false;
    // activeInHierarchy() as it was at a world version: it changes only with what changes the
    // version (shown, hidden, removed, re-parented), and it is asked for every component
    // several times a frame.
    mutable bool activeKept_ = false;
    mutable uint64_t activeKeptVersion_ = 0;
    bool template_ = false;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Object::getInChildren(bool includeInactive) const {
    if (auto* t = get<T>()) return t;
    for (Object* c : children_) {
        if (!includeInactive && !c->activeSelf()) continue;
        if (auto* t = c->getInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::getAllInChildren(bool includeInactive) const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Object* ch : children_) {
        if (!includeInactive && !ch->activeSelf()) continue;
        auto sub = ch->getAllInChildren<T>(includeInactive);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

}  // namespace engine
