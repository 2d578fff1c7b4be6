// Handing the hold over to another object during a drag.

#include "InputTestScene.h"

namespace interaction_testing {
namespace {

class DragSwitchTest : public InputTest {};

TEST_F(DragSwitchTest, TheNextDragStepAndTheReleaseGoToTheObjectTheHoldWasHandedTo) {
    // The recorder 192 stands before the switch 193 in the drag list, so the lid journals
    // "lid:drag" in the very step that gives the hold away. Its drop recorder 194 must stay
    // silent.
    const std::string lid =
        Box("Lid", 190, kObjectLayer, R"({"x": -4, "y": -2, "z": 0})",
            R"({"x": 1, "y": 1, "z": 1})", R"({"_objectID": 7, "_interactiveAction": 191})",
            R"(, {"type": "InteractiveAction", "id": 191, "fields": {
                                     "_actionDrags": [192, 193], "_actionDrops": [194]}},
                                   {"type": "RecDrag", "id": 192, "fields": {"_label": "lid"}},
                                   {"type": "Drag_SwicthInterObj", "id": 193, "fields": {"_objects": 196}},
                                   {"type": "RecDrop", "id": 194, "fields": {"_label": "lid"}})");
    const std::string pot = R"({"name": "Pot", "components": [
        {"type": "RecObjects", "id": 196, "fields": {"_objectID": 8, "_interactiveAction": 197}},
        {"type": "InteractiveAction", "id": 197, "fields": {"_actionDrags": [198], "_actionDrops": [199]}},
        {"type": "RecDrag", "id": 198, "fields": {"_label": "pot"}},
        {"type": "RecDrop", "id": 199, "fields": {"_label": "pot"}}]})";
    Open(kInputFields, kStateFields, lid + ",\n" + pot);
    // The press lands on the lid and two moves follow. The first runs the lid's drag list, which
    // hands the hold to component 196, so the second move goes to the pot although the pot was
    // never pressed.
    Gesture(Screen({-4, -2, 0}), {Screen({-4, -1.5f, 0}), Screen({-4, -1, 0})});
    // HidePoint entries are left out because the test compares the order of drags and drops alone.
    std::vector<std::string> heard;
    for (const std::string& e : g_journal)
        if (e.find("HidePoint") == std::string::npos)
            heard.push_back(e);
    EXPECT_EQ(heard, (std::vector<std::string>{"Lid:Drag", "lid:drag", "Pot:Drag", "pot:drag",
                                               "Pot:Drop", "pot:drop"}));
    // The release leaves currentHoldObject set, so it still names the pot here.
    EXPECT_EQ(State().currentHoldObject().Get(), &Obj("Pot"));
}

}  // namespace
}  // namespace interaction_testing
