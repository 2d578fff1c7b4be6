/*
 * Loads one-object scenes from JSON text and checks the label that two components write into a
 * Text, or that they deactivate their object in a production build. Platform and build settings
 * are put in place before a scene is loaded, since the components read them from there on. The
 * parameterized test covers the build number for each platform and the showInfo override. The last
 * test covers the second component in both environments, and has to drop the loaded settings in
 * between.
 */
#include <gtest/gtest.h>

#include <string>

#include "RemoteConfigTest.h"
#include "services/framework/core/EnvironmentDebug.h"
#include "services/framework/core/EnvironmentInfo.h"

namespace {

using namespace remoteconfig_testing;
using Orvik::Core::BuildSettings;

struct InfoCase {
    const char* environment;
    engine::RuntimePlatform platform;
    bool showInfo;
    bool active;        // the info object after it was created
    const char* build;  // build number shown (when active)
};

class EnvironmentInfoTest : public RemoteConfigTest,
                            public ::testing::WithParamInterface<InfoCase> {};

TEST_P(EnvironmentInfoTest, ShowsVersionAndBuildNumberOrHides) {
    const InfoCase& c = GetParam();
    // The Android code is 41 and the iOS number is 7, so the label shows which of the two was
    // picked.
    Designer("BuildSettings", std::string(R"({"runtimeEnvironment": ")") + c.environment +
                                  R"(", "androidBundleVersionCode": "41", "iosBuildNumber": "7"})");
    engine::Application::SetPlatform(c.platform);
    // The field "text": 5 refers to the Text component by its id, and showInfo is spliced in as a
    // bare JSON boolean.
    const std::string scene = std::string(R"({"objects": [{"name": "Info", "components": [
        {"type": "Text", "id": 5},
        {"type": "EnvironmentInfo", "fields": {"text": 5, "showInfo": )") +
                              (c.showInfo ? "true" : "false") + "}}]}]}";
    engine::SceneBuildResult result =
        engine::SceneFile::LoadTextInto(engine::SceneManager::GetActiveScene(), scene, "info");
    ASSERT_TRUE(result.errors.empty());
    engine::SceneObject* info = result.roots.at(0);
    // No frame is stepped after the load, so the component must have decided by the time
    // LoadTextInto returns.
    EXPECT_EQ(info->ActiveSelf(), c.active);
    if (c.active)
        EXPECT_EQ(info->GetComponent<engine::Text>()->GetText(),
                  "v" + engine::Application::Version() + "_b" + c.build);
}

// The Editor shows the Android number, and Desktop shows "0", taking neither number. Production
// hides the object unless showInfo is true.
INSTANTIATE_TEST_SUITE_P(
    Builds, EnvironmentInfoTest,
    ::testing::Values(InfoCase{"Development", engine::RuntimePlatform::Android, false, true, "41"},
                      InfoCase{"Development", engine::RuntimePlatform::Editor, false, true, "41"},
                      InfoCase{"Development", engine::RuntimePlatform::IPhonePlayer, false, true,
                               "7"},
                      InfoCase{"Development", engine::RuntimePlatform::Desktop, false, true, "0"},
                      InfoCase{"Production", engine::RuntimePlatform::Android, false, false, ""},
                      InfoCase{"Production", engine::RuntimePlatform::Android, true, true, "41"}));

TEST_F(RemoteConfigTest, EnvironmentDebugShowsThePlatformVersionAndEnvironmentOrHides) {
    const char* scene = R"({"objects": [{"name": "Debug", "components": [
        {"type": "Text", "id": 5}, {"type": "EnvironmentDebug", "fields": {"text": 5}}]}]})";
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    engine::SceneObject* debug =
        engine::SceneFile::LoadTextInto(engine::SceneManager::GetActiveScene(), scene, "d")
            .roots.at(0);
    Step();
    EXPECT_TRUE(debug->ActiveSelf());
    EXPECT_EQ(debug->GetComponent<engine::Text>()->GetText(),
              "Android_" + engine::Application::Version() + "_Development");

    SetBuild("Production");
    // Without this the settings already loaded as Development would still be in the store when the
    // second scene is built.
    engine::AssetStore::Current().Unload(typeid(BuildSettings), "BuildSettings");
    engine::SceneObject* hidden =
        engine::SceneFile::LoadTextInto(engine::SceneManager::GetActiveScene(), scene, "d")
            .roots.at(0);
    Step();
    EXPECT_FALSE(hidden->ActiveSelf());
}

}  // namespace
