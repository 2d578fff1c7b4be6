// Feeding through the release: a met request, the hearts after the eating clip, the end of a meal
// and of a drink, the food's edibility switch, and the feed conversion's logs and placement.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReleaseTest.h"
#include "foundation/game/UserDataService.h"
#include "interaction/consume/Food.h"
#include "interaction/consume/FoodAction.h"
#include "interaction/drag/Drag_ShowPoint.h"
#include "interaction/orther/O_ToggleObject.h"

namespace characters_testing {
namespace {

// Ids are derived from base: for 8000 the Food is 8010, its toggle 8011 and the collider it refers
// to 8001. Bases must therefore lie far enough apart for two kits not to share an id.
std::string FoodKit(const std::string& name, int base, bool water) {
    return ItemKit(name, base, 40, R"("_food": )" + std::to_string(base + 10),
                   R"(, {"type": "Food", "id": )" + std::to_string(base + 10) +
                       R"(, "fields": {"_isWater": )" + (water ? "true" : "false") +
                       R"(, "_toggleObject": )" + std::to_string(base + 11) + R"(,
                       "_colliders": [)" +
                       std::to_string(base + 1) + R"(],
                       "_targetAnim": {"dicts": [{"Key": "Stand", "Value": {"animName": "Eat",
                           "clipInfor": "Test/EatRight"}}]}}},
                     {"type": "O_ToggleObject", "id": )" +
                       std::to_string(base + 11) + "}");
}

class FeedingTest : public ReleaseTest {
  protected:
    /// The world with a juice and a cookie; the character asks for request after its first draw.
    void BuildWithRequest(const char* request) {
        // A JSON list with a single kind, which leaves the draw no other choice. It is set before
        // the world is built.
        requestKinds_ = std::string(R"([")") + request + R"("])";
        BuildRelease({FoodKit("Juice", 8000, true), FoodKit("Cookie", 8100, false)});
        StepSeconds(0.6);
        // A failed ASSERT returns from this helper only; the calling test still runs on.
        ASSERT_TRUE(Character("Kid").isRequesting());
    }
    static Food& FoodOf(const std::string& name) { return *Require(name)->GetComponent<Food>(); }
    static bool Hearts() { return Rig("Kid").heartParticle()->IsPlaying(); }
    // Progress is a running count, so tests read it before the action and compare the difference.
    static int Quest(QuestType quest) {
        return UserDataService::GetDailyQuestProgress(quest)->currentProgress;
    }
};

TEST_F(FeedingTest, ADrinkForADrinkRequestMeetsItOnceAndPlaysTheEatingClipInItsHand) {
    BuildWithRequest("Drink");
    const int gold = UserDataService::GetGold();
    // Listening starts before the release, because the PlayAnim event is expected during it.
    Recorder<CharacterAnimationEvent> events;
    Release("Juice", "", "", "HeadTarget");
    EXPECT_EQ(UserDataService::GetGold(), gold + 1);
    EXPECT_FALSE(Character("Kid").isRequesting());
    EXPECT_EQ(Character("Kid").food().Get(), &FoodOf("Juice"));
    EXPECT_EQ(FoodOf("Juice").handType(), HandType::Right);
    // Each PlayAnim is noted by its clip name, with "+item" added only if the event carries this
    // very juice. Comparing the whole list also catches a clip that is played twice.
    std::vector<std::string> kinds;
    for (const CharacterAnimationEvent& e : events.got)
        if (e.EventType == CharacterAnimationEventType::PlayAnim)
            kinds.push_back(e.animName + (e.dropItem.Get() == &Item("Juice") ? "+item" : ""));
    EXPECT_EQ(kinds, std::vector<std::string>{"Eat+item"});
    EXPECT_FALSE(Require("Juice")->GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_EQ(HeldIn(HandType::Right), "Juice");
}

TEST_F(FeedingTest, HeartsFollowTheEatingClipsLengthInRealTime) {
    BuildWithRequest("Drink");  // a cookie meets nothing: only the clip's hearts show
    // At a quarter of normal speed, a 1 s clip timed on the scaled clock would take 4 s of real
    // time. Hearts absent at 0.9 s and present at 1.1 s show that the scale is not applied.
    engine::Time::SetTimeScale(0.25f);
    Release("Cookie", "", "", "HeadTarget");
    EXPECT_FALSE(Hearts());
    StepSeconds(0.9);
    EXPECT_FALSE(Hearts());
    StepSeconds(0.2);  // the Stand controller's Eat clip lasts 1 s
    EXPECT_TRUE(Hearts());
    // The time scale is shared by all tests in the process, so it is put back. The checks above
    // are EXPECTs, which let a failing run still reach this line.
    engine::Time::SetTimeScale(1);
}

TEST_F(FeedingTest, TheEndOfAMealHidesFoodInTheClipsHandAndADrinkStays) {
    struct Case {
        const char* item;
        bool hidden;
        bool toggledBack;  // the toggle reaction played at the start of the meal is stopped
        QuestType quest;
    };
    // The cookie is hidden, its hand is reported as Right and its toggle stays on. The juice
    // remains in view, reports no hand and has its toggle undone. Each counts for its own quest.
    const Case cases[] = {
        {"Cookie", true, false, QuestType::FeedCharacter},
        {"Juice", false, true, QuestType::GiveCharacterADrink},
    };
    for (const Case& c : cases) {
        // Every pass builds the same names and ids again, so the earlier world has to go first.
        Reset();
        BuildWithRequest("Medicine");
        Release(c.item, "", "", "HeadTarget");
        O_ToggleObject& toggle = *Require(c.item)->GetComponent<O_ToggleObject>();
        // Played by hand so that there is a switched state which the end of the meal can either
        // undo or leave.
        toggle.OnPlay();
        const int quest = Quest(c.quest);
        HandType released = HandType::None;
        // The end of the meal is called directly instead of waiting for the clip. The callback
        // writes the hand into released, which keeps None if it is never called.
        FoodOf(c.item).EatAndDrink([&released](HandType hand) { released = hand; });
        EXPECT_EQ(!Require(c.item)->ActiveSelf(), c.hidden) << c.item;
        EXPECT_EQ(released, c.hidden ? HandType::Right : HandType::None) << c.item;
        EXPECT_EQ(Quest(c.quest), quest + 1) << c.item;
        EXPECT_EQ(toggle.newObjectActive(), !c.toggledBack) << c.item;
        // Eating turned the collider off; only the drink, which can be picked up again, gets it
        // back.
        EXPECT_EQ(Require(c.item)->GetComponent<engine::BoxCollider>()->Enabled(), !c.hidden)
            << c.item;
    }
}

TEST_F(FeedingTest, AFoodActionMakesTheFoodEdibleAndLightsHeadsOnlyWhileActive) {
    // The FoodAction refers to both the Food and the Drag_ShowPoint, since its enabled state
    // drives canEat on one and the list of target IDs on the other.
    BuildRelease({ItemKit("Cookie", 8100, 40, R"("_food": 8110)",
                          R"(, {"type": "Food", "id": 8110}, {"type": "Drag_ShowPoint", "id": 8111},
                             {"type": "FoodAction", "id": 8112, "fields": {"_food": 8110,
                                 "_showPoint": 8111}})")});
    Food& food = FoodOf("Cookie");
    auto& showPoint = *Require("Cookie")->GetComponent<Drag_ShowPoint>();
    const std::vector<int> head{InteractiveObjects::kCharacterHeadID};
    EXPECT_TRUE(food.canEat);
    EXPECT_EQ(showPoint.objectIDs(), head);
    // Disabling must undo both effects: the food stops being edible and the head ID leaves the
    // show point's list.
    Require("Cookie")->GetComponent<FoodAction>()->SetEnabled(false);
    EXPECT_FALSE(food.canEat);
    EXPECT_TRUE(showPoint.objectIDs().empty());
    // The same drop on the head that would feed an edible cookie now leaves the character without
    // food, and the cookie starts to fall.
    Release("Cookie", "", "", "HeadTarget");  // not eaten: the later steps place it
    EXPECT_FALSE(Character("Kid").food());
    EXPECT_TRUE(Placer("Cookie").fall().IsActive());
    Require("Cookie")->GetComponent<FoodAction>()->SetEnabled(true);
    EXPECT_TRUE(food.canEat);
    EXPECT_EQ(showPoint.objectIDs(), head);
}

TEST_F(FeedingTest, AConversionReplacesItemAndTargetByTheResultAtTheTargetsOffset) {
    // The drop offset is keyed by the target's object ID, so this entry applies to a target of ID
    // 50 and lifts the result by 0.5.
    BuildRelease({ItemKit("Seed", 6000, 20, R"("_dropFeedConversion": 6010)",
                          R"(, {"type": "O_DropFeedConversion", "id": 6010, "fields": {
                              "_dropPositions": {"dicts": [{"Key": 50, "Value": {"x": 0, "y": 0.5, "z": 0}}]}}})")});
    // Moved off the origin so that the placement check means something: (2, 0, 1) plus the offset
    // (0, 0.5, 0) must give (2, 0.5, 1).
    Require("Machine")->GetTransform().SetPosition(engine::Vector3(2, 0, 1));
    // The plant (60) has no entry under the seed's ID 20, so the conversion is refused and the
    // release goes on to its later steps.
    Release("Seed", "Plant", "", "");
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "CanDropConversion: false for target: Plant"));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "No feed conversion found for object ID: 20 and target ID: 60"));
    EXPECT_TRUE(Placer("Seed").fall().IsActive());  // the ladder went on
    // Emptied so that the lines checked below can only come from the second release.
    log_->Clear();
    Release("Seed", "Machine", "", "");
    for (const char* line :
         {"CanDropConversion: true for target: Machine",
          "Drop_Item: OnEvent called with target: Machine, hand: null",
          "O_DropFeedConversion: OnPlay called for object: Seed",
          "O_DropFeedConversion: Attempting to drop conversion for target: Machine"})
        EXPECT_TRUE(Logged(engine::LogLevel::Info, line)) << line;
    engine::SceneObject* juice = FindObject("JuiceTemplate (Clone)");
    // An ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(juice, nullptr);
    EXPECT_TRUE(juice->ActiveSelf());
    const engine::Vector3 at = juice->GetTransform().Position();
    EXPECT_NEAR(at.x, 2, 1e-4f);
    EXPECT_NEAR(at.y, 0.5f, 1e-4f);
    EXPECT_NEAR(at.z, 1, 1e-4f);
    EXPECT_EQ(juice->GetTransform().Parent()->GetSceneObject().Name(), "Map");
    // Both originals are switched off themselves but remain in the scene, which is why Require
    // still finds them.
    EXPECT_FALSE(Require("Seed")->ActiveSelf());
    EXPECT_FALSE(Require("Machine")->ActiveSelf());
}

}  // namespace
}  // namespace characters_testing
