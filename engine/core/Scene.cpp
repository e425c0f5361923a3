/*
 * Builds scenes from functions registered by name and owns them until they are unloaded. loadNow()
 * builds at once, while loadBeside() queues an operation that endOfFrame() completes. Unloading
 * also has two stages: unload() flags the scene and stops its sequences, and endOfFrame() destroys
 * its objects, tells the systems and frees it. Scenes being unloaded are already hidden from
 * find() and loaded().
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SequenceRunner.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::map<std::string, SceneBuilder>& builders() {
    // Created on first use, so builders can be registered even while other static objects are
    // being initialised.
    static std::map<std::string, SceneBuilder> b;
    return b;
}
}  // namespace

SceneManager& scenes() {
    static SceneManager m;
    return m;
}

std::vector<Object*> Scene::roots() const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (!o->parent() && !o->removed()) out.push_back(o.get());
    return out;
}

// Registering a name again replaces its builder.
void SceneManager::registerBuilder(const std::string& name, SceneBuilder b) { builders()[name] = std::move(b); }
bool SceneManager::exists(const std::string& name) { return builders().count(name) > 0; }
std::vector<std::string> SceneManager::registeredNames() {
    std::vector<std::string> out;
    for (auto& [k, v] : builders()) out.push_back(k);
    return out;
}

// Made the first time it is asked for and placed at the front. unload() refuses it; only clear()
// drops it.
Scene* SceneManager::persistentScene() {
    for (auto& s : scenes_)
        if (s->persistent_) return s.get();
    auto s = std::make_unique<Scene>();
    s->name_ = "KalıcıNesneler";
    s->persistent_ = true;
    s->loaded_ = true;
    s->id_ = nextId_++;
    scenes_.insert(scenes_.begin(), std::move(s));
    World::changed();
    return scenes_.front().get();
}

Scene* SceneManager::build(const std::string& name) {
    auto it = builders().find(name);
    if (it == builders().end()) return nullptr;
    auto s = std::make_unique<Scene>();
    s->name_ = name;
    s->id_ = nextId_++;
    Scene* scene = s.get();
    scenes_.push_back(std::move(s));
    // Saved and restored so that a builder which builds another scene gets its own building_ back
    // afterwards.
    Scene* prevBuilding = building_;
    building_ = scene;
    it->second(*scene);
    building_ = prevBuilding;
    // Set before the Created() calls, so find() can already return this scene inside them.
    scene->loaded_ = true;
    World::changed();
    // Components get Created() once the builder has set every authored value.
    std::vector<Object*> objs;
    // Created() may add objects or components, which could move the vectors being walked; the
    // loops therefore run over copies of the pointers.
    for (auto& o : scene->objects_) objs.push_back(o.get());
    for (Object* o : objs) {
        if (o->isTemplate() || o->removed()) continue;
        std::vector<Component*> comps;
        for (auto& c : o->components()) comps.push_back(c.get());
        // Checked before each call: once a component removes its object, the remaining ones get no
        // Created().
        for (Component* c : comps)
            if (!o->removed()) c->Created();
    }
    return scene;
}

std::shared_ptr<LoadOperation> SceneManager::loadBeside(const std::string& name) {
    auto op = std::make_shared<LoadOperation>();
    op->name = name;
    if (!exists(name)) {
        logLine("unknown scene \"" + name + "\"");
        op->failed = true;
        op->done = true;
        return op;
    }
    // The caller keeps the same operation and can watch done. Completing it does not make the
    // scene active; that takes setActive().
    pending_.push_back(op);
    return op;
}

Scene* SceneManager::loadNow(const std::string& name, bool activate) {
    if (!exists(name)) {
        logLine("unknown scene \"" + name + "\"");
        return nullptr;
    }
    Scene* s = build(name);
    if (activate) active_ = s;
    return s;
}

Scene* SceneManager::find(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name_ == name && s->loaded_ && !s->unloading_) return s.get();
    return nullptr;
}

void SceneManager::setActive(Scene* s) {
    if (s && s->loaded_ && !s->unloading_) active_ = s;
}

void SceneManager::unload(Scene* s) {
    if (!s || s->persistent_ || s->unloading_) return;
    s->unloading_ = true;
    World::changed();
    for (auto& o : s->objects_)
        for (auto& c : o->components()) c->stopAll();
    if (active_ == s) {
        active_ = nullptr;
        // Searches from the newest scene back, so the one added last takes over. The persistent
        // scene is never chosen, and active_ stays null if no other is left.
        for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it)
            if ((*it)->loaded_ && !(*it)->unloading_ && !(*it)->persistent_) { active_ = it->get(); break; }
    }
}

std::vector<Scene*> SceneManager::loaded() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (s->loaded_ && !s->unloading_) out.push_back(s.get());
    return out;
}

void SceneManager::endOfFrame() {
    // Unloads first, so that a scene loaded in the same frame never meets the old one's objects.
    for (size_t i = 0; i < scenes_.size();) {
        Scene* s = scenes_[i].get();
        if (!s->unloading_) { ++i; continue; }
        // The order matters: objects are marked, then destroyed, then the systems are told while
        // the Scene itself still exists, and only then is it erased. The index stays put because
        // the next scene slides into its place.
        for (auto& o : s->objects_) o->remove();
        World::destroyRemoved();
        for (auto& sys : App::get().systems()) sys->sceneUnloaded(*s);
        scenes_.erase(scenes_.begin() + long(i));
        World::changed();
    }
    // Taken out of the member first, so a loadBeside() made while these scenes are built waits for
    // the next call instead of changing the list being walked.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& op : pending) {
        op->scene = build(op->name);
        op->failed = op->scene == nullptr;
        op->done = true;
    }
}

void SceneManager::clear() {
    // Sequences go first, before the objects they may refer to are destroyed. Registered builders
    // are kept, so scenes can be loaded again afterwards.
    sequences().clear();
    for (auto& s : scenes_)
        for (auto& o : s->objects_) o->remove();
    World::destroyRemoved();
    for (auto& s : scenes_)
        for (auto& sys : App::get().systems()) sys->sceneUnloaded(*s);
    scenes_.clear();
    World::changed();
    pending_.clear();
    active_ = nullptr;
    building_ = nullptr;
}

}  // namespace engine
