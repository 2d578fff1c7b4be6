/*
 * Makes Camera known to the type registry under the name "Camera".
 */
#include "platform/input/InputTypes.h"

#include "platform/data/TypeRegistry.h"
#include "platform/input/Camera.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) {
    registry.Component<Camera>("Camera");
}

}  // namespace engine
