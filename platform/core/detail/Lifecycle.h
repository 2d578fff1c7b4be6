#pragma once
// Lifecycle: the engine's bookkeeping of which components receive which callbacks — pending
// starts, the per-frame lists, activation and deactivation of subtrees, pending destroys.
// Internal to the core; game code uses SceneObject and Component.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Component;
class SceneObject;
class Object;
class Scene;

/// A list of components visited once per frame, in the order they became runnable.
class UpdateList {
  public:
    explicit UpdateList(int which) : which_(which) {}
    void Add(Component& c, int which);
    void Remove(Component& c, int which);
    /// Calls fn(c) on every entry present when the pass began and still present when reached.
    template <class F>
    void ForEach(F&& fn);
    std::size_t Size() const { return items_.size() - holes_; }

  private:
    void Compact(int which);
    int which_;
    std::vector<Component*> items_;
    std::size_t holes_ = 0;
    int iterating_ = 0;
};

/// Callback bookkeeping of one engine.
class Lifecycle {
  public:
    static constexpr int kOnFrame = 0, kOnLateFrame = 1, kOnFixedStep = 2;

    /// A component was attached: wakes it at once when its object is active (and no batch is open).
    void Attached(Component& c);
    /// Runs OnCreate/OnActivate for the subtree that just became active in the hierarchy.
    void Activate(SceneObject& root);
    /// Runs OnDeactivate for the subtree that just became inactive, stopping its routines.
    void Deactivate(SceneObject& root);
    /// The component's enabled flag changed.
    void EnabledChanged(Component& c);

    /// Step 2: OnFirstFrame of every pending component (snapshot of this frame's list, creation
    /// order).
    void RunPendingStarts();
    /// The per-frame lists.
    UpdateList& List(int which) { return lists_[which]; }

    /// Schedules a destroy at the end of the frame (or when delay game seconds have passed).
    void ScheduleDestroy(Object& obj, float delay);
    /// Performs every destroy that is due; returns true when something was destroyed.
    bool FlushDestroys();
    /// Destroys now with callbacks (DestroyNow and scene unloads).
    void DestroyNow(Object& obj);
    /// Destroys a whole scene's roots with callbacks (all disables, then all destroys).
    void DestroyRoots(Scene& scene, bool withCallbacks);

    /// Activation batches (scene loads, Instantiate).
    void OpenBatch() { ++batchDepth_; }
    void CloseBatch();
    bool BatchOpen() const { return batchDepth_ > 0; }

  private:
    void Wake(Component& c);
    void BecomeRunnable(Component& c);
    void StopRunning(Component& c);
    void DestroySubtrees(const std::vector<SceneObject*>& roots, bool withCallbacks);
    void DestroyComponentNow(Component& c);

    UpdateList lists_[3] = {UpdateList(kOnFrame), UpdateList(kOnLateFrame),
                            UpdateList(kOnFixedStep)};
    std::vector<Ref<Component>> pendingStart_;
    struct PendingDestroy {
        std::shared_ptr<LifeToken> target;
        double dueGameTime = 0;
    };
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<Ref<SceneObject>> batchRoots_;
    int batchDepth_ = 0;
};

template <class F>
void UpdateList::ForEach(F&& fn) {
    ++iterating_;
    const std::size_t count = items_.size();  // entries added during the pass wait a frame
    for (std::size_t i = 0; i < count; ++i)
        if (Component* c = items_[i])
            fn(*c);
    if (--iterating_ == 0)
        Compact(which_);
}

}  // namespace engine
