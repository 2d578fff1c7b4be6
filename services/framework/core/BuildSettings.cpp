#include "services/framework/core/BuildSettings.h"

namespace Orvik::Core {

const char* RuntimeEnvironmentName(RuntimeEnvironment environment) {
    switch (environment) {
        case RuntimeEnvironment::Development:
            return "Development";
        case RuntimeEnvironment::Production:
            return "Production";
    }
    return "";
}

}  // namespace Orvik::Core
