#pragma once
// EnvironmentInfo: a label that shows "v<version>_b<build number>" when its object is created;
// in a production build it hides its own object unless showInfo is set.

#include <string>

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

namespace Orvik::Core {

/// Version and build-number label.
class EnvironmentInfo : public engine::Component {
  public:
    /// Editor-set: show even in production builds (default false).
    bool showInfo = false;
    /// Editor-set: keep the object across scene loads (default false).
    bool dontDestroyOnLoad = false;
    /// Editor-set: the label written to.
    engine::Ref<engine::Text> text;

    /// Hides the object, or keeps it across loads if asked and writes the label.
    void OnCreate() override;

    /// The build number for the running platform: Android and editors the Android code, iPhone
    /// the iOS number, elsewhere "0".
    static std::string BuildNumber();

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("showInfo", showInfo);
        v("dontDestroyOnLoad", dontDestroyOnLoad);
        v("text", text);
    }
};

}  // namespace Orvik::Core
