#pragma once
// Fixture of the remote-settings tests: every game type registered, designer assets in a
// temporary folder (GameSettings with values unlike the code defaults, BuildSettings of the
// chosen build kind), a local remote-configuration client as the current one, and helpers that
// build the remote-settings object inactive and bound to an analytics stand-in from scene text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppTypes.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/services/Services.h"
#include "services/framework/core/BuildSettings.h"
#include "services/framework/core/GameSettings.h"
#include "services/framework/firebase/RemoteConfigLocalClient.h"
#include "services/framework/firebase/RemoteConfigManager.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace remoteconfig_testing {

using Orvik::Core::GameSettings;
using Orvik::Firebase::RemoteConfig::RemoteConfigLocalClient;
using Orvik::Firebase::RemoteConfig::RemoteConfigManager;

/// The analytics service as the scene sees it: two designer-bound events.
class AnalyticsProbe : public engine::Component {
  public:
    engine::Event<> onInitSucceed;
    engine::Event<> onInitFailed;
    template <class V>
    void VisitFields(V& v) {
        v("onInitSucceed", onInitSucceed);
        v("onInitFailed", onInitFailed);
    }
};

// The remote-settings object starts inactive; the analytics events are bound to it by name.
inline const char* kServiceScene = R"({"objects": [
  {"name": "Analytics", "components": [{"type": "AnalyticsProbe", "fields": {
      "onInitSucceed": [{"target": 2, "method": "OnFirebaseAvailable"}],
      "onInitFailed": [{"target": 2, "method": "OnFirebaseUnavailable"}]}}]},
  {"name": "RemoteSettings", "active": false,
   "components": [{"type": "RemoteConfigManager", "id": 2}]}
]})";

// Designer values that differ from the code defaults where it shows.
inline const char* kDesignerSettings =
    R"({"inter_ad_countdown": 25, "appopen_ad_countdown": 30, "break_ad_countdown": 120})";

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class RemoteConfigTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        RegisterAllTypes(engine::TypeRegistry::Current(), engine::AssetStore::Current());
        engine::TypeRegistry::Current().Component<AnalyticsProbe>("AnalyticsProbe");
        assets_ = std::make_unique<engine::testing::TempDir>();
        engine::AssetStore::Current().SetRoot(assets_->Path());
        Designer("GameSettings", kDesignerSettings);
        SetBuild("Development");
        client_ = std::make_shared<RemoteConfigLocalClient>(ServerFile());
        client_->SetFetchTime(
            engine::DateTime(2024, 5, 1, 3, 20, 30, 0, engine::DateTimeKind::Utc));
        Orvik::Firebase::RemoteConfig::RemoteConfigClient::SetCurrent(client_);
    }
    void TearDown() override {
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        EngineTest::TearDown();
        client_.reset();
    }

    /// Runs the answers queued on the services hub now, as the next frame would.
    static void DeliverAnswers() { engine::services::ServiceHub::Current().Deliver(); }
    void Designer(const std::string& name, const std::string& json) {
        WriteText(assets_->Path() / "resources" / (name + ".json"), json);
    }
    void SetBuild(const std::string& environment) {
        Designer("BuildSettings", R"({"runtimeEnvironment": ")" + environment + R"("})");
    }
    std::filesystem::path SettingsFile() const { return dataDir_->Path() / "GameSettings.json"; }
    std::filesystem::path ServerFile() const { return dataDir_->Path() / "RemoteConfig.json"; }

    /// Builds the scene, reports the analytics outcome and runs until the service reported.
    RemoteConfigManager& Launch(bool analyticsSucceeds = true, bool runUntilReported = true) {
        engine::SceneBuildResult result;
        {
            engine::ActivationBatch batch;
            result = engine::SceneFile::LoadTextInto(engine::SceneManager::GetActiveScene(),
                                                     kServiceScene, "test scene");
        }
        for (const std::string& e : result.errors)
            ADD_FAILURE() << e;
        AnalyticsProbe* analytics = result.roots.at(0)->GetComponent<AnalyticsProbe>().Get();
        manager_ = result.roots.at(1)->GetComponent<RemoteConfigManager>();
        Step();
        if (analyticsSucceeds)
            analytics->onInitSucceed.Invoke();
        else
            analytics->onInitFailed.Invoke();
        if (runUntilReported)
            RunUntilReported();
        return *manager_.Get();
    }
    /// Steps frames until the service reported (bounded, so a hang fails instead of blocking).
    bool RunUntilReported(int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            RemoteConfigManager* m = manager_.Get();
            if (m && m->GetManagerStatus() == Orvik::Utilities::ManagerStatus::Finished)
                return true;
            Step();
            std::this_thread::yield();
        }
        return false;
    }
    /// The log lines of the service (its object's name or its class name first), in order.
    std::vector<std::string> ServiceLines() const {
        std::vector<std::string> out;
        for (const std::string& t : log_->Texts())
            if (t.rfind("RemoteConfigManager", 0) == 0 || t.rfind("RemoteSettings", 0) == 0)
                out.push_back(t);
        return out;
    }

    std::unique_ptr<engine::testing::TempDir> assets_;
    std::shared_ptr<RemoteConfigLocalClient> client_;
    engine::Ref<RemoteConfigManager> manager_;
};

}  // namespace remoteconfig_testing
