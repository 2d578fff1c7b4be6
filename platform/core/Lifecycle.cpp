/*
 * Drives components through their callbacks and takes them apart again. Waking runs OnCreate once,
 * then OnActivate, and queues the component for OnFirstFrame; after RunPendingStarts has run that,
 * it joins the per-frame lists its type asks for. While a batch is open, waking is postponed:
 * objects are recorded in batchRoots_ and the outermost CloseBatch wakes them. Destruction is
 * queued by ScheduleDestroy and carried out by FlushDestroys. The state flags change before the
 * matching callback runs, so a callback that re-enters this code does not trigger itself a second
 * time.
 */
#include "platform/core/detail/Lifecycle.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/detail/DelayedCalls.h"
#include "platform/core/detail/RoutineScheduler.h"

namespace engine {

namespace {

// Pre-order list of an object and its descendants.
void Collect(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (auto& child : root.Children())
        Collect(*child, out);
}

// The index which selects the same callback kind here, in lists_ and in a component's slot_ array,
// so the three must stay in step.
bool WantsList(const Component& c, int which) {
    const ComponentTypeInfo& info = c.TypeInfo();
    switch (which) {
        case Lifecycle::kOnFrame:
            return info.hasOnFrame;
        case Lifecycle::kOnLateFrame:
            return info.hasOnLateFrame;
        default:
            return info.hasOnFixedStep;
    }
}

}  // namespace

// UpdateList ----------------------------------------------------------------------------------

void UpdateList::Add(Component& c, int which) {
    if (c.slot_[which] >= 0)
        return;
    c.slot_[which] = static_cast<int>(items_.size());
    items_.push_back(&c);
}

void UpdateList::Remove(Component& c, int which) {
    int slot = c.slot_[which];
    if (slot < 0)
        return;
    // Leaves a hole instead of erasing, so the slots stored in other components stay valid.
    // Closing holes moves entries, which would upset a loop over the list, so it waits while
    // iterating_ is nonzero.
    items_[static_cast<std::size_t>(slot)] = nullptr;
    c.slot_[which] = -1;
    ++holes_;
    if (iterating_ == 0)
        Compact(which);
}

void UpdateList::Compact(int which) {
    if (holes_ == 0)
        return;
    // Slides the survivors forward in order and rewrites their slots: {A, null, C} becomes {A, C},
    // and C's slot goes from 2 to 1.
    std::size_t out = 0;
    for (Component* c : items_) {
        if (!c)
            continue;
        c->slot_[which] = static_cast<int>(out);
        items_[out++] = c;
    }
    items_.resize(out);
    holes_ = 0;
}

// Lifecycle -----------------------------------------------------------------------------------

void Lifecycle::Attached(Component& c) {
    if (BatchOpen()) {
        // One record per object is enough: closing the batch wakes all of its components.
        if (batchRoots_.empty() || batchRoots_.back().Get() != c.owner_)
            batchRoots_.emplace_back(c.owner_);
        return;
    }
    if (c.owner_->activeInHierarchy_)
        Wake(c);
}

void Lifecycle::Wake(Component& c) {
    if (c.destroyed_ || !c.owner_->activeInHierarchy_)
        return;
    if (!c.created_) {
        c.created_ = true;
        CallGuarded(&c, "OnCreate", [&] { c.OnCreate(); });
    }
    // Everything is checked again because OnCreate may have disabled or destroyed the component or
    // deactivated its object. The runningCallbacks_ test makes a repeated Wake harmless, so an
    // object may be recorded twice in a batch.
    if (c.enabled_ && !c.runningCallbacks_ && c.owner_->activeInHierarchy_ && !c.destroyed_) {
        c.runningCallbacks_ = true;
        CallGuarded(&c, "OnActivate", [&] { c.OnActivate(); });
        // OnActivate may have switched the component off again, which clears the flag; it must not
        // be queued then.
        if (c.runningCallbacks_)
            BecomeRunnable(c);
    }
}

void Lifecycle::BecomeRunnable(Component& c) {
    if (!c.started_) {
        // A component switched off and on again before its first frame still has its queue entry,
        // so startPending_ prevents a second one.
        if (!c.startPending_) {
            c.startPending_ = true;
            pendingStart_.emplace_back(&c);
        }
        return;
    }
    for (int which = 0; which < 3; ++which)
        if (WantsList(c, which))
            lists_[which].Add(c, which);
}

void Lifecycle::StopRunning(Component& c) {
    for (int which = 0; which < 3; ++which)
        lists_[which].Remove(c, which);
}

void Lifecycle::Activate(SceneObject& root) {
    SceneObject::NoteStructureChange();
    std::vector<SceneObject*> objects;
    Collect(root, objects);
    std::vector<Ref<SceneObject>> woken;
    // Collect lists parents before children, so each parent's flag is already up to date when its
    // children read it. All flags are settled before the first callback, which therefore sees the
    // final state of the subtree.
    for (SceneObject* o : objects) {
        bool parentActive = !o->parent_ || o->parent_->activeInHierarchy_;
        bool active = o->activeSelf_ && parentActive;
        if (active && !o->activeInHierarchy_)
            woken.emplace_back(o);
        o->activeInHierarchy_ = active;
    }
    if (BatchOpen()) {
        for (auto& o : woken)
            batchRoots_.push_back(o);
        return;
    }
    // Handles are used because an earlier callback may have destroyed or deactivated a later
    // object. The inner loop goes by index because callbacks may add components and reallocate the
    // vector.
    for (auto& ref : woken) {
        SceneObject* o = ref.Get();
        if (!o || !o->activeInHierarchy_)
            continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            Wake(*o->components_[i]);
    }
}

void Lifecycle::Deactivate(SceneObject& root) {
    SceneObject::NoteStructureChange();
    std::vector<SceneObject*> objects;
    Collect(root, objects);
    std::vector<Ref<SceneObject>> stopped;
    for (SceneObject* o : objects) {
        bool parentActive = !o->parent_ || o->parent_->activeInHierarchy_;
        bool active = o->activeSelf_ && parentActive;
        if (!active && o->activeInHierarchy_)
            stopped.emplace_back(o);
        o->activeInHierarchy_ = active;
    }
    for (auto& ref : stopped) {
        SceneObject* o = ref.Get();
        if (!o)
            continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            // Routines stop even on a component that is not running callbacks, for example a
            // disabled one, which the check below skips.
            c.StopAllRoutines();
            if (!c.runningCallbacks_)
                continue;
            c.runningCallbacks_ = false;
            StopRunning(c);
            CallGuarded(&c, "OnDeactivate", [&] { c.OnDeactivate(); });
        }
    }
}

void Lifecycle::EnabledChanged(Component& c) {
    SceneObject::NoteStructureChange();
    if (!c.owner_->activeInHierarchy_ || c.destroyed_)
        return;
    if (c.enabled_ && !c.runningCallbacks_) {
        // Only enabling waits for the batch to close; disabling takes effect at once. If the
        // component is disabled again before then, Wake finds enabled_ false and does not activate
        // it.
        if (BatchOpen()) {
            batchRoots_.emplace_back(c.owner_);
            return;
        }
        Wake(c);
    } else if (!c.enabled_ && c.runningCallbacks_) {
        c.runningCallbacks_ = false;
        StopRunning(c);
        CallGuarded(&c, "OnDeactivate", [&] { c.OnDeactivate(); });
    }
}

void Lifecycle::CloseBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0)
        return;
    SceneObject::NoteStructureChange();
    // Takes the list away first, so a batch opened by one of these callbacks records into a fresh
    // list instead of the one being walked.
    auto objects = std::exchange(batchRoots_, {});
    for (auto& ref : objects) {
        SceneObject* o = ref.Get();
        if (!o || !o->activeInHierarchy_)
            continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            Wake(*o->components_[i]);
    }
}

void Lifecycle::RunPendingStarts() {
    // Components woken by an OnFirstFrame call land in the new, empty queue and wait for the next
    // call of this method.
    auto pending = std::exchange(pendingStart_, {});
    // Runs starts by serial_, whatever order they were queued in. Expired handles count as 0, sort
    // to the front and are skipped below.
    std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
        auto* ca = a.Get();
        auto* cb = b.Get();
        return (ca ? ca->serial_ : 0) < (cb ? cb->serial_ : 0);
    });
    for (auto& ref : pending) {
        Component* c = ref.Get();
        if (!c)
            continue;
        // Cleared even when the start is skipped, so a component that is inactive now can be
        // queued again by its next activation.
        c->startPending_ = false;
        if (c->started_ || !c->runningCallbacks_ || c->destroyed_)
            continue;
        c->started_ = true;
        CallGuarded(c, "OnFirstFrame", [&] { c->OnFirstFrame(); });
        // OnFirstFrame may have destroyed or disabled the component, so the handle is tested
        // before the pointer is used again.
        if (ref && c->runningCallbacks_)
            BecomeRunnable(*c);
    }
}

// Destroying ----------------------------------------------------------------------------------

void Lifecycle::ScheduleDestroy(Object& obj, float delay) {
    double due = Engine::Current().Clocks().gameTime + std::max(0.0f, delay);
    // Only an immediate destroy marks the object and drops repeats; a delayed one leaves it
    // unmarked, so a later immediate request still goes through.
    if (auto* o = dynamic_cast<SceneObject*>(&obj); o && delay <= 0) {
        if (o->destroyPending_)
            return;
        o->destroyPending_ = true;
    }
    pendingDestroys_.push_back({obj.Token(), due});
}

bool Lifecycle::FlushDestroys() {
    bool any = false;
    // Destroy callbacks may destroy more; a few rounds settle it.
    for (int round = 0; round < 8 && !pendingDestroys_.empty(); ++round) {
        double now = Engine::Current().Clocks().gameTime;
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (auto& p : pendingDestroys_)
            (p.dueGameTime <= now + kTimeEpsilon ? due : later).push_back(p);
        // Stored before any callback runs, so destroys requested by callbacks are appended here
        // and picked up by the next round. Whatever is left after eight rounds stays queued for
        // the next flush.
        pendingDestroys_ = std::move(later);
        if (due.empty())
            break;
        for (auto& p : due) {
            if (Object* target = p.target->target) {
                DestroyNow(*target);
                any = true;
            }
        }
    }
    return any;
}

void Lifecycle::DestroyNow(Object& obj) {
    if (auto* o = dynamic_cast<SceneObject*>(&obj)) {
        DestroySubtrees({o}, true);
    } else if (auto* c = dynamic_cast<Component*>(&obj)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::LogError(
                "Destroying the Transform component is not permitted; destroy the object instead");
            return;
        }
        DestroyComponentNow(*c);
    }
}

void Lifecycle::DestroyComponentNow(Component& c) {
    if (c.destroyed_)
        return;
    c.destroyed_ = true;
    c.StopAllRoutines();
    c.CancelCalls();
    if (c.runningCallbacks_) {
        c.runningCallbacks_ = false;
        StopRunning(c);
        CallGuarded(&c, "OnDeactivate", [&] { c.OnDeactivate(); });
    }
    // A component that was never woken got no OnCreate and therefore gets no OnDestroyed.
    if (c.created_)
        CallGuarded(&c, "OnDestroyed", [&] { c.OnDestroyed(); });
    SceneObject& owner = *c.owner_;
    // Searched only now because the callbacks above may have changed the owner's component list.
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&](const std::unique_ptr<Component>& p) { return p.get() == &c; });
    if (it == owner.components_.end())
        return;
    // Keeps the component alive while it leaves the list and its handles are invalidated; it is
    // freed on return, so callers must not use c afterwards.
    std::unique_ptr<Component> dying = std::move(*it);
    owner.components_.erase(it);
    SceneObject::NoteStructureChange();
    dying->InvalidateHandles();
}

void Lifecycle::DestroyRoots(Scene& scene, bool withCallbacks) {
    DestroySubtrees(scene.GetRootObjects(), withCallbacks);
}

void Lifecycle::DestroySubtrees(const std::vector<SceneObject*>& roots, bool withCallbacks) {
    std::vector<SceneObject*> all;
    for (SceneObject* root : roots)
        Collect(*root, all);
    std::vector<Ref<SceneObject>> refs(all.begin(), all.end());
    for (SceneObject* o : all)
        o->destroyPending_ = true;

    if (withCallbacks) {
        // Disable everything first (parents before children), stopping routines and calls.
        for (auto& ref : refs) {
            SceneObject* o = ref.Get();
            if (!o)
                continue;
            // With the object inactive, Wake and EnabledChanged return early, so an OnDeactivate
            // callback cannot bring a component back to life.
            o->activeInHierarchy_ = false;
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                c.StopAllRoutines();
                c.CancelCalls();
                if (!c.runningCallbacks_)
                    continue;
                c.runningCallbacks_ = false;
                StopRunning(c);
                CallGuarded(&c, "OnDeactivate", [&] { c.OnDeactivate(); });
            }
        }
        // Then every destroy callback, children before parents, while all is still readable.
        for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
            SceneObject* o = it->Get();
            if (!o)
                continue;
            for (std::size_t i = 0; i < o->components_.size(); ++i) {
                Component& c = *o->components_[i];
                if (c.destroyed_)
                    continue;
                c.destroyed_ = true;
                if (c.created_)
                    CallGuarded(&c, "OnDestroyed", [&] { c.OnDestroyed(); });
            }
        }
    }
    // Handles are cut only after all callbacks, which could still reach the other objects through
    // them, and before memory is freed, so no handle resolves to a freed object. Without
    // callbacks, this is also where components leave the update lists.
    for (auto& ref : refs) {
        SceneObject* o = ref.Get();
        if (!o)
            continue;
        for (auto& c : o->components_) {
            c->destroyed_ = true;
            StopRunning(*c);
            c->InvalidateHandles();
        }
        o->InvalidateHandles();
    }
    // Free: detaching each root from its container frees its whole subtree.
    for (SceneObject* root : roots) {
        if (!root)
            continue;
        std::unique_ptr<SceneObject> owned = root->Detach();
        owned.reset();
    }
}

}  // namespace engine
