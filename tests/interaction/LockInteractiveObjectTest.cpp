// Locks: set-up at the first frame, opening for gold and by a rewarded advertisement, and what
// a closed lock does to its object's taps.

#include <gtest/gtest.h>

#include "InteractionTest.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/analytics/ComprehensiveService.h"
#include "services/ads/ScriptedAds.h"
#include "services/framework/ads/NewMySimpleAdController.h"

using namespace interaction_testing;
using Orvik::Ads::ScenarioExample::NewMySimpleAdController;

namespace {

// A chest with one tap action and a lock; the overlay starts active with both badges active, so
// a set-up that leaves it alone is visible. %UNLOCK% and %CHAR% are filled in per test.
std::string ChestScene(const std::string& unlockBy, bool isCharacter = false) {
    // The lock's id is 7 and its price 25, while the price label starts as "?". A label that still
    // reads "?" therefore shows that set-up did not write it.
    std::string scene = R"({"objects": [
  {"name": "Analytics", "components": [{"type": "ComprehensiveService"}]},
  {"name": "Chest", "id": 1, "components": [
    {"type": "InteractiveObjects", "fields": {"_interactiveAction": 3, "_lockInteractiveObject": 5}},
    {"type": "InteractiveAction", "id": 3, "fields": {"_actionClicks": [4]}},
    {"type": "RecClick", "id": 4, "fields": {"_label": "C"}},
    {"type": "LockInteractiveObject", "id": 5, "fields": {"_isCharacter": %CHAR%, "_lockID": 7,
       "_unlockBy": "%UNLOCK%", "_price": 25, "_canvas": 10, "_goldUnlockBtn": 11,
       "_adsUnlockBtn": 12, "_priceTxt": 13}}],
   "children": [{"name": "Canvas", "id": 10, "children": [
       {"name": "Gold", "id": 11}, {"name": "Ads", "id": 12},
       {"name": "Price", "components": [{"type": "Text", "id": 13, "fields": {"text": "?"}}]}]}]}
]})";
    // The lengths 8 and 6 must match the placeholders themselves. Each placeholder occurs once,
    // since just the first match is replaced; if one were dropped from the scene, find would
    // return npos and replace would throw std::out_of_range.
    scene.replace(scene.find("%UNLOCK%"), 8, unlockBy);
    scene.replace(scene.find("%CHAR%"), 6, isCharacter ? "true" : "false");
    return scene;
}

// Drives a chest through taps and frames and reads the result from the lock, the overlay, the user
// record and the journal. The chest scene holds no GameManager, so a test that wants test mode
// adds one itself.
class LockTest : public InteractionTest {
  protected:
    // The single step is the frame in which the lock sets itself up. Whatever set-up should see,
    // such as saved ids or a manager in test mode, must be in place before this call.
    void Open(const std::string& unlockBy, bool isCharacter = false) {
        Build(ChestScene(unlockBy, isCharacter));
        Step();
    }
    // Looks the chest up by name at each call and dereferences the result, so it may not be used
    // once the chest is destroyed.
    static LockInteractiveObject& Lock() {
        return *FindObject("Chest")->GetComponent<LockInteractiveObject>();
    }
    static bool Active(const char* name) { return FindObject(name)->ActiveSelf(); }
    static std::string PriceText() {
        return FindObject("Price")->GetComponent<engine::Text>()->GetText();
    }
    static const std::vector<int>& Opened() { return UserData::Instance().itemInBuilding; }
    // Started advertising whose rewarded unit holds one loaded ad.
    ads_testing::AdsRig ReadyRewardedAd() {
        // The rig goes back to the caller because the test ends the ad through its backend. The
        // unit is made ready once, so one showing uses it up and a second request finds no ad.
        ads_testing::AdsRig rig = ads_testing::AdsRig::Make(true);
        StepSeconds(0.5);  // consent, the back-end's start and the controller's start
        rig.backend->rewardedReady.insert(ads_testing::kRewardedUnit);
        return rig;
    }
};

// One lock configuration and what the first frame must leave behind. The flags canvas, gold and
// ads are the active states of the overlay and its two badges, which start true; price is the
// label's text.
struct SetupCase {
    const char* name;
    const char* unlockBy;
    bool isCharacter;
    bool savedOpen;  // the record lists the lock's id (twice: membership is all that counts)
    bool unlocked;
    bool canvas, gold, ads;
    const char* price;
};

TEST_F(LockTest, FirstFrameSetUp) {
    // The first three rows get the price written even where no gold is asked for. In the last two
    // the flags stay true and the label stays "?", which is how an untouched overlay looks.
    const std::vector<SetupCase> cases = {
        {"gold", "Gold", false, false, false, true, true, false, "25"},
        {"ads", "Ads", false, false, false, true, false, true, "25"},
        {"free", "Free", false, false, true, false, false, false, "25"},
        {"saved open: overlay untouched", "Gold", false, true, true, true, true, true, "?"},
        {"character lock: nothing", "Ads", true, false, false, true, true, true, "?"},
    };
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the record of the previous case; otherwise the ids 3, 7, 7 of the saved-open row
        // would still be listed for the character row.
        UserData::SetInstance(nullptr);
        if (c.savedOpen)
            UserData::Instance().itemInBuilding = {3, 7, 7};
        // Null on the first pass. Later the old chest has to be gone before the next one is built,
        // because Lock, Active and PriceText find objects by name and could pick up the old ones.
        engine::SceneObject* chest = FindObject("Chest");
        if (chest)
            engine::DestroyNow(chest);
        Open(c.unlockBy, c.isCharacter);
        EXPECT_EQ(Lock().unlocked, c.unlocked);
        EXPECT_EQ(FindObject("Chest")->GetComponent<InteractiveObjects>()->Unlocked(), c.unlocked);
        EXPECT_EQ(Active("Canvas"), c.canvas);
        EXPECT_EQ(Active("Gold"), c.gold);
        EXPECT_EQ(Active("Ads"), c.ads);
        EXPECT_EQ(PriceText(), c.price);
    }
}

TEST_F(LockTest, TestModeOpensEveryBuildingLock) {
    // The manager must exist with testMode on before Open, as the lock sets itself up in Open's
    // frame. The kind is Ads and no id is saved, so nothing but test mode can account for the open
    // lock.
    Make("Manager")->AddComponent<GameManager>()->testMode = true;
    Open("Ads");
    EXPECT_TRUE(Lock().unlocked);
    EXPECT_TRUE(Active("Canvas"));  // left as the scene has it
}

TEST_F(LockTest, GoldTapOpensAndSavesWithoutAnalyticsAndTheNextTapRunsTheActions) {
    // 30 gold against a price of 25 leaves the 5 checked below.
    UserData::Instance().gold = 30;
    Open("Gold");
    Obj("Chest").ClickEvent();
    EXPECT_TRUE(g_journal.empty());  // the unlocking tap runs no tap action
    EXPECT_TRUE(Lock().unlocked);
    EXPECT_FALSE(Active("Canvas"));
    EXPECT_EQ(UserDataService::GetGold(), 5);
    EXPECT_EQ(Opened(), std::vector<int>{7});
    EXPECT_TRUE(EventNames().empty());
    Obj("Chest").ClickEvent();
    EXPECT_EQ(g_journal, std::vector<std::string>{"C:click"});
}

TEST_F(LockTest, ShortOfGoldTheLockStaysClosedAndTheGoldPanelIsAsked) {
    // One short of the price of 25, so the purchase has to fail by the smallest amount.
    UserData::Instance().gold = 24;
    Open("Gold");
    Obj("Chest").ClickEvent();
    EXPECT_FALSE(Lock().unlocked);
    EXPECT_TRUE(Active("Canvas"));
    EXPECT_EQ(UserDataService::GetGold(), 24);
    EXPECT_TRUE(Opened().empty());
    // The scene has no UIManager, so the request for the panel shows up as this warning.
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "UserDataService: no UIManager; WatchAdClaimGold not shown"));
}

TEST_F(LockTest, RewardedAdOpensAfterTheRewardAndSendsTheUnlockEvent) {
    Open("Ads");
    // Set after Open because the ComprehensiveService is part of the scene it builds. The name
    // goes into the ad request, Unlock_Item_In_MapHome, and into the placement, MapHome_7, whose 7
    // is the lock's id.
    ComprehensiveService::Instance()->currentBuildingName = "MapHome";
    ads_testing::AdsRig rig = ReadyRewardedAd();
    NewMySimpleAdController* ads = NewMySimpleAdController::Instance();

    Obj("Chest").ClickEvent();
    EXPECT_EQ(ads->RewardedRequests(), std::vector<std::string>{"Unlock_Item_In_MapHome"});
    EXPECT_FALSE(Lock().unlocked);  // not before the reward
    rig.backend->FinishRewarded(true);
    // The grant waits in the main-thread queue until a frame drains it, so the open lock is
    // checked after this step.
    Step();
    EXPECT_TRUE(Lock().unlocked);
    EXPECT_FALSE(Active("Canvas"));
    EXPECT_EQ(Opened(), std::vector<int>{7});
    EXPECT_EQ(Placements(), std::vector<std::string>{"unlock_item_in_building:MapHome_7"});
    EXPECT_TRUE(g_journal.empty());
}

TEST_F(LockTest, RewardedAdWithoutRewardOrWithoutAdLeavesTheLockClosed) {
    Open("Ads");
    ads_testing::AdsRig rig = ReadyRewardedAd();
    NewMySimpleAdController* ads = NewMySimpleAdController::Instance();
    Obj("Chest").ClickEvent();
    Step();
    rig.backend->FinishRewarded(false);  // closed early
    Step();
    EXPECT_FALSE(Lock().unlocked);

    Obj("Chest").ClickEvent();  // no advertisement ready
    Step();
    EXPECT_FALSE(Lock().unlocked);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "NewMySimpleAdController: no UIManager; NoVideo not shown"));
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(EventNames().empty());
    // Both taps count as requests, the second one too although no ad could be shown for it.
    EXPECT_EQ(ads->RewardedRequests().size(), 2u);
}

TEST_F(LockTest, RewardKeptWhenTheObjectDiedDuringTheAd) {
    Open("Ads");
    ComprehensiveService::Instance()->currentBuildingName = "MapHome";
    ads_testing::AdsRig rig = ReadyRewardedAd();
    Obj("Chest").ClickEvent();
    // The step after this completes the destruction while the ad is still showing, so the reward
    // arrives with no chest or lock left. Saving id 7 and sending the event must therefore not
    // depend on the object being alive.
    engine::Destroy(FindObject("Chest"));
    Step();
    rig.backend->FinishRewarded(true);
    Step();
    EXPECT_EQ(Opened(), std::vector<int>{7});
    EXPECT_EQ(Placements(), std::vector<std::string>{"unlock_item_in_building:MapHome_7"});
}

TEST_F(LockTest, TestModeGrantsTheRewardAtTheNextDrain) {
    Open("Free");
    // Added after set-up, which has already opened the free lock and hidden its overlay. No ad rig
    // is made here: with test mode on, the tap queues the grant without an ad and the next step
    // delivers it.
    Make("Manager")->AddComponent<GameManager>()->testMode = true;
    Lock().SetUnlockBy(UnlockBy::Ads);  // closes the free lock again
    EXPECT_FALSE(Lock().unlocked);
    EXPECT_TRUE(Active("Canvas"));
    EXPECT_TRUE(Active("Ads"));
    Obj("Chest").ClickEvent();
    EXPECT_FALSE(Lock().unlocked);
    Step();
    EXPECT_TRUE(Lock().unlocked);
}

// First-frame set-up leaves a character lock alone, so this one is still closed at the start.
// Opening it hides the overlay as for a building lock, yet id 7 does not enter itemInBuilding.
TEST_F(LockTest, CharacterUnlockSavesNothing) {
    Open("Ads", true);
    Lock().UnlockAcharacter();
    EXPECT_TRUE(Lock().unlocked);
    EXPECT_FALSE(Active("Canvas"));
    EXPECT_TRUE(Opened().empty());
    // A character lock that was never set up is Free but closed: a tap opens it without gold.
    Lock().unlocked = false;
    // No _unlockBy is given and no canvas, badge or price label is linked, so the tap also has to
    // work with those references empty.
    Build(R"({"objects": [{"name": "Preset", "components": [
      {"type": "InteractiveObjects", "fields": {"_interactiveAction": 2, "_lockInteractiveObject": 3}},
      {"type": "InteractiveAction", "id": 2},
      {"type": "LockInteractiveObject", "id": 3, "fields": {"_isCharacter": true, "_lockID": 4,
         "_price": 6}}]}]})");
    Step();
    // With a price of 6 and no gold, a tap handled as a purchase would fail and log the gold-panel
    // warning, which the last check rules out.
    UserData::Instance().gold = 0;
    Obj("Preset").ClickEvent();
    EXPECT_EQ(UserDataService::GetGold(), 0);
    EXPECT_TRUE(Obj("Preset").Unlocked());
    EXPECT_TRUE(Opened().empty());
    EXPECT_FALSE(Logged(engine::LogLevel::Warning,
                        "UserDataService: no UIManager; WatchAdClaimGold not shown"));
}

}  // namespace
