/*
 * Enters Transform in the given registry under the name "Transform".
 */
#include "platform/data/DataTypes.h"

#include "platform/core/Transform.h"
#include "platform/data/TypeRegistry.h"

namespace engine {

void RegisterDataTypes(TypeRegistry& registry) {
    registry.Component<Transform>("Transform");
}

}  // namespace engine
