#include "data/DataTypes.h"

#include "core/Transform.h"
#include "data/TypeRegistry.h"

namespace engine {

void RegisterDataTypes(TypeRegistry& registry) {
    registry.Component<Transform>("Transform");
}

}  // namespace engine
