// The daily-quest panel: what a row shows of the saved stage, claims for gold and through a
// rewarded advertisement, the badge and the order of claimable rows, the online minutes and
// their stop, building visits timed by the panel and by the building scene, and a faulty asset.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/game/DailyQuestSO.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/events/DailyQuestEvent.h"
#include "platform/ui/Ui.h"
#include "services/ads/ScriptedAds.h"
#include "support/ShellTest.h"
#include "town/quests/DailyQuestRow.h"
#include "town/quests/DailyQuestSystem.h"
#include "town/quests/PlayInBuildingQuest.h"
#include "town/tutorial/TutotialManager.h"

namespace {

using engine::SceneObject;

// The panel with its row template (asleep, outside the rows' content), the badge and the two
// buttons; the NoVideo panel; a main tutorial track of five plain steps (values 1-5).
const char* const kPanel = R"({"objects": [
  {"name": "GameManagers", "components": [{"type": "GameManager"}, {"type": "ComprehensiveService"},
    {"type": "TutotialManager", "fields": {"_tutContent": 50, "_tutDict": {"dicts": [
      {"Key": "MainScene", "Value": [501, 502, 503, 504, 505]}]}}}]},
  {"name": "UIManager", "components": [{"type": "UIManager", "fields": {
    "_ui": {"dicts": [{"Key": "NoVideo", "Value": 107}]}}}]},
  {"name": "NoVideoPanel", "components": [{"type": "UIElement", "id": 107, "fields": {"_baseUI": 1071}}],
   "children": [{"name": "Base", "id": 1071, "active": false, "components": [{"type": "UiTransform"}]}]},
  {"name": "Tutorial", "children": [{"name": "Content", "id": 50},
    {"name": "Templates", "active": false, "children": [
      {"name": "Step0", "components": [{"type": "TutorialStep", "id": 501, "fields": {"step": 1, "blockPanel": false}}]},
      {"name": "Step1", "components": [{"type": "TutorialStep", "id": 502, "fields": {"step": 2, "blockPanel": false}}]},
      {"name": "Step2", "components": [{"type": "TutorialStep", "id": 503, "fields": {"step": 3, "blockPanel": false}}]},
      {"name": "Step3", "components": [{"type": "TutorialStep", "id": 504, "fields": {"step": 4, "blockPanel": false}}]},
      {"name": "Step4", "components": [{"type": "TutorialStep", "id": 505, "fields": {"step": 5, "blockPanel": false}}]}]}]},
  {"name": "QuestPanel", "components": [{"type": "DailyQuestSystem", "fields": {"_dailyQuestSO": "Test/Quests",
     "_dailyQuestRowTemplate": 201, "_dailyQuestContent": 210, "_notiIcon": 220, "_hideQuestPanel": 230, "_exitBuilding": 240}}],
   "children": [
    {"name": "RowTemplate", "active": false, "components": [{"type": "UiTransform", "fields": {"anchoredPosition": {"x": 5, "y": -40}, "sizeDelta": {"x": 300, "y": 80}}},
       {"type": "DailyQuestRow", "id": 201, "fields": {
       "_questTitleTxt": 202, "_progressTxt": 203, "_rewardTxt": 204, "_progressImg": 205, "_claimBtn": 206, "_adsIcon": 207,
       "_claimSpr": "Town/Sparkle", "_adsClaimSpr": "Town/BuildingSoon"}}],
     "children": [
      {"name": "Title", "components": [{"type": "Text", "id": 202}]},
      {"name": "Progress", "components": [{"type": "Text", "id": 203}]},
      {"name": "Reward", "components": [{"type": "Text", "id": 204}]},
      {"name": "Bar", "components": [{"type": "Image", "id": 205}]},
      {"name": "ClaimButton", "components": [{"type": "Image"}, {"type": "Button", "id": 206}],
       "children": [{"name": "AdsIcon", "id": 207}]}]},
    {"name": "Rows", "id": 210, "components": [{"type": "UiTransform"}]},
    {"name": "Badge", "id": 220, "active": false},
    {"name": "HideButton", "components": [{"type": "Button", "id": 230}]},
    {"name": "ExitButton", "components": [{"type": "Button", "id": 240}]}]}
]})";

// Targets and rewards pair up by index, one pair per stage: {1, 3} with {10, 30} asks for 1 and
// pays 10, then asks for 3 and pays 30. The lengths are not checked here, which lets the
// faulty-asset test pass uneven lists on purpose.
DailyQuestInfor Quest(QuestType type, std::vector<int> targets, std::vector<int> rewards) {
    DailyQuestInfor quest;
    quest.questType = type;
    quest.questTarget = std::move(targets);
    quest.reward = std::move(rewards);
    return quest;
}

// Each test first writes the saved progress, then calls Open, because the rows are expected to
// show the save as soon as they are built. Row, Order and panel_ are usable only after Open.
class DailyQuestTest : public foundation_testing::ShellTest {
  protected:
    /// Builds the panel over an asset of these quests and maps, with the ads back-end's rig, and
    /// builds the rows.
    void Open(std::vector<DailyQuestInfor> quests, std::vector<std::string> maps = {}) {
        // The asset has to be in the store before Build, since the panel in kPanel refers to it by
        // the name "Test/Quests".
        auto asset = std::make_unique<DailyQuestSO>();
        asset->dailyQuests = std::move(quests);
        asset->maps = std::move(maps);
        engine::AssetStore::Current().Add("Test/Quests", std::move(asset));
        rig_ = ads_testing::AdsRig::Make(true);
        Build(kPanel);
        StepSeconds(0.5);  // consent, the back-end's and the controller's start
        // A plain pointer to a component of the built scene, which the fixture does not own.
        panel_ = FindObject("QuestPanel")->GetComponent<DailyQuestSystem>().Get();
        panel_->InitQuest();
    }
    // The index follows the order of the quests that got a row, not the order on screen: after
    // StyleHair moves to the top of the panel it is still Row(3). Use Order() for what the player
    // sees. at() throws on an index past the end instead of reading beyond the rows.
    DailyQuestRow& Row(size_t i) const { return *panel_->Rows().at(i); }
    // Looks the label up by its object name inside the row's own copy of the template, so the
    // child names in kPanel ("Title", "Progress", "Reward") must stay the same as the names the
    // tests pass. The result of Find is used unchecked.
    static std::string Text(const DailyQuestRow& row, const char* child) {
        return row.GetSceneObject()
            .GetTransform()
            .Find(child)
            ->GetSceneObject()
            .GetComponent<engine::Text>()
            ->GetText();
    }
    static float Fill(const DailyQuestRow& row) {
        return row.GetSceneObject()
            .GetTransform()
            .Find("Bar")
            ->GetSceneObject()
            .GetComponent<engine::Image>()
            ->FillAmount();
    }
    // ActiveSelf reads the icon's own flag, so the answer does not depend on whether the row or
    // the panel above it is active.
    static bool AdsIcon(const DailyQuestRow& row) {
        return row.GetSceneObject()
            .GetTransform()
            .Find("ClaimButton/AdsIcon")
            ->GetSceneObject()
            .ActiveSelf();
    }
    // Gives an empty name when the button's image has no sprite, so a comparison fails with
    // readable text instead of following a null reference.
    static std::string ButtonSprite(const DailyQuestRow& row) {
        auto sprite = row.GetSceneObject()
                          .GetTransform()
                          .Find("ClaimButton")
                          ->GetSceneObject()
                          .GetComponent<engine::Image>()
                          ->SpriteRef();
        return sprite ? sprite->Name() : "";
    }
    // Invokes the click event directly, without a touch, so it says nothing about whether the
    // button is visible or can be reached on screen.
    static void TapClaim(DailyQuestRow& row) {
        row.GetSceneObject()
            .GetTransform()
            .Find("ClaimButton")
            ->GetSceneObject()
            .GetComponent<engine::Button>()
            ->OnClick()
            .Invoke();
    }
    static void Click(const char* button) {
        FindObject(button)->GetComponent<engine::Button>()->OnClick().Invoke();
    }
    static bool Badge() { return FindObject("Badge")->ActiveSelf(); }
    // The one static holder keeps the progress alive behind the returned reference, and each call
    // replaces what it holds. Finish with one reference before calling Saved again, or copy the
    // values needed.
    static const DailyQuestProgress& Saved(QuestType type, const std::string& map = "") {
        static Tessik::Shared<DailyQuestProgress> keep;
        keep = UserDataService::GetDailyQuestProgress(type, map);
        return *keep;
    }
    // Writes the progress in one call and then moves the stage on once per pass: stage 2 makes two
    // calls, stage 0 makes none. The saved online time is not touched, so the Online tests set it
    // themselves with SetDailyQuestTime to agree with the minutes.
    static void SetSaved(QuestType type, int stage, int progress, const std::string& map = "") {
        UserDataService::UpdateQuestProgress(type, progress, map);
        for (int i = 0; i < stage; ++i)
            UserDataService::UpdateDailyProgress(type, map);
    }
    /// Names of the shown rows' quests from the top down, checking that they stack in sibling
    /// order one row height apart.
    std::vector<std::string> Order() const {
        // Walks the children in sibling order and skips those that are inactive or carry no
        // DailyQuestRow, so a claimed-out row neither appears in the list nor counts towards the
        // positions.
        std::vector<std::string> names;
        for (const auto& child : FindObject("Rows")->Children()) {
            auto row = child->GetComponent<DailyQuestRow>();
            if (!row || !child->ActiveSelf())
                continue;
            // The start of -40 and the step of 80 are the template's anchored y and height in
            // kPanel. Counting only the shown rows means a hidden one may leave no gap: the first
            // three stand at -40, -120 and -200.
            const float y = -40 - 80 * static_cast<float>(names.size());
            EXPECT_EQ(child->GetComponent<engine::UiTransform>()->AnchoredPosition(),
                      engine::Vector2(5, y))
                << child->Name();
            names.push_back(engine::EnumText(row->QuestInfor().questType));
        }
        return names;
    }

    ads_testing::AdsRig rig_;
    DailyQuestSystem* panel_ = nullptr;
};

// stage is the number of stages already claimed and so the index of the one on show. When shown is
// false the texts and the fill are not compared, which is why that case leaves them empty.
struct RowCase {
    const char* name;
    int stage, progress;
    std::vector<int> targets;
    bool shown;
    std::string title, progressText, reward;
    float fill;
    bool claimable;
};

class DailyQuestRowCases : public DailyQuestTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(DailyQuestRowCases, ARowShowsItsSavedStage) {
    const RowCase& c = GetParam();
    SetSaved(QuestType::FeedCharacter, c.stage, c.progress);
    // The rewards are the same for every case, so the expected reward text depends on the stage
    // alone: "10" for stage 0 and "30" for stage 1.
    Open({Quest(QuestType::FeedCharacter, c.targets, {10, 30})});
    DailyQuestRow& row = Row(0);
    EXPECT_EQ(row.GetSceneObject().ActiveSelf(), c.shown);
    EXPECT_EQ(row.Disabled(), !c.shown);
    EXPECT_EQ(row.canClaim(), c.claimable);
    // With a single quest in the asset, the badge has to agree with this one row.
    EXPECT_EQ(Badge(), c.claimable);
    if (!c.shown)
        return;
    EXPECT_EQ(Text(row, "Title"), c.title);
    EXPECT_EQ(Text(row, "Progress"), c.progressText);
    EXPECT_EQ(Text(row, "Reward"), c.reward);
    EXPECT_NEAR(Fill(row), c.fill, 1e-4);
    // A stage not yet reached offers the advertisement instead, with the icon on and the
    // _adsClaimSpr sprite. A reached one turns the icon off and uses _claimSpr.
    EXPECT_EQ(AdsIcon(row), !c.claimable);
    EXPECT_EQ(ButtonSprite(row), c.claimable ? "Town/Sparkle" : "Town/BuildingSoon");
}

// The shown progress is held between 0 and the target: 5 of 3 reads "3/3" and -4 of 2 reads "0/2".
// The bar is that number over the target, 1/3 for 1 of 3, except that a target of 0 gives an empty
// bar rather than a division by zero. A stage is claimable once the progress reaches its target,
// so a target of 0 is claimable at once. Only a target of exactly 1 gets the singular "Time".
INSTANTIATE_TEST_SUITE_P(
    Stages, DailyQuestRowCases,
    ::testing::Values(
        RowCase{"FirstStage", 0, 0, {1, 3}, true, "Feed Character 1 Time", "0/1", "10", 0, false},
        RowCase{"SecondStageKeepsTheProgress",
                1,
                1,
                {1, 3},
                true,
                "Feed Character 3 Times",
                "1/3",
                "30",
                1.0f / 3,
                false},
        RowCase{"ProgressAboveTheTargetShowsTheTarget",
                1,
                5,
                {1, 3},
                true,
                "Feed Character 3 Times",
                "3/3",
                "30",
                1,
                true},
        RowCase{"NegativeProgressShowsZero",
                0,
                -4,
                {2, 3},
                true,
                "Feed Character 2 Times",
                "0/2",
                "10",
                0,
                false},
        RowCase{"AZeroTargetHasAnEmptyBar",
                0,
                0,
                {0, 3},
                true,
                "Feed Character 0 Times",
                "0/0",
                "10",
                0,
                true},
        RowCase{"EveryStageClaimedHidesTheRow", 2, 3, {1, 3}, false, "", "", "", 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyQuestTest, AClaimPaysTheStageKeepsTheProgressAndLeadsTheTutorialOn) {
    SetSaved(QuestType::FeedCharacter, 0, 1);
    UserDataService::SetTutorialStep(SceneTutorial::MainScene, 3);
    Open({Quest(QuestType::FeedCharacter, {1, 3}, {10, 30})});
    TutotialManager::Instance()->ShowTut(SceneTutorial::MainScene, true);  // step 4: the claim
    // Read just before the tap, so the check measures the payment alone and does not depend on the
    // gold a new save starts with.
    const int gold = UserDataService::GetGold();

    TapClaim(Row(0));
    EXPECT_EQ(UserDataService::GetGold(), gold + 10);
    // The claim moves the stage from 0 to 1 but leaves the count of 1 alone. The same row
    // therefore goes on as "1/3" for 30 gold, and as 1 is short of 3 the badge goes out.
    EXPECT_EQ(Saved(QuestType::FeedCharacter).dailyProgress, 1);
    EXPECT_EQ(Saved(QuestType::FeedCharacter).currentProgress, 1);
    EXPECT_EQ(Text(Row(0), "Progress"), "1/3");
    EXPECT_EQ(Text(Row(0), "Reward"), "30");
    EXPECT_FALSE(Badge());
    EXPECT_EQ(UserDataService::GetCurrentTutorialStep(SceneTutorial::MainScene), 4);
    // A stage that was reached is paid directly, without asking for an advertisement.
    EXPECT_TRUE(rig_.controller->RewardedRequests().empty());

    // Closing the panel logs its checkpoint and brings the main track's step 5.
    Step();
    Click("HideButton");
    EXPECT_TRUE(TutotialManager::Instance()->tutShowing());
    EXPECT_EQ(TutotialManager::Instance()->CurrentStep()->step, 5);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"checkpoint_01_12", "checkpoint_01_13"}));
}

// ready puts an advertisement in the back-end, rewarded is how it ends, and paid is the expected
// outcome. Without a ready advertisement nothing is played, so rewarded has no effect there.
struct AdCase {
    const char* name;
    bool ready, rewarded;
    bool paid;
};

class DailyQuestAdCases : public DailyQuestTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(DailyQuestAdCases, AStageNotReachedCompletesForARewardedAdvertisement) {
    const AdCase& c = GetParam();
    // One saved minute and 60 saved seconds describe the same progress, so an unpaid case can
    // check that both stay as they were.
    SetSaved(QuestType::Online, 0, 1);
    UserDataService::SetDailyQuestTime(QuestType::Online, 60);
    Open({Quest(QuestType::Online, {5, 10}, {20, 40})});
    if (c.ready)
        rig_.backend->rewardedReady.insert(ads_testing::kRewardedUnit);
    const int gold = UserDataService::GetGold();

    TapClaim(Row(0));
    if (c.ready)
        rig_.backend->FinishRewarded(c.rewarded);
    StepSeconds(0.5);
    // The request is recorded in every case, even when no advertisement is ready. Only then does
    // the NoVideo panel open.
    EXPECT_EQ(rig_.controller->RewardedRequests(), std::vector<std::string>{"Clain_Daily_Quest"});
    EXPECT_EQ(UIManager::Instance()->UIActive(UIType::NoVideo), !c.ready);
    const DailyQuestProgress& saved = Saved(QuestType::Online);
    EXPECT_EQ(UserDataService::GetGold(), gold + (c.paid ? 20 : 0));
    EXPECT_EQ(saved.dailyProgress, c.paid ? 1 : 0);
    // A reward fills the stage up to its target: the count goes from 1 to 5 and the time from 60
    // to 5 * 60 = 300 seconds, so that minutes and seconds still agree. The stage then moves on
    // and the row reads "5/10". Without the reward, gold, stage, count and time all stay put.
    EXPECT_EQ(saved.currentProgress, c.paid ? 5 : 1);
    EXPECT_FLOAT_EQ(saved.time, c.paid ? 300.0f : 60.0f);
    EXPECT_EQ(Text(Row(0), "Progress"), c.paid ? "5/10" : "1/5");

    // A reward arriving for a stage that moved on pays nothing more.
    if (c.paid) {
        rig_.backend->FinishRewarded(true);
        StepSeconds(0.2);
        EXPECT_EQ(Saved(QuestType::Online).dailyProgress, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Advertisement, DailyQuestAdCases,
                         ::testing::Values(AdCase{"Paid", true, true, true},
                                           AdCase{"ClosedWithoutTheReward", true, false, false},
                                           AdCase{"NoAdvertisement", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyQuestTest, ClaimableRowsLeadThePanelAndTheBadgeFollowsThem) {
    SetSaved(QuestType::Login, 0, 1);
    SetSaved(QuestType::FeedCharacter, 0, 2);
    Open({Quest(QuestType::Login, {1}, {5}), Quest(QuestType::Online, {5}, {10}),
          Quest(QuestType::FeedCharacter, {2, 4}, {10, 20}),
          Quest(QuestType::StyleHair, {1}, {10})});
    EXPECT_TRUE(Badge());
    // Login (1 of 1) and FeedCharacter (2 of 2) are claimable and come first. Within the claimable
    // rows and within the rest, the order of the asset is kept.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Login", "FeedCharacter", "Online", "StyleHair"}));

    TapClaim(Row(0));  // the login's only stage: the row goes
    EXPECT_FALSE(Row(0).GetSceneObject().ActiveSelf());
    EXPECT_TRUE(Badge());
    EXPECT_EQ(Order(), (std::vector<std::string>{"FeedCharacter", "Online", "StyleHair"}));
    // FeedCharacter, third in the asset and so Row(2) although it now leads the panel. Its next
    // stage asks for 4 against a progress of 2, so nothing is left to claim.
    TapClaim(Row(2));
    EXPECT_FALSE(Badge());

    // Progress counted elsewhere reaches the panel through the event.
    UserDataService::UpdateQuestProgress(QuestType::StyleHair);
    DailyQuestEvent::UpdateUI();
    EXPECT_TRUE(Badge());
    EXPECT_EQ(Text(Row(3), "Progress"), "1/1");
    EXPECT_EQ(Order().front(), "StyleHair");
}

TEST_F(DailyQuestTest, OnlineMinutesCountEveryMinuteUntilPastTwentyFour) {
    SetSaved(QuestType::Online, 0, 22);
    // The seconds match the 22 saved minutes, so the next minute is due after 60 more seconds.
    UserDataService::SetDailyQuestTime(QuestType::Online, 22 * 60);
    Open({Quest(QuestType::Online, {23, 30}, {10, 20})});
    EXPECT_FALSE(Badge());
    // Together with the half second that Open runs, this stays just short of a full minute. The
    // next 1.5 seconds cross it.
    StepSeconds(59, 0.5f);
    EXPECT_EQ(Saved(QuestType::Online).currentProgress, 22);
    StepSeconds(1.5, 0.5f);
    EXPECT_EQ(Saved(QuestType::Online).currentProgress, 23);
    EXPECT_TRUE(Badge());  // the online row reached its target
    EXPECT_EQ(Text(Row(0), "Progress"), "23/23");
    // Two more minutes take the count from 23 through 24 to 25. Reaching 24 does not stop it yet,
    // only passing it does, and the three minutes after that add neither minutes nor seconds.
    StepSeconds(120, 0.5f);
    EXPECT_EQ(Saved(QuestType::Online).currentProgress, 25);  // past 24: the count stops
    StepSeconds(180, 0.5f);
    EXPECT_EQ(Saved(QuestType::Online).currentProgress, 25);
    EXPECT_FLOAT_EQ(Saved(QuestType::Online).time, 25 * 60);
}

// panel starts the visit through the event, scene through a PlayInBuildingQuest component in the
// building. Both may run for the same visit, and minutes is what the save must then hold.
struct VisitCase {
    const char* name;
    bool panel, scene;
    int minutes;
};

class DailyQuestVisitCases : public DailyQuestTest,
                             public ::testing::WithParamInterface<VisitCase> {};

TEST_P(DailyQuestVisitCases, AVisitsMinutesCountOnce) {
    const VisitCase& c = GetParam();
    // The map list gives the PlayInMap quest one row per building. With only "Home" in it there is
    // one row, whose title carries the building's name.
    Open({Quest(QuestType::PlayInMap, {2, 5}, {10, 20})}, {"Home"});
    ASSERT_EQ(panel_->Rows().size(), 1u);
    EXPECT_EQ(Text(Row(0), "Title"), "Play In Home 2 Mins");
    if (c.panel)
        DailyQuestEvent::StartPlayBuilding("Home");
    SceneObject* building = nullptr;
    if (c.scene) {
        building = Build(R"({"objects": [{"name": "Building", "components": [
            {"type": "PlayInBuildingQuest", "fields": {"_mapName": "Home"}}]}]})")
                       .front();
    }
    Step();
    // 150 seconds make two whole minutes with half a minute over. If both timers wrote to the
    // save, "ByBoth" would show about 300 seconds and 5 minutes.
    StepSeconds(150, 0.5f);
    // The exit button is clicked in every case, also when the panel timed nothing: in "ByNeither"
    // it must leave the save at 0. Destroying the building afterwards ends the visit for the
    // scene's own component.
    Click("ExitButton");
    if (building)
        engine::Destroy(building);
    Step();
    const DailyQuestProgress& saved = Saved(QuestType::PlayInMap, "Home");
    EXPECT_EQ(saved.currentProgress, c.minutes);
    // The tolerance of about a second leaves room for the single frames run before and after the
    // 150 seconds.
    EXPECT_NEAR(saved.time, c.minutes == 0 ? 0 : 150, 1.1);
    EXPECT_EQ(Text(Row(0), "Progress"), std::to_string(c.minutes) + "/2");
    EXPECT_EQ(Badge(), c.minutes >= 2);
}

INSTANTIATE_TEST_SUITE_P(Buildings, DailyQuestVisitCases,
                         ::testing::Values(VisitCase{"ByThePanel", true, false, 2},
                                           VisitCase{"ByTheBuildingScene", false, true, 2},
                                           VisitCase{"ByBoth", true, true, 2},
                                           VisitCase{"ByNeither", false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyQuestTest, AFaultyAssetNamesItsQuestAndMakesNoRowForIt) {
    Open({Quest(QuestType::Login, {1}, {5}), Quest(QuestType::Online, {5, 10}, {10}),
          Quest(QuestType::StyleHair, {1}, {10})},
         {"Home", "Salon"});
    // Only the faulty quest loses its row, and the remaining rows close up: StyleHair is third in
    // the asset but becomes Row(1).
    ASSERT_EQ(panel_->Rows().size(), 2u);
    EXPECT_EQ(Row(0).QuestInfor().questType, QuestType::Login);
    EXPECT_EQ(Row(1).QuestInfor().questType, QuestType::StyleHair);
    EXPECT_EQ(panel_->OnlineRow(), nullptr);
    // The whole list is compared, so an additional error, a missing one or another order fails the
    // test. Each missing building gets its own line.
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "DailyQuestSystem: the quest asset 'Test/Quests' gives Online fewer rewards "
                  "than targets; it has no row",
                  "DailyQuestSystem: the quest asset 'Test/Quests' has no PlayInMap quest for the "
                  "building 'Home'; it has no row",
                  "DailyQuestSystem: the quest asset 'Test/Quests' has no PlayInMap quest for the "
                  "building 'Salon'; it has no row"}));
    // Without the online row the minutes still count, and a second build changes nothing.
    StepSeconds(61, 0.5f);
    EXPECT_EQ(Saved(QuestType::Online).currentProgress, 1);
    panel_->InitQuest();
    EXPECT_EQ(panel_->Rows().size(), 2u);
}

}  // namespace
