#pragma once
// Scenes by name. A scene name maps to assets/scenes/<name>.json (found on first use) or to a
// name registered in code (RegisterSceneFile, RegisterSceneBuilder - tests and tools).
//
//   LoadSceneAsync(name, Single)    the new scene is built at the end of the frame; when it built
//                                   without errors every other loaded scene is unloaded (their
//                                   OnDeactivate/OnDestroyed run first, while the rest of each
//                                   scene is still readable), the new scene becomes active, and
//                                   only then do the new scene's OnCreate/OnActivate run. A scene
//                                   with errors is not loaded, the loaded scenes stay, and the
//                                   operation fails.
//   LoadSceneAsync(name, Additive)  built at the end of the frame beside the loaded scenes; the
//                                   active scene does not change.
//   UnloadSceneAsync(name)          the scene goes at the end of the frame
//   (Engine::UnloadSceneNow);
//                                   unloads requested in a frame finish before loads of the same
//                                   frame, so a swap destroys the old scene before the new Creates.
//   An unknown name, or unloading a scene that is not loaded, fails the operation at once with an
//   error line; it never hangs. Objects marked to survive scene loads are never unloaded.
// LoadScene(name, mode) does the same work at once (between frames or from boot code).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/data/AsyncOperation.h"

namespace engine {

class Engine;
class Scene;

/// How a scene load treats the loaded scenes.
enum class LoadSceneMode : int {
    Single = 0,   ///< The new scene replaces every loaded one.
    Additive = 1  ///< The new scene joins the loaded ones.
};

/// Builds a scene's objects in code (they must be made with SceneObject::CreateIn(name, scene)).
using SceneBuilder = std::function<void(Scene&)>;

/// Loading and unloading scenes by name (static facade over the current engine's SceneLoader).
class SceneManager {
  public:
    /// Starts loading; completes at the end of this frame.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(
        const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Loads at once; false (with the errors logged) when it could not.
    static bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    /// Starts unloading the first loaded scene of that name; completes at the end of this frame.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);
    /// Starts unloading this scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);
    /// The scene new root objects go to.
    static Scene& GetActiveScene();
    /// Makes a loaded scene active.
    static void SetActiveScene(Scene& scene);
    /// The first loaded scene of that name, or null.
    static Scene* GetSceneByName(const std::string& name);
    /// Number of loaded scenes.
    static int SceneCount();

    /// Maps a scene name to a file (absolute, or relative to the assets folder).
    static void RegisterSceneFile(const std::string& name, std::filesystem::path file);
    /// Maps a scene name to code that builds it.
    static void RegisterSceneBuilder(const std::string& name, SceneBuilder builder);
    /// True when the name can be loaded.
    static bool IsKnown(const std::string& name);
};

/// The engine module behind SceneManager: queued loads and unloads, finished at end of frame.
class SceneLoader : public EngineModule {
  public:
    /// Creates the loader of an engine, with no names registered.
    explicit SceneLoader(Engine& engine);
    /// Finishes queued unloads, then loads (frame step EndOfFrame, before pending destroys).
    void FinishQueued();

    /// Queues a load for the end of the frame; an unknown name fails the operation at once.
    std::shared_ptr<AsyncOperation> QueueLoad(const std::string& name, LoadSceneMode mode);
    /// Queues an unload for the end of the frame; a scene not loaded fails the operation at once.
    std::shared_ptr<AsyncOperation> QueueUnload(Scene& scene);
    /// Loads at once; false with the reason in error when it could not.
    bool LoadNow(const std::string& name, LoadSceneMode mode, std::string& error);
    /// Maps a name to a file, replacing an earlier mapping of that name.
    void RegisterFile(const std::string& name, std::filesystem::path file);
    /// Maps a name to a builder, replacing an earlier mapping of that name.
    void RegisterBuilder(const std::string& name, SceneBuilder builder);
    /// True when the name is registered or has a scene file.
    bool IsKnown(const std::string& name) const;

  private:
    struct Source {
        std::filesystem::path file;
        SceneBuilder builder;
    };
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        std::shared_ptr<AsyncOperation> operation;
    };
    struct PendingUnload {
        int handle;
        std::shared_ptr<AsyncOperation> operation;
    };
    bool Find(const std::string& name, Source& source) const;

    Engine& engine_;
    std::vector<std::pair<std::string, Source>> sources_;
    std::vector<PendingLoad> loads_;
    std::vector<PendingUnload> unloads_;
};

}  // namespace engine
