#pragma once
// Asset: designer data loaded from files (sounds, materials, meshes, animator controllers,
// sprites, data assets). Assets are owned by the asset store and reached through Ref<T>.

#include <string>

#include "platform/core/Object.h"

namespace engine {

/// Base of every asset type.
class Asset : public Object {
  public:
    /// An asset with a name (its address in the store).
    using Object::Object;
};

}  // namespace engine
