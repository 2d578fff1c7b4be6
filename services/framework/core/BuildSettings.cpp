#include "services/framework/core/BuildSettings.h"

namespace Orvik::Core {

const char* RuntimeEnvironmentName(RuntimeEnvironment environment) {
    // The table's names are literals, so the view's data is a terminated text.
    return engine::EnumNameOf(environment).value_or("").data();
}

}  // namespace Orvik::Core
