#pragma once
// Fixture of the game-side advertising tests: the game's types, the UI switchboard with the
// BreakAd, WatchAdClaimGold and NoVideo panels (the break panel with its count text and bar),
// the ads manager with a scripted back-end and the game's ad controller (consent settled), and
// a break timer whose tutorial state the test sets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/game/UIManager.h"
#include "platform/services/Services.h"
#include "services/ads/ScriptedAds.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "services/game/BreakAds.h"
#include "services/game/BreakAdsUI.h"
#include "services/game/WatchAdClaimGold.h"
#include "support/ShellTest.h"

namespace game_ads_testing {

using namespace ads_testing;

/// The break timer with the main tutorial's state set by the test.
class TutorialBreakAds : public BreakAds {
  public:
    bool tutorial = false;

  protected:
    bool InMainTutorial() const override { return tutorial; }
};

inline const char* kPanels = R"({"objects": [
  {"name": "UIManager", "components": [{"type": "UIManager", "fields": {"_breakAdsUI": 11,
     "_ui": {"dicts": [{"Key": "BreakAd", "Value": 10}, {"Key": "WatchAdClaimGold", "Value": 20},
                       {"Key": "NoVideo", "Value": 30}]}}}]},
  {"name": "BreakAdPanel", "components": [{"type": "UIElement", "id": 10, "fields": {"_baseUI": 12}},
     {"type": "BreakAdsUI", "id": 11, "fields": {"_warningColdownText": 13, "_countdownBar": 14}}],
   "children": [{"name": "Base", "id": 12, "active": false, "children": [
     {"name": "Count", "components": [{"type": "UiTransform"}, {"type": "Text", "id": 13}]},
     {"name": "Bar", "components": [{"type": "UiTransform"}, {"type": "Image", "id": 14}]}]}]},
  {"name": "GoldPanel", "components": [{"type": "UIElement", "id": 20, "fields": {"_baseUI": 21}},
     {"type": "WatchAdClaimGold", "id": 22}],
   "children": [{"name": "Base", "id": 21, "active": false}]},
  {"name": "NoVideoPanel", "components": [{"type": "UIElement", "id": 30, "fields": {"_baseUI": 31}}],
   "children": [{"name": "Base", "id": 31, "active": false}]}
]})";

class GameAdsRig : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        engine::services::ConsentClient::Instance().Reset();
        Build(kPanels);
        rig_ = AdsRig::Make(true);
        breakAds_ = Make("BreakAds")->AddComponent<TutorialBreakAds>();
        StepSeconds(0.5);
        ASSERT_TRUE(rig_.backend->IsInitialized());
        AdsManager::AddInterAdCallListener([this](std::string p) { interCalls_.push_back(p); });
        log_->Clear();
    }
    void TearDown() override {
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        ShellTest::TearDown();
    }

    /// True while the panel of type is shown.
    static bool Shown(UIType type) { return UIManager::Instance()->UIActive(type); }
    /// The break panel's count text.
    static std::string Count() {
        auto text = FindObject("Count")->GetComponent<engine::Text>();
        return text ? text->GetText() : "?";
    }
    static float Bar() { return FindObject("Bar")->GetComponent<engine::Image>()->FillAmount(); }
    static BreakAdsUI& Countdown() { return *engine::FindObjectOfType<BreakAdsUI>(true).Get(); }

    AdsRig rig_;
    TutorialBreakAds* breakAds_ = nullptr;
    std::vector<std::string> interCalls_;
};

}  // namespace game_ads_testing
