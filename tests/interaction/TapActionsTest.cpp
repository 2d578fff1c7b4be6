// The tap actions: spawners (copies of a template, bounded lists, a fixed pool), the animation
// player's wait, targeted events around a point and the simple switches and players.

#include "PlacementScene.h"
#include "interaction/click/Click_CallActionTarget.h"
#include "interaction/click/Click_InstanceObject.h"
#include "interaction/click/Click_PlayAnimationClip.h"
#include "interaction/click/Click_SimpleActions.h"
#include "interaction/click/Click_SpawnFromList.h"
#include "interaction/click/Click_SpawnObject.h"
#include "interaction/drag/Drag_GetChildFromParent.h"

namespace interaction_testing {
namespace {

using engine::LogLevel;
using engine::Vector3;

/// A tappable object: a 0.5 box collider (id + 3), InteractiveObjects (id + 1) whose tap list is
/// clickIds, InteractiveAction (id + 2), then the components; children as given.
std::string Tappable(const std::string& name, int id, int objectID, Vector3 pos,
                     const std::string& clickIds, const std::string& components,
                     const std::string& children = "") {
    // Ids are the base plus an offset, so added components and children need ids beyond base + 3;
    // the callers start theirs at base + 10.
    const auto n = [id](int k) { return std::to_string(id + k); };
    // clickIds goes in as a bare list of ids. The comma before components is left out when there
    // are none, since a trailing one would break the JSON.
    return R"({"name": ")" + name + R"(", "id": )" + n(0) + R"(, "transform": {"position": )" +
           Vec(pos.x, pos.y, pos.z) + R"(}, "components": [
        {"type": "BoxCollider", "id": )" +
           n(3) + R"(, "fields": {"size": {"x": 0.5, "y": 0.5, "z": 0.5}}},
        {"type": "InteractiveObjects", "id": )" +
           n(1) + R"(, "fields": {"_objectID": )" + std::to_string(objectID) +
           R"(, "_interactiveAction": )" + n(2) + R"(}},
        {"type": "InteractiveAction", "id": )" +
           n(2) + R"(, "fields": {"_actionClicks": [)" + clickIds + "]}}" +
           (components.empty() ? "" : ", " + components) + R"(], "children": [)" + children + "]}";
}

/// A plain object (optionally inactive) with the given components.
std::string Plain(const std::string& name, int id, Vector3 pos, bool active = true,
                  const std::string& components = "") {
    return R"({"name": ")" + name + R"(", "id": )" + std::to_string(id) + R"(, "active": )" +
           (active ? "true" : "false") + R"(, "transform": {"position": )" +
           Vec(pos.x, pos.y, pos.z) + R"(}, "components": [)" + components + "]}";
}

class TapActionsTest : public PlacementTest {
  protected:
    // Calls ClickEvent directly, so no pointer input has to be simulated.
    static void Tap(const std::string& name) { Obj(name).ClickEvent(); }
    static Vector3 Pos(const engine::Ref<engine::SceneObject>& o) {
        return o->GetTransform().Position();
    }
    // Checks the axes one by one, so a failure names the one that is off.
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
};

// A parcel spawning a toy at (0.5, 1, 0), keeping itself (both end flags off).
std::string ParcelScene(const std::string& parcelFields) {
    // parcelFields follows a comma in the JSON and so must not be empty. The Toy starts kinematic
    // and without gravity, which lets a test see that the spawner sets a copy's body free.
    return Tappable("Parcel", 1000, 30, {0, 0, 0}, "1010",
                    R"({"type": "Click_InstanceObject", "id": 1010, "fields": {"_template": 1100,
                        "_spawnPosition": 1020, "_offset": {"x": 0.5, "y": 0, "z": 0}, )" +
                        parcelFields + "}}",
                    Plain("ParcelSpawn", 1020, {0, 1, 0})) +
           ",\n" +
           Plain("Toy", 1100, {9, 0, 0}, true,
                 R"({"type": "RigidBody", "fields": {"isKinematic": true, "useGravity": false}})");
}

// The max is left at its default, which lets two copies exist before recycling begins. From then
// on the list is a queue with the oldest first: [first, second] becomes [second, first] after tap
// 3 and [first, second] again after tap 4.
TEST_F(TapActionsTest, InstanceObjectSpawnsOneMoreThanTheMaxThenRecyclesTheOldest) {
    Open(ParcelScene(R"("_isDisiableSelf": false)"));
    auto& spawner = Comp<Click_InstanceObject>("Parcel");
    Tap("Parcel");
    Tap("Parcel");
    ASSERT_EQ(spawner.spawnedObjects().size(), 2u);
    // The references are copied out, because later taps reorder the list.
    const auto first = spawner.spawnedObjects()[0];
    const auto second = spawner.spawnedObjects()[1];
    for (const auto& copy : {first, second}) {
        EXPECT_EQ(copy->Name(), "Toy (Clone)");
        EXPECT_EQ(copy->GetTransform().Parent(), &FindObject("Map")->GetTransform());
        ExpectNear(Pos(copy), {0.5f, 1, 0});
        // Moved away so that the return to the spawn position can be seen.
        copy->GetTransform().SetPosition({4, 0, 0});
    }
    // Taps 3 and 4 bring back the oldest copy each time and make it the newest.
    Tap("Parcel");
    ExpectNear(Pos(first), {0.5f, 1, 0});
    ExpectNear(Pos(second), {4, 0, 0});
    EXPECT_FALSE(first->GetComponent<engine::RigidBody>()->IsKinematic());
    EXPECT_TRUE(first->GetComponent<engine::RigidBody>()->UseGravity());
    EXPECT_EQ(spawner.spawnedObjects(), (std::vector{second, first}));
    Tap("Parcel");
    ExpectNear(Pos(second), {0.5f, 1, 0});
    EXPECT_EQ(spawner.spawnedObjects(), (std::vector{first, second}));
    EXPECT_TRUE(FindObject("Parcel")->ActiveSelf());
}

TEST_F(TapActionsTest, InstanceObjectSpawnsAgainWhenACopyWasDestroyed) {
    Open(ParcelScene(R"("_isDisiableSelf": false)"));
    auto& spawner = Comp<Click_InstanceObject>("Parcel");
    Tap("Parcel");
    Tap("Parcel");
    const auto second = spawner.spawnedObjects()[1];
    engine::Destroy(spawner.spawnedObjects()[0]);
    // The step lets the destruction finish, so that the next tap meets a dead reference in the
    // list.
    Step();
    Tap("Parcel");
    // The size would be 2 after a recycle as well, so the order settles it: the dead entry is
    // dropped, the second copy moves to the front and a new one goes behind it.
    ASSERT_EQ(spawner.spawnedObjects().size(), 2u);
    EXPECT_EQ(spawner.spawnedObjects()[0], second);
    ExpectNear(Pos(spawner.spawnedObjects()[1]), {0.5f, 1, 0});
    ExpectNear(Pos(second), {0.5f, 1, 0});
}

// Neither end flag is given, and by default the parcel hides itself. It also has to leave the
// Fridge, or the slot would stay occupied by a hidden object.
TEST_F(TapActionsTest, InstanceObjectWithDefaultsLeavesItsHolderAndHidesWithAPuff) {
    Open(Slot("Fridge", 2000, 60, {3, 0, 0}, "", 0, "",
              R"(, {"type": "Drag_GetChildFromParent", "fields": {"_parent": [2002]}})") +
         ",\n" +
         Plate("Parcel", 3000, 61, {3, 0.5f, 0}, R"("_parent": 2003)",
               R"(, {"type": "Click_InstanceObject", "id": 3020, "fields": {"_template": 1100,
                   "_spawnPosition": 1020, "_particleSystem": 1200}})") +
         ",\n" + Plain("ParcelSpawn", 1020, {3, 1, 0}) + ",\n" + Plain("Toy", 1100, {9, 0, 0}) +
         ",\n" +
         Plain("Puff", 1200, {9, 0, 0}, true,
               R"({"type": "ParticleSystem", "id": 1201, "fields": {"playOnCreate": false}})"));
    // The slot's child and the transform parent are separate links, so both are set by hand to put
    // the parcel into the Fridge. The third link, from the parcel to its holder, is the _parent
    // 2003 in the scene text.
    SlotOf("Fridge").SetChild(&Obj("Parcel"));
    FindObject("Parcel")->GetTransform().SetParent(&FindObject("FridgeSeat")->GetTransform());
    Comp<Click_InstanceObject>("Parcel").OnEvent();

    EXPECT_EQ(ChildName(SlotOf("Fridge")), "-");
    EXPECT_EQ(ParentName("Parcel"), "Map");
    EXPECT_FALSE(Placer("Parcel").parent());
    EXPECT_FALSE(FindObject("Parcel")->ActiveSelf());
    ASSERT_EQ(Comp<Click_InstanceObject>("Parcel").spawnedObjects().size(), 1u);
    // playOnCreate is false on the template, so its playing is caused by the spawner.
    EXPECT_TRUE(Comp<engine::ParticleSystem>("Puff").IsPlaying());
    engine::SceneObject* puff = FindObject("Puff (Clone)");
    ASSERT_NE(puff, nullptr);
    // Without a transform parent the puff stays visible; placed under the parcel it would be
    // hidden along with it.
    EXPECT_EQ(puff->GetTransform().Parent(), nullptr);
    EXPECT_EQ(puff->GetScene(), FindObject("Parcel")->GetScene());
    ExpectNear(puff->GetTransform().Position(), {3, 1, 0});
    const auto info = Lines(LogLevel::Info);
    for (const char* line :
         {"RemoveObjectInParentStack called for Parcel", "Removing child from parent: Fridge",
          "Object removed from parent stack for Parcel"})
        EXPECT_TRUE(Logged(LogLevel::Info, line)) << line;
}

// A missing holder is no reason to stop: the Crate logs the warning and still hides. With
// _isDestroyOnClick the parcel instead loses its collider and its visible child at once and is
// itself destroyed later.
TEST_F(TapActionsTest, InstanceObjectWithoutAHolderWarnsAndDestroyOnClickBreaksApart) {
    Open(ParcelScene(R"("_isDestroyOnClick": true)") + ",\n" +
         Tappable("Crate", 4000, 31, {2, 0, 0}, "4010",
                  R"({"type": "RigidBody", "fields": {"isKinematic": false}},
                     {"type": "O_SetParent", "id": 4011},
                     {"type": "Click_InstanceObject", "id": 4010, "fields": {"_template": 1100,
                        "_spawnPosition": 1020}})"));
    // The Crate goes first, because its spawn point is the Parcel's child, which the tap on the
    // Parcel hides.
    Tap("Crate");
    EXPECT_TRUE(Logged(LogLevel::Warning, "Parent is null in Crate"));
    EXPECT_FALSE(FindObject("Crate")->ActiveSelf());

    // The child is switched on first, so that finding it off after the tap is the tap's doing.
    FindObject("Parcel")->GetTransform().GetChild(0)->GetSceneObject().SetActive(true);
    Tap("Parcel");
    EXPECT_FALSE(Comp<engine::BoxCollider>("Parcel").Enabled());
    EXPECT_FALSE(FindObject("ParcelSpawn")->ActiveSelf());
    EXPECT_TRUE(FindObject("Parcel")->ActiveSelf());
    // The parcel is still there after 4.9 s and gone after 5.1 s, which places its destruction at
    // about 5 s after the tap.
    StepSeconds(4.9);
    EXPECT_NE(FindObject("Parcel"), nullptr);
    StepSeconds(0.2);
    EXPECT_EQ(FindObject("Parcel"), nullptr);
}

// A toy chest with three templates and a spawn point at (0, 1, 0).
std::string ChestScene(int index, int templates) {
    // With templates = 3 the loop gives the ids "1100, 1101, 1102" and the objects T0 to T2. The
    // templates are inactive, so an active copy shows that the spawner switches its copies on.
    std::string ids;
    std::string objects;
    for (int i = 0; i < templates; ++i) {
        ids += (i ? ", " : "") + std::to_string(1100 + i);
        objects += ",\n" + Plain("T" + std::to_string(i), 1100 + i, {9, 0, 0}, false);
    }
    return Tappable("Chest", 1000, 30, {0, 0, 0}, "1010",
                    R"({"type": "Click_SpawnFromList", "id": 1010, "fields": {"index": )" +
                        std::to_string(index) + R"(, "_objectsSpawn": [)" + ids +
                        R"(], "_spawnPoint": 1020}})",
                    Plain("ChestSpawn", 1020, {0, 1, 0})) +
           objects;
}

TEST_F(TapActionsTest, SpawnFromListFillsItsListThenRotatesTheOldest) {
    Open(ChestScene(2, 3));
    auto& spawner = Comp<Click_SpawnFromList>("Chest");
    // Five taps fill the list of index 2, and the sixth further down finds it full. There are four
    // lists here for three templates, so the two counts must not be taken as equal.
    for (int i = 0; i < 5; ++i)
        Tap("Chest");
    ASSERT_EQ(spawner.listOfObject().size(), 4u);
    // Taken by value, so it keeps the order from before the rotation for comparison with the list
    // after it.
    const auto list = spawner.listOfObject()[2];
    ASSERT_EQ(list.size(), 5u);
    for (const auto& copy : list) {
        EXPECT_EQ(copy->Name(), "T2 (Clone)");
        EXPECT_TRUE(copy->ActiveSelf());
        EXPECT_EQ(ParentName("T2 (Clone)"), "ChestSpawn");
    }
    // Later taps ask for the lists to be generated again; the warning stands for that request
    // being skipped, which keeps the copies already listed.
    EXPECT_TRUE(
        Logged(LogLevel::Warning, "List of objects already generated. Skipping generation."));
    // Moved off the spawn point, so the rotation can be seen to bring it back to (0, 1, 0) as well
    // as to the end of the list.
    list[0]->GetTransform().SetPosition({5, 0, 0});
    Tap("Chest");
    EXPECT_TRUE(Logged(LogLevel::Warning, "List at index 2 is full. Cannot spawn more objects."));
    EXPECT_TRUE(Logged(LogLevel::Info, "Start and end positions reversed."));
    const auto after = spawner.listOfObject()[2];
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after.back(), list[0]);
    ExpectNear(Pos(list[0]), {0, 1, 0});
    // A copy destroyed meanwhile frees its place in the list.
    engine::Destroy(after[1]);
    Step();
    // Four live copies are left, so this tap makes a new one instead of rotating. Had nothing been
    // added, list[0] would still be the last entry.
    Tap("Chest");
    EXPECT_EQ(spawner.listOfObject()[2].size(), 5u);
    EXPECT_EQ(spawner.listOfObject()[2].back()->Name(), "T2 (Clone)");
    EXPECT_NE(spawner.listOfObject()[2].back(), list[0]);
}

TEST_F(TapActionsTest, SpawnFromListReportsBadIndexes) {
    struct Case {
        int index;
        int templates;
        std::vector<std::string> errors;
    };
    // There are two separate bounds. Index 5 is within its six templates but beyond the lists,
    // which gives two errors; 3 and -1 with three templates fail the template bound and give one.
    const std::vector<Case> cases = {
        {5,
         6,
         {"Index out of bounds for the list of objects.",
          "No list found for index 5. Cannot spawn object."}},
        {3, 3, {"Index out of bounds for the object list."}},
        {-1, 3, {"Index out of bounds for the object list."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Each case gets a fresh fixture, as the error lines are compared as a whole and those of
        // an earlier case would spoil the comparison. The test framework's own TearDown closes the
        // last SetUp.
        TearDown();
        SetUp();
        Open(ChestScene(c.index, c.templates));
        Tap("Chest");
        EXPECT_EQ(Lines(LogLevel::Error), c.errors);
        for (const auto& list : Comp<Click_SpawnFromList>("Chest").listOfObject())
            EXPECT_TRUE(list.empty());
    }
}

TEST_F(TapActionsTest, SwitchObjectStepsBothWaysAndFollowsTheSpawner) {
    Open(ChestScene(1, 3) + ",\n" + Plain("O0", 1200, {}) + ",\n" + Plain("O1", 1201, {}, false) +
         ",\n" + Plain("O2", 1202, {}, false) + ",\n" +
         Tappable("Back", 2000, 40, {4, 0, 0}, "2010",
                  R"({"type": "Click_SwitchObject", "id": 2010, "fields": {
                      "_objects": [1200, 1201, 1202], "_isNext": false, "_isPrevious": true}})") +
         ",\n" +
         Tappable("Next", 3000, 41, {6, 0, 0}, "3010",
                  R"({"type": "Click_SwitchObject", "id": 3010, "fields": {
                      "_objects": [1200, 1201, 1202], "_spawnFromList": 1010}})") +
         ",\n" +
         Tappable("Neither", 5000, 42, {8, 0, 0}, "5010",
                  R"({"type": "Click_SwitchObject", "id": 5010, "fields": {
                      "_objects": [1200], "_isNext": false}})"));
    // One digit per object in the order O0, O1, O2, so "001" means that just O2 is shown.
    const auto shown = [] {
        std::string s;
        for (const char* name : {"O0", "O1", "O2"})
            s += FindObject(name)->ActiveSelf() ? "1" : "0";
        return s;
    };
    // Back has no spawner and uses its own index, where one step back from 0 wraps round to 2.
    Tap("Back");
    EXPECT_EQ(shown(), "001");
    EXPECT_EQ(Comp<Click_SwitchObject>("Back").index(), 2);
    // With a spawner: everything hidden, the spawner's neighbour shown, its index written back.
    FindObject("O0")->SetActive(true);
    // O0 is on again beside O2, so the expected "001" proves that the other objects get hidden.
    // The step starts from the spawner's index, not the switch's own: 1 goes to 2, and on the next
    // tap 2 wraps to 0.
    Tap("Next");
    EXPECT_EQ(shown(), "001");
    EXPECT_EQ(Comp<Click_SpawnFromList>("Chest").index, 2);
    Tap("Next");
    EXPECT_EQ(shown(), "100");
    EXPECT_EQ(Comp<Click_SpawnFromList>("Chest").index, 0);
    Tap("Neither");
    EXPECT_TRUE(Logged(LogLevel::Warning, "Neither Next nor Previous is set to true."));
    EXPECT_EQ(shown(), "100");
}

TEST_F(TapActionsTest, SpawnObjectHandsOutIdleCopiesFirstThenTheOneOutLongest) {
    Open(Tappable("Pool", 1000, 30, {0, 0, 0}, "1010",
                  R"({"type": "Click_SpawnObject", "id": 1010, "fields": {"_template": 1100,
                      "_spawnCount": 2, "_transform": 1020}})",
                  Plain("PoolPoint", 1020, {0, 1, 0})) +
         ",\n" +
         R"({"name": "Ball", "id": 1100, "transform": {"position": {"x": 9, "y": 0, "z": 0}},
             "components": [
               {"type": "InteractiveObjects", "fields": {"_objectID": 5, "_interactiveAction": 1101}},
               {"type": "InteractiveAction", "id": 1101, "fields": {"_actionCharacterDrop": [1102]}},
               {"type": "RecCDrop", "id": 1102, "fields": {"_label": "ball"}}]})");
    // The pool is filled before the first tap, with hidden copies under PoolPoint. The loop below
    // names a copy by its index in this reference, which relies on the list keeping its order.
    const auto& pool = Comp<Click_SpawnObject>("Pool").spawnList();
    ASSERT_EQ(pool.size(), 2u);
    for (const auto& copy : pool) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->GetTransform().Parent(), &FindObject("PoolPoint")->GetTransform());
    }
    std::string taken;
    // Taps 1 and 2 use the idle copies 0 and 1, and tap 3 takes 0 as the one out longest. Copy 0
    // is hidden before tap 4 and so is chosen again, although 1 has been out longer. Taps 5 to 7
    // then take 1, 0 and 1.
    for (int tap = 1; tap <= 7; ++tap) {
        if (tap == 4)
            pool[0]->SetActive(false);
        Tap("Pool");
        // The copy just handed out is active and at the spawn height of 1. Moving it down to 0
        // keeps it from being counted again at the next tap, and the active check leaves out
        // hidden copies still at the spawn point.
        for (std::size_t i = 0; i < pool.size(); ++i)
            if (Pos(pool[i]).y > 0.5f && pool[i]->ActiveSelf()) {
                taken += std::to_string(i);
                pool[i]->GetTransform().SetPosition({5, 0, 0});
            }
    }
    EXPECT_EQ(taken, "0100101");
    // The copy's character-drop action runs once per tap, for recycled copies as well as idle
    // ones.
    EXPECT_EQ(g_journal, std::vector<std::string>(7, "ball:cdrop"));
}

// An animator controller whose only state lasts 2 s.
std::unique_ptr<engine::AnimatorController> TwoSecondController() {
    // The caller owns the result and must keep it alive for as long as an Animator points to it.
    // The parameter named "bool" is the one the taps flip.
    std::string error;
    auto controller = engine::AnimatorController::FromJson(
        {{"parameters",
          {{{"name", "trigger"}, {"type", "Trigger"}}, {{"name", "bool"}, {"type", "Bool"}}}},
         {"clips", {{{"name", "open"}, {"length", 2}, {"frameRate", 30}, {"loop", true}}}},
         {"layers", {{{"states", {{{"name", "open"}, {"clip", "open"}}}}}}}},
        error);
    EXPECT_TRUE(controller) << error;
    return controller;
}

TEST_F(TapActionsTest, PlayAnimationClipIgnoresTapsForTheStateLength) {
    Open(Tappable("Door", 1000, 30, {0, 0, 0}, "1010",
                  R"({"type": "Animator", "id": 1011},
                     {"type": "Click_PlayAnimationClip", "id": 1010, "fields": {"anim": 1011,
                        "_isCanUseAnimationWhenPlay": false}})"));
    auto controller = TwoSecondController();
    auto& animator = Comp<engine::Animator>("Door");
    animator.SetController(controller.get());
    auto& action = Comp<Click_PlayAnimationClip>("Door");
    Tap("Door");
    EXPECT_TRUE(animator.GetBool("bool"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Click_PlayAnimationClip OnEvent False False"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Click_PlayAnimationClip OnEvent _canUseAniamtion: True"));
    // At 1.5 s the 2 s wait is still running, so the tap changes nothing. It does not restart the
    // wait either: after 0.6 s more, 2.1 s in total, the door can be used again.
    StepSeconds(1.5);
    Tap("Door");
    EXPECT_TRUE(animator.GetBool("bool"));
    EXPECT_TRUE(Logged(LogLevel::Info, "Waiting for animation: 2 seconds"));
    EXPECT_FALSE(Logged(LogLevel::Info, "Animation finished, can use again"));
    StepSeconds(0.6);
    EXPECT_TRUE(Logged(LogLevel::Info, "Animation finished, can use again"));
    // An accepted tap flips the parameter, so it goes from true to false here and back to true
    // once the wait below is cancelled.
    Tap("Door");
    EXPECT_FALSE(animator.GetBool("bool"));
    // Hidden while it waits: the wait dies with the routine, and showing it again re-arms it.
    EXPECT_FALSE(action.canUseAnimation());
    // Deactivating ends the wait before it can allow taps again. Without the reset on activation
    // the door would go on ignoring them.
    FindObject("Door")->SetActive(false);
    FindObject("Door")->SetActive(true);
    EXPECT_TRUE(action.canUseAnimation());
    Tap("Door");
    EXPECT_TRUE(animator.GetBool("bool"));
    // The controller is destroyed when the test function ends, while the Door is still in the
    // scene, so the Animator's pointer to it is cleared first.
    animator.SetController(nullptr);
}

TEST_F(TapActionsTest, CallActionTargetServesListedObjectsInRangeOncePerCollider) {
    const std::string rec = R"(, {"type": "RecTargeted", "id": ID, "fields": {"_label": "L"}})";
    const auto target = [&](const std::string& name, int id, int objectID, Vector3 pos,
                            const std::string& label, const std::string& more = "") {
        std::string extra = rec;
        extra.replace(extra.find("ID"), 2, std::to_string(id + 90));
        // The quotes belong to the search, so 3 characters are replaced and an L elsewhere in the
        // text cannot match.
        extra.replace(extra.find("\"L\""), 3, "\"" + label + "\"");
        // The recorder's id, base + 90, is set in the extra component and handed to the slot as
        // well, which is how its events reach the journal.
        return Slot(name, id, objectID, pos, "", 0, std::to_string(id + 90), extra + more);
    };
    // The Bell is of kind 12 itself, a key of the dictionary, and its box lies in range.
    // _colliderSeft names that box, 1003, so the Bell does not serve itself.
    Open(Tappable("Bell", 1000, 12, {0, 0, 0}, "1010",
                  R"({"type": "Click_CallActionTarget", "id": 1010, "fields": {
                      "_targetEventDict": {"dicts": [{"Key": 12, "Value": ["ShowPoint",
                        "PlayTweenAnim"]}, {"Key": 14, "Value": ["HidePoint"]}]},
                      "_colliderSeft": 1003, "_targetCheckTransform": 1000}},
                     {"type": "RecTargeted", "id": 1090, "fields": {"_label": "bell"}})") +
         ",\n" +
         target("Near", 2000, 12, {0.3f, 0, 0}, "near",
                R"(, {"type": "SphereCollider", "fields": {"radius": 0.2}})") +
         ",\n" + target("Far", 3000, 12, {3, 0, 0}, "far") + ",\n" +
         target("Other", 4000, 13, {0, 0, 0.3f}, "other") + ",\n" +
         target("Listed", 5000, 14, {0, 0.3f, 0}, "listed"));
    EXPECT_EQ(Comp<Click_CallActionTarget>("Bell").objectIDs(), (std::vector<int>{12, 14}));
    Tap("Bell");
    std::vector<std::string> got;
    // Drops the recorder's query lines, ":can" and ":get", and keeps the events that were carried
    // out.
    for (const std::string& line : g_journal)
        if (line.find(":can") == std::string::npos && line.find(":get") == std::string::npos)
            got.push_back(line);
    // Near has two colliders in range and is served twice, with its events in dictionary order
    // both times. Listed follows with its one event. Far is 3 away against a radius of 0.5, and
    // the kind of Other, 13, is not a key.
    const std::vector<std::string> once = {"near:ShowPoint", "near:PlayTweenAnim"};
    std::vector<std::string> want = once;
    want.insert(want.end(), once.begin(), once.end());
    want.push_back("listed:HidePoint");
    EXPECT_EQ(got, want);
    EXPECT_TRUE(Logged(LogLevel::Info, "Checking for interactable objects within radius: 0.5"));
    // The Bell's own collider is still found and logged; it is left out after that.
    EXPECT_TRUE(Logged(LogLevel::Info, "Checking collider: Bell"));
}

TEST_F(TapActionsTest, SimpleActionsSwitchAndPlay) {
    // The materials are stored before Open, because the scene text refers to them by name.
    for (const char* name : {"M0", "M1", "M2"})
        engine::AssetStore::Current().Add(name, std::make_unique<engine::Material>(name));
    Open(Tappable("Cushion", 1000, 30, {0, 0, 0}, "1010",
                  R"({"type": "MeshRenderer", "id": 1011},
                     {"type": "Click_SwitchMaterial", "id": 1010, "fields": {"_renderer": 1011,
                        "_materials": ["M0", "M1", "M2"]}})") +
         ",\n" +
         Tappable("Gate", 2000, 31, {2, 0, 0}, "2010",
                  R"({"type": "Click_ToggleCollider", "id": 2010, "fields": {
                        "colliders": [2003, 2011]}},
                     {"type": "SphereCollider", "id": 2011, "enabled": false})") +
         ",\n" +
         Tappable("Fountain", 3000, 32, {4, 0, 0}, "3010",
                  R"({"type": "ParticleSystem", "id": 3011, "fields": {"playOnCreate": false}},
                     {"type": "Click_PlayParticles", "id": 3010, "fields": {"_canStop": true,
                        "particles": [3011]}})") +
         ",\n" +
         Tappable("Tap", 4000, 33, {6, 0, 0}, "4010",
                  R"({"type": "ParticleSystem", "id": 4011, "fields": {"playOnCreate": false}},
                     {"type": "ObjectAudio", "fields": {"_clipType": "Tap"}},
                     {"type": "Click_ToggleParicles", "id": 4010, "fields": {
                        "_particleSystem": 4011, "_audio": true, "_subclip": "CocChen"}})") +
         ",\n" +
         Tappable("Toy", 5000, 34, {8, 0, 0}, "5010",
                  R"({"type": "RecTween", "id": 5011, "fields": {"_label": "a"}},
                     {"type": "RecTween", "id": 5012, "fields": {"_label": "b"}},
                     {"type": "Click_PlayTweenAnim", "id": 5010, "fields": {
                        "tweenAnims": [5011, 5012]}})") +
         ",\n" +
         Tappable("Button", 6000, 35, {10, 0, 0}, "6010",
                  R"({"type": "PingProbe", "id": 6011},
                     {"type": "Click_EditorEvent", "id": 6010, "fields": {"_event": [
                        {"target": 6011, "method": "Ping"}]}})"));
    std::vector<std::string> materials;
    // The index moves on before the material is set, so the first tap shows M1 and not M0. The
    // third tap wraps round to M0 and the fourth shows M1 again.
    for (int i = 0; i < 4; ++i) {
        Tap("Cushion");
        materials.push_back(Comp<engine::MeshRenderer>("Cushion").SharedMaterial()->Name());
    }
    EXPECT_EQ(materials, (std::vector<std::string>{"M1", "M2", "M0", "M1"}));

    Tap("Gate");
    // The colliders are flipped from their own state, not set to one shared value: the enabled box
    // goes off and the disabled sphere on.
    EXPECT_FALSE(Comp<engine::BoxCollider>("Gate").Enabled());
    EXPECT_TRUE(Comp<engine::SphereCollider>("Gate").Enabled());

    auto& fountain = Comp<engine::ParticleSystem>("Fountain");
    Tap("Fountain");
    EXPECT_TRUE(fountain.IsPlaying());
    // With _canStop set, a second tap stops what the first one started.
    Tap("Fountain");
    EXPECT_FALSE(fountain.IsPlaying());

    Tap("Tap");
    EXPECT_TRUE(Comp<engine::ParticleSystem>("Tap").IsPlaying());
    // One tap plays two clips in this order: the one for the _clipType of ObjectAudio, then the
    // one for _subclip.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Sounds/Tap", "Sounds/Cup"}));
    Tap("Tap");
    EXPECT_FALSE(Comp<engine::ParticleSystem>("Tap").IsPlaying());

    Tap("Toy");
    // The tweens start in the order of the tweenAnims list.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"a:tween", "b:tween"}));
    Tap("Button");
    Tap("Button");
    // The event finds its target by component id and method name, so renaming Ping means changing
    // the scene text too.
    EXPECT_EQ(Comp<PingProbe>("Button").pings, 2);
}

}  // namespace
}  // namespace interaction_testing
