// The character bar of the designer's home building, entered from the main scene by touch: the
// bar starts hidden with the HUD button that brings it and holds the catalogue's spare presets,
// the button and the bar's hide button take turns, and leaving the building takes the button
// away with the HUD.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/character/Targeted_Character.h"
#include "foundation/game/UIManager.h"
#include "interaction/core/LockInteractiveObject.h"
#include "interaction/input/InputState.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Ui.h"
#include "support/ShellTest.h"
#include "town/bar/CharacterBarSystem.h"

namespace {

class HomeBarSceneTest : public foundation_testing::ShellTest {
  protected:
    void EnterHome() {
        ASSERT_TRUE(engine::SceneManager::LoadScene("MainScene"));
        RunFor(10);  // the opening
        ASSERT_TRUE(engine::UiTestDriver::Tap("HomeBuildingButton"));
        RunFor(4);
    }
    void RunFor(double seconds) { StepSeconds(seconds, 1.0f / 30.0f); }
    /// The HUD button that brings the bar back (MainScene's
    /// GamePlayPanel/Base/ShowCharacterBarButton/Base), shown on screen.
    static bool ButtonShown() {
        engine::SceneObject* panel = FindObject("ShowCharacterBarButton");
        if (!panel)
            return false;
        const auto base = panel->GetTransform().Find("Base");
        return base && base->GetSceneObject().ActiveInHierarchy();
    }
    static bool BarShown() { return FindObject("CharacterBarPanel")->ActiveInHierarchy(); }
    /// The bar's own camera draws its characters over the room while it is active.
    static bool BarCameraOn() { return FindObject("BarCamera")->ActiveInHierarchy(); }
};

TEST_F(HomeBarSceneTest, TheHiddenBarOffersItsButtonAndTheyTakeTurns) {
    ASSERT_NO_FATAL_FAILURE(EnterHome());
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(BarCameraOn());
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(Logged(engine::LogLevel::Warning,
                        "StartRoutine: the object 'ShowCharacterBarButton' is "
                        "inactive"));

    // The three characters of the room stay out of the bar; the catalogue's other presets
    // fill it, the priority one first, the one for an advertisement locked.
    const CharacterBarSystem& bar = *FindObject("CharacterBar")->GetComponent<CharacterBarSystem>();
    std::vector<std::string> presets;
    for (const auto& entry : bar.allCharacter()) {
        const Targeted_Character& c = *entry->character.Get();
        presets.push_back(std::to_string(c.characterID()) +
                          (c.bodySize() == BodySize::Small ? " small" : " big") +
                          (c.GetComponent<LockInteractiveObject>()->unlocked ? "" : " locked"));
    }
    EXPECT_EQ(presets, (std::vector<std::string>{"3 small", "4 big", "5 small locked"}));

    ASSERT_TRUE(engine::UiTestDriver::Tap("ShowCharacterBarButton/Base"));
    RunFor(0.5);
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(BarCameraOn());
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(InputState::Instance()->characterBarActive);

    ASSERT_TRUE(engine::UiTestDriver::Tap("HideCharacterBarButton"));
    RunFor(0.5);
    EXPECT_FALSE(BarShown());
    EXPECT_FALSE(BarCameraOn());
    EXPECT_TRUE(ButtonShown());
    EXPECT_FALSE(InputState::Instance()->characterBarActive);

    // Back in the town the HUD and its button are gone.
    ASSERT_TRUE(engine::UiTestDriver::Tap("BackButton"));
    RunFor(3);
    EXPECT_FALSE(ButtonShown());
    EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>{});
}

}  // namespace
