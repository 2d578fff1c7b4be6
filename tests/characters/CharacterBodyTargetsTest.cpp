// The targets on a character's body (hands, head, the character itself) and on seats, the hand
// operations of the character, and the animation states about eating, clothes and the held
// item's pose.

#include <gtest/gtest.h>

#include "CharacterLookTest.h"
#include "characters/character/Targeted_CharacterGetAnimation.h"
#include "foundation/game/UserDataService.h"
#include "interaction/consume/Food.h"

namespace characters_testing {
namespace {

/// A held item that is food or a drink (ids base..base+5).
std::string FoodNode(const std::string& label, int base, bool water) {
    // The same id is written twice, as the item's food reference and as the id of the Food
    // component, and the two must match for the reference to resolve.
    const std::string food = std::to_string(base + 5);
    // The first raw string adds fields to the item, the second adds a further component after it.
    // The Eat pose raises the item by 0.5 with a duration of 0.1, well inside the 0.3 seconds the
    // tests wait.
    return HeldItemNode(label, base, R"("_food": )" + food + R"(,
            "_animOffset": {"dicts": [{"Key": "Eat", "Value": {"_duration": {"x": 0.1, "y": 0.1},
                "_offset": {"_position": {"x": 0, "y": 0.5, "z": 0}}}}]})",
                        R"(, {"type": "Food", "id": )" + food + R"(, "fields": {"_isWater": )" +
                            (water ? "true" : "false") + "}}");
}

/// A seat whose seat point holds children objects.
std::string SeatNode(int children) {
    // Commas go only between entries, so zero children still gives a valid empty array. Two
    // children give Sitter0 and Sitter1.
    std::string kids;
    for (int i = 0; i < children; ++i)
        kids += std::string(i ? ", " : "") + R"({"name": "Sitter)" + std::to_string(i) + R"("})";
    // The parent reference 1602 is the id of SeatPoint, so sitters belong below that child and not
    // directly below Seat.
    return R"({"name": "Seat", "components": [{"type": "Targeted_CharacterGetAnimation",
        "id": 1601, "fields": {"_parent": 1602, "_mainAnimType": "Sit", "_animGroupIDs": [4]}}],
      "children": [{"name": "SeatPoint", "id": 1602, "children": [)" +
           kids + "]}]}";
}

// Tests build one character, Kid, with the items they need, then call it, its hands or its items
// directly. Results are read from three places that can differ for a while: the rig's hand
// records, the hand's child and the journal of drop events.
class CharacterBodyTargetsTest : public CharacterLookTest {
  protected:
    // The base ids are 20 apart because a food node uses base to base + 5, so no two items share
    // an id. The cup belongs to animation group 1 and the ball to group 2, which the hand swap
    // cases depend on.
    Targeted_Character& BuildWithFood() {
        return BuildKid({FoodNode("Bun", 1500, false), FoodNode("Milk", 1520, true),
                         ItemNode("Cup", 1540, 3, 1, "Drink", "[1]"),
                         ItemNode("Ball", 1560, 8, 1, "None", "[2]")});
    }
    static Targeted_CharacterHand& Hand(HandType hand) { return *KidRig().Hand(hand); }
    // Reads the rig's record and not the scene hierarchy, so an item that was told to drop still
    // counts as held until its record is cleared. A hand without a record gives "-".
    static std::string Held(HandType hand) {
        std::optional<HandInfor> record = KidRig().GetHandInfor(hand);
        return record ? record->item()->GetSceneObject().Name() : "-";
    }
    // Puts the item in the hand, tells the food which hand that is, and only then makes it the
    // character's current food, so the character never has food with a stale hand.
    static void Feed(Targeted_Character& kid, const std::string& item, HandType hand) {
        Hold(KidRig(), item, hand);
        Food* food = Require(item)->GetComponent<Food>().Get();
        food->SetHandType(hand);
        kid.food(food);
    }
    // The defaults serve reports that use neither a clip nor a clothing slot, such as eating.
    static CharacterOnStateEvent State(CharacterOnStateEventType kind, const std::string& clip = "",
                                       CustomType slot = CustomType::Backpack) {
        CharacterOnStateEvent e;
        e.EventType = kind;
        e.animName = clip;
        e.itemType = slot;
        return e;
    }
    static int Quest(QuestType quest) {
        return UserDataService::GetDailyQuestProgress(quest)->currentProgress;
    }
};

// Each target answers only some queries. The table checks which ones, and the lines after it check
// the values returned.
TEST_F(CharacterBodyTargetsTest, TheTargetsAnswerTheirQueries) {
    using T = TargetedEventType;
    // The seat starts with one sitter and still offers its animation; the second sitter added at
    // the end is what closes it.
    Targeted_Character& kid = BuildKid({SeatNode(1)});
    Targeted_CharacterHand& left = Hand(HandType::Left);
    InteractiveActionTargeted& head =
        *Require("HeadTarget")->GetComponent<Targeted_CharacterHead>();
    auto& seat = *Require("Seat")->GetComponent<Targeted_CharacterGetAnimation>();
    struct Case {
        const char* label;
        InteractiveActionTargeted* target;
        T query;
        bool can;
    };
    const std::vector<Case> cases = {
        {"hand", &left, T::GetNewParent, true},
        {"hand", &left, T::GetChildBase, true},
        {"hand", &left, T::GetCharacter, true},
        {"hand", &left, T::GetHandType, true},
        {"hand", &left, T::NewChild, false},
        {"hand", &left, T::GetTargetInterObjectAnim, false},
        {"head", &head, T::GetCharacter, true},
        {"head", &head, T::GetNewParent, false},
        {"body", &kid, T::GetCharacter, true},
        {"body", &kid, T::GetHandType, false},
        {"seat", &seat, T::GetTargetInterObjectAnim, true},
        {"seat", &seat, T::GetCharacter, false},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.label) + " " + ToString(c.query);
        EXPECT_EQ(c.target->CanGetValue(c.query), c.can) << label;
        // A caller may skip CanGetValue, so a refused query must also return an empty value.
        if (!c.can)
            EXPECT_TRUE(c.target->GetValue(c.query).IsNone()) << label;
    }
    // The new parent is the hold point below the hand, while the child base is the interactive
    // object on the hand itself; the two must not be mixed up.
    EXPECT_EQ(left.GetValue(T::GetNewParent).AsTransform().Get(),
              &Require("LeftHold")->GetTransform());
    EXPECT_EQ(left.GetValue(T::GetChildBase).AsInteractiveObjects().Get(),
              Require("LeftHand")->GetComponent<InteractiveObjects>().Get());
    EXPECT_EQ(left.GetValue(T::GetCharacter).AsReceiver<Targeted_Character>().Get(), &kid);
    EXPECT_EQ(left.GetValue(T::GetHandType).AsEnum<HandType>(), HandType::Left);
    EXPECT_EQ(head.GetValue(T::GetCharacter).AsReceiver<Targeted_Character>().Get(), &kid);
    EXPECT_EQ(seat.GetValue(T::GetTargetInterObjectAnim)
                  .AsReceiver<Targeted_CharacterGetAnimation>()
                  .Get(),
              &seat);
    // A second sitter fills the seat.
    engine::SceneObject::Create("Sitter1", &Require("SeatPoint")->GetTransform());
    // The sitter was added straight to the transform without telling the seat, so the answer has
    // to come from the children present at the time of the query.
    EXPECT_FALSE(seat.CanGetValue(T::GetTargetInterObjectAnim));
}

TEST_F(CharacterBodyTargetsTest, SwapHandsForAClipKeepsAnItemOfItsGroupOrMovesTheOtherHandsItem) {
    struct Case {
        int group;
        HandType hand;
        // Each case drops exactly one item: the one that does not belong to the requested group.
        std::vector<std::string> drops;
        // What the rig records afterwards. In the first two cases the dropped item is still
        // recorded, because the drop is only announced here and the record goes with a later
        // ResetChild.
        const char* left;
        const char* right;
    };
    // The cup (group 1) in the left hand, the ball (group 2) in the right.
    const std::vector<Case> cases = {
        {1, HandType::Left, {"Ball:cdrop"}, "Cup", "Ball"},  // only the other hand lets go
        {2, HandType::Right, {"Cup:cdrop"}, "Cup", "Ball"},
        {2, HandType::Left, {"Cup:cdrop"}, "Ball", "-"},  // the ball moves over
        {1, HandType::Right, {"Ball:cdrop"}, "-", "Cup"},
    };
    // For group 2 and the left hand, the cup there is of group 1, so it is dropped, the ball moves
    // from right to left and the right hand ends up empty. For group 1 and the left hand, the cup
    // already fits and nothing moves.
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.group) + " " + ToString(c.hand);
        // A swap changes both hands, so every case starts from a new scene that is reset at the
        // end of the loop.
        Targeted_Character& kid = BuildWithFood();
        Hold(KidRig(), "Cup", HandType::Left);
        Hold(KidRig(), "Ball", HandType::Right);
        g_journal.clear();
        kid.SwapHands(c.group, c.hand);
        // The requested hand becomes the current one even when no item has to move.
        EXPECT_EQ(kid.currentAnimHand(), c.hand) << label;
        EXPECT_EQ(g_journal, c.drops) << label;
        EXPECT_EQ(Held(HandType::Left), c.left) << label;
        EXPECT_EQ(Held(HandType::Right), c.right) << label;
        Reset();
    }
}

TEST_F(CharacterBodyTargetsTest, SwapHandsWithAnItemActsOnlyWhileEating) {
    Targeted_Character& kid = BuildWithFood();
    // No food is set, so the call is ignored: the cup does not reach the right hand and the
    // current hand stays left.
    kid.SwapHands(Item("Cup"), HandType::Right);
    EXPECT_EQ(Held(HandType::Right), "-");
    EXPECT_EQ(kid.currentAnimHand(), HandType::Left);
    // From here the character has food, which is the condition for the same call to take effect.
    Feed(kid, "Bun", HandType::Left);
    kid.SwapHands(Item("Bun"), HandType::Right);
    EXPECT_EQ(Held(HandType::Right), "Bun");
    EXPECT_EQ(Held(HandType::Left), "-");
    EXPECT_EQ(kid.currentAnimHand(), HandType::Right);
}

// Food is used up by one report: it is dropped, hidden and forgotten. A drink stays visible in the
// hand and counts for a quest of its own.
TEST_F(CharacterBodyTargetsTest, EatingFinishesTheFoodOnceAndADrinkStays) {
    Targeted_Character& kid = BuildWithFood();
    kid.StateEvent(State(CharacterOnStateEventType::EatAndDrink));  // no food: nothing
    EXPECT_EQ(Quest(QuestType::FeedCharacter), 0);

    Feed(kid, "Bun", HandType::Right);
    g_journal.clear();
    kid.StateEvent(State(CharacterOnStateEventType::EatAndDrink));
    EXPECT_EQ(g_journal, std::vector<std::string>{"Bun:cdrop"});  // the eating hand lets go
    EXPECT_FALSE(Require("Bun")->ActiveSelf());
    EXPECT_EQ(Quest(QuestType::FeedCharacter), 1);
    // Forgetting the food is what makes a repeated report harmless, so the quest cannot be counted
    // twice for one bun.
    EXPECT_FALSE(kid.food());
    kid.StateEvent(State(CharacterOnStateEventType::EatAndDrink));  // twice: nothing more
    EXPECT_EQ(Quest(QuestType::FeedCharacter), 1);

    Feed(kid, "Milk", HandType::Left);
    g_journal.clear();
    kid.StateEvent(State(CharacterOnStateEventType::EatAndDrink));
    // The drink is not let go, so the journal must hold no drop at all.
    EXPECT_TRUE(g_journal.empty());
    EXPECT_TRUE(Require("Milk")->ActiveSelf());
    EXPECT_EQ(Held(HandType::Left), "Milk");
    EXPECT_EQ(Quest(QuestType::GiveCharacterADrink), 1);
    // Still 1 from the bun; drinking must not advance the feeding quest.
    EXPECT_EQ(Quest(QuestType::FeedCharacter), 1);
}

TEST_F(CharacterBodyTargetsTest, ClipStatesMoveTheHeldItemAndTakeClothesOff) {
    Targeted_Character& kid = BuildWithFood();
    // Kinds 2 and 3 with an empty hand do nothing.
    kid.StateEvent(State(CharacterOnStateEventType::StartUpdateTranformOffset, "Eat"));
    kid.StateEvent(State(CharacterOnStateEventType::ReturnUpdateTranformOffset, "Eat"));

    Hold(KidRig(), "Bun", HandType::Left);
    engine::Transform& bun = Require("Bun")->GetTransform();
    // Starting from zero makes the expected heights direct: 0.5 with the Eat offset applied and 0
    // once it is taken back.
    bun.SetLocalPosition(engine::Vector3(0, 0, 0));
    kid.StateEvent(State(CharacterOnStateEventType::StartUpdateTranformOffset, "Eat"));
    // Three times the pose's duration of 0.1, so the movement has ended before the height is read.
    StepSeconds(0.3);
    EXPECT_NEAR(bun.LocalPosition().y, 0.5f, 1e-4);
    kid.StateEvent(State(CharacterOnStateEventType::ReturnUpdateTranformOffset, "Eat"));
    StepSeconds(0.3);
    EXPECT_NEAR(bun.LocalPosition().y, 0, 1e-4);  // back to its hand pose
    kid.StateEvent(State(CharacterOnStateEventType::StartUpdateTranformOffset, "Wave"));
    StepSeconds(0.3);
    EXPECT_NEAR(bun.LocalPosition().y, 0, 1e-4);  // no pose for that clip

    // Taking a shirt off plays the Dress particles, whatever the slot.
    kid.EquipItem(Address("Shirt1"), CustomType::Shirt, -1, false);
    auto* dressFx = Require("DressFx")->GetComponent<engine::ParticleSystem>().Get();
    // Stopped after dressing, so particles found playing below were started by taking the shirt
    // off.
    dressFx->Stop();
    kid.StateEvent(State(CharacterOnStateEventType::UnequipItem, "", CustomType::Shirt));
    EXPECT_TRUE(dressFx->IsPlaying());
    EXPECT_EQ(Clothing(KidRig()), "");
}

TEST_F(CharacterBodyTargetsTest, HandEventsHoldShowAndLetGoOfTheTakeBackObject) {
    BuildKid({ItemNode("Cup", 1540, 3, 1, "Drink", "[1]"),
              R"({"name": "Toy", "components": [
                  {"type": "InteractiveObjects", "id": 1581},
                  {"type": "RigidBody", "id": 1582, "fields": {"isKinematic": false}},
                  {"type": "O_ReturnToOriginalPosition", "id": 1583}]})"});
    Targeted_CharacterHand& left = Hand(HandType::Left);
    engine::SceneObject* takeBack = Require("LeftTakeBack");
    auto* cup = Require("Cup")->GetComponent<InteractiveObjects>().Get();

    // The NewChild event carries no object; the hand takes the current one from the input state,
    // so that has to be set first.
    InputState::Instance()->SetCurentObject(cup);
    left.OnEvent(TargetedEventType::NewChild);
    EXPECT_EQ(left.child().Get(), cup);
    EXPECT_TRUE(takeBack->ActiveSelf());
    // The take-back object must know what it stands for, because playing it later returns exactly
    // this object.
    EXPECT_EQ(left.itemInHand()->objectInHand().Get(), cup);

    g_journal.clear();
    // The event is passed on to the held object and the take-back object is hidden, but the child
    // stays until ResetChild.
    left.OnEvent(TargetedEventType::CharacterDrop);
    EXPECT_EQ(g_journal, std::vector<std::string>{"Cup:cdrop"});
    EXPECT_FALSE(takeBack->ActiveSelf());
    EXPECT_EQ(left.child().Get(), cup);  // cleared by the item's own ResetChild
    // Writes the record directly, so that ResetChild has both a child and a rig record to clear.
    KidRig().SetHandInfor(cup, &Item("Cup"), HandType::Left);
    // Compared as a difference, since earlier steps may already have caused reloads. Clearing the
    // hand must cause exactly one.
    const int reloads = Kid().reloadCount();
    left.OnEvent(TargetedEventType::ResetChild);
    EXPECT_FALSE(left.child());
    EXPECT_FALSE(KidRig().GetHandInfor(HandType::Left));
    EXPECT_EQ(Kid().reloadCount(), reloads + 1);

    // An empty hand still hides the take-back object.
    takeBack->SetActive(true);
    left.OnEvent(TargetedEventType::CharacterDrop);
    EXPECT_FALSE(takeBack->ActiveSelf());

    // A held object that returns home by itself is stopped and made kinematic.
    auto* toy = Require("Toy")->GetComponent<InteractiveObjects>().Get();
    // The toy has no item component and its body starts non-kinematic, so a kinematic body
    // afterwards can only result from the drop.
    left.SetNewChild(toy);
    left.OnEvent(TargetedEventType::CharacterDrop);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Return to original position"));
    EXPECT_TRUE(Require("Toy")->GetComponent<engine::RigidBody>()->IsKinematic());

    // Playing the take-back object hands the held object back to the pointer.
    left.SetNewChild(cup);
    // The current object is changed to the toy first, so the cup found below must come from the
    // hand and not from the earlier setting.
    InputState::Instance()->SetCurentObject(toy);
    left.itemInHand()->OnPlay();
    EXPECT_EQ(InputState::Instance()->currentHoldObject().Get(), cup);
    EXPECT_FALSE(left.itemInHand()->objectInHand());
}

// Both runs supply the dye material and differ only in the flag, which alone decides whether the
// worn mesh shows Test/Dye or the normal Test/Skin1.
TEST_F(CharacterBodyTargetsTest, AMadeGarmentKeepsItsMaterialsWhenWorn) {
    for (const bool made : {true, false}) {
        Targeted_Character& kid = BuildKid();
        Drop_Item& pant = World("WorldPant");
        pant.DIY = made;
        pant.diyMaterial = {engine::AssetStore::Current().Load<engine::Material>("Test/Dye")};
        Require("WorldPant")->SetActive(false);
        int called = 0;
        kid.EquipItem(pant, [&] { ++called; });
        // Checked right after the call: the callback has to run exactly once, before EquipItem
        // returns.
        EXPECT_EQ(called, 1);
        auto* mesh = Require("Pant_1Mesh")->GetComponent<engine::SkinnedMeshRenderer>().Get();
        EXPECT_EQ(mesh->SharedMaterial()->Name(), made ? "Test/Dye" : "Test/Skin1");
        EXPECT_EQ(Clothing(KidRig()), "Pant:1");
        // The garment taken from the world is remembered under its slot, whether it was made or
        // not.
        EXPECT_EQ(KidRig().currentDropItem().GetValueByKey(CustomType::Pant).Get(), &pant);
        Reset();
    }
}

TEST_F(CharacterBodyTargetsTest, AnItemMovedIntoAHandTakesThatHandsPoseAndIsSaved) {
    const std::string poses = R"(, "_transformOffset": {"_position": {"x": 0.1, "y": 0, "z": 0},
        "_rotation": {"x": 0, "y": 90, "z": 0}},
        "_leftTransformOffset": {"_position": {"x": -0.1, "y": 0, "z": 0}}}}]})";
    std::string cup = ItemNode("Cup", 1540, 3, 1, "Drink", "[1]");
    // Replaces the four closing characters of the node with the pose fields, which end in the same
    // closers, so the fields land in the last component. If the node's text no longer contained
    // that ending, rfind would find nothing and replace would throw.
    cup.replace(cup.rfind("}}]}"), 4, poses);
    Targeted_Character& kid = BuildKid({cup});
    engine::Transform& transform = Require("Cup")->GetTransform();
    // A scale other than 1 makes the difference between the hands visible: the left keeps 3, the
    // right sets it to 1.
    transform.SetLocalScale(engine::Vector3(3, 3, 3));

    Item("Cup").SwapHands(Hand(HandType::Left));
    EXPECT_EQ(Held(HandType::Left), "Cup");
    EXPECT_EQ(Require("Cup")->Parent()->Name(), "LeftHold");
    EXPECT_EQ(transform.LocalPosition(), engine::Vector3(-0.1f, 0, 0));
    EXPECT_NEAR(transform.LocalScale().x, 3, 1e-4);  // the left hand keeps the scale
    EXPECT_EQ(Hand(HandType::Left).child().Get(), Item("Cup").baseObj());
    EXPECT_TRUE(Item("Cup").baseObj()->_isOnHand);
    // The preset stores the cup's number 3 from its node; -1 marks an empty hand further down.
    EXPECT_EQ(PresetEdits(0)->leftHandObj, 3);

    // Moving on to the other hand must clear the first hand's record, child and saved entry,
    // otherwise the cup would be counted in both hands.
    Item("Cup").SwapHands(Hand(HandType::Right));
    EXPECT_EQ(Held(HandType::Left), "-");  // the hand it left forgets it
    EXPECT_FALSE(Hand(HandType::Left).child());
    EXPECT_EQ(Held(HandType::Right), "Cup");
    EXPECT_EQ(transform.LocalPosition(), engine::Vector3(0.1f, 0, 0));
    EXPECT_NEAR(transform.LocalEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(transform.LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(PresetEdits(0)->leftHandObj, -1);
    EXPECT_EQ(PresetEdits(0)->rightHandObj, 3);
    EXPECT_EQ(kid.GetItemSlot(), 1);
}

// The static senders share one event object and each writes only its own fields, so a receiver
// also sees leftovers and may rely only on the fields that belong to the reported kind.
TEST_F(CharacterBodyTargetsTest, AStateReportKeepsWhatEarlierReportsWrote) {
    // The shared event outlives a test, so it is cleared to keep values from earlier tests out of
    // the expected text.
    CharacterOnStateEvent::e = {};
    // Has to exist before the first report, as it collects the events while they are sent.
    Recorder<CharacterOnStateEvent> reports;
    CharacterOnStateEvent::UnequipItem(CustomType::Hat);
    CharacterOnStateEvent::StartUpdateTransformOffset("Drink");
    CharacterOnStateEvent::SwitchEmotion(EmotionType::Emo3, nullptr);
    CharacterOnStateEvent::OnEvent(CharacterOnStateEventType::EatAndDrink);
    CharacterOnStateEvent::ReturnUpdateTransformOffset("Eat");
    CharacterOnStateEvent::PlaySFX(Tessik::AudioClipType::None, nullptr);
    std::vector<std::string> seen;
    for (const CharacterOnStateEvent& e : reports.got)
        seen.push_back(std::to_string(static_cast<int>(e.EventType)) + ":" +
                       CustomTypeName(e.itemType) + ":" + e.animName + ":" +
                       std::to_string(static_cast<int>(e.emotionType)));
    // Each entry reads kind, slot, clip and emotion. The first has no clip yet; the second adds
    // Drink and keeps Hat; the third adds emotion 3; the fifth changes only the clip, to Eat; the
    // last writes none of these fields and repeats them.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:Hat::0", "2:Hat:Drink:0", "4:Hat:Drink:3",
                                              "0:Hat:Drink:3", "3:Hat:Eat:3", "6:Hat:Eat:3"}));
}

}  // namespace
}  // namespace characters_testing
