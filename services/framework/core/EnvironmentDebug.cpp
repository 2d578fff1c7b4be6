/*
 * Reads the build environment once, at the first frame, and uses it both to decide whether the
 * object stays active and as the last part of the label.
 */
#include "services/framework/core/EnvironmentDebug.h"

#include "services/framework/core/BuildSettings.h"

namespace Orvik::Core {

// A platform value without a name in the table gives an empty text, not null.
const char* RuntimePlatformName(engine::RuntimePlatform platform) {
    // The table's names are literals, so the view's data is a terminated text.
    return engine::EnumNameOf(platform).value_or("").data();
}

void EnvironmentDebug::OnFirstFrame() {
    const RuntimeEnvironment environment = BuildSettings::Instance()->runtimeEnvironment;
    if (environment == RuntimeEnvironment::Production) {
        GetSceneObject().SetActive(false);
        return;
    }
    // Version 1.2 on Android in a development build reads "Android_1.2_Development".
    if (engine::Text* label = text.Get())
        label->SetText(std::string(RuntimePlatformName(engine::Application::Platform())) + "_" +
                       engine::Application::Version() + "_" + RuntimeEnvironmentName(environment));
    else
        engine::Debug::LogWarning("EnvironmentDebug:Start: no text set on " +
                                  GetSceneObject().Name());
}

}  // namespace Orvik::Core
