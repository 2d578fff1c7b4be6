// The questions a held item asks of a holder it is carried over: whether the pile takes it, and
// the reserved or allowed slot of its id, for both holder kinds; and the highlight they decide.

#include "DragScene.h"
#include "interaction/drag/Drag_GetChildFromParent.h"
#include "interaction/drag/Drag_GetChildFromParent2.h"

namespace interaction_testing {
namespace {

/// Seatable items of ids 5, 6 and 7 (components 51, 61, 71).
const char* const kItems = R"({"name": "Five", "components": [
      {"type": "InteractiveObjects", "id": 51, "fields": {"_objectID": 5}}, {"type": "O_SetParent"}]},
    {"name": "Six", "components": [{"type": "InteractiveObjects", "id": 61, "fields": {"_objectID": 6}},
      {"type": "O_SetParent"}]},
    {"name": "Seven", "components": [{"type": "InteractiveObjects", "id": 71, "fields": {"_objectID": 7}},
      {"type": "O_SetParent"}]})";

/// A holder "H" of the given kind with fields, over slots S0.. (component ids 20 + i) whose
/// children are the given item component ids (0: empty).
std::string Holder(const std::string& type, const std::string& fields,
                   const std::vector<int>& children) {
    std::string slots;
    // Slot i gets component id 20 + i, so the tables below can name slots in _parent before the
    // scene exists. Three children give ids 20, 21 and 22; a zero entry leaves out _child.
    for (std::size_t i = 0; i < children.size(); ++i) {
        slots += (i ? ", " : "") + std::string(R"({"name": "S)") + std::to_string(i) +
                 R"(", "components": [{"type": "Targeted_Parent", "id": )" +
                 std::to_string(20 + i) +
                 (children[i] ? R"(, "fields": {"_child": )" + std::to_string(children[i]) + "}"
                              : std::string()) +
                 "}]}";
    }
    return R"({"name": "H", "components": [{"type": ")" + type + R"(", "fields": {)" + fields +
           R"(}}], "children": [)" + slots + "]}";
}

class HolderQuestionsTest : public DragTest {
  protected:
    // Each row opens its own "H" and reuses the ids from 20 up, so the objects of the last row
    // have to go first. Otherwise FindObject could return an earlier holder.
    void Clear() {
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
            for (engine::SceneObject* root : scene->GetRootObjects())
                engine::Destroy(root);
        Step();
    }
};

// The three answers are stored apart because they can disagree: an id can have a reserved slot,
// and even a free one, while the holder still refuses the item.
struct Case {
    const char* what;
    std::string holder;
    const char* item;  // "" for none
    bool canAdd, reserved;
    // Index into _parent of the slot set aside for the id, or -1 when the id has none or none can
    // be used.
    int index;
    // An empty text skips the log check; it does not assert that nothing was logged.
    const char* warning;  // "" for none
};

TEST_F(HolderQuestionsTest, BothHolderKindsAnswerWhetherTheyTakeAnItemAndWhere) {
    const std::string one = "Drag_GetChildFromParent", two = "Drag_GetChildFromParent2";
    // Piles fill from the last entry, so children {0, 0, 51} mean one item at the bottom with two
    // free slots above it, and {51, 51, 51} a full pile.
    const std::string slots = R"("_parent": [20, 21, 22])";
    // Key is an item id and Value an index into _parent, not a component id: id 7 belongs at index
    // 2, which is component 22.
    const std::string reserved =
        slots + R"(, "_listOnlyOneStackObjectIDs": {"dicts": [{"Key": 7, "Value": 2}]})";
    // The second kind gives each id a list of indices, tried in the order written. For id 7 that
    // is index 4, then 2 once 4 is taken, then -1. _defaultParent decides separately whether the
    // pile is full: with 20 and 21 both occupied, index 4 is still reported but the item is
    // refused.
    const std::string allowed = R"("_parent": [20, 21, 22, 23, 24], "_defaultParent": [20, 21],
        "_listOnlyOneStackObjectIDs": {"dicts": [{"Key": 7, "Value": {"_listID": [4, 2]}}]})";
    const Case cases[] = {
        {"an empty pile", Holder(one, slots, {0, 0, 0}), "Five", true, false, -1, ""},
        {"the same id on top", Holder(one, slots, {0, 0, 51}), "Five", true, false, -1, ""},
        {"another id on top", Holder(one, slots, {0, 0, 51}), "Six", false, false, -1, ""},
        {"another id, mixing on",
         Holder(one, slots + R"(, "_canStackDifferentObjectIDs": true)", {0, 0, 51}), "Six", true,
         false, -1, ""},
        {"a full pile", Holder(one, slots, {51, 51, 51}), "Five", false, false, -1, ""},
        {"no item", Holder(one, slots, {0, 0, 0}), "", false, false, -1, ""},
        {"a free reserved slot", Holder(one, reserved, {0, 0, 0}), "Seven", true, true, 2, ""},
        {"a taken reserved slot", Holder(one, reserved, {0, 0, 51}), "Seven", false, true, -1, ""},
        {"a reserved slot beyond the list",
         Holder(one,
                slots + R"(, "_listOnlyOneStackObjectIDs": {"dicts": [{"Key": 7, "Value": 5}]})",
                {0, 0, 0}),
         "Seven", false, true, -1, ""},
        {"full default slots", Holder(two, allowed, {51, 51, 0, 0, 0}), "Seven", false, true, 4,
         "Drag_GetChildFromParent: Parent stack is full, cannot add child."},
        {"the first allowed slot", Holder(two, allowed, {0, 0, 0, 0, 0}), "Seven", true, true, 4,
         ""},
        {"the second allowed slot", Holder(two, allowed, {0, 0, 0, 0, 71}), "Seven", true, true, 2,
         ""},
        {"no allowed slot free", Holder(two, allowed, {0, 0, 71, 0, 71}), "Seven", false, true, -1,
         "Drag_GetChildFromParent: Cannot find index for child with ID 7"},
        {"an ordinary item", Holder(two, allowed, {0, 0, 0, 0, 0}), "Five", true, false, -1, ""},
        {"another id on top of the second kind", Holder(two, allowed, {0, 0, 51, 0, 0}), "Six",
         false, false, -1, ""},
        {"no item for the second kind", Holder(two, allowed, {0, 0, 0, 0, 0}), "", false, false, -1,
         "Drag_GetChildFromParent: Child is null, cannot add."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.holder + ",\n" + kItems);
        // A null reference stands for "no item"; both kinds must answer false, false and -1 to it.
        const engine::Ref<InteractiveObjects> item =
            *c.item ? engine::Ref<InteractiveObjects>(&Obj(c.item))
                    : engine::Ref<InteractiveObjects>();
        bool canAdd = false, reserved = false;
        int index = 0;
        // The component found on H selects the branch. Every row builds one of the two kinds, so
        // the second lookup can be used without a null check.
        if (auto h = FindObject("H")->GetComponent<Drag_GetChildFromParent>()) {
            canAdd = h->CanAddChild(item);
            reserved = h->HasOnlyOneStackObjectIDs(item);
            index = h->GetIndexChild(item);
        } else {
            auto h2 = FindObject("H")->GetComponent<Drag_GetChildFromParent2>();
            canAdd = h2->CanAddChild(item);
            reserved = h2->HasOnlyOneStackObjectIDs(item);
            index = h2->GetIndexChild(item);
        }
        EXPECT_EQ(canAdd, c.canAdd);
        EXPECT_EQ(reserved, c.reserved);
        EXPECT_EQ(index, c.index);
        if (*c.warning) {
            EXPECT_TRUE(Logged(engine::LogLevel::Warning, c.warning));
        }
        Clear();
    }
    // Clear removes objects but not log entries, so these checks look back over all rows rather
    // than the last one.
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "can add: true"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "can add: false"));
    // Logged by the row whose reserved index 5 exceeds its three slots. The holder refuses the
    // item instead of falling back to a free slot.
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "Drag_GetChildFromParent: _listOnlyOneStackObjectIDs slot 5 is outside "
                       "_parent on 'H'"));
}

// Drag_ShowPoint on the held cup asks the rack's holder whether it takes the cup, then plays the
// rack's targeted actions as show or hide. The marker, the journal and CanShowPoint must agree
// each time.
TEST_F(HolderQuestionsTest, OverAHolderOfTheSecondKindTheHighlightFollowsItsAnswer) {
    // The cup (id 50) may only go into slot 1 of the second kind's holder.
    const std::string holder = R"({"name": "Rack", "id": 600, "components": [
        {"type": "InteractiveObjects", "id": 601, "fields": {"_objectID": 60, "_interactiveAction": 602}},
        {"type": "InteractiveAction", "id": 602, "fields": {"_actionTargeted": [603, 604]}},
        {"type": "Targeted_ShowPoint", "id": 603, "fields": {"_point": 610}},
        {"type": "RecTargeted", "id": 604, "fields": {"_label": "Rack"}},
        {"type": "Drag_GetChildFromParent2", "id": 605, "fields": {"_parent": [621, 631],
           "_listOnlyOneStackObjectIDs": {"dicts": [{"Key": 50, "Value": {"_listID": [1]}}]}}}],
      "children": [{"name": "RackMarker", "id": 610, "active": false},
        {"name": "RackSlot0", "components": [{"type": "Targeted_Parent", "id": 621}]},
        {"name": "RackSlot1", "components": [{"type": "Targeted_Parent", "id": 631}]}]})";
    // kItems is needed here only for "Five", which later blocks the allowed slot.
    Open(Cup() + ",\n" + holder + ",\n" + kItems);
    State()._currentHoldObject = &Obj("Cup");
    auto& showPoint = Comp<Drag_ShowPoint>("Cup");
    Over("Rack");
    showPoint.OnEvent();
    EXPECT_TRUE(FindObject("RackMarker")->ActiveSelf());
    EXPECT_TRUE(showPoint.CanShowPoint());
    // Component 604 sits beside the marker action in _actionTargeted and records the call, so
    // exactly one ShowPoint must have reached the list.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"Rack:ShowPoint"}));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "show"));

    // Its allowed slot taken: the rack refuses the cup and stays dark.
    Over("");
    showPoint.OnEvent();
    // Only slot 1 is filled. Slot 0 stays free, yet the cup must be refused, because an id with
    // allowed slots does not fall back to others.
    Comp<Targeted_Parent>("RackSlot1").SetChild(&Obj("Five"));
    // Drops whatever leaving the rack recorded, so the journal below holds only the second visit.
    g_journal.clear();
    Over("Rack");
    showPoint.OnEvent();
    EXPECT_FALSE(FindObject("RackMarker")->ActiveSelf());
    EXPECT_FALSE(showPoint.CanShowPoint());
    EXPECT_EQ(g_journal, (std::vector<std::string>{"Rack:HidePoint"}));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "hide"));
}

}  // namespace
}  // namespace interaction_testing
