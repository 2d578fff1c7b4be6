/*
 * Writes the editor's scene as JSON text and gives the tests short ways to act on it and read it.
 * Small functions fill placeholders or splice numbers into raw strings, EditorScene joins the
 * pieces, and Open hands the result to Build and runs the first frames. The pieces are tied
 * together by ids: a number in "fields" has to match the "id" of a node or component that another
 * function may have written. SetUp fills the asset store first, because the scene names its
 * catalogue and forms by address. A stored look is likewise saved before Open, so that the scene
 * starts with it.
 */
#pragma once
// Fixture of the character-editor tests: a row of four slots at x 0, 5, 10 and 15 (indexes 0-3;
// Free, Free, Gold, Ads), each with a preview model (attach points for Hair, Shirt and Hat, a Dress
// effect, eye and body renderers), a create icon, both badges, a ghost and a select effect; the
// editor controller with an editor camera and a render camera; slot tap buttons "SlotNButton" on
// an overlay canvas; the UI manager with the delete button and the clothing panel registered; the
// game manager, the tutorial, the checkpoint service and the ad controller; and a catalogue with
// Hair 1 and 4, Shirt 1 and 2 (Ads), Hat 1 (Gold), Emotion 1 (Gold) and BodySize 0 and 1; one
// random form (Hair, Shirt, Hat, BodySize) and 12 body and 4 hair colours.

#include <string>
#include <vector>

#include "characters/CharacterLookTest.h"
#include "characters/character/CharacterReference.h"
#include "characters/editor/CustomSystem.h"
#include "characters/editor/OpenCharacterEditorButton.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/events/CustomCharacterEvent.h"
#include "foundation/game/events/PreviewModelEvent.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiTestDriver.h"
#include "services/framework/ads/NewMySimpleAdController.h"

namespace editor_testing {

// Works on its own copy of the text and returns it. The string to look for must not be empty,
// since find would then match at every position and the loop would not end.
inline std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // string is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

/// One slot; its ids are its index + 2 followed by two digits ("@01" becomes "201" for slot 0),
/// its names end in its index ("Model0").
inline std::string SlotNode(int index, const std::string& unlockBy) {
    const std::string text = R"({"name": "Slot#", "id": @00,
  "transform": {"position": {"x": X, "y": 0, "z": 0}}, "components": [
  {"type": "OpenCharacterEditorButton", "id": @01, "fields": {"_previewModel": @12, "_index": I,
    "_unlockBy": "U", "_editButton": @91, "_createIcon": @20, "_fakeGoldBtn": @21,
    "_fakeAdsBtn": @22, "_ghostCharacter": @23, "_selectEffect": @31}}],
 "children": [
  {"name": "Model#", "id": @10, "components": [
    {"type": "CharacterReference", "id": @11, "fields": {
      "_itemParent": {"dicts": [{"Key": "Hair", "Value": @41}, {"Key": "Shirt", "Value": @42},
                                {"Key": "Hat", "Value": @43}]},
      "_particles": {"dicts": [{"Key": "Dress", "Value": @32}]},
      "_bodyTextures": [{"materials": ["Test/Skin0", "Test/Skin1"]},
                        {"materials": ["Test/Covered", "Test/Skin1"]}],
      "_eyeMesh": @51, "_bodyMesh": @52}},
    {"type": "Targeted_Character", "id": @12, "fields": {"_characterReference": @11,
      "_previewModel": true, "_defaultEye": "Test/Eye"}},
    {"type": "PreviewModel"}],
   "children": [
    {"name": "HairPoint#", "id": @41}, {"name": "ShirtPoint#", "id": @42},
    {"name": "HatPoint#", "id": @43},
    {"name": "DressFx#", "components": [{"type": "ParticleSystem", "id": @32,
      "fields": {"playOnCreate": false, "duration": 1}}]},
    {"name": "Eyes#", "components": [{"type": "SkinnedMeshRenderer", "id": @51,
      "fields": {"materials": ["Test/Eye"]}}]},
    {"name": "Body#", "components": [{"type": "SkinnedMeshRenderer", "id": @52,
      "fields": {"materials": ["Test/Skin0", "Test/Skin1"]}}]}]},
  {"name": "Create#", "id": @20}, {"name": "GoldBadge#", "id": @21},
  {"name": "AdsBadge#", "id": @22}, {"name": "Ghost#", "id": @23},
  {"name": "SelectFx#", "components": [{"type": "ParticleSystem", "id": @31,
    "fields": {"playOnCreate": false, "duration": 100}}]}]})";
    // Plain text replacement reaches every @ and # in the template, so neither can be used there
    // for anything else.
    std::string out = ReplaceAll(text, "@", std::to_string(index + 2));
    out = ReplaceAll(out, "#", std::to_string(index));
    out = ReplaceAll(out, "\"x\": X", "\"x\": " + std::to_string(index * 5));
    out = ReplaceAll(out, "\"_index\": I", "\"_index\": " + std::to_string(index));
    return ReplaceAll(out, "\"U\"", "\"" + unlockBy + "\"");
}

/// The slot tap button of slot index on the overlay canvas.
inline std::string SlotButton(int index) {
    // Has to agree with "_editButton" in SlotNode: index 0 gives "291" in both places.
    const std::string id = std::to_string(index + 2) + "91";
    // The buttons sit at x -600, -300, 0 and 300 and are 150 wide, so they do not overlap. They
    // cover y -375 to -225, a band that the colour and command buttons of PanelNode leave free.
    // That matters because the panel's canvas has the higher sorting order and could take the tap.
    return R"({"name": "Slot)" + std::to_string(index) + R"(Button", "components": [
      {"type": "UiTransform", "fields": {"sizeDelta": {"x": 150, "y": 150},
        "anchoredPosition": {"x": )" +
           std::to_string(-600 + index * 300) + R"(, "y": -300}}},
      {"type": "Image"}, {"type": "Button", "id": )" +
           id + "}]}";
}

/// The editor's world, managers and HUD (extra: more root nodes).
inline std::string EditorScene(bool testMode, const std::string& extra) {
    // "_editBtns" lists the slot components in index order and must match the four SlotNode calls
    // below. The three UI bases and the render camera start inactive. The camera test searches for
    // the exact text of the CameraDragController component to give it a "_system" field, so a
    // changed spelling here, even a space, would leave that camera unwired without an error.
    std::string text = R"({"objects": [
  {"name": "GameManagers", "components": [
    {"type": "GameManager", "fields": {"testMode": TEST}}, {"type": "ComprehensiveService"},
    {"type": "TutotialManager", "fields": {"_tutContent": 60, "_tutDict": {"dicts": [
      {"Key": "CreateCharacter", "Value": [71, 72]}]}}}]},
  {"name": "Ads", "components": [{"type": "NewMySimpleAdController",
    "fields": {"androidDefaultRewardedAdUnitId": "5123456789abcdef"}}]},
  {"name": "Data", "components": [
    {"type": "DataAssetManager", "fields": {"_characterFormSO": "Test/EditorForms"}},
    {"type": "ClothingManager", "fields": {"_clothingSO": "Test/EditorClothing"}}]},
  {"name": "UIManager", "components": [{"type": "UIManager", "fields": {"_ui": {"dicts": [
    {"Key": "DeleteCharacterBtn", "Value": 40}, {"Key": "CharacterCustomPanel", "Value": 41},
    {"Key": "WatchAdClaimGold", "Value": 42}]}}}]},
  {"name": "Editor", "components": [{"type": "CustomSystem", "id": 10, "fields": {
    "_editBtns": [201, 301, 401, 501], "_renderCam": 12, "_dragController": 11}}],
   "children": [
    {"name": "EditorCamera", "transform": {"position": {"x": 0, "y": 1, "z": -6}},
     "components": [{"type": "Camera"}, {"type": "CameraDragController", "id": 11}]},
    {"name": "RenderCamera", "active": false, "transform": {"position": {"x": 0, "y": 1, "z": -4}},
     "components": [{"type": "Camera", "id": 12}]}]},
  )" + SlotNode(0, "Free") +
                       ", " + SlotNode(1, "Free") + ", " + SlotNode(2, "Gold") + ", " +
                       SlotNode(3, "Ads") + R"(,
  {"name": "UI", "components": [{"type": "UiTransform"}, {"type": "Canvas"}, {"type": "UiScaler"},
    {"type": "UiRaycaster"}], "children": [
    )" + SlotButton(0) +
                       ", " + SlotButton(1) + ", " + SlotButton(2) + ", " + SlotButton(3) + R"(,
    {"name": "DeleteButton", "components": [{"type": "UiTransform"},
      {"type": "UIElement", "id": 40, "fields": {"_baseUI": 901}}],
     "children": [{"name": "DeleteBase", "id": 901, "active": false, "components": [{"type": "UiTransform"}]}]},
    {"name": "CustomPanel", "components": [{"type": "UiTransform"},
      {"type": "UIElement", "id": 41, "fields": {"_baseUI": 911}}],
     "children": [{"name": "PanelBase", "id": 911, "active": false, "components": [{"type": "UiTransform"}]}]},
    {"name": "GoldPanel", "components": [{"type": "UiTransform"},
      {"type": "UIElement", "id": 42, "fields": {"_baseUI": 921}}],
     "children": [{"name": "GoldBase", "id": 921, "active": false, "components": [{"type": "UiTransform"}]}]}]},
  {"name": "TutorialCanvas", "children": [
    {"name": "Content", "id": 60},
    {"name": "Templates", "active": false, "children": [
      {"name": "CreateStep0", "components": [{"type": "TutorialStep", "id": 71,
        "fields": {"sceneTutorial": "CreateCharacter", "step": 1, "checkPoint": 0, "blockPanel": false}}]},
      {"name": "CreateStep1", "components": [{"type": "TutorialStep", "id": 72,
        "fields": {"sceneTutorial": "CreateCharacter", "step": 2, "checkPoint": 0, "blockPanel": false}}]}]}]})";
    // The extra text is one or more JSON objects separated by commas, with no comma at either end.
    // The comma is added here just when there is something to follow it, as a trailing one would
    // not be valid JSON.
    if (!extra.empty())
        text += ", " + extra;
    text += "]}";
    // Runs over the finished text, extra nodes included, so an extra node must not contain TEST in
    // capitals. Addresses such as "Test/EditorForms" are not touched because the search is
    // case-sensitive.
    return ReplaceAll(text, "TEST", testMode ? "true" : "false");
}

/// A clothing-panel button of the panel canvas: name, id, and where it sits.
inline std::string PanelButton(const std::string& name, int id, int x, int y,
                               const std::string& more = "") {
    // The id goes to the Button component and not to the node, which is what the panel's fields
    // refer to. Text in more is put right after that component, so it has to begin with a comma.
    return R"({"name": ")" + name + R"(", "components": [
      {"type": "UiTransform", "fields": {"sizeDelta": {"x": 90, "y": 90},
        "anchoredPosition": {"x": )" +
           std::to_string(x) + R"(, "y": )" + std::to_string(y) + R"(}}},
      {"type": "Image"}, {"type": "Button", "id": )" +
           std::to_string(id) + "}" + more + "]}";
}

/// A colour button: kind (SelectBodyColor, SelectItemColor), name, colour id, node ids from id.
inline std::string ColourButton(const std::string& kind, const std::string& name, int colour,
                                int id, int x, int y) {
    // Uses four ids in a row: the colour component, its Button, its Image and its outline node.
    // BodyColor2, for example, takes 7320 to 7323, so callers must leave at least four between two
    // buttons. The outline starts inactive and is named after the button, as in
    // "BodyColor2Outline", which is how tests look it up.
    return R"({"name": ")" + name + R"(", "components": [
      {"type": "UiTransform", "fields": {"sizeDelta": {"x": 60, "y": 60},
        "anchoredPosition": {"x": )" +
           std::to_string(x) + R"(, "y": )" + std::to_string(y) + R"(}}},
      {"type": "Image", "id": )" +
           std::to_string(id + 2) + R"(}, {"type": "Button", "id": )" + std::to_string(id + 1) +
           R"(},
      {"type": ")" +
           kind + R"(", "id": )" + std::to_string(id) + R"(, "fields": {"_id": )" +
           std::to_string(colour) + R"(, "_button": )" + std::to_string(id + 1) +
           R"(, "_outLine": )" + std::to_string(id + 3) + R"(, "img": )" + std::to_string(id + 2) +
           R"(}}],
     "children": [{"name": ")" +
           name + R"(Outline", "id": )" + std::to_string(id + 3) + R"(, "active": false}]})";
}

/// The clothing panel on its own canvas: tabs Hair (content "HairTab"), Shirt + Hat ("TopTab"),
/// BodySize + Shirt + Emotion ("SizeTab"); body colours 0-3 ("BodyColorN"), hair colours 0-1
/// ("HairColorN"); command buttons "BackBtn", "SaveBtn", "ResetBtn", "RandomBtn", "DeleteBtn".
inline std::string PanelNode(const std::string& catalogue) {
    std::string colours;
    // The ids 7300 to 7330 in steps of ten must match "_buttonColors" below. Each piece ends with
    // a comma because the command buttons follow in the same child list.
    for (int i = 0; i < 4; ++i)
        colours += ColourButton("SelectBodyColor", "BodyColor" + std::to_string(i), i,
                                7300 + i * 10, -600 + i * 80, -150) +
                   ", ";
    // The hair colours have their own range, 7400 and 7410, matching "_buttonItemColors". They
    // start at x 200, clear of the body colours, which end at -360.
    for (int i = 0; i < 2; ++i)
        colours += ColourButton("SelectItemColor", "HairColor" + std::to_string(i), i,
                                7400 + i * 10, 200 + i * 80, -150) +
                   ", ";
    // The tab dictionary is keyed by Button ids and its contents are UiTransform ids. Shirt is
    // named by two tabs on purpose for the build-once rule, and the order of the entries decides
    // that TopTab gets the shirts. The button template is inactive and is the source of the
    // clothing buttons, so the outline and badge names given in it are the ones the tests look for
    // on each button.
    return R"({"name": "PanelCanvas", "components": [{"type": "UiTransform"},
    {"type": "Canvas", "fields": {"sortingOrder": 1}}, {"type": "UiScaler"}, {"type": "UiRaycaster"}],
   "children": [
    {"name": "Panel", "components": [{"type": "UiTransform", "fields": {"sizeDelta": {"x": 10, "y": 10}}},
      {"type": "CustomCharacterManager", "id": 7000, "fields": {
      "_clothingSO": ")" +
           catalogue + R"(", "_buttonTemplate": 7102,
      "_buttonInforDict": {"dicts": [
        {"Key": 7201, "Value": {"itemTypes": ["Hair"], "content": 7211}},
        {"Key": 7202, "Value": {"itemTypes": ["Shirt", "Hat"], "content": 7212}},
        {"Key": 7203, "Value": {"itemTypes": ["BodySize", "Shirt", "Emotion"], "content": 7213}}]},
      "_buttonColors": [7300, 7310, 7320, 7330], "_buttonItemColors": [7400, 7410],
      "_backCustomBtn": 7501, "_saveCharacterBtn": 7502, "_resetBtn": 7503, "_randomBtn": 7504,
      "_deleteCharacterBtn": 7505}}]},
    {"name": "ButtonTemplate", "id": 7100, "active": false, "components": [
      {"type": "UiTransform", "fields": {"sizeDelta": {"x": 90, "y": 90}}},
      {"type": "Image", "id": 7103}, {"type": "Button", "id": 7101},
      {"type": "SelectClothingButton", "id": 7102, "fields": {"_button": 7101, "_itemThumb": 7103,
        "_outLine": 7104, "_goldUnlockBtn": 7105, "_adsUnlockBtn": 7106}}],
     "children": [{"name": "Outline", "id": 7104, "active": false},
                  {"name": "GoldBadge", "id": 7105, "active": false},
                  {"name": "AdsBadge", "id": 7106, "active": false}]},
    )" + PanelButton("HairTabButton", 7201, -800, 450) +
           ", " + PanelButton("TopTabButton", 7202, -700, 450) + ", " +
           PanelButton("SizeTabButton", 7203, -600, 450) + R"(,
    {"name": "HairTab", "components": [{"type": "UiTransform", "id": 7211, "fields": {
      "sizeDelta": {"x": 1600, "y": 100}, "anchoredPosition": {"x": 0, "y": 300}}}]},
    {"name": "TopTab", "components": [{"type": "UiTransform", "id": 7212, "fields": {
      "sizeDelta": {"x": 1600, "y": 100}, "anchoredPosition": {"x": 0, "y": 180}}}]},
    {"name": "SizeTab", "components": [{"type": "UiTransform", "id": 7213, "fields": {
      "sizeDelta": {"x": 1600, "y": 100}, "anchoredPosition": {"x": 0, "y": 60}}}]},
    )" + colours +
           PanelButton("BackBtn", 7501, -600, -450) + ", " +
           PanelButton("SaveBtn", 7502, -450, -450) + ", " +
           PanelButton("ResetBtn", 7503, -300, -450) + ", " +
           PanelButton("RandomBtn", 7504, -150, -450) + ", " +
           PanelButton("DeleteBtn", 7505, 0, -450) + "]}";
}

// Each test gets the assets from SetUp, then calls Open or Build itself, so it can store looks or
// change the scene text in between. The accessors look objects up by name on each call and need a
// built scene. References they return should not be kept over a Reset or another build.
class EditorTest : public characters_testing::CharacterLookTest {
  protected:
    // The base set-up runs before anything is added to the current asset store.
    void SetUp() override {
        CharacterLookTest::SetUp();
        engine::AssetStore& store = engine::AssetStore::Current();
        AddPrefab("Test/Hair4", characters_testing::Garment("Hair_4", "Hair", 4));
        AddPrefab("Test/Hat1", characters_testing::Garment("Hat_1", "Hat", 1));
        auto catalogue = std::make_unique<ClothingSO>();
        // Entries are without priority unless told otherwise, so the tabs of this catalogue keep
        // the order in which the ids are added.
        const auto entry = [](const char* address, UnlockBy unlockBy, bool priority = false) {
            ClothingInfor info(nullptr, Tessik::AssetReference(address));
            info.unlockBy = unlockBy;
            info.priority = priority;
            return info;
        };
        ClothingSO::SlotEntries hairs, shirts, hats, sizes;
        hairs.Add(1, entry("Test/Hair1", UnlockBy::Free));
        hairs.Add(4, entry("Test/Hair4", UnlockBy::Free));
        shirts.Add(1, entry("Test/Shirt1", UnlockBy::Free));
        shirts.Add(2, entry("Test/Shirt2", UnlockBy::Ads));
        hats.Add(1, entry("Test/Hat1", UnlockBy::Gold));
        // The Emotion entry refers to a material, not to a prefab like the garments, so it is
        // added to the store under its own type.
        store.Add<engine::Material>("Test/Eye_1", std::make_unique<engine::Material>("Eye_1"));
        ClothingSO::SlotEntries eyes;
        eyes.Add(1, entry("Test/Eye_1", UnlockBy::Gold));
        catalogue->clothingDict.Add(CustomType::Emotion, eyes);
        // The sizes have nothing to load. Id 0 goes with BodySize::Big and id 1 with
        // BodySize::Small, as the stored looks in the panel tests show.
        sizes.Add(0, entry("", UnlockBy::Free));
        sizes.Add(1, entry("", UnlockBy::Free));
        catalogue->clothingDict.Add(CustomType::Hair, hairs);
        catalogue->clothingDict.Add(CustomType::Shirt, shirts);
        catalogue->clothingDict.Add(CustomType::Hat, hats);
        catalogue->clothingDict.Add(CustomType::BodySize, sizes);
        // The store takes the catalogue over and the local pointer is null afterwards, so all
        // entries have to be added before this line.
        store.Add<ClothingSO>("Test/EditorClothing", std::move(catalogue));

        auto forms = std::make_unique<CharacterFormSO>();
        // Green falls by 0.05 per step, from 1 at id 0 to 0.45 at id 11, so no two colours are
        // equal. PanelNode makes buttons for the first four only, which leaves ids 4 to 11 as
        // colours a character can have without a button to outline.
        for (int i = 0; i < 12; ++i)
            forms->color.push_back(engine::Color(1, 1 - i * 0.05f, 0.5f, 1));
        forms->itemColor = {engine::Color(1, 1, 0, 1), engine::Color(0, 0, 1, 1),
                            engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1)};
        // Emotion is left out of the form, although the catalogue has an entry for it.
        CharacterForm form;
        form.itemType = {CustomType::Hair, CustomType::Shirt, CustomType::Hat,
                         CustomType::BodySize};
        forms->form = {form};
        store.Add<CharacterFormSO>("Test/EditorForms", std::move(forms));
    }
    /// Builds the editor and runs the first frames.
    void Open(bool testMode = false, const std::string& extra = "") {
        // The scene text refers to "Test/EditorClothing" and "Test/EditorForms", which SetUp has
        // added by now.
        Build(EditorScene(testMode, extra));
        Step(3);
    }

    static CustomSystem& Editor() { return *Require("Editor")->GetComponent<CustomSystem>(); }
    static OpenCharacterEditorButton& Slot(int i) {
        return *Require("Slot" + std::to_string(i))->GetComponent<OpenCharacterEditorButton>();
    }
    // Goes through the slot's own "_previewModel" reference and not through the name, so it
    // returns the model that the slot really works with.
    static Targeted_Character& Model(int i) { return *Slot(i).previewModel().Get(); }
    static CharacterReference& ModelRig(int i) {
        return *Require("Model" + std::to_string(i))->GetComponent<CharacterReference>();
    }
    /// Whether the object of this name (active or not) is active by its own flag.
    static bool Shown(const std::string& name) {
        // Walks the roots itself and includes inactive objects, since outlines and panel bases are
        // mostly looked up while hidden.
        engine::SceneObject* found = nullptr;
        for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            root->VisitSubtree(true, [&](const engine::SceneObject& o) {
                // The visitor returns false to end the walk at the first match. The outer loop
                // still goes on to the other roots, and the check of found keeps a later object of
                // the same name from replacing the first.
                if (o.Name() == name && !found)
                    found = const_cast<engine::SceneObject*>(&o);
                return found == nullptr;
            });
        // A missing object is reported as a failure and also returns false. Without the report,
        // EXPECT_FALSE(Shown(...)) would pass on a misspelt name.
        if (!found)
            ADD_FAILURE() << "no object " << name;
        return found && found->ActiveSelf();
    }
    static bool PanelShown(UIType type) { return UIManager::Instance()->UIActive(type); }
    // Goes through the real tap path of the UI, so the button must be reachable on screen. As in
    // any helper, ASSERT_TRUE leaves just this function.
    static void Tap(int slot) {
        ASSERT_TRUE(engine::UiTestDriver::Tap("Slot" + std::to_string(slot) + "Button"));
    }
    /// Stores a look for own character index.
    static void StoreLook(int index, const std::vector<std::pair<CustomType, int>>& clothing,
                          int bodyColor = 0, BodySize size = BodySize::Big, int hairColor = -1) {
        // The pairs are added in the order given, and Look prints them in that order after
        // loading.
        Tessik::SerializableDictionary<CustomType, int> map;
        for (const auto& [type, id] : clothing)
            map.Add(type, id);
        UserDataService::SaveCharacterData(index, map, size, bodyColor, hairColor, -1, -1);
    }

  public:
    /// "slot:id" of a clothing map, in order.
    static std::string Look(const Tessik::SerializableDictionary<CustomType, int>& map) {
        // The order of the entries is part of the text: "Shirt:1 Hair:1" and "Hair:1 Shirt:1" are
        // different results. An empty map gives an empty string.
        std::string out;
        for (const auto& e : map.dicts)
            out += (out.empty() ? "" : " ") + CustomTypeName(e.Key) + ":" + std::to_string(e.Value);
        return out;
    }

  protected:
    // The instance comes from the "Ads" node of the scene, so a scene has to be built before this
    // is called.
    static Orvik::Ads::ScenarioExample::NewMySimpleAdController& Ads() {
        return *Orvik::Ads::ScenarioExample::NewMySimpleAdController::Instance();
    }
};

}  // namespace editor_testing
