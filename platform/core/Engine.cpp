/*
 * Builds an engine and drives it frame by frame until it ends. The constructor creates the scenes
 * and registers the engine's own entries in the frame table. Step then walks the FrameStep values
 * in order, with the clocks advanced by one registered entry and the fixed step repeated as often
 * as the accumulated game time allows. Component callbacks go through CallGuarded, and scene
 * unloading hands its roots to the Lifecycle. Once ended_ is set, Step, Pause and Quit return at
 * once.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Guard.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/detail/DelayedCalls.h"
#include "platform/core/detail/Lifecycle.h"
#include "platform/core/detail/RoutineScheduler.h"

namespace engine {

namespace {

Engine* current = nullptr;

// At most this much game time is caught up in fixed steps per frame, so one long frame does not
// snowball into a storm of physics steps.
constexpr double kMaxFixedCatchUp = 1.0 / 3.0;

// Tries XDG_DATA_HOME, then HOME, then the temporary directory; a variable that is set but empty
// counts as unset. With only HOME=/home/u, product "Game" gives /home/u/.local/share/Game.
std::filesystem::path DefaultDataPath(const std::string& product) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / product;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / product;
    return std::filesystem::temp_directory_path() / product;
}

// Every created component of every scene, as handles (callbacks may create and destroy).
std::vector<Ref<Component>> AwokenComponents(Engine& e) {
    std::vector<Ref<Component>> out;
    std::vector<Scene*> scenes = e.LoadedScenes();
    scenes.push_back(&e.PersistentScene());
    for (Scene* s : scenes)
        for (SceneObject* root : s->GetRootObjects())
            root->VisitSubtree(true, [&](const SceneObject& o) {
                for (auto& c : o.Components())
                    if (c->Awoken())
                        out.emplace_back(c.get());
                return true;
            });
    return out;
}

}  // namespace

// The rng_ seed is read from config_, not from the moved-from parameter, which works because
// config_ is declared before rng_.
Engine::Engine(EngineConfig config) : config_(std::move(config)), rng_(config_.seed) {
    previous_ = current;
    // Set before the parts below are built, so their constructors can already reach this engine
    // through Current().
    current = this;
    app_.persistentDataPath = config_.persistentDataPath.empty() ? DefaultDataPath(app_.productName)
                                                                 : config_.persistentDataPath;
    std::error_code ignored;
    // The error_code overload does not throw for a filesystem error, so a folder that cannot be
    // created does not stop the engine from starting.
    std::filesystem::create_directories(app_.persistentDataPath, ignored);
    lifecycle_ = std::make_unique<Lifecycle>();
    invokes_ = std::make_unique<DelayedCalls>();
    routines_ = std::make_unique<RoutineScheduler>();
    // Handles count up from 1: this scene gets 1, the template scene 2 and the first ordinary
    // scene 3.
    dontDestroy_ = std::make_unique<Scene>("KeepAcrossSceneLoads", nextSceneHandle_++);
    templates_ = std::make_unique<Scene>("Templates", nextSceneHandle_++);
    CreateScene(config_.firstSceneName);
    RegisterEngineSteps();
}

void Engine::RegisterEngineSteps() {
    const int p = FramePriority::kEngine;
    frame_.Add(FrameStep::Clocks, p, "clocks", [this] { AdvanceClocks(); });
    frame_.Add(FrameStep::FirstFrame, p, "OnFirstFrame",
               [this] { lifecycle_->RunPendingStarts(); });
    frame_.Add(FrameStep::FixedStep, p, "OnFixedStep", [this] {
        lifecycle_->List(Lifecycle::kOnFixedStep).ForEach([](Component& c) {
            CallGuarded(&c, "OnFixedStep", [&] { c.OnFixedStep(); });
        });
    });
    frame_.Add(FrameStep::Frame, p, "OnFrame", [this] {
        lifecycle_->List(Lifecycle::kOnFrame).ForEach([](Component& c) {
            CallGuarded(&c, "OnFrame", [&] { c.OnFrame(); });
        });
    });
    frame_.Add(FrameStep::DelayedCalls, p, "delayed calls", [this] { invokes_->RunDue(); });
    frame_.Add(FrameStep::Routines, p, "routines", [this] { routines_->RunDue(); });
    frame_.Add(FrameStep::LateFrame, p, "OnLateFrame", [this] {
        lifecycle_->List(Lifecycle::kOnLateFrame).ForEach([](Component& c) {
            CallGuarded(&c, "OnLateFrame", [&] { c.OnLateFrame(); });
        });
    });
    frame_.Add(FrameStep::EndOfFrame, FramePriority::kDestroys, "pending destroys",
               [this] { lifecycle_->FlushDestroys(); });
}

Engine::~Engine() {
    Debug::Flush();
    FreeEverythingSilently();
    // Modules go last, in reverse creation order: components may talk to them while they die.
    while (!modules_.empty())
        modules_.pop_back();
    moduleIndex_.clear();
    // The schedulers and the lifecycle outlive the objects and modules, whose destructors may
    // still use them. The previous engine becomes current only after that, so engines must be
    // destroyed in reverse order of creation.
    routines_.reset();
    invokes_.reset();
    lifecycle_.reset();
    current = previous_;
}

void Engine::FreeEverythingSilently() {
    ended_ = true;
    scenes_.clear();
    dontDestroy_.reset();
    templates_.reset();
    active_ = nullptr;
}

Engine& Engine::Current() {
    if (!current)
        throw std::logic_error("No engine is running");
    return *current;
}

Engine* Engine::TryCurrent() {
    return current;
}

void Engine::Step(float dt) {
    // A Step called from a callback inside a running frame does nothing, so frames never nest.
    if (ended_ || inFrame_)
        return;
    inFrame_ = true;
    stepDelta_ = dt < 0 ? 0 : dt;
    for (int s = 0; s < kFrameStepCount; ++s) {
        const auto step = static_cast<FrameStep>(s);
        if (step == FrameStep::FixedStep)
            RunFixedSteps();
        else
            frame_.Run(step);
    }
    inFrame_ = false;
    Debug::Flush();  // the frame's buffered log lines reach the log file
}

// Game time and the fixed accumulator take the scaled delta, the other clocks the raw one. With dt
// 0.02 and timeScale 0.5, gameTime grows by 0.01 and realtime by 0.02; at timeScale 0 no fixed
// time builds up.
void Engine::AdvanceClocks() {
    const float dt = stepDelta_;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.gameTime += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.realtime += dt;
    time_.frameCount += 1;
    time_.fixedAccumulator += time_.deltaTime;
}

void Engine::RunFixedSteps() {
    const double step = time_.fixedDeltaTime;
    // Time above the cap is dropped, not postponed. With a step of 0.02, a two-second frame at
    // normal speed runs 16 fixed steps, not 100.
    if (time_.fixedAccumulator > kMaxFixedCatchUp)
        time_.fixedAccumulator = kMaxFixedCatchUp;
    const float frameDelta = time_.deltaTime;
    // What is left over carries into the next frame: with a step of 0.02, a frame of 0.05 runs two
    // steps and keeps 0.01. The small tolerance stops rounding from delaying a step that is due.
    while (time_.fixedAccumulator + 1e-9 >= step) {
        time_.deltaTime = time_.fixedDeltaTime;  // inside a fixed step, DeltaTime is the step
        frame_.Run(FrameStep::FixedStep);
        time_.fixedTime += step;
        time_.fixedAccumulator -= step;
    }
    // Later steps of the frame, such as OnFrame, must see the frame's delta again.
    time_.deltaTime = frameDelta;
}

void Engine::StepFrames(int n, float dt) {
    for (int i = 0; i < n && !ended_; ++i)
        Step(dt);
}

void Engine::StepSeconds(double seconds, float dt) {
    // Without a positive dt the real clock would never reach the end and the loop would not
    // finish.
    if (dt <= 0)
        return;
    // The slack keeps rounding from adding a frame: 1 second at dt 0.25 is four frames.
    double end = time_.realtime + seconds - 1e-9;
    while (time_.realtime < end && !ended_)
        Step(dt);
}

void Engine::Pause(bool paused) {
    if (ended_)
        return;
    for (auto& ref : AwokenComponents(*this))
        if (Component* c = ref.Get())
            CallGuarded(c, "OnPause", [&] { c->OnPause(paused); });
    // Walked by index because a module's OnPause may create another module through GetModule and
    // reallocate the vector; one added this way is reached too.
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnPause(paused);
}

void Engine::Quit() {
    if (ended_)
        return;
    app_.quitRequested = true;
    for (auto& ref : AwokenComponents(*this))
        if (Component* c = ref.Get())
            CallGuarded(c, "OnQuit", [&] { c->OnQuit(); });
    for (std::size_t i = 0; i < modules_.size(); ++i)
        modules_[i]->OnQuit();
    // Newest scene first. The list is read again on each pass, so a scene created by a callback
    // during the unloading is unloaded as well. Objects that survive scene loads go last.
    while (!scenes_.empty())
        UnloadSceneNow(*scenes_.back());
    lifecycle_->DestroyRoots(*dontDestroy_, true);
    ended_ = true;
    Debug::Flush();
}

void Engine::SimulateKilledInBackground() {
    if (ended_)
        return;
    // Must come before ended_ is set, since Pause does nothing on an ended engine.
    Pause(true);
    ended_ = true;
    Debug::Flush();  // what was logged before the end is on disk
}

// Scenes --------------------------------------------------------------------------------------

Scene& Engine::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
    Scene& scene = *scenes_.back();
    if (!active_)
        active_ = &scene;
    return scene;
}

Scene& Engine::ActiveScene() {
    // No scene is active after the last one is unloaded; CreateScene then makes the new scene
    // active, so the dereference below is valid.
    if (!active_)
        CreateScene(config_.firstSceneName);
    return *active_;
}

void Engine::SetActiveScene(Scene& scene) {
    if (&scene == dontDestroy_.get() || &scene == templates_.get())
        return;
    active_ = &scene;
}

std::vector<Scene*> Engine::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        out.push_back(s.get());
    return out;
}

Scene* Engine::FindScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->Name() == name && s->IsLoaded())
            return s.get();
    return nullptr;
}

Scene* Engine::FindSceneByHandle(int handle) const {
    for (auto& s : scenes_)
        if (s->Handle() == handle)
            return s.get();
    return nullptr;
}

void Engine::UnloadSceneNow(Scene& scene) {
    if (&scene == dontDestroy_.get()) {
        // The persistent scene only loses its objects; the scene itself stays usable.
        lifecycle_->DestroyRoots(scene, true);
        return;
    }
    auto it = std::find_if(scenes_.begin(), scenes_.end(),
                           [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    if (it == scenes_.end())
        return;
    // Cleared before the callbacks run, so they see the scene as no longer loaded.
    scene.loaded_ = false;
    lifecycle_->DestroyRoots(scene, true);
    // Searched again because callbacks run by DestroyRoots may create or unload scenes, which
    // invalidates the earlier iterator.
    it = std::find_if(scenes_.begin(), scenes_.end(),
                      [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
    // Ownership moves out first, so the Scene is freed only after it has left the list and active_
    // no longer points to it.
    std::unique_ptr<Scene> dying = std::move(*it);
    scenes_.erase(it);
    if (active_ == &scene)
        active_ = scenes_.empty() ? nullptr : scenes_.front().get();
    dying.reset();
}

// Activation batches ----------------------------------------------------------------------------

ActivationBatch::ActivationBatch() {
    Engine::Current().Life().OpenBatch();
}
ActivationBatch::~ActivationBatch() {
    // The engine is looked up again here, so the one that was current when the batch opened must
    // be current when it closes.
    Engine::Current().Life().CloseBatch();
}

}  // namespace engine
