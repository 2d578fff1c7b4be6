// The collider switch, the return of an object to its home slot, and the character-drop actions
// (CDrop_Character is found as the CDrop_BaseDrop it derives from).

#include "PlacementScene.h"
#include "characters/character/Targeted_Character.h"
#include "foundation/game/events/CharacterInteractiveColliderEvent.h"
#include "interaction/cdrop/CDrop_BaseDrop.h"
#include "interaction/orther/O_ReturnToOriginalPosition.h"
#include "interaction/orther/O_ToggleCollider.h"
#include "interaction/tween/ObjectRotate.h"

namespace interaction_testing {
namespace {

using SwitchState = O_ToggleCollider::StateType;

// A box with two colliders: Solid (built solid) and Sensor (built as a trigger).
std::string Switch(bool clothing) {
    // The ids 11 and 12 tie each collider to its entry in _originColliderState, where the value is
    // the trigger flag to go back to: false for the box, true for the sphere. Switching on from
    // those entries therefore reads "10 11".
    return R"({"name": "Box", "components": [
        {"type": "BoxCollider", "id": 11},
        {"type": "SphereCollider", "id": 12, "fields": {"isTrigger": true}},
        {"type": "O_ToggleCollider", "fields": {"_isClothing": )" +
           std::string(clothing ? "true" : "false") + R"(, "_originColliderState": {"dicts": [
           {"Key": 11, "Value": false}, {"Key": 12, "Value": true}]}}}]})";
}

class ColliderSwitchTest : public PlacementTest {
  protected:
    // "<enabled><trigger>" of both colliders, e.g. "10 11".
    static std::string Colliders() {
        auto text = [](const engine::Collider& c) {
            return std::string(c.Enabled() ? "1" : "0") + (c.IsTrigger() ? "1" : "0");
        };
        return text(Comp<engine::BoxCollider>("Box")) + " " +
               text(Comp<engine::SphereCollider>("Box"));
    }
    // Leaves the box as "11" and the sphere disabled with its trigger flag untouched, so both "00
    // 01" and "10 11" become "11 01". None of the three switched states looks like that, so a call
    // that was skipped and one that acted can be told apart.
    static void Scramble() {
        Comp<engine::BoxCollider>("Box").SetEnabled(true);
        Comp<engine::BoxCollider>("Box").SetIsTrigger(true);
        Comp<engine::SphereCollider>("Box").SetEnabled(false);
    }
};

TEST_F(ColliderSwitchTest, PlayStopAndTriggerAllActOnlyOnAChangeExceptTriggerAll) {
    Open(Switch(false));
    auto& toggle = Comp<O_ToggleCollider>("Box");
    struct Op {
        const char* op;
        bool scramble;  // the colliders are changed behind the switch's back first
        const char* colliders;
        SwitchState state;
    };
    // The rows run on one switch and start from what the row above left behind, so their order
    // matters. After a scramble, "11 01" means the call was ignored; TriggerAll enables the sphere
    // again and gives "11 11".
    const Op steps[] = {
        {"play", false, "00 01", SwitchState::Disable},
        {"play", true, "11 01", SwitchState::Disable},  // already off: nothing
        {"stop", false, "10 11", SwitchState::Enable},
        {"stop", true, "11 01", SwitchState::Enable},  // already on: nothing
        {"trigger", false, "11 11", SwitchState::Trigger},
        {"trigger", true, "11 11", SwitchState::Trigger},  // always acts
        {"stop", false, "10 11", SwitchState::Enable},
    };
    for (const Op& s : steps) {
        if (s.scramble)
            Scramble();
        const std::string op = s.op;
        if (op == "play")
            toggle.OnPlay();
        else if (op == "stop")
            toggle.OnStop();
        else
            toggle.TriggerAll();
        EXPECT_EQ(Colliders(), s.colliders) << op;
        EXPECT_EQ(toggle.state(), s.state) << op;
    }
}

// The event names run opposite to the clothing's colliders: Enable switches them off after saving
// their enabled flags, and Disable puts the saved flags back. The sphere is disabled beforehand,
// so a restore that simply enabled everything would show "10 11" instead of "10 01".
TEST_F(ColliderSwitchTest, WornClothingFollowsTheCharacterColliderEvent) {
    Open(Switch(true));
    // A Disable before any Enable leaves everything as it is.
    Comp<engine::SphereCollider>("Box").SetEnabled(false);
    CharacterInteractiveColliderEvent::DisableColllider();
    EXPECT_EQ(Colliders(), "10 01");
    CharacterInteractiveColliderEvent::EnableColllider();
    EXPECT_EQ(Colliders(), "00 01");
    // A second Enable keeps the flags saved by the first.
    CharacterInteractiveColliderEvent::EnableColllider();
    // Had the second Enable saved the flags again, it would have stored two disabled colliders and
    // this call would give "00 01".
    CharacterInteractiveColliderEvent::DisableColllider();
    EXPECT_EQ(Colliders(), "10 01");
    // A Disable after a Disable is ignored.
    Comp<engine::BoxCollider>("Box").SetEnabled(false);
    CharacterInteractiveColliderEvent::DisableColllider();
    EXPECT_EQ(Colliders(), "00 01");
    // Without _isClothing the event is not heard.
    Open(R"({"name": "Plain", "components": [{"type": "BoxCollider", "id": 21},
        {"type": "O_ToggleCollider", "fields": {"_originColliderState": {"dicts": [
           {"Key": 21, "Value": false}]}}}]})");
    CharacterInteractiveColliderEvent::EnableColllider();
    EXPECT_TRUE(Comp<engine::BoxCollider>("Plain").Enabled());
}

// A mug homed in the table's slot, with an extra collider that the return switches off.
std::string Home(const std::string& returnFields) {
    // Component ids are offsets from the object's base id, so 1003 in the callers' fields belongs
    // to Table and 5005 to Mug. The 9 second duration keeps the particle system from running out
    // by itself before a test checks that it was stopped.
    return Slot("Table", 1000, 30, {0, 0, 0}) + ",\n" + Slot("Hand", 1100, -2, {4, 0, 0}) + ",\n" +
           Plate("Mug", 5000, 41, {2, 2, 0}, R"("_objectIDs": [30], "_timeReturn": 0.5)",
                 R"(, {"type": "BoxCollider", "id": 5050},
                    {"type": "ParticleSystem", "id": 5051, "fields": {"duration": 9}},
                    {"type": "O_StopParticle", "id": 5052, "fields": {"_particleSystem": 5051}},
                    {"type": "O_ReturnToOriginalPosition", "fields": {)" +
                     returnFields + "}}");
}

// The null entry in _toggleColl has to be tolerated: it is counted in the logged 2, while the real
// collider beside it is still switched off and on.
TEST_F(PlacementTest, TheReturnHomeSeatsTheObjectInItsSlotWithItsCollidersPaused) {
    Open(Home(R"("_originalParent": 1003, "_toggleColl": [5050, null], "_stopParticle": 5052,
                 "_setParent": 5005)"));
    Hold("Mug");
    auto& ret = Comp<O_ReturnToOriginalPosition>("Mug");
    auto& body = Comp<engine::RigidBody>("Mug");
    // Cleared first, so that the kinematic body found at the end is the work of the return.
    body.SetIsKinematic(false);
    ret.OnPlay();
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Drop_ReturnToOriginalPosition: OnPlay called."));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Disabling colliders for 2 colliders."));
    EXPECT_EQ(ParentName("Mug"), "TableSeat");
    EXPECT_EQ(ChildName(SlotOf("Table")), "Mug");
    // Index 1, because the box that Plate builds comes first in component order and the added one
    // second.
    const auto extra = FindObject("Mug")->GetComponents<engine::BoxCollider>()[1];
    EXPECT_FALSE(extra->Enabled());
    EXPECT_FALSE(Comp<engine::ParticleSystem>("Mug").IsPlaying());
    // 0.4 s is short of the 0.5 s in _timeReturn and the next step brings the total to 0.6 s, so
    // the collider must come back in between.
    StepSeconds(0.4);
    EXPECT_FALSE(extra->Enabled());
    StepSeconds(0.2);
    EXPECT_TRUE(extra->Enabled());
    EXPECT_TRUE(body.IsKinematic());
}

TEST_F(PlacementTest, TheReturnHomeFallsBackToNormalPlacement) {
    struct Case {
        const char* name;
        const char* fields;
        bool overHand;
        const char* log;
        const char* outcome;  // "home", "fall" or "still"
    };
    // Without an O_SetParent there is nothing to place or drop with, so the object stays where it
    // is. With one assigned, a missing home or a hand underneath leads to the normal placement,
    // which ends in a fall as no target slot is set here.
    const Case cases[] = {
        {"no O_SetParent", R"("_originalParent": 1003)", false,
         "Drop_ReturnToOriginalPosition: O_SetParent component is missing.", "still"},
        {"no home", R"("_setParent": 5005)", false, "", "fall"},
        {"over a hand", R"("_originalParent": 1003, "_setParent": 5005)", true,
         "Drop_ReturnToOriginalPosition: Cannot return to original position while in hand.",
         "fall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old roots are destroyed and one step is run before Open, as every case builds
        // objects with the same names and ids.
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
            for (engine::SceneObject* root : scene->GetRootObjects())
                engine::Destroy(root);
        Step();
        log_->Clear();
        Open(Home(c.fields));
        Hold("Mug");
        if (c.overHand)
            State()._targetHand = &Obj("Hand");
        Comp<O_ReturnToOriginalPosition>("Mug").OnPlay();
        if (*c.log) {
            EXPECT_TRUE(
                Logged(c.overHand ? engine::LogLevel::Info : engine::LogLevel::Warning, c.log));
        }
        // An active fall is asked for first, since it decides the outcome whatever holder is
        // recorded.
        const std::string outcome = Placer("Mug").fall().IsActive() ? "fall"
                                    : Placer("Mug").parent()        ? "home"
                                                                    : "still";
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(ChildName(SlotOf("Table")), "-");
    }
    // A hand letting the item go sends it home without the hand check or logs.
    log_->Clear();
    // The last case's scene is still open with _targetHand set, the condition that made OnPlay
    // refuse; OnStop seats the mug in spite of it.
    Comp<O_ReturnToOriginalPosition>("Mug").OnStop();
    EXPECT_EQ(ChildName(SlotOf("Table")), "Mug");
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "Drop_ReturnToOriginalPosition: OnPlay called."));
}

TEST_F(PlacementTest, CharacterDropsLetTheObjectGoUnderTheMapRoot) {
    Open(Slot("Table", 1000, 30, {0, 0, 0}) + ",\n" +
         Plate("Plate", 5000, 40, {2, 2, 0}, R"("_objectIDs": [30])",
               R"(, {"type": "CDrop_BaseDrop", "fields": {"_rb": 5002, "_toggleColl": 5006,
                    "_updateTrs": 5007, "_setParent": 5005}})") +
         ",\n" +
         Plate("Kid", 6000, -1, {4, 2, 0}, R"("_objectIDs": [30])",
               R"(, {"type": "Targeted_Character", "id": 6090},
                  {"type": "CDrop_Character", "fields": {"_rb": 6002, "_toggleColl": 6006,
                    "_updateTrs": 6007, "_setParent": 6005, "_character": 6090}})"));
    // Both objects use the one Table slot in turn, so Kid can be seated because dropping Plate
    // emptied the slot first.
    for (const char* name : {"Plate", "Kid"}) {
        SCOPED_TRACE(name);
        Hold(name);
        Over("Table");
        Placer(name).OnPlay();
        EXPECT_EQ(ChildName(SlotOf("Table")), name);
        // From here to the drop the object is put into a held, scaled, rotated and, for Kid,
        // sitting state. Without it the checks after the drop could pass on values that had not
        // changed.
        Obj(name)._isOnHand = true;
        FindObject(name)->GetTransform().SetLocalScale({2, 2, 2});
        Comp<ObjectRotate>(name).OnPlay(RotationEvent::Drag);
        Comp<Targeted_Character>("Kid").SetMainAnimType(MainAnimType::Sit);
        Comp<CDrop_BaseDrop>(name).OnEvent();
        EXPECT_EQ(ChildName(SlotOf("Table")), "-");
        EXPECT_EQ(ParentName(name), "Map");
        EXPECT_EQ(FindObject(name)->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
        EXPECT_FALSE(Obj(name)._isOnHand);
        EXPECT_FALSE(Comp<engine::RigidBody>(name).IsKinematic());
        EXPECT_TRUE(Comp<engine::RigidBody>(name).UseGravity());
        EXPECT_EQ(Comp<O_ToggleCollider>(name).state(), SwitchState::Enable);
        EXPECT_EQ(Comp<ObjectRotate>(name).currentRotation(), RotationEvent::Default);
    }
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Character Drop Plate"));
    // The derived action is reached through the base type but does not write the base's log line.
    // Its own effect is the character going back from Sit to Stand.
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "Character Drop Kid"));
    EXPECT_EQ(Comp<Targeted_Character>("Kid").mainAnimType(), MainAnimType::Stand);
}

}  // namespace
}  // namespace interaction_testing
