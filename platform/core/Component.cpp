/*
 * Implements what components share: access to their object, the enabled flag, routines and delayed
 * calls. Routines and calls are handed to the current engine's schedulers, while the component
 * keeps shared pointers to their states in routines_ and invokes_. A null owner in such a state
 * marks it as dead, which lets a component end its work even if others still hold the state.
 */
#include "platform/core/Component.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/detail/DelayedCalls.h"
#include "platform/core/detail/Lifecycle.h"
#include "platform/core/detail/RoutineScheduler.h"

namespace engine {

namespace {
// Starts at 1, so 0 remains the value of a serial not yet given; being atomic, it gives no two
// components the same number.
std::atomic<std::uint64_t> nextSerial{1};
}

Component::Component() : serial_(nextSerial++) {}

Component::~Component() {
    // Frames and calls never outlive their component, whatever way it goes.
    for (auto& state : routines_) {
        // The state is marked dead before its frame goes, because destroying the frame runs the
        // destructors of the routine's locals. The exchange empties top first, so they can't reach
        // a frame that is being destroyed.
        state->owner = nullptr;
        state->finished = true;
        if (state->top)
            std::exchange(state->top, {}).destroy();
    }
    for (const auto& entry : invokes_)
        entry->owner = nullptr;
}

// owner_ is still null while constructors run, so a derived constructor must not call this or the
// tag methods.
Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

const std::string& Component::Tag() const {
    return owner_->Tag();
}

bool Component::CompareTag(const std::string& tag) const {
    return owner_->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    // The flag changes before EnabledChanged runs, so callbacks that ask Enabled see the new
    // value. Without an owner it is only stored.
    enabled_ = enabled;
    if (owner_)
        Engine::Current().Life().EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) {
        Debug::LogWarning("StartRoutine: empty routine on " + DescribeForLog(this));
        return {};
    }
    // enabled_ plays no part in this test: a disabled component on an active object passes it.
    if (!owner_ || !owner_->ActiveInHierarchy() || destroyed_) {
        Debug::LogWarning("StartRoutine: the object '" + (owner_ ? owner_->Name() : std::string()) +
                          "' is inactive");
        return {};
    }
    return Engine::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    auto state = handle.State();
    // Also turns away another component's routine, and one whose owner was cleared.
    if (!state || state->owner != this)
        return;
    Engine::Current().Routines().Stop(*state);
}

void Component::StopAllRoutines() {
    if (routines_.empty())
        return;
    // The copied pointers also keep each state alive until its Stop returns.
    auto states = routines_;  // Stop edits the list
    for (auto& s : states)
        Engine::Current().Routines().Stop(*s);
}

void Component::AddDelayedCall(const CallKey& key, DelayedInvoker invoke, float delay,
                               float period) {
    invokes_.push_back(Engine::Current().Invokes().Add(*this, key, invoke, delay, period));
}

bool Component::IsCallPendingKey(const CallKey& key) const {
    return std::any_of(invokes_.begin(), invokes_.end(),
                       [&](const auto& e) { return e->key == key; });
}

bool Component::IsCallPending() const {
    return !invokes_.empty();  // the list holds live entries only
}

// Clearing the owner does two jobs: it tells other holders of the entry that the call is
// cancelled, and it marks the entry for the removal below.
void Component::CancelCallsKey(const CallKey& key) {
    for (const auto& e : invokes_)
        if (e->key == key)
            e->owner = nullptr;
    invokes_.erase(
        std::remove_if(invokes_.begin(), invokes_.end(), [](const auto& e) { return !e->owner; }),
        invokes_.end());
}

void Component::CancelCalls() {
    for (const auto& e : invokes_)
        e->owner = nullptr;
    invokes_.clear();
}

std::string DescribeForLog(const Object* context) {
    if (!context)
        return "<none>";
    // A component is described by its type and its object's name, so it must already be attached.
    if (auto* c = dynamic_cast<const Component*>(context)) {
        return c->TypeName() + " on '" + c->GetSceneObject().Name() + "'";
    }
    return context->TypeName() + " '" + context->Name() + "'";
}

}  // namespace engine
