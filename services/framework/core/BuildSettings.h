#pragma once
// BuildSettings: the build facts designers set per build ("BuildSettings" in the resources
// folder). It has no saved copy: FileName() keeps the base's not-implemented error.

#include <string>

#include "services/framework/core/RuntimeEnvironment.h"
#include "services/framework/utilities/singleton/SavedSingletonAsset.h"

namespace Orvik::Core {

/// Development or production build, and the build numbers the info components show.
class BuildSettings : public Orvik::Utilities::Singleton::SavedSingletonAsset<BuildSettings> {
  public:
    /// Kind of build (default Development).
    RuntimeEnvironment runtimeEnvironment = RuntimeEnvironment::Development;
    /// Android build number shown by EnvironmentInfo (default empty).
    std::string androidBundleVersionCode;
    /// iOS build number shown by EnvironmentInfo (default empty).
    std::string iosBuildNumber;

    /// True in a development build.
    bool IsDevelopment() const { return runtimeEnvironment == RuntimeEnvironment::Development; }

    template <class V>
    void VisitFields(V& v) {
        v("runtimeEnvironment", runtimeEnvironment);
        v("androidBundleVersionCode", androidBundleVersionCode);
        v("iosBuildNumber", iosBuildNumber);
    }
};

/// "Development" or "Production" ("" for a value outside the enum).
const char* RuntimeEnvironmentName(RuntimeEnvironment environment);

}  // namespace Orvik::Core
