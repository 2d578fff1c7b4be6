// Slot placement of a released object: the decisions of play, the refusals, the settle into a
// slot, leaving it again, and the fall.

#include <cmath>

#include "PlacementScene.h"
#include "characters/devices/Targeted_Mannequin.h"
#include "foundation/game/events/VacuumCleanerEvent.h"
#include "interaction/drop/Drop_Item.h"
#include "interaction/orther/O_ToggleCollider.h"
#include "interaction/tween/ObjectRotate.h"

namespace interaction_testing {
namespace {

// Measures the straight distance with a strict bound. It is also used on Euler angles, which are
// not wrapped here: 360 and 0 degrees would count as different.
bool Near(engine::Vector3 a, engine::Vector3 b, float eps = 1e-3f) {
    return (a - b).Magnitude() < eps;
}

// Table (id 30, single), Shelf (id 32, three points), Stack (id 31) holding a mug of kind 41,
// Busy (id 30) holding a cup, Full (id 33, one point taken).
std::string Room(const std::string& plateFields, const std::string& plateExtra = "") {
    // Mug and Cup are linked to their slots through the _child ids 5108 and 5208, their base ids
    // plus 8. The one point of Full is still empty in this text; the fixture's Open fills it.
    return Slot("Table", 1000, 30, {0, 0, 0}) + ",\n" + Slot("Shelf", 1100, 32, {0, 2, 0}, "", 3) +
           ",\n" + Slot("Stack", 1200, 31, {3, 0, 0}, R"("_stack": true, "_child": 5108)") + ",\n" +
           Slot("Busy", 1300, 30, {-3, 0, 0}, R"("_child": 5208)") + ",\n" +
           Slot("Full", 1400, 33, {-3, 2, 0}, "", 1) + ",\n" +
           Plate("Plate", 5000, 40, {1, 4, 1}, plateFields, plateExtra) + ",\n" +
           Plate("Mug", 5100, 41, {3, 0.5f, 0}) + ",\n" + Plate("Cup", 5200, 41, {-3, 0.5f, 0});
}

class SlotPlacementTest : public PlacementTest {
  protected:
    // Hides the base Open, so tests with a scene of their own call PlacementTest::Open and do not
    // get these steps: the taken point, the held Plate and the ground point. The steps follow the
    // load because they need the loaded objects.
    void Open(const std::string& plateFields, const std::string& plateExtra = "") {
        PlacementTest::Open(Room(plateFields, plateExtra));
        Comp<TPoint>("FullP0").SetChild(&Obj("Cup"));
        Hold("Plate");
        State().groundPoint = {1, 0, 1};
    }
    // Where the plate went: "seat:<parent object>", "fall" or "still".
    std::string Outcome() {
        // An active fall is tested before a recorded holder. With neither, the object counts as
        // "still", which is how an action or a pile that took over shows up here.
        O_SetParent& plate = Placer("Plate");
        if (plate.fall().IsActive())
            return "fall";
        if (plate.parent())
            return "seat:" + ParentName("Plate");
        return "still";
    }
};

// A per-target action wins even over a listed, free slot, and a pile is used when nothing lies
// under the object. _useMultiPoint does not shut out ordinary slots: Table, absent from the
// multi-point list, is still accepted through _objectIDs.
TEST_F(SlotPlacementTest, PlayDecidesBetweenActionSlotPointPileAndFall) {
    struct Case {
        const char* name;
        const char* fields;
        const char* extra;
        const char* over;
        const char* outcome;
    };
    const Case cases[] = {
        {"listed slot", R"("_objectIDs": [30])", "", "Table", "seat:TableSeat"},
        {"unlisted slot", R"("_objectIDs": [32])", "", "Table", "fall"},
        {"nothing under", R"("_objectIDs": [30])", "", "", "fall"},
        {"multi-point asked first",
         R"("_objectIDs": [32], "_useMultiPoint": true, "_multiPointObjectIDs": [32])", "", "Shelf",
         "seat:ShelfP0Seat"},
        {"multi-point object on a listed slot",
         R"("_objectIDs": [30], "_useMultiPoint": true, "_multiPointObjectIDs": [32])", "", "Table",
         "seat:TableSeat"},
        {"pile takes it", R"("_objectIDs": [30], "_ontoStack": 5090)",
         R"(, {"type": "TakingPile", "id": 5090})", "", "still"},
        {"per-target action", R"("_objectIDs": [30], "_actionWithTarget": 5091)",
         R"(, {"type": "AlwaysAction", "id": 5091})", "Table", "still"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Tweens may still be running on the last Plate, so they are ended before their target is
        // destroyed.
        engine::Tween::KillAll();
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
            for (engine::SceneObject* root : scene->GetRootObjects())
                engine::Destroy(root);
        Step();
        Open(c.fields, c.extra);
        Over(c.over);
        Placer("Plate").OnPlay();
        EXPECT_EQ(Outcome(), c.outcome);
    }
    // The log is kept across the cases, so this line may come from an earlier one, while the
    // counter below belongs to the Plate of the final case, the one with an AlwaysAction.
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "check2"));
    EXPECT_EQ(Comp<AlwaysAction>("Plate").plays, 1);
}

// The targets refuse although their own ids are listed. Busy fails on its child, Full on its taken
// point, and Stack on the mug on top, whose kind 41 is not covered by listing 31 alone.
TEST_F(SlotPlacementTest, ARefusedTargetRecordsNothingAndTheItemFalls) {
    struct Case {
        const char* over;
        const char* fields;
    };
    const Case cases[] = {
        {"Busy", R"("_objectIDs": [30])"},                                    // occupied slot
        {"Full", R"("_useMultiPoint": true, "_multiPointObjectIDs": [33])"},  // full points
        {"Stack", R"("_objectIDs": [31])"},                                   // pile of mugs
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over);
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
            for (engine::SceneObject* root : scene->GetRootObjects())
                engine::Destroy(root);
        Step();
        Open(c.fields);
        Over(c.over);
        // SetParent is called directly, with the event type that fits the list in use. Besides
        // returning false it starts the fall itself.
        EXPECT_FALSE(Placer("Plate").SetParent(c.over == std::string("Full")
                                                   ? TargetedEventType::MultiGetNewParent
                                                   : TargetedEventType::GetNewParent,
                                               Obj(c.over)));
        EXPECT_EQ(Outcome(), "fall");
        EXPECT_FALSE(Placer("Plate").parent());
        // A refusal must leave the earlier occupants alone, and the Mug's own slot empty, as that
        // is where the pile would have put the Plate.
        EXPECT_EQ(ChildName(SlotOf("Busy")), "Cup");
        EXPECT_EQ(ChildName(Comp<TPoint>("FullP0")), "Cup");
        EXPECT_EQ(ChildName(SlotOf("Stack")), "Mug");
        EXPECT_EQ(ChildName(SlotOf("Mug")), "-");
    }
    // A slot without a seat is reported and refuses too; a pile action that takes the item
    // keeps it from falling ("check1").
    Placer("Plate").StopMove();
    for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
        for (engine::SceneObject* root : scene->GetRootObjects())
            engine::Destroy(root);
    Step();
    // A null _parent takes the seat away while the slot stays free and its id listed, so the
    // missing seat is the one reason left to refuse.
    PlacementTest::Open(Slot("Seatless", 1000, 30, {0, 0, 0}, R"("_parent": null)") + ",\n" +
                        Plate("Plate", 5000, 40, {1, 4, 1}, R"("_objectIDs": [30])") + ",\n" +
                        Plate("Other", 6000, 40, {3, 4, 1},
                              R"("_objectIDs": [30], "_ontoStack": 6090)",
                              R"(, {"type": "TakingPile", "id": 6090})"));
    Hold("Plate");
    Over("Seatless");
    Placer("Plate").OnPlay();
    EXPECT_EQ(Outcome(), "fall");
    EXPECT_EQ(ChildName(SlotOf("Seatless")), "-");
    EXPECT_TRUE(
        Logged(engine::LogLevel::Warning, "Targeted_Parent: _parent missing on 'Seatless'"));
    Hold("Other");
    // The result is false even though the pile action took the item, so a caller cannot conclude
    // from false that a fall has begun.
    EXPECT_FALSE(Placer("Other").SetParent(TargetedEventType::GetNewParent, Obj("Seatless")));
    EXPECT_FALSE(Placer("Other").fall().IsActive());
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "check1"));

    // A pile of another kind is taken when its kind is listed.
    Placer("Plate").StopMove();
    for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
        for (engine::SceneObject* root : scene->GetRootObjects())
            engine::Destroy(root);
    Step();
    // With 41 listed beside 31 the mug on top becomes acceptable. The Plate is seated on the Mug
    // and records the Mug, not Stack, as its holder, so a pile is a chain of holders.
    Open(R"("_objectIDs": [31, 41])");
    EXPECT_TRUE(Placer("Plate").SetParent(TargetedEventType::GetNewParent, Obj("Stack")));
    EXPECT_EQ(ParentName("Plate"), "MugSeat");
    EXPECT_EQ(Placer("Plate").parent().Get(), &Obj("Mug"));
    EXPECT_EQ(ChildName(SlotOf("Mug")), "Plate");
}

// Pose and sound are looked up by the target's id. Shelf, 32, has an entry for both; Table, 30,
// has no pose and the sound None, which makes the second placement the fallback case.
TEST_F(SlotPlacementTest, PlaceItemTakesThePoseAndSoundOfTheTargetIdOrTheRestPose) {
    Open(R"("_objectIDs": [30, 32], "_useMultiPoint": true, "_multiPointObjectIDs": [32],
        "_timeReturn": 0.5,
        "_transformOffest": {"dicts": [{"Key": 32, "Value": {"_position": {"x": 0, "y": 0.2, "z": 0},
           "_rotation": {"x": 0, "y": 90, "z": 0}, "_scale": {"x": 2, "y": 2, "z": 2}}}]},
        "_audioDict": {"dicts": [{"Key": 32, "Value": "CocChen"}, {"Key": 30, "Value": "None"}]})");
    engine::Transform& plate = FindObject("Plate")->GetTransform();
    Over("Shelf");
    Placer("Plate").OnPlay();
    EXPECT_EQ(ParentName("Plate"), "ShelfP0Seat");
    // The scale is applied at once, while the position takes the 0.5 s of _timeReturn, so it can
    // be checked before any time has passed.
    EXPECT_TRUE(Near(plate.LocalScale(), {2, 2, 2}));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Sounds/Cup"});
    EXPECT_EQ(Comp<O_ToggleCollider>("Plate").state(), O_ToggleCollider::StateType::Trigger);
    EXPECT_TRUE(Comp<engine::BoxCollider>("Plate").IsTrigger());
    EXPECT_FALSE(Near(plate.LocalPosition(), {0, 0.2f, 0}));  // still on its way
    StepSeconds(0.55);
    EXPECT_TRUE(Near(plate.LocalPosition(), {0, 0.2f, 0}));
    EXPECT_TRUE(Near(plate.LocalEulerAngles(), {0, 90, 0}));  // turned by then

    // Out again, then onto the table: no pose there, the rest position and scale, no sound
    // (None); the rotation stays, as a second seated pose in a row is not played.
    Placer("Plate").OnStop();
    EXPECT_EQ(ChildName(Comp<TPoint>("ShelfP0")), "-");
    Over("Table");
    Placer("Plate").OnPlay();
    StepSeconds(0.55);
    EXPECT_EQ(ParentName("Plate"), "TableSeat");
    EXPECT_TRUE(Near(plate.LocalPosition(), {0, 0, 0}));
    EXPECT_TRUE(Near(plate.LocalScale(), {1, 1, 1}));
    EXPECT_TRUE(Near(plate.LocalEulerAngles(), {0, 90, 0}));
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Sounds/Cup"});  // only the first one plays
}

// The Plate still becomes the slot's child and is put under the seat's transform; what _move
// leaves out are the pose, the scale and the collider switch.
TEST_F(SlotPlacementTest, WithMoveSetPlacementLeavesPoseScaleAndCollidersAlone) {
    Open(R"("_objectIDs": [30], "_move": true)");
    FindObject("Plate")->GetTransform().SetLocalScale({3, 3, 3});
    Over("Table");
    Placer("Plate").OnPlay();
    StepSeconds(0.5);
    EXPECT_EQ(ParentName("Plate"), "TableSeat");
    EXPECT_EQ(ChildName(SlotOf("Table")), "Plate");
    // The world position is compared, because the new parent changes what the local one means.
    EXPECT_TRUE(Near(FindObject("Plate")->GetTransform().Position(), {1, 4, 1}));
    EXPECT_TRUE(Near(FindObject("Plate")->GetTransform().LocalScale(), {3, 3, 3}));
    EXPECT_EQ(Comp<O_ToggleCollider>("Plate").state(), O_ToggleCollider::StateType::None);
}

TEST_F(SlotPlacementTest, StopLeavesTheMannequinAndTheHolderOrChangesNothing) {
    Open(R"("_objectIDs": [30], "_defaultScale": {"x": 0.5, "y": 0.5, "z": 0.5}, "_shadow": 5010)",
         R"(, {"type": "Drop_Item", "fields": {"_itemType": "Hat"}},
            {"type": "Targeted_Mannequin", "id": 5096})");
    engine::Transform& plate = FindObject("Plate")->GetTransform();
    // Neither: nothing changes, the scale included.
    plate.SetLocalScale({3, 3, 3});
    Placer("Plate").OnStop();
    EXPECT_TRUE(Near(plate.LocalScale(), {3, 3, 3}));
    // The mannequin takes the item off.
    auto& mannequin = Comp<Targeted_Mannequin>("Plate");
    // OnStop hands the type of the Drop_Item, Hat, to the mannequin and then clears the link. That
    // is why the later OnStop from the table adds no second Hat and the list ends with one entry.
    Placer("Plate").SetTargetedMannequin(&mannequin);
    Placer("Plate").OnStop();
    EXPECT_EQ(mannequin.removedItems(), std::vector<CustomType>{CustomType::Hat});
    EXPECT_FALSE(Placer("Plate").mannequin());
    EXPECT_TRUE(Near(plate.LocalScale(), {0.5f, 0.5f, 0.5f}));
    // The holder frees its slot.
    Over("Table");
    Placer("Plate").OnPlay();
    EXPECT_EQ(ChildName(SlotOf("Table")), "Plate");
    Placer("Plate").OnStop();
    EXPECT_EQ(ChildName(SlotOf("Table")), "-");
    EXPECT_FALSE(Placer("Plate").parent());
    EXPECT_TRUE(Near(plate.LocalScale(), {0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(mannequin.removedItems().size(), 1u);
}

TEST_F(SlotPlacementTest, TheFallTakesTheTimeOfAFreeFallAndNeverComesNearerThanTheMarker) {
    struct Case {
        engine::Vector3 start;
        engine::Vector3 ground;
        engine::Vector3 target;
        float seconds;
        float limit;
    };
    // The times fit sqrt(2h / 15): a height of 7.5 gives sqrt(15 / 15) = 1 s and 30 gives sqrt(60
    // / 15) = 2 s. The target's z is the larger of the ground's and the marker's: -8 against -5
    // gives -5, 0 against 2 gives 2, and 1 against -5 stays 1.
    const Case cases[] = {
        {{1, 7.5f, 1}, {1, 0, 1}, {1, 0, 1}, 1.0f, -5},
        {{1, 30, 1}, {1, 0, 1}, {1, 0, 1}, 2.0f, -5},
        {{1, 7.5f, -5}, {1, 0, -8}, {1, 0, -5}, 1.0f, -5},  // pushed back to the depth marker
        {{0, 7.5f, 2}, {0, 0, 0}, {0, 0, 2}, 1.0f, 2},      // never found: the origin, pushed back
    };
    for (const Case& c : cases) {
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
            for (engine::SceneObject* root : scene->GetRootObjects())
                engine::Destroy(root);
        Step();
        Open("");
        // Replaces the (1, 0, 1) that Open has just set, so it has to come after Open.
        State().groundPoint = c.ground;
        FindObject("MaxZ")->GetTransform().SetPosition({0, 0, c.limit});
        FindObject("Plate")->GetTransform().SetPosition(c.start);
        // An empty target makes Drop use the ground point.
        Placer("Plate").Drop({});
        engine::TweenHandle fall = Placer("Plate").fall();
        EXPECT_NEAR(fall.Duration(), c.seconds, 1e-4);
        EXPECT_FALSE(Comp<engine::RigidBody>("Plate").IsKinematic());
        EXPECT_TRUE(Comp<engine::RigidBody>("Plate").UseGravity());
        // Jumps the tween to its end without stepping the scene, so no physics takes part in the
        // landing position.
        fall.Complete();
        EXPECT_TRUE(Near(FindObject("Plate")->GetTransform().Position(), c.target));
    }
    // A target of its own replaces the ground point.
    FindObject("MaxZ")->GetTransform().SetPosition({0, 0, -5});
    // With the marker back at -5, after the last row's 2, the Table's z of 0 needs no push and the
    // fall ends exactly there.
    Placer("Plate").Drop(&FindObject("Table")->GetTransform());
    engine::TweenHandle fall = Placer("Plate").fall();
    fall.Complete();
    EXPECT_TRUE(Near(FindObject("Plate")->GetTransform().Position(), {0, 0, 0}));
}

// A GhostWall tag lets the fall go on, another object ends it with the body left dynamic, and
// layer 6 ends it and makes the body kinematic. The layer outranks the tag, as the last contact
// carries both.
TEST_F(SlotPlacementTest, ContactsRestOnTheGroundStopOnOthersAndPassGhostWalls) {
    Open(R"("_needToClean": true)");
    Recorder<VacuumCleanerEvent> vacuum;
    O_SetParent& plate = Placer("Plate");
    auto& body = Comp<engine::RigidBody>("Plate");
    plate.Drop({});
    engine::Collision wall;
    wall.tag = "GhostWall";
    plate.OnContactBegin(wall);
    EXPECT_TRUE(plate.fall().IsActive());
    engine::Collision other;
    plate.OnContactBegin(other);
    EXPECT_FALSE(plate.fall().IsActive());
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_TRUE(vacuum.got.empty());
    plate.Drop({});
    engine::Collision ground;
    ground.layer = 6;
    ground.tag = "GhostWall";
    plate.OnContactBegin(ground);
    EXPECT_FALSE(plate.fall().IsActive());
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_FALSE(body.UseGravity());
    // The event belongs to coming to rest on the ground with _needToClean set; the contact that
    // merely stopped the fall sent none.
    ASSERT_EQ(vacuum.got.size(), 1u);
    EXPECT_EQ(vacuum.got[0].target.Get(), &FindObject("Plate")->GetTransform());
}

TEST_F(SlotPlacementTest, AFallingPlateComesToRestOnTheGround) {
    PlacementTest::Open(Plate("Plate", 5000, 40, {0, 3, 0}) + R"(,
      {"name": "Ground", "layer": 6, "transform": {"position": {"x": 0, "y": -0.5, "z": 0}},
       "components": [{"type": "BoxCollider", "fields": {"size": {"x": 40, "y": 1, "z": 40}}}]})");
    State().groundPoint = {0, 0, 0};
    Placer("Plate").Drop({});
    StepSeconds(1.5);
    EXPECT_FALSE(Placer("Plate").fall().IsActive());
    EXPECT_TRUE(Comp<engine::RigidBody>("Plate").IsKinematic());
    const float y = FindObject("Plate")->GetTransform().Position().y;
    // Accepts 0.05 to 0.45: the collider touches the ground before the Plate's position reaches
    // the ground point at 0.
    EXPECT_NEAR(y, 0.25f, 0.2f);
    StepSeconds(0.5);
    EXPECT_NEAR(FindObject("Plate")->GetTransform().Position().y, y, 1e-4);
}

TEST_F(SlotPlacementTest, TheUncheckedSeatFormsAndTheTimedColliderSwitch) {
    Open(R"("_objectIDs": [30], "_timeReturn": 0.5)");
    O_SetParent& plate = Placer("Plate");
    // Seating without checks leaves the holder to the caller.
    plate.SetParent(Obj("Table"));
    EXPECT_EQ(ParentName("Plate"), "TableSeat");
    EXPECT_EQ(ChildName(SlotOf("Table")), "Plate");
    // This form fills the seat and the slot's child but records no holder. Unless the caller
    // records one, OnStop has no holder to leave.
    EXPECT_FALSE(plate.parent());
    // Recording only: the holder and the slot's child, no move.
    SlotOf("Table").SetChild(nullptr);
    plate.NormalSetParent(Obj("Shelf"));
    EXPECT_EQ(plate.parent().Get(), &Obj("Shelf"));
    EXPECT_EQ(ChildName(SlotOf("Shelf")), "Plate");
    // Holder and transform parent differ at this point: Shelf is recorded while the Plate still
    // hangs under TableSeat.
    EXPECT_EQ(ParentName("Plate"), "TableSeat");
    // Colliders off, and on again after the return time.
    auto& toggle = Comp<O_ToggleCollider>("Plate");
    plate.DisableColliderWhenSetParent();
    EXPECT_EQ(toggle.state(), O_ToggleCollider::StateType::Disable);
    // 0.45 s is just short of the 0.5 s in _timeReturn and the next 0.1 s passes it, which pins
    // the delay down from both sides.
    StepSeconds(0.45);
    EXPECT_EQ(toggle.state(), O_ToggleCollider::StateType::Disable);
    StepSeconds(0.1);
    EXPECT_EQ(toggle.state(), O_ToggleCollider::StateType::Enable);
}

}  // namespace
}  // namespace interaction_testing
