#pragma once
// Creating, copying, finding and removing scene objects across the loaded scenes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

class World {
public:
    // New object in the scene being built, else the active scene; optionally under a parent
    // (then it goes into the parent's scene).
    static Object* create(const std::string& name, Object* parent = nullptr);
    // A template: kept inactive and out of every lookup and every engine call; copy it with copy().
    static Object* createTemplate(const std::string& name);
    // Copies an object tree with its components and values; each copy gets its own Created().
    static Object* copy(const Object& original, Vec3 position, float rotation = 0.f, Object* parent = nullptr);
    static Object* copy(const Object& original, Object* parent = nullptr);

    // First object with that name, active in hierarchy, in the loaded scenes (persistent first).
    static Object* find(const std::string& name);
    static Object* findIncludingInactive(const std::string& name);
    static std::vector<Object*> findAll(const std::string& name, bool includeInactive = false);

    template <class T>
    static T* findComponent(bool includeInactive = false) {
        const std::vector<T*>& all = found<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // The first T in the scene of `near`, else anywhere: a scene's parts find their own manager
    // even while another copy of the scene is still loaded (during a change to the same scene).
    template <class T>
    static T* findComponentNear(const Object& near, bool includeInactive = false) {
        const std::vector<T*>& all = found<T>(includeInactive);
        for (T* t : all)
            if (t->object().scene() == near.scene()) return t;
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static std::vector<T*> findComponents(bool includeInactive = false) {
        return found<T>(includeInactive);
    }

    // Anything a search above could see changed: an object made, removed, shown or hidden,
    // moved under another parent or scene, a component added, a scene loaded or unloaded.
    static void changed() { ++version_; }
    static uint64_t version() { return version_; }

    // Every live object of the loaded scenes (templates and removed objects excluded).
    static void forEachObject(const std::function<void(Object&)>& fn);
    static void forEachComponent(const std::function<void(Component&)>& fn);

    // engine side
    static void destroyRemoved();   // end of frame
    static void moveToScene(Object& root, Scene* target);
    static void componentAdded(Object& o, Component& c);

private:
    // Searches run every frame (the camera, the canvases, the animators) and walk every object
    // with a dynamic_cast per component; between changes to the world their answer stays the
    // same, so each kept one is reused until the next change.
    template <class T>
    static const std::vector<T*>& found(bool includeInactive) {
        struct Kept { uint64_t version = 0; std::vector<T*> list; };
        static Kept kept[2];
        Kept& k = kept[includeInactive ? 1 : 0];
        if (k.version != version_) {
            k.list.clear();
            forEachObject([&](Object& o) {
                if (!includeInactive && !o.activeInHierarchy()) return;
                for (auto& c : o.components())
                    if (auto* t = dynamic_cast<T*>(c.get())) k.list.push_back(t);
            });
            k.version = version_;
        }
        return k.list;
    }
    inline static uint64_t version_ = 1;

    static Scene* targetScene(Object* parent);
    static Object* cloneTree(const Object& src, Object* parent, Scene* scene, ObjectMap& map, std::vector<Object*>& made);
};

}  // namespace engine
