// The character bar: which characters it builds and in what order, the window that scrolls over
// them by finger and arrows, taking characters out into the map and putting them back, the size
// tabs, and showing and hiding the bar.

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "characters/character/CharacterDataAssets.h"
#include "characters/character/Targeted_Character.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/events/UIEvent.h"
#include "interaction/core/LockInteractiveObject.h"
#include "interaction/input/InputState.h"
#include "platform/data/AssetStore.h"
#include "support/ShellTest.h"
#include "town/bar/CharacterBarSystem.h"
#include "town/map/MapInfor.h"

namespace {

using engine::Vector3;

// One entry of the preset list a test hands to Open. Its index in that list becomes the
// character's id, so the order of the entries matters. The first entry always pairs with the
// object Scene0, which carries id 0.
struct Preset {
    bool priority;
    UnlockBy unlockBy;
    BodySize size;
    // False leaves the clothing dictionary empty, and the build skips such a preset.
    bool dressed = true;
};

// Each test calls Open to build a whole scene around one bar, then drives the bar through its own
// methods and reads its three views: the full list, the list of the current tab, and the window of
// characters on screen.
class CharacterBarTest : public foundation_testing::ShellTest {
  protected:
    /// Presets by id; the bar camera shows three slots (width 14: (14 − 8) / 2).
    void Open(const std::vector<Preset>& presets, const std::string& barFields = "",
              float cameraSize = 3.5f) {
        // The list must be filled and stored before Build, because the scene text refers to it by
        // asset name only.
        auto list = std::make_unique<CharacterAvailableSO>();
        for (std::size_t i = 0; i < presets.size(); ++i) {
            auto record = Tessik::Shared<CharacterInfor>::Make();
            // The id is the position in the list, so the expected id lists in the tests can be
            // read straight off the presets.
            record->characterID = static_cast<int>(i);
            record->priority = presets[i].priority;
            record->unlockBy = presets[i].unlockBy;
            record->bodySize = presets[i].size;
            if (presets[i].dressed)
                record->clothingDict.Add(CustomType::Shirt, 1);
            list->characterInfors.push_back(record);
        }
        // A fresh name per build: the store keeps the first asset of a name.
        const std::string name = "Test/BarPresets" + std::to_string(++builds_);
        engine::AssetStore::Current().Add<CharacterAvailableSO>(name, std::move(list));
        // barFields is pasted right after the last field of the bar, so a text that isn't empty
        // has to begin with a comma to keep the JSON valid.
        Build(R"({"objects": [
  {"name": "Data", "components": [{"type": "DataAssetManager", "fields": {
      "_characterAvailableSO": ")" +
              name + R"("}}]},
  {"name": "Map", "components": [{"type": "MapInfor", "id": 5, "fields": {"_mapName": "MapBar"}}]},
  {"name": "State", "components": [{"type": "InputState", "fields": {"_mapInfor": 5}}]},
  {"name": "BarCam", "id": 10, "transform": {"position": {"x": 0, "y": 4.5, "z": -10}},
   "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 3.5}}]},
  {"name": "MainPos", "id": 11, "transform": {"euler": {"x": 0, "y": 180, "z": 0}}},
  {"name": "LeftGroup", "id": 12, "transform": {"position": {"x": -12, "y": 0, "z": 0}}},
  {"name": "RightGroup", "id": 13, "transform": {"position": {"x": 12, "y": 0, "z": 0}}},
  {"name": "LeftArrow", "id": 14}, {"name": "RightArrow", "id": 15},
  {"name": "Template", "id": 20, "active": false, "components": [
      {"type": "InteractiveObjects", "fields": {"_objectID": -1, "_isCharacter": true,
          "_interactiveAction": 22}},
      {"type": "InteractiveAction", "id": 22, "fields": {"_actionTargeted": [21]}},
      {"type": "Targeted_Character", "id": 21},
      {"type": "LockInteractiveObject", "fields": {"_isCharacter": true}}]},
  {"name": "Scene0", "id": 30, "components": [{"type": "Targeted_Character", "fields": {
      "_characterID": 0}}]},
  {"name": "Canvas", "components": [{"type": "UiTransform"}, {"type": "Canvas"}], "children": [
    {"name": "BarPanel", "id": 40, "components": [{"type": "UiTransform", "fields": {
        "anchoredPosition": {"x": 0, "y": 128}}}, {"type": "UiGroup", "id": 41}],
     "children": [
       {"name": "Hide", "id": 42, "components": [{"type": "UiTransform"}, {"type": "Image"}, {"type": "Button"}]},
       {"name": "All", "id": 43, "components": [{"type": "UiTransform"}, {"type": "Image"}, {"type": "Button"}]},
       {"name": "Big", "id": 44, "components": [{"type": "UiTransform"}, {"type": "Image"}, {"type": "Button"}]},
       {"name": "Small", "id": 45, "components": [{"type": "UiTransform"}, {"type": "Image"}, {"type": "Button"}]}]}]},
  {"name": "Bar", "components": [{"type": "CharacterBarSystem", "fields": {
      "_mapName": "MapBar", "_UIBar": 40, "_CanvasGroup": 41, "_hideCharacterBarBtn": 42,
      "_showAllCharacter": 43, "_showBigCharacter": 44, "_showSmallCharacter": 45,
      "_characterTemplate": 20, "_charactersInMap": [30], "_camera": 10, "_characterSpace": 2,
      "_leftArrow": 14, "_rightArrow": 15, "_leftGroupTrs": 12, "_rightGroupTrs": 13,
      "_mainPos": 11)" +
              barFields + "}}]}]}");
        // Aspect and size are set after Build and before the first Step. The bar measures its
        // camera later than Build: the narrow camera test gets no slots although the scene text
        // says 3.5. Size 3.5 gives a height of 7 and, at aspect 2, the width of 14.
        FindObject("BarCam")->GetComponent<engine::Camera>()->SetAspect(2);
        FindObject("BarCam")->GetComponent<engine::Camera>()->SetOrthographicSize(cameraSize);
        Step();
        StepSeconds(0.3);
    }
    // Counts the calls to Open within one test, since the table test builds several scenes and
    // each needs its own list.
    int builds_ = 0;
    // Looks the bar up by name on each call, so it finds the new one after a rebuild. A reference
    // kept from before the scene was torn down must not be used.
    CharacterBarSystem& Bar() { return *FindObject("Bar")->GetComponent<CharacterBarSystem>(); }
    /// The ids of the full list, in order.
    std::vector<int> FullIds() {
        // The full list doesn't depend on the chosen tab, but it shrinks when a character is taken
        // out: after 1 leaves 1..5 it reads 2, 3, 4, 5.
        std::vector<int> ids;
        for (const auto& e : Bar().allCharacter())
            ids.push_back(e->character->characterID());
        return ids;
    }
    // The list after the tab's filter. The window is a run of neighbours inside it.
    std::vector<int> ShownIds() {
        std::vector<int> ids;
        for (const auto& e : Bar().allCharacterInBar())
            ids.push_back(e->character->characterID());
        return ids;
    }
    // Needs a character that carries a LockInteractiveObject, as copies of the template do.
    static bool Unlocked(const Targeted_Character& character) {
        return character.GetComponent<LockInteractiveObject>()->unlocked;
    }
    /// The window is the shown list from leftCharIndex on; everything else waits inactive in a
    /// side group.
    void CheckInvariants(const std::string& after) {
        // Puts the caller's label into each failure below, which is how a failing step of the
        // random test is found.
        SCOPED_TRACE(after);
        const auto& shown = Bar().allCharacterInBar();
        const auto& window = Bar().currentCharacterInBar();
        const int left = Bar().leftCharIndex();
        // Must come first and must be an ASSERT: it stops this function before the loop below
        // would index past the end of the shown list. It doesn't end the calling test.
        ASSERT_LE(left + static_cast<int>(window.size()), static_cast<int>(shown.size()));
        // With a left index of 1 and three in the window, slots 0, 1, 2 are compared with shown
        // entries 1, 2, 3.
        for (std::size_t i = 0; i < window.size(); ++i)
            EXPECT_EQ(window[i], shown[left + i]->character) << i;
        // Fewer is allowed, since a tab can hold fewer characters than there are slots.
        EXPECT_LE(static_cast<int>(window.size()), Bar().maxCharacterCanShow());
        const auto* leftGroup = &FindObject("LeftGroup")->GetTransform();
        const auto* rightGroup = &FindObject("RightGroup")->GetTransform();
        // Characters outside the window may sit on either side, so both groups are accepted. Ones
        // taken out into the map are no longer in the shown list and aren't looked at here.
        for (const auto& entry : shown) {
            if (std::find(window.begin(), window.end(), entry->character) != window.end())
                continue;
            const auto* parent = entry->character->GetTransform().Parent();
            EXPECT_TRUE(parent == leftGroup || parent == rightGroup)
                << entry->character->characterID();
        }
    }
};

TEST_F(CharacterBarTest, TheBuildOrdersLocksAndLeavesOutWhatIsInTheMap) {
    // One build of the bar. wantUnlocked runs parallel to wantIds: its entry n belongs to the
    // character at place n of the full list, not to preset n.
    struct Case {
        const char* what;
        std::vector<Preset> presets;
        std::vector<int> stored;         // stored unlocks
        bool layoutWithPreset4;          // a saved layout holding preset 4
        std::vector<int> wantIds;        // full list
        std::vector<bool> wantUnlocked;  // per full-list entry
    };
    // Scene0 is listed in the bar's _charactersInMap, so without a saved layout id 0 counts as
    // already in the map and is missing from the expected lists.
    const Preset scene{false, UnlockBy::Free, BodySize::Big};  // id 0: the scene's character
    // In the second case 1 and 4 stay locked, 2 is opened by its stored unlock although it is an
    // Ads preset, and 3 is dropped as undressed. In the third the layout puts 4 in the map, so 4
    // leaves the list and 0 joins it.
    const Case cases[] = {
        {"priority presets lead, the last first",
         {scene,
          {true, UnlockBy::Free, BodySize::Big},
          {true, UnlockBy::Free, BodySize::Big},
          {true, UnlockBy::Free, BodySize::Big},
          {false, UnlockBy::Free, BodySize::Small}},
         {},
         false,
         {3, 2, 1, 4},
         {true, true, true, true}},
        {"locks: free, stored unlock, locked; undressed skipped",
         {scene,
          {false, UnlockBy::Ads, BodySize::Big},
          {false, UnlockBy::Ads, BodySize::Small},
          {false, UnlockBy::Free, BodySize::Big, false},
          {false, UnlockBy::Gold, BodySize::Big}},
         {2},
         false,
         {1, 2, 4},
         {false, true, false}},
        {"a saved layout alone decides: the scene character comes into the bar",
         {scene,
          {false, UnlockBy::Free, BodySize::Big},
          {false, UnlockBy::Free, BodySize::Big},
          {false, UnlockBy::Free, BodySize::Big},
          {false, UnlockBy::Free, BodySize::Big}},
         {},
         true,
         {0, 1, 2, 3},
         {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the user record of the case before, so its unlocks and layout can't reach this
        // one. It has to precede the calls that store new ones.
        UserData::SetInstance(nullptr);
        for (int id : c.stored)
            UserDataService::UnlockCharacterAvailable(id);
        // The layout is stored under the map name that the bar and the MapInfor in the scene both
        // carry. Under another name the bar would not find it.
        if (c.layoutWithPreset4) {
            auto layout = Tessik::Shared<MapData>::Make();
            layout->characterInMap.push_back({false, 4, {}, {}, MainAnimType::Stand, "", -1});
            UserDataService::SetMapData("MapBar", layout);
        }
        // Comes after the stored unlocks and layout, because the bar reads them while it builds.
        Open(c.presets);
        EXPECT_EQ(FullIds(), c.wantIds);
        std::vector<bool> unlocked;
        for (const auto& e : Bar().allCharacter())
            unlocked.push_back(Unlocked(*e->character.Get()));
        EXPECT_EQ(unlocked, c.wantUnlocked);
        EXPECT_EQ(Bar().allCharacter()[0]->character->GetTransform().LocalScale(),
                  Vector3(50, 50, 50));
        // The objects have fixed names and FindObject searches by name, so the old scene must be
        // gone before the next Open. Destroy only marks the roots; the Step after the loop carries
        // it out.
        for (engine::SceneObject* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            engine::Destroy(root);
        Step();
    }
}

// Makes n free presets without priority, so the bar lists them by rising id. Ids divisible by
// three are Small, the others Big. As id 0 stands in the scene, the bar gets n - 1: Many(6) gives
// 1 to 5, with only 3 Small.
std::vector<Preset> Many(int n) {
    std::vector<Preset> presets;
    for (int i = 0; i < n; ++i)
        presets.push_back({false, UnlockBy::Free, i % 3 ? BodySize::Big : BodySize::Small});
    return presets;
}

// Mixes drags, arrows, take-outs, put-backs and tab changes, and checks the window's rules after
// each one rather than exact contents.
TEST_F(CharacterBarTest, TheWindowKeepsItsShapeThroughRandomUse) {
    Open(Many(9));  // the scene's preset 0 is left out: eight in the bar, three in the window
    ASSERT_EQ(Bar().maxCharacterCanShow(), 3);
    ASSERT_EQ(Bar().allCharacter().size(), 8u);
    CheckInvariants("build");
    // The fixed seed makes each run take the same 120 steps, so a failure can be repeated.
    std::mt19937 random(7);
    // The characters currently out, used as a stack: the last one taken out is the first put back.
    std::vector<engine::Ref<Targeted_Character>> inMap;
    auto state = InputState::Instance();
    for (int step = 0; step < 120; ++step) {
        // Values 0 to 4 pick an action. 5 releases the pointer, and so do 2 and 3 when there is
        // nothing they may take out or put back.
        const int op = static_cast<int>(random() % 6);
        std::string what = std::to_string(step) + ":" + std::to_string(op);
        if (op == 0) {
            // Gives a drag from -2.1 to 2.1. The cast to int comes before the subtraction because
            // the generator's values are unsigned and would wrap below zero.
            Bar().Drag(static_cast<float>(static_cast<int>(random() % 7) - 3) * 0.7f);
        } else if (op == 1) {
            // The arrow gets half a second to play out. The other actions get one frame, so the
            // next can arrive while characters are still moving.
            Bar().ArrowClick(random() % 2 ? HandType::Left : HandType::Right);
            StepSeconds(0.5);
        } else if (op == 2 && !Bar().currentCharacterInBar().empty() &&
                   Bar().allCharacterInBar().size() > 1) {
            // The condition above keeps at least one character in the shown list. The window is a
            // reference to the bar's own list, so the character is copied out of it before the
            // take-out changes that list.
            const auto& window = Bar().currentCharacterInBar();
            const auto character = window[random() % window.size()];
            Bar().ChacracterTakeOut(*character->GetComponent<InteractiveObjects>().Get());
            // The flag must change within the call, before another frame runs.
            EXPECT_FALSE(character->characterInBar());
            inMap.push_back(character);
        } else if (op == 3 && !inMap.empty()) {
            const auto character = inMap.back();
            inMap.pop_back();
            // CharacterPutIn receives only a screen position. Which character comes back is read
            // from the held object in InputState, so that must be set first.
            state->_currentHoldObject = character->GetComponent<InteractiveObjects>();
            Bar().CharacterPutIn({static_cast<float>(random() % 1920), 50});
            EXPECT_TRUE(character->characterInBar());
        } else if (op == 4) {
            // 0 shows all sizes, 1 only Big, 2 only Small. The Small tab can hold at most two
            // here, 3 and 6, which leaves the window short.
            const int tab = static_cast<int>(random() % 3);
            if (tab == 0)
                Bar().SwitchCharacterTab();
            else
                Bar().SwitchCharacterTab(tab == 1 ? BodySize::Big : BodySize::Small);
        } else {
            Bar().PointerUp();
        }
        Step();
        CheckInvariants(what);
        // No character may be lost or doubled: each of the eight is either in the full list or in
        // the map, whatever tab is open.
        EXPECT_EQ(Bar().allCharacter().size() + inMap.size(), 8u) << what;
    }
    // The map holds exactly the characters taken out.
    EXPECT_EQ(FindObject("Map")->GetComponent<MapInfor>()->characters().size(), inMap.size());
}

TEST_F(CharacterBarTest, TakingOutTheLastShownCharacterPullsTheNextOneIn) {
    Open(Many(6));  // five in the bar: window 1, 2, 3
    auto& bar = Bar();
    const auto third = bar.currentCharacterInBar()[2];
    // Takes out 3 while 4 and 5 wait on the right: 4 fills the free slot, the window reads 1, 2, 4
    // and the left index needn't move.
    bar.ChacracterTakeOut(*third->GetComponent<InteractiveObjects>().Get());
    ASSERT_EQ(bar.currentCharacterInBar().size(), 3u);
    EXPECT_EQ(bar.currentCharacterInBar()[2]->characterID(), 4);
    EXPECT_EQ(bar.leftCharIndex(), 0);
    // At the right end the window shifts one to the left instead.
    bar.ArrowClick(HandType::Left);
    StepSeconds(1);
    // A click on the left arrow raises the index. The window is now 2, 4, 5 and nobody waits on
    // the right.
    ASSERT_EQ(bar.leftCharIndex(), 1);
    const auto last = bar.currentCharacterInBar()[2];
    // Taking out 5 leaves only 1, 2, 4. To stay full the window has to step back from index 1 to 0
    // and bring 1 in again.
    bar.ChacracterTakeOut(*last->GetComponent<InteractiveObjects>().Get());
    EXPECT_EQ(bar.leftCharIndex(), 0);
    EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2, 4}));
    CheckInvariants("after the take-outs");
    // Taking out something not in the bar does nothing.
    bar.ChacracterTakeOut(*third->GetComponent<InteractiveObjects>().Get());
    EXPECT_EQ(ShownIds(), (std::vector<int>{1, 2, 4}));
}

TEST_F(CharacterBarTest, APutBackCharacterKeepsItsPlaceAcrossTabs) {
    Open(Many(6));  // 1..5; window 1, 2, 3
    auto& bar = Bar();
    const auto first = bar.currentCharacterInBar()[0];
    // Takes out 1, so 2, 3, 4 fill the window and 5 waits.
    bar.ChacracterTakeOut(*first->GetComponent<InteractiveObjects>().Get());
    StepSeconds(0.5);
    EXPECT_EQ(FullIds(), (std::vector<int>{2, 3, 4, 5}));
    // Dropped at the far right with the bar full: the window shifts and it ends as the last.
    InputState::Instance()->_currentHoldObject = first->GetComponent<InteractiveObjects>();
    bar.CharacterPutIn({1919, 50});
    StepSeconds(0.5);
    ASSERT_EQ(bar.currentCharacterInBar().size(), 3u);
    EXPECT_EQ(bar.currentCharacterInBar()[2], first);
    CheckInvariants("put back");
    // Going to another tab and back makes the bar filter its list afresh. The returned character
    // must come out at the end of it, not at its old place in front, and 1 is Big, so it belongs
    // to both tabs.
    bar.SwitchCharacterTab(BodySize::Big);
    bar.SwitchCharacterTab();
    EXPECT_EQ(FullIds(), (std::vector<int>{2, 3, 4, 5, 1}));
    EXPECT_EQ(ShownIds(), FullIds());
}

// Follows one hide and one show. The state flag flips at once, while the panel and the camera are
// switched off only when the movement is over.
TEST_F(CharacterBarTest, HideAndShow) {
    Open(Many(3));
    auto state = InputState::Instance();
    EXPECT_TRUE(state->characterBarActive);
    FindObject("Hide")->GetComponent<engine::Button>()->OnClick().Invoke();
    // Checked before a frame has run, so input code can see the bar as closed while it still
    // slides away.
    EXPECT_FALSE(state->characterBarActive);
    StepSeconds(0.5);
    EXPECT_FALSE(FindObject("BarPanel")->ActiveSelf());
    EXPECT_FALSE(FindObject("BarCam")->ActiveSelf());
    // Hidden, the bar camera has been moved up from its 4.5 to 8.
    EXPECT_NEAR(FindObject("BarCam")->GetTransform().LocalPosition().y, 8, 1e-4f);
    // The bar is reached through the static event here, not through a reference to it.
    UIEvent::ShowCharacterBar();
    StepSeconds(0.5);
    EXPECT_TRUE(state->characterBarActive);
    EXPECT_TRUE(FindObject("BarPanel")->ActiveSelf());
    EXPECT_TRUE(FindObject("BarCam")->ActiveSelf());
    // Back at the height of the scene text, so a hide and show leaves no offset behind.
    EXPECT_NEAR(FindObject("BarCam")->GetTransform().LocalPosition().y, 4.5f, 1e-4f);
}

TEST_F(CharacterBarTest, ACharacterBackBeforeItsExitEndsStaysActive) {
    Open(Many(6));  // 1..5; window 1, 2, 3, centred at x -2
    StepSeconds(0.3);
    auto& bar = Bar();
    const auto first = bar.currentCharacterInBar()[0];
    bar.Drag(-1.5f);  // past the threshold: the window shifts left, the first leaves
    ASSERT_EQ(bar.leftCharIndex(), 1);
    // No frame runs between the two drags, so the first character's exit is still under way when
    // it is called back.
    bar.Drag(1);  // and back before its exit tween ends
    ASSERT_EQ(bar.leftCharIndex(), 0);
    StepSeconds(1);
    // After a second the old exit would long have ended. Had it not been called off, its end would
    // have switched the character off inside the window.
    EXPECT_TRUE(first->GetSceneObject().ActiveSelf());
    EXPECT_EQ(bar.currentCharacterInBar()[0], first);
    // Entry 3 is character 4, which came in with the first drag and left with the second, so its
    // own exit must have run to the end.
    EXPECT_FALSE(bar.allCharacterInBar()[3]->character->GetSceneObject().ActiveSelf());
    CheckInvariants("back and forth");
}

TEST_F(CharacterBarTest, ATooNarrowCameraLeavesTheBarEmptyWithAnError) {
    // Size 1 at aspect 2 gives (4 - 8) / 2 = -2 slots, which the bar has to report as 0.
    Open(Many(4), "", 1.0f);  // width 4: no slot fits
    EXPECT_EQ(Bar().maxCharacterCanShow(), 0);
    EXPECT_TRUE(Bar().currentCharacterInBar().empty());
    const auto errors = Lines(engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "CharacterBarSystem: no character fits the bar 'Bar'; it stays empty"),
              errors.end());
    // With no slots these calls find an empty window, and must leave it so instead of reaching for
    // a first or last character.
    Bar().Drag(-3);
    Bar().ArrowClick(HandType::Left);
    StepSeconds(0.5);
    EXPECT_TRUE(Bar().currentCharacterInBar().empty());
}

}  // namespace
