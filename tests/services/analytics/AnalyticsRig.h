#pragma once
// Fixture of the analytics and attribution tests: every game type registered, helpers that build
// the analytics start (FirebaseManager), the facade (GAManager) on an inactive ads manager, and
// the attribution service with its configuration, and a recorder of what reached the journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppTypes.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "platform/services/Services.h"
#include "services/framework/ads/AdsManager.h"
#include "services/framework/appsflyer/AppsFlyerManager.h"
#include "services/framework/firebase/FirebaseManager.h"
#include "services/framework/firebase/GAManager.h"
#include "support/EngineTest.h"

namespace analytics_testing {

using engine::services::AnalyticsClient;
using engine::services::AnalyticsJournal;
using engine::services::AnalyticsParameter;
using engine::services::AnalyticsRecord;
using engine::services::AnalyticsRecordKind;
using engine::services::AnswerMode;
using engine::services::AttributionSettings;
using engine::services::DependencyStatus;
using Orvik::Ads::AdsManager;
using Orvik::AF::AppsFlyerManager;
using Orvik::Firebase::FirebaseManager;
using Orvik::Firebase::Analytics::GAManager;

class AnalyticsRig : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAllTypes(engine::TypeRegistry::Current(), engine::AssetStore::Current());
    }

    /// Ends this engine and starts a fresh one on the same data folder.
    void FreshEngine() {
        engine_.reset();
        engine::EngineConfig config;
        config.persistentDataPath = dataDir_->Path();
        engine_ = std::make_unique<engine::Engine>(config);
        RegisterAllTypes(engine::TypeRegistry::Current(), engine::AssetStore::Current());
        log_->Clear();
    }

    /// The analytics start, whose dependency check answers status (held when held).
    FirebaseManager* MakeFirebase(DependencyStatus status = DependencyStatus::Available,
                                  bool held = false) {
        AnalyticsClient::Instance().SetScript(
            {{held ? AnswerMode::Delayed : AnswerMode::Immediate, 0, 1}, status});
        return Make("Firebase")->AddComponent<FirebaseManager>();
    }
    /// An inactive ads manager (its events only) and the facade subscribed to it.
    GAManager* MakeFacade() {
        engine::SceneObject* ads = Make("AdsManager");
        ads->SetActive(false);
        ads_ = ads->AddComponent<AdsManager>();
        GAManager* ga = Make("GAManager")->AddComponent<GAManager>();
        Step();
        return ga;
    }
    /// The attribution service from scene text; its configuration (an inactive child) only
    /// when withSettings.
    AppsFlyerManager* MakeAttribution(bool withSettings, const std::string& devKey = "DEVKEY",
                                      bool debug = true) {
        const std::string settings =
            R"(, "children": [{"name": "AppsFlyerObject", "active": false, "components": [
               {"type": "AttributionSettings", "id": 2, "fields": {"devKey": ")" +
            devKey + R"(", "isDebug": )" + (debug ? "true" : "false") + "}}]}]";
        const std::string text =
            R"({"objects": [{"name": "AppsFlyer", "components": [{"type": "AppsFlyerManager",
               "fields": {"_appsFlyerObjectScript": )" +
            std::string(withSettings ? "2" : "null") + "}}]" + (withSettings ? settings : "") +
            "}]}";
        std::vector<engine::SceneObject*> roots = Build(text);
        return roots.empty() ? nullptr : roots[0]->GetComponent<AppsFlyerManager>().Get();
    }
    /// Builds scene-file text's objects into the active scene.
    static std::vector<engine::SceneObject*> Build(const std::string& text) {
        engine::SceneBuildResult result;
        {
            engine::ActivationBatch batch;
            result = engine::SceneFile::LoadTextInto(engine::SceneManager::GetActiveScene(), text,
                                                     "test scene");
        }
        for (const std::string& e : result.errors)
            ADD_FAILURE() << e;
        return result.roots;
    }

    /// What reached the journal, as "service/kind/name".
    static std::vector<std::string> Journal() {
        std::vector<std::string> out;
        for (const AnalyticsRecord& r : AnalyticsJournal::Instance().Records())
            out.push_back(r.service + "/" + engine::services::AnalyticsRecordKindName(r.kind) +
                          "/" + r.name);
        return out;
    }
    /// The journal's records of one name, in order.
    static std::vector<AnalyticsRecord> Records(const std::string& name) {
        std::vector<AnalyticsRecord> out;
        for (const AnalyticsRecord& r : AnalyticsJournal::Instance().Records())
            if (r.name == name)
                out.push_back(r);
        return out;
    }

    AdsManager* ads_ = nullptr;
};

}  // namespace analytics_testing
