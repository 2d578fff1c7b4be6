// The character animation bar: its pages and dots, what a new action list does to the list shown
// and its buttons, opening and closing, locked clips unlocked by a rewarded advertisement, and
// swipes through the engine's input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "characters/character/CharacterAnimationSystem.h"
#include "characters/character/CharacterAnimationTabNavigation.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/events/CharacterAnimationEvent.h"
#include "platform/events/EventBus.h"
#include "platform/ui/Ui.h"
#include "services/ads/ScriptedAds.h"
#include "services/framework/utilities/MainThreadDispatcher.h"
#include "support/ShellTest.h"

namespace {

using Orvik::Ads::ScenarioExample::NewMySimpleAdController;

// An overlay canvas with the bar: the open button, the switch button (closed: inactive at y 100),
// the body (closed: inactive, x scale 0) with the swipe area, the current-list picture, the strip,
// three dots, the close button and the inactive button template (icon and ads badge); and the
// animation system that routes the bar's events. %EMO% is the emotion list.
const char* kBarScene = R"({"objects": [
  {"name": "Canvas", "components": [
     {"type": "UiTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 0, "y": 0},
        "sizeDelta": {"x": 1920, "y": 1080}}},
     {"type": "Canvas"}, {"type": "UiScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
        "referenceResolution": {"x": 1920, "y": 1080}}}, {"type": "UiRaycaster"}],
   "children": [
    {"name": "AnimPanel", "components": [
       {"type": "UiTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
          "sizeDelta": {"x": 0, "y": 0}}},
       {"type": "UiGroup", "id": 12},
       {"type": "CharacterAnimationTabNavigation", "id": 10, "fields": {
          "_buttonTemplate": 24, "_buttonContent": 19, "_tabPoint": [20, 21, 22],
          "_selectTabSpr": "Characters/TabSelected", "_defaultTabSpr": "Characters/TabDefault",
          "_showAnimContentBtn": 13, "_hideAnimContentBtn": 23, "_animContent": 16,
          "_swicthAnimBtn": 15, "_canvasGroup": 12, "_emoClipInfor": %EMO%,
          "_switchAnimImg": 14, "_currentAnimImg": 18,
          "_emoAnimSpr": "Characters/Thumbs/Emotion", "_actionAnimSpr": "Characters/Thumbs/Hat"}}],
     "children": [
      {"name": "OpenButton", "components": [
         {"type": "UiTransform", "fields": {"anchorMin": {"x": 0.5, "y": 0}, "anchorMax": {"x": 0.5, "y": 0},
            "anchoredPosition": {"x": -460, "y": 60}, "sizeDelta": {"x": 90, "y": 90}}},
         {"type": "Image"}, {"type": "Button", "id": 13}]},
      {"name": "SwitchButton", "active": false, "components": [
         {"type": "UiTransform", "fields": {"anchorMin": {"x": 0.5, "y": 0}, "anchorMax": {"x": 0.5, "y": 0},
            "anchoredPosition": {"x": 330, "y": 100}, "sizeDelta": {"x": 100, "y": 80}}},
         {"type": "Image", "id": 14}, {"type": "Button", "id": 15}]},
      {"name": "Body", "id": 16, "active": false, "transform": {"scale": {"x": 0, "y": 1, "z": 1}},
       "components": [
         {"type": "UiTransform", "fields": {"anchorMin": {"x": 0.5, "y": 0}, "anchorMax": {"x": 0.5, "y": 0},
            "pivot": {"x": 0.5, "y": 0}, "anchoredPosition": {"x": 0, "y": 20},
            "sizeDelta": {"x": 900, "y": 170}}},
         {"type": "Image"}, {"type": "SwitchAnimTab"}],
       "children": [
        {"name": "CurrentList", "components": [{"type": "UiTransform", "fields": {
            "anchorMin": {"x": 0, "y": 0.5}, "anchorMax": {"x": 0, "y": 0.5},
            "anchoredPosition": {"x": 60, "y": 0}, "sizeDelta": {"x": 80, "y": 80}}},
           {"type": "Image", "id": 18, "fields": {"raycastTarget": false}}]},
        {"name": "Strip", "id": 19, "components": [{"type": "UiTransform", "fields": {
            "anchorMin": {"x": 0, "y": 0.5}, "anchorMax": {"x": 0, "y": 0.5}, "pivot": {"x": 0, "y": 0.5},
            "anchoredPosition": {"x": 120, "y": 10}, "sizeDelta": {"x": 636, "y": 120}}}]},
        {"name": "Dot0", "components": [{"type": "UiTransform"}, {"type": "Image", "id": 20}]},
        {"name": "Dot1", "components": [{"type": "UiTransform"}, {"type": "Image", "id": 21}]},
        {"name": "Dot2", "components": [{"type": "UiTransform"}, {"type": "Image", "id": 22}]},
        {"name": "CloseButton", "components": [{"type": "UiTransform", "fields": {
            "anchorMin": {"x": 1, "y": 0.5}, "anchorMax": {"x": 1, "y": 0.5},
            "anchoredPosition": {"x": -60, "y": 0}, "sizeDelta": {"x": 70, "y": 70}}},
           {"type": "Image"}, {"type": "Button", "id": 23}]},
        {"name": "ClipTemplate", "active": false, "components": [
           {"type": "UiTransform", "fields": {"sizeDelta": {"x": 110, "y": 110}}},
           {"type": "Image"},
           {"type": "CharacterAnimationButton", "id": 24, "fields": {"_clipIcon": 25, "_adsIcon": 26}}],
         "children": [
          {"name": "Icon", "components": [{"type": "UiTransform"},
             {"type": "Image", "id": 25, "fields": {"raycastTarget": false}}]},
          {"name": "Ads", "id": 26, "components": [{"type": "UiTransform"},
             {"type": "Image", "fields": {"raycastTarget": false}}]}]}]}]}]},
  {"name": "Anim", "components": [{"type": "CharacterAnimationSystem", "fields": {
      "_tabNavigation": 10, "_swicthAnimTypeBtn": 15}}]}
]})";

class CharacterAnimationBarTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        token_ = engine::EventBus<CharacterAnimationEvent>::Subscribe(
            this, [this](const CharacterAnimationEvent& e) {
                if (e.EventType == CharacterAnimationEventType::PlayAnim)
                    played_.push_back(e.animName);
            });
    }
    void TearDown() override {
        token_ = {};
        Orvik::Utilities::MainThreadDispatcher::DiscardPending();
        ShellTest::TearDown();
    }

    /// A clip descriptor kept in the store as Test/Clip/<name>.
    static engine::Ref<ClipInforSO> Clip(const std::string& name,
                                         UnlockBy unlockBy = UnlockBy::Free) {
        auto info = std::make_unique<ClipInforSO>();
        info->clipName = name;
        info->unlockBy = unlockBy;
        info->icon = engine::AssetStore::Current().Load<engine::Sprite>("Characters/Thumbs/Hair");
        return engine::AssetStore::Current().Add<ClipInforSO>("Test/Clip/" + name, std::move(info));
    }
    /// count clips named prefix0, prefix1, ...
    static std::vector<engine::Ref<ClipInforSO>> Clips(const std::string& prefix, int count) {
        std::vector<engine::Ref<ClipInforSO>> out;
        for (int i = 0; i < count; ++i)
            out.push_back(Clip(prefix + std::to_string(i)));
        return out;
    }
    /// The bar with emotions clips "Emo0".. (the one at lockedEmotion locked by Ads), one frame on.
    void BuildBar(int emotions, int lockedEmotion = -1) {
        std::string list = "[";
        for (int i = 0; i < emotions; ++i) {
            const std::string name = "Emo" + std::to_string(i);
            Clip(name, i == lockedEmotion ? UnlockBy::Ads : UnlockBy::Free);
            list += (i ? ", \"" : "\"") + std::string("Test/Clip/") + name + "\"";
        }
        std::string scene = kBarScene;
        scene.replace(scene.find("%EMO%"), 5, list + "]");
        Build(scene);
        Step();
    }

    static CharacterAnimationTabNavigation& Bar() {
        return *engine::FindObjectOfType<CharacterAnimationTabNavigation>(true).Get();
    }
    static std::vector<std::string> Names(const std::vector<engine::Ref<ClipInforSO>>& clips) {
        std::vector<std::string> out;
        for (const auto& clip : clips)
            out.push_back(clip ? clip->clipName : "-");
        return out;
    }
    /// The clip names of the bar's buttons.
    static std::vector<std::string> ButtonClips() {
        std::vector<std::string> out;
        for (const auto& button : Bar().buttons())
            out.push_back(button && button->clip() ? button->clip()->clipName : "-");
        return out;
    }
    /// The clip names of the buttons shown (active).
    static std::vector<std::string> ShownClips() {
        std::vector<std::string> out;
        for (const auto& button : Bar().buttons())
            if (button && button->GetSceneObject().ActiveSelf())
                out.push_back(button->clip()->clipName);
        return out;
    }
    /// Active dots, and the index of the active one with the selected sprite (-1: none).
    static std::pair<int, int> Dots() {
        int active = 0, selected = -1;
        for (int i = 0; i < 3; ++i) {
            const auto image = FindObject("Dot" + std::to_string(i))->GetComponent<engine::Image>();
            if (!image->GetSceneObject().ActiveSelf())
                continue;
            ++active;
            if (image->SpriteName() == "Characters/TabSelected") {
                EXPECT_EQ(selected, -1) << "two selected dots";
                selected = i;
            }
        }
        return {active, selected};
    }
    static float StripX() {
        return FindObject("Strip")->GetComponent<engine::UiTransform>()->AnchoredPosition().x;
    }
    static engine::Button& Switch() {
        return *FindObject("SwitchButton")->GetComponent<engine::Button>();
    }
    static engine::SceneObject& Body() { return *FindObject("Body"); }
    static CharacterAnimationButton* ButtonOf(const std::string& clip) {
        for (const auto& button : Bar().buttons())
            if (button && button->clip()->clipName == clip)
                return button.Get();
        return nullptr;
    }
    static std::string ButtonName(const std::string& clip) { return "Clip" + clip; }
    int ShowLogs() const {
        int n = 0;
        for (const engine::LogEntry& e : log_->Entries())
            n += e.text == "show anim bar";
        return n;
    }

    std::vector<std::string> played_;
    engine::SubscriptionToken token_;
};

// Pages are ceil(clips / 5); a turn past either end does nothing; the dots follow the page count
// and the page.
TEST_F(CharacterAnimationBarTest, PagesDotsAndTurnsStopAtBothEnds) {
    struct Case {
        int clips;
        int pages;
    };
    // 16 clips have a page more than the three dots: the last page has no dot.
    for (const Case c : {Case{0, 0}, Case{5, 1}, Case{6, 2}, Case{11, 3}, Case{16, 4}}) {
        SCOPED_TRACE(c.clips);
        if (engine::SceneObject* canvas = FindObject("Canvas"))
            engine::DestroyNow(canvas);
        if (engine::SceneObject* anim = FindObject("Anim"))
            engine::DestroyNow(anim);
        BuildBar(0);
        // A list with clips stays on the action list; an empty one shows the (empty) emotions.
        Bar().ReloadAnimUI(Clips("Act", c.clips), true);
        Bar().ShowAnimBar();
        StepSeconds(0.2);
        EXPECT_EQ(Bar().TabCount(), c.pages);
        EXPECT_EQ(static_cast<int>(Bar().buttons().size()), c.clips);
        const int dots = std::min(c.pages, 3);
        EXPECT_EQ(Dots(), std::make_pair(dots, c.pages ? 0 : -1));
        EXPECT_EQ(static_cast<int>(ShownClips().size()), std::min(c.clips, 5));

        Bar().SwitchTab(-1);
        EXPECT_EQ(Bar().tabIndex(), 0);
        for (int page = 1; page < c.pages; ++page)
            Bar().SwitchTab(1);
        Bar().SwitchTab(1);  // past the last page
        StepSeconds(0.3);
        const int last = std::max(c.pages - 1, 0);
        EXPECT_EQ(Bar().tabIndex(), last);
        EXPECT_FLOAT_EQ(StripX(), -636.0f * static_cast<float>(last));
        EXPECT_EQ(Dots(), std::make_pair(dots, c.pages && last < 3 ? last : -1));
        // Only the last page's buttons show once the strip has moved.
        std::vector<std::string> lastPage;
        for (int i = last * 5; i < c.clips; ++i)
            lastPage.push_back("Act" + std::to_string(i));
        EXPECT_EQ(ShownClips(), lastPage);
        if (c.pages > 1) {
            Bar().SwitchTab(-1);
            StepSeconds(0.3);
            EXPECT_EQ(Bar().tabIndex(), last - 1);
            EXPECT_FLOAT_EQ(StripX(), -636.0f * static_cast<float>(last - 1));
            EXPECT_EQ(Dots().second, last - 1 < 3 ? last - 1 : -1);
        }
    }
}

// A new action list: with clips it replaces the kept clips and is shown (the switch works unless
// the emotions are hidden); an empty one keeps the old clips and shows the emotions.
TEST_F(CharacterAnimationBarTest, ReloadTable) {
    BuildBar(7);
    const auto oldClips = Clips("Old", 3);
    const auto newClips = Clips("New", 2);
    struct Case {
        const char* what;
        AnimType before;
        bool clips;
        bool hideEmoBar;
        bool switchWorks;
        AnimType after;
        bool rebuilt;
    };
    const Case cases[] = {
        {"actions, clips", AnimType::ActionAnim, true, false, true, AnimType::ActionAnim, true},
        {"actions, clips, emotions hidden", AnimType::ActionAnim, true, true, false,
         AnimType::ActionAnim, true},
        {"actions, none", AnimType::ActionAnim, false, false, false, AnimType::EmoAnim, true},
        {"actions, none, emotions hidden", AnimType::ActionAnim, false, true, false,
         AnimType::EmoAnim, true},
        {"emotions, clips", AnimType::EmoAnim, true, false, true, AnimType::ActionAnim, true},
        {"emotions, clips, emotions hidden", AnimType::EmoAnim, true, true, false,
         AnimType::ActionAnim, true},
        {"emotions, none", AnimType::EmoAnim, false, false, false, AnimType::EmoAnim, false},
        {"emotions, none, emotions hidden", AnimType::EmoAnim, false, true, false,
         AnimType::EmoAnim, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bar().ReloadAnimUI(oldClips, false);
        if (c.before == AnimType::EmoAnim)
            Bar().SwicthAnimType();
        ASSERT_EQ(Bar().animType(), c.before);
        Switch().SetInteractable(!c.switchWorks);
        const int builds = Bar().builds();

        Bar().ReloadAnimUI(c.clips ? newClips : std::vector<engine::Ref<ClipInforSO>>{},
                           c.hideEmoBar);
        EXPECT_EQ(Switch().Interactable(), c.switchWorks);
        EXPECT_EQ(Bar().animType(), c.after);
        EXPECT_EQ(Bar().builds() > builds, c.rebuilt);
        EXPECT_EQ(Names(Bar().clipInfor()), Names(c.clips ? newClips : oldClips));
        EXPECT_EQ(ButtonClips(), Names(Bar().ClipInfor()));
        Step();  // the old buttons go at the end of the frame
        EXPECT_EQ(FindObject("Strip")->GetTransform().ChildCount(),
                  static_cast<int>(Bar().ClipInfor().size()));
    }
}

// A new action list shown on its first page counts as page 0: a left swipe then turns to page 1.
TEST_F(CharacterAnimationBarTest, ARebuiltListStartsOnItsFirstPage) {
    BuildBar(0);
    Bar().ReloadAnimUI(Clips("Act", 11), true);
    Bar().ShowAnimBar();
    Bar().SwitchTab(1);
    Bar().SwitchTab(1);
    StepSeconds(0.3);
    ASSERT_EQ(Bar().tabIndex(), 2);
    Bar().ReloadAnimUI(Clips("New", 7), true);
    EXPECT_EQ(Bar().tabIndex(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0);
    EXPECT_EQ(Dots(), std::make_pair(2, 0));
    Bar().SwitchTab(1);
    StepSeconds(0.3);
    EXPECT_EQ(Bar().tabIndex(), 1);
    EXPECT_EQ(ShownClips(), (std::vector<std::string>{"New5", "New6"}));
}

// The switch button toggles the list, rebuilding it on page 0; its picture shows the other list.
TEST_F(CharacterAnimationBarTest, TheSwitchButtonTogglesTheListOnPageZero) {
    BuildBar(7);
    Bar().ReloadAnimUI(Clips("Act", 2), false);
    Bar().ShowAnimBar();
    StepSeconds(0.2);
    ASSERT_TRUE(engine::UiTestDriver::Tap("SwitchButton"));
    EXPECT_EQ(Bar().animType(), AnimType::EmoAnim);
    EXPECT_EQ(ButtonClips().size(), 7u);
    EXPECT_EQ(FindObject("SwitchButton")->GetComponent<engine::Image>()->SpriteName(),
              "Characters/Thumbs/Hat");
    EXPECT_EQ(FindObject("CurrentList")->GetComponent<engine::Image>()->SpriteName(),
              "Characters/Thumbs/Emotion");
    Bar().SwitchTab(1);
    StepSeconds(0.3);
    ASSERT_TRUE(engine::UiTestDriver::Tap("SwitchButton"));
    EXPECT_EQ(Bar().animType(), AnimType::ActionAnim);
    EXPECT_EQ(ButtonClips(), (std::vector<std::string>{"Act0", "Act1"}));
    EXPECT_EQ(Bar().tabIndex(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0);
    EXPECT_EQ(FindObject("SwitchButton")->GetComponent<engine::Image>()->SpriteName(),
              "Characters/Thumbs/Emotion");
}

// Opening twice is one opening and always lands on page 0; closing lets touches through until
// the body has shrunk; a disabled bar's open button does nothing and enabling does not open it.
TEST_F(CharacterAnimationBarTest, ShowAndHide) {
    BuildBar(7);
    Bar().ReloadAnimUI({}, false);  // the emotions
    auto* group = FindObject("AnimPanel")->GetComponent<engine::UiGroup>().Get();
    auto* switchRect = FindObject("SwitchButton")->GetComponent<engine::UiTransform>().Get();

    CharacterAnimationEvent::ShowAnimBar();
    CharacterAnimationEvent::ShowAnimBar();
    EXPECT_EQ(ShowLogs(), 1);
    EXPECT_TRUE(Bar().showing());
    EXPECT_TRUE(Body().ActiveSelf());
    EXPECT_TRUE(Switch().GetSceneObject().ActiveSelf());
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Body().GetTransform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(switchRect->AnchoredPosition().y, 235);
    EXPECT_TRUE(group->BlocksRaycasts());

    Bar().SwitchTab(1);
    StepSeconds(0.3);
    ASSERT_EQ(Bar().tabIndex(), 1);
    ASSERT_TRUE(engine::UiTestDriver::Tap("CloseButton"));
    EXPECT_FALSE(Bar().showing());
    EXPECT_FALSE(group->BlocksRaycasts());  // while it shrinks
    StepSeconds(0.2);
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_FALSE(Body().ActiveSelf());
    EXPECT_FALSE(Switch().GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Body().GetTransform().LocalScale().x, 0);
    EXPECT_FLOAT_EQ(switchRect->AnchoredPosition().y, 100);

    ASSERT_TRUE(engine::UiTestDriver::Tap("OpenButton"));
    EXPECT_TRUE(Bar().showing());
    EXPECT_EQ(Bar().tabIndex(), 0);
    EXPECT_FLOAT_EQ(StripX(), 0);
    EXPECT_EQ(Dots(), std::make_pair(2, 0));
    EXPECT_EQ(ShownClips(), (std::vector<std::string>{"Emo0", "Emo1", "Emo2", "Emo3", "Emo4"}));
    StepSeconds(0.2);

    Bar().DisableAnimBar();
    EXPECT_FALSE(Bar().showing());
    StepSeconds(0.2);
    EXPECT_FALSE(Body().ActiveSelf());
    ASSERT_TRUE(engine::UiTestDriver::Tap("OpenButton"));
    CharacterAnimationEvent::ShowAnimBar();
    EXPECT_FALSE(Bar().showing());
    Bar().EnableAnimBar();
    EXPECT_FALSE(Bar().showing());
    ASSERT_TRUE(engine::UiTestDriver::Tap("OpenButton"));
    EXPECT_TRUE(Bar().showing());
    EXPECT_EQ(ShowLogs(), 3);
}

class LockedClipTest : public CharacterAnimationBarTest {
  protected:
    void SetUp() override {
        CharacterAnimationBarTest::SetUp();
        BuildBar(7, 6);
        Bar().ReloadAnimUI({}, false);
        Bar().ShowAnimBar();
        Bar().SwitchTab(1);
        StepSeconds(0.3);
    }
    static bool AdsIcon() {
        return ButtonOf("Emo6")
            ->GetSceneObject()
            .GetTransform()
            .GetChild(1)
            ->GetSceneObject()
            .ActiveSelf();
    }
    /// Started advertising whose rewarded unit holds one loaded ad.
    ads_testing::AdsRig ReadyRewardedAd() {
        ads_testing::AdsRig rig = ads_testing::AdsRig::Make(true);
        StepSeconds(0.5);
        rig.backend->rewardedReady.insert(ads_testing::kRewardedUnit);
        return rig;
    }
};

// A watched advertisement unlocks the clip in the record; the clip plays on the next tap.
TEST_F(LockedClipTest, TheRewardUnlocksAndTheNextTapPlays) {
    ads_testing::AdsRig rig = ReadyRewardedAd();
    ASSERT_TRUE(AdsIcon());
    EXPECT_FALSE(ButtonOf("Emo5")
                     ->GetSceneObject()
                     .GetTransform()
                     .GetChild(1)
                     ->GetSceneObject()
                     .ActiveSelf());
    ASSERT_TRUE(engine::UiTestDriver::Tap(ButtonName("Emo6")));
    EXPECT_EQ(NewMySimpleAdController::Instance()->RewardedRequests(),
              std::vector<std::string>{"Unlock_Emotion_Animation"});
    EXPECT_FALSE(ButtonOf("Emo6")->unlocked());
    rig.backend->FinishRewarded(true);
    Step();
    EXPECT_TRUE(ButtonOf("Emo6")->unlocked());
    EXPECT_FALSE(AdsIcon());
    EXPECT_TRUE(UserDataService::CharacterAnimationUnlocked("Emo6"));
    EXPECT_TRUE(played_.empty());
    ASSERT_TRUE(engine::UiTestDriver::Tap(ButtonName("Emo6")));
    EXPECT_EQ(played_, std::vector<std::string>{"Emo6"});
    // A rebuilt bar knows the clip is open.
    Bar().SwicthAnimType();
    Bar().SwicthAnimType();
    EXPECT_TRUE(ButtonOf("Emo6")->unlocked());
    EXPECT_EQ(UserData::Instance().characterAnimationUnlocked, std::vector<std::string>{"Emo6"});
}

// An advertisement closed early or none to show: nothing unlocks and nothing plays.
TEST_F(LockedClipTest, NoRewardOrNoAdvertisementPlaysNothing) {
    ads_testing::AdsRig rig = ReadyRewardedAd();
    ASSERT_TRUE(engine::UiTestDriver::Tap(ButtonName("Emo6")));
    rig.backend->FinishRewarded(false);
    Step();
    ASSERT_TRUE(engine::UiTestDriver::Tap(ButtonName("Emo6")));  // nothing ready now
    Step();
    EXPECT_EQ(NewMySimpleAdController::Instance()->RewardedRequests().size(), 2u);
    EXPECT_FALSE(ButtonOf("Emo6")->unlocked());
    EXPECT_TRUE(AdsIcon());
    EXPECT_FALSE(UserDataService::CharacterAnimationUnlocked("Emo6"));
    EXPECT_TRUE(played_.empty());
}

// In test mode the unlock comes at the dispatcher's next drain, without an advertisement; the
// reward is recorded even when the bar was rebuilt meanwhile.
TEST_F(LockedClipTest, TestModeUnlocksAtTheNextDrain) {
    ads_testing::AdsRig rig = ads_testing::AdsRig::Make(true);
    StepSeconds(0.5);
    Make("Game")->AddComponent<GameManager>()->testMode = true;
    ButtonOf("Emo6")->PlayAnim();
    ButtonOf("Emo6")->PlayAnim();  // two taps before the drain: one unlock
    EXPECT_FALSE(ButtonOf("Emo6")->unlocked());
    Step();
    EXPECT_TRUE(ButtonOf("Emo6")->unlocked());
    EXPECT_EQ(rig.backend->Count("ShowRewardedAd"), 0);
    EXPECT_EQ(UserData::Instance().characterAnimationUnlocked, std::vector<std::string>{"Emo6"});

    UserData::SetInstance(nullptr);
    Bar().SwicthAnimType();
    Bar().SwicthAnimType();
    ButtonOf("Emo6")->PlayAnim();
    engine::DestroyNow(&ButtonOf("Emo6")->GetSceneObject());  // the asking button goes
    Step();
    EXPECT_TRUE(UserDataService::CharacterAnimationUnlocked("Emo6"));
    EXPECT_TRUE(played_.empty());
}

// A swipe turns one page on its second drag event, however far it goes, left for the next page
// and right for the previous; it never plays the clip it started on.
TEST_F(CharacterAnimationBarTest, SwipesTurnOnePageAndNeverPlay) {
    BuildBar(0);
    Bar().ReloadAnimUI(Clips("Act", 11), true);
    Bar().ShowAnimBar();
    StepSeconds(0.2);

    ASSERT_TRUE(engine::UiTestDriver::Drag(ButtonName("Act2"), {-900, 0}, 8));
    EXPECT_EQ(Bar().tabIndex(), 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "next tab"));
    StepSeconds(0.3);
    ASSERT_TRUE(engine::UiTestDriver::Drag(ButtonName("Act7"), {-30, 0}, 3));
    EXPECT_EQ(Bar().tabIndex(), 2);
    StepSeconds(0.3);
    ASSERT_TRUE(engine::UiTestDriver::Drag(ButtonName("Act10"), {400, 0}, 4));
    EXPECT_EQ(Bar().tabIndex(), 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "return tab"));
    EXPECT_TRUE(played_.empty());
    StepSeconds(0.3);

    // The swipe area behind the buttons: the same, also after a swipe let go outside it.
    const engine::Vector2 area =
        *engine::UiTestDriver::ScreenCenterOf("Body") + engine::Vector2(0, 70);
    engine::UiTestDriver::DragAt(area, area + engine::Vector2(-200, 600), 4);
    EXPECT_EQ(Bar().tabIndex(), 2);
    StepSeconds(0.3);
    engine::UiTestDriver::DragAt(area, area + engine::Vector2(300, 0), 4);
    EXPECT_EQ(Bar().tabIndex(), 1);
    StepSeconds(0.3);

    // A tap still plays, after all that.
    ASSERT_TRUE(engine::UiTestDriver::Tap(ButtonName("Act6")));
    EXPECT_EQ(played_, std::vector<std::string>{"Act6"});
}

// A button whose page goes while the finger still holds it forgets that swipe: back on its page,
// a swipe that starts on it turns the page again.
TEST_F(CharacterAnimationBarTest, AButtonHiddenInTheMiddleOfASwipeSwipesAgainLater) {
    BuildBar(0);
    Bar().ReloadAnimUI(Clips("Act", 7), true);
    Bar().ShowAnimBar();
    StepSeconds(0.2);
    const engine::Vector2 from = *engine::UiTestDriver::ScreenCenterOf(ButtonName("Act2"));
    engine::UiTestDriver::Press(from);
    engine::UiTestDriver::Move(from + engine::Vector2(-40, 0));
    engine::UiTestDriver::Move(from + engine::Vector2(-100, 0));
    StepSeconds(0.3);  // the first page goes while the finger is down
    ASSERT_FALSE(ButtonOf("Act2")->GetSceneObject().ActiveSelf());
    engine::UiTestDriver::Release();
    Bar().SwitchTab(-1);
    StepSeconds(0.3);
    ASSERT_EQ(Bar().tabIndex(), 0);
    ASSERT_TRUE(engine::UiTestDriver::Drag(ButtonName("Act2"), {-200, 0}, 4));
    EXPECT_EQ(Bar().tabIndex(), 1);
    EXPECT_TRUE(played_.empty());
}

// The drag and release logs of a button's swipe.
TEST_F(CharacterAnimationBarTest, ASwipeLogsItsSteps) {
    BuildBar(7);
    Bar().ReloadAnimUI({}, false);
    Bar().ShowAnimBar();
    StepSeconds(0.2);
    const engine::Vector2 centre = *engine::UiTestDriver::ScreenCenterOf(ButtonName("Emo1"));
    const engine::Vector2 from(std::round(centre.x), std::round(centre.y));
    log_->Clear();
    engine::UiTestDriver::Press(from);
    engine::UiTestDriver::Move(from + engine::Vector2(-40, 0));
    engine::UiTestDriver::Move(from + engine::Vector2(-100, 0));
    engine::UiTestDriver::Move(from + engine::Vector2(-160, 0));
    engine::UiTestDriver::Release();
    const std::vector<std::string> expected = {
        "drag", "check point",      "drag", "Check switch tab", "Swiwct tab 60", "next tab",
        "drag", "Check switch tab", "drop"};
    EXPECT_EQ(Lines(engine::LogLevel::Info), expected);
    EXPECT_EQ(Bar().tabIndex(), 1);
}

}  // namespace
