#pragma once
// ObjectPoolingCache<T>: the pools of component type T, one cache per type for the whole run
// (it belongs to no scene). Keys are per type, so pools of two types never share a key.
//
// A pool whose template or parent has been destroyed (its scene unloaded, or a previous engine
// ended) counts as absent: looking it up forgets it, and the next CreatePool builds it again.

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Core.h"

namespace Tessik {

/// The pools of one component type.
template <class T>
class ObjectPoolingCache {
  public:
    /// The cache of T, created on first use.
    static ObjectPoolingCache& Instance() {
        static ObjectPoolingCache cache;
        return cache;
    }

    /// Pooled objects per key, in creation order.
    std::unordered_map<std::string, std::vector<engine::Ref<T>>> _object;
    /// The template each key's clones are made from.
    std::unordered_map<std::string, engine::Ref<T>> _value;
    /// The transform each key's clones are created under.
    std::unordered_map<std::string, engine::Ref<engine::Transform>> _parent;

    /// True when key has a pool whose template and parent still live; a stale pool is forgotten.
    bool Has(const std::string& key) {
        if (!_object.count(key))
            return false;
        if (_value[key] && _parent[key])
            return true;
        Forget(key);
        return false;
    }
    /// Drops key's pool (its objects are left to their scene).
    void Forget(const std::string& key) {
        _object.erase(key);
        _value.erase(key);
        _parent.erase(key);
    }
};

}  // namespace Tessik
