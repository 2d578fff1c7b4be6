// The game manager: loading at launch, the pause and quit saves, the unreadable stored record, the
// play-time checkpoints and the before-save hook.

#include <gtest/gtest.h>

#include "foundation/framework/TimeUtility.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/UserDataService.h"
#include "services/framework/firebase/GAManager.h"
#include "support/FoundationTest.h"

namespace {

using foundation_testing::FoundationTest;
using Orvik::Firebase::Analytics::GAManager;

// Drives a GameManager through launch, play, pause and quit on simulated time, then reads the
// outcome from the in-memory UserData, the stored text and the recorded analytics events. Tests
// set the stored record and the analytics gate first, because MakeManager triggers the load as it
// activates the object. NextRun replaces the engine but keeps the data folder, so a second
// MakeManager sees what the first run saved. UserData's instance is static and outlives an engine,
// which is why it is reset by hand between runs.
class GameManagerTest : public FoundationTest {
  protected:
    /// A game manager whose designer fields are set before its creation step runs.
    GameManager* MakeManager(bool testMode = false, std::vector<float> times = {},
                             std::vector<int> checkPoints = {}) {
        engine::SceneObject* obj = Make("GameManager");
        // The object is inactive while the component is added, so the creation step waits until
        // SetActive(true) below. Activated earlier, the manager would load with no schedule, no
        // test mode and no listener.
        obj->SetActive(false);
        auto* gm = obj->AddComponent<GameManager>();
        gm->testMode = testMode;
        gm->TimeTracking().times = std::move(times);
        gm->TimeTracking().checkPoint = std::move(checkPoints);
        // An empty function is skipped. A set one must be registered before activation, since the
        // after-load event fires during it.
        if (onAfterLoad_)
            gm->AfterLoadDataEvent().AddListener(gm, onAfterLoad_);
        obj->SetActive(true);
        return gm;
    }
    /// Ends this run (as the given ending) and starts the next on the same data folder.
    void NextRun(bool killed) {
        // The two endings differ in what gets saved: Quit writes a final save, while a kill leaves
        // just what the preceding pause stored.
        if (killed)
            engine_->SimulateKilledInBackground();
        else
            engine_->Quit();
        // Destroys the old engine before the next one is constructed. Assigning over it directly
        // would build the new engine while the old one still existed.
        engine_.reset();
        engine::EngineConfig config;
        // The same folder is reused, so the stored record and its file copies carry over into the
        // next run.
        config.persistentDataPath = dataDir_->Path();
        engine_ = std::make_unique<engine::Engine>(config);
        RegisterFoundationTypes(engine::TypeRegistry::Current());
        // Drops the static record. Left in place, it would carry the last run's values in memory
        // and hide whether they were really loaded from storage.
        UserData::SetInstance(nullptr);
    }
    std::string Stored() { return engine::PreferenceStore::GetString("UserData"); }
    // Returns the names of events whose sent flag is set, in recorded order. An event logged while
    // the gate is closed is recorded too but left out here, so an empty result does not mean that
    // nothing was attempted.
    std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const auto& e : GAManager::RecordedEvents())
            if (e.sent)
                out.push_back(e.name);
        return out;
    }

    // Runs inside MakeManager, so a test has to set it beforehand.
    std::function<void()> onAfterLoad_;
};

TEST_F(GameManagerTest, LaunchLoadsThenChecksTheDayThenRunsTheEventThenTestGoldThenSchedules) {
    // The record is deliberately partial: musicVolume is absent, so its default must survive, and
    // soundVolume is 0 where the default is 1, so the stored value must win. The login date is the
    // day before the test clock's date, which makes the daily check see a new day.
    engine::PreferenceStore::SetString(
        "UserData",
        R"({"gold": 500, "soundVolume": 0, "lastDayLogin": "2024-04-30T09:00:00.0000000+07:00",
            "playTime": 40})");
    GAManager::SetStartedForTesting(true);
    // Taken before the load and compared as exact text, which works because the test clock stands
    // still while the manager is created.
    const std::string today =
        Tessik::TimeUtility::DateTimeToString(Tessik::TimeUtility::GetCurrentLocalTime());
    int calls = 0;
    GameManager* gm = nullptr;
    // The listener looks the manager up instead of using gm, because gm is still null while
    // MakeManager is running.
    onAfterLoad_ = [&] {
        ++calls;
        const UserData& data = UserData::Instance();
        EXPECT_EQ(data.gold, 500);            // populated, test gold not given yet
        EXPECT_EQ(data.musicVolume, 1);       // a default the stored text does not hold
        EXPECT_EQ(data.soundVolume, 0);       // the stored value
        EXPECT_EQ(data.lastDayLogin, today);  // the daily check already ran
        EXPECT_EQ(UserDataService::GetDailyQuestProgress(QuestType::Login)->currentProgress, 1);
        EXPECT_FALSE(
            engine::FindObjectOfType<GameManager>() &&
            engine::FindObjectOfType<GameManager>()->IsCallPending(&GameManager::LogTracking));
    };
    gm = MakeManager(true, {60}, {5});
    EXPECT_EQ(calls, 1);
    // 500 stored plus the 20000 of test mode. The listener saw 500, so the test gold comes after
    // the event.
    EXPECT_EQ(UserDataService::GetGold(), 20500);
    EXPECT_TRUE(gm->IsCallPending(&GameManager::LogTracking));

    // The checkpoint falls at 60 s of total play: 20 s into this run, not before.
    StepSeconds(19.5);
    // 40 stored + 19.5 played = 59.5 s, just short of the 60 s checkpoint.
    EXPECT_TRUE(Sent().empty());
    StepSeconds(1.0);
    EXPECT_EQ(Sent(), std::vector<std::string>{"checkpoint_01_05"});
    // 60.5 s have been played, but a checkpoint sent on time sets the total to its scheduled 60.
    // The remaining 0.5 s are added by a later save or checkpoint.
    EXPECT_FLOAT_EQ(UserDataService::GetPlayTime(), 60.0f);
    EXPECT_EQ(UserDataService::PlayTimeTrackingStep(), 1);
    EXPECT_EQ(engine::Application::TargetFrameRate(), 61);
}

TEST_F(GameManagerTest, FirstStartGivesTenGoldOrTwentyThousandTenInTestMode) {
    for (bool testMode : {false, true}) {
        SCOPED_TRACE(testMode);
        // Each pass needs a fresh record, otherwise the gold of the first pass would be added to
        // the second.
        UserData::SetInstance(nullptr);
        GameManager* gm = MakeManager(testMode);
        // A new record starts with 10 gold, and test mode adds 20000 on top, giving 20010.
        EXPECT_EQ(UserDataService::GetGold(), testMode ? 20010 : 10);
        engine::Destroy(&gm->GetSceneObject());
        // Lets a frame pass after Destroy, so that the next pass does not start beside the old
        // manager.
        Step();
    }
}

TEST_F(GameManagerTest, PauseAndQuitWriteTheWholeRecordUnderTheKeyAndIntoTheFile) {
    MakeManager();
    StepSeconds(2.0);
    UserDataService::AddGold(5);
    engine_->Pause(true);
    // The full text is pinned, so key spelling, field order and indentation all count as the save
    // format. A key renamed in code, even to correct its spelling as in playTimeTackingStep, would
    // leave that value in existing saves unread. The changing values here are gold 10 + 5 = 15,
    // 2.0 s of play and one login counted by the daily check.
    const std::string expected = R"({
    "musicVolume": 1,
    "soundVolume": 1,
    "gold": 15,
    "characterData": {
        "characterInfors": []
    },
    "characterAvailableChangeData": {
        "characterInfors": []
    },
    "characterAvailableUnlocked": [],
    "unlockedClothing": [],
    "characterSlotUnlocked": [],
    "unlockedMaps": [],
    "firstLogin": false,
    "lastDayLogin": "2024-05-01T10:20:30.0000000+07:00",
    "dailyQuestData": {
        "normalQuestProgress": {
            "dicts": []
        },
        "dailyQuestProgress": {
            "dicts": [
                {
                    "Key": 0,
                    "Value": {
                        "dailyProgress": 0,
                        "currentProgress": 1,
                        "time": 0.0
                    }
                }
            ]
        },
        "playInMapQuestProgress": {
            "dicts": []
        }
    },
    "itemInBuilding": [],
    "mapData": {
        "dicts": []
    },
    "tutorialStep": {
        "dicts": []
    },
    "characterAnimationUnlocked": [],
    "checkPoint": [],
    "playTime": 2.0,
    "playTimeTackingStep": 0,
    "playTimeInBuilding": {
        "dicts": []
    }
})";
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(engine::Files::ReadAllText("UserData.json").text, expected);
    const auto infos = Lines(engine::LogLevel::Info);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "Pause Save"), infos.end());

    // Play goes on after the resume, and the quit save must add just the new time: 2 s counted at
    // the pause + 3 s = 5 s. Counting from launch again would give 7.
    engine_->Pause(false);
    StepSeconds(3.0);
    engine_->Quit();
    EXPECT_NEAR(UserData::Instance().playTime, 5.0f, 0.05f);
    // Compares the stored text with the record as it stands after the quit, so nothing may change
    // the record once the final save is written.
    EXPECT_EQ(Stored(), engine::ToJson(UserData::Instance(), true));
    EXPECT_EQ(engine::Files::ReadAllText("UserData.json").text, Stored());
    const auto after = Lines(engine::LogLevel::Info);
    EXPECT_NE(std::find(after.begin(), after.end(), "Quit Save"), after.end());
}

TEST_F(GameManagerTest, AnUnreadableRecordIsKeptAsideAndTheGameStartsFromDefaults) {
    // Cut off after a key. The gold of 999 before the cut is complete, which lets the test show
    // that no part of a broken text is applied.
    const std::string broken = R"({"gold": 999, "musicVolume": )";
    engine::PreferenceStore::SetString("UserData", broken);
    MakeManager();
    EXPECT_EQ(UserDataService::GetGold(), 10);
    // The raw text is kept under a key and a file name of their own, so the next save of UserData
    // does not overwrite it.
    EXPECT_EQ(engine::PreferenceStore::GetString("UserData.corrupt"), broken);
    EXPECT_EQ(engine::Files::ReadAllText("UserData.corrupt.json").text, broken);
    const auto errors = Lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // Finding the text at position 0 is a prefix check. The parser's reason follows the bracket
    // and is not pinned here.
    EXPECT_EQ(errors[0].rfind("LoadUserData: the stored record 'UserData' cannot be read (", 0),
              0u);

    // Saving the new record leaves the kept copy alone, in this run and the next.
    engine_->Pause(true);
    EXPECT_NE(Stored(), broken);
    NextRun(false);
    MakeManager();
    EXPECT_EQ(engine::PreferenceStore::GetString("UserData.corrupt"), broken);
    EXPECT_EQ(engine::Files::ReadAllText("UserData.corrupt.json").text, broken);
    EXPECT_TRUE(Lines(engine::LogLevel::Error).size() == 1u);
}

TEST_F(GameManagerTest, AStoredTextThatIsNotAnObjectCountsAsUnreadable) {
    // This text parses as valid JSON, so the failure comes from it being an array where an object
    // is needed.
    engine::PreferenceStore::SetString("UserData", "[1, 2]");
    MakeManager();
    EXPECT_EQ(engine::PreferenceStore::GetString("UserData.corrupt"), "[1, 2]");
    EXPECT_EQ(UserDataService::GetGold(), 10);
}

TEST_F(GameManagerTest, ARunKilledInTheBackgroundKeepsWhatThePauseSaved) {
    GAManager::SetStartedForTesting(true);
    MakeManager(false, {60, 300}, {5, 6});
    StepSeconds(70.0);  // checkpoint 5 logged at 60 s, 10 s uncounted
    UserDataService::AddGold(7);
    NextRun(true);  // paused, then the process is killed: no quit save

    MakeManager(false, {60, 300}, {5, 6});
    EXPECT_EQ(UserDataService::GetGold(), 17);
    // The checkpoint counted 60 s and the pause before the kill added the 10 s since, so the next
    // run starts from 70.
    EXPECT_NEAR(UserDataService::GetPlayTime(), 70.0f, 0.05f);
    EXPECT_EQ(UserDataService::PlayTimeTrackingStep(), 1);
}

TEST_F(GameManagerTest, CheckpointsFollowTheScheduleAndQuitAddsTheRest) {
    GAManager::SetStartedForTesting(true);
    // The two lists pair up by index: checkpoint 5 at 60 s of total play, checkpoint 6 at 300 s.
    MakeManager(false, {60, 300}, {5, 6});
    StepSeconds(59.9);
    EXPECT_TRUE(Sent().empty());
    StepSeconds(0.2);
    EXPECT_EQ(Sent(), std::vector<std::string>{"checkpoint_01_05"});
    StepSeconds(240.0);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"checkpoint_01_05", "checkpoint_01_06"}));
    // 59.9 + 0.2 + 240 = 300.1 s played, recorded as the scheduled 300.
    EXPECT_FLOAT_EQ(UserDataService::GetPlayTime(), 300.0f);
    EXPECT_EQ(UserDataService::PlayTimeTrackingStep(), 2);
    StepSeconds(50.0);
    engine_->Quit();
    EXPECT_NEAR(UserData::Instance().playTime, 350.0f, 0.15f);
}

TEST_F(GameManagerTest, TheNextRunSchedulesThePendingCheckpointFromTheStoredPlayTime) {
    GAManager::SetStartedForTesting(true);
    MakeManager(false, {60}, {5});
    StepSeconds(40.0);
    NextRun(false);
    EXPECT_NEAR(UserData::Instance().playTime, 0.0f, 0.0f);  // a fresh record in memory
    GAManager::SetStartedForTesting(true);
    MakeManager(false, {60}, {5});
    EXPECT_NEAR(UserDataService::GetPlayTime(), 40.0f, 0.05f);
    // 40 s from the first run + 19.8 = 59.8 s, so nothing is due. The next 0.4 s reach 60.2 and
    // pass the mark. A schedule that ignored the stored time would wait a full 60 s here.
    StepSeconds(19.8);
    EXPECT_TRUE(Sent().empty());
    StepSeconds(0.4);
    EXPECT_EQ(Sent(), std::vector<std::string>{"checkpoint_01_05"});
}

TEST_F(GameManagerTest, AnEmptyScheduleLogsNothingAndQuitAddsTheWholeRun) {
    MakeManager();
    StepSeconds(12.0);
    engine_->Quit();
    // Looks at every recorded event, not just the sent ones, so even a failed attempt to log would
    // show.
    EXPECT_TRUE(GAManager::RecordedEvents().empty());
    EXPECT_NEAR(UserData::Instance().playTime, 12.0f, 0.05f);
}

TEST_F(GameManagerTest, ACheckpointNotSentIsTriedAgainWithoutMovingTheStep) {
    // The analytics gate is left closed, so the log at 60 s is attempted and refused.
    GameManager* gm = MakeManager(false, {60}, {5});
    StepSeconds(60.1);
    ASSERT_EQ(GAManager::RecordedEvents().size(), 1u);
    EXPECT_FALSE(GAManager::RecordedEvents()[0].sent);
    // A refused checkpoint changes neither the step nor the play time, and the call stays queued
    // for a retry.
    EXPECT_EQ(UserDataService::PlayTimeTrackingStep(), 0);
    EXPECT_FLOAT_EQ(UserDataService::GetPlayTime(), 0.0f);
    EXPECT_TRUE(gm->IsCallPending(&GameManager::LogTracking));

    GAManager::SetStartedForTesting(true);
    StepSeconds(10.1);
    EXPECT_EQ(Sent(), std::vector<std::string>{"checkpoint_01_05"});
    EXPECT_EQ(UserDataService::PlayTimeTrackingStep(), 1);
    EXPECT_FALSE(gm->IsCallPending(&GameManager::LogTracking));
    engine_->Quit();
    // 60.1 + 10.1 = 70.2 s, the whole run, although the first attempt at 60 s failed.
    EXPECT_NEAR(UserData::Instance().playTime, 70.2f, 0.05f);  // nothing counted twice or lost
}

// The schedule starts once per run: loading the record again queues no second checkpoint log.
TEST_F(GameManagerTest, ASecondLoadQueuesNoSecondCheckpoint) {
    GAManager::SetStartedForTesting(true);
    GameManager* gm = MakeManager(false, {60, 300}, {5, 6});
    gm->LoadUserData();
    StepSeconds(60.2);
    // A second queued call would show up as another sent event or as a step beyond 1.
    EXPECT_EQ(Sent(), std::vector<std::string>{"checkpoint_01_05"});
    EXPECT_EQ(UserDataService::PlayTimeTrackingStep(), 1);
}

// A checkpoint sent on a retry counts the time since the schedule's start, so the next one
// still falls at its total play time.
TEST_F(GameManagerTest, ARetriedCheckpointCountsFromTheSchedule) {
    MakeManager(false, {60, 300}, {5, 6});
    StepSeconds(60.1);  // not sent: the gate is closed
    GAManager::SetStartedForTesting(true);
    StepSeconds(10.1);
    EXPECT_EQ(Sent(), std::vector<std::string>{"checkpoint_01_05"});
    // The retry goes out about 70 s into the run, and that real time is recorded instead of the
    // scheduled 60. Recording 60 would place the next checkpoint 240 s after the retry, at about
    // 310 s instead of 300.
    EXPECT_NEAR(UserDataService::GetPlayTime(), 70.0f, 0.05f);
    StepSeconds(229.6);  // 299.8 s of play
    EXPECT_EQ(Sent().size(), 1u);
    StepSeconds(0.5);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"checkpoint_01_05", "checkpoint_01_06"}));
    EXPECT_FLOAT_EQ(UserDataService::GetPlayTime(), 300.0f);
}

TEST_F(GameManagerTest, APauseCountsThePlayTimeAndRetimesThePendingCheckpoint) {
    GAManager::SetStartedForTesting(true);
    MakeManager(false, {60}, {5});
    StepSeconds(25.0);
    engine_->Pause(true);
    // The pause adds the 25 s played so far, so the pending checkpoint has just 35 s left to
    // count.
    EXPECT_NEAR(UserDataService::GetPlayTime(), 25.0f, 0.05f);
    engine_->Pause(false);
    StepSeconds(34.8);
    EXPECT_TRUE(Sent().empty());
    StepSeconds(0.4);
    EXPECT_EQ(Sent(), std::vector<std::string>{"checkpoint_01_05"});
    // Without the retiming, the checkpoint would add its original 60 s to the 25 already counted
    // and give 85.
    EXPECT_NEAR(UserDataService::GetPlayTime(), 60.0f, 0.05f);
    StepSeconds(5.0);
    engine_->Quit();
    EXPECT_NEAR(UserData::Instance().playTime, 65.2f, 0.1f);
}

TEST_F(GameManagerTest, BeforeSaveListenersWriteIntoTheRecordBeforeEachSave) {
    MakeManager();
    engine::SceneObject* tracker = Make("Tracker");
    int runs = 0;
    // The token is held until the test ends, so what stops the calls further down is the
    // destruction of the owner.
    engine::SubscriptionToken token = GameManager::AddBeforeSaveListener(tracker, [&] {
        ++runs;
        // The value grows with each call, 20 and then 40, so the saved text tells which call it
        // came from.
        UserDataService::UpdatePlayTimeInBuilding("MapHome", 20 * runs);
    });
    engine_->Pause(true);
    EXPECT_EQ(runs, 1);
    // The value is already in the text of this same save, so listeners run before the record is
    // serialized. The search string includes the indentation of the saved format.
    EXPECT_NE(Stored().find("\"Key\": \"MapHome\",\n                \"Value\": 20"),
              std::string::npos);
    engine_->Pause(false);

    engine::Destroy(tracker);  // a listener whose owner is gone is not called
    Step();
    engine_->Quit();
    EXPECT_EQ(runs, 1);
}

}  // namespace
