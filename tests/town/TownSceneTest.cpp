// The designer's town in the main scene: the three building looks after the opening, cars on the
// road, taps on the coming-soon and the locked building, and the home building's entry with its
// delayed load and panel switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/scene/LoadSceneManager.h"
#include "platform/media/Media.h"
#include "platform/ui/Ui.h"
#include "services/ads/ScriptedAds.h"
#include "services/framework/ads/AdsManager.h"
#include "services/framework/ads/NewMySimpleAdController.h"
#include "support/ShellTest.h"

namespace {

using engine::Color;
using engine::SceneObject;
using Orvik::Ads::ScenarioExample::NewMySimpleAdController;

// Opens the main scene with a scripted source of rewarded ads, runs the opening and completes the
// tutorial, so the buildings answer taps. Tests decide through rewarded_ whether an ad is
// available.
class TownSceneTest : public foundation_testing::ShellTest {
  protected:
    // The scripted back-end is attached between loading and the first frames; after the steps the
    // manager would already have started without it.
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadScene("MainScene"));
        ASSERT_NO_FATAL_FAILURE(ServeRewardedFromAScriptedBackEnd());
        StepSeconds(10, 1.0f / 30.0f);  // the opening
        CompleteTutorial();
        Step();
    }
    // The scene's back-ends never hold an ad. Before the manager starts (so its handlers reach
    // it), a scripted back-end joins it and takes over the controller's rewarded unit; it holds
    // no ad until a test says so.
    void ServeRewardedFromAScriptedBackEnd() {
        using namespace Orvik::Ads;
        AdsManager* manager = AdsManager::Existing();
        auto* controller = NewMySimpleAdController::Instance();
        ASSERT_TRUE(manager && controller);
        // The unit's id is kept, because the tests need it to mark an ad as ready and to finish
        // it.
        rewardedUnit_ = controller->androidDefaultRewardedAdUnitId;
        SceneObject* child =
            SceneObject::Create("ScriptedAds", &manager->GetSceneObject().GetTransform());
        child->SetActive(false);
        rewarded_ = child->AddComponent<ads_testing::ScriptedAdsMediation>();
        manager->adsMediations.push_back(engine::Ref<AdsMediation>(rewarded_));
        AdUnitInfo info;
        info.adsMediation = rewarded_;
        // Ties the controller's rewarded unit to the scripted back-end, so requests for that unit
        // arrive there.
        AdsManager::AddNewRewardedAdUnitInfo(rewardedUnit_, info);
    }
    static Color Tint(const char* button) {
        return FindObject(button)->GetComponent<engine::SkeletonAnimation2D>()->GetColor();
    }
    // A child that does not exist counts as not shown, and only the child's own switch is read,
    // not that of its parents.
    static bool Shown(const char* button, const char* child) {
        engine::Transform* t = FindObject(button)->GetTransform().Find(child).Get();
        return t && t->GetSceneObject().ActiveSelf();
    }
    // Counts lines that match the whole text, so a longer line containing it is not included.
    int InfoCount(const std::string& text) const {
        int n = 0;
        for (const std::string& line : Lines(engine::LogLevel::Info))
            n += line == text;
        return n;
    }

    // Not owned: the component belongs to the object created under the ads manager. It is null
    // until the back-end has been attached.
    ads_testing::ScriptedAdsMediation* rewarded_ = nullptr;
    std::string rewardedUnit_;
};

// An unlocked building is white with particles, a locked one is tinted and carries the ad badge,
// and the coming-soon one is half grey with a label. A new player has only MapHome unlocked.
TEST_F(TownSceneTest, ThreeLooksAndACarOnTheRoad) {
    EXPECT_EQ(Tint("HomeBuildingButton"), Color::White());
    EXPECT_TRUE(Shown("HomeBuildingButton", "Particles"));
    EXPECT_NE(Tint("SalonBuildingButton"), Color::White());
    EXPECT_TRUE(Shown("SalonBuildingButton", "AdsBadge"));
    EXPECT_FALSE(Shown("SalonBuildingButton", "Particles"));
    EXPECT_EQ(Tint("ComingSoonBuildingButton"), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_TRUE(Shown("ComingSoonBuildingButton", "ComingSoonLabel"));
    EXPECT_EQ(UserData::Instance().unlockedMaps, std::vector<std::string>{"MapHome"});
    // How many cars are out at this moment is not fixed, so one of the two is enough.
    int driving = 0;
    for (const char* car : {"CarRed", "CarBlue"})
        driving += FindObject(car)->ActiveSelf();
    EXPECT_GE(driving, 1);
    EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>{});
}

// No ad is ready here, so the request is made but cannot be served: the player sees the message,
// the map stays locked and nothing loads.
TEST_F(TownSceneTest, ComingSoonIgnoresTapsAndTheLockedBuildingAsksForAnAdvertisement) {
    auto* ads = NewMySimpleAdController::Instance();
    ASSERT_TRUE(engine::UiTestDriver::Tap("ComingSoonBuildingButton"));
    Step();
    EXPECT_TRUE(ads->RewardedRequests().empty());
    ASSERT_TRUE(engine::UiTestDriver::Tap("SalonBuildingButton"));
    StepSeconds(0.5);
    // The exact list shows that the coming-soon building asked for nothing and that one tap makes
    // one request.
    EXPECT_EQ(ads->RewardedRequests(), std::vector<std::string>{"Unlock_Salon"});
    EXPECT_TRUE(UIManager::Instance()->UIActive(UIType::NoVideo));
    EXPECT_FALSE(UserDataService::CheckMapUnlocked("MapSalon"));
    EXPECT_EQ(LoadSceneManager::Instance()->CurrentSubSceneName(), "");
}

TEST_F(TownSceneTest, TheHomeBuildingLoadsAfterItsUnscaledDelayThenSwitchesThePanels) {
    // At half speed the two clocks differ: 0.4 + 0.15 = 0.55 s of real time is only 0.275 s of
    // game time. A delay of 0.5 s counted in game time would still be waiting at the second check.
    engine::Time::SetTimeScale(0.5f);  // the delay runs in real time
    ASSERT_TRUE(engine::UiTestDriver::Tap("HomeBuildingButton"));
    EXPECT_EQ(InfoCount("Load map: MapHome"), 1);
    auto entry = FindObject("HomeBuildingButton")
                     ->GetComponent<engine::SkeletonAnimation2D>()
                     ->AnimationState()
                     .GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName, "click");
    // The click animation plays once and must not repeat while the map loads.
    EXPECT_FALSE(entry->loop);
    LoadSceneManager* loader = LoadSceneManager::Instance();
    StepSeconds(0.4);  // 0.2 s of game time
    EXPECT_FALSE(loader->IsLoading());
    StepSeconds(0.15);  // past the 0.5 s delay
    EXPECT_TRUE(loader->IsLoading());
    // Back to normal speed for the load and the panel switch.
    engine::Time::SetTimeScale(1.0f);
    StepSeconds(4);
    EXPECT_EQ(loader->CurrentSubSceneName(), "MapHome");
    EXPECT_TRUE(UIManager::Instance()->UIActive(UIType::GamePlay));
    EXPECT_FALSE(UIManager::Instance()->UIActive(UIType::Home));
    EXPECT_EQ(UserData::Instance().unlockedMaps, std::vector<std::string>{"MapHome"});
    const auto placements = Placements();
    // Searched for, not compared with the whole list, because other placements may be recorded as
    // well.
    EXPECT_NE(std::find(placements.begin(), placements.end(), "open_building:Home"),
              placements.end());
}

// The reward only unlocks the building; opening it takes a second tap. The looks change with the
// unlock, while the current sub-scene stays empty until then.
TEST_F(TownSceneTest, TheSalonUnlockedByARewardOpensAtTheNextTap) {
    // The ad must be ready before the tap, or the tap ends in the message that no video is
    // available.
    rewarded_->rewardedReady.insert(rewardedUnit_);
    ASSERT_TRUE(engine::UiTestDriver::Tap("SalonBuildingButton"));
    // Plays the end of the ad with the reward earned; the step after it lets the unlock reach the
    // building.
    rewarded_->FinishRewarded(true, rewardedUnit_);
    Step();
    EXPECT_EQ(UserData::Instance().unlockedMaps, (std::vector<std::string>{"MapHome", "MapSalon"}));
    EXPECT_FALSE(Shown("SalonBuildingButton", "AdsBadge"));
    EXPECT_TRUE(Shown("SalonBuildingButton", "Particles"));
    EXPECT_EQ(Tint("SalonBuildingButton"), Color::White());
    EXPECT_EQ(LoadSceneManager::Instance()->CurrentSubSceneName(), "");

    ASSERT_TRUE(engine::UiTestDriver::Tap("SalonBuildingButton"));
    // A count of one also shows that neither the first tap nor the reward started a load.
    EXPECT_EQ(InfoCount("Load map: MapSalon"), 1);
    StepSeconds(4);
    EXPECT_EQ(LoadSceneManager::Instance()->CurrentSubSceneName(), "MapSalon");
    EXPECT_TRUE(UIManager::Instance()->UIActive(UIType::GamePlay));
    EXPECT_FALSE(UIManager::Instance()->UIActive(UIType::Home));
    EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
