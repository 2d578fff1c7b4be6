#pragma once
// Engine: the runtime that owns every scene, object, clock and module, and runs the frame.
//
// One frame, Step(dt), runs the steps of the engine's FrameTable in order (the table, with every
// entry the engine and the modules register, is in FrameTable.h): clocks, OnFirstFrame, fixed
// steps (OnFixedStep, physics; fixed clock += step), input, OnFrame, delayed calls, routines,
// tweens, animation, OnLateFrame, render, end of frame (scene unloads and loads finish, then
// pending destroys take effect).
//
// Destroy order: when an object's destroy takes effect, every component of its subtree that is
// running gets OnDeactivate (parents before children), then every created component gets
// OnDestroyed (children before parents), and only then do handles read as none and memory go.
//
// There is one current engine per thread of control (tests make a fresh one each); the static
// facades (Time, Random, Application, WallClock) read it.

#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/EngineModule.h"
#include "platform/core/FrameTable.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"

namespace engine {

class Scene;
class SceneObject;
class Component;
class Lifecycle;
class DelayedCalls;
class RoutineScheduler;

/// Settings of a new engine.
struct EngineConfig {
    std::filesystem::path persistentDataPath;  ///< Empty: the user's data folder for the product.
    std::uint32_t seed = 12345;                ///< Random seed.
    std::string firstSceneName = "Untitled";   ///< Name of the scene new root objects go to.
};

/// The runtime.
class Engine {
  public:
    /// Becomes the current engine until it goes (the previous one then returns), with one scene.
    explicit Engine(EngineConfig config = {});
    /// Ends the run. Without a prior Quit, objects go without callbacks (as a killed process).
    ~Engine();
    /// Not copyable.
    Engine(const Engine&) = delete;
    /// Not copyable.
    Engine& operator=(const Engine&) = delete;

    /// The current engine; throws std::logic_error when there is none.
    static Engine& Current();
    /// The current engine, or null.
    static Engine* TryCurrent();

    /// Runs one frame of dt real seconds (see the frame order above).
    void Step(float dt);
    /// Runs n frames of dt each.
    void StepFrames(int n, float dt);
    /// Runs frames of dt until at least seconds of real time have passed.
    void StepSeconds(double seconds, float dt);

    /// Sends OnPause(paused) to every created component, then to the modules.
    void Pause(bool paused);
    /// OnQuit to every created component and module, then destroys every scene with
    /// callbacks. Idempotent; Step does nothing afterwards.
    void Quit();
    /// Simulates a process killed in the background: pause, then the process ends with no quit.
    void SimulateKilledInBackground();
    /// True after Quit or a simulated kill.
    bool HasEnded() const { return ended_; }

    // Scenes -------------------------------------------------------------------------------------
    /// Creates an empty loaded scene (the data layer fills scenes from files).
    Scene& CreateScene(const std::string& name);
    /// Scene that new root objects go to.
    Scene& ActiveScene();
    /// Makes a loaded scene active.
    void SetActiveScene(Scene& scene);
    /// Loaded scenes in load order (not counting the survives-scene-loads scene).
    std::vector<Scene*> LoadedScenes() const;
    /// A loaded scene by name (the first loaded of that name), or null.
    Scene* FindScene(const std::string& name) const;
    /// A loaded scene by handle, or null.
    Scene* FindSceneByHandle(int handle) const;
    /// The scene that holds objects marked to survive scene loads.
    Scene& PersistentScene() { return *dontDestroy_; }
    /// A hidden scene for templates kept by assets (built prefabs): never listed, searched or
    /// unloaded; its roots stay inactive, so nothing in it wakes. Freed with the engine.
    Scene& TemplateScene() { return *templates_; }
    /// Unloads a scene now: OnDeactivate of every running component, then OnDestroyed of every
    /// created one while the rest of the scene is still readable, then frees it. When it was
    /// active, the first loaded scene becomes active (a fresh empty one if none is left).
    void UnloadSceneNow(Scene& scene);

    // Modules ------------------------------------------------------------------------------------
    /// The frame's steps; modules register their per-frame work here in their constructor.
    FrameTable& Frame() { return frame_; }

    /// The module of type T, created on first use as T(Engine&).
    template <class T>
    T& GetModule() {
        auto it = moduleIndex_.find(typeid(T));
        if (it != moduleIndex_.end())
            return static_cast<T&>(*it->second);
        auto module = std::make_unique<T>(*this);
        T& ref = *module;
        moduleIndex_[typeid(T)] = module.get();
        modules_.push_back(std::move(module));
        return ref;
    }
    /// The module of type T if it exists, else null.
    template <class T>
    T* FindModule() const {
        auto it = moduleIndex_.find(typeid(T));
        return it == moduleIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }

    // State read by the static facades ------------------------------------------------------------
    /// Game and real clocks (read by Time).
    TimeState& Clocks() { return time_; }
    /// The wall clock (read by WallClock).
    WallClockState& Wall() { return wall_; }
    /// Application state: product name, version, data folder, frame rate, reachability.
    ApplicationState& App() { return app_; }
    /// The engine's random generator, seeded from the config.
    std::mt19937& Rng() { return rng_; }
    /// The lifecycle callbacks' bookkeeping.
    Lifecycle& Life() { return *lifecycle_; }
    /// The delayed calls (CallLater, CallRepeating).
    DelayedCalls& Invokes() { return *invokes_; }
    /// The routine scheduler.
    RoutineScheduler& Routines() { return *routines_; }

  private:
    void RegisterEngineSteps();
    void AdvanceClocks();
    void RunFixedSteps();
    void FreeEverythingSilently();

    EngineConfig config_;
    Engine* previous_ = nullptr;
    TimeState time_;
    WallClockState wall_;
    ApplicationState app_;
    std::mt19937 rng_;
    std::unique_ptr<Lifecycle> lifecycle_;
    std::unique_ptr<DelayedCalls> invokes_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> dontDestroy_;
    std::unique_ptr<Scene> templates_;
    Scene* active_ = nullptr;
    int nextSceneHandle_ = 1;
    FrameTable frame_;
    float stepDelta_ = 0;  // dt of the frame being run, read by the Clocks step
    std::vector<std::unique_ptr<EngineModule>> modules_;
    std::unordered_map<std::type_index, EngineModule*> moduleIndex_;
    bool ended_ = false;
    bool inFrame_ = false;
};

/// While alive, objects and components created (scene loads, Instantiate) wait for their OnCreate
/// and OnActivate until the batch closes; then they run in creation order for everything active.
class ActivationBatch {
  public:
    /// Opens a batch on the current engine (which must exist); batches nest.
    ActivationBatch();
    /// Closes the batch; closing the outermost runs the waiting callbacks.
    ~ActivationBatch();
    /// Not copyable.
    ActivationBatch(const ActivationBatch&) = delete;
    /// Not copyable.
    ActivationBatch& operator=(const ActivationBatch&) = delete;
};

}  // namespace engine
