/*
 * Keeps the object tree: world transforms worked out by walking up the parents, the active state,
 * re-parenting and removal. Nothing is stored for world transforms, so a change to a local field
 * shows at once. The active state is cached against World::version(), so code that changes the
 * flags or parents it depends on must call World::changed(). Hiding and removing also stop the
 * sequences of the components concerned.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/World.h"

namespace engine {

Object::~Object() = default;

Affine Object::worldMatrix() const {
    Affine local = Affine::trs(localPosition.xy(), localRotation, localScale.xy());
    return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 Object::position() const {
    Vec2 p = parent_ ? parent_->worldMatrix().apply(localPosition.xy()) : localPosition.xy();
    // Depth only adds up along the chain; the parents' scale and rotation do not touch it, and
    // setPosition() subtracts it the same way.
    float z = localPosition.z + (parent_ ? parent_->position().z : 0.f);
    return {p.x, p.y, z};
}

void Object::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Vec2 l = parent_->worldMatrix().inverse().apply(world.xy());
    localPosition = {l.x, l.y, world.z - parent_->position().z};
}

float Object::rotation() const { return localRotation + (parent_ ? parent_->rotation() : 0.f); }

void Object::setRotation(float worldDegrees) { localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.f); }

Vec3 Object::lossyScale() const {
    Vec3 s = localScale;
    if (parent_) {
        Vec3 p = parent_->lossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

Vec2 Object::toLocal(Vec2 world) const { return worldMatrix().inverse().apply(world); }

bool Object::activeInHierarchy() const {
    if (activeKeptVersion_ == World::version()) return activeKept_;
    // Only this object's removed flag is read, because remove() marks the whole subtree.
    bool on = !removed_;
    for (const Object* o = this; o && on; o = o->parent_)
        if (!o->active_) on = false;
    activeKept_ = on;
    activeKeptVersion_ = World::version();
    return on;
}

static void stopSubtree(Object& o) {
    for (auto& c : o.components()) c->stopAll();
    // Children switched off themselves are passed over with everything below them.
    for (Object* ch : o.children())
        if (ch->activeSelf()) stopSubtree(*ch);
}

void Object::setActive(bool on) {
    if (active_ == on) return;
    // Has to be read before the flag changes; World::changed() then makes the second query
    // recompute instead of returning the cached answer.
    bool was = activeInHierarchy();
    active_ = on;
    World::changed();
    if (was && !activeInHierarchy()) stopSubtree(*this);  // hiding an object ends its sequences
}

void Object::setParent(Object* p, bool keepWorldPosition) {
    if (p == parent_ || p == this) return;
    for (Object* a = p; a; a = a->parent_)
        if (a == this) return;  // no cycles
    // The world pose is taken while the old parent still applies. Scale is not kept, so
    // lossyScale() may change with the new parent.
    Vec3 wp = position();
    float wr = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = p;
    World::changed();
    if (p) {
        p->children_.push_back(this);
        // An object shares its parent's scene; with a null parent it stays in the scene it had.
        if (p->scene_ != scene_) World::moveToScene(*this, p->scene_);
    }
    if (keepWorldPosition) {
        setPosition(wp);
        setRotation(wr);
    }
}

Object* Object::child(const std::string& childName) const {
    for (Object* c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

Object* Object::findInChildren(const std::string& n) const {
    for (Object* c : children_) {
        if (c->name == n) return c;
        // Depth first: a match below an earlier child wins over a later direct child.
        if (Object* d = c->findInChildren(n)) return d;
    }
    return nullptr;
}

void Object::attach(std::unique_ptr<Component> c) {
    // The owner is set before World hears of the component, so object() is already valid there.
    c->object_ = this;
    Component& ref = *c;
    components_.push_back(std::move(c));
    World::changed();
    World::componentAdded(*this, ref);
}

void Object::remove() {
    if (removed_) return;
    // Only marks the object; it stays in memory until World destroys removed objects. Marking
    // first makes a repeated call return at once.
    removed_ = true;
    World::changed();
    for (auto& c : components_) c->stopAll();
    for (Object* ch : children_) ch->remove();
}

void Object::keepAcrossScenes() {
    // The whole tree moves, not just this object, so parent and children stay in one scene.
    Object* root = this;
    while (root->parent_) root = root->parent_;
    World::moveToScene(*root, scenes().persistentScene());
}

}  // namespace engine
