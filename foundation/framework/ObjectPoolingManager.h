#pragma once
// ObjectPoolingManager: the pool service of the hub (no fields; it acts on the per-type caches).
// Pools grow on demand and never shrink; pooled objects are reused by deactivation and
// activation and never destroyed by the pool. Game code goes through the ObjectPool facade.

#include <string>
#include <vector>

#include "foundation/framework/ObjectPoolingCache.h"
#include "foundation/framework/TypeName.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"

namespace Tessik {

/// The pool service.
class ObjectPoolingManager : public engine::Component {
  public:
    /// Adds count clones of value under parent to key's pool (a none parent: a new holder object
    /// named key). A second call adds more clones. A none template logs an error and does nothing.
    template <class T>
    void CreatePool(const std::string& key, T* value, int count, engine::Transform* parent);
    /// True when T has a live pool for key.
    template <class T>
    bool ExistPool(const std::string& key) {
        return ObjectPoolingCache<T>::Instance().Has(key);
    }
    /// The first free (inactive) object of key's pool, a new clone when none is free, or null
    /// (with a warning) when there is no pool. The object stays inactive; valid this frame.
    template <class T>
    T* GetObjectToPool(const std::string& key);
    /// Gives obj back: its scene object is deactivated.
    template <class T>
    void ReturnObjectToPool(T* obj) {
        if (obj)
            obj->GetSceneObject().SetActive(false);
    }

    template <class V>
    void VisitFields(V&) {}

  private:
    template <class T>
    static T* MakeClone(const T& value, engine::Transform* parent) {
        T* clone = engine::Instantiate(value, parent);
        if (clone)
            clone->GetSceneObject().SetActive(false);
        return clone;
    }
};

template <class T>
void ObjectPoolingManager::CreatePool(const std::string& key, T* value, int count,
                                      engine::Transform* parent) {
    if (!value) {
        engine::Debug::LogError("ObjectPoolingManager.CreatePool: no template for key '" + key +
                                "'");
        return;
    }
    auto& cache = ObjectPoolingCache<T>::Instance();
    cache.Has(key);  // forgets a pool whose template or parent is gone
    auto& list = cache._object[key];
    if (!parent)
        parent = &engine::SceneObject::Create(key)->GetTransform();
    cache._parent[key] = parent;
    cache._value[key] = value;
    for (int i = 0; i < count; ++i)
        if (T* clone = MakeClone(*value, parent))
            list.emplace_back(clone);
}

template <class T>
T* ObjectPoolingManager::GetObjectToPool(const std::string& key) {
    auto& cache = ObjectPoolingCache<T>::Instance();
    if (!cache.Has(key)) {
        engine::Debug::LogWarning("Pool với key '" + key + "' cho type '" + ShortTypeName<T>() +
                                  "' không tồn tại.");
        return nullptr;
    }
    auto& list = cache._object[key];
    std::erase_if(list, [](const engine::Ref<T>& entry) { return !entry; });
    for (const auto& entry : list)
        if (!entry->GetSceneObject().ActiveSelf())
            return entry.Get();
    engine::Debug::LogWarning("Pool '" + key + "' không có đối tượng '" + ShortTypeName<T>() +
                              "' nào rảnh.");
    T* clone = MakeClone(*cache._value[key], cache._parent[key].Get());
    engine::Debug::LogWarning("Vừa tạo một đối tượng mới.");
    if (clone)
        list.emplace_back(clone);
    return clone;
}

}  // namespace Tessik
