// The release ladder of Drop_Item: which step acts for each kind of item and target, and whether
// the later steps still run; making room in the hands; the hand pose.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReleaseTest.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "interaction/consume/Food.h"
#include "interaction/tween/ObjectRotate.h"

namespace characters_testing {
namespace {

// Only the Stand posture has an entry, so the items that carry this text count as edible while the
// character stands; the cookie's "eat" row ends in RightHold through the EatRight clip it names.
const char* const kEatStand =
    R"({"_targetAnim": {"dicts": [{"Key": "Stand", "Value": {"animName": "Eat", "clipInfor": "Test/EatRight"}}]}})";

// Each item carries the fields and components that its rows of the ladder test need. Seed has a
// conversion and a food together, so its row shows which of the two wins, while Plain has nothing
// extra and reaches the last step. Batter's drop list names object ID 80, the ID given to Oven,
// which is how the two match.
std::vector<std::string> LadderItems() {
    return {
        ItemKit(
            "Seed", 6000, 20, R"("_dropFeedConversion": 6010, "_food": 6011)",
            R"(, {"type": "O_DropFeedConversion", "id": 6010, "fields": {"_dropPositions": {"dicts": [
                    {"Key": 50, "Value": {"x": 0, "y": 0.5, "z": 0}}]}}},
                   {"type": "Food", "id": 6011, "fields": )" +
                std::string(kEatStand) + "}"),
        ItemKit("Cookie", 6100, 12, R"("_food": 6110)",
                R"(, {"type": "Food", "id": 6110, "fields": )" + std::string(kEatStand) + "}"),
        ItemKit("Hat", 6300, 14, R"("_itemInHand": false, "_itemType": "Hat", "_baseItem": 6310)",
                R"(, {"type": "BaseItem", "id": 6310, "fields": {"_itemType": "Hat", "_id": 3,
                    "_dontDestroy": true}})"),
        ItemKit(
            "Cap", 6400, 15,
            R"("_itemInHand": false, "_itemType": "Hat", "_assetReference": {"address": "Test/CapPart"})"),
        ItemKit("Cup", 6500, 16, R"("_ItemInHandID": 3)"),
        ItemKit(
            "Can", 6600, 17, R"("_actionWithTarget": 6610)",
            R"(, {"type": "O_ActionWithTarget", "id": 6610, "fields": {"_targetEvent": {"dicts": [
                    {"Key": 60, "Value": "DropPlayParticle"}]}}})"),
        ItemKit("Homed", 6700, 18, "",
                R"(, {"type": "O_ReturnToOriginalPosition", "id": 6710, "fields": {
                    "_originalParent": 5101, "_setParent": 6707}})",
                R"("_objectIDs": [70])"),
        ItemKit("Plain", 6800, 19, ""),
        ItemKit("Batter", 6900, 21, R"("_dropShrickTo": 6910)",
                R"(, {"type": "Drop_ShrickTo", "id": 6910, "fields": {"_objectIDs": [80]}})"),
        Target("Oven", 5200, 80),
    };
}

// Reads the outcome of one release in two independent ways: Trace tells which steps acted, mostly
// from the log, and Where tells where the item ended up in the scene. A row has to agree with
// both.
class ItemReleaseTest : public ReleaseTest {
  protected:
    /// The steps that acted, in ladder order.
    std::string Trace() const {
        // The order of the marks below fixes the order of the words, so a trace proves which steps
        // acted but not the order in which they ran. Keep the marks in ladder order when adding
        // one, as the expected strings depend on it.
        std::vector<std::string> steps;
        const auto mark = [&steps](bool acted, const char* step) {
            if (acted)
                steps.push_back(step);
        };
        // Matched by its beginning because the rest of the message varies with the target;
        // messages with a fixed text are matched whole.
        mark(LoggedStart("Drop_Item: OnEvent called with target: "), "convert");
        // Eating is read from the character's state and not from the log, so clearing the log does
        // not reset this mark; it needs a character that has not eaten before the release.
        mark(static_cast<bool>(Character("Kid").food()), "eat");
        mark(LoggedStart("Drop_ShrickTo OnEvent"), "cake");
        mark(LoggedStart("Object is NOT part of the current request: "), "drone");
        mark(Logged(engine::LogLevel::Info, "use item"), "wear");
        mark(Logged(engine::LogLevel::Info, "hand"), "hand");
        mark(Logged(engine::LogLevel::Info, "Equip item to mannequin"), "mannequin");
        mark(Logged(engine::LogLevel::Info, "action"), "action");
        mark(LoggedStart("Drop_ReturnToOriginalPosition: OnPlay called."), "home");
        // The last step is recognised by the warning about the absent home component. That is why
        // an item that has the component, such as Homed, gives "home" without "place".
        mark(Logged(engine::LogLevel::Warning, "O_ReturnToOriginalPosition component is missing."),
             "place");
        std::string out;
        for (const std::string& s : steps)
            out += (out.empty() ? "" : " ") + s;
        return out;
    }
    /// Where the item ended: "hidden", "falling", or "in <parent>".
    static std::string Where(const std::string& item) {
        // The checks go from the strongest state to the weakest. Cap reaches the place step and
        // still has to read "hidden", so the active flag is tested before the fall, and the parent
        // counts only for an item that is visible and at rest.
        engine::SceneObject* object = Require(item);
        if (!object->ActiveSelf())
            return "hidden";
        if (Placer(item).fall().IsActive())
            return "falling";
        engine::Transform* parent = object->GetTransform().Parent();
        // An item at the scene root has no parent and reads "in -", as Batter does after the cake
        // station.
        return "in " + (parent ? parent->GetSceneObject().Name() : std::string("-"));
    }
};

// Runs each row in a fresh scene and compares the whole trace, so a step that wrongly runs as well
// fails the row just like one that is left out. Two words in a trace mean that the first step let
// the ladder go on: "hand action" for Can over a hand and Plant, "hand" alone for Cup over a hand.
TEST_F(ItemReleaseTest, TheFirstStepThatAppliesActsAndTheLaterOnesRunOnlyWhereTheyMay) {
    struct Case {
        const char* what;
        const char* item;
        const char* object;
        const char* hand;
        const char* head;
        const char* mannequin;
        const char* trace;
        const char* where;
        // Optional change to the built scene before the release; rows that leave it out get an
        // empty function, which must be tested before it is called.
        std::function<void()> before;
    };
    const Case cases[] = {
        {"a conversion beats feeding", "Seed", "Machine", "", "HeadTarget", "", "convert",
         "hidden"},
        {"edible food over a head and a hand", "Cookie", "", "RightHand", "HeadTarget", "", "eat",
         "in RightHold"},
        {"uneatable food over a head and a hand", "Cookie", "", "LeftHand", "HeadTarget", "",
         "hand", "in LeftHold", [] { Require("Cookie")->GetComponent<Food>()->canEat = false; }},
        {"the cake station", "Batter", "Oven", "", "", "", "cake", "in -"},
        {"a drone pad with its drone", "Cup", "Pad", "", "", "", "drone", "in -"},
        {"a drone pad without a drone", "Cup", "LonePad", "", "", "", "place", "falling"},
        {"a worn item with its part over the body", "Hat", "Kid", "", "", "", "wear",
         "in HatPoint"},
        {"a worn item with its part over a head", "Hat", "", "", "HeadTarget", "", "wear",
         "in HatPoint"},
        {"a worn item loading its part over the body", "Cap", "Kid", "", "", "", "wear place",
         "hidden"},
        {"a worn item loading its part over a head", "Cap", "", "", "HeadTarget", "", "wear place",
         "hidden"},
        {"a hand item over a hand", "Cup", "", "LeftHand", "", "", "hand", "in LeftHold"},
        {"the mannequin", "Hat", "", "", "", "Mannequin", "mannequin", "in MannequinHat"},
        {"a mannequin target without a mannequin", "Hat", "", "", "", "Dummy", "mannequin place",
         "falling"},
        {"a per-target action", "Can", "Plant", "", "", "", "action", "in -"},
        {"a hand item over a hand and an action target", "Can", "Plant", "RightHand", "", "",
         "hand action", "in RightHold"},
        {"the return home", "Homed", "", "", "", "", "home", "in ShelfSeat"},
        {"a fall", "Plain", "", "", "", "", "place", "falling"},
    };
    for (const Case& c : cases) {
        // A release moves, hides or hands over items, so every row needs its own scene; otherwise
        // the state left by one row would show up in the next.
        Reset();
        BuildRelease(LadderItems());
        if (c.before)
            c.before();
        // Cleared after the scene is built and changed, so that Trace sees only what the release
        // itself logged.
        log_->Clear();
        Release(c.item, c.object, c.hand, c.head, c.mannequin);
        EXPECT_EQ(Trace(), c.trace) << c.what;
        EXPECT_EQ(Where(c.item), c.where) << c.what;
    }
}

// Items for the hands: a one-hand cup with a pose per hand, a one-hand mug, a two-hand tray and
// the new item of a chosen hand count.
std::vector<std::string> HandItems(int handSlot, const std::string& targetHand = "None") {
    // The two poses of New mirror each other, 0.1 and 90 degrees for the right hand against -0.1
    // and -90 for the left, so the sign alone tells which pose was applied. Mug sets no hand count
    // and relies on the default, while Tray takes both hands.
    return {
        ItemKit("New", 7000, 30,
                R"("_handSlot": )" + std::to_string(handSlot) + R"(, "_targetHand": ")" +
                    targetHand + R"(", "_transformOffset": {"_position": {"x": 0.1, "y": 0, "z": 0},
                    "_rotation": {"x": 0, "y": 90, "z": 0}},
                    "_leftTransformOffset": {"_position": {"x": -0.1, "y": 0, "z": 0},
                    "_rotation": {"x": 0, "y": -90, "z": 0}})"),
        ItemKit("Mug", 7100, 31, ""),
        ItemKit("Tray", 7200, 32, R"("_handSlot": 2)"),
    };
}

// New always goes to the right hand, so "Mug" is in its way and "MugLeft" is in the other hand.
// The journal shows what was dropped, and the "Start Drop" line shows whether the single hand was
// asked or the character let go of everything.
TEST_F(ItemReleaseTest, MakingRoomLetsGoOfTheHandOrOfEverythingByTheHandsTheItemsTake) {
    struct Case {
        int handSlot;
        const char* held;     // "Mug" in the right hand, "MugLeft" in the left, "Tray", or ""
        const char* journal;  // the character-drop actions that ran
        bool startDrop;       // the hand was asked to let go
    };
    // The single hand is asked when nothing is held or when both items take one hand. Once
    // something is held and either item needs two hands, everything goes: a Mug in the left hand
    // stays for a one-hand New but is dropped for a two-hand one.
    const Case cases[] = {
        {1, "", "", true},
        {1, "Mug", "Mug:cdrop", true},
        {1, "MugLeft", "", true},
        {1, "Tray", "Tray:cdrop", false},
        {2, "", "", true},
        {2, "MugLeft", "Mug:cdrop", false},
        {2, "Tray", "Tray:cdrop", false},
    };
    for (const Case& c : cases) {
        Reset();
        BuildRelease(HandItems(c.handSlot));
        // Held as a string so that the comparisons below compare text and not pointers.
        const std::string held = c.held;
        if (held == "Mug")
            Hold(Rig("Kid"), "Mug", HandType::Right);
        else if (held == "MugLeft")
            Hold(Rig("Kid"), "Mug", HandType::Left);
        else if (held == "Tray")
            Hold(Rig("Kid"), "Tray", HandType::Right);
        // Log and journal are both emptied after the held item is in place, so that only the
        // effects of releasing New are counted.
        log_->Clear();
        g_journal.clear();
        Release("New", "", "RightHand", "");
        const std::string what = std::to_string(c.handSlot) + " hands, holding " + held;
        // Joining all entries makes the comparison exact: a second drop of the same item, or a
        // drop of another one, fails the row.
        std::string journal;
        for (const std::string& e : g_journal)
            journal += (journal.empty() ? "" : " ") + e;
        EXPECT_EQ(journal, c.journal) << what;
        EXPECT_EQ(Logged(engine::LogLevel::Info, "Start Drop"), c.startDrop) << what;
        EXPECT_EQ(HeldIn(HandType::Right), "New") << what;
        EXPECT_TRUE(ObjectOf("New")->_isOnHand) << what;
    }
}

// A preferred hand matters only when the item is released over the other one. The logged side and
// the seated rotation follow the hand it was released over, while the local position and the final
// parent follow the hand that keeps it.
TEST_F(ItemReleaseTest, EachHandHasItsPoseAndAPreferredHandTakesTheItemOnlyFromTheOther) {
    struct Case {
        const char* hand;
        const char* targetHand;
        const char* logged;  // "right" or "left"
        float x;             // local x of the pose taken in the hand
        float turn;          // the seated rotation handed to ObjectRotate
        const char* endsIn;  // the hand that holds the item at the end
    };
    // In the third row New is released over the left hand but prefers the right: "left" is logged
    // and the turn stays -90, yet x is 0.1 and the item ends in RightHold. The fourth row already
    // starts in the preferred hand and matches the first.
    const Case cases[] = {
        {"RightHand", "None", "right", 0.1f, 90, "RightHold"},
        {"LeftHand", "None", "left", -0.1f, -90, "LeftHold"},
        {"LeftHand", "Right", "left", 0.1f, -90, "RightHold"},
        {"RightHand", "Right", "right", 0.1f, 90, "RightHold"},
    };
    for (const Case& c : cases) {
        Reset();
        BuildRelease(HandItems(1, c.targetHand));
        log_->Clear();
        Release("New", "", c.hand, "");
        const std::string what = std::string(c.hand) + " preferring " + c.targetHand;
        EXPECT_TRUE(Logged(engine::LogLevel::Info, c.logged)) << what;
        EXPECT_NEAR(Require("New")->GetTransform().LocalPosition().x, c.x, 1e-4f) << what;
        EXPECT_NEAR(Require("New")->GetComponent<ObjectRotate>()->_setParentRotation.y, c.turn,
                    1e-4f)
            << what;
        EXPECT_EQ(Require("New")->GetTransform().Parent()->GetSceneObject().Name(), c.endsIn)
            << what;
        const HandType other =
            std::string(c.endsIn) == "RightHold" ? HandType::Left : HandType::Right;
        // The item must not stay registered in both hands after it changes over.
        EXPECT_EQ(HeldIn(other), "-") << what;
    }
}

// Both values of the flag are tried, since the bar and the panel have to stay away in one case and
// appear in the other.
TEST_F(ItemReleaseTest, TheAnimationPanelAndBarShowOnlyWhileTheCharacterBarIsHidden) {
    for (bool barShown : {false, true}) {
        Reset();
        BuildRelease(HandItems(1));
        State().characterBarActive = barShown;
        // Has to exist before the release, as it collects the events sent while it is listening.
        Recorder<CharacterAnimationEvent> events;
        Release("New", "", "RightHand", "");
        bool animBar = false;
        for (const CharacterAnimationEvent& e : events.got)
            animBar = animBar || e.EventType == CharacterAnimationEventType::ShowAnimBar;
        EXPECT_EQ(animBar, !barShown) << barShown;
        EXPECT_EQ(UIManager::Instance()->UIActive(UIType::CharacterAnimationPanel), !barShown)
            << barShown;
        // The flag affects only the interface; the item reaches the hand either way.
        EXPECT_EQ(HeldIn(HandType::Right), "New") << barShown;
    }
}

// A target that gives no character must not end the ladder: the step is skipped and the item goes
// on to fall. Both releases share one scene and one log, and the target's name in each warning
// keeps them apart.
TEST_F(ItemReleaseTest, TargetsThatAnswerNoCharacterOrHandAreSkippedWithAWarning) {
    // A hand and a head without receivers: the hand item and the worn item are placed instead.
    std::vector<std::string> items = LadderItems();
    items.push_back(Target("BareHand", 7300, -2));
    items.push_back(Target("BareHead", 7310, -3));
    BuildRelease(items);
    Release("Cup", "", "BareHand", "");
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Drop_Item: 'BareHand' answers no GetCharacter"));
    EXPECT_TRUE(Placer("Cup").fall().IsActive());
    Release("Hat", "", "", "BareHead");
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Drop_Item: 'BareHead' answers no GetCharacter"));
    EXPECT_TRUE(Placer("Hat").fall().IsActive());
}

}  // namespace
}  // namespace characters_testing
