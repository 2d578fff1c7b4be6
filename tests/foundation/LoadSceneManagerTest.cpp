// The scene loader: the opening as a timeline (loading bar, 90 % hold, app-open wait,
// after-opening event, checkpoint 1) and building scenes loaded, swapped and unloaded on top of
// the town, including a failed load.

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/game/UserDataService.h"
#include "foundation/game/analytics/ComprehensiveService.h"
#include "foundation/game/scene/CallLoadingScene.h"
#include "foundation/game/scene/LoadSceneManager.h"
#include "platform/ui/Ui.h"
#include "services/ads/ScriptedAds.h"
#include "services/framework/ads/NewMySimpleAdController.h"
#include "support/ShellTest.h"

using Orvik::Ads::ScenarioExample::NewMySimpleAdController;

namespace {

// The town as far as the loader needs it: the loader with its canvas, loading screen, bar and
// overlay; the analytics glue; a checkpoint bound to the after-opening event; a tutorial
// manager; a building button and a back button.
const char* const kTown = R"({"objects": [
  {"name": "Managers", "components": [
     {"type": "LoadSceneManager", "fields": {
        "_canvas": 10, "_fakeLoading": 11, "_fillBar": 12, "_blackOverlay": 13,
        "_eventAfterFakeOpenApp": [{"target": 3, "method": "LogCheckPoint"}]}},
     {"type": "ComprehensiveService"},
     {"type": "BuildingTracking", "fields": {"_sceneDict": {"dicts": [
        {"Key": "MainScene", "Value": "Town"}, {"Key": "MapHome", "Value": "Home"},
        {"Key": "MapShop", "Value": "Shop"}]}}},
     {"type": "TutotialManager"}]},
  {"name": "AfterOpening", "components": [{"type": "ClickLogCheckPoint", "id": 3,
     "fields": {"checkPoint": 7}}]},
  {"name": "LoadingCanvas", "id": 10, "components": [{"type": "Canvas"}], "children": [
     {"name": "FakeLoading", "id": 11, "active": false, "children": [
        {"name": "Fill", "id": 12, "components": [{"type": "Image", "fields": {
           "type": "Filled", "fillAmount": 0}}]}]},
     {"name": "Black", "id": 13, "active": false, "components": [{"type": "Image", "fields": {
        "color": {"r": 0, "g": 0, "b": 0, "a": 0}}}]}]},
  {"name": "HomeButton", "components": [{"type": "Button"},
     {"type": "CallLoadingScene", "fields": {"sceneName": "MapHome"}}]}
]})";

// A building scene with a back button that unloads it.
std::string Building(const std::string& floor) {
    // The floor name is pasted into the JSON unescaped, so it must not contain quotes or
    // backslashes.
    return R"({"objects": [
  {"name": ")" +
           floor + R"(", "components": [{"type": "BoxCollider"}]},
  {"name": "BackButton", "components": [{"type": "CallLoadingScene",
     "fields": {"unloadSubScene": true}}]}]})";
}

// Loads a small town scene and runs the loader's routines on simulated time, checking the screen,
// the loaded scenes and the analytics events at chosen moments. SetUp registers the scenes and
// loads the town, which starts the opening. Tests about buildings call FinishOpening first, so the
// opening is over and its events are cleared. RunUntil takes absolute time, so later waits are
// written as the current time plus a duration.
class LoadSceneManagerTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The buildings are registered before the town is loaded, so they are known to the scene
        // manager by the time a test asks for them.
        RegisterScene("MapHome", Building("HomeFloor"));
        RegisterScene("MapShop", Building("ShopFloor"));
        RegisterScene("MainScene", kTown);
        ASSERT_TRUE(engine::SceneManager::LoadScene("MainScene"));
        // The loader is a component of the town, so its instance is fetched after the load.
        loader_ = LoadSceneManager::Instance();
        ASSERT_NE(loader_, nullptr);
    }
    // Tests also read this after the canvas is hidden, so it relies on FindObject returning
    // inactive objects.
    float Fill() { return FindObject("Fill")->GetComponent<engine::Image>()->FillAmount(); }
    bool CanvasActive() { return FindObject("LoadingCanvas")->ActiveSelf(); }
    bool OverlayActive() { return FindObject("Black")->ActiveSelf(); }
    /// Runs frames of dt until t seconds since the first frame.
    void RunUntil(double t, float dt = 0.1f) {
        // The small margin absorbs rounding in the summed frame times. Without it, a clock a hair
        // below t would cost one more frame.
        while (engine::Time::RealtimeSinceStartup() + 1e-6 < t)
            Step(1, dt);
    }
    // The bar takes 5 s and the app-open wait up to 4 s more, so 9.5 s covers the longest opening.
    // A failed ASSERT here leaves this helper but not the calling test, which goes on with the
    // failure recorded.
    void FinishOpening() {
        RunUntil(9.5);
        ASSERT_TRUE(loader_->OpeningDone());
        Orvik::Firebase::Analytics::GAManager::ClearRecordedEvents();
    }
    bool Loaded(const std::string& scene) {
        return engine::SceneManager::GetSceneByName(scene) != nullptr;
    }

    // Points at a component owned by the town scene. It stays valid while buildings come and go,
    // because the town remains loaded beneath them.
    LoadSceneManager* loader_ = nullptr;
};

TEST_F(LoadSceneManagerTest, OpeningWithoutAnAppOpenAdHoldsTheBarAtNinetyPercent) {
    Step(1, 0.1f);
    EXPECT_TRUE(CanvasActive());
    EXPECT_TRUE(FindObject("FakeLoading")->ActiveSelf());
    // The bar fills evenly over 5 s: one frame of 0.1 s gives 0.1 / 5 = 0.02, and 2.5 s give 0.5.
    EXPECT_NEAR(Fill(), 0.02f, 1e-4);
    RunUntil(2.5);
    EXPECT_NEAR(Fill(), 0.5f, 1e-4);
    RunUntil(4.5);
    // 4.5 / 5 = 0.9, the value at which the bar stops until the opening ends.
    EXPECT_NEAR(Fill(), 0.9f, 1e-4);
    RunUntil(8.8);  // the bar ran out at 5 s; the app-open wait lasts up to 4 s more
    EXPECT_NEAR(Fill(), 0.9f, 1e-4);
    EXPECT_FALSE(loader_->OpeningDone());
    // No event is logged while the opening waits, the after-opening checkpoint included.
    EXPECT_TRUE(EventNames().empty());

    RunUntil(9.5);
    EXPECT_TRUE(loader_->OpeningDone());
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_FALSE(CanvasActive());
    EXPECT_FALSE(FindObject("FakeLoading")->ActiveSelf());
    EXPECT_FALSE(loader_->IsLoading());
    // The after-opening event runs first, then checkpoint 1 and the town's opening.
    EXPECT_EQ(EventNames(),
              (std::vector<std::string>{"checkpoint_01_07", "checkpoint_01_01", "open_building"}));
    EXPECT_EQ(Placements(), (std::vector<std::string>{"open_building:Town"}));
    EXPECT_TRUE(UserDataService::CheckPointed(1));
    // The main tutorial is complete (nothing to show): the banner is asked for once.
    const std::vector<std::string> lines = log_->Texts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "AdsManager:ShowBanner: True"), 1);
    EXPECT_FALSE(log_->ContainsFragment("ready to show"));
}

TEST_F(LoadSceneManagerTest,
       AReadyAppOpenAdIsShownWhenTheBarEndsAndTheOpeningEndsHalfASecondLater) {
    // A back-end holding a loaded ad for the controller's app-open unit.
    NewMySimpleAdController::Instance()->androidDefaultAppOpenAdUnitId = ads_testing::kAppOpenUnit;
    auto* backend = Make("ScriptedAds")->AddComponent<ads_testing::ScriptedAdsMediation>();
    // The back-end reports an ad as ready for this unit id, so the id here, the one set on the
    // controller and the one registered below must match.
    backend->appOpenReady.insert(ads_testing::kAppOpenUnit);
    Orvik::Ads::AdUnitInfo unit;
    unit.adsMediation = backend;
    Orvik::Ads::AdsManager::AddNewAppOpenAdUnitInfo(ads_testing::kAppOpenUnit, unit);
    // Shortly after the bar ends at 5 s. The ad has been shown once, while the bar still holds at
    // 0.9.
    RunUntil(5.25);
    EXPECT_EQ(backend->Count("ShowAppOpenAd:"), 1);
    EXPECT_NEAR(Fill(), 0.9f, 1e-4);
    EXPECT_FALSE(loader_->OpeningDone());
    RunUntil(5.55);
    EXPECT_FALSE(loader_->OpeningDone());
    // Still open at 5.55 s and done by 5.85 s. Without a ready ad the same opening was still
    // waiting at 8.8 s.
    RunUntil(5.85);
    EXPECT_TRUE(loader_->OpeningDone());
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
}

TEST_F(LoadSceneManagerTest, ABuildingLoadsOnTopOfTheTownAndUnloadsBack) {
    FinishOpening();
    int callbacks = 0;
    loader_->LoadSubScene("MapHome", [&] { ++callbacks; });
    loader_->LoadSubScene("MapHome", [&] { ++callbacks; });  // dropped: a load is running
    // True before any frame has run: LoadSubScene marks the loader busy and shows the canvas at
    // once, which is how the second call above gets dropped.
    EXPECT_TRUE(loader_->IsLoading());
    EXPECT_TRUE(CanvasActive());
    EXPECT_TRUE(OverlayActive());
    RunUntil(engine::Time::RealtimeSinceStartup() + 3.0);

    EXPECT_TRUE(Loaded("MainScene"));
    EXPECT_TRUE(Loaded("MapHome"));
    // The building is added on top of the town, so both count as loaded and the building becomes
    // the active scene.
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "MapHome");
    EXPECT_EQ(loader_->CurrentSubSceneName(), "MapHome");
    // The callback of the accepted request ran. That of the dropped one was discarded, not queued.
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(loader_->IsLoading());
    EXPECT_FALSE(CanvasActive());
    EXPECT_FALSE(OverlayActive());
    EXPECT_FLOAT_EQ(FindObject("Black")->GetComponent<engine::Image>()->GetColor().a, 0.0f);
    EXPECT_EQ(Placements(), (std::vector<std::string>{"open_building:Home"}));

    // The scene is already loaded, so the request starts no fade and the loader stays idle.
    loader_->LoadSubScene("MapHome");  // loaded already: nothing
    EXPECT_FALSE(loader_->IsLoading());

    // The back button of the building unloads it; its own callback is gone with it.
    FindObject("BackButton")->GetComponent<CallLoadingScene>()->LoadingScene();
    RunUntil(engine::Time::RealtimeSinceStartup() + 3.0);
    EXPECT_FALSE(Loaded("MapHome"));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "MainScene");
    // An empty name is how the loader reports that no building is loaded.
    EXPECT_EQ(loader_->CurrentSubSceneName(), "");
    EXPECT_FALSE(CanvasActive());
    EXPECT_EQ(EventNames().back(), "open_building");
    EXPECT_EQ(Placements().back(), "open_building:Town");
}

TEST_F(LoadSceneManagerTest, ReturnsFromABuildingLogCheckpointFiveThenTenThenNothing) {
    FinishOpening();
    // Expected checkpoints for the first, second and third return. The third row is empty because
    // by then both have been logged.
    const std::vector<std::vector<std::string>> expected = {
        {"checkpoint_01_05"}, {"checkpoint_01_10"}, {}};
    for (const auto& checkpoints : expected) {
        loader_->LoadSubScene("MapHome");
        RunUntil(engine::Time::RealtimeSinceStartup() + 3.0);
        // Removes the events of entering the building, so the names below come from the return
        // alone.
        Orvik::Firebase::Analytics::GAManager::ClearRecordedEvents();
        loader_->UnloadSubScene();
        RunUntil(engine::Time::RealtimeSinceStartup() + 3.0);
        // A return logs its checkpoint, if one is due, before the town's open_building, so
        // dropping the last name leaves the checkpoints.
        std::vector<std::string> names = EventNames();
        names.pop_back();  // the town's open_building
        EXPECT_EQ(names, checkpoints);
    }
}

TEST_F(LoadSceneManagerTest, AFailedLoadFadesBackAndTheTownGoesOn) {
    FinishOpening();
    int callbacks = 0;
    // No scene of this name is registered, so the load fails after the screen has started to fade.
    loader_->LoadSubScene("Nowhere", [&] { ++callbacks; });
    RunUntil(engine::Time::RealtimeSinceStartup() + 2.0);
    EXPECT_TRUE(log_->ContainsFragment("LoadSceneManager: cannot load scene 'Nowhere'"));
    // The callback reports a finished load, so a failed one must not call it.
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(loader_->IsLoading());
    EXPECT_FALSE(CanvasActive());
    EXPECT_FALSE(OverlayActive());
    EXPECT_EQ(loader_->CurrentSubSceneName(), "");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "MainScene");
    EXPECT_TRUE(Placements().empty());

    // A valid load right afterwards shows that the failure did not leave the loader marked as
    // busy.
    loader_->LoadSubScene("MapHome");
    RunUntil(engine::Time::RealtimeSinceStartup() + 3.0);
    EXPECT_TRUE(Loaded("MapHome"));
}

TEST_F(LoadSceneManagerTest, ASwapReplacesTheBuildingAndAnnouncesTheNewOne) {
    FinishOpening();
    loader_->LoadSubScene("MapHome");
    RunUntil(engine::Time::RealtimeSinceStartup() + 3.0);
    RunUntil(engine::Time::RealtimeSinceStartup() + 7.0);  // 7 s played in Home

    int callbacks = 0;
    // Asking for another building while one is loaded swaps them, with no separate unload call
    // needed.
    loader_->LoadSubScene("MapShop", [&] { ++callbacks; });
    RunUntil(engine::Time::RealtimeSinceStartup() + 3.0);
    EXPECT_FALSE(Loaded("MapHome"));
    EXPECT_TRUE(Loaded("MapShop"));
    // The town and the shop. A count of 3 would mean that the old building had stayed loaded.
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "MapShop");
    EXPECT_EQ(loader_->CurrentSubSceneName(), "MapShop");
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(loader_->IsLoading());
    EXPECT_EQ(Placements().back(), "open_building:Shop");
    // The analytics glue must have moved on to the new building, under its display name from
    // _sceneDict, not the scene name MapShop.
    EXPECT_EQ(ComprehensiveService::Instance()->currentBuildingName, "Shop");
    // Home's time up to the swap's end (the fades and the delay included) went to Home.
    EXPECT_GE(UserDataService::GetPlayTimeInBuilding("Home"), 9);
}

TEST_F(LoadSceneManagerTest, FadeEndsWithTheOverlayHiddenAtZeroAndShownAtOne) {
    FinishOpening();
    // The arguments are the target alpha and the duration in seconds. Waiting 0.7 s leaves a
    // margin over the 0.5 s fade.
    loader_->StartRoutine(loader_->Fade(1, 0.5f));
    RunUntil(engine::Time::RealtimeSinceStartup() + 0.7);
    EXPECT_TRUE(CanvasActive());
    // A fade to 1 leaves the overlay and its canvas active, so the screen stays covered until a
    // fade to 0 hides them.
    EXPECT_TRUE(OverlayActive());
    EXPECT_FLOAT_EQ(FindObject("Black")->GetComponent<engine::Image>()->GetColor().a, 1.0f);
    loader_->StartRoutine(loader_->Fade(0, 0.5f));
    Step(1, 0.1f);
    // 1 - 2 x (0.1 / 0.5) = 0.6: two frames' worth of fading, although a single frame is stepped
    // after the routine starts. A change in when a routine takes its first step would show up
    // here.
    EXPECT_NEAR(FindObject("Black")->GetComponent<engine::Image>()->GetColor().a, 0.6f, 1e-4);
    RunUntil(engine::Time::RealtimeSinceStartup() + 0.7);
    EXPECT_FALSE(CanvasActive());
    EXPECT_FALSE(OverlayActive());
}

}  // namespace
