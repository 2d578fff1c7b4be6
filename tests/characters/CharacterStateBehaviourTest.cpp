// The state behaviours of the character controllers: the frame rule, the faces on frames (again
// in each loop only when looping), the held item's offset reports, and the kinds raised on entry
// and exit in list order, each naming the animator that runs the state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterLookTest.h"
#include "characters/character/CharacterStateBehaviours.h"

namespace characters_testing {
namespace {

using Kind = CharacterOnStateEventType;

// Fixture that builds an animator from JSON text, steps it by hand with Play and Advance, and
// compares the events gathered in recorder_ with the expected ones. The events pass through the
// static CharacterOnStateEvent::e, so SetUp resets it for each test.
class CharacterStateBehaviourTest : public CharacterTest {
  protected:
    /// An animator whose "act" state (1 s at 30 frames, looping) carries behaviours; "rest" (no
    /// clip) is the default and carries restBehaviours.
    engine::Animator& Animator(const std::string& behaviours,
                               const std::string& restBehaviours = "[]") {
        // Both arguments are spliced in unquoted, so each must be the text of a complete JSON
        // array; "[]" gives a state without behaviours. At 1 s and 30 frames, a step of 0.1 s
        // moves "act" by 3 frames, which is how the tests pick their times.
        const std::string text = R"({"name": "Test", "clips": [
            {"name": "act", "length": 1, "frameRate": 30, "loop": true}],
          "layers": [{"defaultState": "rest", "states": [
            {"name": "rest", "behaviours": )" +
                                 restBehaviours + R"(},
            {"name": "act", "clip": "act", "behaviours": )" +
                                 behaviours + "}]}]}";
        std::string error;
        auto controller = engine::AnimatorController::FromJson(nlohmann::json::parse(text), error);
        EXPECT_TRUE(controller) << error;
        // SetController takes a raw pointer, so the fixture keeps the controller. Holding it
        // through unique_ptr means a second call, which may grow the vector, does not move the
        // first controller.
        controllers_.push_back(std::move(controller));
        engine::SceneObject* object = Make("Animated");
        auto animator = object->AddComponent<engine::Animator>();
        animator->SetController(controllers_.back().get());
        animator->Advance(0);
        return *animator;
    }
    /// "kind:animName:emotion" of each report, with "*" when it names animator.
    std::vector<std::string> Reports(const engine::Animator& animator) {
        // An empty animName leaves two colons side by side, as in "UnequipItem::None*". The star
        // compares addresses, so a report from another animator with the same state names would
        // not match.
        std::vector<std::string> out;
        for (const CharacterOnStateEvent& e : recorder_->got)
            out.push_back(std::string(engine::EnumText(e.EventType)) + ":" + e.animName + ":" +
                          engine::EnumText(e.emotionType) +
                          (e.animator.Get() == &animator ? "*" : ""));
        return out;
    }
    void SetUp() override {
        CharacterTest::SetUp();
        // The static event keeps its field values between raises, so a clip name set by one test
        // would otherwise show up in the reports of the next.
        CharacterOnStateEvent::e = {};
        recorder_ = std::make_unique<Recorder<CharacterOnStateEvent>>();
    }
    void TearDown() override {
        // Released before the base teardown, the reverse of the order in SetUp.
        recorder_.reset();
        CharacterTest::TearDown();
    }

    std::unique_ptr<Recorder<CharacterOnStateEvent>> recorder_;
    std::vector<CharacterOnStateEvent>& got() { return recorder_->got; }
    // Outlives TearDown, since members go when the fixture object is destroyed; the animators hold
    // raw pointers to these.
    std::vector<std::unique_ptr<engine::AnimatorController>> controllers_;
};

TEST_F(CharacterStateBehaviourTest, TheFrameComesFromTheFractionOfTheNormalisedTime) {
    engine::Animator& animator = Animator("[]");
    animator.Play("act");
    animator.Advance(0);
    struct Case {
        float normalized;
        int frame;
    };
    // Whole plays are dropped and the rest is scaled by the 30 frames and rounded down: 1.2 leaves
    // 0.2, which is frame 6, and 0.999 gives 29.97, which is frame 29.
    for (const Case& c :
         {Case{0, 0}, Case{0.5f, 15}, Case{0.999f, 29}, Case{1.2f, 6}, Case{3.5f, 15}}) {
        engine::AnimatorStateInfo info;
        // Only the time is filled in; the clip comes from the state the animator is in, which is
        // why the same call gives no frame once "rest" is playing.
        info.normalizedTime = c.normalized;
        EXPECT_EQ(CharacterStateFrameOf(animator, info, 0), c.frame) << c.normalized;
    }
    animator.Play("rest");  // no clip: no frame
    animator.Advance(0);
    EXPECT_EQ(CharacterStateFrameOf(animator, engine::AnimatorStateInfo{}, 0), std::nullopt);
}

// The entry for frame 12 stands before the one for frame 6, so a single step that passes both
// tells list order from frame order.
TEST_F(CharacterStateBehaviourTest, FrameEntriesFireOncePerEntryInListOrder) {
    engine::Animator& animator = Animator(R"([{"type": "CharacterStateFrame", "fields": {
        "_actionOnFrames": [{"targetFrame": 12, "eventType": "UnequipItem"},
                            {"targetFrame": 6, "eventType": "EatAndDrink"}]}}])");
    animator.Play("act");
    animator.Advance(0);
    animator.Advance(0.1f);  // frame 3
    EXPECT_TRUE(got().empty());
    animator.Advance(0.4f);  // frame 15: both, in list order
    EXPECT_EQ(Reports(animator),
              (std::vector<std::string>{"UnequipItem::None*", "EatAndDrink::None*"}));
    // Now 1.5 s in, at frame 15 of the second play, with both target frames passed again.
    animator.Advance(1.0f);  // the next loop does not re-arm them
    EXPECT_EQ(got().size(), 2u);
    // Leaving the state and entering it again re-arms the entries, so the one at frame 6 can fire
    // a second time.
    animator.Play("rest");
    animator.Advance(0);
    animator.Play("act");
    animator.Advance(0);
    animator.Advance(0.3f);  // frame 9: only the entry at 6
    EXPECT_EQ(Reports(animator).back(), "EatAndDrink::None*");
    EXPECT_EQ(got().size(), 3u);
}

TEST_F(CharacterStateBehaviourTest, FacesFireAgainInEachLoopOnlyWhenLooping) {
    // Each round builds its own animator and controller. The list is cleared first, and the star
    // in the reports shows that they come from the animator of this round.
    for (const bool looping : {true, false}) {
        got().clear();
        engine::Animator& animator =
            Animator(std::string(R"([{"type": "CharacterStateEmotion", "fields": {
            "enableLooping": )") +
                     (looping ? "true" : "false") +
                     R"(, "_emotionOnFrames": [{"targetFrame": 3, "emotionType": "Emo2"},
                                           {"targetFrame": 15, "emotionType": "Emo5"}]}}])");
        animator.Play("act");
        animator.Advance(0);
        // The last step ends at 0.6 of the third play, frame 18, one step past the face at 15.
        // Looping therefore gives three plays of two faces, six reports, and otherwise just the
        // first two.
        for (int i = 0; i < 26; ++i)  // 2.6 plays in steps of 0.1 s
            animator.Advance(0.1f);
        std::vector<std::string> expected = {"SwicthEmotion::Emo2*", "SwicthEmotion::Emo5*"};
        if (looping)
            expected.insert(expected.end(), {"SwicthEmotion::Emo2*", "SwicthEmotion::Emo5*",
                                             "SwicthEmotion::Emo2*", "SwicthEmotion::Emo5*"});
        EXPECT_EQ(Reports(animator), expected) << looping;
    }
}

TEST_F(CharacterStateBehaviourTest, AnOffsetStartingAtFrameZeroRaisesOncePerEntry) {
    engine::Animator& animator = Animator(R"([{"type": "CharacterStateUpdateItemOffset",
        "fields": {"animName": "Drink", "startAction": {"targetFrame": 0},
                   "endAction": {"targetFrame": 20}}}])");
    // The second round expects the same reports as the first, which shows that both the start and
    // the end entry are armed again on re-entry.
    for (int entry = 0; entry < 2; ++entry) {
        got().clear();
        animator.Play("act");
        animator.Advance(0);
        // A target of frame 0 is already reached on entry, so the start report is due before any
        // clip time has passed.
        EXPECT_EQ(Reports(animator),
                  std::vector<std::string>{"StartUpdateTranformOffset:Drink:None*"});
        // Stops at 0.9 s, past the end entry at 20 but short of the loop at 30, with the start
        // report still there just once.
        for (int i = 0; i < 9; ++i)
            animator.Advance(0.1f);  // frame 27: the end entry once
        EXPECT_EQ(Reports(animator),
                  (std::vector<std::string>{"StartUpdateTranformOffset:Drink:None*",
                                            "ReturnUpdateTranformOffset:Drink:None*"}));
        auto* behaviour = animator.GetBehaviour<CharacterStateUpdateItemOffset>();
        ASSERT_NE(behaviour, nullptr);
        EXPECT_EQ(behaviour->totalFrameCount, 0);  // no clip of the controller is named "Drink"
        animator.Play("rest");
        animator.Advance(0);
    }
}

TEST_F(CharacterStateBehaviourTest, EntryAndExitRaiseTheirKindsInListOrder) {
    engine::Animator& animator = Animator(
        R"([{"type": "CharacterStateEnter", "fields": {"eventTypes": ["UnequipItem", "EatAndDrink"]}},
            {"type": "CharacterStateExit", "fields": {"eventTypes": ["ReturnUpdateTranformOffset",
                                                                     "UnequipItem"]}},
            {"type": "CharacterStateUnequipItem", "fields": {"itemType": "Hat"}},
            {"type": "CharacterStateStartPlaySFX", "fields": {"_audioClip": "Vui"}}])");
    // The raises below leave animName alone, so all six reports carry "Eat".
    CharacterOnStateEvent::e.animName = "Eat";  // an earlier raise's clip name stays
    animator.Play("act");
    animator.Advance(0);
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Animation clip đang chạy: act"));
    animator.Play("rest");
    animator.Advance(0);
    // The first three come from entry: the two kinds of CharacterStateEnter, then the sound. The
    // last three come from exit: the two kinds of CharacterStateExit, then
    // CharacterStateUnequipItem. Behaviours that act at the other end of the state are passed over
    // without disturbing the order.
    EXPECT_EQ(Reports(animator),
              (std::vector<std::string>{"UnequipItem:Eat:None*", "EatAndDrink:Eat:None*",
                                        "PlaySFX:Eat:None*", "ReturnUpdateTranformOffset:Eat:None*",
                                        "UnequipItem:Eat:None*", "UnequipItem:Eat:None*"}));
    // The last report is the one from CharacterStateUnequipItem, so it carries the configured Hat;
    // index 2 is the PlaySFX report with its clip.
    EXPECT_EQ(got().back().itemType, CustomType::Hat);
    EXPECT_EQ(got()[2].clipType, Tessik::AudioClipType::Vui);
}

TEST_F(CharacterStateBehaviourTest, AfterEatingPicksAFaceOfItsListOnExit) {
    // A list of one face makes the pick predictable. Half a second of play must raise nothing, as
    // the face belongs to the exit.
    engine::Animator& animator = Animator(R"([{"type": "CharacterStateAfterEating",
        "fields": {"emotionTypes": ["AfterEating2"]}}])");
    animator.Play("act");
    animator.Advance(0);
    animator.Advance(0.5f);
    EXPECT_TRUE(got().empty());
    animator.Play("rest");
    animator.Advance(0);
    EXPECT_EQ(Reports(animator),
              std::vector<std::string>{"SwitchEmotionAfterEating::AfterEating2*"});
}

}  // namespace
}  // namespace characters_testing
