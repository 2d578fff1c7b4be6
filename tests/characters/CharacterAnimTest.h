#pragma once
// Fixture of the animation and request tests: characters built from the look fixture's node with
// an animator (Test/Stand), a mouth, a request bubble, heart, health and stun particles and a Hat
// point; a map with the request kinds Food and Drink and one stand-up point at (5, 0, 0); the
// interaction state; designer data with face offsets and request faces; the animation system
// with its bar (and the bar's switch button) and the three posture controllers; a UI manager with
// the animation panel.

#include <memory>
#include <string>
#include <vector>

#include "CharacterLookTest.h"
#include "characters/character/CharacterAnimationSystem.h"
#include "characters/character/Targeted_Character.h"
#include "foundation/game/UIManager.h"
#include "interaction/consume/Food.h"

namespace characters_testing {

/// Replaces the first text of from in text (it must be there).
inline std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos)
        throw std::runtime_error("fixture text lacks " + from);
    return text.replace(at, from.size(), to);
}

/// A character named name with an animator (characterFields: more Targeted_Character fields).
inline std::string AnimatedNode(const std::string& name, const std::string& characterFields = "") {
    std::string node = KidNode(characterFields);
    node = ReplaceOnce(node, R"("name": "Kid")", R"("name": ")" + name + R"(")");
    node = ReplaceOnce(node, R"("_bodyMesh": 1063,)", R"("_bodyMesh": 1063, "_anim": 1090,
        "_mouthMesh": 1062, "_canvasRequest": 1091, "_heartParticle": 1093,
        "_healthParticle": 1094, "_stunParticle": 1095,)");
    node = ReplaceOnce(node, R"({"Key": "Hair", "Value": 1011},)",
                       R"({"Key": "Hair", "Value": 1011}, {"Key": "Hat", "Value": 1096},)");
    node = ReplaceOnce(node, R"({"type": "Targeted_Character", "id": 1002,)",
                       R"({"type": "Animator", "id": 1090, "fields": {
        "runtimeAnimatorController": "Test/Stand"}},
    {"type": "Targeted_Character", "id": 1002,)");
    node =
        ReplaceOnce(node, R"({"name": "Bottom", "id": 1070},)", R"({"name": "Bottom", "id": 1070},
    {"name": "Mouth", "components": [{"type": "SkinnedMeshRenderer", "id": 1062,
        "fields": {"materials": ["Test/Eye"]}}]},
    {"name": "Bubble", "id": 1091, "active": false},
    {"name": "Hearts", "components": [{"type": "ParticleSystem", "id": 1093,
        "fields": {"playOnCreate": false, "duration": 1}}]},
    {"name": "Health", "components": [{"type": "ParticleSystem", "id": 1094,
        "fields": {"playOnCreate": false, "duration": 1}}]},
    {"name": "Stun", "components": [{"type": "ParticleSystem", "id": 1095,
        "fields": {"playOnCreate": false, "duration": 1}}]},
    {"name": "HatPoint", "id": 1096, "transform": {"position": {"x": 0, "y": 2, "z": 0}}},)");
    return node;
}

/// A food item (water: a drink) labelled label, ids base..base+5.
inline std::string FoodItemNode(const std::string& label, int base, bool water) {
    const std::string food = std::to_string(base + 5);
    return HeldItemNode(label, base, R"("_food": )" + food,
                        R"(, {"type": "Food", "id": )" + food + R"(, "fields": {"_isWater": )" +
                            (water ? "true" : "false") + "}}");
}

inline const char* kAnimWorld = R"({"objects": [
    {"name": "Map", "id": 2000, "components": [{"type": "MapInfor", "id": 2001, "fields": {
        "_standUPPos": [2002], "_requestInMap": ["Food", "Drink"]}}],
     "children": [{"name": "StandPoint", "id": 2002,
                   "transform": {"position": {"x": 5, "y": 0, "z": 0}}}]},
    {"name": "State", "components": [{"type": "InputState", "fields": {"_mapInfor": 2001}}]},
    {"name": "Data", "components": [{"type": "DataAssetManager", "fields": {
        "_characterFormSO": "Test/Forms", "_emotionOffsetSO": "Test/Offsets",
        "_characterRequetSO": "Test/Requests"}}]},
    {"name": "AnimPanel", "components": [{"type": "UIElement", "id": 2011, "fields": {"_baseUI": 2012}}],
     "children": [{"name": "AnimBase", "id": 2012, "active": false}]},
    {"name": "UIManager", "components": [{"type": "UIManager", "fields": {
        "_ui": {"dicts": [{"Key": "CharacterAnimationPanel", "Value": 2011}]}}}]},
    {"name": "Anim", "components": [
        {"type": "CharacterAnimationSystem", "id": 2021, "fields": {
            "_characterAnimationSO": "Test/AnimSO", "_tabNavigation": 2022,
            "_controllerType": {"dicts": [{"Key": "Stand", "Value": "Test/Stand"},
                {"Key": "Sit", "Value": "Test/Sit"}, {"Key": "Down", "Value": "Test/Down"}]}}},
        {"type": "CharacterAnimationTabNavigation", "id": 2022, "fields": {
            "_swicthAnimBtn": 2031}}]},
    {"name": "SwitchButton", "components": [{"type": "Button", "id": 2031}]}]})";

class CharacterAnimTest : public CharacterLookTest {
  protected:
    void SetUp() override {
        CharacterLookTest::SetUp();
        engine::AssetStore& store = engine::AssetStore::Current();
        AddController("Test/Stand", "Stand", {"idle", "SelectEdit", "EmoWave", "Wave", "Eat"});
        AddController("Test/Sit", "Sit", {"idle", "SelectEdit", "Sit", "Eat"});
        AddController("Test/Down", "Down", {"idle", "SelectEdit", "Sleep"});

        auto offsets = std::make_unique<EmotionOffsetSO>();
        offsets->emotionOffset.Add(EmotionType::Emo2, Face(0.25f, 0.5f));
        offsets->emotionOffset.Add(EmotionType::AfterEating1, Face(0.5f, 0.25f));
        offsets->emotionOffset.Add(EmotionType::Request1, Face(0.75f, 0.75f));
        offsets->emotionOffset.Add(EmotionType::MeetRequest1, Face(0.5f, 0.5f));
        offsets->emotionOffset.Add(EmotionType::Emo3, Face(0, 0));
        store.Add<EmotionOffsetSO>("Test/Offsets", std::move(offsets));
        auto requests = std::make_unique<CharacterRequetSO>();
        for (CharacterRequestType kind :
             {CharacterRequestType::Food, CharacterRequestType::Drink,
              CharacterRequestType::Medicine, CharacterRequestType::Bath})
            requests->requestEmotionTypes.Add(kind, {EmotionType::Request1});
        store.Add<CharacterRequetSO>("Test/Requests", std::move(requests));

        auto animation = std::make_unique<CharacterAnimationSO>();
        for (const char* clip : {"Wave", "Dance", "EmoWave", "Eat"})
            animation->standClipInfor.Add(clip, Clip(clip, 1));
        animation->sitClipInfor.Add("Sit", Clip("Sit", 1));
        animation->sitClipInfor.Add("Eat", Clip("Eat", 2));
        animation->animGroup.Add(1, {"Wave", "Sit", "Dance"});
        animation->animGroup.Add(2, {"Dance", "Wave", "Eat"});
        store.Add<CharacterAnimationSO>("Test/AnimSO", std::move(animation));
    }

    /// The world, then each character (each its own file, so ids repeat safely).
    void BuildAnimated(const std::vector<std::string>& characters,
                       const std::vector<std::string>& extra = {}) {
        Build(ReplaceOnce(kAnimWorld, R"("_requestInMap": ["Food", "Drink"])",
                          R"("_requestInMap": )" + requestKinds_));
        for (const std::string& node : characters)
            Build(std::string(R"({"objects": [)") + node + "]}");
        for (const std::string& node : extra)
            Build(std::string(R"({"objects": [)") + node + "]}");
    }
    /// A clip descriptor kept in the store as Test/Clip/<name> (crossTime 0.25).
    engine::Ref<ClipInforSO> Clip(const std::string& name, int group) {
        auto info = std::make_unique<ClipInforSO>();
        info->clipName = name;
        info->groupID = group;
        info->crossTime = 0.25f;
        const std::string key = "Test/Clip/" + name + std::to_string(group);
        return engine::AssetStore::Current().Add<ClipInforSO>(key, std::move(info));
    }
    static EmotionOffsetInfor Face(float eyes, float mouth) {
        EmotionOffsetInfor face;
        face.eyesOffset = engine::Vector2(eyes, eyes);
        face.mouthOffset = engine::Vector2(mouth, mouth);
        return face;
    }
    /// A controller with one layer of clip states (each 1 s), idle the default.
    void AddController(const std::string& key, const std::string& name,
                       const std::vector<std::string>& states) {
        auto controller = std::make_unique<engine::AnimatorController>(name);
        const int layer = controller->AddLayer("Base Layer");
        for (const std::string& state : states) {
            engine::AnimatorStateDef def;
            def.name = state;
            def.clip = controller->AddClip(engine::AnimationClip{state, 1, 30, true});
            controller->AddState(layer, def);
        }
        engine::AssetStore::Current().Add<engine::AnimatorController>(key, std::move(controller));
    }

    /// The map's request kinds (a JSON list) for the next BuildAnimated.
    std::string requestKinds_ = R"(["Food", "Drink"])";

    static Targeted_Character& Character(const std::string& name) {
        return *Require(name)->GetComponent<Targeted_Character>();
    }
    static engine::Animator& AnimatorOf(const std::string& name) {
        return *Require(name)->GetComponent<engine::Animator>();
    }
    static CharacterAnimationSystem& System() {
        return *Require("Anim")->GetComponent<CharacterAnimationSystem>();
    }
    static CharacterAnimationTabNavigation& Bar() {
        return *Require("Anim")->GetComponent<CharacterAnimationTabNavigation>();
    }
    static InputState& State() { return *InputState::Instance(); }
    /// The controller name of a character's animator ("-" for none).
    static std::string ControllerOf(const std::string& name) {
        const engine::AnimatorController* c = AnimatorOf(name).RuntimeAnimatorController().Get();
        return c ? c->Name() : "-";
    }
    /// The eye offset's x of a character (the faces set both axes alike).
    static float Eyes(const std::string& name) {
        return Rig(name).eyeMesh()->GetMaterial()->MainTextureOffset().x;
    }
    static float Mouth(const std::string& name) {
        return Rig(name).mouthMesh()->GetMaterial()->MainTextureOffset().x;
    }
    /// Feeds a food item to a character as a started meal: in the hand, the character's food.
    static void Feed(const std::string& character, const std::string& item, HandType hand) {
        Hold(Rig(character), item, hand);
        Food* food = Require(item)->GetComponent<Food>().Get();
        food->SetHandType(hand);
        Character(character).food(food);
    }
};

}  // namespace characters_testing
