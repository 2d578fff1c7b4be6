// Panels (UIElement), tabs (TabNavigation) and the UI switchboard (UIManager): the show and hide
// animations in unscaled time, the interrupt rule, the registry, the block panel and the sound
// settings.

#include <gtest/gtest.h>

#include "foundation/framework/AudioManager.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Ui.h"
#include "support/ShellTest.h"

using Tessik::Comp::TabNavigation;
using Tessik::Comp::UIElement;

namespace {

// Records the designer-bound actions of a panel, in order.
std::vector<std::string> g_actions;

// Stands in for the actions a designer binds to a panel. The scene text names this component and
// its methods, and they write into the same list as the callers' callbacks, so one comparison
// checks the order of both.
class ActionRecorder : public engine::Component {
  public:
    void BeforeShow() { g_actions.push_back("beforeShow"); }
    void AfterShow() { g_actions.push_back("afterShow"); }
    void BeforeHide() { g_actions.push_back("beforeHide"); }
    void AfterHide() { g_actions.push_back("afterHide"); }
    template <class V>
    void VisitMethods(V& v) {
        // The strings must match the "method" values in the scene text, because a binding is found
        // by name.
        v("BeforeShow", &ActionRecorder::BeforeShow);
        v("AfterShow", &ActionRecorder::AfterShow);
        v("BeforeHide", &ActionRecorder::BeforeHide);
        v("AfterHide", &ActionRecorder::AfterHide);
    }
};

// A UIManager with the NoInternet panel registered (a panel root staying active, its base and
// backdrop as children), a block panel, two settings buttons and sliders.
const char* const kPanels = R"({"objects": [
  {"name": "Recorder", "id": 1, "components": [{"type": "ActionRecorder", "id": 2}]},
  {"name": "NoInternetPanel", "id": 10, "components": [{"type": "UIElement", "id": 11, "fields": {
      "_baseUI": 12, "_blurOverlay": 13, "_showBtn": [20], "_hideBtn": [21],
      "_beforeShowAction": [{"target": 2, "method": "BeforeShow"}],
      "_afterShowAction": [{"target": 2, "method": "AfterShow"}],
      "_beforeHideAction": [{"target": 2, "method": "BeforeHide"}],
      "_afterHideAction": [{"target": 2, "method": "AfterHide"}]}}],
   "children": [
     {"name": "Base", "id": 12, "active": false},
     {"name": "Blur", "id": 13, "active": false}]},
  {"name": "OpenButton", "id": 20, "components": [{"type": "Button"}]},
  {"name": "CloseButton", "id": 21, "components": [{"type": "Button"}]},
  {"name": "Block", "id": 30, "active": false},
  {"name": "MusicBtn", "id": 40, "components": [{"type": "Button"}]},
  {"name": "SoundBtn", "id": 41, "components": [{"type": "Button"}]},
  {"name": "MusicSlider", "id": 42, "components": [{"type": "Slider", "fields": {"value": 1}}]},
  {"name": "SoundSlider", "id": 43, "components": [{"type": "Slider", "fields": {"value": 1}}]},
  {"name": "Hub", "components": [
     {"type": "TessikOmnipotent", "fields": {"_audioManager": 51}},
     {"type": "AudioManager", "id": 51}]},
  {"name": "UIManager", "components": [{"type": "UIManager", "fields": {
      "_blockPanel": 30,
      "_settingUI": {"_musicBtn": 40, "_soundBtn": 41, "_musicSlider": 42, "_soundSlider": 43},
      "_ui": {"dicts": [{"Key": "NoInternet", "Value": 11}]}}}]}
]})";

class UIPanelTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The type has to be registered before Build, since the scene text creates an
        // ActionRecorder by that name.
        engine::TypeRegistry::Current().Component<ActionRecorder>("ActionRecorder");
        // The list is a global that outlives a test, so entries from the previous one must be
        // dropped.
        g_actions.clear();
        Build(kPanels);
        Step();  // first frame: Start wires the buttons
        ui_ = UIManager::Instance();
        ASSERT_NE(ui_, nullptr);
        // The lookup goes through the "_ui" table of the scene, where NoInternet points at the
        // UIElement with id 11.
        panel_ = ui_->GetUI(UIType::NoInternet);
        ASSERT_NE(panel_, nullptr);
        base_ = FindObject("Base");
        blur_ = FindObject("Blur");
    }
    float Scale() const { return base_->GetTransform().LocalScale().x; }
    // The lambda keeps only the pointer, so the name must outlive the callback; string literals
    // do.
    static UIManager::Action Mark(const char* name) {
        return [name] { g_actions.push_back(name); };
    }

    UIManager* ui_ = nullptr;
    UIElement* panel_ = nullptr;
    engine::SceneObject* base_ = nullptr;
    engine::SceneObject* blur_ = nullptr;
};

TEST_F(UIPanelTest, ShowWithZeroDurationIsImmediateAndRunsTheActionsInOrder) {
    // No step follows the call, so the whole show, from the first action to the last, has to
    // finish inside it. At each stage the panel's bound action comes before the caller's callback.
    ui_->ShowUI(UIType::NoInternet, Mark("before"), Mark("after"), 0);
    EXPECT_TRUE(base_->ActiveSelf());
    EXPECT_TRUE(blur_->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(g_actions, (std::vector<std::string>{"beforeShow", "before", "afterShow", "after"}));
    EXPECT_TRUE(ui_->UIActive(UIType::NoInternet));
}

TEST_F(UIPanelTest, ShowAndHideAnimateInUnscaledTime) {
    engine::Time::SetTimeScale(0);  // game time stands still; panels still animate
    const float dt = 0.05f;         // 0.25 s default = 5 frames
    // Makes 0.05 s the current frame's delta before the show begins, because the animation takes
    // its first step inside the call with that delta: 0.05 / 0.25 = 0.2.
    Step(1, dt);
    ui_->ShowUI(UIType::NoInternet, {}, Mark("shown"));
    EXPECT_NEAR(Scale(), 0.2f, 1e-4);  // the first step is taken in the frame of the call
    Step(1, dt);
    EXPECT_NEAR(Scale(), 0.4f, 1e-4);
    Step(3, dt);
    EXPECT_NEAR(Scale(), 1.0f, 1e-4);
    // The scale is full after the call and four frames, but the closing actions wait for one more.
    EXPECT_EQ(g_actions, (std::vector<std::string>{"beforeShow"}));  // ends next frame
    Step(1, dt);
    EXPECT_EQ(g_actions, (std::vector<std::string>{"beforeShow", "afterShow", "shown"}));

    g_actions.clear();
    ui_->HideUI(UIType::NoInternet, {}, Mark("hidden"));
    // Hiding also takes its first step in the call, so the scale falls from 1.0 to 0.8 at once.
    EXPECT_NEAR(Scale(), 0.8f, 1e-4);
    // Four frames bring the scale from 0.8 to 0, and the fifth switches base and backdrop off and
    // runs the closing actions.
    Step(5, dt);
    EXPECT_FALSE(base_->ActiveSelf());
    EXPECT_FALSE(blur_->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_EQ(g_actions, (std::vector<std::string>{"beforeHide", "afterHide", "hidden"}));
}

TEST_F(UIPanelTest, HideDuringShowStopsTheShowAndShrinksFromTheReachedScale) {
    const float dt = 0.05f;
    Step(1, dt);
    ui_->ShowUI(UIType::NoInternet, {}, Mark("shown"));
    Step(2, dt);
    // 0.2 from the call and 0.2 from each of two frames.
    ASSERT_NEAR(Scale(), 0.6f, 1e-4);
    ui_->HideUI(UIType::NoInternet, {}, Mark("hidden"));
    // The hide starts at the reached 0.6 and covers a fifth of its duration at once, which gives
    // 0.48. Starting from full scale would give 0.8.
    EXPECT_NEAR(Scale(), 0.6f * 0.8f, 1e-4);
    Step(10, dt);
    EXPECT_FALSE(base_->ActiveSelf());
    // Neither "afterShow" nor "shown" appears: an interrupted show drops its closing actions for
    // good, even after enough frames for it to have finished.
    EXPECT_EQ(g_actions,
              (std::vector<std::string>{"beforeShow", "beforeHide", "afterHide", "hidden"}));
}

TEST_F(UIPanelTest, AStoppedAnimationLeavesNoTweenBehind) {
    const float dt = 0.05f;
    Step(1, dt);
    ui_->ShowUI(UIType::NoInternet);
    Step(1, dt);
    ui_->HideUI(UIType::NoInternet);
    engine::TweenModule& tweens = engine_->GetModule<engine::TweenModule>();
    EXPECT_EQ(tweens.ActiveCount(), 1);  // the hide's; the show's went with its routine
    // The panel's root going inactive stops its routine, and the scale stays where it was.
    FindObject("NoInternetPanel")->SetActive(false);
    const float reached = Scale();
    // Ten frames are twice the hide's length, so a tween still running would have moved the scale
    // away from the reached value.
    Step(10, dt);
    EXPECT_EQ(tweens.ActiveCount(), 0);
    EXPECT_FLOAT_EQ(Scale(), reached);
    EXPECT_FALSE(panel_->IsAnimating());
}

TEST_F(UIPanelTest, RepeatedShowRestartsFromZero) {
    const float dt = 0.05f;
    Step(1, dt);
    ui_->ShowUI(UIType::NoInternet);
    // One frame more than the show needs, so the second show meets a finished panel and not a
    // running animation.
    Step(6, dt);
    ASSERT_FLOAT_EQ(Scale(), 1.0f);
    ui_->ShowUI(UIType::NoInternet);
    // A shown panel is not left alone: its scale goes back to 0 and takes the first step, 0.2, in
    // the call.
    EXPECT_NEAR(Scale(), 0.2f, 1e-4);
}

TEST_F(UIPanelTest, HideOfAHiddenPanelRunsItsActionsAtOnce) {
    // The duration is left at its default and no step follows, so the closing actions can only
    // have run inside the call. With the base already inactive there is nothing to animate.
    ui_->HideUI(UIType::NoInternet, Mark("before"), Mark("after"));
    EXPECT_EQ(g_actions, (std::vector<std::string>{"beforeHide", "before", "afterHide", "after"}));
    EXPECT_FALSE(base_->ActiveSelf());
}

TEST_F(UIPanelTest, InstantFormsTouchNeitherActionsNorBackdrop) {
    panel_->ShouUI();
    EXPECT_TRUE(base_->ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // The backdrop was inactive from the start and stays so; only the base is switched.
    EXPECT_FALSE(blur_->ActiveSelf());
    ui_->HideUIInstant(UIType::NoInternet);
    EXPECT_FALSE(base_->ActiveSelf());
    EXPECT_TRUE(g_actions.empty());
}

TEST_F(UIPanelTest, UnregisteredTypesDoNothing) {
    // This type has no entry in the scene's "_ui" table. The callbacks passed in are skipped as
    // well, so a caller cannot count on them to continue its flow.
    ui_->ShowUI(UIType::DeleteCharacterPanel, Mark("before"), Mark("after"), 0);
    ui_->HideUI(UIType::DeleteCharacterPanel, Mark("before"), Mark("after"), 0);
    ui_->HideUIInstant(UIType::DeleteCharacterPanel);
    EXPECT_FALSE(ui_->UIActive(UIType::DeleteCharacterPanel));
    EXPECT_TRUE(g_actions.empty());
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning) + log_->Count(engine::LogLevel::Error), 0);
}

TEST_F(UIPanelTest, ShowAndHideButtonsOpenAndClosePanel) {
    FindObject("OpenButton")->GetComponent<engine::Button>()->Press();
    // Half a second covers the 0.25 s animation and the frame that ends it.
    StepSeconds(0.5);
    EXPECT_TRUE(panel_->UIActive());
    FindObject("CloseButton")->GetComponent<engine::Button>()->Press();
    StepSeconds(0.5);
    EXPECT_FALSE(panel_->UIActive());
}

TEST_F(UIPanelTest, BlockPanelToggles) {
    ui_->ToggleBlockPanel(true);
    EXPECT_TRUE(FindObject("Block")->ActiveSelf());
    ui_->ToggleBlockPanel(false);
    EXPECT_FALSE(FindObject("Block")->ActiveSelf());
}

class SoundSettingsTest : public UIPanelTest {
  protected:
    engine::Slider* Slider(const char* name) {
        return FindObject(name)->GetComponent<engine::Slider>().Get();
    }
    Tessik::AudioManager* Audio() { return engine::FindObjectOfType<Tessik::AudioManager>().Get(); }
};

TEST_F(SoundSettingsTest, AudioLoadDataAppliesTheSavedSwitchesAndWiresOnce) {
    UserDataService::SetMusicVolume(1);
    UserDataService::SetSoundVolume(1);
    Audio()->musicVolume = 0;  // out of step with the record: the sliders would not notify
    ui_->AudioLoadData();
    // The second call looks for stacked handlers: wired twice, one tap would flip the music from 1
    // to 0 and back to 1, and the checks below would fail.
    ui_->AudioLoadData();
    EXPECT_EQ(Audio()->musicVolume, 1);
    EXPECT_EQ(Audio()->EffectVolume, 1);
    EXPECT_FLOAT_EQ(Slider("MusicSlider")->Value(), 1.0f);

    // One tap toggles once, however often the handlers were wired.
    FindObject("MusicBtn")->GetComponent<engine::Button>()->Press();
    // One tap has to reach three places: the saved record, the slider and the audio manager.
    EXPECT_EQ(UserDataService::GetMusicVolume(), 0);
    EXPECT_FLOAT_EQ(Slider("MusicSlider")->Value(), 0.0f);
    EXPECT_EQ(Audio()->musicVolume, 0);
    FindObject("MusicBtn")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(UserDataService::GetMusicVolume(), 1);
    EXPECT_FLOAT_EQ(Slider("MusicSlider")->Value(), 1.0f);
    EXPECT_EQ(Audio()->musicVolume, 1);

    // Called directly and not through the button; it flips the saved sound switch from 1 to 0 and
    // passes the result on to the audio manager.
    ui_->ChangeSoundVolume();
    EXPECT_EQ(UserDataService::GetSoundVolume(), 0);
    EXPECT_EQ(Audio()->EffectVolume, 0);
}

TEST_F(SoundSettingsTest, ASliderShortOfFullGivesVolumeZero) {
    ui_->AudioLoadData();
    // Only a full slider counts as on. Rounding to the nearest whole number would turn 0.99 into
    // 1, but the expected volume is 0.
    Slider("SoundSlider")->SetValue(0.99f);
    EXPECT_EQ(Audio()->EffectVolume, 0);
    Slider("SoundSlider")->SetValue(1.0f);
    EXPECT_EQ(Audio()->EffectVolume, 1);
}

// Three tabs; the default index is set per test.
std::string TabScene(int defaultIndex) {
    // The raw text is split around the index so that it can be spliced in. The root is inactive,
    // which leaves the moment of enabling to the test.
    return R"({"objects": [
  {"name": "Tabs", "active": false, "components": [{"type": "TabNavigation", "fields": {
      "_defaultTabGroupIndex": )" +
           std::to_string(defaultIndex) +
           R"(, "_defaultSpr": "Tab/Default", "_selectedSpr": "Tab/Selected",
      "tabGroups": [{"button": 10, "page": 20}, {"button": 11, "page": 21},
                    {"button": 12, "page": 22}]}}],
   "children": [
     {"name": "B0", "id": 10, "components": [{"type": "Image"}, {"type": "Button"}]},
     {"name": "B1", "id": 11, "components": [{"type": "Image"}, {"type": "Button"}]},
     {"name": "B2", "id": 12, "components": [{"type": "Image"}, {"type": "Button"}]},
     {"name": "P0", "id": 20, "active": false},
     {"name": "P1", "id": 21, "active": false},
     {"name": "P2", "id": 22, "active": false}]}
]})";
}

class TabNavigationTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::AssetStore& store = engine::AssetStore::Current();
        // Added before any scene is built, under the names that the scene gives as its default and
        // selected sprites; State compares against the same names.
        store.Add<engine::Sprite>("Tab/Default", std::make_unique<engine::Sprite>());
        store.Add<engine::Sprite>("Tab/Selected", std::make_unique<engine::Sprite>());
    }
    TabNavigation* Open(int defaultIndex) {
        Build(TabScene(defaultIndex));
        // Enabling is what selects the default tab. The step after it gives the component its
        // first frame, before a test presses a button.
        FindObject("Tabs")->SetActive(true);
        Step();
        return FindObject("Tabs")->GetComponent<TabNavigation>().Get();
    }
    // "P" for a shown page, "S" for a selected sprite, per tab: e.g. "-S P-" style strings.
    std::string State() {
        std::string s;
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i);
            s += FindObject("P" + n)->ActiveSelf() ? "P" : "-";
            const std::string sprite =
                FindObject("B" + n)->GetComponent<engine::Image>()->SpriteName();
            // A "d" marks the default sprite and a dot means neither of the two, which is how a
            // tab that was never selected or deselected shows up.
            s += sprite == "Tab/Selected" ? "S" : sprite == "Tab/Default" ? "d" : ".";
            s += i < 2 ? " " : "";
        }
        return s;
    }
};

TEST_F(TabNavigationTest, EnablingSelectsTheDefaultTabAndOpenTabSwitches) {
    TabNavigation* tabs = Open(1);
    // Tabs 0 and 2 show a dot because enabling touches only the tab it selects; a tab gets the
    // default sprite when it is deselected.
    EXPECT_EQ(State(), "-. PS -.");
    tabs->OpenTab(2);
    EXPECT_EQ(State(), "-. -d PS");
    FindObject("B0")->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(State(), "PS -d -d");
    EXPECT_EQ(tabs->CurrentTabIndex(), 0);

    // Re-enabling deselects the current tab and selects the default again.
    FindObject("Tabs")->SetActive(false);
    FindObject("Tabs")->SetActive(true);
    // Tab 0 was current, so it loses its page and gets the default sprite, and tab 1 is selected
    // again.
    EXPECT_EQ(State(), "-d PS -d");
}

TEST_F(TabNavigationTest, OpenTabWithNoCurrentTabOnlySelectsTheNewOne) {
    TabNavigation* tabs = Open(7);  // a default outside the list: reported, nothing current
    EXPECT_TRUE(log_->ContainsFragment("TabNavigation:OnEnable: tab 7 out of range"));
    EXPECT_EQ(tabs->CurrentTabIndex(), -1);
    tabs->OpenTab(2);
    // With the current index at -1 there is no tab to deselect, so the other two keep their
    // untouched sprites.
    EXPECT_EQ(State(), "-. -. PS");
}

TEST_F(TabNavigationTest, AnIndexOutsideTheListChangesNothing) {
    TabNavigation* tabs = Open(0);
    // -1 and 3 are the nearest indexes on either side of the valid range 0 to 2. Both are rejected
    // with an error of their own, and tab 0 stays open.
    tabs->OpenTab(-1);
    tabs->OpenTab(3);
    EXPECT_EQ(State(), "PS -. -.");
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 2);
}

TEST_F(TabNavigationTest, CreateNewTabAppendsAButtonAndAHiddenPage) {
    TabNavigation* tabs = Open(0);
    tabs->CreateNewTab();
    // Stops the test before index 3 is read if nothing was appended. The new entry's index, 3, is
    // also the number in both object names.
    ASSERT_EQ(tabs->tabGroups.size(), 4u);
    engine::SceneObject* page = tabs->tabGroups[3].page.Get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Name(), "Page3");
    EXPECT_FALSE(page->ActiveSelf());
    engine::Button* button = tabs->tabGroups[3].button.Get();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetSceneObject().Name(), "TabButton3");
    // The appended tab opens through the same call as the ones from the scene, which shows that
    // its page is properly linked.
    tabs->OpenTab(3);
    EXPECT_TRUE(page->ActiveSelf());
}

}  // namespace
