// Holder stacks: how the three pile kinds seat items, hand the top one out on a drag or a tap,
// take released items, and answer the holder questions of the tween actions.

#include <map>

#include "PlacementScene.h"
#include "characters/devices/Drone.h"
#include "interaction/click/Click_ActiveDragGetChildFromParent.h"
#include "interaction/drag/Drag_GetChildFromParent.h"
#include "interaction/drag/Drag_GetChildFromParent2.h"
#include "interaction/drop/Drop_ObjectOntoStack.h"
#include "interaction/input/InputHandle.h"
#include "interaction/orther/O_GetChildFromParent.h"
#include "interaction/orther/O_StackObject.h"
#include "interaction/tween/TA_UpdateTransform.h"
#include "support/ItemSceneText.h"

namespace interaction_testing {
namespace {

/// A movable item: interactive object (id + 8) with the placement kit, a tap recorder (journals
/// "<name>:click"), and with pile a Drop_ObjectOntoStack (id + 9) feeding the ids [80].
std::string Item(const std::string& name, int id, int objectID, bool seatable = true,
                 bool pile = false) {
    // Component ids are fixed offsets from the item's id, from + 1 for the collider to + 9 for the
    // drop reaction. Items therefore need ids at least 10 apart; Items() spaces them by 100.
    const auto n = [id](int k) { return std::to_string(id + k); };
    std::string s = R"({"name": ")" + name + R"(", "id": )" + n(0) +
                    R"(, "layer": 7, "transform": {"position": {"x": 20, "y": 0, "z": 0}},
      "components": [
        )" + engine::testing::BoxColliderText(id + 1, 0.5f) +
                    ",\n        " + engine::testing::RigidBodyText(id + 2, false) + ",\n        " +
                    engine::testing::InteractiveObjectsText(id + 8, objectID, id + 3) + R"(,
        {"type": "InteractiveAction", "id": )" +
                    n(3) + R"(, "fields": {"_actionClicks": [)" + n(4) + "]" +
                    (pile ? R"(, "_actionDrops": [)" + n(9) + "]" : "") + R"(}},
        {"type": "RecClick", "id": )" +
                    n(4) + R"(, "fields": {"_label": ")" + name + R"("}})";
    // Without the seating kit the item lacks O_SetParent, which is how "Bare" is made. Each
    // optional part brings its own leading comma, since the text before it ends without one.
    if (seatable)
        s += ",\n        " + engine::testing::SeatingKit(id + 5, id + 2, id + 6, id + 7, id + 1);
    if (pile)
        s += R"(, {"type": "Drop_ObjectOntoStack", "id": )" + n(9) +
             R"(, "fields": {"_objectIDs": [80]}})";
    return s + "]}";
}

/// Slots S0..S4: Targeted_Parent 1002 + 100 i on their own interactive objects (1003 + 100 i).
std::string Slots(const std::map<int, std::string>& fields = {}) {
    // Five slots are built whatever the holder lists, so a test can also see an item that lands in
    // a slot outside _parent. The map holds extra field text by slot index; a missing index means
    // a plain empty slot.
    std::string s;
    for (int i = 0; i < 5; ++i) {
        const auto f = fields.find(i);
        s += (i ? ",\n" : "") + Slot("S" + std::to_string(i), 1000 + 100 * i, 90,
                                     {0, 0, static_cast<float>(i)},
                                     f == fields.end() ? "" : f->second);
    }
    return s;
}
/// The slot reference of index i.
std::string S(int i) {
    // Must match the numbering in Slots: S(2) is 1202, the Targeted_Parent of S2.
    return std::to_string(1002 + 100 * i);
}

/// The holder "H" (objectID 80, drag list [501] unless 501 is a pile reaction, tap list [509]
/// when given) with the given components (501 first).
std::string Holder(const std::string& components, const std::string& more = "") {
    // The action lists are chosen by searching the component text, so spacing and key order
    // matter. A pile reaction written as "O_StackObject", "id": 501 stays out of the drag list,
    // while one with id 508 leaves 501 listed. The text "id": 509 adds the tap list.
    return std::string(R"({"name": "H", "id": 500, "components": [
        {"type": "InteractiveObjects", "id": 503, "fields": {"_objectID": 80, "_interactiveAction": 502}},
        {"type": "InteractiveAction", "id": 502, "fields": {"_actionDrags": [)") +
           (components.find(R"("O_StackObject", "id": 501)") == std::string::npos ? "501" : "") +
           "]" +
           (components.find("\"id\": 509") != std::string::npos ? R"(, "_actionClicks": [509])"
                                                                : "") +
           "}},\n" + components + more + "]}";
}

/// Items A, B, C, D (id 5), Six (id 6), Seven, Seven2, Seven3 (id 7) and Bare (id 5, no
/// O_SetParent).
std::string Items() {
    // Slot fields refer to an item by its interactive object, which is the base id + 8: A is 2008,
    // B 2108, C 2208 and Seven2 2708.
    return Item("A", 2000, 5) + ",\n" + Item("B", 2100, 5) + ",\n" + Item("C", 2200, 5) + ",\n" +
           Item("D", 2300, 5) + ",\n" + Item("Six", 2400, 6) + ",\n" + Item("Seven", 2500, 7) +
           ",\n" + Item("Bare", 2600, 5, false) + ",\n" + Item("Seven2", 2700, 7) + ",\n" +
           Item("Seven3", 2800, 7);
}

class HolderStacksTest : public PlacementTest {
  protected:
    // Slots, items and holder keep the same names and ids in every scene of a test, so the old
    // ones must be gone before the next OpenHolders. The journal is emptied after the step, which
    // also drops anything recorded during the teardown.
    void Clear() {
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
            for (engine::SceneObject* root : scene->GetRootObjects())
                engine::Destroy(root);
        Step();
        g_journal.clear();
    }
    /// The scene with an input handle wired to the state.
    void OpenHolders(const std::string& objects) {
        // InputState and InputHandle share the State object and are linked through id 6, so a test
        // can check that a handed-out item reaches both.
        Build(R"({"objects": [
  {"name": "Hub", "components": [
     {"type": "TessikOmnipotent", "fields": {"_audioManager": 2}},
     {"type": "AudioManager", "id": 2, "fields": {"Sounds": [{"type": "Tap", "clip": ["Sounds/Tap"]}]}}]},
  {"name": "Map", "components": [{"type": "MapInfor", "id": 3, "fields": {"_maxZPos": 4}}],
   "children": [{"name": "MaxZ", "id": 4, "transform": {"position": {"x": 0, "y": 0, "z": -5}}}]},
  {"name": "State", "components": [{"type": "InputState", "fields": {"_mapInfor": 3,
     "_inputHandle": 6}}, {"type": "InputHandle", "id": 6}]},
)" + objects + "]}");
        // Runs one frame before the test touches the new scene.
        Step();
    }
    static engine::Ref<InteractiveObjects> Io(const std::string& name) {
        return name.empty() ? engine::Ref<InteractiveObjects>() : engine::Ref(&Obj(name));
    }
    /// The children of S0..S<n-1>, "-" for none.
    static std::string Pile(int n) {
        // Reads in index order, so the top of the pile comes first: "C B A" means A was seated
        // first, in the last slot.
        std::string s;
        for (int i = 0; i < n; ++i)
            s += (i ? " " : "") + ChildName(SlotOf("S" + std::to_string(i)));
        return s;
    }
    static std::string Held() {
        const auto& held = State()._currentHoldObject;
        return held ? held->GetSceneObject().Name() : "-";
    }
};

// One row offers several items in turn to the same holder, so each result depends on the items
// seated before it.
struct AddCase {
    const char* what;
    std::string holder;                // the holder component (id 501) with its fields
    std::map<int, std::string> slots;  // extra fields of slot i
    std::vector<const char*> items;    // offered in order
    std::string results;               // 'T' seated, 'F' refused, per item
    std::string pile;                  // children of S0..S4 afterwards
    const char* warning;               // "" for none
};

TEST_F(HolderStacksTest, EveryPileKindSeatsItemsFromTheBottomAndReportsOnlyRealPlacements) {
    // These three openings leave the fields object unclosed. Each row adds its own fields and then
    // the closing braces, so a row without "}}" breaks the scene text.
    const std::string one = R"({"type": "Drag_GetChildFromParent", "id": 501, "fields": {)";
    const std::string two = R"({"type": "Drag_GetChildFromParent2", "id": 501, "fields": {)";
    const std::string pile = R"({"type": "O_StackObject", "id": 501, "fields": {)";
    // Slots fill from the end of this list. A, B and C go to S2, S1 and S0, so the pile reads "C B
    // A" and D finds no slot.
    const std::string abc = R"("_parent": [)" + S(0) + ", " + S(1) + ", " + S(2) + "]";
    // With _defaultParent set to S0 and S1, ordinary items use only those two: A takes S1, B takes
    // S0 and C is refused although S2 to S4 are empty. Full defaults also refuse id 7 while its
    // allowed slots are free.
    const std::string all5 =
        R"("_parent": [)" + S(0) + ", " + S(1) + ", " + S(2) + ", " + S(3) + ", " + S(4) + "]";
    // Seven2 as the child of a slot. It occupies the reserved index 0, so Seven is refused even
    // though S1 and S2 are free.
    const std::string taken = R"("_child": 2708)";
    // The result letters and the final pile are checked together, so a holder may not report
    // success without a placement. In the row with allowed slots [4, 2], Seven lands in S4, Seven2
    // in S2 and Seven3 is refused, giving "TTF" and "- - Seven2 - Seven". In the last row the
    // refused Six uses up no slot, so B still lands directly above A in S1.
    const AddCase cases[] = {
        {"slots A, B, C fill from C; a fourth is refused",
         one + abc + "}}",
         {},
         {"A", "B", "C", "D"},
         "TTTF",
         "C B A - -",
         ""},
        {"mixing off refuses another id",
         one + abc + "}}",
         {},
         {"A", "Six"},
         "TF",
         "- - A - -",
         ""},
        {"mixing on takes another id",
         one + abc + R"(, "_canStackDifferentObjectIDs": true}})",
         {},
         {"A", "Six"},
         "TT",
         "- Six A - -",
         ""},
        {"a free reserved slot takes its id above empty slots",
         one + abc + R"(, "_listOnlyOneStackObjectIDs": {"dicts": [{"Key": 7, "Value": 0}]}}})",
         {},
         {"Seven"},
         "T",
         "Seven - - - -",
         ""},
        {"a taken reserved slot refuses its id while others are free",
         one + abc + R"(, "_listOnlyOneStackObjectIDs": {"dicts": [{"Key": 7, "Value": 0}]}}})",
         {{0, taken}},
         {"Seven"},
         "F",
         "Seven2 - - - -",
         ""},
        {"a reserved slot outside the list is refused by name",
         one + abc + R"(, "_listOnlyOneStackObjectIDs": {"dicts": [{"Key": 7, "Value": 3}]}}})",
         {},
         {"Seven"},
         "F",
         "- - - - -",
         "Drag_GetChildFromParent: _listOnlyOneStackObjectIDs slot 3 is outside _parent on 'H'"},
        {"a holder without slots refuses instead of placing nowhere",
         one + "}}",
         {},
         {"A"},
         "F",
         "- - - - -",
         "Drag_GetChildFromParent: no slots in _parent on 'H'"},
        {"an item without O_SetParent is refused",
         one + abc + "}}",
         {},
         {"Bare"},
         "F",
         "- - - - -",
         "Drag_GetChildFromParent: 'Bare' has no O_SetParent; 'H' cannot seat it"},
        {"the second kind walks its default slots",
         two + all5 + R"(, "_defaultParent": [)" + S(0) + ", " + S(1) + "]}}",
         {},
         {"A", "B", "C"},
         "TTF",
         "B A - - -",
         "Drag_GetChildFromParent: Parent stack is full, cannot add child."},
        {"the second kind is full by its defaults with reserved slots free",
         two + all5 + R"(, "_defaultParent": [)" + S(0) + ", " + S(1) +
             R"(], "_listOnlyOneStackObjectIDs": {"dicts": [{"Key": 7, "Value": {"_listID": [4, 2]}}]},
             "_canStackDifferentObjectIDs": true}})",
         {{0, R"("_child": 2008)"}, {1, R"("_child": 2108)"}},
         {"Seven"},
         "F",
         "A B - - -",
         "Drag_GetChildFromParent: Parent stack is full, cannot add child."},
        {"allowed slots [4, 2]: 4, then 2, then refused by id",
         two + all5 +
             R"(, "_listOnlyOneStackObjectIDs": {"dicts": [{"Key": 7, "Value": {"_listID": [4, 2]}}]}}})",
         {},
         {"Seven", "Seven2", "Seven3"},
         "TTF",
         "- - Seven2 - Seven",
         "Drag_GetChildFromParent: Cannot find index for child with ID 7"},
        {"an allowed slot outside the list is refused by name",
         two + all5 +
             R"(, "_listOnlyOneStackObjectIDs": {"dicts": [{"Key": 7, "Value": {"_listID": [9]}}]}}})",
         {},
         {"Seven"},
         "F",
         "- - - - -",
         "Drag_GetChildFromParent: _listOnlyOneStackObjectIDs slot 9 is outside _parent on 'H'"},
        {"the pile reaction keeps one id",
         pile + abc + "}}",
         {},
         {"A", "Six", "B"},
         "TFT",
         "- B A - -",
         ""},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        OpenHolders(Holder(c.holder) + ",\n" + Slots(c.slots) + ",\n" + Items());
        std::string results;
        for (const char* name : c.items) {
            bool seated = false;
            // The three kinds are looked up one after another, since each has its own AddChild.
            // Comp comes last because every row that reaches it has an O_StackObject.
            if (auto h = FindObject("H")->GetComponent<Drag_GetChildFromParent>())
                seated = h->AddChild(Io(name));
            else if (auto h2 = FindObject("H")->GetComponent<Drag_GetChildFromParent2>())
                seated = h2->AddChild(Io(name));
            else
                seated = Comp<O_StackObject>("H").AddChild(Io(name));
            results += seated ? 'T' : 'F';
        }
        EXPECT_EQ(results, c.results);
        // All five slots are compared, not just the listed ones, so an item placed outside _parent
        // or left behind by a refusal shows up.
        EXPECT_EQ(Pile(5), c.pile);
        if (*c.warning)
            EXPECT_TRUE(Logged(engine::LogLevel::Warning, c.warning));
    }
    // Refusals in any of the rows above can supply these lines; they are not tied to the last row.
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "can add: false"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Add false"));
}

// The item is put into a disturbed state first, so the checks show that AddChild itself restores
// it and not that it was never changed.
TEST_F(HolderStacksTest, ASeatedItemRestsInItsSlotAsAKinematicBodyWithItsCollidersBack) {
    OpenHolders(Holder(R"({"type": "Drag_GetChildFromParent", "id": 501, "fields": {"_parent": [)" +
                       S(0) + R"(], "_taUpdateTransform": 510}},
        {"type": "TA_UpdateTransform", "id": 510})") +
                ",\n" + Slots() + ",\n" + Items());
    auto& body = Comp<engine::RigidBody>("A");
    // Seating has to reactivate the item as well; an inactive one would otherwise vanish into the
    // slot.
    FindObject("A")->SetActive(false);
    Comp<O_ToggleCollider>("A").OnPlay();
    // Stops the test on a refusal, since nothing below means anything for an unseated item.
    ASSERT_TRUE(Comp<Drag_GetChildFromParent>("H").AddChild(Io("A")));
    // The item hangs under the slot's seat object, while its placer records the slot's interactive
    // object. These are two separate links and both must be set.
    EXPECT_EQ(ParentName("A"), "S0Seat");
    EXPECT_EQ(Placer("A").parent().Get(), &Obj("S0"));
    EXPECT_TRUE(FindObject("A")->ActiveSelf());
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_TRUE(Comp<engine::Collider>("A").Enabled());
    // The holder starts the tween named in _taUpdateTransform when it takes an item.
    EXPECT_TRUE(Comp<TA_UpdateTransform>("H").isPlaying());
}

// Both scenes start with the holder itself as the held object, and OnEvent has to replace it with
// an item from the pile.
TEST_F(HolderStacksTest, DraggingAHolderHandsOutAStackingSlotsChildOrThePilesTopItem) {
    // A stacking slot on top holding a seatable item: that item goes, the list is untouched.
    OpenHolders(Holder(R"({"type": "Drag_GetChildFromParent", "id": 501, "fields": {"_parent": [)" +
                       S(0) + ", " + S(1) + "]}}") +
                ",\n" +
                Slots({{0, R"("_stack": true, "_child": 2108)"}, {1, R"("_child": 2008)"}}) +
                ",\n" + Items());
    State()._currentHoldObject = Io("H");
    Comp<Drag_GetChildFromParent>("H").OnEvent();
    EXPECT_EQ(Held(), "B");
    // B has no slot of its own in the list, so handing it out removes no entry.
    EXPECT_EQ(Comp<Drag_GetChildFromParent>("H").parent().size(), 2u);
    EXPECT_EQ(Comp<InputHandle>("State").CurrentHoldObject().Get(), &Obj("B"));

    // A plain full pile: the top item goes, the drone board unticks it, the pose tween stops, and
    // the slot keeps its record until the item leaves by itself.
    Clear();
    OpenHolders(Holder(R"({"type": "Drag_GetChildFromParent", "id": 501, "fields": {"_parent": [)" +
                       S(0) + ", " + S(1) + R"(], "_drone": 511, "_taUpdateTransform": 510}},
        {"type": "TA_UpdateTransform", "id": 510},
        {"type": "Drone", "id": 511, "fields": {"_droneBroad": 512}},
        {"type": "DroneBroad", "id": 512})") +
                ",\n" + Slots({{0, R"("_child": 2108)"}, {1, R"("_child": 2008)"}}) + ",\n" +
                Items());
    // Marked as playing by hand, so the false below proves that the hand-out stopped it.
    Comp<TA_UpdateTransform>("H").SetIsPlayTween(true);
    State()._currentHoldObject = Io("H");
    Comp<Drag_GetChildFromParent>("H").OnEvent();
    EXPECT_EQ(Held(), "B");
    // The board has no request, so it cannot find B. Its warning is the proof that the holder
    // passed the item on to the drone.
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Object not found in the current request: B"));
    EXPECT_FALSE(Comp<TA_UpdateTransform>("H").isPlaying());
    // The item is now held but still recorded in S0. Code that reads the slot right after the
    // hand-out must expect that.
    EXPECT_EQ(Pile(2), "B A");
    EXPECT_TRUE(Logged(engine::LogLevel::Info,
                       "Drag_GetChildFromParent: Parent cannot get value, skipping."));
}

TEST_F(HolderStacksTest, AHandedOutItemWithItsOwnSlotLeavesTheListForGood) {
    // The plate P carries its own stacking slot, listed on top of the holder's list.
    OpenHolders(
        Holder(R"({"type": "Drag_GetChildFromParent", "id": 501, "fields": {"_parent": [3004, )" +
               S(1) + "]}}") +
        ",\n" + Slots({{1, R"("_child": 3008)"}}) + ",\n" + Plate("P", 3000, 5, {20, 0, 0}));
    // P sits in S1 and its own slot 3004 is listed above it. Once P leaves, that slot travels with
    // it and can no longer belong to this holder, so the list shrinks from two entries to one.
    State()._currentHoldObject = Io("H");
    Comp<Drag_GetChildFromParent>("H").OnEvent();
    EXPECT_EQ(Held(), "P");
    const auto& slots = Comp<Drag_GetChildFromParent>("H").parent();
    // Must pass before the first entry is read below.
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].Get(), &SlotOf("S1"));
}

TEST_F(HolderStacksTest, AnEmptyHolderHandsOutNothing) {
    // Shared by both kinds, with the closing braces included. The single slot S0 gets no child.
    const std::string lists = "\"_parent\": [" + S(0) + "]}}";
    for (const char* type : {"Drag_GetChildFromParent", "Drag_GetChildFromParent2"}) {
        SCOPED_TRACE(type);
        Clear();
        OpenHolders(
            Holder(std::string(R"({"type": ")") + type + R"(", "id": 501, "fields": {)" + lists) +
            ",\n" + Slots() + ",\n" + Items());
        State()._currentHoldObject = Io("H");
        if (auto h = FindObject("H")->GetComponent<Drag_GetChildFromParent>())
            h->OnEvent();
        else
            Comp<Drag_GetChildFromParent2>("H").OnEvent();
        // With nothing to give, the held object must stay the holder and not become null.
        EXPECT_EQ(Held(), "H");
        EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                           "Drag_GetChildFromParent: No child found in parent stack."));
    }
}

// The tap action 509 points at the drag holder 501 and uses it to find the item. The tap has to
// travel from the holder's click through its action list to one item only.
TEST_F(HolderStacksTest, ATapOnAHolderHandsOutExactlyTheTopItem) {
    const std::string holder =
        Holder(R"({"type": "Drag_GetChildFromParent", "id": 501, "fields": {"_parent": [)" + S(0) +
               ", " + S(1) + ", " + S(2) + R"(]}},
        {"type": "Click_ActiveDragGetChildFromParent", "id": 509, "fields": {
           "_dragGetChildFromParent": 501}})");
    // Empty: only the tap's log line.
    OpenHolders(holder + ",\n" + Slots() + ",\n" + Items());
    State()._currentHoldObject = Io("H");
    Obj("H").ClickEvent();
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Click_ActiveDragGetChildFromParent: tap on H"));
    EXPECT_EQ(Held(), "H");
    // Every item carries a tap recorder, so an empty journal shows that none of them was clicked.
    EXPECT_TRUE(g_journal.empty());

    // Full: the top item hears the tap and is the one held; the rest stay seated.
    Clear();
    OpenHolders(
        holder + ",\n" +
        Slots({{0, R"("_child": 2008)"}, {1, R"("_child": 2108)"}, {2, R"("_child": 2208)"}}) +
        ",\n" + Items());
    State()._currentHoldObject = Io("H");
    Obj("H").ClickEvent();
    // B and C have recorders too, so a tap passed down the whole pile would add entries here.
    EXPECT_EQ(g_journal, std::vector<std::string>{"A:click"});
    EXPECT_EQ(Held(), "A");
    // The slot records and the list stay as they were, although A is already the held object.
    EXPECT_EQ(Pile(3), "A B C");
    EXPECT_EQ(Comp<Drag_GetChildFromParent>("H").parent().size(), 3u);
}

// The question and the release follow different paths: CanAddStack looks at the drag holder, while
// OnEvent tries the pile reaction first. With the holder full and the pile free, the answer is
// false and the release still seats the item.
TEST_F(HolderStacksTest, AReleaseOffersThePileFirstWhileTheQuestionAsksTheHolder) {
    // H carries a pile with a free slot (S0) and a holder whose only slot (S1) is full.
    const std::string both = Holder(R"({"type": "Drag_GetChildFromParent", "id": 501, "fields": {
           "_parent": [)" + S(1) + R"(]}},
        {"type": "O_StackObject", "id": 508, "fields": {"_parent": [)" +
                                    S(0) + "]}}");
    // B fills S1, the holder's only slot. A is built with the drop reaction, whose id list [80]
    // matches the object id of H.
    OpenHolders(both + ",\n" + Slots({{1, R"("_child": 2108)"}}) + ",\n" +
                Item("A", 2000, 5, true, true) + ",\n" + Item("B", 2100, 5));
    auto& onto = Comp<Drop_ObjectOntoStack>("A");
    State()._currentHoldObject = Io("A");
    Over("H");
    EXPECT_FALSE(onto.CanAddStack());
    onto.OnEvent();
    EXPECT_EQ(Pile(2), "A B");
    // This line is written only when the drag holder takes the item, so its absence shows that the
    // pile did.
    EXPECT_FALSE(Logged(engine::LogLevel::Info,
                        "Drop_ObjectOntoStack: Child added to Drag_GetChildFromParent for H"));

    // Without the pile, the holder takes it once its slot is free, and says so.
    Clear();
    OpenHolders(Holder(R"({"type": "Drag_GetChildFromParent", "id": 501, "fields": {
           "_parent": [)" +
                       S(0) + "]}}") +
                ",\n" + Slots() + ",\n" + Item("A", 2000, 5, true, true));
    State()._currentHoldObject = Io("A");
    Over("H");
    EXPECT_TRUE(Comp<Drop_ObjectOntoStack>("A").CanAddStack());
    Comp<Drop_ObjectOntoStack>("A").OnEvent();
    EXPECT_EQ(Pile(1), "A");
    EXPECT_TRUE(Logged(engine::LogLevel::Info,
                       "Drop_ObjectOntoStack: Child added to Drag_GetChildFromParent for H"));
}

// H is a valid target with a free slot in both rows, but the pointer is over "Other". Nothing may
// reach S0 through either object.
TEST_F(HolderStacksTest, AReleaseOverALockedOrUnlistedTargetLeavesThePileAlone) {
    const std::string holder = Holder(
        R"({"type": "Drag_GetChildFromParent", "id": 501, "fields": {"_parent": [)" + S(0) + "]}}");
    struct Case {
        const char* what;
        // Works only as a switch: empty builds the target with the unlisted id 81, any other text
        // the locked target with id 80.
        std::string holderObject;
        bool warned;
    } cases[] = {
        {"locked", "locked", false},
        {"unlisted", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // The locked target has a listed id and its own holder over the empty S0, so the lock is
        // the one thing left to stop the release.
        const std::string target =
            c.holderObject.empty()
                ? std::string(R"({"name": "Other", "components": [{"type": "InteractiveObjects",
                     "fields": {"_objectID": 81}}]})")
                : std::string(R"({"name": "Other", "components": [{"type": "InteractiveObjects",
                     "fields": {"_objectID": 80, "_lockInteractiveObject": 701}},
                     {"type": "LockInteractiveObject", "id": 701, "fields": {"_isCharacter": true,
                        "unlocked": false}},
                     {"type": "Drag_GetChildFromParent", "fields": {"_parent": [)" +
                              S(0) + "]}}]}");
        OpenHolders(holder + ",\n" + target + ",\n" + Slots() + ",\n" +
                    Item("A", 2000, 5, true, true));
        State()._currentHoldObject = Io("A");
        Over("Other");
        EXPECT_FALSE(Comp<Drop_ObjectOntoStack>("A").CanAddStack());
        Comp<Drop_ObjectOntoStack>("A").OnEvent();
        EXPECT_EQ(Pile(1), "-");
        // Keep the locked row first. Clear does not empty the log, and the unlisted row leaves the
        // very warning that the locked row expects to be absent.
        EXPECT_EQ(Logged(engine::LogLevel::Warning, "Cannot interact with target object in A"),
                  c.warned);
        EXPECT_FALSE(
            Logged(engine::LogLevel::Info,
                   "Drop_ObjectOntoStack: Target object is not null, proceeding with drop event."));
    }
}

TEST_F(HolderStacksTest, GetChildFromParentTogglesThePilesItemsAndAnswersWhatTheHolderHolds) {
    // Items with an O_ToggleObject that shows a marker each.
    const auto toggled = [](const std::string& name, int id) {
        // The marker is a child with the next id and starts inactive, so seeing it active means
        // that this item's O_ToggleObject was played.
        return R"({"name": ")" + name + R"(", "components": [
            {"type": "InteractiveObjects", "id": )" +
               std::to_string(id) + R"(, "fields": {"_objectID": 5}},
            {"type": "O_SetParent"},
            {"type": "O_ToggleObject", "fields": {"_newObject": )" +
               std::to_string(id + 1) + R"(}}], "children": [{"name": ")" + name +
               R"(Mark", "id": )" + std::to_string(id + 1) + R"(, "active": false}]})";
    };
    const std::string holder = Holder(R"({"type": "O_StackObject", "id": 501, "fields": {
           "_parent": [)" + S(0) + ", " +
                                      S(1) + R"(]}},
        {"type": "O_GetChildFromParent", "id": 507})");
    OpenHolders(holder + ",\n" + Slots() + ",\n" + toggled("X", 4000) + ",\n" + toggled("Y", 4100));
    auto& get = Comp<O_GetChildFromParent>("H");
    // Playing over empty slots must do nothing; X exists in the scene but is not in the pile yet.
    get.OnPlay();
    EXPECT_FALSE(FindObject("XMark")->ActiveSelf());
    // Order of the letters: pile present, pile has an item, drag holder present, drag holder has
    // an item. The CheckNull methods return true when the component is there, the reverse of what
    // their names suggest.
    const auto answers = [&get] {
        return std::string(get.CheckNullO_StackObject() ? "T" : "F") +
               (get.CanGetChildO_StackFromParent() ? "T" : "F") +
               (get.CheckNullDrag_GetChildFromParent() ? "T" : "F") +
               (get.CanGetChildDrag_GetChildFromParent() ? "T" : "F");
    };
    EXPECT_EQ(answers(), "TFFF");

    // SetChild is called directly on the slots, so the items enter the pile without going through
    // the holder's AddChild.
    SlotOf("S0").SetChild(Io("X"));
    SlotOf("S1").SetChild(Io("Y"));
    get.OnPlay();
    EXPECT_TRUE(FindObject("XMark")->ActiveSelf());
    EXPECT_TRUE(FindObject("YMark")->ActiveSelf());
    // Only the second letter changes from "TFFF", because H still has no drag holder.
    EXPECT_EQ(answers(), "TTFF");

    // The holder kind of the first variant answers through its own pair.
    Clear();
    OpenHolders(Holder(R"({"type": "Drag_GetChildFromParent", "id": 501, "fields": {
           "_parent": [)" +
                       S(0) + R"(]}}, {"type": "O_GetChildFromParent", "id": 507})") +
                ",\n" + Slots({{0, R"("_child": 2008)"}}) + ",\n" + Items());
    auto& get1 = Comp<O_GetChildFromParent>("H");
    // The letters come in another order here: holder present, holder has an item, pile present. A
    // in S0 makes the first two true, and the missing O_StackObject gives the final F.
    EXPECT_EQ(std::string(get1.CheckNullDrag_GetChildFromParent() ? "T" : "F") +
                  (get1.CanGetChildDrag_GetChildFromParent() ? "T" : "F") +
                  (get1.CheckNullO_StackObject() ? "T" : "F"),
              "TTF");
}

}  // namespace
}  // namespace interaction_testing
