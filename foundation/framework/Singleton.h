#pragma once
// Singleton<T>: base of the studio framework's scene singletons (CRTP: `class UIManager : public
// Tessik::Singleton<UIManager>`).
//
// Steps: the creation step is OnCreate(), the destruction step OnDestroyed(); a subclass that
// overrides OnCreate calls Singleton<T>::OnCreate() first, and one that overrides OnDestroyed
// replaces the base's step (the accessor still treats a destroyed instance as unset, because the
// registration is a checked engine::Ref). Instance() returns a raw pointer for the caller's current
// frame only; keep an engine::Ref when it must live longer. Main thread only.

#include <cstdint>
#include <type_traits>

#include "platform/core/Core.h"

namespace Tessik {

/// Scene-singleton base; T derives from Singleton<T>.
template <class T>
class Singleton : public engine::Component {
  public:
    /// The registered T while it lives; else the first active T in the loaded scenes (the
    /// survives-scene-loads scene included), which is then registered; null when there is none.
    /// Never creates a component.
    static T* Instance();

    /// Saved fields (subclasses call this first from their own VisitFields).
    template <class V>
    void VisitFields(V& v) {
        v("dontDestroyOnload", dontDestroyOnload);
    }

    /// Creation step: registers this T (moving its object to the survives-scene-loads scene when
    /// dontDestroyOnload is set), or destroys this whole scene object when a live T on another
    /// object is registered already.
    void OnCreate() override;
    /// Destruction step: clears the registration, whichever instance is destroyed.
    void OnDestroyed() override;

  private:
    /// Editor-set: keep the singleton's scene object across scene loads (default false).
    bool dontDestroyOnload = false;
    static inline engine::Ref<T> instance;
    // The hierarchy's structure epoch of the last search that found none: until an object, a
    // component or an activation changes, no T can have appeared, so no search is repeated.
    static inline std::uint64_t missEpoch = ~std::uint64_t{0};
};

template <class T>
T* Singleton<T>::Instance() {
    static_assert(std::is_base_of_v<Singleton<T>, T>);
    if (T* live = instance.Get())
        return live;
    if (missEpoch == engine::SceneObject::StructureEpoch())
        return nullptr;
    T* found = engine::FindObjectOfType<T>(false).Get();
    if (found)
        instance = found;
    else
        missEpoch = engine::SceneObject::StructureEpoch();
    return found;
}

template <class T>
void Singleton<T>::OnCreate() {
    T* self = static_cast<T*>(this);
    T* registered = instance.Get();
    if (!registered) {
        if (dontDestroyOnload)
            engine::KeepAcrossSceneLoads(&GetSceneObject());
        instance = self;
    } else if (&registered->GetSceneObject() != &GetSceneObject()) {
        engine::Destroy(&GetSceneObject());
    }
}

template <class T>
void Singleton<T>::OnDestroyed() {
    instance = nullptr;
}

}  // namespace Tessik
