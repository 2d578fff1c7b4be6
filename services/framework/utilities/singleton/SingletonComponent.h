#pragma once
// SingletonComponent<T>: the scene-singleton base of the framework's components (T is the
// concrete class: `class AdsManager : public SingletonComponent<AdsManager>`).
//
// Instance() never returns null: the registered T, else the first T in the loaded scenes
// (inactive objects included), else a new scene object named after T with a T on it. The
// registration lives as long as the component; the next Instance() after its destroy searches or
// creates again. A second T that wakes while one is registered destroys its whole scene object.
// Subclasses that override OnCreate or OnDestroyed call these first. Main thread only.

#include <string_view>
#include <type_traits>

#include "platform/core/Core.h"

namespace Orvik::Utilities::Singleton {

/// Scene-singleton base; T derives from SingletonComponent<T>.
template <class T>
class SingletonComponent : public engine::Component {
  public:
    /// The live T; found (inactive too) or created on first use. Never null.
    static T* Instance();

    /// Editor-set: keep the object when another scene is loaded in single mode (default false).
    bool dontDestroyOnLoad = false;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("dontDestroyOnLoad", dontDestroyOnLoad);
    }

    /// Creation step: registers this T, or destroys this object when another T is registered.
    void OnCreate() override;
    /// Destruction step: clears the registration when it is this T.
    void OnDestroyed() override;

  private:
    static inline engine::Ref<T> instance_;
};

template <class T>
T* SingletonComponent<T>::Instance() {
    static_assert(std::is_base_of_v<SingletonComponent<T>, T>);
    if (T* live = instance_.Get())
        return live;
    if (T* found = engine::FindObjectOfType<T>(true).Get()) {
        instance_ = found;
        return found;
    }
    engine::SceneObject* object = engine::SceneObject::Create(engine::ReadableTypeName(typeid(T)));
    T* created = object->AddComponent<T>();
    // OnCreate registered it already, unless an activation batch (a scene load) delays OnCreate.
    if (!instance_)
        instance_ = created;
    T* live = instance_.Get();
    return live ? live : created;
}

template <class T>
void SingletonComponent<T>::OnCreate() {
    T* self = static_cast<T*>(this);
    if (!instance_) {
        instance_ = self;
    } else if (instance_.Get() != self) {
        engine::Destroy(&GetSceneObject());
        return;
    }
    if (dontDestroyOnLoad)
        engine::KeepAcrossSceneLoads(&GetSceneObject());
}

template <class T>
void SingletonComponent<T>::OnDestroyed() {
    if (instance_.Get() == static_cast<T*>(this))
        instance_ = nullptr;
}

}  // namespace Orvik::Utilities::Singleton
