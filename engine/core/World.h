#pragma once
// Creating, copying, finding and removing scene objects across the loaded scenes.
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
        T* found = nullptr;
        forEachObject([&](Object& o) {
            if (found || (!includeInactive && !o.activeInHierarchy())) return;
            found = o.get<T>();
        });
        return found;
    }
    // The first T in the scene of `near`, else anywhere: a scene's parts find their own manager
    // even while another copy of the scene is still loaded (during a change to the same scene).
    template <class T>
    static T* findComponentNear(const Object& near, bool includeInactive = false) {
        T* found = nullptr;
        T* elsewhere = nullptr;
        forEachObject([&](Object& o) {
            if (found || (!includeInactive && !o.activeInHierarchy())) return;
            if (T* t = o.get<T>()) {
                if (o.scene() == near.scene()) found = t;
                else if (!elsewhere) elsewhere = t;
            }
        });
        return found ? found : elsewhere;
    }
    template <class T>
    static std::vector<T*> findComponents(bool includeInactive = false) {
        std::vector<T*> out;
        forEachObject([&](Object& o) {
            if (!includeInactive && !o.activeInHierarchy()) return;
            for (auto& c : o.components())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        });
        return out;
    }

    // Every live object of the loaded scenes (templates and removed objects excluded).
    static void forEachObject(const std::function<void(Object&)>& fn);
    static void forEachComponent(const std::function<void(Component&)>& fn);

    // engine side
    static void destroyRemoved();   // end of frame
    static void moveToScene(Object& root, Scene* target);
    static void componentAdded(Object& o, Component& c);

private:
    static Scene* targetScene(Object* parent);
    static Object* cloneTree(const Object& src, Object* parent, Scene* scene, ObjectMap& map, std::vector<Object*>& made);
};

}  // namespace engine
