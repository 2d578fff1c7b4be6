#pragma once
// Component: behaviour attached to one scene object.
//
// Callbacks (all optional, all called through the engine's guarded boundary):
//   Awake        once, when the object is first active in the hierarchy
//   OnEnable     on every change to active-and-enabled (inside SetActive / SetEnabled)
//   Start        once, at the start of the frame after the component became active and enabled
//   FixedUpdate, Update, LateUpdate   per frame while active and enabled, after Start
//   OnDisable    on every change away from active-and-enabled
//   OnDestroy    once, when the destroy takes effect (only for components that were awoken)
//   OnApplicationPause(bool), OnApplicationQuit, and the physics contact callbacks.
// Components that do not override Update, LateUpdate or FixedUpdate are never visited per frame.
// Never call the base class's Update/LateUpdate/FixedUpdate from an override.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/InvokeKey.h"
#include "core/Object.h"
#include "core/Ref.h"
#include "core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
struct Collision;
struct ComponentTypeInfo;
struct InvokeEntry;

/// Base of every component.
class Component : public Object {
public:
    Component();
    ~Component() override;

    /// The scene object this component is attached to (valid for the component's whole life).
    SceneObject& GetSceneObject() const { return *owner_; }
    /// The object's transform.
    Transform& GetTransform() const;
    /// The enabled flag of behaviours (true by default).
    bool Enabled() const { return enabled_; }
    /// Enables or disables; OnEnable/OnDisable run at once when the object is active.
    void SetEnabled(bool enabled);
    /// True when enabled and the object is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// The object's tag.
    const std::string& Tag() const;
    /// True when the object's tag equals this one.
    bool CompareTag(const std::string& tag) const;

    /// First component of type T on this component's object.
    template <class T>
    T* GetComponent() const;
    /// First component of type T on the object or its descendants (self first, depth-first).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// First component of type T on the object or its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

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
    void Invoke(void (T::*method)(), float delay);
    /// Calls method after firstDelay, then every period game seconds.
    template <class T>
    void InvokeRepeating(void (T::*method)(), float firstDelay, float period);
    /// True while a call of this method is pending.
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return IsInvokingKey(InvokeKey::Of(method));
    }
    /// True while any delayed call of this component is pending.
    bool IsInvoking() const;
    /// Cancels every pending call of this method.
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelInvokeKey(InvokeKey::Of(method));
    }
    /// Cancels every pending call of this component.
    void CancelInvoke();

    // Callbacks --------------------------------------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }

    /// The registered type information (name, per-frame callbacks).
    const ComponentTypeInfo& TypeInfo() const { return *typeInfo_; }
    /// Creation serial: components start in this order.
    std::uint64_t Serial() const { return serial_; }
    /// True once Awake ran.
    bool Awoken() const { return awoken_; }

private:
    friend class SceneObject;
    friend class Engine;
    friend class Lifecycle;
    friend class DelayedCalls;
    friend class RoutineScheduler;
    friend class UpdateList;

    bool IsInvokingKey(const InvokeKey& key) const;
    void CancelInvokeKey(const InvokeKey& key);
    void AddInvoke(const InvokeKey& key, std::function<void()> call, float delay, float period);

    SceneObject* owner_ = nullptr;
    const ComponentTypeInfo* typeInfo_ = nullptr;
    std::uint64_t serial_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool runningCallbacks_ = false;  // true between OnEnable and OnDisable
    bool destroyed_ = false;
    bool startPending_ = false;
    int slot_[3] = {-1, -1, -1};  // positions in the engine's update lists
    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::shared_ptr<InvokeEntry>> invokes_;
};

}  // namespace engine

#include "core/SceneObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <class T>
void Component::Invoke(void (T::*method)(), float delay) {
    T* self = static_cast<T*>(this);
    AddInvoke(InvokeKey::Of(method), [self, method] { (self->*method)(); }, delay, -1);
}
template <class T>
void Component::InvokeRepeating(void (T::*method)(), float firstDelay, float period) {
    T* self = static_cast<T*>(this);
    AddInvoke(InvokeKey::Of(method), [self, method] { (self->*method)(); }, firstDelay, period);
}

}  // namespace engine
