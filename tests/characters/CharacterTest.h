#pragma once
// Fixture of the character tests: every game type registered, a small character rig built from
// scene-file text (bones, two hands with holding points, a head, eye, mouth and body renderers,
// a Hair attach point), materials and a form asset in the store, and held items whose
// character-drop action writes "<label>:cdrop" to a journal.

#include <string>
#include <vector>

#include "characters/character/CharacterDataAssets.h"
#include "characters/character/CharacterReference.h"
#include "interaction/core/InteractiveObjects.h"
#include "interaction/drop/Drop_Item.h"
#include "support/Journal.h"
#include "support/ShellTest.h"

namespace characters_testing {

using journal_testing::g_journal;

class RecCharacterDrop : public journal_testing::Labelled<InteractiveActionCharacterDrop> {
  public:
    void OnEvent() override { Note("cdrop"); }
};

/// The rig: ids 1-99. The eye material is "Test/Eye", the body set "Test/Skin0" + "Test/Skin1".
inline const char* kRigNode = R"({"name": "Char", "id": 1, "components": [
    {"type": "CharacterReference", "id": 2, "fields": {
        "_leftHand": 22, "_rightHand": 32, "_head": 41, "_eyeMesh": 51, "_mouthMesh": 56,
        "_bodyMesh": 61, "_emotionWink": 3, "_itemParent": {"dicts": [{"Key": "Hair", "Value": 15}]},
        "_bodyTextures": [{"materials": ["Test/Skin0", "Test/Skin1"]},
                          {"materials": ["Test/Skin0", "Test/Covered"]}]}},
    {"type": "EmotionWink", "id": 3, "fields": {"_defaultEyeOffset": {"x": 0, "y": 0},
        "_targetEyeOffset": {"x": 0.5, "y": 0}, "_eyeMesh": 51}}],
  "children": [
    {"name": "Hips", "id": 10, "children": [
        {"name": "Spine", "id": 11, "children": [
            {"name": "Head", "id": 12, "children": [{"name": "HairPoint", "id": 15}]}]}]},
    {"name": "LeftHand", "id": 20, "components": [
        {"type": "InteractiveObjects", "id": 21, "fields": {"_objectID": -2}},
        {"type": "Targeted_CharacterHand", "id": 22, "fields": {"_handType": "Left", "_parent": 23}}],
     "children": [{"name": "LeftHold", "id": 23}]},
    {"name": "RightHand", "id": 30, "components": [
        {"type": "InteractiveObjects", "id": 31, "fields": {"_objectID": -2}},
        {"type": "Targeted_CharacterHand", "id": 32, "fields": {"_handType": "Right", "_parent": 33}}],
     "children": [{"name": "RightHold", "id": 33}]},
    {"name": "HeadTarget", "id": 40, "components": [{"type": "Targeted_CharacterHead", "id": 41}]},
    {"name": "Eyes", "id": 50, "components": [
        {"type": "SkinnedMeshRenderer", "id": 51, "fields": {"materials": ["Test/Eye"]}}]},
    {"name": "Mouth", "id": 55, "components": [
        {"type": "SkinnedMeshRenderer", "id": 56, "fields": {"materials": ["Test/Eye"]}}]},
    {"name": "Body", "id": 60, "components": [
        {"type": "SkinnedMeshRenderer", "id": 61, "fields": {"materials": ["Test/Skin0", "Test/Skin1"]}}]},
    {"name": "Head", "id": 70}
  ]})";

/// A held item node labelled label: the node is base, its InteractiveObjects base+1, its
/// InteractiveAction base+2 with the recording character drop base+3, and its Drop_Item base+4
/// with dropFields (the members of its "fields" object); extraComponents (each opened with ", ")
/// follow.
inline std::string HeldItemNode(const std::string& label, int base, const std::string& dropFields,
                                const std::string& extraComponents = "") {
    const auto id = [&](int k) { return std::to_string(base + k); };
    return R"({"name": ")" + label + R"(", "id": )" + id(0) + R"(, "components": [
        {"type": "InteractiveObjects", "id": )" +
           id(1) + R"(, "fields": {"_interactiveAction": )" + id(2) + R"(}},
        {"type": "InteractiveAction", "id": )" +
           id(2) + R"(, "fields": {"_actionCharacterDrop": [)" + id(3) + R"(]}},
        {"type": "RecCharacterDrop", "id": )" +
           id(3) + R"(, "fields": {"_label": ")" + label +
           R"("}},
        {"type": "Drop_Item", "id": )" +
           id(4) + R"(, "fields": {)" + dropFields + "}}" + extraComponents + "]}";
}

/// A held item node: label, id base (the node is base, its components base+1..base+4).
inline std::string ItemNode(const std::string& label, int base, int handItemId, int handSlot,
                            const std::string& request, const std::string& groups) {
    return HeldItemNode(label, base,
                        R"("_ItemInHandID": )" + std::to_string(handItemId) + R"(, "_handSlot": )" +
                            std::to_string(handSlot) + R"(, "_requestType": ")" + request +
                            R"(", "_animGroupIDs": )" + groups);
}

class CharacterTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::TypeRegistry::Current().Component<RecCharacterDrop>("RecCharacterDrop");
        g_journal.clear();
        engine::AssetStore& store = engine::AssetStore::Current();
        for (const char* name : {"Test/Eye", "Test/Skin0", "Test/Skin1", "Test/Covered"})
            store.Add<engine::Material>(name, std::make_unique<engine::Material>(name));
        auto form = std::make_unique<CharacterFormSO>();
        form->color = {engine::Color(1, 0.8f, 0.6f, 1), engine::Color(0.4f, 0.2f, 0.1f, 1)};
        form->itemColor = {engine::Color(1, 1, 0, 1)};
        store.Add<CharacterFormSO>("Test/Forms", std::move(form));
    }
    void TearDown() override {
        g_journal.clear();
        ShellTest::TearDown();
    }

    /// Builds the rig (and extra root nodes) and returns the rig.
    CharacterReference& BuildRig(const std::vector<std::string>& extraNodes = {}) {
        std::string text = std::string(R"({"objects": [)") + kRigNode;
        for (const std::string& node : extraNodes)
            text += ", " + node;
        text += "]}";
        Build(text);
        return Rig("Char");
    }
    /// Adds a DataAssetManager with the test forms.
    void BuildDataAssets() {
        Build(R"({"objects": [{"name": "Data", "components": [{"type": "DataAssetManager",
            "fields": {"_characterFormSO": "Test/Forms"}}]}]})");
    }
    static CharacterReference& Rig(const std::string& name) {
        return *Require(name)->GetComponent<CharacterReference>();
    }
    static Drop_Item& Item(const std::string& name) {
        return *Require(name)->GetComponent<Drop_Item>();
    }
    static engine::SceneObject* Require(const std::string& name) {
        engine::SceneObject* object = FindObject(name);
        if (!object)
            throw std::runtime_error("no object " + name);
        return object;
    }
    /// Puts an item into a hand as a finished release would: the rig's record, the hand's child
    /// and the item under the hand's holding point.
    static void Hold(CharacterReference& rig, const std::string& item, HandType hand) {
        Drop_Item& drop = Item(item);
        InteractiveObjects* object = drop.GetComponent<InteractiveObjects>().Get();
        rig.SetHandInfor(object, &drop, hand);
        rig.Hand(hand)->SetNewChild(object);
        drop.GetTransform().SetParent(rig.Hand(hand)->parent().Get());
    }
};

}  // namespace characters_testing
