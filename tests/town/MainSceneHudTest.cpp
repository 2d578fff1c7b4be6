// The HUD of the designer's main scene: the gold counter after the opening, coins flying from the
// counter's start point and from the town to the counter, and the settings switches by touch.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/framework/AudioManager.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "platform/ui/Ui.h"
#include "support/ShellTest.h"

namespace {

using engine::SceneObject;

// Brings the main scene to the state after the opening and the tutorial, where the HUD answers
// touches. Every test in the file starts from there and reads the scene through the helpers below.
class MainSceneHudTest : public foundation_testing::ShellTest {
  protected:
    // The base fixture is set up before anything is loaded. A failed ASSERT in SetUp keeps the
    // test body from running, so the tests need not check the scene again.
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_TRUE(engine::SceneManager::LoadScene("MainScene"));
        // Small steps of 1/30 s, about 300 frames, so timed sequences run frame by frame and not
        // in one jump.
        StepSeconds(10, 1.0f / 30.0f);  // the opening
        // Done after the opening; the Step that follows gives the HUD one frame to react.
        CompleteTutorial();
        Step();
    }
    // Collects the live copies by their clone name, which leaves out the template itself. A coin
    // already marked for destruction can still be a child, so it is filtered out. The raw pointers
    // are good only until the next step may destroy a coin.
    std::vector<SceneObject*> Coins() const {
        std::vector<SceneObject*> out;
        for (const auto& child : FindObject("CoinEffect")->Children())
            if (child->Name() == "GoldTemplate (Clone)" && !child->DestroyPending())
                out.push_back(child.get());
        return out;
    }
    // Corners 0 and 2 lie diagonally opposite, so their differences are the width and height. This
    // holds only for a rectangle that is not rotated.
    static engine::Rect ScreenRect(const char* name) {
        auto corners = FindObject(name)->GetComponent<engine::UiTransform>()->GetWorldCorners();
        return engine::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                            corners[2].y - corners[0].y);
    }
};

TEST_F(MainSceneHudTest, CoinsFlyIntoTheGoldCounter) {
    EXPECT_EQ(FindObject("Amount")->GetComponent<engine::Text>()->GetText(),
              std::to_string(UserDataService::GetGold()));
    // Taken in world coordinates, the same space as the coin positions it is compared with below.
    const engine::Rect counter = ScreenRect("GoldCounter");

    // Both effects start in the same frame, one from the counter's own start point and one from a
    // world position; the 11 coins counted below are their sum.
    UIManager::Instance()->ClaimGoldEffect();
    UIManager::Instance()->ClaimGoldEffectWithWorldPos(engine::Vector3(0, 0, 0));
    StepSeconds(0.6);
    ASSERT_EQ(Coins().size(), 11u);
    // Held as Refs because coins are destroyed on landing: a Ref to a destroyed coin tests false,
    // where a raw pointer would dangle.
    std::vector<engine::Ref<SceneObject>> coins;
    for (SceneObject* coin : Coins())
        coins.emplace_back(coin);
    // Just before landing the first coins are at the counter.
    StepSeconds(0.28);
    // 0.6 + 0.28 = 0.88 s after the start. Only the first two are checked, since later coins may
    // still be on their way.
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(coins[i]) << "coin " << i;
        const engine::Vector3 p = coins[i]->GetTransform().Position();
        EXPECT_TRUE(counter.Contains(engine::Vector2(p.x, p.y)))
            << "coin " << i << " at " << p.x << "," << p.y;
    }
    // At 1.88 s all coins must have landed and been removed, with the template still switched off
    // for the next use.
    StepSeconds(1.0);
    EXPECT_TRUE(Coins().empty());
    EXPECT_FALSE(FindObject("GoldTemplate")->ActiveSelf());
    EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>{});
}

// One sound switch: the button to tap, a reader for the value in the user data and a reader for
// the value the audio manager works with. Both are compared because a switch could change one and
// miss the other.
struct SwitchCase {
    const char* button;
    std::function<int()> saved;
    std::function<int(const Tessik::AudioManager&)> applied;
};

class SettingsSwitchCases : public MainSceneHudTest,
                            public ::testing::WithParamInterface<SwitchCase> {};

// Runs 1 to 0 to 1 for each switch. The values are read directly after each tap without a step, so
// the switch has to save and apply within the tap itself.
TEST_P(SettingsSwitchCases, ATapTurnsTheSoundOffAndTheNextOnAgain) {
    const SwitchCase& c = GetParam();
    const auto audio = FindObject("TessikOmnipotent")->GetComponent<Tessik::AudioManager>();
    ASSERT_TRUE(engine::UiTestDriver::Tap("SettingsButton"));
    // The settings panel gets time to open before its buttons are tapped.
    StepSeconds(0.5);
    // A precondition: starting from 0, the first tap would turn the sound on and the checks below
    // would be reversed.
    ASSERT_EQ(c.saved(), 1);
    ASSERT_TRUE(engine::UiTestDriver::Tap(c.button));
    EXPECT_EQ(c.saved(), 0);
    EXPECT_EQ(c.applied(*audio), 0);
    ASSERT_TRUE(engine::UiTestDriver::Tap(c.button));
    EXPECT_EQ(c.saved(), 1);
    EXPECT_EQ(c.applied(*audio), 1);
}

INSTANTIATE_TEST_SUITE_P(
    MainScene, SettingsSwitchCases,
    ::testing::Values(SwitchCase{"MusicButton", [] { return UserDataService::GetMusicVolume(); },
                                 [](const Tessik::AudioManager& a) { return a.musicVolume; }},
                      SwitchCase{"SoundButton", [] { return UserDataService::GetSoundVolume(); },
                                 [](const Tessik::AudioManager& a) { return a.EffectVolume; }}),
    [](const auto& info) { return std::string(info.param.button); });

}  // namespace

namespace {

// The scene's service hub carries the sound list: the opening's music plays, and a HUD button's
// tap is heard.
TEST_F(MainSceneHudTest, TheOpeningsMusicPlaysAndAHudButtonsTapIsHeard) {
    const auto audio = FindObject("TessikOmnipotent")->GetComponent<Tessik::AudioManager>();
    // Lists the clip names of the sources that are playing, in the order of the sources; empty,
    // silent and clipless ones are passed over.
    const auto playing = [](const std::vector<engine::Ref<engine::AudioSource>>& sources) {
        std::vector<std::string> clips;
        for (const auto& source : sources)
            if (source && source->IsPlaying() && source->Clip())
                clips.push_back(source->Clip()->Name());
        return clips;
    };
    // Comparing whole lists also shows that no second music source is running.
    EXPECT_EQ(playing(audio->MusicAudio), std::vector<std::string>{"Sounds/BackgroundMusic"});
    ASSERT_TRUE(engine::UiTestDriver::Tap("SettingsButton"));
    EXPECT_EQ(playing(audio->EffectAudio), std::vector<std::string>{"Sounds/Tap"});
}

}  // namespace
