#include "input/InputTypes.h"

#include "data/TypeRegistry.h"
#include "input/Camera.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) { registry.Component<Camera>("Camera"); }

}  // namespace engine
