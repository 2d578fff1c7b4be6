#include "services/framework/core/EnvironmentDebug.h"

#include "services/framework/core/BuildSettings.h"

namespace Orvik::Core {

const char* RuntimePlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::Desktop:
            return "Desktop";
        case engine::RuntimePlatform::Android:
            return "Android";
        case engine::RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
        case engine::RuntimePlatform::Editor:
            return "Editor";
    }
    return "";
}

void EnvironmentDebug::OnFirstFrame() {
    const RuntimeEnvironment environment = BuildSettings::Instance()->runtimeEnvironment;
    if (environment == RuntimeEnvironment::Production) {
        GetSceneObject().SetActive(false);
        return;
    }
    if (engine::Text* label = text.Get())
        label->SetText(std::string(RuntimePlatformName(engine::Application::Platform())) + "_" +
                       engine::Application::Version() + "_" + RuntimeEnvironmentName(environment));
    else
        engine::Debug::LogWarning("EnvironmentDebug:Start: no text set on " +
                                  GetSceneObject().Name());
}

}  // namespace Orvik::Core
