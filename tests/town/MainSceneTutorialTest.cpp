// The designer's tutorial in the main scene, played by touch from the opening to the end of the
// main track: the hand on the home building that only it answers, the building's own hand, the
// two pages, the quest panel with the login claimed, and the last step that opens the HUD.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Ui.h"
#include "services/framework/ads/NewMySimpleAdController.h"
#include "support/ShellTest.h"
#include "town/quests/DailyQuestSystem.h"
#include "town/tutorial/TutotialManager.h"

namespace {

using Orvik::Ads::ScenarioExample::NewMySimpleAdController;

// Unlike a fixture that loads in SetUp, this one leaves loading to Open, so a test can store a
// player's progress first. The helpers read the saved steps, the tutorial canvas and the panels.
class MainSceneTutorialTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override { ShellTest::SetUp(); }
    // A failed ASSERT in here returns only from Open, not from the test, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void Open() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("MainScene"));
        RunFor(10);  // the opening
    }
    // Zero means MainUI covers the whole screen; -165 in y means the banner's strip is kept clear.
    static engine::Vector2 Strip() {
        return FindObject("MainUI")->GetComponent<engine::UiTransform>()->OffsetMax();
    }
    // Frames of 1/30 s, so waits and animations advance as in play and not in one large step.
    void RunFor(double seconds) { StepSeconds(seconds, 1.0f / 30.0f); }
    // Reads progress from the user data, so a step counts only once it has been recorded. Each
    // track has a number of its own.
    static int Saved(SceneTutorial track) { return UserDataService::GetCurrentTutorialStep(track); }
    /// The step copies on the tutorial canvas.
    static std::vector<std::string> Steps() {
        std::vector<std::string> names;
        // A finished step may stay a child until its destruction is carried out; it no longer
        // counts.
        for (const auto& child : FindObject("TutContent")->Children())
            if (!child->DestroyPending())
                names.push_back(child->Name());
        return names;
    }
    static bool Shown(UIType type) { return UIManager::Instance()->UIActive(type); }
    // Also needs every parent to be active, and gives false for an object that does not exist.
    // Expecting false therefore accepts both a hidden panel and an absent one.
    static bool Active(const char* name) {
        engine::SceneObject* o = FindObject(name);
        return o && o->ActiveInHierarchy();
    }
    static int Count(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

// One continuous run: each tap relies on the state the previous one left, so steps cannot be
// reordered or dropped. The main track is saved as 1, 3, 4 and 5 at the points checked.
TEST_F(MainSceneTutorialTest, TheMainTrackLeadsFromTheHomeBuildingToTheDailyQuests) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // The opening's end: the rows are built, the HUD's buttons wait, the banner's strip is free
    // and the hand shows the home.
    EXPECT_EQ(Steps(), std::vector<std::string>{"TutHomeBuilding (Clone)"});
    EXPECT_FALSE(Shown(UIType::DailyQuestBtn));
    EXPECT_FALSE(Shown(UIType::CreateCharacterBtn));
    EXPECT_EQ(Strip(), engine::Vector2(0, 0));
    const DailyQuestSystem* quests =
        FindObject("DailyQuestPanel")->GetComponent<DailyQuestSystem>().Get();
    EXPECT_EQ(quests->Rows().size(), 8u);            // seven quests and the home building's
    EXPECT_TRUE(FindObject("Badge")->ActiveSelf());  // the login is claimable
    // Remembered so that the claim is checked as a gain of 20, whatever the player starts with.
    const int gold = UserDataService::GetGold();

    // Tap succeeds on both buttons although neither may react, so the proof lies in the checks
    // after it: no ad request, no message and no settings panel.
    ASSERT_TRUE(engine::UiTestDriver::Tap("SalonBuildingButton"));
    ASSERT_TRUE(engine::UiTestDriver::Tap("SettingsButton"));
    RunFor(0.5);
    EXPECT_TRUE(NewMySimpleAdController::Instance()->RewardedRequests().empty());
    EXPECT_FALSE(Shown(UIType::NoVideo));
    EXPECT_FALSE(Active("MusicButton"));

    ASSERT_TRUE(engine::UiTestDriver::Tap("HomeBuildingButton"));
    // Read before any step: the progress is saved by the tap, not after the map has loaded.
    EXPECT_EQ(Saved(SceneTutorial::MainScene), 1);
    // Covers the delayed load of the home map and the switch to the game panel.
    RunFor(4);
    EXPECT_TRUE(Shown(UIType::GamePlay));
    EXPECT_EQ(Steps(), std::vector<std::string>{"TutHomeDrag (Clone)"});
    RunFor(0.5);
    EXPECT_EQ(FindObject("TutorialHome")->GetTransform().Find("Hand")->LocalScale().x, 1);

    ASSERT_TRUE(engine::UiTestDriver::Tap("BackButton"));
    // The home building has its own track; going back finishes it and leaves the main track at 1.
    EXPECT_EQ(Saved(SceneTutorial::Home), 1);
    RunFor(3);
    EXPECT_EQ(Steps(), std::vector<std::string>{"TutNext1 (Clone)"});
    EXPECT_TRUE(Active("BlockPanel"));
    EXPECT_TRUE(Shown(UIType::CreateCharacterBtn));
    // Both pages have a button of this name. The first page must be gone before the second tap,
    // which the check of Steps in between confirms.
    ASSERT_TRUE(engine::UiTestDriver::Tap("NextButton"));
    RunFor(0.5);
    EXPECT_EQ(Steps(), std::vector<std::string>{"TutNext2 (Clone)"});
    ASSERT_TRUE(engine::UiTestDriver::Tap("NextButton"));
    RunFor(1);
    // Both pages are recorded, taking the main track from 1 to 3, and the panel that blocked other
    // touches is lifted.
    EXPECT_EQ(Saved(SceneTutorial::MainScene), 3);
    EXPECT_FALSE(Active("BlockPanel"));
    EXPECT_TRUE(Shown(UIType::DailyQuestPanel));

    ASSERT_TRUE(engine::UiTestDriver::Tap("ClaimButton"));  // the login's row leads the panel
    RunFor(1);
    EXPECT_EQ(UserDataService::GetGold(), gold + 20);
    EXPECT_EQ(Saved(SceneTutorial::MainScene), 4);
    EXPECT_FALSE(FindObject("Badge")->ActiveSelf());
    // The path ties the tap to the close button of this panel, not to any object of that name.
    ASSERT_TRUE(engine::UiTestDriver::Tap("DailyQuestPanel/Base/CloseButton"));
    RunFor(1);
    EXPECT_FALSE(Shown(UIType::DailyQuestPanel));
    EXPECT_EQ(Steps(), std::vector<std::string>{"TutQuestButton (Clone)"});

    // The last step is answered by a touch at a screen point, held for 0.1 s and released, and not
    // by tapping a named button.
    engine::SimulatedInput::Press(0, {960, 60});
    RunFor(0.1);
    engine::SimulatedInput::Release(0);
    RunFor(0.5);
    EXPECT_EQ(Saved(SceneTutorial::MainScene), 5);
    EXPECT_TRUE(TutotialManager::Instance()->completeMainTut());
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(Shown(UIType::DailyQuestBtn));
    // With the main track complete, the strip free since the opening is reserved again.
    EXPECT_EQ(Strip(), engine::Vector2(0, -165));

    // Exactly one of each: the count catches a missing checkpoint as well as one sent twice. Their
    // order is not checked.
    const std::vector<std::string> sent = EventNames();
    for (const char* checkpoint :
         {"checkpoint_01_21", "checkpoint_01_22", "checkpoint_01_23", "checkpoint_01_24",
          "checkpoint_01_25", "checkpoint_01_12", "checkpoint_01_13", "checkpoint_01_31"})
        EXPECT_EQ(Count(sent, checkpoint), 1) << checkpoint;
    EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>{});
}

// Stores 5 and 1, the values the two tracks end with in the run above. The data must be written
// before Open, because the scene decides from it whether to start the tutorial.
TEST_F(MainSceneTutorialTest, APlayerWhoFinishedTheTutorialOpensOnTheWholeHud) {
    engine::PreferenceStore::SetString(
        "UserData",
        R"({"tutorialStep": {"dicts": [{"Key": 0, "Value": 5}, {"Key": 1, "Value": 1}]}})");
    ASSERT_NO_FATAL_FAILURE(Open());
    RunFor(0.5);
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(Shown(UIType::DailyQuestBtn));
    EXPECT_TRUE(Shown(UIType::CreateCharacterBtn));
    EXPECT_EQ(Strip(), engine::Vector2(0, -165));
    EXPECT_FALSE(Active("BlockPanel"));
    // The same tap that had no effect during the tutorial opens the settings here.
    ASSERT_TRUE(engine::UiTestDriver::Tap("SettingsButton"));
    RunFor(0.5);
    EXPECT_TRUE(Active("MusicButton"));
}

}  // namespace
