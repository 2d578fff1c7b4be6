// The small HUD components: the tap sound, the banner strip of the main UI and the test-mode
// button that hides UI groups.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/framework/AudioManager.h"
#include "platform/media/AudioClip.h"
#include "platform/ui/Ui.h"
#include "support/ShellTest.h"
#include "town/hud/ClickSFX.h"
#include "town/hud/HideUI.h"
#include "town/hud/TestModeUI.h"

namespace {

// Builds the scene as JSON, with testMode spliced in as a bare true or false. The numbers link
// objects: 51 is the hub's audio manager, 5 lets TestModeUI point at the rectangle of its own
// object, and 20 and 21 are the groups HideUI switches. With a centred pivot MainUI's upper offset
// is -82.5 - 165 / 2 = -165, which leaves the banner strip free, and its lower offset is -82.5 +
// 82.5 = 0. The two buttons span x -250 to -150 and 150 to 250, so a tap on one cannot hit the
// other.
std::string Scene(bool testMode) {
    return std::string(R"({"objects": [
  {"name": "Hub", "components": [
     {"type": "TessikOmnipotent", "fields": {"_audioManager": 51}},
     {"type": "AudioManager", "id": 51, "fields": {"Sounds": [{"type": "Tap", "clip": ["Sounds/Tap"]}]}}]},
  {"name": "GameManagers", "components": [{"type": "GameManager", "fields": {"testMode": )") +
           (testMode ? "true" : "false") + R"(}}]},
  {"name": "UI", "components": [{"type": "UiTransform"}, {"type": "Canvas"}, {"type": "UiRaycaster"}],
   "children": [
     {"name": "MainUI", "id": 5, "components": [
        {"type": "UiTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                                             "sizeDelta": {"x": 0, "y": -165}, "anchoredPosition": {"x": 0, "y": -82.5}}},
        {"type": "TestModeUI", "fields": {"_mainRectUI": 5}}],
      "children": [
        {"name": "GroupA", "id": 20, "components": [{"type": "UiTransform"}, {"type": "UiGroup"}]},
        {"name": "GroupB", "id": 21, "components": [{"type": "UiTransform"}, {"type": "UiGroup"}]},
        {"name": "TapButton", "components": [
           {"type": "UiTransform", "fields": {"sizeDelta": {"x": 100, "y": 100}, "anchoredPosition": {"x": -200, "y": 0}}},
           {"type": "Image"}, {"type": "Button"}, {"type": "ClickSFX"}]},
        {"name": "HideButton", "components": [
           {"type": "UiTransform", "fields": {"sizeDelta": {"x": 100, "y": 100}, "anchoredPosition": {"x": 200, "y": 0}}},
           {"type": "Image"}, {"type": "HideUI", "fields": {"_canvasGroup": [20, 21]}}]}]}]}
]})";
}

class HudControlsTest : public foundation_testing::ShellTest {
  protected:
    // The clip is registered before the scene is built, because the scene names it by its path.
    // Call this once at the start of a test; the helpers below look up objects that exist only
    // afterwards.
    void Open(bool testMode) {
        tap_ = engine::AssetStore::Current().Add("Sounds/Tap",
                                                 std::make_unique<engine::AudioClip>("Tap", 30.0f));
        Build(Scene(testMode));
        Step();  // first frames
    }
    // Counts the effect sources that are playing the tap clip at this moment. Overlapping sounds
    // count separately, and a source that has stopped or holds another clip adds nothing.
    int Taps() const {
        int n = 0;
        for (const auto& s : FindObject("Hub")->GetComponent<Tessik::AudioManager>()->EffectAudio)
            n += s->IsPlaying() && s->Clip() == tap_ ? 1 : 0;
        return n;
    }
    // The y part is the distance of MainUI's top edge from the top of its parent: 0 covers the
    // whole height, -165 leaves the strip.
    static engine::Vector2 TopRight() {
        return FindObject("MainUI")->GetComponent<engine::UiTransform>()->OffsetMax();
    }
    static float GroupAlpha(const char* name) {
        return FindObject(name)->GetComponent<engine::UiGroup>()->Alpha();
    }
    // Set by Open; Taps compares sources with this very asset, not with a clip name.
    engine::Ref<engine::AudioClip> tap_;
};

TEST_F(HudControlsTest, ClickSFXPlaysTapOnEachClickOfItsElement) {
    Open(false);
    ASSERT_TRUE(engine::UiTestDriver::Tap("TapButton"));
    ASSERT_TRUE(engine::UiTestDriver::Tap("TapButton"));
    // Two is reached only if the second tap starts its own source and does not cut off the first.
    EXPECT_EQ(Taps(), 2);
}

// One row of the banner table: the mode the scene opens in, the calls made afterwards in order,
// and the height offset expected before and after them.
struct BannerCase {
    const char* name;
    bool testMode;
    // True reserves the strip and false gives it back; an empty list leaves the start state, so
    // both expected values are then equal.
    std::vector<bool> toggles;
    float topAfterStart, topAfterToggles;
};

// The fourth row, traced: outside test mode the offset starts at -165, true keeps it there, and
// false moves it to 0. The last row guards against subtracting the strip twice, which would give
// -330.
const BannerCase kBannerCases[] = {
    {"TestModeGivesTheWholeScreenAtStart", true, {}, 0, 0},
    {"OutsideTestModeTheDesignedStripStays", false, {}, -165, -165},
    {"ReservingFreesTheStrip", true, {true}, 0, -165},
    {"ReleasingGivesItBack", false, {true, false}, -165, 0},
    {"ReservingTwiceStaysReserved", true, {true, true}, 0, -165},
};

// Adds the table to the fixture in a class of its own, so the plain tests of HudControlsTest run
// once and not once per row.
class BannerCases : public HudControlsTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(BannerCases, TopRightOffset) {
    const BannerCase& c = GetParam();
    Open(c.testMode);
    // Checked before any call, so a wrong start state is not hidden by the toggles that follow.
    EXPECT_EQ(TopRight(), engine::Vector2(0, c.topAfterStart));
    auto* ui = FindObject("MainUI")->GetComponent<TestModeUI>().Get();
    for (bool value : c.toggles)
        ui->ToogleBannerArea(value);
    EXPECT_EQ(TopRight(), engine::Vector2(0, c.topAfterToggles));
}

// The row's name becomes part of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(TestModeUI, BannerCases, ::testing::ValuesIn(kBannerCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A component added from code has no rectangle assigned. The call must then return with a warning
// that names the object, not fail on the empty reference.
TEST_F(HudControlsTest, TestModeUIWithoutItsRectangleLogs) {
    Open(false);
    engine::SceneObject* bare = Make("BareBanner");
    bare->AddComponent<TestModeUI>()->ToogleBannerArea(true);
    EXPECT_THAT(Lines(engine::LogLevel::Warning),
                ::testing::Contains("TestModeUI: _mainRectUI is missing on BareBanner"));
}

// The first tap takes the groups from 1 to 0 and the second back to 1. HideUI keeps its own Alpha
// in step with them, and this value decides nothing about a group that no longer exists.
TEST_F(HudControlsTest, HideUIExistsOnlyInTestModeAndTogglesItsGroups) {
    Open(true);
    ASSERT_TRUE(FindObject("HideButton"));
    ASSERT_TRUE(engine::UiTestDriver::Tap("HideButton"));
    EXPECT_EQ(GroupAlpha("GroupA"), 0.0f);
    EXPECT_EQ(GroupAlpha("GroupB"), 0.0f);
    EXPECT_EQ(FindObject("HideButton")->GetComponent<HideUI>()->Alpha(), 0);
    engine::DestroyNow(FindObject("GroupB"));  // a group gone meanwhile is skipped
    ASSERT_TRUE(engine::UiTestDriver::Tap("HideButton"));
    EXPECT_EQ(GroupAlpha("GroupA"), 1.0f);
    EXPECT_EQ(FindObject("HideButton")->GetComponent<HideUI>()->Alpha(), 1);
}

// The group is checked as well, to show that only the button's object goes off and the UI it would
// hide stays visible.
TEST_F(HudControlsTest, HideUIOutsideTestModeSwitchesItsObjectOff) {
    Open(false);
    EXPECT_FALSE(FindObject("HideButton")->ActiveSelf());
    EXPECT_EQ(GroupAlpha("GroupA"), 1.0f);
}

}  // namespace
