// The town screen's building buttons: their first-frame looks, taps that unlock or enter, the
// idle clip's repeat, and the ambience: cars on waypoints, car groups sent out in turn and a
// picture cycling its sprites.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "foundation/game/GameManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/events/DailyQuestEvent.h"
#include "platform/events/EventBus.h"
#include "platform/media/Media.h"
#include "platform/ui/Ui.h"
#include "services/ads/ScriptedAds.h"
#include "services/framework/ads/NewMySimpleAdController.h"
#include "support/ShellTest.h"
#include "town/town/CarPatrolling.h"
#include "town/town/CarTurnManager.h"
#include "town/town/ChangeImagesOverTime.h"
#include "town/town/PlayUIAnimation.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using Orvik::Ads::ScenarioExample::NewMySimpleAdController;

// Replaces every %KEY% of text by its value.
std::string Fill(std::string text, const std::vector<std::pair<std::string, std::string>>& values) {
    // Each key is searched from the start of the text again after every replacement, so a value
    // that contained its own %KEY% would never let the loop end. The 2 covers the two percent
    // signs: for MAP, five characters are cut out.
    for (const auto& [key, value] : values)
        for (std::size_t at; (at = text.find("%" + key + "%")) != std::string::npos;)
            text.replace(at, key.size() + 2, value);
    return text;
}

// The scene text is JSON, so a flag has to go in as the word true or false, not as 1 or 0.
const char* Bool(bool value) {
    return value ? "true" : "false";
}

// One building button for "MapSalon" ("Salon" in quests) whose entry logs "click"; its own tint
// is (0.8, 0.6, 0.4), its badge, particles and label start hidden.
std::string ButtonScene(bool mapOpen, bool comingSoon, const std::string& mapName = "MapSalon") {
    // The numbers tie the parts together: _skeletonAnimation 2 is the component above it, 10 to 12
    // are the hidden children, and _event calls Check on component 80 of Probe. Probe is an object
    // of its own, so whoever rebuilds the scene must remove it as well as Salon.
    return Fill(R"({"objects": [
  {"name": "Probe", "components": [{"type": "TestCanvasInput", "id": 80}]},
  {"name": "Salon", "id": 1, "components": [
    {"type": "SkeletonAnimation2D", "id": 2, "fields": {"skeletonDataAsset": "Town/SalonBuilding",
      "color": {"r": 0.8, "g": 0.6, "b": 0.4, "a": 1}}},
    {"type": "PlayUIAnimation", "id": 3, "fields": {"_buttonMapName": "%MAP%",
      "_mapNameInQuest": "Salon", "_mapOpen": %OPEN%, "_skeletonAnimation": 2,
      "_timeOffsetPlayAnimation": 3, "_particleSystemObject": 10,
      "_event": [{"target": 80, "method": "Check"}], "_adsBtn": 11, "_comingSoon": %SOON%,
      "_comingSoonText": 12}}],
   "children": [{"name": "Particles", "id": 10, "active": false},
                {"name": "AdsBadge", "id": 11, "active": false},
                {"name": "ComingSoonLabel", "id": 12, "active": false}]}
]})",
                {{"MAP", mapName}, {"OPEN", Bool(mapOpen)}, {"SOON", Bool(comingSoon)}});
}

// Same figures as the colour in ButtonScene. A tint that is neither white nor grey shows that a
// locked button left its own colour alone.
const Color kOwnTint(0.8f, 0.6f, 0.4f, 1.0f);
const Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);

class TownButtonTest : public foundation_testing::ShellTest {
  protected:
    // Only StartPlayBuilding events are kept, by their quest name, so questMaps_ lists the
    // buildings entered in order. Other daily quest events pass through unrecorded.
    void SetUp() override {
        ShellTest::SetUp();
        quests_ =
            engine::EventBus<DailyQuestEvent>::Subscribe(this, [this](const DailyQuestEvent& e) {
                if (e.EventType == DailyQuestEventType::StartPlayBuilding)
                    questMaps_.push_back(e.mapName);
            });
    }
    // The manager has to exist before the Step, because the button settles its look in its first
    // frame. A manager added after Open, as in the second-tap test, leaves the button looking
    // locked.
    void Open(bool mapOpen, bool comingSoon, bool testMode = false) {
        if (testMode)
            Make("Manager")->AddComponent<GameManager>()->testMode = true;
        Build(ButtonScene(mapOpen, comingSoon));
        Step();
    }
    // Looked up anew on each call, since several tests destroy the scene and build it again. There
    // must be a Salon in the scene; the result is dereferenced unchecked.
    static PlayUIAnimation& Button() {
        return *FindObject("Salon")->GetComponent<PlayUIAnimation>();
    }
    static engine::SkeletonAnimation2D& Skeleton() {
        return *FindObject("Salon")->GetComponent<engine::SkeletonAnimation2D>();
    }
    // Reads the object's own switch, not its parents', and counts a missing object as hidden.
    static bool Shown(const char* name) {
        SceneObject* o = FindObject(name);
        return o && o->ActiveSelf();
    }
    static const std::vector<std::string>& Unlocked() { return UserData::Instance().unlockedMaps; }
    // Counted from the log, so the figure covers everything since the log was last cleared.
    int Clicks() const {
        auto lines = Lines(engine::LogLevel::Info);
        return static_cast<int>(std::count(lines.begin(), lines.end(), "click"));
    }
    // Started advertising; its rewarded unit holds one loaded ad when ready.
    ads_testing::AdsRig StartAds(bool ready) {
        ads_testing::AdsRig rig = ads_testing::AdsRig::Make(true);
        StepSeconds(0.5);  // consent, the back-end's start and the controller's start
        // Without this entry a request finds no ad to show, which is what the "no advertisement"
        // case needs.
        if (ready)
            rig.backend->rewardedReady.insert(ads_testing::kRewardedUnit);
        return rig;
    }

    engine::SubscriptionToken quests_;
    std::vector<std::string> questMaps_;
};

// The four flags are what the case sets up, and the rest is what the first frame must leave
// behind. "stored" means the unlock was saved before the button existed.
struct LookCase {
    const char* name;
    bool mapOpen, testMode, comingSoon, stored;
    Color tint;
    bool badge, particles, label;
    std::vector<std::string> unlocks;
};

TEST_F(TownButtonTest, FirstFrameLookAndStoredUnlocks) {
    const std::vector<std::string> none, salon = {"MapSalon"};
    // Coming soon decides tint, badge and label whatever else is set, but not the particles or the
    // unlock. Open from the start with coming soon gives grey, label and particles, and MapSalon
    // is still stored. A stored unlock under coming soon gives no particles.
    const std::vector<LookCase> cases = {
        {"locked", false, false, false, false, kOwnTint, true, false, false, none},
        {"open from the start", true, false, false, false, Color::White(), false, true, false,
         salon},
        {"test mode", false, true, false, false, Color::White(), false, true, false, salon},
        {"stored unlock", false, false, false, true, Color::White(), false, true, false, salon},
        {"coming soon", false, false, true, false, kGrey, false, false, true, none},
        {"coming soon, open from the start", true, false, true, false, kGrey, false, true, true,
         salon},
        {"coming soon in test mode", false, true, true, false, kGrey, false, true, true, salon},
        {"coming soon, stored unlock", false, false, true, true, kGrey, false, false, true, salon},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Manager exists only after a test mode case, hence the null check. Left in place it would
        // keep testMode on for the next case, and an old Salon could be found instead of the new
        // one.
        for (const char* name : {"Salon", "Probe", "Manager"})
            if (SceneObject* o = FindObject(name))
                engine::DestroyNow(o);
        // Forgets the unlocks of the case before. It has to come before SaveMapData, or the unlock
        // just stored would be dropped with the old data.
        UserData::SetInstance(nullptr);
        if (c.stored)
            UserDataService::SaveMapData("MapSalon");
        Open(c.mapOpen, c.comingSoon, c.testMode);
        EXPECT_EQ(Skeleton().GetColor(), c.tint);
        EXPECT_EQ(Shown("AdsBadge"), c.badge);
        EXPECT_EQ(Shown("Particles"), c.particles);
        EXPECT_EQ(Shown("ComingSoonLabel"), c.label);
        // No tap has happened yet, so a MapSalon that was not stored beforehand was written by the
        // button's own first frame.
        EXPECT_EQ(Unlocked(), c.unlocks);
    }
}

// "requests" lists the placements asked of the ad controller, "quests" the names published on
// entry, and "clicks" how often the scene's _event ran.
struct TapCase {
    const char* name;
    bool comingSoon, stored;
    int ad;  // 0: none ready, 1: watched to the reward, 2: closed early
    std::vector<std::string> requests;
    bool unlockedAfter;
    std::vector<std::string> quests;
    int clicks;
};

TEST_F(TownButtonTest, TapUnlocksForARewardOrEnters) {
    const std::vector<std::string> none, unlock = {"Unlock_Salon"}, salon = {"Salon"};
    // Placement and quest use the quest name "Salon", while the stored unlock uses "MapSalon".
    // Coming soon blocks both ways on: locked it asks for no ad although one is ready, and
    // unlocked it does not enter.
    const std::vector<TapCase> cases = {
        {"locked, no advertisement", false, false, 0, unlock, false, none, 0},
        {"locked, reward paid", false, false, 1, unlock, true, none, 0},
        {"locked, reward refused", false, false, 2, unlock, false, none, 0},
        {"open", false, true, 0, none, true, salon, 1},
        {"coming soon, locked", true, false, 1, none, false, none, 0},
        {"coming soon, unlocked", true, true, 0, none, true, none, 0},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The ad objects go too, so that StartAds sets up a fresh controller whose request list
        // starts empty.
        for (const char* name :
             {"Salon", "Probe", "NewMySimpleAdController", "AdsManager", "ConsentFlow"})
            if (SceneObject* o = FindObject(name))
                engine::DestroyNow(o);
        // Clicks() and Logged() read the whole log, so a line from an earlier case would count for
        // this one.
        log_->Clear();
        questMaps_.clear();
        UserData::SetInstance(nullptr);
        if (c.stored)
            UserDataService::SaveMapData("MapSalon");
        // Advertising is running before the button appears, so at the tap the ad is either loaded
        // or known to be missing.
        ads_testing::AdsRig rig = StartAds(c.ad != 0);
        Open(false, c.comingSoon);
        NewMySimpleAdController* ads = rig.controller;

        Button().LoadMap();
        // The locked coming soon case has an ad ready but must not request it, so there is no
        // showing ad to finish there.
        if (c.ad != 0 && !c.requests.empty())
            rig.backend->FinishRewarded(c.ad == 1);
        // The reward reaches the button through a queue, so the unlock can only be checked after a
        // frame.
        Step();
        EXPECT_EQ(ads->RewardedRequests(), c.requests);
        EXPECT_EQ(UserDataService::CheckMapUnlocked("MapSalon"), c.unlockedAfter);
        EXPECT_EQ(questMaps_, c.quests);
        EXPECT_EQ(Clicks(), c.clicks);
        // The load line must appear exactly when the entry event ran, in neither case without the
        // other.
        EXPECT_EQ(Logged(engine::LogLevel::Info, "Load map: MapSalon"), c.clicks == 1);
        if (!c.comingSoon && c.ad == 1)
            EXPECT_FALSE(Shown("AdsBadge"));  // opened by the reward; entering needs a tap
        if (c.ad == 0 && !c.requests.empty())
            EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                               "NewMySimpleAdController: no UIManager; NoVideo not shown"));
    }
}

TEST_F(TownButtonTest, AfterTheRewardASecondTapEnters) {
    Open(false, false);
    // Added after Open on purpose: had testMode been on in the first frame, the button would
    // already be open and the first tap would enter.
    Make("Manager")->AddComponent<GameManager>()->testMode = true;  // reward without an ad
    Button().LoadMap();
    EXPECT_FALSE(UserDataService::CheckMapUnlocked("MapSalon"));  // at the next drain
    Step();
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"MapSalon"});
    EXPECT_EQ(Skeleton().GetColor(), Color::White());
    // The reward opens the building but does not enter it; the entry event waits for a tap of its
    // own.
    EXPECT_EQ(Clicks(), 0);
    Button().LoadMap();
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(questMaps_, std::vector<std::string>{"Salon"});
}

TEST_F(TownButtonTest, ARewardForAButtonGoneMeanwhileIsStillStored) {
    Open(false, false);
    ads_testing::AdsRig rig = StartAds(true);
    Button().LoadMap();
    // The button goes while its ad is still running, and the Step completes the removal before the
    // reward arrives. The reward must therefore store the map name without needing the button.
    engine::Destroy(FindObject("Salon"));
    Step();
    rig.backend->FinishRewarded(true);
    Step();
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"MapSalon"});
}

// The second UnlockMap must not add a duplicate, which the comparison with a one-entry list would
// show.
TEST_F(TownButtonTest, UnlockMapStoresOnceAndIgnoresABlankName) {
    Open(false, false);
    Button().UnlockMap();
    Button().UnlockMap();
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"MapSalon"});
    EXPECT_FALSE(Shown("AdsBadge"));

    engine::DestroyNow(FindObject("Salon"));
    engine::DestroyNow(FindObject("Probe"));
    // mapOpen is true here, so a normal name would be unlocked in the first frame. User data is
    // kept from the first half, so a list still holding just MapSalon shows that neither that
    // frame nor UnlockMap stored the blank name.
    Build(ButtonScene(true, false, "  "));
    Step();
    Button().UnlockMap();
    EXPECT_EQ(Unlocked(), std::vector<std::string>{"MapSalon"});
    EXPECT_TRUE(Shown("AdsBadge"));  // "  " is never unlocked: the button stays locked
    EXPECT_EQ(Skeleton().GetColor(), kOwnTint);
}

// Game times at which the idle clip started on track 0.
class IdleClipTest : public TownButtonTest {
  protected:
    // The handler sits on the skeleton of the present button, so this must follow Open and be
    // repeated if the scene is rebuilt. Starts on other tracks or of other clips are ignored.
    void Record() {
        Skeleton().AnimationState().Start.Add([this](engine::TrackEntry& entry) {
            if (entry.trackIndex == 0 && entry.animationName == "idle")
                starts_.push_back(engine::Time::GameTime());
        });
    }
    std::vector<double> starts_;
};

// The whole seconds from `from` to the first start after it; -1 when it is not whole.
int WholeSecondsAfter(double from, double start) {
    double d = start - from;
    // Rounds to the nearest second and accepts 0.02 s of slack for the frame length. A gap of 2.01
    // gives 2, while 2.4 is 0.4 off and gives -1, which then fails the check for at least 1.
    int whole = static_cast<int>(std::lround(d));
    return std::abs(d - whole) < 0.02 ? whole : -1;
}

TEST_F(IdleClipTest, OneRepeatPerActivationFirstAfterAWholeOneToFourSeconds) {
    Open(true, false);
    Record();
    std::set<int> firsts;
    // One activation cannot show that the delay is drawn. If the four delays are equally likely,
    // eight equal draws happen once in 16384 runs.
    for (int cycle = 0; cycle < 8; ++cycle) {
        SCOPED_TRACE(cycle);
        starts_.clear();
        SceneObject* button = FindObject("Salon");
        // Several off/on switches in one frame still leave one repeat.
        for (int i = 0; i < 3; ++i) {
            button->SetActive(false);
            button->SetActive(true);
        }
        const double activated = engine::Time::GameTime();
        // Long enough for four starts at the longest delay: a first start at 4 s is followed by 7,
        // 10 and 13. A first start at 1 s gives five.
        StepSeconds(14);
        ASSERT_GE(starts_.size(), 4u);
        int first = WholeSecondsAfter(activated, starts_[0]);
        EXPECT_GE(first, 1);
        EXPECT_LE(first, 4);
        firsts.insert(first);
        // The gap is the scene's _timeOffsetPlayAnimation of 3. A second repeat left over from the
        // quick switching would put extra starts in between and shorten the gaps.
        for (std::size_t i = 1; i < starts_.size(); ++i)
            EXPECT_NEAR(starts_[i] - starts_[i - 1], 3.0, 0.02) << "start " << i;
        // The repeat comes from starting the clip anew, not from looping it.
        EXPECT_EQ(Skeleton().AnimationState().GetCurrent(0)->loop, false);
    }
    EXPECT_GT(firsts.size(), 1u);  // drawn, not fixed
    starts_.clear();
    // Ten seconds exceed the longest first delay plus two gaps, so a repeat that survived the
    // switch-off would be recorded.
    FindObject("Salon")->SetActive(false);
    StepSeconds(10);
    EXPECT_TRUE(starts_.empty());
}

TEST_F(IdleClipTest, AComingSoonBuildingNeverPlaysIt) {
    Open(false, true);
    Record();
    // Record was attached after the first frame, so the button is switched off and on to give a
    // possible repeat its full start under observation.
    FindObject("Salon")->SetActive(false);
    FindObject("Salon")->SetActive(true);
    StepSeconds(12);
    EXPECT_TRUE(starts_.empty());
}

// A route of four waypoints and a car that swaps its sprite arriving at 2 and turns at 1 and 3.
std::string CarScene(const std::string& waypoints) {
    // The car starts inactive, so the test picks the moment its clock begins. Its yaw of 30 is
    // deliberately not zero, so going back to the starting angle can be told from a reset to zero.
    return Fill(R"({"objects": [
  {"name": "Route", "id": 1, "children": [%WAYPOINTS%]},
  {"name": "Car", "id": 5, "active": false, "transform": {"euler": {"x": 0, "y": 30, "z": 0}},
   "components": [
    {"type": "Image", "id": 6, "fields": {"sprite": "Town/CarRedSide"}},
    {"type": "CarPatrolling", "fields": {"_wayPointParent": 1, "_carSpriteUp": "Town/CarRedUp",
      "_carSpriteDown": "Town/CarRedSide", "_carImage": 6, "_time": 1, "_timeStartRun": 0.5,
      "_wayChangeSpite": [2], "_wayTurnAngle": [1, 3]}}]}
]})",
                {{"WAYPOINTS", waypoints}});
}

// Each leg takes _time, 1 s, whatever its length: the 100 units from P0 to P1 and the 50 from P1
// to P2 both last one second.
const char* kFourWaypoints = R"(
    {"name": "P0", "transform": {"position": {"x": 0, "y": 0, "z": 0}}},
    {"name": "P1", "transform": {"position": {"x": 100, "y": 0, "z": 0}}},
    {"name": "P2", "transform": {"position": {"x": 100, "y": 50, "z": 0}}},
    {"name": "P3", "transform": {"position": {"x": 0, "y": 50, "z": 0}}})";

class CarTest : public foundation_testing::ShellTest {
  protected:
    // The scene gets a frame with the car still off, and times are then counted from its
    // activation.
    void Open(const std::string& waypoints) {
        Build(CarScene(waypoints));
        Step();
        car_ = FindObject("Car");
        car_->SetActive(true);
        activated_ = engine::Time::GameTime();
    }
    // Runs until `seconds` after the car was activated.
    void RunTo(double seconds) { StepSeconds(activated_ + seconds - engine::Time::GameTime()); }
    CarPatrolling& Car() const { return *car_->GetComponent<CarPatrolling>(); }
    std::string SpriteName() const { return car_->GetComponent<engine::Image>()->SpriteName(); }
    Vector3 Position() const { return car_->GetTransform().Position(); }
    float Yaw() const { return car_->GetTransform().LocalEulerAngles().y; }
    // On the 100-unit legs the car covers 2 units in 0.02 s, so this allows about a frame of
    // drift. z is not compared.
    static void ExpectNear(Vector3 actual, Vector3 expected) {
        EXPECT_NEAR(actual.x, expected.x, 2.0f);
        EXPECT_NEAR(actual.y, expected.y, 2.0f);
    }

    SceneObject* car_ = nullptr;
    double activated_ = 0;
};

// With the start at 0.5 s the legs run from 0.5 to 1.5, 1.5 to 2.5 and 2.5 to 3.5, so the whole
// seconds fall in the middle of a leg. CurrentWayPoint is the index the car is heading for, not
// the one it left.
TEST_F(CarTest, DrivesItsLegsSwapsAndTurnsAtTheListedIndicesThenParks) {
    Open(kFourWaypoints);
    RunTo(0.45);
    EXPECT_EQ(Car().CurrentWayPoint(), 0);  // waiting for its start
    RunTo(1.0);                             // half of the first leg
    ExpectNear(Position(), Vector3(50, 0, 0));
    EXPECT_EQ(Car().CurrentWayPoint(), 1);
    EXPECT_EQ(SpriteName(), "Town/CarRedSide");
    // A turn adds half a circle: 30 + 180 = 210. The second one, for index 3, gives 390, which
    // reads as 30 again.
    EXPECT_NEAR(Yaw(), 210.0f, 0.1f);  // turned heading for 1
    RunTo(2.0);
    ExpectNear(Position(), Vector3(100, 25, 0));
    EXPECT_EQ(Car().CurrentWayPoint(), 2);
    EXPECT_EQ(SpriteName(), "Town/CarRedUp");  // swapped heading for 2
    EXPECT_NEAR(Yaw(), 210.0f, 0.1f);
    RunTo(3.0);
    ExpectNear(Position(), Vector3(50, 50, 0));
    EXPECT_EQ(Car().CurrentWayPoint(), 3);
    EXPECT_NEAR(Yaw(), 30.0f, 0.1f);  // turned again heading for 3
    EXPECT_TRUE(car_->ActiveSelf());
    RunTo(3.6);  // arrived at the last waypoint: hidden and parked at the start
    EXPECT_FALSE(car_->ActiveSelf());
    EXPECT_EQ(Car().CurrentWayPoint(), 0);
    ExpectNear(Position(), Vector3(0, 0, 0));
    EXPECT_EQ(SpriteName(), "Town/CarRedSide");
    EXPECT_NEAR(Yaw(), 30.0f, 0.1f);

    car_->SetActive(true);  // a second activation drives the route again
    activated_ = engine::Time::GameTime();
    RunTo(1.0);
    ExpectNear(Position(), Vector3(50, 0, 0));
    EXPECT_NEAR(Yaw(), 210.0f, 0.1f);
    EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(CarTest, SwitchedOffMidLegItParksAndItsLegNeverRuns) {
    Open(kFourWaypoints);
    // Halfway along the second leg the position, sprite, yaw and index all differ from their
    // starting values, so each check after the switch-off proves a reset.
    RunTo(2.0);
    car_->SetActive(false);
    EXPECT_EQ(Car().CurrentWayPoint(), 0);
    ExpectNear(Position(), Vector3(0, 0, 0));
    EXPECT_EQ(SpriteName(), "Town/CarRedSide");
    EXPECT_NEAR(Yaw(), 30.0f, 0.1f);
    // The steps add up to 3.5 s, more than the 1.5 s of route that was left. Checking between them
    // catches a leg that keeps running even if it would park the car again at its end.
    for (int i = 0; i < 5; ++i) {  // nothing moves it while it is off
        StepSeconds(0.7);
        ExpectNear(Position(), Vector3(0, 0, 0));
        EXPECT_EQ(Car().CurrentWayPoint(), 0);
    }

    car_->SetActive(true);  // switched off while waiting for its start: the start never comes
    StepSeconds(0.3);
    car_->SetActive(false);
    StepSeconds(3);
    EXPECT_EQ(Car().CurrentWayPoint(), 0);
    ExpectNear(Position(), Vector3(0, 0, 0));
    EXPECT_FALSE(car_->ActiveSelf());
}

// There is no index 1 to head for, so when the start delay of 0.5 s is over the route is already
// finished and the car hides at its only waypoint.
TEST_F(CarTest, WithOneWaypointItHidesAtItsFirstLeg) {
    Open(R"({"name": "P0", "transform": {"position": {"x": 7, "y": 8, "z": 0}}})");
    RunTo(0.45);
    EXPECT_TRUE(car_->ActiveSelf());
    RunTo(0.55);
    EXPECT_FALSE(car_->ActiveSelf());
    ExpectNear(Position(), Vector3(7, 8, 0));
}

TEST_F(CarTest, WithoutWaypointsItReportsTheFieldAndDoesNothing) {
    Open("");
    RunTo(3);
    // Comparing the whole list also shows that the error is reported once in the 3 s, not on each
    // frame.
    EXPECT_EQ(
        Lines(engine::LogLevel::Error),
        std::vector<std::string>{"CarPatrolling: 'Car' has no waypoints under _wayPointParent"});
    EXPECT_TRUE(car_->ActiveSelf());
    ExpectNear(Position(), Vector3(0, 0, 0));
}

class CarTurnTest : public foundation_testing::ShellTest {
  protected:
    // Three groups: {A}, {B, C}, {D}; the cars start hidden.
    void Open(bool randomize, bool empty = false) {
        Build(Fill(R"({"objects": [
  {"name": "A", "id": 1, "active": false}, {"name": "B", "id": 2, "active": false},
  {"name": "C", "id": 3, "active": false}, {"name": "D", "id": 4, "active": false},
  {"name": "Manager", "components": [{"type": "CarTurnManager", "fields": {
    "_parentCarTurn": %GROUPS%, "_randomizeTurns": %RANDOM%}}]}
]})",
                   {{"GROUPS", empty ? "[]" : R"([{"carTransform": [1]}, {"carTransform": [2, 3]},
                                           {"carTransform": [4]}])"},
                    {"RANDOM", Bool(randomize)}}));
        // Taken without stepping a frame, because the manager's first second counts from the
        // build.
        started_ = engine::Time::GameTime();
    }
    void RunTo(double seconds) { StepSeconds(started_ + seconds - engine::Time::GameTime()); }
    // Joins the names in a fixed order, so "BC" means both cars of the second group are out and no
    // other.
    static std::string Shown() {
        std::string out;
        for (const char* name : {"A", "B", "C", "D"})
            if (FindObject(name)->ActiveSelf())
                out += name;
        return out;
    }
    // These plain objects never hide by themselves as a patrolling car does at the end of its
    // route. Without this, A would still be listed when B and C are sent out.
    static void HideAll() {
        for (const char* name : {"A", "B", "C", "D"})
            FindObject(name)->SetActive(false);
    }
    static CarTurnManager& Manager() {
        return *FindObject("Manager")->GetComponent<CarTurnManager>();
    }
    double started_ = 0;
};

// Turns fall at 1, 6, 11 and 16 s, and the fourth wraps from the last group back to the first.
TEST_F(CarTurnTest, SendsTheGroupsOutInTurn) {
    Open(false);
    RunTo(0.95);
    EXPECT_EQ(Shown(), "");
    RunTo(1.05);  // first turn after 1 s
    EXPECT_EQ(Shown(), "A");
    RunTo(5.95);
    EXPECT_EQ(Shown(), "A");
    HideAll();
    RunTo(6.05);  // then every 5 s
    EXPECT_EQ(Shown(), "BC");
    HideAll();
    RunTo(11.05);
    EXPECT_EQ(Shown(), "D");
    HideAll();
    RunTo(16.05);  // and round again
    EXPECT_EQ(Shown(), "A");
    FindObject("Manager")->SetActive(false);  // the repeat stops with the manager
    HideAll();
    // Turns at 21 and 26 s would fall in this stretch if the repeat were still running.
    RunTo(30);
    EXPECT_EQ(Shown(), "");
}

TEST_F(CarTurnTest, ARandomStartDrawsTheFirstGroup) {
    std::set<int> firsts;
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        for (const char* name : {"A", "B", "C", "D", "Manager"})
            if (SceneObject* o = FindObject(name))
                engine::DestroyNow(o);
        Open(true);
        // Read before the first turn, the index names the group about to go. Sending it moves the
        // index on, so a start at 2 leaves it at 0.
        const int first = Manager().CurrentCarTurnIndex();
        // The index picks from a three-entry list below, so a bad value must end the test here.
        ASSERT_GE(first, 0);
        ASSERT_LT(first, 3);
        firsts.insert(first);
        RunTo(1.05);
        EXPECT_EQ(Shown(), (std::vector<std::string>{"A", "BC", "D"}[first]));
        EXPECT_EQ(Manager().CurrentCarTurnIndex(), (first + 1) % 3);
    }
    EXPECT_GT(firsts.size(), 1u);
}

// The random start is on as well, so drawing from no groups at all must cause no trouble. The
// manager stays on until its first turn at 1 s.
TEST_F(CarTurnTest, AnEmptyListSwitchesTheManagerOffAtItsFirstTurn) {
    Open(true, true);
    RunTo(0.95);
    EXPECT_TRUE(FindObject("Manager")->ActiveSelf());
    RunTo(1.05);
    EXPECT_FALSE(FindObject("Manager")->ActiveSelf());
}

class ImageCycleTest : public foundation_testing::ShellTest {
  protected:
    // Town/Sparkle is not one of the billboards, so a picture that never changed is recognisable.
    void Open(bool next, bool previous, const std::string& sprites) {
        Build(Fill(R"({"objects": [{"name": "Billboard", "components": [
  {"type": "Image", "id": 1, "fields": {"sprite": "Town/Sparkle"}},
  {"type": "ChangeImagesOverTime", "fields": {"_listObjects": %SPRITES%, "_isNext": %NEXT%,
    "_isPrevious": %PREVIOUS%, "_image": 1}}]}]})",
                   {{"SPRITES", sprites}, {"NEXT", Bool(next)}, {"PREVIOUS", Bool(previous)}}));
        Step();
    }
    static std::string Sprite() {
        return FindObject("Billboard")->GetComponent<engine::Image>()->SpriteName();
    }
    // The sprite shown after each of the next n periods of 5 s.
    std::vector<std::string> Changes(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            StepSeconds(5);
            out.push_back(Sprite());
        }
        return out;
    }
};

const char* kThreeBillboards = R"(["Town/Billboard0", "Town/Billboard1", "Town/Billboard2"])";

// The position starts at 0 and moves before it shows, so the first step back wraps from 0 to 2.
TEST_F(ImageCycleTest, BackwardsItShowsTwoOneZeroTwo) {
    Open(false, true, kThreeBillboards);
    StepSeconds(4.9);
    EXPECT_EQ(Sprite(), "Town/Sparkle");  // the scene's sprite until the first change
    StepSeconds(0.1);
    EXPECT_EQ(Sprite(), "Town/Billboard2");
    EXPECT_EQ(Changes(3),
              (std::vector<std::string>{"Town/Billboard1", "Town/Billboard0", "Town/Billboard2"}));
}

TEST_F(ImageCycleTest, ForwardsOrNeverAndAnEmptyListReported) {
    // Moving before showing also holds forwards: the first picture is Billboard1, and Billboard0
    // comes only after the wrap.
    Open(true, true, kThreeBillboards);  // forwards wins
    EXPECT_EQ(Changes(4), (std::vector<std::string>{"Town/Billboard1", "Town/Billboard2",
                                                    "Town/Billboard0", "Town/Billboard1"}));
    engine::DestroyNow(FindObject("Billboard"));
    Open(false, false, kThreeBillboards);
    EXPECT_EQ(Changes(2), (std::vector<std::string>{"Town/Sparkle", "Town/Sparkle"}));
    engine::DestroyNow(FindObject("Billboard"));
    // Two periods pass but a single error is expected, so the empty list is reported once and not
    // at each change.
    Open(true, false, "[]");
    EXPECT_EQ(Changes(2), (std::vector<std::string>{"Town/Sparkle", "Town/Sparkle"}));
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              std::vector<std::string>{"ChangeImagesOverTime: 'Billboard' has no _listObjects"});
}

}  // namespace
