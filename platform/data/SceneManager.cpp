/*
 * Turns scene names into loaded scenes, at once or through queues that are emptied at the end of
 * the frame. The static calls forward to the current engine or its loader, which looks a name up
 * among registered files and builders before trying the scenes folder. A queued request shares an
 * operation with its caller; FinishQueued runs the unloads, then passes the loads to LoadNow, the
 * path a direct load takes too. LoadNow builds the new scene beside the old ones and removes those
 * only after the build succeeded.
 */
#include "platform/data/SceneManager.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/core/Scene.h"
#include "platform/data/AssetStore.h"
#include "platform/data/Files.h"
#include "platform/data/SceneFile.h"

namespace engine {

namespace {
SceneLoader& Loader() {
    return Engine::Current().GetModule<SceneLoader>();
}

// Gives the caller an operation that has already failed instead of null, so callers handle a
// refused request like one that fails later.
std::shared_ptr<AsyncOperation> Failed(const std::string& error) {
    Debug::LogError(error);
    auto op = std::make_shared<AsyncOperation>();
    op->Fail(error);
    return op;
}
}  // namespace

// SceneManager facade ---------------------------------------------------------------------------

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                             LoadSceneMode mode) {
    return Loader().QueueLoad(name, mode);
}

// The error text is dropped here because LoadNow has already logged what went wrong.
bool SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    std::string error;
    return Loader().LoadNow(name, mode, error);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    // The name is resolved now, not at the end of the frame, so a scene of that name loaded later
    // in the frame is not the one that goes.
    Scene* scene = Engine::Current().FindScene(name);
    if (!scene)
        return Failed("UnloadSceneAsync: scene '" + name + "' is not loaded");
    return Loader().QueueUnload(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    return Loader().QueueUnload(scene);
}

Scene& SceneManager::GetActiveScene() {
    return Engine::Current().ActiveScene();
}
void SceneManager::SetActiveScene(Scene& scene) {
    Engine::Current().SetActiveScene(scene);
}
Scene* SceneManager::GetSceneByName(const std::string& name) {
    return Engine::Current().FindScene(name);
}
int SceneManager::SceneCount() {
    return static_cast<int>(Engine::Current().LoadedScenes().size());
}

void SceneManager::RegisterSceneFile(const std::string& name, std::filesystem::path file) {
    Loader().RegisterFile(name, std::move(file));
}
void SceneManager::RegisterSceneBuilder(const std::string& name, SceneBuilder builder) {
    Loader().RegisterBuilder(name, std::move(builder));
}
bool SceneManager::IsKnown(const std::string& name) {
    return Loader().IsKnown(name);
}

// SceneLoader -----------------------------------------------------------------------------------

void SceneLoader::RegisterFile(const std::string& name, std::filesystem::path file) {
    for (auto& [n, s] : sources_)
        if (n == name) {
            // Replaces the whole source, which also clears an earlier builder; LoadNow prefers a
            // builder over a file, so a leftover one would hide the new file.
            s = Source{std::move(file), {}};
            return;
        }
    sources_.emplace_back(name, Source{std::move(file), {}});
}

void SceneLoader::RegisterBuilder(const std::string& name, SceneBuilder builder) {
    for (auto& [n, s] : sources_)
        if (n == name) {
            s = Source{{}, std::move(builder)};
            return;
        }
    sources_.emplace_back(name, Source{{}, std::move(builder)});
}

// A registered name wins over a file of the same name in the scenes folder. The result is a copy,
// so the stored path stays relative and is joined to the asset root at each lookup:
// "levels/a.json" under a root "assets" gives "assets/levels/a.json".
bool SceneLoader::Find(const std::string& name, Source& source) const {
    for (auto& [n, s] : sources_)
        if (n == name) {
            source = s;
            if (!source.builder && source.file.is_relative())
                source.file = AssetStore::Current().Root() / source.file;
            return true;
        }
    std::filesystem::path file = AssetStore::Current().Root() / "scenes" / (name + ".json");
    // An empty name would otherwise look for a file called ".json".
    if (name.empty() || !Files::Exists(file))
        return false;
    source = Source{file, {}};
    return true;
}

bool SceneLoader::IsKnown(const std::string& name) const {
    Source s;
    return Find(name, s);
}

std::shared_ptr<AsyncOperation> SceneLoader::QueueLoad(const std::string& name,
                                                       LoadSceneMode mode) {
    // Catches unknown names early; LoadNow looks the name up again at the end of the frame, so a
    // mapping changed in between takes effect and a file gone by then fails the operation.
    if (!IsKnown(name))
        return Failed("LoadSceneAsync: scene '" + name +
                      "' is not registered and there is no scenes/" + name + ".json");
    auto op = std::make_shared<AsyncOperation>();
    op->SetProgress(0.1f);
    loads_.push_back({name, mode, op});
    return op;
}

std::shared_ptr<AsyncOperation> SceneLoader::QueueUnload(Scene& scene) {
    // The persistent scene is refused with the same message as a scene that is not loaded.
    if (!scene.IsLoaded() || &scene == &engine_.PersistentScene())
        return Failed("UnloadSceneAsync: scene '" + scene.Name() + "' is not loaded");
    // A second request for the same scene shares the first one's operation; a separate entry would
    // find the scene gone and report a failure.
    for (auto& u : unloads_)
        if (u.handle == scene.Handle())
            return u.operation;
    auto op = std::make_shared<AsyncOperation>();
    // Keeps the handle rather than a pointer, since the scene may be unloaded directly before the
    // queue is worked off.
    unloads_.push_back({scene.Handle(), op});
    return op;
}

bool SceneLoader::LoadNow(const std::string& name, LoadSceneMode mode, std::string& error) {
    // A copy of the table entry, so a builder that registers further names while it runs cannot
    // move or replace the source in use.
    Source source;
    if (!Find(name, source)) {
        error = "LoadScene: scene '" + name + "' is not registered and there is no scenes/" + name +
                ".json";
        Debug::LogError(error);
        return false;
    }
    SceneBuildResult result;
    {
        // Must open before the scene is built and close after the mode switch; a narrower block
        // would wake the new objects while the old scenes are still loaded.
        ActivationBatch batch;
        Scene& scene = engine_.CreateScene(name);
        if (source.builder) {
            result.ok = CallGuarded(nullptr, "SceneBuilder", [&] { source.builder(scene); });
            // Success is judged below by the error list, so a builder that threw needs a line of
            // its own there.
            if (!result.ok)
                result.errors.push_back("scene '" + name + "': its builder threw");
        } else {
            FileResult file = Files::ReadAllText(source.file);
            std::string label = "scenes/" + source.file.filename().string();
            if (!file) {
                result.errors.push_back(label + ": " + file.error);
            } else {
                result = SceneFile::LoadTextInto(scene, file.text, label);
            }
        }
        SceneFile::Report(result);
        if (!result.errors.empty()) {
            // Nothing of a broken scene is kept; the loaded scenes stay as they were.
            engine_.UnloadSceneNow(scene);
            error = "LoadScene: scene '" + name + "' was not loaded: " + result.errors.front();
            Debug::LogError("LoadScene: scene '" + name + "' was not loaded");
            return false;
        }
        if (mode == LoadSceneMode::Single) {
            for (Scene* old : engine_.LoadedScenes())
                if (old != &scene)
                    engine_.UnloadSceneNow(*old);
            engine_.SetActiveScene(scene);
        }
    }  // the new scene's Awake/OnEnable run here, after the old scenes' destroy callbacks
    return true;
}

SceneLoader::SceneLoader(Engine& engine) : engine_(engine) {
    engine.Frame().Add(FrameStep::EndOfFrame, FramePriority::kSceneLoads, "SceneLoader",
                       [this] { FinishQueued(); });
}

void SceneLoader::FinishQueued() {
    // Takes the queue out first, because destroy callbacks may queue more unloads; those wait for
    // the next run. A load queued by such a callback still joins this run, as the loads are taken
    // out afterwards.
    auto unloads = std::move(unloads_);
    unloads_.clear();
    for (auto& u : unloads) {
        if (Scene* scene = engine_.FindSceneByHandle(u.handle)) {
            engine_.UnloadSceneNow(*scene);
            u.operation->Complete();
        } else {
            u.operation->Fail("UnloadSceneAsync: the scene was already unloaded");
        }
    }
    auto loads = std::move(loads_);
    loads_.clear();
    // Loads run in request order, so with two Single loads in one frame the second replaces the
    // first, though both operations can complete.
    for (auto& l : loads) {
        std::string error;
        if (LoadNow(l.name, l.mode, error))
            l.operation->Complete();
        else
            l.operation->Fail(error);
    }
}

}  // namespace engine
