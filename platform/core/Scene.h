#pragma once
// Scene: a loaded set of root objects. Scenes are owned by the Engine; a Scene pointer stays
// valid until the scene is unloaded (keep its name or handle id, not the pointer, across loads).

#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

/// A loaded scene.
class Scene {
  public:
    /// An empty loaded scene (made by the engine).
    explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
    /// Not copyable.
    Scene(const Scene&) = delete;
    /// Not copyable.
    Scene& operator=(const Scene&) = delete;
    /// Frees the scene's objects without running callbacks.
    ~Scene();

    /// The scene's name ("MainScene", "MapHome").
    const std::string& Name() const { return name_; }
    /// Unique id of this load of the scene.
    int Handle() const { return handle_; }
    /// True until its unload has begun.
    bool IsLoaded() const { return loaded_; }
    /// Root objects in order.
    std::vector<SceneObject*> GetRootObjects() const;
    /// Number of root objects.
    int RootCount() const { return static_cast<int>(roots_.size()); }

  private:
    friend class Engine;
    friend class SceneObject;
    friend class Transform;
    std::string name_;
    int handle_ = 0;
    bool loaded_ = true;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
