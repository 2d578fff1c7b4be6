// The ad overlay over the simulated MAX client: the full-screen canvas with its countdown and close
// button, a rewarded ad paying only through a close after the countdown, and banner strips of
// both networks.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "platform/ui/Ui.h"
#include "services/framework/ads/AdOverlay.h"
#include "support/EngineTest.h"

namespace {

using namespace Orvik::Ads;
using engine::services::AdmobClient;
using engine::services::AnswerMode;
using engine::services::MaxAdFormat;
using engine::services::MaxAdInfo;
using engine::services::MaxAdViewPosition;
using engine::services::MaxClient;
using engine::services::MaxRewardInfo;
using engine::services::ServiceHub;

// Drives AdOverlay from both sides: tests change the simulated ad clients or press the overlay's
// own controls, step some frames so the overlay can follow, then look up its scene objects by
// name. SetUp scripts this unit to load at once and counts the client's reward and hidden events,
// so payment is judged by what the client reports and not by what the overlay draws. Banner tests
// use the same cycle of change, step and lookup with banner views.
const std::string kUnit = "rewarded-unit";

class AdOverlayTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        MaxClient& max = Client();
        // Lets ShowRewarded expect a ready ad after two frames. A unit with its own id needs its
        // own script, as the banner tests do.
        max.Script(kUnit).load.mode = AnswerMode::Immediate;
        max.Script(kUnit).networkName = "AppLovin";
        max.Events(MaxAdFormat::Rewarded)
            .rewardReceived.Subscribe(
                [this](const std::string&, const MaxRewardInfo&, const MaxAdInfo&) { ++rewards_; });
        max.Events(MaxAdFormat::Rewarded)
            .hidden.Subscribe([this](const std::string&, const MaxAdInfo&) { ++hidden_; });
        overlay_ = AdOverlay::Ensure();
        // Set before an ad is shown. The "Close in 2 s" label and the 2.2 s wait in the countdown
        // test both depend on it.
        overlay_->countdownSeconds = 2;
    }
    MaxClient& Client() { return ServiceHub::Current().Client<MaxClient>(); }
    // Loads and shows the rewarded unit under "salon", then lets the overlay see it.
    void ShowRewarded() {
        Client().Load(MaxAdFormat::Rewarded, kUnit);
        Step(2);
        // A failure here leaves only this helper, so the calling test still runs its own checks.
        ASSERT_TRUE(Client().IsReady(MaxAdFormat::Rewarded, kUnit));
        Client().Show(MaxAdFormat::Rewarded, kUnit, "salon");
        Step(2);
    }
    std::string TextOf(const std::string& name) {
        engine::Ref<engine::SceneObject> object = engine::UiTestDriver::Find(name);
        auto text =
            object ? object->GetComponentInChildren<engine::Text>() : engine::Ref<engine::Text>();
        return text ? text->GetText() : std::string("<none>");
    }
    // False for a missing object as well as for one that is inactive itself or under an inactive
    // parent.
    bool Active(const std::string& name) {
        engine::Ref<engine::SceneObject> object = engine::UiTestDriver::Find(name);
        return object && object->ActiveInHierarchy();
    }

    AdOverlay* overlay_ = nullptr;
    int rewards_ = 0;
    int hidden_ = 0;
};

TEST_F(AdOverlayTest, ShownAdNamesItselfAndCountsDownToTheCloseButton) {
    ShowRewarded();
    EXPECT_EQ(TextOf("AdNetwork"), "AppLovin");
    EXPECT_EQ(TextOf("AdFormat"), "Rewarded");
    EXPECT_EQ(TextOf("AdPlacement"), "Placement: salon");
    EXPECT_EQ(TextOf("AdCountdown"), "Close in 2 s");
    EXPECT_FALSE(Active("AdCloseButton"));
    EXPECT_GT(overlay_->SecondsLeft(), 0);

    // Closing before the countdown is refused: the ad stays and pays nothing.
    overlay_->CloseShown();
    // Gives a close that was wrongly accepted time to take effect before the checks.
    Step(2);
    EXPECT_TRUE(Client().OnScreen());
    EXPECT_EQ(rewards_, 0);

    // Passes the 2 s countdown with 0.2 s to spare, after which the button takes the label's
    // place.
    StepSeconds(2.2);
    EXPECT_TRUE(Active("AdCloseButton"));
    EXPECT_FALSE(Active("AdCountdown"));
    auto button = engine::UiTestDriver::Find("AdCloseButton")->GetComponent<engine::Button>();
    ASSERT_TRUE(button);
    // Goes through the button's own press, so its connection to the overlay is tested too, unlike
    // the direct CloseShown call above.
    button->Press();
    Step(3);
    EXPECT_FALSE(Client().OnScreen());
    EXPECT_EQ(rewards_, 1);
    // One close must give exactly one hidden event next to the single reward.
    EXPECT_EQ(hidden_, 1);
    EXPECT_FALSE(engine::UiTestDriver::Find("AdOverlayCanvas"));
    // A second press of a gone button pays nothing more.
    overlay_->CloseShown();
    Step(2);
    EXPECT_EQ(rewards_, 1);
}

TEST_F(AdOverlayTest, AdClosedElsewhereTakesItsCanvasAlong) {
    ShowRewarded();
    ASSERT_TRUE(engine::UiTestDriver::Find("AdOverlayCanvas"));
    // Closes at the client without telling the overlay, which has to notice within the next steps
    // and remove its canvas. The hidden event still arrives, but no reward.
    Client().Close(false);
    Step(2);
    EXPECT_FALSE(engine::UiTestDriver::Find("AdOverlayCanvas"));
    EXPECT_EQ(rewards_, 0);
    EXPECT_EQ(hidden_, 1);
}

TEST_F(AdOverlayTest, ShownBannerIsAStripAtItsPosition) {
    const float background[4] = {0, 0, 0, 1};
    Client().Script("banner").load.mode = AnswerMode::Immediate;
    Client().CreateBanner("banner", MaxAdViewPosition::BottomCenter, false, background);
    Client().SetViewShown("banner", true);
    Step(3);
    ASSERT_TRUE(Client().View("banner")->loaded);
    engine::Ref<engine::SceneObject> strip = engine::UiTestDriver::Find("AdBanner");
    ASSERT_TRUE(strip);
    // Anchors exist only on a UiTransform, so the cast gives null if the strip was built with a
    // plain transform.
    auto* rect = dynamic_cast<engine::UiTransform*>(&strip->GetTransform());
    ASSERT_NE(rect, nullptr);
    // Anchors are fractions of the parent: a minimum of 0 touches the bottom edge, and a maximum
    // below 0.1 keeps the strip within the lowest tenth.
    EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0);
    EXPECT_LT(rect->AnchorMax().y, 0.1f);

    Client().SetViewShown("banner", false);
    Step(2);
    EXPECT_FALSE(engine::UiTestDriver::Find("AdBanner"));
}

TEST_F(AdOverlayTest, BannersOfBothNetworksAreStripsAtTheirPlaces) {
    struct Row {
        const char* name;
        std::function<void()> show;
        std::function<void()> hide;
        // For example, 0.9 to 1 is the top tenth of the height, and 0.25 to 0.75 is the middle
        // half of the width.
        float bottom, top, left, right;  // anchors the strip must lie within
    };
    const float background[4] = {0, 0, 0, 1};
    engine::services::AdmobClient& admob = ServiceHub::Current().Client<AdmobClient>();
    // Declared outside the rows because the lambdas capture it by reference: the AdMob row's show
    // fills it, and its hide uses it afterwards.
    std::shared_ptr<engine::services::AdmobBannerView> admobView;
    // Order matters: the second row reuses the "max" unit and relies on the load script set by the
    // first, creating the banner again at another position.
    const std::vector<Row> rows = {
        {"MAX top left",
         [&] {
             Client().Script("max").load.mode = AnswerMode::Immediate;
             Client().CreateBanner("max", MaxAdViewPosition::TopLeft, false, background);
             Client().SetViewShown("max", true);
         },
         [&] { Client().SetViewShown("max", false); }, 0.9f, 1, 0, 0.5f},
        {"MAX top centre leaves the corners free",
         [&] {
             Client().CreateBanner("max", MaxAdViewPosition::TopCenter, false, background);
             Client().SetViewShown("max", true);
         },
         [&] { Client().SetViewShown("max", false); }, 0.9f, 1, 0.25f, 0.75f},
        {"AdMob at the bottom",
         [&] {
             admob.Script("admob").load.mode = AnswerMode::Immediate;
             admobView = admob.CreateBanner("admob");
             // AdMob visibility is a plain flag on the view, set here before the load and cleared
             // by hide.
             admobView->shown = true;
             admob.LoadBanner(admobView);
         },
         [&] { admobView->shown = false; }, 0, 0.1f, 0.25f, 0.75f},
    };
    for (const Row& row : rows) {
        row.show();
        Step(3);
        engine::Ref<engine::SceneObject> strip = engine::UiTestDriver::Find("AdBanner");
        ASSERT_TRUE(strip) << row.name;
        auto* rect = dynamic_cast<engine::UiTransform*>(&strip->GetTransform());
        ASSERT_NE(rect, nullptr);
        EXPECT_GE(rect->AnchorMin().y, row.bottom) << row.name;
        EXPECT_LE(rect->AnchorMax().y, row.top) << row.name;
        EXPECT_GE(rect->AnchorMin().x, row.left) << row.name;
        EXPECT_LE(rect->AnchorMax().x, row.right) << row.name;
        // Each banner must be gone before the next row, since strips of both networks carry the
        // same name and Find could return the old one.
        row.hide();
        Step(2);
        EXPECT_FALSE(engine::UiTestDriver::Find("AdBanner")) << row.name;
    }
}

}  // namespace
