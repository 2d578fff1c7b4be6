/*
 * Composes its label once, at creation, from the application version and a build number chosen by
 * platform from BuildSettings.
 */
#include "services/framework/core/EnvironmentInfo.h"

#include "services/framework/core/BuildSettings.h"

namespace Orvik::Core {

std::string EnvironmentInfo::BuildNumber() {
    const BuildSettings* settings = BuildSettings::Instance();
    if (engine::Application::IsAndroid() || engine::Application::IsEditor())
        return settings->androidBundleVersionCode;
    if (engine::Application::IsIPhone())
        return settings->iosBuildNumber;
    return "0";
}

void EnvironmentInfo::OnCreate() {
    // This exit comes before the keep step, so an object hidden here is not carried across scene
    // loads and its label stays unwritten.
    if (BuildSettings::Instance()->runtimeEnvironment == RuntimeEnvironment::Production &&
        !showInfo) {
        GetSceneObject().SetActive(false);
        return;
    }
    if (dontDestroyOnLoad)
        engine::KeepAcrossSceneLoads(&GetSceneObject());
    // Version 1.2 with build number 45 reads "v1.2_b45"; an empty build number leaves the text
    // ending in "_b".
    const std::string label = "v" + engine::Application::Version() + "_b" + BuildNumber();
    if (engine::Text* target = text.Get())
        target->SetText(label);
    else
        engine::Debug::LogWarning("EnvironmentInfo:Awake: no text set on " +
                                  GetSceneObject().Name());
}

}  // namespace Orvik::Core
