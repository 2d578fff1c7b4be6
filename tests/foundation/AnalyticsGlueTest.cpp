// Analytics glue: checkpoints once per player, the building-opened and 20-s play-time events with
// their placements, the play time reaching the pause save, and the connectivity check.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/game/GameManager.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/analytics/BuildingTracking.h"
#include "foundation/game/analytics/ClickLogCheckPoint.h"
#include "foundation/game/analytics/ComprehensiveService.h"
#include "foundation/game/events/BuildingTrackingEvent.h"
#include "foundation/game/scene/InternetCheck.h"
#include "platform/data/PreferenceStore.h"
#include "services/framework/core/GameSettings.h"
#include "support/ShellTest.h"

using Orvik::Firebase::Analytics::GAManager;

namespace {

// Runs the service alone, without a game manager or a building tracker, so the events seen come
// from the calls in the test.
class CheckpointTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        service_ = Make("Service")->AddComponent<ComprehensiveService>();
    }
    ComprehensiveService* service_ = nullptr;
};

// The second call must neither send an event nor add another 3 to the player's list.
TEST_F(CheckpointTest, EachCheckpointIsSentAndStoredOncePerPlayer) {
    service_->LogCheckPoint(3);
    service_->LogCheckPoint(3);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"checkpoint_01_03"}));
    EXPECT_EQ(UserData::Instance().checkPoint, (std::vector<int>{3}));
    EXPECT_TRUE(log_->Contains("CHECK POINT 3"));
}

TEST_F(CheckpointTest, IdsOfZeroOrLessAreIgnored) {
    for (int id : {0, -1, -20})
        service_->LogCheckPoint(id);
    EXPECT_TRUE(GAManager::RecordedEvents().empty());
    EXPECT_TRUE(UserData::Instance().checkPoint.empty());
}

// Two digits are the least, not the limit: 9 becomes 09, 12 stays and 123 keeps all three.
TEST_F(CheckpointTest, NamesPadEachNumberToTwoDigits) {
    const std::vector<std::pair<int, std::string>> cases = {{1, "checkpoint_01_01"},
                                                            {9, "checkpoint_01_09"},
                                                            {12, "checkpoint_01_12"},
                                                            {123, "checkpoint_01_123"}};
    for (const auto& [id, name] : cases) {
        // Drops the previous row's event so that each comparison sees one name. The ids must
        // differ from row to row, since a checkpoint goes out once per player.
        GAManager::ClearRecordedEvents();
        service_->LogCheckPoint(id);
        EXPECT_EQ(EventNames(), (std::vector<std::string>{name})) << id;
    }
}

TEST_F(CheckpointTest, ACheckpointNotSentIsNotStoredAndGoesOutLater) {
    // With analytics not started nothing can be sent. Storing the checkpoint anyway would mark it
    // as done and lose it for good, so the record and the log line have to wait for a successful
    // send.
    GAManager::SetStartedForTesting(false);
    service_->LogCheckPoint(4);
    EXPECT_TRUE(EventNames().empty());
    EXPECT_FALSE(UserDataService::CheckPointed(4));
    EXPECT_FALSE(log_->Contains("CHECK POINT 4"));

    GAManager::SetStartedForTesting(true);
    // The same id goes through now because the failed attempt left no mark.
    service_->LogCheckPoint(4);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"checkpoint_01_04"}));
    EXPECT_TRUE(UserDataService::CheckPointed(4));
}

TEST_F(CheckpointTest, UnlockItemInBuildingNamesBuildingAndId) {
    service_->UnlockItemInBuilding(12);  // no building: nothing
    // The name becomes the first half of the placement and the id the second, joined as "Home_12".
    // With the name still empty, the call above sent nothing.
    service_->currentBuildingName = "Home";
    service_->UnlockItemInBuilding(12);
    EXPECT_EQ(Placements(), (std::vector<std::string>{"unlock_item_in_building:Home_12"}));
}

TEST_F(CheckpointTest, ClickLogCheckPointLogsOnTap) {
    Build(R"({"objects": [{"name": "Btn", "components": [
        {"type": "ClickLogCheckPoint", "fields": {"checkPoint": 12}}]}]})");
    // Calls the tap's handler directly. The 12 comes from the component's field in the scene text.
    FindObject("Btn")->GetComponent<ClickLogCheckPoint>()->LogCheckPoint();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"checkpoint_01_12"}));
}

// The tracker with the town and two buildings named, and a game manager for the saves.
const char* const kTracking = R"({"objects": [
  {"name": "Managers", "components": [
     {"type": "GameManager"},
     {"type": "ComprehensiveService"},
     {"type": "BuildingTracking", "fields": {"_sceneDict": {"dicts": [
        {"Key": "MainScene", "Value": "Town"}, {"Key": "MapHome", "Value": "Home"},
        {"Key": "MapShop", "Value": "Shop"}]}}}]}]})";

// Works on a scene with the tracker, the service and a game manager. Time moves in frames of one
// second, so a test can say on which second an event is due.
class BuildingTrackingTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Build(kTracking);
        // One frame for the components to start before a test opens a building.
        Step(1, 1.0f);
        service_ = ComprehensiveService::Instance();
        ASSERT_NE(service_, nullptr);
    }
    static std::vector<std::string> PlayTimeLogs() {
        std::vector<std::string> out;
        // Keeps only placements that begin with the prefix, since rfind with position 0 looks
        // nowhere but at the start. The open_building entries in the same list are left out.
        for (const std::string& p : Placements())
            if (p.rfind("play_time_in_building:", 0) == 0)
                out.push_back(p);
        return out;
    }
    /// Runs whole-second frames for seconds.
    void Seconds(int seconds) { Step(seconds, 1.0f); }

    ComprehensiveService* service_ = nullptr;
};

// The first log comes when the total reaches the next multiple of 20: with 47 s stored that is 60,
// so after 13 s. From then on one follows each 20 s, the next at 80.
TEST_F(BuildingTrackingTest, StoredTimeSetsTheFirstPlayTimeLogThenEveryTwentySeconds) {
    UserDataService::UpdatePlayTimeInBuilding("Home", 47);
    BuildingTrackingEvent::OpenBuilding("MapHome");
    EXPECT_EQ(Placements(), (std::vector<std::string>{"open_building:Home"}));
    EXPECT_TRUE(log_->Contains("save play 13"));
    Seconds(12);
    EXPECT_TRUE(PlayTimeLogs().empty());
    Seconds(1);
    EXPECT_EQ(PlayTimeLogs(), (std::vector<std::string>{"play_time_in_building:Home"}));
    // The stored total moves on with the log: 47 + 13 = 60.
    EXPECT_EQ(UserDataService::GetPlayTimeInBuilding("Home"), 60);
    Seconds(20);
    EXPECT_EQ(PlayTimeLogs().size(), 2u);
    EXPECT_EQ(UserDataService::GetPlayTimeInBuilding("Home"), 80);
}

// With 0 or 40 s stored the wait is a full 20 s. A remainder of 0 must not turn into a wait of 0,
// which would log at once.
TEST_F(BuildingTrackingTest, AMultipleOfTwentyWaitsAWholePeriod) {
    for (int stored : {0, 40}) {
        // Both rounds use the same building, so the events and the stored time of the first have
        // to go before the second.
        GAManager::ClearRecordedEvents();
        UserData::Instance().playTimeInBuilding.Clear();
        if (stored)
            UserDataService::UpdatePlayTimeInBuilding("Shop", stored);
        BuildingTrackingEvent::OpenBuilding("MapShop");
        Seconds(19);
        EXPECT_TRUE(PlayTimeLogs().empty()) << stored;
        Seconds(1);
        EXPECT_EQ(PlayTimeLogs().size(), 1u) << stored;
    }
}

TEST_F(BuildingTrackingTest, OpeningAnotherBuildingCountsThePreviousOneAndRestarts) {
    BuildingTrackingEvent::OpenBuilding("MapHome");
    Seconds(7);
    BuildingTrackingEvent::OpenBuilding("MapShop");
    // Opening the shop writes down Home's 7 s, although Home had not yet reached a log.
    EXPECT_EQ(UserDataService::GetPlayTimeInBuilding("Home"), 7);
    EXPECT_EQ(Placements(), (std::vector<std::string>{"open_building:Home", "open_building:Shop"}));
    EXPECT_EQ(service_->currentBuildingName, "Shop");
    // These 19 s end 26 s after Home was opened, so a schedule still running for Home would have
    // logged by now.
    Seconds(19);  // Home's schedule (due at 20 s) was cancelled with it
    EXPECT_TRUE(PlayTimeLogs().empty());
    Seconds(1);
    EXPECT_EQ(PlayTimeLogs(), (std::vector<std::string>{"play_time_in_building:Shop"}));
}

TEST_F(BuildingTrackingTest, AnUnknownSceneSchedulesNothing) {
    BuildingTrackingEvent::OpenBuilding("MapHome");
    Seconds(3);
    // A scene missing from the dictionary still closes the building before it: Home gets its 3 s
    // and the current name becomes empty.
    BuildingTrackingEvent::OpenBuilding("MapNowhere");
    EXPECT_TRUE(log_->ContainsFragment("no building for scene 'MapNowhere'"));
    EXPECT_EQ(service_->currentBuildingName, "");
    EXPECT_EQ(UserDataService::GetPlayTimeInBuilding("Home"), 3);
    // Three whole periods, enough for a leftover schedule to show itself.
    Seconds(60);
    EXPECT_TRUE(PlayTimeLogs().empty());
    EXPECT_EQ(Placements(), (std::vector<std::string>{"open_building:Home"}));
}

TEST_F(BuildingTrackingTest, ExitBuildingStopsCounting) {
    BuildingTrackingEvent::OpenBuilding("MapHome");
    Seconds(5);
    BuildingTrackingEvent::ExitBuilding();
    // Long enough to pass the 20 s mark, so time still being counted would show both in the total
    // and as a log.
    Seconds(30);
    EXPECT_EQ(UserDataService::GetPlayTimeInBuilding("Home"), 5);
    EXPECT_TRUE(PlayTimeLogs().empty());
}

TEST_F(BuildingTrackingTest, ThePauseSaveIncludesTheUncountedSeconds) {
    BuildingTrackingEvent::OpenBuilding("MapHome");
    Seconds(5);
    // The pause comes 5 s in, long before the first log at 20 s, so those seconds are in the save
    // only if the pause itself counts them.
    engine_->Pause(true);
    const nlohmann::json saved =
        nlohmann::json::parse(engine::PreferenceStore::GetString("UserData"));
    const nlohmann::json& dicts = saved.at("playTimeInBuilding").at("dicts");
    ASSERT_EQ(dicts.size(), 1u);
    EXPECT_EQ(dicts[0].at("Key"), "Home");
    EXPECT_EQ(dicts[0].at("Value"), 5);
    // Counting goes on from the save: the next 20-s log still falls 20 s after opening.
    Seconds(15);
    EXPECT_EQ(PlayTimeLogs().size(), 1u);
    // The 5 s counted by the pause are not added again: 5 + 15 gives 20, not 25.
    EXPECT_EQ(UserDataService::GetPlayTimeInBuilding("Home"), 20);
}

// The no-internet panel follows the reachability, shown only when hidden and hidden only when
// shown.
class InternetCheckTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The manager's entry for NoInternet points by id to the panel's UIElement (11), whose
        // base object (12) starts inactive, so the panel is hidden at first.
        Build(R"({"objects": [
  {"name": "Check", "components": [{"type": "InternetCheck"}]},
  {"name": "Panel", "id": 10, "components": [{"type": "UIElement", "id": 11, "fields": {
      "_baseUI": 12}}],
   "children": [{"name": "Base", "id": 12, "active": false}]},
  {"name": "UI", "components": [{"type": "UIManager", "fields": {
      "_ui": {"dicts": [{"Key": "NoInternet", "Value": 11}]}}}]}]})");
    }
    bool PanelShown() { return UIManager::Instance()->UIActive(UIType::NoInternet); }
};

TEST_F(InternetCheckTest, ThePanelFollowsTheNetworkWithinASecond) {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Slightly more than a second in short frames, enough for the next check to notice the change.
    StepSeconds(1.1, 0.05f);
    EXPECT_TRUE(PanelShown());
    // Staying offline does not restart the panel's show each second (it would be small again).
    StepSeconds(3.0, 0.05f);
    // A scale of 1 means that the show animation ran to its end and was not started again by later
    // checks.
    EXPECT_FLOAT_EQ(FindObject("Base")->GetTransform().LocalScale().x, 1.0f);

    // A carrier connection counts as being online, just as any other would need to for the panel
    // to go.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrier);
    StepSeconds(1.3, 0.05f);
    EXPECT_FALSE(PanelShown());
}

TEST_F(InternetCheckTest, TheSettingOffLeavesThePanelAlone) {
    // Switched off before the network is lost, so no check may show the panel even over 3 s
    // offline.
    Orvik::Core::GameSettings::Instance()->check_internet_connection = false;
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    StepSeconds(3.0, 0.05f);
    EXPECT_FALSE(PanelShown());
}

}  // namespace
