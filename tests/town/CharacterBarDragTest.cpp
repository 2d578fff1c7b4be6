// The character bar's touch handler, driven by simulated touches: scrolling below the bar's check
// line, taking a character out above it and carrying it on through the scene's pointer handler,
// locked characters and their rewarded unlock, the arrows, touches outside the bar camera's
// rectangle, and gestures with a second finger.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "characters/character/CharacterDataAssets.h"
#include "characters/character/Targeted_Character.h"
#include "foundation/game/UserDataService.h"
#include "interaction/core/LockInteractiveObject.h"
#include "interaction/input/InputHandle.h"
#include "interaction/input/InputState.h"
#include "platform/data/AssetStore.h"
#include "platform/input/InputSystem.h"
#include "services/ads/ScriptedAds.h"
#include "support/ShellTest.h"
#include "town/bar/CharacterBarDragController.h"
#include "town/bar/CharacterBarSystem.h"
#include "town/map/MapInfor.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// The bar camera draws pixels (480, 54)-(1440, 324) of the 1920 x 1080 screen, 75 pixels a unit;
// its window holds two characters, centred at world x -1 and +1 (screen x 885 and 1035), their
// middles at screen y 181. The check line is at y 330, just above the camera's rectangle.
constexpr Vector2 kFirst{885, 181};
constexpr Vector2 kSecond{1035, 181};
// Must equal the BarLine object's anchored y in kScene. It lies 6 pixels above the camera's
// rectangle (top 324) and 30 below the top of the 360-high panel, so kLine + 20 is past the line
// but still over the panel.
constexpr float kLine = 330;

// Fields link objects by id, so an id changed here must change wherever it is named. The layer
// masks are bits: the template's layer 7 is mask 128 and the drag plane's layer 8 is mask 256.
// Both arrows call the same two controller methods (id 55) on press and release, besides having
// their own Button. The template is inactive; the characters in the bar are clones of it. The bar
// stands at y -40, far below the room that the main camera shows.
const char* const kScene = R"({"objects": [
  {"name": "Data", "components": [{"type": "DataAssetManager", "fields": {
      "_characterAvailableSO": "Test/DragPresets"}}]},
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": {"x": 0, "y": 1, "z": -10}},
   "components": [{"type": "Camera"}]},
  {"name": "Map", "components": [{"type": "MapInfor", "id": 31, "fields": {"_mapName": "MapBar",
      "_maxZPos": 33, "_maxYPos1": 34, "_maxYPos2": 34}}],
   "children": [{"name": "MaxZ", "id": 33, "transform": {"position": {"x": 0, "y": 0, "z": 0}}},
     {"name": "Top", "id": 34, "transform": {"position": {"x": 0, "y": 10, "z": 0}}}]},
  {"name": "Rail", "components": [{"type": "CameraMoveSystem", "id": 40, "fields": {
      "_camera": 41, "_defaultLine": 44}}, {"type": "CameraPath", "id": 44, "fields": {
      "_points": [42, 43]}}],
   "children": [{"name": "RailCam", "id": 41}, {"name": "RailLeft", "id": 42,
       "transform": {"position": {"x": -1000, "y": 0, "z": 0}}},
     {"name": "RailRight", "id": 43, "transform": {"position": {"x": 1000, "y": 0, "z": 0}}}]},
  {"name": "DragPlane", "layer": 8, "transform": {"position": {"x": 0, "y": 1, "z": 5}},
   "components": [{"type": "BoxCollider", "fields": {"size": {"x": 60, "y": 40, "z": 0.1}}}]},
  {"name": "State", "components": [{"type": "InputState", "fields": {"_mapInfor": 31,
      "_characterBarCheckPos": 24, "_inputHandle": 20}}]},
  {"name": "Interface", "components": [{"type": "UiTransform"}, {"type": "Canvas"},
     {"type": "UiScaler"}, {"type": "UiRaycaster"}],
   "children": [
     {"name": "Surface", "components": [
        {"type": "UiTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}}},
        {"type": "Image", "fields": {"color": {"r": 1, "g": 1, "b": 1, "a": 0}}},
        {"type": "InputHandle", "id": 20, "fields": {"_interactiveObjectLayer": 128,
            "_ghostLayer": 256, "_cameraMoveSystem": 40, "_characterBarSystem": 45}}]},
     {"name": "BarLine", "components": [{"type": "UiTransform", "id": 24, "fields": {
        "anchorMin": {"x": 0.5, "y": 0}, "anchorMax": {"x": 0.5, "y": 0},
        "anchoredPosition": {"x": 0, "y": 330}}}]}]},
  {"name": "BarCanvas", "components": [{"type": "UiTransform"},
     {"type": "Canvas", "fields": {"sortingOrder": 1}}, {"type": "UiScaler"}, {"type": "UiRaycaster"}],
   "children": [
     {"name": "BarPanel", "components": [
        {"type": "UiTransform", "id": 50, "fields": {"anchorMin": {"x": 0, "y": 0},
           "anchorMax": {"x": 1, "y": 0}, "pivot": {"x": 0.5, "y": 0}, "sizeDelta": {"x": 0, "y": 360}}},
        {"type": "Image"}, {"type": "UiGroup", "id": 51}],
      "children": [
        {"name": "BarTouch", "components": [
           {"type": "UiTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1}}},
           {"type": "Image", "fields": {"color": {"r": 1, "g": 1, "b": 1, "a": 0}}},
           {"type": "CharacterBarDragController", "id": 55, "fields": {"_inputHandle": 20,
              "_interactiveObject": 128, "_camera": 60, "_characterBarSystem": 45,
              "_leftBtn": 56, "_rightBtn": 57}}]},
        {"name": "LeftArrow", "id": 52, "components": [
           {"type": "UiTransform", "fields": {"anchorMin": {"x": 0, "y": 0.5}, "anchorMax": {"x": 0, "y": 0.5},
              "anchoredPosition": {"x": 100, "y": 0}, "sizeDelta": {"x": 100, "y": 100}}},
           {"type": "Image"}, {"type": "Button", "id": 56},
           {"type": "ArrowPressEvents", "fields": {
              "onPress": [{"target": 55, "method": "ArrowPointerDown"}],
              "onRelease": [{"target": 55, "method": "ArrowPointerUp"}]}}]},
        {"name": "RightArrow", "id": 53, "components": [
           {"type": "UiTransform", "fields": {"anchorMin": {"x": 1, "y": 0.5}, "anchorMax": {"x": 1, "y": 0.5},
              "anchoredPosition": {"x": -100, "y": 0}, "sizeDelta": {"x": 100, "y": 100}}},
           {"type": "Image"}, {"type": "Button", "id": 57},
           {"type": "ArrowPressEvents", "fields": {
              "onPress": [{"target": 55, "method": "ArrowPointerDown"}],
              "onRelease": [{"target": 55, "method": "ArrowPointerUp"}]}}]}]}]},
  {"name": "BarCam", "id": 60, "transform": {"position": {"x": 0, "y": -39.1, "z": -10}},
   "components": [{"type": "Camera", "fields": {"orthographic": true, "orthographicSize": 1.8,
      "rect": {"x": 0.25, "y": 0.05, "width": 0.5, "height": 0.25}}}]},
  {"name": "MainPos", "id": 61, "transform": {"position": {"x": 0, "y": -40, "z": 0},
      "euler": {"x": 0, "y": 180, "z": 0}}},
  {"name": "LeftGroup", "id": 62, "transform": {"position": {"x": -12, "y": -40, "z": 0}}},
  {"name": "RightGroup", "id": 63, "transform": {"position": {"x": 12, "y": -40, "z": 0}}},
  {"name": "Template", "id": 70, "active": false, "layer": 7, "components": [
      {"type": "BoxCollider", "fields": {"center": {"x": 0, "y": 0.8, "z": 0},
         "size": {"x": 0.8, "y": 1.6, "z": 0.6}}},
      {"type": "InteractiveObjects", "fields": {"_objectID": -1, "_isCharacter": true,
          "_interactiveAction": 72, "_lockInteractiveObject": 74}},
      {"type": "InteractiveAction", "id": 72, "fields": {"_actionTargeted": [71],
          "_actionDrags": [73]}},
      {"type": "Targeted_Character", "id": 71},
      {"type": "Drag_UpdatePosition", "id": 73, "fields": {"_position": {"x": 0, "y": 0.8, "z": 0}}},
      {"type": "LockInteractiveObject", "id": 74, "fields": {"_isCharacter": true}}]},
  {"name": "Bar", "components": [{"type": "CharacterBarSystem", "id": 45, "fields": {
      "_mapName": "MapBar", "_UIBar": 50, "_CanvasGroup": 51, "_characterTemplate": 71,
      "_camera": 60, "_characterSpace": 2, "_characterScale": 1, "_leftArrow": 52,
      "_rightArrow": 53, "_leftGroupTrs": 62, "_rightGroupTrs": 63, "_mainPos": 61}}]}
]})";

// Each test calls Open first, then drives fingers through Press, Move and Release. These run a
// frame after each event, so the handlers have reacted by the time the test checks anything. Touch
// positions are screen pixels with y counted upwards from the bottom edge.
class CharacterBarDragTest : public foundation_testing::ShellTest {
  protected:
    /// Presets 0 free, 1 locked for an advertisement, 2 free, 3 free (small): window 0, 1.
    void Open() {
        // The list is filled completely before it is moved into the asset store; after the move
        // this pointer is empty.
        auto list = std::make_unique<CharacterAvailableSO>();
        // Indexed by character id, so id 1 is the one locked preset. The tests rely on it starting
        // in the second place of the window.
        const UnlockBy unlocks[] = {UnlockBy::Free, UnlockBy::Ads, UnlockBy::Free, UnlockBy::Free};
        for (int i = 0; i < 4; ++i) {
            auto record = Tessik::Shared<CharacterInfor>::Make();
            record->characterID = i;
            record->unlockBy = unlocks[i];
            record->bodySize = i == 3 ? BodySize::Small : BodySize::Big;
            record->clothingDict.Add(CustomType::Shirt, 1);
            list->characterInfors.push_back(record);
        }
        // The key has to match the DataAssetManager's _characterAvailableSO in kScene, and the
        // asset is stored before Build so that the scene can find it while it starts.
        engine::AssetStore::Current().Add<CharacterAvailableSO>("Test/DragPresets",
                                                                std::move(list));
        // Made before the scene, so that the second of frames below also covers the ads' start. It
        // is kept in a member because the unlock test uses its controller and backend after Open
        // has returned.
        rig_ = ads_testing::AdsRig::Make(true);
        Build(kScene);
        StepSeconds(1);  // the bar's build, its centring, the ads' start
        // Guards the unchecked indexing in Window. A failed ASSERT returns from this function
        // only, which is why the tests wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(Bar().currentCharacterInBar().size(), 2u);
    }
    // Looked up by name on each call and dereferenced at once, so it may be used only after Open
    // has built the scene.
    static CharacterBarSystem& Bar() {
        return *FindObject("Bar")->GetComponent<CharacterBarSystem>();
    }
    static CharacterBarDragController& Controller() {
        return *FindObject("BarTouch")->GetComponent<CharacterBarDragController>();
    }
    // The character now at place i, 0 being the left one. The window refills and scrolls, so a
    // test that follows one character keeps this result from before the gesture.
    static engine::Ref<Targeted_Character> Window(int i) {
        return Bar().currentCharacterInBar()[static_cast<std::size_t>(i)];
    }
    // Scrolling shows as movement of this anchor. Tests compare it with a value read just before
    // the gesture, as centring and arrow steps may have moved it.
    static float AnchorX() { return FindObject("MainPos")->GetTransform().Position().x; }
    void Press(int finger, Vector2 at) {
        engine::SimulatedInput::Press(finger, at);
        Step();
    }
    // One call is one drag step, because a frame runs after it. Crossing the line and carrying the
    // character further therefore take separate calls.
    void Move(int finger, Vector2 to) {
        engine::SimulatedInput::Move(finger, to);
        Step();
    }
    void Release(int finger) {
        engine::SimulatedInput::Release(finger);
        Step();
    }
    // Counts exact Info lines since the test began, so expected numbers add up over all gestures
    // so far. It hides the base fixture's two-argument Logged within this class.
    int Logged(const std::string& text) const {
        // Lines returns a new vector each time; keeping one copy makes begin and end belong to the
        // same vector.
        const auto lines = Lines(engine::LogLevel::Info);
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
    // For lines whose tail varies or does not matter: rfind with position 0 matches only at the
    // start of the line.
    bool LoggedStart(const std::string& start) const {
        for (const std::string& line : Lines(engine::LogLevel::Info))
            if (line.rfind(start, 0) == 0)
                return true;
        return false;
    }

    /// Errors, less those of the fixture's characters having no rig.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        // The expected line is matched by a part of its text, so it is dropped whichever character
        // it names. Everything else stays in order, and a failed comparison with an empty list
        // prints it.
        for (const std::string& line : Lines(engine::LogLevel::Error))
            if (line.find("has no CharacterReference") == std::string::npos)
                out.push_back(line);
        return out;
    }

    // googletest destroys the fixture after TearDown, so the rig is still there while the engine
    // is taken down.
    ads_testing::AdsRig rig_;
};

// One finger makes the whole gesture: press, scroll, cross the line, carry, release. Each stage
// starts from the state the previous one left, so the order of the steps matters.
TEST_F(CharacterBarDragTest, BelowTheLineTheBarScrollsAboveItTheCharacterLeavesForTheRoom) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // Taken before the press: once this character has left, Window(0) may give another one.
    const auto first = Window(0);
    const float anchor = AnchorX();
    Press(0, kFirst);
    EXPECT_EQ(Logged("Đã click trúng: Template (Clone)"), 1);
    // A free character takes the unlocked branch, which allows taking it out. The locked one in
    // the next test logs the other line.
    EXPECT_EQ(Logged("Đã Unlock"), 1);
    EXPECT_EQ(Bar().selectedCharacter.Get(), &first->GetSceneObject());
    EXPECT_TRUE(Bar().canTakeOut);

    // 100 pixels to the left below the line: the anchor follows by 1.0, nothing leaves.
    Move(0, {kFirst.x - 100, kFirst.y});
    // The drag scrolls 0.01 units a pixel, which is not the camera's scale: 100 pixels at 75 a
    // unit would be 1.33.
    EXPECT_NEAR(AnchorX(), anchor - 1.0f, 1e-4f);
    EXPECT_TRUE(first->characterInBar());
    EXPECT_FALSE(Controller().objectTaken());
    EXPECT_TRUE(LoggedStart("input pos y:181, check pos:330"));

    // Past the line it leaves the bar for the map and the scene's pointer handler holds it.
    Move(0, {kFirst.x - 100, kLine + 20});
    EXPECT_FALSE(first->characterInBar());
    // The controller and the scene's input state must name the same object: the controller keeps
    // its reference after the handover and drops it at the release.
    EXPECT_EQ(Controller().objectTaken(), first->GetComponent<InteractiveObjects>());
    EXPECT_EQ(InputState::Instance()->currentHoldObject(),
              first->GetComponent<InteractiveObjects>());
    const auto& inMap = FindObject("Map")->GetComponent<MapInfor>()->characters();
    // A count of exactly one catches both a character that was not added to the map and one added
    // twice.
    EXPECT_EQ(std::count(inMap.begin(), inMap.end(), first), 1);
    EXPECT_EQ(first->GetTransform().Parent(), &FindObject("Map")->GetTransform());
    EXPECT_EQ(Bar().currentCharacterInBar().size(), 2u);  // the next one came in

    // The later steps carry it in the room: it stands on the drag plane under the finger.
    Move(0, {900, 600});
    // A copy, to compare with after the next move.
    const Vector3 carried = first->GetTransform().Position();
    // The plane's box is centred at z 5 and 0.1 thick, so the face towards the main camera is at 5
    // - 0.05 = 4.95.
    EXPECT_NEAR(carried.z, 4.95f, 0.01f);
    // Characters in the bar stand at y -40, so this height shows that it really is in the room.
    EXPECT_GT(carried.y, -1.0f);
    Move(0, {1100, 600});
    // Only the direction is checked, since the distance for 200 pixels depends on the main
    // camera's perspective.
    EXPECT_GT(first->GetTransform().Position().x, carried.x);

    Release(0);
    EXPECT_EQ(Logged("PointerUp"), 1);
    EXPECT_FALSE(Controller().objectTaken());
    EXPECT_FALSE(Controller().objectSelected());
    EXPECT_FALSE(InputState::Instance()->_pointerDown);
    EXPECT_FALSE(first->characterInBar());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Two gestures on the same locked character: a drag past the line, which must neither take it out
// nor ask for an advertisement, and then a tap, which must ask for one.
TEST_F(CharacterBarDragTest, ALockedCharacterStaysAndATapOffersItsAdvertisement) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const auto locked = Window(1);
    // The rest is meaningful only if the second place really holds the locked preset.
    ASSERT_EQ(locked->characterID(), 1);
    Press(0, kSecond);
    EXPECT_EQ(Logged("Chua Unlock"), 1);
    EXPECT_FALSE(Bar().canTakeOut);
    Move(0, {kSecond.x, kLine + 50});
    // A second step above the line, because a character wrongly taken out by the first one would
    // be carried by this one.
    Move(0, {kSecond.x, kLine + 100});
    Release(0);
    EXPECT_TRUE(locked->characterInBar());
    EXPECT_EQ(Logged("PointerUp"), 0);
    // Checked before the tap, so that the single request found later can only come from the tap.
    EXPECT_TRUE(rig_.controller->RewardedRequests().empty());

    // A tap asks for the advertisement; its reward unlocks the character for good.
    rig_.backend->rewardedReady.insert(ads_testing::kRewardedUnit);
    Press(0, kSecond);
    Release(0);
    EXPECT_EQ(rig_.controller->RewardedRequests(), std::vector<std::string>{"Unlock_Character"});
    rig_.backend->FinishRewarded(true);
    // Gives the reward some frames to reach the character before its state is read.
    StepSeconds(0.5);
    EXPECT_TRUE(locked->GetComponent<LockInteractiveObject>()->unlocked);
    // The component's flag is the state in this scene; this is the player's record, kept by
    // character id.
    EXPECT_TRUE(UserDataService::CharacterAvailableUnlocked(1));
    // Now a press selects it.
    Press(0, kSecond);
    // Still one in total, because the earlier presses on this character logged the locked line
    // instead.
    EXPECT_EQ(Logged("Đã Unlock"), 1);
    Release(0);
}

TEST_F(CharacterBarDragTest, TheArrowsAreCrossedAndAHeldArrowHoldsDragsBack) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // The right arrow shows the later characters, the left one the earlier ones.
    ASSERT_TRUE(engine::UiTestDriver::Tap("RightArrow"));
    // Lets the bar finish its step before the index is read and the other arrow is tapped. The
    // window holds two, so one step goes from index 0 to 2.
    StepSeconds(1);
    EXPECT_EQ(Bar().leftCharIndex(), 2);
    ASSERT_TRUE(engine::UiTestDriver::Tap("LeftArrow"));
    StepSeconds(1);
    EXPECT_EQ(Bar().leftCharIndex(), 0);

    // A press on an arrow holds drags back until its release.
    Press(0, {1820, 180});
    // The press hit the right arrow's centre: 100 pixels in from the right edge gives 1920 - 100 =
    // 1820, and half of the 360-high panel gives 180.
    EXPECT_FALSE(Controller().canDrag());
    Release(0);  // a click: the bar steps on
    EXPECT_TRUE(Controller().canDrag());
    // The click's step must have ended before the anchor is read below, or its own motion would
    // look like a drag.
    StepSeconds(1);
    // Called directly instead of holding the arrow with a finger: a second finger would stop the
    // drag by itself, and the test could not tell the two causes apart.
    Controller().ArrowPointerDown();
    const float anchor = AnchorX();
    Press(0, kFirst);
    Move(0, {kFirst.x - 100, kFirst.y});
    Move(0, {kFirst.x - 100, kLine + 20});
    // Compared exactly, without a tolerance, because a drag that is held back must not move the
    // anchor at all.
    EXPECT_EQ(AnchorX(), anchor);
    EXPECT_TRUE(Window(0)->characterInBar());
    Release(0);
    Controller().ArrowPointerUp();
    StepSeconds(0.5);
}

TEST_F(CharacterBarDragTest, TouchesOutsideTheBarCamerasRectangleAreIgnored) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Press(0, kFirst);
    Release(0);
    // Serves as the witness below: an accepted press stores its position here, so an ignored one
    // must leave this value unchanged.
    const Vector3 last = Controller().lastMousePosition();
    ASSERT_EQ(last, Vector3(kFirst.x, kFirst.y, 0));
    const int hits = Logged("Đã click trúng: Template (Clone)");
    struct Case {
        const char* side;
        Vector2 at;
    };
    // Each point is just past one edge of the rectangle (480 to 1440 across, 54 to 324 up) yet
    // still on the touch surface, which fills the 360-high panel, and clear of both arrows. The
    // touch therefore reaches the controller, and the rectangle alone decides.
    for (const Case& c : {Case{"left", {470, 181}}, Case{"right", {1450, 181}},
                          Case{"above", {885, 340}}, Case{"below", {885, 40}}}) {
        SCOPED_TRACE(c.side);
        Press(0, c.at);
        EXPECT_EQ(Controller().lastMousePosition(), last);
        EXPECT_EQ(Logged("Đã click trúng: Template (Clone)"), hits);
        // With neither the hit line nor the miss line logged, the press was dropped before any
        // search for a character.
        EXPECT_EQ(Logged("Không trúng nhân vật nào."), 0);
        EXPECT_FALSE(Controller().objectSelected());
        // Lifts the finger so that the next case again starts with a single new press.
        Release(0);
    }
    // Inside the rectangle but between characters: a miss.
    Press(0, {960, 320});
    // At x 960 the ray passes midway between the boxes, which are 0.8 units or 60 pixels wide and
    // cover 855 to 915 and 1005 to 1065. The total of one also shows that no earlier press counted
    // as a miss.
    EXPECT_EQ(Logged("Không trúng nhân vật nào."), 1);
    Release(0);
}

// The second finger is tried at both ends of a gesture: already down when a character is pressed,
// and put down while one is being carried.
TEST_F(CharacterBarDragTest, ASecondFingerNeitherStartsNorHoldsAGesture) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // Two fingers at the press: nothing is selected.
    Press(0, {960, 800});
    Press(1, kFirst);
    // The first finger is at y 800, well above the panel, so a finger anywhere on the screen is
    // enough to block the selection.
    EXPECT_EQ(Logged("Đã click trúng: Template (Clone)"), 0);
    EXPECT_FALSE(Controller().objectSelected());
    Release(1);
    Release(0);

    // A second finger down at the release: the gesture still ends and the character is let go.
    const auto first = Window(0);
    Press(0, kFirst);
    Move(0, {kFirst.x, kLine + 20});
    Move(0, {900, 600});
    // Fatal, because the release checks below would pass trivially if nothing had been taken.
    ASSERT_EQ(Controller().objectTaken(), first->GetComponent<InteractiveObjects>());
    Press(1, kSecond);
    Release(0);
    EXPECT_EQ(Logged("PointerUp"), 1);
    EXPECT_FALSE(Controller().objectTaken());
    EXPECT_FALSE(Controller().objectSelected());
    // The scene's pointer handler must let go too, not just the controller; otherwise the
    // character could still follow the remaining finger.
    EXPECT_FALSE(FindObject("Surface")->GetComponent<InputHandle>()->CurrentHoldObject());
    const Vector3 left = first->GetTransform().Position();
    // That finger's own moves and release do nothing.
    Move(1, {kSecond.x - 300, kSecond.y});
    Release(1);
    // Still the one from the first finger: the second finger's release must not be passed on as
    // another end of the gesture.
    EXPECT_EQ(Logged("PointerUp"), 1);
    EXPECT_EQ(first->GetTransform().Position(), left);
}

}  // namespace
