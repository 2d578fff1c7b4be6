// The receivers other than the slot: markers, animations, particles, materials, tweens, toggles,
// reactions and the seat-and-animate receiver; and the two reaction dispatchers.

#include "PlacementScene.h"
#include "interaction/drag/Drag_OrtherAction.h"
#include "interaction/drop/Drop_OrtherAction.h"
#include "interaction/orther/O_SpawnObject.h"
#include "interaction/orther/O_ToggleCollider.h"
#include "interaction/receivers/Targeted_Effects.h"
#include "interaction/receivers/Targeted_PlayAnimation.h"
#include "interaction/receivers/Targeted_SetParentAndPlayAnimation.h"

namespace interaction_testing {
namespace {

// An animator controller with the receivers' parameters "trigger" and "bool".
std::unique_ptr<engine::AnimatorController> Controller() {
    // Filled by FromJson when the text is rejected. The check below is non-fatal, so a failed
    // parse reports this message and the caller still gets a null controller.
    std::string error;
    // One layer with a single idle state and no transitions is enough here, because the tests read
    // the parameter values and never the state the animator is in.
    auto controller = engine::AnimatorController::FromJson(
        {{"parameters",
          {{{"name", "trigger"}, {"type", "Trigger"}}, {{"name", "bool"}, {"type", "Bool"}}}},
         {"layers", {{{"states", {{{"name", "idle"}}}}}}}},
        error);
    EXPECT_TRUE(controller) << error;
    return controller;
}

// Adds animator support to the placement fixture. Scene text creates Animator components without a
// controller, so a test that reads animator parameters calls AnimatorOf for the object. The
// controller is built on the first such call and then shared by the animators of that test.
class ReceiversTest : public PlacementTest {
  protected:
    void TearDown() override {
        controller_.reset();
        PlacementTest::TearDown();
    }
    // Throws through Comp when the object is missing or has no Animator. Call it before the event
    // whose effect on "bool" is to be read, since the controller is what declares that parameter.
    engine::Animator& AnimatorOf(const std::string& name) {
        if (!controller_)
            controller_ = Controller();
        auto& anim = Comp<engine::Animator>(name);
        // The animator receives a raw pointer while controller_ keeps ownership, so the controller
        // must stay alive for as long as the test uses the animator.
        anim.SetController(controller_.get());
        return anim;
    }
    std::unique_ptr<engine::AnimatorController> controller_;
};

TEST_F(ReceiversTest, TheAnimationStopCheckWaitsAFrameThenForEmptySlots) {
    // Slot gives its Targeted_Parent the id + 2, so "_parents": [1002] makes the oven's receiver
    // watch the oven's own slot. The extra receiver 1090 is appended to the action's receiver
    // list, which is how TargetedEvent reaches it. Bell differs by "_triggerAnim" and watches no
    // slot.
    Open(Slot("Oven", 1000, 50, {0, 0, 0}, "", 0, "1090",
              R"(, {"type": "Animator", "id": 1091},
                 {"type": "Targeted_PlayAnimation", "id": 1090, "fields": {"_anim": 1091,
                    "_parents": [1002], "_alwayCheckStop": true}})") +
         ",\n" +
         Slot("Bell", 1100, 51, {3, 0, 0}, "", 0, "1190",
              R"(, {"type": "Animator", "id": 1191},
                 {"type": "Targeted_PlayAnimation", "id": 1190, "fields": {"_anim": 1191,
                    "_triggerAnim": true, "_alwayCheckStop": true}})") +
         ",\n" + Plate("Pie", 5000, 40, {0, 3, 0}));
    engine::Animator& oven = AnimatorOf("Oven");
    auto& receiver = Comp<Targeted_PlayAnimation>("Oven");
    // Empty slot: the check still waits one frame before it stops the animation.
    Obj("Oven").TargetedEvent(TargetedEventType::PlayAnimation);
    EXPECT_TRUE(oven.GetBool("bool"));
    // The first step is the frame of waiting, so the flag must survive it although the slot is
    // already empty. The second step finds the slot empty and clears the flag.
    Step();
    EXPECT_TRUE(oven.GetBool("bool"));
    Step();
    EXPECT_FALSE(oven.GetBool("bool"));
    EXPECT_FALSE(receiver.checking());
    // With a child it waits until the slot is empty; a new play restarts the check.
    SlotOf("Oven").SetChild(&Obj("Pie"));
    // Played twice, five frames apart, with the slot filled throughout. The flag and the check
    // must both outlast the second play, which shows that restarting does not end the animation
    // early.
    Obj("Oven").TargetedEvent(TargetedEventType::PlayAnimation);
    Step(5);
    Obj("Oven").TargetedEvent(TargetedEventType::PlayAnimation);
    Step(5);
    EXPECT_TRUE(oven.GetBool("bool"));
    EXPECT_TRUE(receiver.checking());
    SlotOf("Oven").SetChild(nullptr);
    // Two frames are enough once the slot is empty, the same bound as in the empty case above.
    Step(2);
    EXPECT_FALSE(oven.GetBool("bool"));
    // The check dies with its object.
    SlotOf("Oven").SetChild(&Obj("Pie"));
    // The slot is filled again first, so an empty slot cannot be what ends the check. No step
    // follows the deactivation, so the check has to end within SetActive itself.
    Obj("Oven").TargetedEvent(TargetedEventType::PlayAnimation);
    FindObject("Oven")->SetActive(false);
    EXPECT_FALSE(receiver.checking());
    // A trigger animation never starts the check.
    Obj("Bell").TargetedEvent(TargetedEventType::PlayAnimation);
    EXPECT_FALSE(Comp<Targeted_PlayAnimation>("Bell").checking());
    EXPECT_FALSE(AnimatorOf("Bell").GetBool("bool"));
}

TEST_F(ReceiversTest, SwitchMaterialStepsRoundTheList) {
    // The materials go into the store before the scene text refers to them by name.
    for (const char* name : {"M0", "M1", "M2"})
        engine::AssetStore::Current().Add(name, std::make_unique<engine::Material>(name));
    Open(Slot("Sign", 1000, 50, {0, 0, 0}, "", 0, "1090",
              R"(, {"type": "MeshRenderer", "id": 1091},
                 {"type": "Targeted_SwitchMaterial", "id": 1090, "fields": {"_renderer": 1091,
                    "_materials": ["M0", "M1", "M2"]}})"));
    std::vector<std::string> shown;
    // Four events on three materials show the wrap. The receiver advances before it assigns, so
    // the first event shows M1 rather than M0, the third comes round to M0 and the fourth shows M1
    // again.
    for (int i = 0; i < 4; ++i) {
        Obj("Sign").TargetedEvent(TargetedEventType::SwitchMaterial);
        shown.push_back(Comp<engine::MeshRenderer>("Sign").SharedMaterial()->Name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"M1", "M2", "M0", "M1"}));
}

TEST_F(ReceiversTest, SetMaterialAndSpawnObjectActOnTheirEvent) {
    engine::AssetStore::Current().Add("Lit", std::make_unique<engine::Material>("Lit"));
    Open(Slot("Lamp", 1000, 50, {0, 0, 0}, "", 0, "1090, 1092",
              R"(, {"type": "MeshRenderer", "id": 1091},
                 {"type": "Targeted_SetMaterial", "id": 1090, "fields": {"_material": "Lit",
                    "_targetMesh": 1091}},
                 {"type": "O_SpawnObject", "id": 1093},
                 {"type": "Targeted_SpawnObject", "id": 1092, "fields": {"_spawnObject": 1093}})"));
    // SwitchMaterial is a near miss for Targeted_SetMaterial. The renderer starts without a
    // material and must still have none afterwards, while the spawn action has been played exactly
    // once.
    Obj("Lamp").TargetedEvent(TargetedEventType::SwitchMaterial);
    Obj("Lamp").TargetedEvent(TargetedEventType::SpawnObject);
    EXPECT_FALSE(Comp<engine::MeshRenderer>("Lamp").SharedMaterial());
    EXPECT_EQ(Comp<O_SpawnObject>("Lamp").playCount(), 1);
    Obj("Lamp").TargetedEvent(TargetedEventType::SetMaterial);
    EXPECT_EQ(Comp<engine::MeshRenderer>("Lamp").SharedMaterial()->Name(), "Lit");
}

TEST_F(ReceiversTest, ParticlesPlayOnceWithTheSoundUntilTheyStop) {
    // With "playOnCreate" off, the first event is what starts the system. The duration of 5 keeps
    // it running through the one second stepped below, so the second event meets a system that is
    // still playing.
    Open(Slot("Tap", 1000, 50, {0, 0, 0}, "", 0, "1090",
              R"(, {"type": "ParticleSystem", "id": 1091, "fields": {"playOnCreate": false,
                    "duration": 5}},
                 {"type": "ObjectAudio", "fields": {"_clipType": "Tap"}},
                 {"type": "Targeted_PlayParticles", "id": 1090, "fields": {"_particleSystem": 1091,
                    "_audio": true}})"));
    auto& particles = Comp<engine::ParticleSystem>("Tap");
    Obj("Tap").TargetedEvent(TargetedEventType::DropPlayParticle);
    EXPECT_TRUE(particles.IsPlaying());
    EXPECT_EQ(Sounds(), std::vector<std::string>{"Sounds/Tap"});
    StepSeconds(1);
    const float time = particles.CycleTime();
    Obj("Tap").TargetedEvent(TargetedEventType::DropPlayParticle);
    // Exact float equality is right here, because no frame passes between the two reads and a
    // restart would have set the time back.
    EXPECT_EQ(particles.CycleTime(), time);  // not restarted
    EXPECT_EQ(Sounds().size(), 1u);          // and no second sound
    Comp<Targeted_PlayParticles>("Tap").StopParticle();
    EXPECT_FALSE(particles.IsPlaying());
    Obj("Tap").TargetedEvent(TargetedEventType::DropPlayParticle);
    EXPECT_TRUE(particles.IsPlaying());
    // StopParticle ends the particles but not their sound. The first clip is still playing when
    // the replay starts another, so Sounds counts two.
    EXPECT_EQ(Sounds().size(), 2u);
}

TEST_F(ReceiversTest, AStackMarkerStandsOverTheLastFreeSlotPlusItsOffset) {
    // Points of a slot with id 1100 have TPoint ids 1100 + 21 + 3i, which gives the 1121, 1124 and
    // 1127 listed for Drag_GetChildFromParent. That list supplies the points among which the free
    // one is sought.
    Open(R"({"name": "Marker", "id": 900, "active": false},
            {"name": "Marker2", "id": 901, "active": false,
             "transform": {"position": {"x": 9, "y": 9, "z": 9}}},)" +
         Slot("Rack", 1100, 51, {5, 0, 0}, "", 3, "1190, 1191",
              R"(, {"type": "Targeted_ShowPoint", "id": 1190, "fields": {"_point": 900,
                    "_stackShowPoint": true, "_offset": {"x": 0, "y": 1, "z": 0}}},
                 {"type": "Targeted_ShowPoint", "id": 1191, "fields": {"_point": 901,
                    "_stackShowPoint": true, "_stackType": "Stack2"}},
                 {"type": "Drag_GetChildFromParent", "fields": {"_parent": [1121, 1124, 1127]}})") +
         ",\n" + Plate("A", 5000, 40, {0, 3, 0}));
    engine::SceneObject& marker = *FindObject("Marker");
    Comp<TPoint>("RackP2").SetChild(&Obj("A"));
    Obj("Rack").TargetedEvent(TargetedEventType::ShowPoint);
    EXPECT_TRUE(marker.ActiveSelf());
    // RackP2 is taken, so RackP1 is the last free point. It stands at x = 5 + 0.5 * 1 = 5.5 and y
    // = 0.5, and the offset of 1 in y gives (5.5, 1.5, 0).
    EXPECT_LT((marker.GetTransform().Position() - engine::Vector3(5.5f, 1.5f, 0)).Magnitude(),
              1e-4f);
    // Stack2 shows its marker where it stands.
    EXPECT_TRUE(FindObject("Marker2")->ActiveSelf());
    EXPECT_LT(
        (FindObject("Marker2")->GetTransform().Position() - engine::Vector3(9, 9, 9)).Magnitude(),
        1e-4f);
    Obj("Rack").TargetedEvent(TargetedEventType::HidePoint);
    EXPECT_FALSE(marker.ActiveSelf());
    // With every slot taken the marker stays hidden and where it was.
    Comp<TPoint>("RackP0").SetChild(&Obj("A"));
    // The same plate fills all three points, since being occupied is what counts here and not
    // which object sits there.
    Comp<TPoint>("RackP1").SetChild(&Obj("A"));
    Obj("Rack").TargetedEvent(TargetedEventType::ShowPoint);
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_LT((marker.GetTransform().Position() - engine::Vector3(5.5f, 1.5f, 0)).Magnitude(),
              1e-4f);
}

TEST_F(ReceiversTest, ReactionsTogglesAndTweensAnswerTheirEvents) {
    Open(R"({"name": "Lid", "id": 900, "active": false},)" +
         Slot("Box", 1000, 50, {0, 0, 0}, "", 0, "1090, 1091, 1092",
              R"(, {"type": "RecReaction", "id": 1080, "fields": {"_label": "A"}},
                 {"type": "RecReaction", "id": 1081, "fields": {"_label": "B"}},
                 {"type": "RecTween", "id": 1082, "fields": {"_label": "T"}},
                 {"type": "Targeted_OrtherAction", "id": 1090, "fields": {"_ortherActionsDict":
                    {"dicts": [{"Key": 1080, "Value": true}, {"Key": 1081, "Value": false}]}}},
                 {"type": "Targeted_ToggleObject", "id": 1091, "fields": {"_targetObject": 900}},
                 {"type": "Targeted_PlayTweenAnim", "id": 1092, "fields": {"anims": [1082, 1082]}})"));
    // Every release sends HidePoint to the object under the finger: the reactions run on it too.
    Obj("Box").TargetedEvent(TargetedEventType::HidePoint);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"A:play", "B:stop"}));
    g_journal.clear();
    Obj("Box").TargetedEvent(TargetedEventType::PlayTweenAnim);
    // Targeted_OrtherAction answers this event as well as HidePoint, and comes first because it
    // stands earlier in the receiver list. The tween is listed twice in "anims" and is played
    // twice, so duplicates are kept.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"A:play", "B:stop", "T:tween", "T:tween"}));
    auto& toggle = Comp<Targeted_ToggleObject>("Box");
    Obj("Box").TargetedEvent(TargetedEventType::EnableTargetObject);
    EXPECT_TRUE(FindObject("Lid")->ActiveSelf());
    // Hidden behind the receiver's back. The receiver compares with the direction it remembers,
    // not with the object's real state, so a repeated enable leaves the lid hidden while
    // activeStatus stays true.
    FindObject("Lid")->SetActive(false);
    Obj("Box").TargetedEvent(TargetedEventType::EnableTargetObject);  // same direction: nothing
    EXPECT_FALSE(FindObject("Lid")->ActiveSelf());
    EXPECT_TRUE(toggle.activeStatus());
    // Shown by hand so that the disable event has a visible effect to prove.
    FindObject("Lid")->SetActive(true);
    Obj("Box").TargetedEvent(TargetedEventType::DisableTargetObject);
    EXPECT_FALSE(FindObject("Lid")->ActiveSelf());
}

TEST_F(ReceiversTest, TheSeatAndAnimateReceiverSeatsTheHeldObjectAndLetsItGoAtTheEnd) {
    Open(R"({"name": "Block", "id": 900, "active": false},)" +
         Slot("Swing", 1000, 50, {0, 0, 0}, "", 0, "1090",
              R"(, {"type": "Animator", "id": 1091},
                 {"type": "O_ObjectAnimation", "id": 1092, "fields": {"_anim": 1091}},
                 {"type": "Targeted_SetParentAndPlayAnimation", "id": 1090, "fields": {
                    "_anim": 1092, "_parent": 1010, "_block": 900}})") +
         ",\n" + Plate("Kid", 5000, 40, {2, 3, 0}));
    engine::Animator& anim = AnimatorOf("Swing");
    // The event carries no object. The receiver takes the one to seat from the input state, so the
    // hold must be set before the event is sent.
    Hold("Kid");
    // A turned plate, placed away from the swing, makes it visible that seating resets both local
    // position and local rotation. "_parent" 1010 is the SwingSeat child, id 1000 + 10.
    FindObject("Kid")->GetTransform().SetLocalEulerAngles({0, 45, 0});
    Obj("Swing").TargetedEvent(TargetedEventType::SetParentAndPlayAnimation);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "start event"));
    EXPECT_EQ(ParentName("Kid"), "SwingSeat");
    EXPECT_LT(FindObject("Kid")->GetTransform().LocalPosition().Magnitude(), 1e-5f);
    EXPECT_LT(FindObject("Kid")->GetTransform().LocalEulerAngles().Magnitude(), 1e-3f);
    EXPECT_EQ(Comp<O_ToggleCollider>("Kid").state(), O_ToggleCollider::StateType::Disable);
    EXPECT_TRUE(anim.GetBool("bool"));
    EXPECT_TRUE(FindObject("Block")->ActiveSelf());
    // The test calls the end of the animation itself. The block object is active from the event
    // until this call.
    Comp<Targeted_SetParentAndPlayAnimation>("Swing").StopAnim();
    EXPECT_FALSE(FindObject("Block")->ActiveSelf());
}

TEST_F(PlacementTest, DispatchersPlayAndStopByFlagAndKeepTheirFirstFrameList) {
    Open(R"({"name": "Toy", "components": [
        {"type": "RecReaction", "id": 10, "fields": {"_label": "A"}},
        {"type": "RecReaction", "id": 11, "fields": {"_label": "B"}},
        {"type": "RecReaction", "id": 12, "fields": {"_label": "C"}},
        {"type": "Drag_OrtherAction", "fields": {"_ortherActionsDict": {"dicts": [
           {"Key": 10, "Value": true}, {"Key": 11, "Value": false}]}}},
        {"type": "Drop_OrtherAction", "fields": {"_ortherActionsDict": {"dicts": [
           {"Key": 10, "Value": true}, {"Key": 11, "Value": false}]}}}]})");
    auto& drag = Comp<Drag_OrtherAction>("Toy");
    auto& drop = Comp<Drop_OrtherAction>("Toy");
    drag.OnEvent();
    drop.OnEvent();
    // A true flag plays the reaction and a false one stops it, in the order of the entries. The
    // drag dispatcher's pair comes first because its event is sent first.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"A:play", "B:stop", "A:play", "B:stop"}));
    g_journal.clear();
    // An entry added while the game runs is never run; a changed flag counts at the next event.
    const engine::Ref<OrtherAction> c(FindObject("Toy")->GetComponents<RecReaction>()[2].Get());
    const engine::Ref<OrtherAction> a(FindObject("Toy")->GetComponents<RecReaction>()[0].Get());
    drag.AddOrtherAction(c, true);
    drop.AddOrtherAction(c, true);
    // Changed on the drag dispatcher alone. Each dispatcher has its own dictionary, so drag now
    // stops A while drop still plays it, and C appears in neither half of the journal.
    drag.ortherActionsDict().SetValueByKey(a, false);
    drag.OnEvent();
    drop.OnEvent();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"A:stop", "B:stop", "A:play", "B:stop"}));
}

}  // namespace
}  // namespace interaction_testing
