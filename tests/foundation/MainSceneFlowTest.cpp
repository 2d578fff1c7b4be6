// The main scene of the designer data, end to end: the opening's loading bar, then the town,
// then the home building through the town button, and back through the back button.

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/scene/LoadSceneManager.h"
#include "platform/input/Camera.h"
#include "platform/ui/Ui.h"
#include "support/ShellTest.h"

namespace {

// Drives the main scene through simulated frames and button taps, then reads the outcome from
// scene objects, the active UI, the main camera and the save data. Both tests start from the scene
// loaded in SetUp and first run 10 s so that the opening is over. A tap that changes a scene or
// panel is followed by RunFor, because the transition needs frames before its result can be
// checked.
class MainSceneFlowTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a scene
        // that did not load.
        ASSERT_TRUE(engine::SceneManager::LoadScene("MainScene"));
    }
    void RunFor(double seconds) { StepSeconds(seconds, 1.0f / 30.0f); }
    // False for an unknown name as well as for an object switched off itself or through a parent,
    // so EXPECT_FALSE on it also passes once the object is gone.
    bool Active(const char* name) {
        engine::SceneObject* o = FindObject(name);
        return o && o->ActiveInHierarchy();
    }
    // An empty name when there is no main camera lets the comparison fail normally instead of
    // dereferencing null.
    static std::string MainCameraScene() {
        engine::Camera* camera = engine::Camera::Main().Get();
        return camera ? camera->GetSceneObject().GetScene()->Name() : "";
    }
};

TEST_F(MainSceneFlowTest, OpeningThenTownThenHomeBuildingAndBack) {
    RunFor(2.5);
    EXPECT_TRUE(Active("FakeLoading"));
    // Sampled in mid-load: at 2.5 s the bar must be past 0.4 while its object is still showing.
    EXPECT_GT(FindObject("Fill")->GetComponent<engine::Image>()->FillAmount(), 0.4f);
    RunFor(7.5);
    ASSERT_TRUE(LoadSceneManager::Instance()->OpeningDone());
    EXPECT_FALSE(Active("LoadingCanvas"));
    EXPECT_TRUE(UIManager::Instance()->UIActive(UIType::Home));
    EXPECT_EQ(MainCameraScene(), "MainScene");

    ASSERT_TRUE(engine::UiTestDriver::Tap("HomeBuildingButton"));
    RunFor(3.0);
    EXPECT_NE(engine::SceneManager::GetSceneByName("MapHome"), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "MapHome");
    EXPECT_FALSE(UIManager::Instance()->UIActive(UIType::Home));
    EXPECT_TRUE(UIManager::Instance()->UIActive(UIType::GamePlay));
    EXPECT_EQ(MainCameraScene(), "MapHome");
    EXPECT_FALSE(Active("LoadingCanvas"));

    ASSERT_TRUE(engine::UiTestDriver::Tap("BackButton"));
    RunFor(3.0);
    // Going back must unload the building's scene, not just hide it, and hand the main camera back
    // to the town.
    EXPECT_EQ(engine::SceneManager::GetSceneByName("MapHome"), nullptr);
    EXPECT_TRUE(UIManager::Instance()->UIActive(UIType::Home));
    EXPECT_FALSE(UIManager::Instance()->UIActive(UIType::GamePlay));
    EXPECT_EQ(MainCameraScene(), "MainScene");

    // One entry per arrival, in order: after the opening, after the building tap, after the back
    // tap. Comparing the whole list also catches a repeated or extra entry.
    EXPECT_EQ(Placements(), (std::vector<std::string>{"open_building:Town", "open_building:Home",
                                                      "open_building:Town"}));
    EXPECT_TRUE(UserDataService::CheckPointed(1));
    EXPECT_TRUE(UserDataService::CheckPointed(5));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);
}

TEST_F(MainSceneFlowTest, SettingsPanelTogglesTheMusicSwitch) {
    RunFor(10.0);
    CompleteTutorial();
    RunFor(0.1);
    ASSERT_TRUE(engine::UiTestDriver::Tap("SettingsButton"));
    RunFor(0.5);
    ASSERT_TRUE(Active("MusicButton"));
    ASSERT_TRUE(engine::UiTestDriver::Tap("MusicButton"));
    // No RunFor since the tap: the volume and the slider are expected to follow at once.
    EXPECT_EQ(UserDataService::GetMusicVolume(), 0);
    EXPECT_FLOAT_EQ(FindObject("MusicSlider")->GetComponent<engine::Slider>()->Value(), 0.0f);
    ASSERT_TRUE(engine::UiTestDriver::Tap("SettingsPanel/Base/CloseButton"));
    RunFor(0.5);
    EXPECT_FALSE(Active("MusicButton"));
}

}  // namespace
