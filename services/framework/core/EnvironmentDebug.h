#pragma once
// EnvironmentDebug: a label that shows "<platform>_<version>_<environment>" in development
// builds and hides its own object in production builds, at its first frame.

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

namespace Orvik::Core {

/// Development-build label.
class EnvironmentDebug : public engine::Component {
  public:
    /// Editor-set: the label written to.
    engine::Ref<engine::Text> text;

    /// Hides the object (production) or writes the label (development).
    void OnFirstFrame() override;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("text", text);
    }
};

/// The platform's name as the label shows it ("Android", "IPhonePlayer", "Editor", "Desktop").
const char* RuntimePlatformName(engine::RuntimePlatform platform);

}  // namespace Orvik::Core
