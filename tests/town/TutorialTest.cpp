// The tutorial: which step a track shows (saved index, step argument, skipping), what finishing
// a step saves and opens on the HUD, the HUD's hiding at the opening, the triggers, the step's
// delayed animations and the remote animations of another scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/game/GameManager.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/events/BreakAdsEvent.h"
#include "platform/input/InputSystem.h"
#include "platform/media/Media.h"
#include "platform/ui/Ui.h"
#include "services/framework/ads/AdsManager.h"
#include "services/framework/core/GameSettings.h"
#include "support/ShellTest.h"
#include "town/tutorial/TutAnimation.h"
#include "town/tutorial/TutRemoteAnimation.h"
#include "town/tutorial/TutSkeletonAnim.h"
#include "town/tutorial/TutTriggers.h"
#include "town/tutorial/TutotialManager.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// A HUD with the banner strip's rectangle, the block panel, the two HUD buttons and the quest
// panel; a tutorial canvas whose sleeping templates form a main track of six steps (values 1-6,
// checkpoints 21-26) and a home track of one step (value 5, checkpoint 31) that also plays the
// remote animations. Step 0 blocks input and scales its hand after 0.5 s; step 1 walks its hand
// along two waypoints and finishes itself at the end; step 2 moves its hand onto a target and
// then finishes itself with next; step 3 opens the quest panel.
const char* const kTutorial = R"({"objects": [
  {"name": "GameManagers", "components": [
    {"type": "GameManager"}, {"type": "ComprehensiveService"},
    {"type": "TutotialManager", "id": 10, "fields": {"_skipTut": SKIP, "_tutContent": 50, "_testModeUI": 32,
      "_tutDict": {"dicts": [
        {"Key": "MainScene", "Value": [601, 602, 603, 604, 605, 606]},
        {"Key": "Home", "Value": [611]}]}}}]},
  {"name": "Ads", "components": [{"type": "NewMySimpleAdController"}]},
  {"name": "UIManager", "components": [{"type": "UIManager", "fields": {"_blockPanel": 31,
    "_ui": {"dicts": [{"Key": "DailyQuestBtn", "Value": 40}, {"Key": "CreateCharacterBtn", "Value": 41},
                      {"Key": "DailyQuestPanel", "Value": 42}]}}}]},
  {"name": "MainRect", "id": 30, "components": [{"type": "UiTransform"}, {"type": "TestModeUI", "id": 32, "fields": {"_mainRectUI": 30}}],
   "children": [
    {"name": "BlockPanel", "id": 31, "active": false, "components": [{"type": "UiTransform"}]},
    {"name": "QuestButton", "components": [{"type": "UIElement", "id": 40, "fields": {"_baseUI": 401}}],
     "children": [{"name": "Base", "id": 401, "active": BUTTONS, "components": [{"type": "UiTransform"}]}]},
    {"name": "CreateButton", "components": [{"type": "UIElement", "id": 41, "fields": {"_baseUI": 411}}],
     "children": [{"name": "Base", "id": 411, "active": BUTTONS, "components": [{"type": "UiTransform"}]}]},
    {"name": "QuestPanel", "components": [{"type": "UIElement", "id": 42, "fields": {"_baseUI": 421}}],
     "children": [{"name": "Base", "id": 421, "active": false, "components": [{"type": "UiTransform"}]}]}]},
  {"name": "WayPointA", "id": 71, "transform": {"position": {"x": 100, "y": 0, "z": 0}}},
  {"name": "WayPointB", "id": 72, "transform": {"position": {"x": 100, "y": 200, "z": 0}}},
  {"name": "MoveTarget", "id": 73, "transform": {"position": {"x": -50, "y": 0, "z": 0}}},
  {"name": "Pressers", "components": [
    {"type": "SkeletonAnimation2D", "id": 81, "fields": {"skeletonDataAsset": "Town/HomeBuilding"}}],
   "children": [{"name": "Second", "components": [
    {"type": "SkeletonAnimation2D", "id": 82, "fields": {"skeletonDataAsset": "Town/HomeBuilding"}}]}]},
  {"name": "Toucher", "active": false, "components": [{"type": "EasyDestroyTut"}]},
  {"name": "RemoteHand", "id": 90},
  {"name": "Remote", "active": false, "components": [{"type": "TutRemoteAnimation", "fields": {
    "sceneTutorial": "Home", "animations": {"dicts": [{"Key": 0, "Value": [91]}]}}}, {"type": "TutScale", "id": 91, "fields": {"target": 90, "duration": 0.2, "scale": 3}}]},
  {"name": "TutorialCanvas", "children": [
    {"name": "Content", "id": 50},
    {"name": "Templates", "active": false, "children": [
      {"name": "Step0", "components": [{"type": "TutorialStep", "id": 601, "fields": {"step": 1, "checkPoint": 21, "delaycall": 0.5, "animations": [6011, 6013]}},
                                       {"type": "TutScale", "id": 6011, "fields": {"target": 6012, "duration": 0.2, "scale": 2}},
                                       {"type": "TutSizeDelta", "id": 6013, "fields": {"_rectTransform": 6014, "_size": {"x": 40, "y": 30}, "_duration": 0.2}}],
       "children": [{"name": "Hand", "id": 6012}, {"name": "Glow", "components": [{"type": "UiTransform", "id": 6014}]}]},
      {"name": "Step1", "components": [{"type": "TutorialStep", "id": 602, "fields": {"step": 2, "checkPoint": 22, "blockPanel": false, "animations": [6021]}},
                                       {"type": "TutPath", "id": 6021, "fields": {"target": 6022, "_transList": [71, 72], "moveDuration": 0.5, "pauseDuration": 0.1,
                                         "skeletonAnim": 6023, "callback": [{"target": 6024, "method": "DestroyTutorial"}]}},
                                       {"type": "TutSkeletonAnim", "id": 6023, "fields": {"skeletonDict": {"dicts": [{"Key": 81, "Value": "click"}, {"Key": 82, "Value": "idle"}]}}},
                                       {"type": "ClickDestroyTut", "id": 6024}],
       "children": [{"name": "Hand", "id": 6022}]},
      {"name": "Step2", "components": [{"type": "TutorialStep", "id": 603, "fields": {"step": 3, "checkPoint": 23, "blockPanel": false, "animations": [6031]}},
                                       {"type": "TutMove", "id": 6031, "fields": {"_mainPos": 6032, "_target": 73, "_duration": 0.3,
                                         "_callback": [{"target": 6033, "method": "DestroyTut"}]}},
                                       {"type": "TutDestroy", "id": 6033, "fields": {"_next": true}}],
       "children": [{"name": "Hand", "id": 6032}]},
      {"name": "Step3", "components": [{"type": "TutorialStep", "id": 604, "fields": {"step": 4, "checkPoint": 24, "blockPanel": false, "animations": [6041]}},
                                       {"type": "TutShowUI", "id": 6041, "fields": {"uiType": "DailyQuestPanel"}}]},
      {"name": "Step4", "components": [{"type": "TutorialStep", "id": 605, "fields": {"step": 5, "checkPoint": 25, "blockPanel": false}}]},
      {"name": "Step5", "components": [{"type": "TutorialStep", "id": 606, "fields": {"step": 6, "checkPoint": 26, "blockPanel": false}}]},
      {"name": "HomeStep", "components": [{"type": "TutorialStep", "id": 611, "fields": {"sceneTutorial": "Home", "step": 5, "checkPoint": 31,
                                           "blockPanel": false, "findTutAnimation": true}}]}]}]}
]})";

// The search goes on from the place just replaced, not from behind it, so a replacement that
// contained the searched word would loop forever. Matching is case-sensitive, which keeps SKIP
// from touching the field _skipTut.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), to);
    return text;
}

class TutorialTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override { ShellTest::SetUp(); }
    /// Builds the rig; the HUD buttons start shown or hidden.
    void BuildRig(bool skip = false, bool buttonsShown = false) {
        // SKIP and BUTTONS are bare words in the scene text, standing where a JSON true or false
        // belongs; the text does not parse until both are replaced.
        std::string text = Replace(kTutorial, "SKIP", skip ? "true" : "false");
        Build(Replace(text, "BUTTONS", buttonsShown ? "true" : "false"));
        Step(3);  // the ad controller's start is over
        // Puts the strip at a known zero, so that a later (0, -165) can only come from the
        // tutorial.
        FindObject("MainRect")->GetComponent<engine::UiTransform>()->SetOffsetMax({0, 0});
        manager_ = TutotialManager::Instance();
        // A fatal assertion leaves only this helper, not the test that called it. Callers
        // therefore wrap BuildRig in ASSERT_NO_FATAL_FAILURE, or they would go on with a null
        // manager_.
        ASSERT_NE(manager_, nullptr);
        // Only the event that starts the break ads is counted; other break ad events leave
        // breakStarts_ alone.
        breaks_ =
            engine::EventBus<BreakAdsEvent>::Subscribe(manager_, [this](const BreakAdsEvent& e) {
                if (e.EventType == BreakAdsEventType::StartInvokeBreakAds)
                    ++breakStarts_;
            });
    }
    // Writes the saved index directly, without finishing any step, so nothing opens on the HUD.
    // The index is the number of finished steps: 2 makes Step2 due, whose own value is 3.
    static void SetMain(int index) {
        UserDataService::SetTutorialStep(SceneTutorial::MainScene, index);
    }
    static int Main() { return UserDataService::GetCurrentTutorialStep(SceneTutorial::MainScene); }
    /// Names of the live, unfinished step copies under the content.
    static std::vector<std::string> OnScreen() {
        std::vector<std::string> names;
        // A finished step stays among the children until the end of its frame, so copies waiting
        // for destruction are left out. Names come in the order of the children.
        for (const auto& child : FindObject("Content")->Children())
            if (!child->DestroyPending())
                names.push_back(child->Name());
        return names;
    }
    // Takes the parents into account, and a missing object counts as inactive.
    static bool Active(const char* name) {
        SceneObject* o = FindObject(name);
        return o && o->ActiveInHierarchy();
    }
    static bool Shown(UIType type) { return UIManager::Instance()->UIActive(type); }
    static Vector2 Strip() {
        return FindObject("MainRect")->GetComponent<engine::UiTransform>()->OffsetMax();
    }
    // Matches whole lines over the whole log, so counts keep growing within a test and a repeated
    // action shows as 2.
    int InfoCount(const std::string& text) const {
        int n = 0;
        for (const std::string& line : Lines(engine::LogLevel::Info))
            n += line == text;
        return n;
    }
    // rfind with position 0 tests for the prefix, so other analytics events are dropped and the
    // checkpoints keep their order.
    static std::vector<std::string> Checkpoints() {
        std::vector<std::string> out;
        for (const std::string& name : EventNames())
            if (name.rfind("checkpoint_", 0) == 0)
                out.push_back(name);
        return out;
    }
    static void SetTestMode(bool on) { GameManager::Instance()->testMode = on; }

    TutotialManager* manager_ = nullptr;
    engine::SubscriptionToken breaks_;
    int breakStarts_ = 0;
};

// "shown" holds the names of the copies, which carry the suffix " (Clone)" after the template's
// name. An empty list means that nothing may appear.
struct ShowCase {
    const char* name;
    bool skip;
    int saved;
    int stepArgument;  // -1: the two-argument form
    std::vector<std::string> shown;
};

class TutorialShowCases : public TutorialTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(TutorialShowCases, ShowsTheSavedStepOnly) {
    const ShowCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(BuildRig(c.skip));
    SetMain(c.saved);
    // The two overloads differ in who picks the step: the short one takes the saved index, the
    // long one names a step that must be due.
    if (c.stepArgument < 0)
        manager_->ShowTut(SceneTutorial::MainScene, false);
    else
        manager_->ShowTut(SceneTutorial::MainScene, c.stepArgument, false);
    EXPECT_EQ(OnScreen(), c.shown);
    EXPECT_EQ(manager_->tutShowing(), !c.shown.empty());
    EXPECT_FALSE(Active("BlockPanel"));  // made without playing
    // Showing a step saves nothing; only finishing it moves the index.
    EXPECT_EQ(Main(), c.saved);
}

// The main track has six steps, indices 0 to 5, so a saved 6 means complete. A step argument
// counts only when it equals the saved index: 2 with 2 shows Step2, 1 with 2 shows nothing. 6 with
// 6 is equal but past the end, so it shows nothing either.
INSTANTIATE_TEST_SUITE_P(
    Tracks, TutorialShowCases,
    ::testing::Values(ShowCase{"NotBegunShowsTheFirst", false, 0, -1, {"Step0 (Clone)"}},
                      ShowCase{"InProgressShowsTheSavedIndex", false, 2, -1, {"Step2 (Clone)"}},
                      ShowCase{"CompleteShowsNothing", false, 6, -1, {}},
                      ShowCase{"TheStepArgumentThatIsDue", false, 2, 2, {"Step2 (Clone)"}},
                      ShowCase{"AStepArgumentNotDue", false, 2, 1, {}},
                      ShowCase{"AStepArgumentPastTheTrack", false, 6, 6, {}},
                      ShowCase{"SkippedShowsNothing", true, 0, -1, {}},
                      ShowCase{"SkippedIgnoresTheStepArgument", true, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, AStepOnScreenIsNotCopiedTwiceButAnotherTracksStepShowsBeside) {
    ASSERT_NO_FATAL_FAILURE(BuildRig());
    manager_->ShowTut(SceneTutorial::MainScene, false);
    // This call and the one with the step argument both ask for step 0 again while its copy is on
    // screen, so neither may add a second one. The home track has no copy yet and gets its own.
    manager_->InstantiateMainTut();
    manager_->ShowTut(SceneTutorial::MainScene, 0, true);
    manager_->ShowTut(SceneTutorial::Home, false);
    EXPECT_EQ(OnScreen(), (std::vector<std::string>{"Step0 (Clone)", "HomeStep (Clone)"}));
    // With two tracks on screen the current step is the one made last, and that is the one
    // DestroyTut finishes next.
    EXPECT_EQ(manager_->CurrentStep()->sceneTutorial, SceneTutorial::Home);

    manager_->DestroyTut(false);  // the home step, made last
    // Finishing saved the step's value, 5, which is past the single entry of the home track. There
    // is nothing left to show.
    manager_->ShowTut(SceneTutorial::Home, false);
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"Step0 (Clone)"});  // the track is complete
    EXPECT_TRUE(manager_->tutShowing());                               // until the end of the frame
    Step();
    EXPECT_FALSE(manager_->tutShowing());
}

// "value" is the step's own number from 1 to 6, one more than its index in the track.
struct FinishCase {
    int value;  // the finished main step's value
    bool testMode;
};

class TutorialFinishCases : public TutorialTest,
                            public ::testing::WithParamInterface<FinishCase> {};

// The HUD opens by the value of the finished step: 1 shows the create button, 3 and above set the
// ad timers and start the break ads, and 5 and above add the quest button, the banner and its
// strip. Each case finishes just one step.
TEST_P(TutorialFinishCases, FinishingAMainStepOpensTheHudByStages) {
    const FinishCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(BuildRig());
    SetTestMode(c.testMode);
    // Makes the wanted step due without playing those before it, so whatever opens comes from this
    // one step.
    SetMain(c.value - 1);
    manager_->ShowTut(SceneTutorial::MainScene, false);
    // Both unlock times are read before the finish, because values 1 and 2 must leave them exactly
    // as they were.
    const float interBefore = Orvik::Ads::AdsManager::GetTimeToUnlockInterAd();
    const float breakBefore = Orvik::Ads::AdsManager::GetTimeToUnlockBreakAd();
    manager_->DestroyTut(false);
    EXPECT_EQ(Main(), c.value);
    EXPECT_TRUE(OnScreen().empty());
    StepSeconds(0.5);  // the queued ad timers, the panels' show

    // The unlock times are points on the fixed clock, not durations. They were set up to half a
    // second before this reading, which the tolerance of 0.6 covers.
    const float now = static_cast<float>(engine::Time::FixedTime());
    if (c.value >= 3) {
        const float after = Orvik::Core::GameSettings::Instance()->inter_ad_countdown_after_reward;
        EXPECT_NEAR(Orvik::Ads::AdsManager::GetTimeToUnlockInterAd(), now + after, 0.6);
        EXPECT_NEAR(Orvik::Ads::AdsManager::GetTimeToUnlockBreakAd(),
                    now + Orvik::Core::GameSettings::Instance()->break_ad_countdown, 0.6);
    } else {
        EXPECT_EQ(Orvik::Ads::AdsManager::GetTimeToUnlockInterAd(), interBefore);
        EXPECT_EQ(Orvik::Ads::AdsManager::GetTimeToUnlockBreakAd(), breakBefore);
    }
    EXPECT_EQ(breakStarts_, c.value >= 3 ? 1 : 0);
    // The strip makes 165 units of room at the top for the banner. In test mode it stays at zero,
    // although the banner request on the next line is still logged.
    EXPECT_EQ(Strip(), c.value >= 5 && !c.testMode ? Vector2(0, -165) : Vector2(0, 0));
    EXPECT_EQ(InfoCount("show banner"), c.value >= 5 ? 1 : 0);
    EXPECT_EQ(Shown(UIType::DailyQuestBtn), c.value >= 5);
    // The buttons start hidden in this rig and only value 1 shows this one. Later values leave it
    // hidden here because step 1 was never finished in the case.
    EXPECT_EQ(Shown(UIType::CreateCharacterBtn), c.value == 1);
    // The number is the step's checkPoint field: value 3 gives checkpoint_01_23. Comparing the
    // whole list also shows that it is sent once.
    EXPECT_EQ(Checkpoints(),
              std::vector<std::string>{"checkpoint_01_" + std::to_string(20 + c.value)});
}

// Values 1 to 6 cover both sides of the borders at 3 and at 5. The test mode cases take 4 and 5 to
// straddle the banner border again.
INSTANTIATE_TEST_SUITE_P(MainTrack, TutorialFinishCases,
                         ::testing::Values(FinishCase{1, false}, FinishCase{2, false},
                                           FinishCase{3, false}, FinishCase{4, false},
                                           FinishCase{5, false}, FinishCase{6, false},
                                           FinishCase{1, true}, FinishCase{4, true},
                                           FinishCase{5, true}, FinishCase{6, true}),
                         [](const auto& info) {
                             // Test names within a suite must be unique, and values 1, 4, 5 and 6
                             // occur twice, so the test mode cases get a suffix, as in
                             // Value5InTestMode.
                             return "Value" + std::to_string(info.param.value) +
                                    (info.param.testMode ? "InTestMode" : "");
                         });

// The home step's value is 5, which on the main track would start the ads and bring up banner,
// strip and quest button. Nothing may open here, so the track counts as well as the value. The
// checkpoint is sent for either track.
TEST_F(TutorialTest, AnotherTracksStepOpensNothing) {
    ASSERT_NO_FATAL_FAILURE(BuildRig());
    manager_->ShowTut(SceneTutorial::Home, false);
    manager_->DestroyTut(false);
    StepSeconds(0.5);
    EXPECT_EQ(UserDataService::GetCurrentTutorialStep(SceneTutorial::Home), 5);
    EXPECT_EQ(Main(), 0);
    EXPECT_EQ(breakStarts_, 0);
    EXPECT_EQ(Strip(), Vector2(0, 0));
    EXPECT_EQ(InfoCount("show banner"), 0);
    EXPECT_FALSE(Shown(UIType::DailyQuestBtn));
    EXPECT_FALSE(Shown(UIType::CreateCharacterBtn));
    EXPECT_EQ(Checkpoints(), std::vector<std::string>{"checkpoint_01_31"});
}

TEST_F(TutorialTest, NextShowsAndPlaysTheFollowingStepAndTheLastCompletesTheTrack) {
    ASSERT_NO_FATAL_FAILURE(BuildRig());
    manager_->ShowTut(SceneTutorial::MainScene, true);
    EXPECT_TRUE(Active("BlockPanel"));
    // With true, the following step is made and played in the same call, so it is on screen before
    // any frame passes.
    manager_->DestroyTut(true);
    EXPECT_EQ(Main(), 1);
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"Step1 (Clone)"});
    EXPECT_FALSE(Active("BlockPanel"));  // step 1 is played at once and does not block
    Step();
    manager_->NextStep(SceneTutorial::MainScene);  // saves 2, shows and plays index 2
    EXPECT_EQ(Main(), 2);
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"Step2 (Clone)"});
    Step();

    // The last step: its value is the track's step count.
    manager_->DestroyTut(false);
    // Finishing step 2 saved 3; the index is moved on to 5 so that the last step is due without
    // playing steps 3 and 4.
    SetMain(5);
    manager_->ShowTut(SceneTutorial::MainScene, false);
    ASSERT_EQ(OnScreen(), std::vector<std::string>{"Step5 (Clone)"});
    // A next step is asked for, but the saved 6 equals the number of steps, so the request ends
    // the track instead.
    manager_->DestroyTut(true);
    EXPECT_EQ(Main(), 6);
    EXPECT_TRUE(OnScreen().empty());
    EXPECT_TRUE(manager_->completeMainTut());
    EXPECT_FALSE(manager_->CanShowTut(SceneTutorial::MainScene));
}

// One tap can reach two triggers, for example a button and the press beneath it. Six calls to
// DestroyTut are made here and just three steps are finished.
TEST_F(TutorialTest, TwoTriggersInOneFrameFinishOneStep) {
    ASSERT_NO_FATAL_FAILURE(BuildRig());
    manager_->ShowTut(SceneTutorial::MainScene, false);
    manager_->DestroyTut(false);
    // The step was finished a moment ago and lingers until the frame ends; this second call must
    // not count it again.
    manager_->DestroyTut(false);
    EXPECT_EQ(Main(), 1);
    Step();
    manager_->DestroyTut(false);  // nothing on screen
    EXPECT_EQ(Main(), 1);

    manager_->ShowTut(SceneTutorial::MainScene, false);
    // This call puts Step2 on screen at once, so the call after it finds a fresh, unfinished step.
    // It must still do nothing: a step made in this frame may not be finished by the same tap.
    manager_->DestroyTut(true);   // a "Next" button...
    manager_->DestroyTut(false);  // ...and the press under it
    EXPECT_EQ(Main(), 2);
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"Step2 (Clone)"});
    Step();
    // A frame later the same call does finish Step2, so the block lasts no longer than the frame.
    manager_->DestroyTut(false);
    EXPECT_EQ(Main(), 3);
    EXPECT_EQ(Checkpoints(), (std::vector<std::string>{"checkpoint_01_21", "checkpoint_01_22",
                                                       "checkpoint_01_23"}));
}

// "saved" and "testMode" are the inputs; the other fields say what may remain on the HUD after
// HideQuestBtn.
struct HideCase {
    const char* name;
    int saved;
    bool testMode;
    bool questShown, createShown;
    Vector2 strip;
};

class TutorialHideCases : public TutorialTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(TutorialHideCases, HideQuestBtnFollowsTheSavedMainIndex) {
    const HideCase& c = GetParam();
    // The buttons start shown and the strip starts at -165, the opposite of the other tests, so
    // that anything hidden or reset is visible as a change.
    ASSERT_NO_FATAL_FAILURE(BuildRig(false, true));
    SetTestMode(c.testMode);
    SetMain(c.saved);
    FindObject("MainRect")->GetComponent<engine::UiTransform>()->SetOffsetMax({0, -165});
    manager_->HideQuestBtn();
    EXPECT_EQ(Shown(UIType::DailyQuestBtn), c.questShown);
    EXPECT_EQ(Shown(UIType::CreateCharacterBtn), c.createShown);
    EXPECT_EQ(Strip(), c.strip);
}

// A saved 0 or 1 hides both buttons and clears the strip, while 2 leaves the create button alone.
// A complete track touches nothing. Test mode at 0 keeps the quest button and the strip but still
// hides the create button.
INSTANTIATE_TEST_SUITE_P(
    Opening, TutorialHideCases,
    ::testing::Values(HideCase{"NotBegun", 0, false, false, false, {0, 0}},
                      HideCase{"AfterTheFirstStep", 1, false, false, false, {0, 0}},
                      HideCase{"AfterTheSecondStep", 2, false, false, true, {0, 0}},
                      HideCase{"Complete", 6, false, true, true, {0, -165}},
                      HideCase{"NotBegunInTestMode", 0, true, true, false, {0, -165}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, AStepPlaysItsAnimationsAfterItsDelayInUnscaledTime) {
    ASSERT_NO_FATAL_FAILURE(BuildRig());
    // With scaled time standing still, the delay can only run out if it counts unscaled time.
    engine::Time::SetTimeScale(0);
    manager_->ShowTut(SceneTutorial::MainScene, true);
    EXPECT_TRUE(Active("BlockPanel"));
    // Step 0 has a delaycall of 0.5, so it is still waiting at 0.45 s and has played by 0.55 s.
    StepSeconds(0.45);
    EXPECT_EQ(InfoCount("Play Tut MainScene 1"), 0);
    StepSeconds(0.1);
    EXPECT_EQ(InfoCount("Play Tut MainScene 1"), 1);
    engine::Time::SetTimeScale(1);
    // Both animations last 0.2 s: TutScale brings the hand to 2 on each axis and TutSizeDelta the
    // glow to 40 by 30.
    StepSeconds(0.3);
    EXPECT_EQ(FindObject("Hand")->GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(FindObject("Glow")->GetComponent<engine::UiTransform>()->SizeDelta(),
              Vector2(40, 30));

    // A step finished before its delay is over plays nothing.
    manager_->DestroyTut(false);
    Step();
    // Finishing the step saved 1, so the index is put back to make step 0 due again.
    SetMain(0);
    manager_->ShowTut(SceneTutorial::MainScene, true);
    StepSeconds(0.2);
    // Finished 0.2 s into its delay. The next half second runs past the 0.5 s mark, and the count
    // must stay at the 1 from the first showing.
    manager_->DestroyTut(false);
    StepSeconds(0.5);
    EXPECT_EQ(InfoCount("Play Tut MainScene 1"), 1);

    FindObject("BlockPanel")->SetActive(true);
    // A bare object with no fields set is enough for the component to find the panel and switch it
    // off.
    SceneObject* off = Make("Off");
    off->AddComponent<TutDisableBlockPanel>()->DisableBlockPanel();
    EXPECT_FALSE(Active("BlockPanel"));
}

// Moves take 0.5 s and pauses 0.1 s, so the hand reaches A at 0.5 s and B at 1.1 s, and the walk
// ends at 1.2 s. The checks fall at 0.55, 1.15 and 1.35 s.
TEST_F(TutorialTest, APathWalksItsWaypointsPressingOnceAtEachAndFinishesItsStep) {
    ASSERT_NO_FATAL_FAILURE(BuildRig());
    SetMain(1);
    manager_->ShowTut(SceneTutorial::MainScene, true);
    // Searched inside the step's copy, because several templates have a child called Hand.
    auto hand = FindObject("Step1 (Clone)")->GetTransform().Find("Hand");
    auto first = FindObject("Pressers")->GetComponent<engine::SkeletonAnimation2D>();
    auto second = FindObject("Second")->GetComponent<engine::SkeletonAnimation2D>();
    StepSeconds(0.55);
    EXPECT_NEAR(hand->Position().x, 100, 0.5);
    EXPECT_NEAR(hand->Position().y, 0, 0.5);
    ASSERT_TRUE(first->AnimationState().GetCurrent(0));
    EXPECT_EQ(first->AnimationState().GetCurrent(0)->animationName, "click");
    // Each arrival plays one pair of the list. At the first waypoint only the click on 81 is due,
    // so the second skeleton must not have started.
    EXPECT_FALSE(second->AnimationState().GetCurrent(0));
    StepSeconds(0.6);
    EXPECT_NEAR(hand->Position().y, 200, 0.5);
    ASSERT_TRUE(second->AnimationState().GetCurrent(0));
    EXPECT_EQ(second->AnimationState().GetCurrent(0)->animationName, "idle");
    StepSeconds(0.2);
    EXPECT_EQ(Main(), 2);  // the walk's end finished the step
    // The path's callback goes to ClickDestroyTut, which finishes the step without asking for the
    // next one, so the content is empty.
    EXPECT_TRUE(OnScreen().empty());
}

TEST_F(TutorialTest, ASkeletonListPlaysEachPairOnceAndNeverWraps) {
    ASSERT_NO_FATAL_FAILURE(BuildRig());
    // Takes the component from the sleeping template itself; true makes the search include
    // inactive objects.
    auto* presser = FindObject("Templates")->GetComponentInChildren<TutSkeletonAnim>(true).Get();
    auto first = FindObject("Pressers")->GetComponent<engine::SkeletonAnimation2D>();
    presser->PlayAnim();
    presser->PlayAnim();
    // The list has two pairs, so an index of 2 means it is used up.
    EXPECT_EQ(presser->Index(), 2);
    // The first pair would play "click" on this skeleton, so setting "idle" by hand lets a wrap to
    // the start show up.
    first->AnimationState().SetAnimation(0, "idle", true);
    for (int i = 0; i < 3; ++i)
        presser->PlayAnim();
    EXPECT_EQ(presser->Index(), 2);
    EXPECT_EQ(first->AnimationState().GetCurrent(0)->animationName, "idle");
}

TEST_F(TutorialTest, AMoveArrivesLogsAndItsCallbackGoesOnToTheNextStep) {
    ASSERT_NO_FATAL_FAILURE(BuildRig());
    SetMain(2);
    manager_->ShowTut(SceneTutorial::MainScene, true);
    // The hand goes away with its step during the test. A Ref turns empty then, where a plain
    // pointer would be left dangling.
    engine::Ref<SceneObject> handRef(
        &FindObject("Step2 (Clone)")->GetTransform().Find("Hand")->GetSceneObject());
    StepSeconds(0.2);
    EXPECT_EQ(InfoCount("TUT Next Step"), 0);
    // The move takes 0.3 s, so it is under way at 0.2 s and has arrived by 0.4 s.
    StepSeconds(0.2);
    EXPECT_EQ(InfoCount("TUT Next Step"), 1);
    EXPECT_EQ(Main(), 3);
    // The callback leads to TutDestroy with _next set, so Step3 is made as soon as Step2 is
    // finished.
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"Step3 (Clone)"});
    StepSeconds(0.5);
    EXPECT_TRUE(Shown(UIType::DailyQuestPanel));  // step 3 opens the quest panel
    EXPECT_FALSE(handRef);
}

TEST_F(TutorialTest, AToucherFinishesOneStepInItsLife) {
    ASSERT_NO_FATAL_FAILURE(BuildRig());
    FindObject("Toucher")->SetActive(true);
    manager_->ShowTut(SceneTutorial::MainScene, false);
    // Being active with a step on screen is not enough; three frames without a touch must leave
    // the step alone.
    Step(3);
    EXPECT_EQ(Main(), 0);  // no touch yet
    engine::SimulatedInput::Press(0, {10, 10});
    Step();
    EXPECT_EQ(Main(), 1);
    engine::SimulatedInput::Release(0);
    Step();
    // A second step is put up and a second press made, with the first one released in between. The
    // step must stay, because this component has already finished its one step.
    manager_->ShowTut(SceneTutorial::MainScene, false);
    engine::SimulatedInput::Press(0, {10, 10});
    Step(3);
    EXPECT_EQ(Main(), 1);
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"Step1 (Clone)"});
}

TEST_F(TutorialTest, AStepOfAnotherSceneAddsThatScenesAnimations) {
    ASSERT_NO_FATAL_FAILURE(BuildRig());
    // Without the scene's animations a step that asks for them plays its own only.
    manager_->ShowTut(SceneTutorial::Home, true);
    // The home step asks for remote animations with findTutAnimation, but Remote is still
    // inactive. The count in the log is therefore 0, and the step plays all the same.
    Step(2);
    EXPECT_EQ(InfoCount("tut anim count0"), 1);
    EXPECT_EQ(InfoCount("Play Tut Home 5"), 1);
    manager_->DestroyTut(false);
    Step();
    // Finishing the home step saved 5, which completes its track; without the reset Remote would
    // have no step to show.
    UserDataService::SetTutorialStep(SceneTutorial::Home, 0);

    FindObject("Remote")->SetActive(true);  // its first frame starts the home track
    Step(2);
    EXPECT_EQ(OnScreen(), std::vector<std::string>{"HomeStep (Clone)"});
    EXPECT_EQ(InfoCount("return tut"), 1);
    EXPECT_EQ(InfoCount("tut anim count1"), 1);
    // The remote TutScale takes 0.2 s to bring RemoteHand, an object outside the tutorial canvas,
    // to 3 on each axis.
    StepSeconds(0.3);
    EXPECT_EQ(FindObject("RemoteHand")->GetTransform().LocalScale(), Vector3(3, 3, 3));
    // Played again (a release in the building), the step adds the remote animations once.
    manager_->PlayTut();
    Step(2);
    EXPECT_EQ(InfoCount("tut anim count1"), 2);
    // The step's own list was empty, so one entry is the remote animation. Adding it again on each
    // play would make this 2.
    EXPECT_EQ(manager_->CurrentStep()->animations.size(), 1u);

    // Called from the scene's side, this finishes the home step and saves its value, 5. The track
    // has no further step, so the screen stays empty.
    FindObject("Remote")->GetComponent<TutRemoteAnimation>()->NextStep();
    EXPECT_EQ(UserDataService::GetCurrentTutorialStep(SceneTutorial::Home), 5);
    EXPECT_TRUE(OnScreen().empty());
}

}  // namespace
