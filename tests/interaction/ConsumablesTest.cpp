// Consumables and their recovery, items that turn into others, piece piles and the kitchen
// props (cake station, shrinking items, the coffee switch).

#include "PlacementScene.h"
#include "interaction/consume/CakeMaker.h"
#include "interaction/consume/CoffeeCup.h"
#include "interaction/consume/Drop_ShrickTo.h"
#include "interaction/consume/Drop_TriggerEvent.h"
#include "interaction/consume/LastPieceDestroy.h"
#include "interaction/consume/O_SetStackLastPieceDestroy.h"
#include "interaction/core/LockInteractiveObject.h"
#include "interaction/drag/Drag_GetChildFromParent.h"
#include "interaction/drop/Drop_DestroyObject.h"
#include "support/ItemSceneText.h"

namespace interaction_testing {
namespace {

using engine::LogLevel;
using engine::Vector3;

/// An interactive object on the "InteractiveObject" layer with a 0.5 box collider (id + 3),
/// InteractiveObjects (id + 1; ioFields added), InteractiveAction (id + 2; actionFields), then
/// the components.
std::string Thing(const std::string& name, int id, int objectID, Vector3 pos,
                  const std::string& actionFields, const std::string& components = "",
                  const std::string& ioFields = "", const std::string& children = "") {
    // The text of id + k. A Thing takes four ids for itself: id 1000 gives the object 1000,
    // InteractiveObjects 1001, InteractiveAction 1002 and the collider 1003. The components passed
    // in by these scenes start at id + 10, so they never clash with those four.
    const auto n = [id](int k) { return std::to_string(id + k); };
    return R"({"name": ")" + name + R"(", "id": )" + n(0) +
           R"(, "layer": 7, "transform": {"position": )" + Vec(pos.x, pos.y, pos.z) +
           R"(}, "components": [
        )" +
           engine::testing::BoxColliderText(id + 3, 0.5f) + ",\n        " +
           engine::testing::InteractiveObjectsText(id + 1, objectID, id + 2, ioFields) +
           R"(,
        {"type": "InteractiveAction", "id": )" +
           n(2) + R"(, "fields": {)" + actionFields + "}}" +
           (components.empty() ? "" : ", " + components) + R"(], "children": [)" + children + "]}";
}

/// A sink (object id 50; ids from 8000) that journals the events it hears, at (5, 0, 0).
std::string Sink(const std::string& ioFields = "") {
    // The action names only the recorder 8010, so what the journal shows comes from the sink being
    // a target. The lock 8011 is on the object too, but InteractiveObjects refers to it only when
    // ioFields name it, as ConsumableVariants does.
    return Thing("Sink", 8000, 50, {5, 0, 0}, R"("_actionTargeted": [8010])",
                 R"({"type": "RecTargeted", "id": 8010, "fields": {"_label": "sink"}},
                    {"type": "LockInteractiveObject", "id": 8011, "fields": {"_isCharacter": true}})",
                 ioFields);
}

/// A cup at the origin whose release consumes it on the sink.
std::string Cup(const std::string& destroyFields) {
    // The 50 in _objectIDs is the sink's object id, which is what makes the sink a consuming
    // target for this cup. destroyFields go in after a comma, so pass bare fields without a
    // leading one, or an empty string for the defaults.
    return Thing("Cup", 1000, 20, {0, 0, 0}, R"("_actionDrops": [1010])",
                 R"({"type": "Drop_DestroyObject", "id": 1010, "fields": {"_objectIDs": [50])" +
                     (destroyFields.empty() ? "" : ", " + destroyFields) + R"(}},
                    {"type": "ObjectRotate"},
                    {"type": "RigidBody", "fields": {"isKinematic": false}})");
}

// Adds short ways to release an object, to look at it by name and to count log lines. The tests
// compare three records: the scene, the log and g_journal, into which the Rec components write.
class ConsumablesTest : public PlacementTest {
  protected:
    /// Releases name over target.
    static void Release(const std::string& name, const std::string& target) {
        // The hold and the target are set up before the event, since a release acts on what is
        // held and on what lies under it. Tests that call OnEvent, OnPlay or CanDrop directly keep
        // the same order but skip DropEvent, so only that one component runs.
        Hold(name);
        Over(target);
        Obj(name).DropEvent();
    }
    // False for an object that is hidden and also for one that no longer exists. Where the
    // difference matters, compare FindObject with nullptr as well. Only the object's own flag is
    // read, not that of its parents.
    static bool Active(const std::string& name) {
        engine::SceneObject* o = FindObject(name);
        return o && o->ActiveSelf();
    }
    // The named object must exist, as the result of FindObject is used directly; the same holds
    // for PosOf.
    static void MoveTo(const std::string& name, Vector3 p) {
        FindObject(name)->GetTransform().SetPosition(p);
    }
    static Vector3 PosOf(const std::string& name) {
        return FindObject(name)->GetTransform().Position();
    }
    // Counts whole Info lines equal to the text, not lines that contain it. The tests use it to
    // tell how many recovery checks have run, each of which logs one "CanEnableObject called for"
    // line.
    int Count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : Lines(LogLevel::Info))
            n += l == line;
        return n;
    }
};

// The cup's authored place, the origin, is also its return point. The shelf there has only a
// targeted action and counts as fixed, while the ball has drag and drop actions and counts as
// movable. Checks fall at about 5, 10 and 15 s: the first two are blocked and the third succeeds.
TEST_F(ConsumablesTest, ACupIsHiddenAtOnceAndComesBackWhenNoFixedObjectStandsThere) {
    Open(Cup("") + ",\n" + Sink() + ",\n" +
         Thing("Shelf", 3000, 60, {0, 0, 0}, R"("_actionTargeted": [])") + ",\n" +
         Thing("Ball", 4000, 61, {4, 0, 4}, R"("_actionDrags": [4010], "_actionDrops": [4011])",
               R"({"type": "RecDrag", "id": 4010}, {"type": "RecDrop", "id": 4011})"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Drop_DestroyObject set up for Cup"));
    // Moves the cup away from its authored place before the release, so the position check at the
    // end proves a real return to the origin.
    MoveTo("Cup", {5, 0.5f, 0});
    Release("Cup", "Sink");
    EXPECT_FALSE(Active("Cup"));
    // Both entries come from the sink's recorder: consuming the cup also plays the target's
    // animation and particles.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"sink:PlayTweenAnim", "sink:DropPlayParticle"}));
    // Hiding the cup also clears the hold and the target, so the input state does not keep
    // pointing at an inactive object.
    EXPECT_FALSE(State()._currentHoldObject);
    EXPECT_FALSE(State()._targetInteractiveObject);

    // A fixed object at the return point blocks each check, every 5 s.
    StepSeconds(5.05);
    // The extra 0.05 s puts the first check surely inside the stepped time. The later steps of
    // exactly 5 s keep this lead, so each of them contains one more check.
    EXPECT_EQ(Count("CanEnableObject called for Cup"), 1);
    for (const char* line : {"No colliders found for 22: Cup", "Found collider: Cup", "Name: Shelf",
                             "can not enable: Cup"})
        EXPECT_TRUE(Logged(LogLevel::Info, line)) << line;
    StepSeconds(5);
    EXPECT_EQ(Count("CanEnableObject called for Cup"), 2);
    EXPECT_FALSE(Active("Cup"));
    // A movable object there does not block.
    MoveTo("Shelf", {-4, 0, 0});
    // The ball takes the shelf's place, so the spot is not empty at the third check. The cup's
    // return then shows that the kind of object matters, not just whether a collider is found.
    MoveTo("Ball", {0, 0, 0});
    StepSeconds(5);
    EXPECT_TRUE(Active("Cup"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Enable: Cup"));
    EXPECT_LT(Vector3::Distance(PosOf("Cup"), {0, 0, 0}), 0.05f);
    EXPECT_EQ(ParentName("Cup"), "Map");
    EXPECT_FALSE(Comp<Drop_DestroyObject>("Cup").restoring());
    // Two more periods pass and the count stays at 3: a successful return ends the repeated check.
    StepSeconds(10);
    EXPECT_EQ(Count("CanEnableObject called for Cup"), 3);
}

// Runs one release per row with different Drop_DestroyObject fields. The shelf stands on the
// return point in every row, so a cup that looks for colliders there is blocked, and only the rows
// with radius 0 expect it back.
TEST_F(ConsumablesTest, ConsumableVariants) {
    // What a row expects: consumed means no active cup after the release, destroyed means that it
    // is gone from the scene, and backAfter5s means that it is active again after a further 5.05
    // s. A destroyed cup counts as consumed too.
    struct Case {
        const char* name;
        std::string fields;
        bool locked;
        bool consumed;
        bool destroyed;
        bool backAfter5s;
    };
    const std::vector<Case> cases = {
        {"cannot restore", R"("_canRestore": false)", false, true, true, false},
        {"locked target", "", true, false, false, false},
        {"radius 0 ignores what lies there", R"("_radius": 0)", false, true, false, true},
        {"no auto restore", R"("_autoRestore": false)", false, true, false, false},
        {"recover time 2", R"("_recoverTime": 2, "_radius": 0)", false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one test body, so the fixture is renewed by hand. Without this, the Cup,
        // Sink and Shelf of the row before could be the ones found by name. The calls stay paired:
        // the framework's own SetUp precedes the first and its TearDown follows the last.
        TearDown();
        SetUp();
        Open(Cup(c.fields) + ",\n" + Sink(R"("_lockInteractiveObject": 8011)") + ",\n" +
             Thing("Shelf", 3000, 60, {0, 0, 0}, R"("_actionTargeted": [])"));
        // The lock is set on the component after loading, as the scene text does not give its
        // state. It matters here because this sink's _lockInteractiveObject names 8011.
        Comp<LockInteractiveObject>("Sink").unlocked = !c.locked;
        Release("Cup", "Sink");
        // A destroyed object leaves the scene with the next step, so the step must come before
        // FindObject is asked.
        Step();
        EXPECT_EQ(FindObject("Cup") == nullptr, c.destroyed);
        EXPECT_EQ(!Active("Cup"), c.consumed);
        StepSeconds(5.05);
        // A cup that was never consumed must still be active. For the locked target, backAfter5s
        // is false and consumed is false, so false || !false expects an active cup.
        if (!c.destroyed)
            EXPECT_EQ(Active("Cup"), c.backAfter5s || !c.consumed);
    }
}

// No shelf is in this scene, so a check after 5 s would find the place free. The count of 0 after
// 6 s therefore shows that the pending check was cancelled, not that it ran and failed.
TEST_F(ConsumablesTest, ActivationByOtherCodeEndsTheCheck) {
    Open(Cup("") + ",\n" + Sink());
    Release("Cup", "Sink");
    EXPECT_TRUE(Comp<Drop_DestroyObject>("Cup").restoring());
    FindObject("Cup")->SetActive(true);
    // Read before any step: restoring ends within the SetActive call itself, not at the next
    // frame.
    EXPECT_FALSE(Comp<Drop_DestroyObject>("Cup").restoring());
    StepSeconds(6);
    EXPECT_EQ(Count("CanEnableObject called for Cup"), 0);
}

// A cup that belongs to a slot goes back into that slot, so its return depends on the slot being
// empty. The slot is given another child for the first check and emptied for the second.
TEST_F(ConsumablesTest, ASlottedCupWaitsWhileItsSlotHoldsAnotherItem) {
    Open(Slot("Saucer", 2000, 40, {-3, 0, 0}) + ",\n" +
         Plate("Cup", 3000, 20, {-3, 0.5f, 0}, R"("_parent": 2003, "_objectIDs": [40])",
               R"(, {"type": "Drop_DestroyObject", "id": 3020, "fields": {"_objectIDs": [50]}})") +
         ",\n" + Plate("Other", 4000, 21, {9, 0, 0}) + ",\n" + Sink());
    SlotOf("Saucer").SetChild(&Obj("Cup"));
    Hold("Cup");
    Over("Sink");
    // Empties the slot by hand, as taking the cup out of it would. OnEvent is then called
    // directly, so only the consumption runs and not the cup's other drop actions.
    SlotOf("Saucer").SetChild({});
    Comp<Drop_DestroyObject>("Cup").OnEvent();
    EXPECT_FALSE(Active("Cup"));
    SlotOf("Saucer").SetChild(&Obj("Other"));
    StepSeconds(5.05);
    EXPECT_FALSE(Active("Cup"));
    // A refused return must leave the slot's record alone: the item that took the seat stays its
    // child.
    EXPECT_EQ(ChildName(SlotOf("Saucer")), "Other");
    SlotOf("Saucer").SetChild({});
    StepSeconds(5);
    EXPECT_TRUE(Active("Cup"));
    // Coming back is more than becoming active. The slot names the cup as its child again and the
    // cup names the saucer as its parent; if only one side were restored, the two records would
    // disagree.
    EXPECT_EQ(ChildName(SlotOf("Saucer")), "Cup");
    EXPECT_EQ(Placer("Cup").parent(), engine::Ref(&Obj("Saucer")));
}

// The milk is marked as a fridge item and sits under the fridge's seat, so its return goes through
// the fridge's Drag_GetChildFromParent. The log shows the answer of that pile as "can add". Milk
// and Other share the object id 20.
TEST_F(ConsumablesTest, AFridgeItemWaitsForRoomOnItsPile) {
    Build(PlacementScene(
        Slot("Fridge", 2000, 40, {-3, 0, 0}, "", 0, "",
             R"(, {"type": "Drag_GetChildFromParent", "fields": {"_parent": [2002]}})") +
        ",\n" +
        Plate("Milk", 3000, 20, {9, 0, 0}, R"("_parent": 2003)",
              R"(, {"type": "Drop_DestroyObject", "id": 3020, "fields": {"_objectIDs": [50],
                   "_isOnRefridgerator": true}})") +
        ",\n" + Plate("Other", 4000, 20, {9, 3, 0}) + ",\n" + Sink()));
    // Seated on the holder before its first frame, so the holder is found.
    FindObject("Milk")->GetTransform().SetParent(&FindObject("FridgeSeat")->GetTransform());
    Step();
    Hold("Milk");
    Over("Sink");
    Comp<Drop_DestroyObject>("Milk").OnEvent();
    // Another item takes the place while the milk is hidden, so the check at 5 s finds no room and
    // the milk stays away.
    SlotOf("Fridge").SetChild(&Obj("Other"));
    StepSeconds(5.05);
    EXPECT_FALSE(Active("Milk"));
    EXPECT_TRUE(Logged(LogLevel::Info, "can add: false"));
    EXPECT_TRUE(Logged(LogLevel::Info, "can not enable: Milk"));
    // With room the pile is asked to take it; it never shows up where it was consumed.
    SlotOf("Fridge").SetChild({});
    StepSeconds(5);
    EXPECT_TRUE(Logged(LogLevel::Info, "can add: true"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Drag_GetChildFromParent is not null for Milk"));
    // The pile decides whether the milk comes back, so the test fixes only that the records agree.
    // Either the milk is active, is the fridge's child and has stopped restoring, or none of these
    // holds.
    const bool back = Active("Milk");
    EXPECT_EQ(back, ChildName(SlotOf("Fridge")) == "Milk");
    EXPECT_EQ(Comp<Drop_DestroyObject>("Milk").restoring(), !back);
}

// Dough (id 90) turning into bread on an oven (a slot of id 55) or on a table (id 56).
std::string BakeScene(const std::string& triggerFields) {
    // The dough stands at (1, 2, 3), a place nothing else uses, so a copy found there took its
    // position from the dough. Bread has InteractiveObjects while Rock is a bare inactive object,
    // which gives one template that a slot can record and one that it cannot. triggerFields choose
    // the template and the particles.
    return Thing("Dough", 1000, 90, {1, 2, 3}, R"("_actionDrops": [1010])",
                 R"({"type": "Drop_TriggerEvent", "id": 1010, "fields": {"_objectIDs": [55, 56])" +
                     (triggerFields.empty() ? "" : ", " + triggerFields) + "}}") +
           ",\n" + Slot("Oven", 2000, 55, {-3, 0, 0}) + ",\n" +
           Thing("Table", 3000, 56, {3, 0, 0}, R"("_actionTargeted": [])") + ",\n" +
           Plate("Bread", 4000, 91, {9, 9, 9}) + ",\n" +
           R"({"name": "Rock", "id": 4500, "active": false})" + ",\n" +
           R"({"name": "Smoke", "id": 5000, "components": [{"type": "ParticleSystem", "id": 5001,
               "fields": {"playOnCreate": false}}]})";
}

TEST_F(ConsumablesTest, TriggerEventPutsTheNewObjectIntoTheSlotAndRecordsIt) {
    // 4000 names the Bread object, whereas 5001 names the ParticleSystem component on Smoke and
    // not the object 5000.
    Open(BakeScene(R"("_objectChange": 4000, "_particleSystem": 5001)"));
    // The template is scaled to 2 so that the later check for a local scale of 1 proves that the
    // seat resets the scale. A plain copy would keep 2.
    FindObject("Bread")->GetTransform().SetLocalScale({2, 2, 2});
    Release("Dough", "Oven");
    engine::SceneObject* bread = FindObject("Bread (Clone)");
    ASSERT_NE(bread, nullptr);
    EXPECT_TRUE(bread->ActiveSelf());
    EXPECT_EQ(ParentName("Bread (Clone)"), "OvenSeat");
    EXPECT_LT(Vector3::Distance(bread->GetTransform().LocalPosition(), {0, 0, 0}), 1e-4f);
    EXPECT_LT(Vector3::Distance(bread->GetTransform().LocalScale(), {1, 1, 1}), 1e-4f);
    // The link is recorded on both sides: the slot names the copy as its child, and the copy's
    // O_SetParent names the oven as its parent.
    EXPECT_EQ(ChildName(SlotOf("Oven")), "Bread (Clone)");
    EXPECT_EQ(bread->GetComponent<O_SetParent>()->parent(), engine::Ref(&Obj("Oven")));
    EXPECT_TRUE(Logged(LogLevel::Info, "Trigger Event"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Set Parent to OvenSeat"));
    EXPECT_FALSE(State()._currentHoldObject);
    engine::SceneObject* smoke = FindObject("Smoke (Clone)");
    ASSERT_NE(smoke, nullptr);
    // The particle copy is a root object at the dough's position. As a child of the dough it would
    // vanish with it in the next step.
    EXPECT_EQ(smoke->GetTransform().Parent(), nullptr);
    EXPECT_LT(Vector3::Distance(smoke->GetTransform().Position(), {1, 2, 3}), 1e-4f);
    Step();
    EXPECT_EQ(FindObject("Dough"), nullptr);
    // The particle copy cleans itself up: it is gone by 5.1 s, with no other call from the test.
    StepSeconds(5.1);
    EXPECT_EQ(FindObject("Smoke (Clone)"), nullptr);
}

// Three fallbacks in turn: a target without a slot, a new object that a slot cannot record, and no
// new object at all. The fixture is renewed between them so that each one finds its own dough.
TEST_F(ConsumablesTest, TriggerEventWithoutASeatOrWithoutAnInteractiveCopy) {
    Open(BakeScene(R"("_objectChange": 4000)"));
    // The table has no seat, so the copy goes under the map at the dough's own position. The
    // missing particle system only gives a warning and does not stop the exchange.
    Release("Dough", "Table");
    EXPECT_TRUE(Logged(LogLevel::Warning, "Particle System is not assigned in Dough"));
    EXPECT_EQ(ParentName("Bread (Clone)"), "Map");
    EXPECT_LT(Vector3::Distance(PosOf("Bread (Clone)"), {1, 2, 3}), 1e-4f);
    EXPECT_TRUE(Logged(LogLevel::Info, "Set Parent to Map"));

    TearDown();
    SetUp();
    Open(BakeScene(R"("_objectChange": 4500)"));
    // Rock is placed under the seat and made active, although its template is inactive. With no
    // InteractiveObjects on it there is nothing for the slot to record, so the slot still reports
    // no child.
    Release("Dough", "Oven");
    EXPECT_EQ(ParentName("Rock (Clone)"), "OvenSeat");
    EXPECT_TRUE(FindObject("Rock (Clone)")->ActiveSelf());
    EXPECT_EQ(ChildName(SlotOf("Oven")), "-");

    TearDown();
    SetUp();
    Open(BakeScene(""));
    // Without a new object the exchange is refused as a whole: the dough is still there after a
    // step, so a missing reference does not cost the player the item.
    Release("Dough", "Oven");
    EXPECT_TRUE(Logged(LogLevel::Warning, "Object Change is not assigned in Dough"));
    Step();
    EXPECT_NE(FindObject("Dough"), nullptr);
}

// Pizza slices (id 95) gathering on a board (id 70), P1 restorable.
std::string PizzaScene() {
    // Builds one slice. Its stacking component is wired by id to the parts it drives: the body
    // n(11), the collider toggle n(12) and the rotation n(13), while the drag action n(10) takes
    // the slice out of its group. For P1 (id 1000) these are 1011, 1012, 1013 and 1010. The offset
    // is listed under the board's object id 70.
    const auto piece = [](const std::string& name, int id, Vector3 pos, const std::string& more) {
        const auto n = [id](int k) { return std::to_string(id + k); };
        return Thing(name, id, 95, pos, R"("_actionDrags": [)" + n(10) + "]",
                     R"({"type": "Drag_RemoveLastPieceDestroy", "id": )" + n(10) + R"(},
                        {"type": "RigidBody", "id": )" +
                         n(11) + R"(, "fields": {"isKinematic": true}},
                        {"type": "RecReaction", "id": )" +
                         n(12) + R"(, "fields": {"_label": ")" + name + R"(-colliders"}},
                        {"type": "ObjectRotate", "id": )" +
                         n(13) + R"(},
                        {"type": "O_SetStackLastPieceDestroy", "id": )" +
                         n(14) + R"(, "fields": {"_objectIDs": [70], "_transformOffest": {"dicts":
                          [{"Key": 70, "Value": {"_position": {"x": 0.2, "y": 0, "z": 0}}}]},
                          "_lastPieceDestroyTemplate": 6000, "rb": )" +
                         n(11) + R"(, "_toggleColl": )" + n(12) + R"(, "_rotate": )" + n(13) +
                         "}}" + more);
    };
    // Only P1 has a Drop_DestroyObject, which is what can restore it later. Its list names 99, an
    // id no object here has, so no target in this scene consumes P1.
    return piece("P1", 1000, {0, 0, 0},
                 R"(, {"type": "Drop_DestroyObject", "fields": {"_objectIDs": [99]}})") +
           ",\n" + piece("P2", 2000, {1, 0, 0}, "") + ",\n" + Slot("Board", 3000, 70, {-3, 0, 0}) +
           ",\n" + R"({"name": "Pile", "id": 6000, "active": false, "components": [
               {"type": "LastPieceDestroy"}]})";
}

// Follows a group through its life: the first slice creates it from the inactive Pile template,
// the second joins it, and taking both out removes it and starts the restore of P1.
TEST_F(ConsumablesTest, PiecesGatherInOneGroupThatRestoresTheFirstWhenEmptied) {
    Open(PizzaScene());
    Hold("P1");
    Over("Board");
    Comp<O_SetStackLastPieceDestroy>("P1").OnPlay();
    engine::SceneObject* group = FindObject("Pile (Clone)");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->ActiveSelf());
    EXPECT_EQ(ParentName("Pile (Clone)"), "Board");
    EXPECT_EQ(ParentName("P1"), "Pile (Clone)");
    // The offset listed for target 70 is applied in the group's local space, so the slice lies 0.2
    // along x from the group wherever the board stands.
    EXPECT_LT(Vector3::Distance(FindObject("P1")->GetTransform().LocalPosition(), {0.2f, 0, 0}),
              1e-4f);
    Hold("P2");
    // The target is still the board from the Over call above. The first slice made a group there,
    // so this call joins it instead of creating a second one.
    Comp<O_SetStackLastPieceDestroy>("P2").OnPlay();
    EXPECT_TRUE(Logged(LogLevel::Info, "Create LastPieceDestroy"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Add Child to LastPieceDestroy"));
    auto& pile = *group->GetComponent<LastPieceDestroy>();
    EXPECT_EQ(pile.pieces(), (std::vector{engine::Ref(&Obj("P1")), engine::Ref(&Obj("P2"))}));
    EXPECT_EQ(pile.targetRestore(), engine::Ref(&Obj("P1")));
    EXPECT_EQ(pile.GetIDPieces(), 95);

    // Taking the pieces out: the group goes once both have left its tree.
    for (const char* name : {"P2", "P1"}) {
        // P2 leaves first, so the group still has a piece when P2 is taken out and becomes empty
        // only with P1. DragEvent takes the slice off the group's list; the reparenting by hand
        // moves it out of the tree.
        Obj(name).DragEvent();
        FindObject(name)->GetTransform().SetParent(&FindObject("Map")->GetTransform());
    }
    EXPECT_TRUE(Logged(LogLevel::Info, "Remove LastPieceDestroy"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Remove Child: P2"));
    EXPECT_EQ(Comp<O_SetStackLastPieceDestroy>("P2")._objectRestore, engine::Ref(&Obj("P1")));
    // Emptying the group starts the restore on P1's own Drop_DestroyObject, although P1 was never
    // released over a target that consumes it.
    EXPECT_TRUE(Comp<Drop_DestroyObject>("P1").restoring());
    // The group goes in this step. Both slices were moved under the map before it; as children of
    // the group they would be destroyed along with it.
    Step();
    EXPECT_EQ(FindObject("Pile (Clone)"), nullptr);
    EXPECT_NE(FindObject("P1"), nullptr);
    EXPECT_NE(FindObject("P2"), nullptr);
    // A piece outside any group only logs.
    Obj("P1").DragEvent();
    EXPECT_TRUE(Logged(LogLevel::Info, "run Drag_UpdatePosition"));
}

// With no target under it the slice falls back to loose physics: its colliders are told to stop
// their toggle, its body, kinematic in the scene, becomes dynamic, its rotation returns to the
// default and no group is made.
TEST_F(ConsumablesTest, APieceReleasedElsewhereDrops) {
    Open(PizzaScene());
    Hold("P1");
    Over("");
    Comp<O_SetStackLastPieceDestroy>("P1").OnPlay();
    EXPECT_EQ(g_journal, std::vector<std::string>{"P1-colliders:stop"});
    EXPECT_FALSE(Comp<engine::RigidBody>("P1").IsKinematic());
    EXPECT_EQ(Comp<ObjectRotate>("P1").currentRotation(), RotationEvent::Default);
    EXPECT_EQ(FindObject("Pile (Clone)"), nullptr);
}

// A cake station (id 80) with two top and two bottom buttons and cakes C<bottom><top>.
std::string CakeScene() {
    // The cake lists are indexed by bottom first and top second: bottom 0 with top 1 gives the
    // second entry of the first list, 7101, named C01. Each button list holds index 0 and then
    // index 1.
    std::string s = Thing("Station", 1000, 80, {0, 0, 0}, R"("_actionTargeted": [])",
                          R"({"type": "RecReaction", "id": 1010, "fields": {"_label": "panel"}},
                             {"type": "CakeMaker", "id": 1011, "fields": {
                               "_cakeObjectsList": [{"_cakeObject": [7100, 7101]},
                                                    {"_cakeObject": [7110, 7111]}],
                               "_topSelectedCakeButtons": [7000, 7010],
                               "_topUnselectedCakeButtons": [7020, 7030],
                               "_bottomSelectedCakeButtons": [7040, 7050],
                               "_bottomUnselectedCakeButtons": [7060, 7070],
                               "_normalColor": {"r": 1, "g": 1, "b": 1, "a": 1},
                               "_unselectedColor": {"r": 0.5, "g": 0.5, "b": 0.5, "a": 1},
                               "_spawnPoint": 1020, "_toggleObject": 1010}})",
                          "", R"({"name": "CakeSpawn", "id": 1020,
                                 "transform": {"position": {"x": 0, "y": 1, "z": 0}}})");
    // The order matters: entry i gets the id 7000 + 10 * i, which must match the four button lists
    // above. TopSel1 is entry 1 and gets 7010; BotUn1 is entry 7 and gets 7070.
    const char* names[] = {"TopSel0", "TopSel1", "TopUn0", "TopUn1",
                           "BotSel0", "BotSel1", "BotUn0", "BotUn1"};
    // In each group of four the first two are the selected looks and start hidden. For i = 5
    // (BotSel1) 5 % 4 is 1, so inactive; for i = 6 (BotUn0) it is 2, so active.
    for (int i = 0; i < 8; ++i)
        s += ",\n" + std::string(R"({"name": ")") + names[i] + R"(", "id": )" +
             std::to_string(7000 + 10 * i) + R"(, "active": )" + (i % 4 < 2 ? "false" : "true") +
             R"(, "components": [{"type": "MeshRenderer", "fields": {
                 "materials": ["Base", "Tint"]}}]})";
    // Name and id packed into one string: the first three characters are the name and the text
    // after the colon is the id, so "C01:7101" gives C01 and 7101.
    for (const char* cake : {"C00:7100", "C01:7101", "C10:7110", "C11:7111"}) {
        const std::string c = cake;
        s += ",\n" + std::string(R"({"name": ")") + c.substr(0, 3) + R"(", "id": )" + c.substr(4) +
             R"(, "active": false})";
    }
    return s;
}

// The button renderers refer to these materials by name, so the tests add them before they open a
// cake scene.
void AddButtonMaterials() {
    for (const char* name : {"Base", "Tint"})
        engine::AssetStore::Current().Add(name, std::make_unique<engine::Material>(name));
}

TEST_F(ConsumablesTest, CakeStationTakesATopThenABottom) {
    AddButtonMaterials();
    Open(CakeScene());
    auto& station = Comp<CakeMaker>("Station");
    // Reads index 1, the Tint material, which is the one the station recolours; index 0 is Base.
    const auto tint = [](const std::string& name) {
        return Comp<engine::MeshRenderer>(name).GetMaterials()[1]->GetColor().r;
    };
    station.ActiveCakeMaker();
    EXPECT_EQ(g_journal, std::vector<std::string>{"panel:play"});
    // A bottom chosen before any top is ignored, and the index stays at -1, meaning no choice yet.
    station.SetCurrentBottomCakeIndex(0);
    EXPECT_EQ(station.currentBottom(), -1);
    station.SetCurrentTopCakeIndex(1);
    EXPECT_TRUE(Active("TopSel1"));
    EXPECT_FALSE(Active("TopUn1"));
    EXPECT_FLOAT_EQ(tint("TopUn0"), 0.5f);
    // The bottom button keeps 1 while a top button is dimmed to 0.5, although both name the same
    // Tint material: the recolouring must not spread from one renderer to another.
    EXPECT_FLOAT_EQ(tint("BotUn0"), 1.0f);
    // A second top is ignored once one is chosen, so the index stays 1 and the selected look of
    // button 0 stays hidden.
    station.SetCurrentTopCakeIndex(0);
    EXPECT_EQ(station.currentTop(), 1);
    EXPECT_FALSE(Active("TopSel0"));
    // The bottom completes the pair. Bottom 0 with top 1 copies C01 to the spawn point at (0, 1,
    // 0) under the map, and the panel closes in the same call.
    station.SetCurrentBottomCakeIndex(0);
    engine::SceneObject* cake = FindObject("C01 (Clone)");
    ASSERT_NE(cake, nullptr);
    EXPECT_TRUE(cake->ActiveSelf());
    EXPECT_EQ(ParentName("C01 (Clone)"), "Map");
    EXPECT_LT(Vector3::Distance(cake->GetTransform().Position(), {0, 1, 0}), 1e-4f);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"panel:play", "panel:stop"}));
    for (const char* hidden : {"TopSel1", "BotSel0"})
        EXPECT_FALSE(Active(hidden)) << hidden;
    for (const char* shown : {"TopUn1", "BotUn0"})
        EXPECT_TRUE(Active(shown)) << shown;
    // Making the cake switches the buttons back to their unselected looks but leaves their
    // colours, so the bottom that was not chosen is still dimmed.
    EXPECT_FLOAT_EQ(tint("BotUn1"), 0.5f);
    // The choices stay until the station opens again.
    station.SetCurrentTopCakeIndex(0);
    station.SetCurrentBottomCakeIndex(1);
    // The request for top 0 was ignored and the earlier top 1 still counts, so bottom 1 gives C11
    // and not C10.
    EXPECT_EQ(FindObject("C10 (Clone)"), nullptr);
    EXPECT_NE(FindObject("C11 (Clone)"), nullptr);
}

// Batter (Drop_ShrickTo on ids 80, 81) and a plain station of id 81.
std::string ShrinkScene(const std::string& fields) {
    // The bowl has the listed id 81 and a lock, and the plate's id 82 is not listed. Id 80 belongs
    // to the station of CakeScene, whose ids do not overlap with these, so the two texts can be
    // joined into one scene.
    return Thing("Batter", 2000, 30, {4, 0, 0}, R"("_actionDrops": [2010])",
                 R"({"type": "Drop_ShrickTo", "id": 2010, "fields": {"_objectIDs": [80, 81])" +
                     (fields.empty() ? "" : ", " + fields) + R"(}},
                    {"type": "RigidBody", "fields": {"isKinematic": false}})") +
           ",\n" +
           Thing(
               "Bowl", 3000, 81, {6, 0, 0}, R"("_actionTargeted": [])",
               R"({"type": "LockInteractiveObject", "id": 3010, "fields": {"_isCharacter": true}})",
               R"("_lockInteractiveObject": 3010)") +
           ",\n" + Thing("Plate", 4000, 82, {8, 0, 0}, R"("_actionTargeted": [])");
}

// Each row asks CanDrop once and then follows the scale over time. A refused item keeps its body
// dynamic and its full size; an accepted one becomes kinematic, shrinks, and ends hidden or
// destroyed.
TEST_F(ConsumablesTest, ShrinkingItemsIntoAStation) {
    struct Case {
        const char* name;
        std::string fields;
        const char* target;
        bool locked;
        bool taken;
        bool destroyed;
    };
    const std::vector<Case> cases = {
        {"no cake maker", "", "Bowl", false, true, false},
        {"destroy after shrinking", R"("_isShirickToZeroDestroy": true)", "Bowl", false, true,
         true},
        {"locked station", "", "Bowl", true, false, false},
        {"unlisted target", "", "Plate", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Open(ShrinkScene(c.fields));
        Comp<LockInteractiveObject>("Bowl").unlocked = !c.locked;
        Hold("Batter");
        Over(c.target);
        // CanDrop does more than answer: when it accepts, it also starts the shrinking. No OnEvent
        // or DropEvent follows here, yet the later checks find the item shrunk.
        EXPECT_EQ(Comp<Drop_ShrickTo>("Batter").CanDrop(), c.taken);
        EXPECT_EQ(Comp<engine::RigidBody>("Batter").IsKinematic(), c.taken);
        StepSeconds(0.5);
        // Halfway through, an accepted item is strictly between 0.1 and 0.9 of its size, so it
        // neither jumps to zero nor waits. A refused one is still at 1 and fails the first
        // comparison.
        const float half = FindObject("Batter")->GetTransform().LocalScale().x;
        EXPECT_EQ(half < 0.9f && half > 0.1f, c.taken);
        // Brings the total to 1.1 s, past the end of the shrinking; the step after it lets a
        // destruction finish before FindObject looks.
        StepSeconds(0.6);
        Step();
        EXPECT_EQ(FindObject("Batter") == nullptr, c.destroyed);
        if (!c.destroyed)
            EXPECT_EQ(Active("Batter"), !c.taken);
    }
}

// The panel opens within the CanDrop call, with no time stepped, so the station does not wait for
// the batter to finish shrinking.
TEST_F(ConsumablesTest, ShrinkingOntoTheCakeStationOpensIt) {
    AddButtonMaterials();
    Open(CakeScene() + ",\n" + ShrinkScene(""));
    Hold("Batter");
    Over("Station");
    EXPECT_TRUE(Comp<Drop_ShrickTo>("Batter").CanDrop());
    EXPECT_TRUE(Logged(LogLevel::Info, "Drop_ShrickTo OnEvent"));
    EXPECT_EQ(g_journal, std::vector<std::string>{"panel:play"});
}

TEST_F(ConsumablesTest, CoffeeCupSwitchesItsLookWhenItsCheckAllows) {
    Open(R"({"name": "Coffee", "components": [
           {"type": "RecReaction", "id": 10, "fields": {"_label": "look"}},
           {"type": "O_CheckBool", "id": 11},
           {"type": "CoffeeCup", "id": 12, "fields": {"_toggleObject": 10, "_checkBool": 11}}]},
         {"name": "Bare", "components": [{"type": "CoffeeCup"}]})");
    auto& cup = Comp<CoffeeCup>("Coffee");
    // The check starts out false, so this first call is logged but leaves the look unchanged: the
    // request line comes first, then the warning, and the journal stays empty.
    cup.SetActiveOToggleObject(true);
    EXPECT_TRUE(Logged(LogLevel::Info, "Setting O_ToggleObject active state to: True"));
    EXPECT_TRUE(Logged(LogLevel::Warning, "Check failed in Coffee"));
    EXPECT_TRUE(g_journal.empty());
    // Toggles the check to true. The same call now passes, and its argument selects play or stop
    // on the toggle object.
    Comp<O_CheckBool>("Coffee").OnPlay();
    cup.SetActiveOToggleObject(true);
    cup.SetActiveOToggleObject(false);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"look:play", "look:stop"}));
    Comp<CoffeeCup>("Bare").SetActiveOToggleObject(false);
    EXPECT_TRUE(Logged(LogLevel::Warning, "Toggle Object is not assigned in Bare"));
}

}  // namespace
}  // namespace interaction_testing
