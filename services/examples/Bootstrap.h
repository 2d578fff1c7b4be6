#pragma once
// Bootstrap: the examples' boot scene component. Its start button (bound in the scene) opens the
// advertising test scene "AdScene" in place of the open scenes.

#include "platform/core/Core.h"
#include "platform/ui/Ui.h"

namespace Orvik::Examples {

/// The examples' boot scene.
class Bootstrap : public engine::Component {
  public:
    /// Editor-set text element; nothing reads it.
    engine::Ref<engine::Text> percent;

    /// Saved fields.
    template <class V>
    void VisitFields(V& v) {
        v("percent", percent);
    }
    /// Methods scene data binds.
    template <class V>
    void VisitMethods(V& v) {
        v("StartScene", &Bootstrap::StartScene);
    }

    /// Logs "Change scene" and loads "AdScene" asynchronously in place of the open scenes.
    void StartScene();
};

}  // namespace Orvik::Examples
