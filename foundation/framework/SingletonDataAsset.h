#pragma once
// SingletonDataAsset<T>: base of a designer data asset that exists once, loaded by its own type
// name from the resources folder on first access (T is an engine::Asset with VisitFields, CRTP).
// The loader is registered with the asset store on first use when nobody registered it before.

#include <string>

#include "platform/core/Core.h"
#include "platform/data/Data.h"

namespace Tessik {

/// Data-asset singleton base; T derives from SingletonDataAsset<T>.
template <class T>
class SingletonDataAsset : public engine::Asset {
  public:
    /// The loaded T (resources/<TypeName>.json), or null with an error logged when it is missing.
    static T* Instance() {
        if (T* live = _instance.Get())
            return live;
        const std::string name = engine::ReadableTypeName(typeid(T));
        engine::AssetStore& store = engine::AssetStore::Current();
        if (!store.HasLoader(typeid(T)))
            store.template RegisterDataAsset<T>();
        _instance = engine::Resources::Load<T>(name);
        if (!_instance) {
            engine::Debug::LogError("Không tìm thấy tài nguyên '" + name +
                                    "' trong thư mục Resources.");
        }
        return _instance.Get();
    }

  private:
    static inline engine::Ref<T> _instance;
};

}  // namespace Tessik
