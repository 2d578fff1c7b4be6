#pragma once
// Resources: assets by name from the resources folder (assets/resources/<name>.json for data
// assets; see AssetStore.h for the layout and typed loaders). A name loads once; later calls
// return the same asset.

#include <string>

#include "platform/core/Debug.h"
#include "platform/core/Ref.h"
#include "platform/data/AssetStore.h"

namespace engine {

/// Loading assets by name.
class Resources {
  public:
    /// The asset of type T named name; none when it does not exist. A file that exists but
    /// cannot be loaded logs "Resources.Load: <why>" and gives none.
    template <class T>
    static Ref<T> Load(const std::string& name) {
        std::string error;
        Asset* asset = AssetStore::Current().Load(typeid(T), name, error);
        if (!asset && !error.empty())
            Debug::LogError("Resources.Load: " + error);
        return Ref<T>(dynamic_cast<T*>(asset));
    }
};

}  // namespace engine
