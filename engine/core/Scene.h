#pragma once
// Scenes: built by registered builders, loaded beside the loaded ones, made active, unloaded.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Weak.h"

namespace engine {

class Object;

class Scene : public Tracked {
public:
    const std::string& name() const { return name_; }
    bool loaded() const { return loaded_; }
    bool persistent() const { return persistent_; }
    std::vector<Object*> roots() const;
    int id() const { return id_; }

private:
    friend class SceneManager;
    friend class World;
    std::string name_;
    int id_ = 0;
    bool loaded_ = false;
    bool persistent_ = false;
    bool unloading_ = false;
    std::vector<std::unique_ptr<Object>> objects_;  // every object of the scene, roots and children
};

// A pending load: done() turns true at the end of a frame after the request, at the earliest.
struct LoadOperation {
    std::string name;
    bool done = false;
    bool failed = false;
    Scene* scene = nullptr;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    static void registerBuilder(const std::string& name, SceneBuilder b);
    static bool exists(const std::string& name);
    static std::vector<std::string> registeredNames();

    // Starts loading a scene beside the loaded ones. An unknown name logs a line and the
    // operation ends failed.
    std::shared_ptr<LoadOperation> loadBeside(const std::string& name);
    // Loads and builds at once (start-up and tests); the scene becomes active when `activate`.
    Scene* loadNow(const std::string& name, bool activate = true);
    Scene* find(const std::string& name) const;      // a loaded scene by name
    Scene* active() const { return active_; }
    void setActive(Scene* s);
    void unload(Scene* s);                           // its objects go at the end of the frame
    std::vector<Scene*> loaded() const;              // persistent scene first
    Scene* persistentScene();

    // engine side
    void endOfFrame();                               // finishes unloads, then pending loads
    void clear();

private:
    Scene* build(const std::string& name);
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::shared_ptr<LoadOperation>> pending_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    int nextId_ = 1;
    friend class World;
};

SceneManager& scenes();

// Registers a scene builder at start-up:  ENGINE_SCENE("Menu", buildMenu);
struct SceneRegistrar {
    SceneRegistrar(const char* name, SceneBuilder b) { SceneManager::registerBuilder(name, std::move(b)); }
};
#define ENGINE_SCENE_CAT2(a, b) a##b
#define ENGINE_SCENE_CAT(a, b) ENGINE_SCENE_CAT2(a, b)
#define ENGINE_SCENE(name, fn) static ::engine::SceneRegistrar ENGINE_SCENE_CAT(sceneReg_, __LINE__)(name, fn)

}  // namespace engine
