#pragma once
// Fixture of the drag-motion and highlighting tests: a map (depth marker at z = 4, height limit
// 10 unless the map fields say otherwise), the interaction state, and a held cup with the
// highlighting kit (Drag_ShowPoint listing ids 30, 31, 33, 60, 61 and -3, its spin, its rotation
// and a shake on its child "CupBody"). The targets journal the events they hear and show the
// marker "<name>Marker":
//   SlotA, SlotB  empty slots (id 30)        Full       a slot holding the spoon (id 31)
//   Locked        a locked target (id 33)    FullHolder a holder whose one slot is taken (id 60)
//   FreeHolder    a holder with a free slot (id 61)      Head a character's head (id -3)

#include <string>

#include "BuildingSceneText.h"
#include "InteractionTest.h"
#include "foundation/framework/AudioManager.h"
#include "interaction/consume/Food.h"
#include "interaction/drag/Drag_ShowPoint.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_RoutateObject.h"
#include "interaction/tween/ObjectRotate.h"
#include "interaction/tween/TA_Shake.h"
#include "platform/media/Media.h"
#include "platform/physics/Physics.h"

namespace interaction_testing {

/// A target object: InteractiveObjects (id + 1, objectID), its receivers (a marker at
/// "<name>Marker" (id + 10), a journal labelled name), then extra components and children.
inline std::string Target(const std::string& name, int id, int objectID,
                          const std::string& objectFields = "", const std::string& extra = "",
                          const std::string& children = "") {
    const auto n = [id](int k) { return std::to_string(id + k); };
    return R"({"name": ")" + name + R"(", "id": )" + n(0) + R"(, "components": [
        {"type": "InteractiveObjects", "id": )" +
           n(1) + R"(, "fields": {"_objectID": )" + std::to_string(objectID) +
           R"(, "_interactiveAction": )" + n(2) + objectFields + R"(}},
        {"type": "InteractiveAction", "id": )" +
           n(2) + R"(, "fields": {"_actionTargeted": [)" + n(3) + ", " + n(4) + R"(]}},
        {"type": "Targeted_ShowPoint", "id": )" +
           n(3) + R"(, "fields": {"_point": )" + n(10) + R"(}},
        {"type": "RecTargeted", "id": )" +
           n(4) + R"(, "fields": {"_label": ")" + name + R"("}})" + extra +
           R"(], "children": [{"name": ")" + name + R"(Marker", "id": )" + n(10) +
           R"(, "active": false})" + children + "]}";
}

/// The held cup (components 101..106, CupBody 110 with its shake 111); extra adds components.
inline std::string Cup(const std::string& extra = "", const std::string& drags = "104") {
    return R"({"name": "Cup", "id": 100, "transform": {"position": {"x": 0, "y": 1, "z": 6}},
      "components": [
        {"type": "RigidBody", "id": 101, "fields": {"isKinematic": false}},
        {"type": "InteractiveObjects", "id": 102, "fields": {"_objectID": 50, "_interactiveAction": 103,
           "_isOnHand": true}},
        {"type": "InteractiveAction", "id": 103, "fields": {"_actionDrags": [)" +
           drags + R"(]}},
        {"type": "Drag_ShowPoint", "id": 104, "fields": {"_objectIDs": [30, 31, 33, 60, 61, -3],
           "_rotateObject": 105}},
        {"type": "O_RoutateObject", "id": 105, "fields": {"_objectRotate": 106}},
        {"type": "ObjectRotate", "id": 106, "fields": {"_dragRotation": {"x": 20, "y": 0, "z": 0},
           "_raycastRotation": {"x": 0, "y": 0, "z": 45}}},
        {"type": "O_SetParent"})" +
           extra + R"(],
      "children": [{"name": "CupBody", "id": 110, "transform": {"position": {"x": 0, "y": 0.1, "z": 0}},
        "components": [{"type": "TA_Shake", "id": 111, "fields": {
           "_oldTransform": {"x": 0, "y": 0.1, "z": 0}, "_strenght": 0.05, "_vibrato": 10}}]}]})";
}

/// The targets of the file comment.
inline std::string Targets() {
    const std::string slot = R"(, {"type": "Targeted_Parent", "fields": {"_parent": )";
    return Target("SlotA", 200, 30, "", slot + "200}}") + ",\n" +
           Target("SlotB", 300, 30, "", slot + "300}}") + ",\n" +
           Target("Full", 400, 31, "", slot + R"(400, "_child": 902}})") + ",\n" +
           Target("Locked", 500, 33, R"(, "_lockInteractiveObject": 505)",
                  R"(, {"type": "LockInteractiveObject", "id": 505, "fields": {"_isCharacter": true,
                    "unlocked": false}})") +
           ",\n" +
           Target("FullHolder", 600, 60, "",
                  R"(, {"type": "Drag_GetChildFromParent", "fields": {"_parent": [621]}})",
                  R"(, {"name": "FullHolderSlot", "id": 620, "components": [
                      {"type": "Targeted_Parent", "id": 621, "fields": {"_parent": 620, "_child": 902}}]})") +
           ",\n" +
           Target("FreeHolder", 700, 61, "",
                  R"(, {"type": "Drag_GetChildFromParent", "fields": {"_parent": [721]}})",
                  R"(, {"name": "FreeHolderSlot", "id": 720, "components": [
                      {"type": "Targeted_Parent", "id": 721, "fields": {"_parent": 720}}]})") +
           ",\n" + Target("Head", 800, -3) + ",\n" +
           R"({"name": "Spoon", "id": 900, "components": [
              {"type": "InteractiveObjects", "id": 902, "fields": {"_objectID": 90}}]})";
}

/// The scene: a sound hub (Tap, Drop), the map, the state, then objects.
inline std::string DragScene(const std::string& objects,
                             const std::string& mapFields = R"("_maxZPos": 4, "_maxYPos": 10)") {
    return BuildingScene(
        R"({"type": "Tap", "clip": ["Sounds/Tap"]}, {"type": "Drop", "clip": ["Sounds/Drop"]})",
        mapFields, 4, objects);
}

class DragTest : public InteractionTest {
  protected:
    void SetUp() override {
        InteractionTest::SetUp();
        for (const char* name : {"Sounds/Tap", "Sounds/Drop"})
            engine::AssetStore::Current().Add(name,
                                              std::make_unique<engine::AudioClip>(name, 30.0f));
    }
    void Open(const std::string& objects,
              const std::string& mapFields = R"("_maxZPos": 4, "_maxYPos": 10)") {
        Build(DragScene(objects, mapFields));
        Step();
        g_journal.clear();
    }
    static InputState& State() { return *InputState::Instance(); }
    template <class T>
    static T& Comp(const std::string& name) {
        engine::SceneObject* object = FindObject(name);
        T* c = object ? object->GetComponent<T>().Get() : nullptr;
        if (!c)
            throw std::runtime_error("no such component on " + name);
        return *c;
    }
    /// Puts name under the held object (empty: nothing).
    static void Over(const std::string& name) {
        State()._targetInteractiveObject =
            name.empty() ? engine::Ref<InteractiveObjects>() : engine::Ref(&Obj(name));
    }
    /// Puts name under the held object as the head target (empty: none).
    static void OverHead(const std::string& name) {
        State()._targetHead =
            name.empty() ? engine::Ref<InteractiveObjects>() : engine::Ref(&Obj(name));
    }
    /// The names of the targets whose marker is shown, in scene order.
    static std::string Lit() {
        std::string lit;
        for (const char* name :
             {"SlotA", "SlotB", "Full", "Locked", "FullHolder", "FreeHolder", "Head"}) {
            const engine::SceneObject* marker = FindObject(std::string(name) + "Marker");
            if (marker && marker->ActiveSelf())
                lit += (lit.empty() ? "" : " ") + std::string(name);
        }
        return lit;
    }
};

}  // namespace interaction_testing
