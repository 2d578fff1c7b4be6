// The gold-for-an-advertisement panel, the interstitial button and the privacy-options button.

#include <string>
#include <vector>

#include "GameAdsRig.h"
#include "foundation/game/UserDataService.h"
#include "services/game/ClickShowInter.h"
#include "services/game/ConsentFlowButton.h"

namespace game_ads_testing {
namespace {

using engine::services::ConsentClient;
using engine::services::ConsentScript;
using engine::services::PrivacyOptionsRequirementStatus;

class RewardButtonsTest : public GameAdsRig {
  protected:
    static WatchAdClaimGold& GoldPanel() {
        return *engine::FindObjectOfType<WatchAdClaimGold>(true).Get();
    }
};

/// The interstitial button with the main tutorial's state set by the test.
class TutorialClickShowInter : public ClickShowInter {
  public:
    bool tutorial = false;

  protected:
    bool InMainTutorial() const override { return tutorial; }
};

// A paid advertisement adds the panel's gold and closes it; an unavailable one adds nothing and
// opens NoVideo instead.
TEST_F(RewardButtonsTest, TheGoldPanelPaysOnlyForAWatchedAd) {
    UIManager::Instance()->ShowUI(UIType::WatchAdClaimGold);
    StepSeconds(0.5);
    const int before = UserDataService::GetGold();
    GoldPanel()._gold = 150;

    GoldPanel().ClaimGold();  // nothing ready
    StepSeconds(0.5);
    EXPECT_EQ(UserDataService::GetGold(), before);
    EXPECT_TRUE(Shown(UIType::NoVideo));
    EXPECT_TRUE(Shown(UIType::WatchAdClaimGold));

    rig_.backend->rewardedReady = {kRewardedUnit};
    GoldPanel().ClaimGold();
    Step();
    ASSERT_EQ(rig_.backend->Count("ShowRewardedAd:" + kRewardedUnit + ":Get_More_Coin"), 1);
    rig_.backend->FinishRewarded(false);  // closed early: no reward
    StepSeconds(0.5);
    EXPECT_EQ(UserDataService::GetGold(), before);

    rig_.backend->rewardedReady = {kRewardedUnit};
    GoldPanel().ClaimGold();
    Step();
    rig_.backend->FinishRewarded(true);
    StepSeconds(0.5);
    EXPECT_EQ(UserDataService::GetGold(), before + 150);
    EXPECT_FALSE(Shown(UIType::WatchAdClaimGold));
}

// During the main tutorial a tap asks for nothing; afterwards it asks with its placement.
TEST_F(RewardButtonsTest, TheInterstitialButtonWaitsForTheTutorial) {
    rig_.backend->interReady = {kInterUnit};
    StepSeconds(60.0);  // the controller locks interstitials for the first minute
    auto* button = Make("BackButton")->AddComponent<TutorialClickShowInter>();
    button->_placement = "Back_To_Town";
    engine::PointerEventData tap;
    button->tutorial = true;
    button->OnPointerClick(tap);
    Step();
    EXPECT_TRUE(interCalls_.empty());
    button->tutorial = false;
    button->OnPointerClick(tap);
    Step();
    EXPECT_EQ(interCalls_, std::vector<std::string>{"Back_To_Town"});
}

// The privacy button shows exactly when the form is required, as read at its first frame; a
// click opens the form.
TEST_F(RewardButtonsTest, ThePrivacyButtonShowsOnlyWhenRequired) {
    struct Case {
        const char* name;
        PrivacyOptionsRequirementStatus status;
        bool updated;
        bool shown;
    } cases[] = {
        {"required", PrivacyOptionsRequirementStatus::Required, true, true},
        {"not required", PrivacyOptionsRequirementStatus::NotRequired, true, false},
        {"not settled", PrivacyOptionsRequirementStatus::Required, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConsentScript script;
        script.privacyOptions = c.status;
        ConsentClient::Instance().Reset(script);
        if (c.updated) {
            ConsentClient::Instance().RequestConsentInfoUpdate({}, nullptr);
            Step();
        }
        engine::SceneObject* object = Make("PrivacyButton");
        object->AddComponent<engine::UiTransform>();
        auto* button = object->AddComponent<engine::Button>();
        object->AddComponent<ConsentFlowButton>();
        Step();
        EXPECT_EQ(object->ActiveSelf(), c.shown);
        if (c.shown) {
            button->OnClick().Invoke();
            StepSeconds(0.5);
            EXPECT_EQ(ConsentClient::Instance().Calls().privacyFormsShown, 1);
        }
        engine::DestroyNow(object);
    }
}

}  // namespace
}  // namespace game_ads_testing
