#pragma once
// Fixture of the item-release tests: the animation fixture's character "Kid" whose body (-1),
// hands (-2) and head (-3) are interactive objects answering through their receivers, items built
// with the whole placement kit, and the targets the release ladder knows: a converting machine
// (50) with the scene's conversion table, a drone pad with and without its drone (170), a
// mannequin with and without its receiver (247), a plant (60) that journals its events, and a
// home shelf (70).

#include <string>
#include <vector>

#include "CharacterAnimTest.h"
#include "characters/devices/DroneBroad.h"
#include "characters/devices/Targeted_Mannequin.h"
#include "interaction/core/InteractiveActionTargeted.h"
#include "interaction/orther/O_SetParent.h"
#include "support/ItemSceneText.h"

namespace characters_testing {

/// A receiver that journals "<object>:<event>".
class RecReceiver : public InteractiveActionTargeted {
  public:
    void OnEvent(TargetedEventType type) override {
        g_journal.push_back(GetSceneObject().Name() + ":" + ToString(type));
    }
    ::TargetedValue GetValue(TargetedEventType) override { return {}; }
    bool CanGetValue(TargetedEventType) override { return false; }
    template <class V>
    void VisitFields(V&) {}
};

/// The character of the animation fixture with interactive body, hands and head.
inline std::string ReleaseKidNode(const std::string& name = "Kid",
                                  const std::string& characterFields = "") {
    std::string node = AnimatedNode(name, characterFields);
    node = ReplaceOnce(node, R"({"type": "Targeted_Character", "id": 1002,)",
                       R"({"type": "InteractiveObjects", "id": 1003, "fields": {"_objectID": -1,
        "_isCharacter": true, "_interactiveAction": 1004}},
    {"type": "InteractiveAction", "id": 1004, "fields": {"_actionTargeted": [1002]}},
    {"type": "Targeted_Character", "id": 1002,)");
    node = ReplaceOnce(node,
                       R"({"type": "InteractiveObjects", "id": 1031, "fields": {"_objectID": -2}})",
                       R"({"type": "InteractiveObjects", "id": 1031, "fields": {"_objectID": -2,
        "_interactiveAction": 1036}},
        {"type": "InteractiveAction", "id": 1036, "fields": {"_actionTargeted": [1032]}})");
    node = ReplaceOnce(node,
                       R"({"type": "InteractiveObjects", "id": 1041, "fields": {"_objectID": -2}})",
                       R"({"type": "InteractiveObjects", "id": 1041, "fields": {"_objectID": -2,
        "_interactiveAction": 1046}},
        {"type": "InteractiveAction", "id": 1046, "fields": {"_actionTargeted": [1042]}})");
    node = ReplaceOnce(
        node, R"({"type": "Targeted_CharacterHead", "id": 1051, "fields": {"_baseChar": 1002}})",
        R"({"type": "InteractiveObjects", "id": 1052, "fields": {"_objectID": -3,
        "_interactiveAction": 1053}},
        {"type": "InteractiveAction", "id": 1053, "fields": {"_actionTargeted": [1051]}},
        {"type": "Targeted_CharacterHead", "id": 1051, "fields": {"_baseChar": 1002}})");
    return node;
}

/// An item with the placement kit: collider (base+1), kinematic body (+2), interactive object
/// (+3, objectID) whose character-drop action journals "<name>:cdrop", Drop_Item (+6, with
/// dropFields), O_SetParent (+7), O_ToggleCollider (+8), ObjectRotate (+9); extra adds
/// components (ids from base+10).
inline std::string ItemKit(const std::string& name, int base, int objectID,
                           const std::string& dropFields, const std::string& extra = "",
                           const std::string& setParentFields = "") {
    const auto n = [base](int k) { return std::to_string(base + k); };
    return R"({"name": ")" + name + R"(", "id": )" + n(0) +
           R"(, "transform": {"position": {"x": 0, "y": 1, "z": 2}}, "components": [
        )" +
           engine::testing::BoxColliderText(base + 1, 0.3f) + ",\n        " +
           engine::testing::RigidBodyText(base + 2, true) + ",\n        " +
           engine::testing::InteractiveObjectsText(base + 3, objectID, base + 4) + R"(,
        {"type": "InteractiveAction", "id": )" +
           n(4) + R"(, "fields": {"_actionCharacterDrop": [)" + n(5) + R"(]}},
        {"type": "RecCharacterDrop", "id": )" +
           n(5) + R"(, "fields": {"_label": ")" + name + R"("}},
        {"type": "Drop_Item", "id": )" +
           n(6) + R"(, "fields": {"_setParent": )" + n(7) + R"(, "_rotate": )" + n(9) +
           (dropFields.empty() ? "" : ", " + dropFields) + R"(}},
        )" +
           engine::testing::SeatingKit(base + 7, base + 2, base + 8, base + 9, base + 1,
                                       setParentFields) +
           extra + "]}";
}

/// A target: an interactive object of objectID whose receiver list is receivers (component ids
/// given in components); parent-less, at x.
inline std::string Target(const std::string& name, int id, int objectID,
                          const std::string& receivers = "", const std::string& components = "",
                          const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "id": )" + std::to_string(id) +
           R"(, "components": [{"type": "BoxCollider"},
        {"type": "InteractiveObjects", "id": )" +
           std::to_string(id + 1) + R"(, "fields": {"_objectID": )" + std::to_string(objectID) +
           R"(, "_interactiveAction": )" + std::to_string(id + 2) + R"(}},
        {"type": "InteractiveAction", "id": )" +
           std::to_string(id + 2) + R"(, "fields": {"_actionTargeted": [)" + receivers + "]}}" +
           components + R"(], "children": [)" + children + "]}";
}

/// The ladder's targets (ids 5000-5999).
inline std::vector<std::string> ReleaseTargets() {
    return {
        Target("Machine", 5000, 50),
        R"({"name": "Conversions", "components": [{"type": "FeedConversionManagement", "fields": {
            "feedConversionDict": {"dicts": [{"Key": 20, "Value": {"dicts": [
                {"Key": 50, "Value": 5011}]}}]}}}],
          "children": [{"name": "JuiceTemplate", "id": 5011, "active": false}]})",
        R"({"name": "DroneRoot", "components": [{"type": "Drone", "fields": {"_droneBroad": 5021}},
            {"type": "DroneBroad", "id": 5021}], "children": [)" +
            Target("Pad", 5030, 170) + "]}",
        Target("LonePad", 5040, 170),
        Target("Mannequin", 5050, 247, "5060",
               R"(, {"type": "Targeted_Mannequin", "id": 5060, "fields": {
                    "_itemParent": {"dicts": [{"Key": "Hat", "Value": 5070}]}}})",
               R"({"name": "MannequinHat", "id": 5070})"),
        Target("Dummy", 5080, 247),
        Target("Plant", 5090, 60, "5095", R"(, {"type": "RecReceiver", "id": 5095})"),
        Target("Shelf", 5100, 70, "5105",
               R"(, {"type": "Targeted_Parent", "id": 5105, "fields": {"_parent": 5110}})",
               R"({"name": "ShelfSeat", "id": 5110})"),
    };
}

class ReleaseTest : public CharacterAnimTest {
  protected:
    void SetUp() override {
        CharacterAnimTest::SetUp();
        engine::TypeRegistry::Current().Component<RecReceiver>("RecReceiver");
        auto eat = std::make_unique<ClipInforSO>();
        eat->clipName = "Eat";
        eat->handType = HandType::Right;
        engine::AssetStore::Current().Add<ClipInforSO>("Test/EatRight", std::move(eat));
        AddPrefab("Test/CapPart", Garment("CapPart", "Hat", 2));
    }

    /// The world, the character and the ladder's targets, then items; the first frames run.
    void BuildRelease(const std::vector<std::string>& items, const std::string& kidFields = "") {
        // Targets and items share one file, so items may name the targets.
        std::string text = R"({"objects": [)";
        std::vector<std::string> nodes = ReleaseTargets();
        nodes.insert(nodes.end(), items.begin(), items.end());
        for (std::size_t i = 0; i < nodes.size(); ++i)
            text += (i ? ",\n" : "") + nodes[i];
        BuildAnimated({ReleaseKidNode("Kid", kidFields)});
        Build(text + "]}");
        Character("Kid").SetIgnoreRequest(CharacterRequestType::None);
        Step();
        g_journal.clear();
    }
    /// The interactive object of name (none for "").
    static engine::Ref<InteractiveObjects> ObjectOf(const std::string& name) {
        if (name.empty())
            return {};
        return Require(name)->GetComponent<InteractiveObjects>();
    }
    /// Sets the four targets of the last drag step and makes item the held object.
    static void Over(const std::string& item, const std::string& object, const std::string& hand,
                     const std::string& head, const std::string& mannequin = "") {
        InputState& s = State();
        s._currentHoldObject = ObjectOf(item);
        s._targetInteractiveObject = ObjectOf(object);
        s._targetHand = ObjectOf(hand);
        s._targetHead = ObjectOf(head);
        s._targetManequin = ObjectOf(mannequin);
    }
    /// Releases item over the targets (Drop_Item's decision).
    static void Release(const std::string& item, const std::string& object, const std::string& hand,
                        const std::string& head, const std::string& mannequin = "") {
        Over(item, object, hand, head, mannequin);
        Item(item).OnEvent();
    }
    /// Whether an info or warning line starts with prefix.
    bool LoggedStart(const std::string& prefix) const {
        for (engine::LogLevel level : {engine::LogLevel::Info, engine::LogLevel::Warning})
            for (const std::string& line : Lines(level))
                if (line.starts_with(prefix))
                    return true;
        return false;
    }
    static O_SetParent& Placer(const std::string& name) {
        return *Require(name)->GetComponent<O_SetParent>();
    }
    /// The item held in hand, or "-".
    static std::string HeldIn(HandType hand) {
        std::optional<HandInfor> record = Rig("Kid").GetHandInfor(hand);
        Drop_Item* item = record ? record->item().Get() : nullptr;
        return item ? item->GetSceneObject().Name() : "-";
    }
};

}  // namespace characters_testing
