#pragma once
// Component: behaviour attached to one scene object.
//
// Callbacks (all optional, all called through the engine's guarded boundary):
//   OnCreate        once, when the object is first active in the hierarchy
//   OnActivate     on every change to active-and-enabled (inside SetActive / SetEnabled)
//   OnFirstFrame once, at the start of the frame after the component became active and enabled
//   OnFixedStep, OnFrame, OnLateFrame   per frame while active and enabled, after OnFirstFrame
//   OnDeactivate    on every change away from active-and-enabled
//   OnDestroyed    once, when the destroy takes effect (only for components that were created)
//   OnPause(bool), OnQuit, and the physics contact callbacks.
//   OnFieldsApplied once a scene, prefab or Instantiate copy filled the declared fields, before
//                   OnCreate; for components that derive state from their fields.
// Components that do not override OnFrame, OnLateFrame or OnFixedStep are never visited per frame.
// Lookups (GetComponent and the others) return Ref<T>: a field that keeps another object is a
// Ref<T>, never a raw pointer (the source checks of `make test` refuse one).
// Never call the base class's OnFrame/OnLateFrame/OnFixedStep from an override.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/CallKey.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;
struct ComponentTypeInfo;
struct DelayedCallEntry;

/// Base of every component.
class Component : public Object {
  public:
    /// Takes the next creation serial; components are made through SceneObject::AddComponent.
    Component();
    /// Ends the component's routines and delayed calls with it.
    ~Component() override;

    /// The scene object this component is attached to (valid for the component's whole life).
    SceneObject& GetSceneObject() const { return *owner_; }
    /// The object's transform.
    Transform& GetTransform() const;
    /// The enabled flag of behaviours (true by default).
    bool Enabled() const { return enabled_; }
    /// Enables or disables; OnActivate/OnDeactivate run at once when the object is active.
    void SetEnabled(bool enabled);
    /// True when enabled and the object is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// The object's tag.
    const std::string& Tag() const;
    /// True when the object's tag equals this one.
    bool CompareTag(const std::string& tag) const;

    /// First component of type T on this component's object, or none.
    template <class T>
    Ref<T> GetComponent() const;
    /// Every component of type T on this component's object, in order.
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    /// First component of type T on the object or its descendants (self first, depth-first).
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    /// Every component of type T on the object and its descendants.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    /// First component of type T on the object or its ancestors.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

    // Routines ---------------------------------------------------------------------------------
    /// Starts a routine: its first step runs inside this call. Returns a dead handle (and warns)
    /// when the object is inactive or the routine is empty.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops a routine of this component; a dead handle is a no-op.
    void StopRoutine(const RoutineHandle& handle);
    /// Stops every routine of this component.
    void StopAllRoutines();

    // Delayed calls (game time; they keep running while the object is inactive) ---------------
    /// Calls method once after delay game seconds (<= 0: next frame).
    template <class T>
    void CallLater(void (T::*method)(), float delay);
    /// Calls method after firstDelay, then every period game seconds.
    template <class T>
    void CallRepeating(void (T::*method)(), float firstDelay, float period);
    /// True while a call of this method is pending.
    template <class T>
    bool IsCallPending(void (T::*method)()) const {
        return IsCallPendingKey(CallKey::Of(method));
    }
    /// True while any delayed call of this component is pending.
    bool IsCallPending() const;
    /// Cancels every pending call of this method.
    template <class T>
    void CancelCalls(void (T::*method)()) {
        CancelCallsKey(CallKey::Of(method));
    }
    /// Cancels every pending call of this component.
    void CancelCalls();

    // Callbacks --------------------------------------------------------------------------------
    /// Once, when the object is first active in the hierarchy.
    virtual void OnCreate() {}
    /// On every change to active-and-enabled.
    virtual void OnActivate() {}
    /// Once, at the start of the frame after the component became active and enabled.
    virtual void OnFirstFrame() {}
    /// Every frame while active and enabled.
    virtual void OnFrame() {}
    /// Every frame after every OnFrame, while active and enabled.
    virtual void OnLateFrame() {}
    /// Every fixed step (fixed game seconds) while active and enabled.
    virtual void OnFixedStep() {}
    /// On every change away from active-and-enabled.
    virtual void OnDeactivate() {}
    /// Once, when the destroy takes effect (only for components that were created).
    virtual void OnDestroyed() {}
    /// When the application is paused (true) or resumed (false).
    virtual void OnPause(bool paused) { (void)paused; }
    /// When the application quits.
    virtual void OnQuit() {}
    /// When a solid contact with a dynamic body begins.
    virtual void OnContactBegin(const Collision& collision) { (void)collision; }
    /// When a contact involving a trigger begins.
    virtual void OnTriggerBegin(Collider& other) { (void)other; }
    /// When a contact involving a trigger ends.
    virtual void OnTriggerEnd(Collider& other) { (void)other; }
    /// After a scene file, a prefab or an Instantiate copy filled the declared fields.
    virtual void OnFieldsApplied() {}

    /// The registered type information (name, per-frame callbacks).
    const ComponentTypeInfo& TypeInfo() const { return *typeInfo_; }
    /// Creation serial: components start in this order.
    std::uint64_t Serial() const { return serial_; }
    /// True once OnCreate ran.
    bool Awoken() const { return created_; }

  private:
    friend class SceneObject;
    friend class Engine;
    friend class Lifecycle;
    friend class DelayedCalls;
    friend class RoutineScheduler;
    friend class UpdateList;

    bool IsCallPendingKey(const CallKey& key) const;
    void CancelCallsKey(const CallKey& key);
    // Calls the method that key names on the component (a function made per component type).
    using DelayedInvoker = void (*)(Component&, const CallKey&);
    void AddDelayedCall(const CallKey& key, DelayedInvoker invoke, float delay, float period);
    template <class T>
    static void InvokeByKey(Component& self, const CallKey& key) {
        void (T::*method)();
        std::memcpy(&method, key.bytes.data(), sizeof(method));
        (static_cast<T&>(self).*method)();
    }

    SceneObject* owner_ = nullptr;
    const ComponentTypeInfo* typeInfo_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool runningCallbacks_ = false;  // true between OnActivate and OnDeactivate
    bool destroyed_ = false;
    bool startPending_ = false;
    int slot_[3] = {-1, -1, -1};  // positions in the engine's update lists
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::shared_ptr<DelayedCallEntry>> invokes_;
};

}  // namespace engine

#include "platform/core/SceneObject.h"

namespace engine {

template <class T>
Ref<T> Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return owner_->GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
void Component::CallLater(void (T::*method)(), float delay) {
    AddDelayedCall(CallKey::Of(method), &InvokeByKey<T>, delay, -1);
}
template <class T>
void Component::CallRepeating(void (T::*method)(), float firstDelay, float period) {
    AddDelayedCall(CallKey::Of(method), &InvokeByKey<T>, firstDelay, period);
}

}  // namespace engine
