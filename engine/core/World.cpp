/*
 * Creates, copies, finds, moves and destroys the objects that scenes own. Each scene holds its
 * objects, roots and children alike, in one flat list of unique_ptrs, while parent and child links
 * are raw pointers that must be kept in step with it. Removal has two stages: an object flagged
 * removed_ is skipped by the walks but stays allocated until destroyRemoved(). Structural changes
 * call changed(), and forEachComponent() regathers its cached list when version_ differs.
 * Created() is held back while a copy or a scene build is under way.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/SequenceRunner.h"

namespace engine {

namespace {
// A depth rather than a flag, so copies may nest; while it is above zero componentAdded() does not
// call Created().
int gCopying = 0;
}

Scene* World::targetScene(Object* parent) {
    // A child goes to its parent's scene even while another scene is being built.
    if (parent && parent->scene()) return parent->scene();
    SceneManager& sm = scenes();
    if (sm.building_) return sm.building_;
    if (sm.active()) return sm.active();
    // Nothing loaded yet (tests that build by hand): an empty scene to hold the objects.
    auto s = std::make_unique<Scene>();
    s->name_ = "Bos";
    s->id_ = sm.nextId_++;
    s->loaded_ = true;
    sm.scenes_.push_back(std::move(s));
    changed();
    sm.active_ = sm.scenes_.back().get();
    return sm.active_;
}

Object* World::create(const std::string& name, Object* parent) {
    Scene* s = targetScene(parent);
    auto o = std::make_unique<Object>();
    o->name = name;
    o->scene_ = s;
    Object* raw = o.get();
    s->objects_.push_back(std::move(o));
    changed();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(raw);
        // A child of a template is a template too, so the walks and lookups skip it.
        raw->template_ = parent->template_;
    }
    return raw;
}

Object* World::createTemplate(const std::string& name) {
    Object* o = create(name);
    o->template_ = true;
    o->active_ = false;
    changed();
    return o;
}

Object* World::cloneTree(const Object& src, Object* parent, Scene* scene, ObjectMap& map, std::vector<Object*>& made) {
    auto o = std::make_unique<Object>();
    Object* raw = o.get();
    raw->name = src.name;
    raw->tag = src.tag;
    raw->layer = src.layer;
    raw->localPosition = src.localPosition;
    raw->localRotation = src.localRotation;
    raw->localScale = src.localScale;
    raw->scene_ = scene;
    scene->objects_.push_back(std::move(o));
    // Pairs source with copy for remap(), which must wait until the whole tree is cloned, as a
    // component may point to an object cloned later.
    map.map[&src] = raw;
    made.push_back(raw);
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(raw);
    }
    for (auto& c : src.components()) {
        auto copy = c->clone();
        copy->object_ = raw;
        copy->started_ = false;
        raw->components_.push_back(std::move(copy));
    }
    for (Object* ch : src.children()) {
        if (ch->removed()) continue;
        Object* cc = cloneTree(*ch, raw, scene, map, made);
        cc->active_ = ch->active_;
    }
    return raw;
}

Object* World::copy(const Object& original, Object* parent) {
    Scene* s = targetScene(parent);
    ObjectMap map;
    std::vector<Object*> made;
    ++gCopying;
    Object* root = cloneTree(original, parent, s, map, made);
    // Templates are kept inactive, so their copy is switched on; an ordinary object's copy keeps
    // the original's own switch.
    root->active_ = original.isTemplate() ? true : original.activeSelf();
    changed();
    for (Object* o : made)
        for (auto& c : o->components_) c->remap(map);
    --gCopying;
    if (!scenes().building_) {
        for (Object* o : made) {
            // Created() may add components to the same object, so the walk uses its own list. In
            // an outermost copy gCopying is back at zero, so those get their Created() from
            // componentAdded().
            std::vector<Component*> comps;
            for (auto& c : o->components_) comps.push_back(c.get());
            for (Component* c : comps)
                if (!o->removed()) c->Created();
        }
    }
    return root;
}

Object* World::copy(const Object& original, Vec3 position, float rotation, Object* parent) {
    // Outside a scene build, Created() has already run by the time the new position and rotation
    // are set.
    Object* o = copy(original, parent);
    o->setPosition(position);
    o->setRotation(rotation);
    return o;
}

void World::forEachObject(const std::function<void(Object&)>& fn) {
    std::vector<Object*> all;
    for (Scene* s : scenes().loaded())
        for (auto& o : s->objects_)
            if (!o->removed_ && !o->template_) all.push_back(o.get());
    // fn may remove objects; they stay allocated until destroyRemoved(), so the flag can still be
    // read here. Objects that fn creates are not visited.
    for (Object* o : all)
        if (!o->removed_) fn(*o);
}

void World::forEachComponent(const std::function<void(Component&)>& fn) {
    // The frame's calls go over every component three times or more a frame: the list is
    // gathered again only when the world changed, and each walk goes over its own copy, as a
    // call may change the world (and a nested walk gather it again).
    static std::vector<Component*> kept;
    static uint64_t keptVersion = 0;
    if (keptVersion != version_) {
        kept.clear();
        for (Scene* s : scenes().loaded())
            for (auto& o : s->objects_)
                if (!o->removed_ && !o->template_)
                    for (auto& c : o->components_) kept.push_back(c.get());
        keptVersion = version_;
    }
    std::vector<Component*> all = kept;
    for (Component* c : all)
        if (!c->object_->removed_) fn(*c);
}

Object* World::find(const std::string& name) {
    for (Scene* s : scenes().loaded())
        for (auto& o : s->objects_)
            if (o->name == name && !o->template_ && o->activeInHierarchy()) return o.get();
    return nullptr;
}

Object* World::findIncludingInactive(const std::string& name) {
    for (Scene* s : scenes().loaded())
        for (auto& o : s->objects_)
            if (o->name == name && !o->template_ && !o->removed_) return o.get();
    return nullptr;
}

std::vector<Object*> World::findAll(const std::string& name, bool includeInactive) {
    std::vector<Object*> out;
    for (Scene* s : scenes().loaded())
        for (auto& o : s->objects_)
            if (o->name == name && !o->template_ && !o->removed_ && (includeInactive || o->activeInHierarchy()))
                out.push_back(o.get());
    return out;
}

void World::componentAdded(Object& o, Component& c) {
    // copy() calls Created() itself after remap(), and a template's components do not get it here.
    if (o.template_ || gCopying || scenes().building_) return;
    c.Created();
}

static void collectTree(Object& o, std::vector<Object*>& out) {
    out.push_back(&o);
    for (Object* c : o.children()) collectTree(*c, out);
}

void World::moveToScene(Object& root, Scene* target) {
    if (!target || root.scene_ == target) return;
    changed();
    std::vector<Object*> tree;
    collectTree(root, tree);
    for (Object* o : tree) {
        Scene* from = o->scene_;
        if (from == target) continue;
        auto it = std::find_if(from->objects_.begin(), from->objects_.end(), [&](auto& p) { return p.get() == o; });
        if (it == from->objects_.end()) continue;
        // The unique_ptr moves, not the object, so raw pointers to it stay valid. The two scenes
        // differ here, so the push_back cannot invalidate the iterator, and erase drops the
        // emptied slot.
        target->objects_.push_back(std::move(*it));
        from->objects_.erase(it);
        o->scene_ = target;
    }
}

void World::destroyRemoved() {
    // Ends at the first round that finds nothing flagged; the limit of eight keeps a chain of
    // removals from looping forever.
    for (int round = 0; round < 8; ++round) {
        std::vector<Object*> dead;
        for (auto& s : scenes().scenes_)
            for (auto& o : s->objects_)
                if (o->removed_) dead.push_back(o.get());
        if (dead.empty()) return;
        changed();
        for (Object* o : dead) {
            for (auto& c : o->components_) {
                c->stopAll();
                c->Removed();
            }
            for (auto& sys : App::get().systems()) sys->objectRemoved(*o);
        }
        for (Object* o : dead) {
            // A live parent must lose its pointer before the object is freed; a removed parent is
            // about to be destroyed itself.
            if (o->parent_ && !o->parent_->removed_) std::erase(o->parent_->children_, o);
            o->parent_ = nullptr;
            o->children_.clear();
        }
        for (auto& s : scenes().scenes_)
            std::erase_if(s->objects_, [](const std::unique_ptr<Object>& o) { return o->removed_; });
    }
}

}  // namespace engine
