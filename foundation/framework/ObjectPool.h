#pragma once
// ObjectPool: the static facade over the hub's pool service. Without a hub or a pool service
// every operation logs an error and does nothing (ExistPool answers false, GetObject null).

#include <string>

#include "foundation/framework/TessikOmnipotent.h"

namespace Tessik {

/// Pools of reusable scene objects, by key and component type (static).
class ObjectPool {
  public:
    /// Adds count clones of value under parent to key's pool (see ObjectPoolingManager).
    template <class T>
    static void CreatePool(const std::string& key, T* value, int count,
                           engine::Transform* parent = nullptr) {
        if (ObjectPoolingManager* manager = Ready())
            manager->CreatePool<T>(key, value, count, parent);
    }
    /// True when T has a live pool for key.
    template <class T>
    static bool ExistPool(const std::string& key) {
        ObjectPoolingManager* manager = Ready();
        return manager && manager->ExistPool<T>(key);
    }
    /// A free object of key's pool, activated; null without a pool. Valid this frame.
    template <class T>
    static T* GetObject(const std::string& key) {
        ObjectPoolingManager* manager = Ready();
        if (!manager)
            return nullptr;
        T* obj = manager->GetObjectToPool<T>(key);
        if (obj)
            obj->GetSceneObject().SetActive(true);
        return obj;
    }
    /// Gives obj back to its pool (deactivates it).
    template <class T>
    static void ReturnObject(T* obj) {
        if (ObjectPoolingManager* manager = Ready())
            manager->ReturnObjectToPool<T>(obj);
    }

    /// True when the hub has a pool service; otherwise logs the set-up error.
    static bool IsReady() { return Ready() != nullptr; }

  private:
    static ObjectPoolingManager* Ready();
};

}  // namespace Tessik
