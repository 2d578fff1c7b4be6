/*
 * Drives Animator components by hand with Advance and checks the current state, its normalized
 * time and the exact order of behaviour callbacks. Requests such as Play, CrossFade and SetTrigger
 * are only stored; the next Advance carries them out, and Advance(0) does so without moving time.
 * Recording behaviours write each enter, update and exit with its time to one shared list, which
 * tests empty between steps. The last test lets the engine's frame loop do the advancing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnimatorTestSupport.h"
#include "platform/media/Media.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

using Calls = std::vector<std::string>;

class AnimatorTest : public RecordingBehaviourTest {
  protected:
    void SetUp() override {
        RecordingBehaviourTest::SetUp();
        // The call list is reached through a static function and outlives a test, so entries left
        // by an earlier one must be dropped first.
        RecordingBehaviour::Calls().clear();
        std::string error;
        controller_ = AnimatorController::FromJson(CharacterControllerJson(), error);
        ASSERT_TRUE(controller_) << error;
        animator_ = MakeAnimator("Hero");
    }

    Animator* MakeAnimator(const std::string& name) {
        Animator* animator = Make(name)->AddComponent<Animator>();
        // The animator gets a plain pointer while the fixture keeps ownership. Several animators
        // may run from the same controller.
        animator->SetController(controller_.get());
        return animator;
    }
    // Returns the recorded calls and empties the list, so a check sees just what happened since
    // the previous Take.
    static Calls Take() {
        Calls calls = RecordingBehaviour::Calls();
        RecordingBehaviour::Calls().clear();
        return calls;
    }
    std::string Current(const Animator* a = nullptr) const {
        return (a ? a : animator_)->GetCurrentAnimatorStateInfo(0).name;
    }
    // The time is in lengths of the state, not in seconds: 0.5 s into a 2 s clip reads 0.25, and a
    // looping state goes past 1.
    float NormTime(const Animator* a = nullptr) const {
        return (a ? a : animator_)->GetCurrentAnimatorStateInfo(0).normalizedTime;
    }

    std::unique_ptr<AnimatorController> controller_;
    Animator* animator_ = nullptr;
};

TEST_F(AnimatorTest, PlaySwitchesAtTheNextUpdate) {
    struct Case {
        const char* label;
        const char* state;
        int layer;
        float time;
        const char* expectState;
        float expectTime;
        Calls expectCalls;
        const char* expectLog;
    };
    // The recorded calls tell a restart from a continuation. Playing idle again without a time
    // gives an update at 0.30, while giving it time 0 produces an exit and a new enter. A refused
    // request leaves the same trace as the plain continuation.
    const Case cases[] = {
        {"another state starts at 0",
         "walk",
         -1,
         Animator::kNoTime,
         "walk",
         0.0f,
         {"Exit idle 0.30", "Enter walk 0.00"},
         nullptr},
        {"another state at a time",
         "walk",
         0,
         0.5f,
         "walk",
         0.5f,
         {"Exit idle 0.30", "Enter walk 0.50"},
         nullptr},
        {"the playing state without a time goes on",
         "idle",
         -1,
         Animator::kNoTime,
         "idle",
         0.3f,
         {"Update idle 0.30"},
         nullptr},
        {"the playing state at a time restarts",
         "idle",
         0,
         0.0f,
         "idle",
         0.0f,
         {"Exit idle 0.30", "Enter idle 0.00"},
         nullptr},
        {"an unknown state changes nothing",
         "run",
         -1,
         Animator::kNoTime,
         "idle",
         0.3f,
         {"Update idle 0.30"},
         "Animator.Play: state \"run\" could not be found (Animator on 'case')"},
        {"a bad layer changes nothing",
         "walk",
         3,
         Animator::kNoTime,
         "idle",
         0.3f,
         {"Update idle 0.30"},
         "Animator.Play: layer 3 does not exist (Animator on 'case')"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Animator* a = MakeAnimator("case");
        // The first update only enters idle, at time 0; the second brings it to 0.30 of its 1 s.
        // Clearing the calls and the log afterwards keeps this preparation out of the checks.
        a->Advance(0);
        a->Advance(0.3f);
        Take();
        log_->Clear();
        a->Play(c.state, c.layer, c.time);
        EXPECT_EQ(Current(a), "idle") << "a request waits for the next update";
        a->Advance(0);
        EXPECT_EQ(Current(a), c.expectState);
        EXPECT_NEAR(NormTime(a), c.expectTime, 1e-5);
        EXPECT_EQ(Take(), c.expectCalls);
        if (c.expectLog)
            EXPECT_TRUE(log_->Contains(c.expectLog)) << c.expectLog;
        else
            EXPECT_EQ(log_->Entries().size(), 0u);
    }
}

TEST_F(AnimatorTest, PlayBeforeTheFirstUpdateSkipsTheDefaultState) {
    // The request is already there when the first update looks for a state to start, so idle gets
    // neither an enter nor an exit call.
    animator_->Play("walk", 0, 0.25f);
    animator_->Advance(0);
    EXPECT_EQ(Current(), "walk");
    EXPECT_EQ(Take(), (Calls{"Enter walk 0.25"}));
}

TEST_F(AnimatorTest, CrossFadeEntersAtOnceAndExitsTheSourceWhenTheFadeEnds) {
    animator_->Advance(0);
    Take();
    // The fade length is a fraction of the source state, while each state's own time follows its
    // own clip. The target is entered in the update that starts the fade but gets its first update
    // call one Advance later.
    animator_->CrossFade("walk", 0.5f);  // 0.5 of idle's 1 s
    animator_->Advance(0);
    EXPECT_TRUE(animator_->IsInTransition(0));
    EXPECT_EQ(Current(), "idle");
    EXPECT_EQ(animator_->GetNextAnimatorStateInfo(0).name, "walk");
    EXPECT_EQ(Take(), (Calls{"Enter walk 0.00", "Update idle 0.00"}));

    // After 0.2 s idle is at 0.20 of 1 s and walk at 0.10 of 2 s. The fade has done 0.2 of 0.5 s,
    // which is 0.4, so the clips weigh 0.6 and 0.4.
    animator_->Advance(0.2f);
    EXPECT_EQ(Take(), (Calls{"Update idle 0.20", "Update walk 0.10"}));
    auto clips = animator_->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip.name, "idle");
    EXPECT_NEAR(clips[0].weight, 0.6f, 1e-5);
    EXPECT_NEAR(animator_->GetNextAnimatorClipInfo(0).at(0).weight, 0.4f, 1e-5);

    animator_->Advance(0.3f);
    EXPECT_FALSE(animator_->IsInTransition(0));
    EXPECT_EQ(Current(), "walk");
    EXPECT_NEAR(NormTime(), 0.25f, 1e-5);  // 0.5 s into walk's 2 s
    EXPECT_EQ(animator_->GetNextAnimatorStateInfo(0).name, "");
    EXPECT_EQ(Take(), (Calls{"Exit idle 0.50", "Update walk 0.25"}));
}

TEST_F(AnimatorTest, CrossFadeEdgeCases) {
    animator_->Advance(0);
    animator_->CrossFade("idle", 0.5f);  // the playing state: nothing
    animator_->Advance(0.1f);
    EXPECT_FALSE(animator_->IsInTransition(0));

    animator_->CrossFade("walk", 0.5f);
    animator_->Advance(0);
    Take();
    // Only two states can blend at a time. The unfinished fade is closed first: idle exits, walk
    // becomes the current state, and the new fade to jump starts from there.
    animator_->CrossFade("jump", 0.5f);  // a new fade completes the running one first
    animator_->Advance(0);
    EXPECT_EQ(Current(), "walk");
    EXPECT_EQ(animator_->GetNextAnimatorStateInfo(0).name, "jump");
    EXPECT_EQ(Take(), (Calls{"Exit idle 0.10", "Enter jump 0.00", "Update walk 0.00"}));

    // Both sides of the running fade were entered, so both must get an exit call before wave is
    // entered.
    animator_->CrossFade("wave", 0);  // no duration: an instant switch
    animator_->Advance(0);
    EXPECT_EQ(Current(), "wave");
    EXPECT_FALSE(animator_->IsInTransition(0));
    EXPECT_EQ(Take(), (Calls{"Exit walk 0.00", "Exit jump 0.00", "Enter wave 0.00"}));
}

TEST_F(AnimatorTest, ALoopingStateKeepsCountingPastOne) {
    animator_->Advance(0);
    animator_->Advance(0.6f);
    animator_->Advance(0.6f);
    const AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(0);
    // A state answers to its bare name and to the name prefixed with its layer.
    EXPECT_TRUE(info.IsName("idle"));
    EXPECT_TRUE(info.IsName("Base Layer.idle"));
    EXPECT_TRUE(info.loop);
    EXPECT_NEAR(info.normalizedTime, 1.2f, 1e-5);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    // The second loop neither exits nor re-enters the state.
    EXPECT_EQ(Take(), (Calls{"Enter idle 0.00", "Update idle 0.60", "Update idle 1.20"}));
}

TEST_F(AnimatorTest, TriggersFireTransitionsAndAreConsumed) {
    animator_->Advance(0);
    Take();
    animator_->SetTrigger("Jump");
    // Time moves before the transition is taken, so idle exits at 0.10. Jump starts at 0.00 and
    // gets no share of this update's time.
    animator_->Advance(0.1f);
    EXPECT_EQ(Current(), "jump");
    EXPECT_FALSE(animator_->GetBool("Jump")) << "the transition consumed the trigger";
    EXPECT_EQ(Take(), (Calls{"Exit idle 0.10", "Enter jump 0.00"}));

    // jump leaves by exit time 1, fading over 0.2 of its 0.5 s.
    animator_->Advance(0.25f);
    EXPECT_EQ(Current(), "jump");
    // Jump lasts 0.5 s, so 0.25 s plus 0.3 s is 1.10, past the exit time of 1, and the fade begins
    // with idle entered at 0.00. The next 0.1 s is the whole fade (0.2 of 0.5 s), which takes jump
    // to 1.30 and idle to 0.10. The part of jump beyond its exit time is not handed on to idle.
    animator_->Advance(0.3f);
    EXPECT_TRUE(animator_->IsInTransition(0));
    EXPECT_FALSE(animator_->GetCurrentAnimatorStateInfo(0).loop);
    animator_->Advance(0.1f);
    EXPECT_EQ(Current(), "idle");
    EXPECT_EQ(Take(), (Calls{"Update jump 0.50", "Enter idle 0.00", "Update jump 1.10",
                             "Exit jump 1.30", "Update idle 0.10"}));

    // A trigger no transition can take stays set until reset.
    animator_->SetTrigger("Jump");
    animator_->ResetTrigger("Jump");
    animator_->Advance(0.1f);
    EXPECT_EQ(Current(), "idle");
}

TEST_F(AnimatorTest, BoolConditionsDriveTransitionsBothWays) {
    animator_->Advance(0);
    animator_->SetBool("Walk", true);
    animator_->Advance(0.1f);
    EXPECT_TRUE(animator_->IsInTransition(0));
    animator_->Advance(0.25f);
    EXPECT_EQ(Current(), "walk");
    animator_->SetBool("Walk", false);
    // The way back has no fade to wait for: one update ends in idle with no transition running,
    // whereas the way out needed a second one.
    animator_->Advance(0.1f);
    EXPECT_EQ(Current(), "idle");
    EXPECT_FALSE(animator_->IsInTransition(0));
}

// Conditions find their parameters once, when a controller binds: a controller whose
// parameters come in another order, swapped in, and a parameter and transition added to the
// bound controller, must each drive the transitions by name.
TEST_F(AnimatorTest, ConditionsFollowTheirParametersByNameAfterASwapOrAnEdit) {
    nlohmann::json reversed = CharacterControllerJson();
    auto& params = reversed["parameters"];
    // Same names at other positions. A condition that kept the position from the first controller
    // would now read a different parameter and the transitions below would not fire.
    std::reverse(params.begin(), params.end());
    std::string error;
    auto other = AnimatorController::FromJson(reversed, error);
    ASSERT_TRUE(other) << error;
    animator_->SetController(other.get());
    animator_->Advance(0);
    animator_->SetBool("Walk", true);
    animator_->Advance(0.1f);
    animator_->Advance(0.25f);
    EXPECT_EQ(Current(), "walk");
    animator_->SetTrigger("Jump");
    animator_->Advance(0.1f);
    EXPECT_EQ(Current(), "jump");

    animator_->SetController(controller_.get());
    animator_->Advance(0);
    ASSERT_TRUE(controller_->AddParameter({"Sit", AnimatorParameterType::Trigger}));
    AnimatorStateDef sit;
    sit.name = "sit";
    // AddState returns the index of the new state, which the transition needs as its target; a
    // negative value means it was refused.
    const int sitState = controller_->AddState(0, sit);
    ASSERT_GE(sitState, 0);
    AnimatorTransitionDef toSit;
    // State 0 is idle, the state that is current once the edited controller has been bound again.
    // The edit changes the fixture's controller in place, but SetUp parses a new one for each
    // test.
    toSit.from = 0;
    toSit.to = sitState;
    toSit.duration = 0;
    toSit.conditions.push_back({"Sit", AnimatorConditionMode::If});
    ASSERT_TRUE(controller_->AddTransition(0, toSit));
    animator_->Advance(0);  // the edited controller binds afresh: idle enters again
    animator_->SetTrigger("Sit");
    animator_->Advance(0.1f);
    EXPECT_EQ(Current(), "sit");
    EXPECT_FALSE(animator_->GetBool("Sit")) << "the transition consumed the trigger";
}

TEST_F(AnimatorTest, ExitTimeOfALoopingStateIsCheckedOncePerLoop) {
    animator_->Advance(0);
    animator_->Advance(0.6f);  // passes 0.5 while Wave is false
    animator_->SetBool("Wave", true);
    // An exit time counts only in the update that passes it. Moving from 0.6 to 0.8 does not cross
    // 0.5, so Wave comes too late for this loop, while moving from 1.4 to 1.6 crosses 1.5 in the
    // next one.
    animator_->Advance(0.2f);
    EXPECT_EQ(Current(), "idle") << "0.8: the exit time of this loop has passed";
    animator_->Advance(0.6f);
    EXPECT_EQ(Current(), "idle") << "1.4";
    animator_->Advance(0.2f);
    EXPECT_EQ(Current(), "wave") << "1.6 passes 1.5";
}

TEST_F(AnimatorTest, ParametersAndTheirMisuse) {
    EXPECT_EQ(animator_->GetInteger("Mode"), 2);
    EXPECT_FLOAT_EQ(animator_->GetFloat("Blend"), 0.5f);
    animator_->SetInteger("Mode", 7);
    animator_->SetFloat("Blend", 0.25f);
    EXPECT_EQ(animator_->GetInteger("Mode"), 7);
    EXPECT_FLOAT_EQ(animator_->GetFloat("Blend"), 0.25f);
    log_->Clear();
    // An unknown name and a parameter of the wrong type are each logged and change nothing. Names
    // are case-sensitive, and writing a number to a Bool does not convert it: Walk stays false.
    animator_->SetBool("bool", true);
    animator_->SetInteger("Walk", 1);
    EXPECT_EQ(log_->Texts(),
              (std::vector<std::string>{
                  "Animator.SetBool: parameter \"bool\" does not exist (Animator on 'Hero')",
                  "Animator.SetInteger: parameter \"Walk\" is not a number (Animator on 'Hero')"}));
    EXPECT_FALSE(animator_->GetBool("Walk"));
}

TEST_F(AnimatorTest, ClipsAndClipInfo) {
    std::vector<std::string> names;
    for (const AnimationClip& clip : animator_->RuntimeAnimatorController()->AnimationClips())
        names.push_back(clip.name);
    EXPECT_EQ(names, (std::vector<std::string>{"idle", "walk", "jump"}));
    animator_->Play("walk");
    animator_->Advance(0);
    auto clips = animator_->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip.name, "walk");
    EXPECT_FLOAT_EQ(clips[0].clip.length, 2.0f);
    EXPECT_FLOAT_EQ(clips[0].clip.frameRate, 24.0f);
    EXPECT_FLOAT_EQ(animator_->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    // Asking for a layer that does not exist gives an empty list.
    EXPECT_TRUE(animator_->GetCurrentAnimatorClipInfo(5).empty());
}

// The clip is written inside the state rather than in a "clips" list, and it still shows up among
// the controller's clips. The label "B" appears as "[B]" in the recorded calls, which tells this
// behaviour's entries from those of the main controller.
nlohmann::json SittingControllerJson() {
    return {{"name", "Sitting"},
            {"parameters", {{{"name", "Sit"}, {"type", "Bool"}, {"default", true}}}},
            {"layers",
             {{{"states",
                {{{"name", "sit"},
                  {"clip", {{"name", "sit"}, {"length", 3}}},
                  {"behaviours",
                   {{{"type", "RecordingBehaviour"}, {"fields", {{"label", "B"}}}}}}}}}}}}};
}

TEST_F(AnimatorTest, SwappingTheControllerRebindsWithoutExitCalls) {
    std::string error;
    auto sitting = AnimatorController::FromJson(SittingControllerJson(), error);
    ASSERT_TRUE(sitting) << error;
    animator_->Advance(0);
    // Walk is set so that a value carried over from before the swap would be visible when the
    // first controller returns.
    animator_->SetBool("Walk", true);
    Take();

    animator_->SetController(sitting.get());
    EXPECT_EQ(animator_->RuntimeAnimatorController()->AnimationClips().at(0).name, "sit");
    // The new parameters can be read right after SetController; the new state is entered only by
    // the next Advance. Idle gets no exit call in between.
    EXPECT_TRUE(animator_->GetBool("Sit"));
    EXPECT_FALSE(animator_->HasParameter("Walk"));
    animator_->Advance(0);
    EXPECT_EQ(Current(), "sit");
    EXPECT_EQ(Take(), (Calls{"Enter sit 0.00 [B]"}));

    animator_->SetController(controller_.get());
    EXPECT_FALSE(animator_->GetBool("Walk")) << "parameters start from their defaults";
    // A cross-fade needs a source state. None has started since the swap, so walk is entered
    // directly.
    animator_->CrossFade("walk", 0.5f);
    animator_->Advance(0);
    EXPECT_EQ(Take(), (Calls{"Enter walk 0.00"}))
        << "a request made before the new default state started replaces it, with no fade";
    EXPECT_FALSE(animator_->IsInTransition(0));
}

// Behaviours are created from a type name in the JSON, so the test cannot hand one a pointer and
// passes the target through this global. It must be set before the update that enters the state.
AnimatorController* gSwapTarget = nullptr;

class SwapOnEnter : public StateBehaviour {
  public:
    void OnStateBegin(Animator& animator, const AnimatorStateInfo&, int) override {
        // The swap asked for here waits until the running update is over, so the controller is not
        // replaced while its own callback is still on the stack.
        animator.SetController(gSwapTarget);
        animator.Advance(0);  // refused: already updating
    }
};

class Thrower : public StateBehaviour {
  public:
    void OnStateFrame(Animator&, const AnimatorStateInfo&, int) override {
        throw std::runtime_error("boom");
    }
};

TEST_F(AnimatorTest, ABehaviourMaySwapTheControllerOfItsOwnAnimator) {
    // The type must be registered before FromJson, which refuses behaviour types it does not know.
    StateBehaviour::Register<SwapOnEnter>("SwapOnEnter");
    std::string error;
    auto sitting = AnimatorController::FromJson(SittingControllerJson(), error);
    ASSERT_TRUE(sitting) << error;
    gSwapTarget = sitting.get();
    auto swapping = AnimatorController::FromJson(
        {{"layers",
          {{{"states", {{{"name", "a"}, {"behaviours", {{{"type", "SwapOnEnter"}}}}}}}}}}},
        error);
    ASSERT_TRUE(swapping) << error;

    animator_->SetController(swapping.get());
    animator_->Advance(0);  // enters "a", whose behaviour swaps to sitting once the update ends
    EXPECT_EQ(animator_->RuntimeAnimatorController().Get(), sitting.get());
    EXPECT_TRUE(log_->Contains(
        "Animator.Advance: called from inside a state behaviour; ignored (Animator on 'Hero')"));
    // The first update ended with the new controller bound but no state started; this one enters
    // "sit".
    animator_->Advance(0);
    EXPECT_EQ(Current(), "sit");
}

TEST_F(AnimatorTest, AFaultyBehaviourIsLoggedAndTheAnimatorGoesOn) {
    StateBehaviour::Register<Thrower>("Thrower");
    std::string error;
    auto faulty = AnimatorController::FromJson(
        {{"layers", {{{"states", {{{"name", "a"}, {"behaviours", {{{"type", "Thrower"}}}}}}}}}}},
        error);
    ASSERT_TRUE(faulty) << error;
    animator_->SetController(faulty.get());
    animator_->Advance(0);
    // Entering a state does not call OnStateFrame, so the exception comes from this update. It is
    // logged with the owner's name, and the state's time still moves on to 0.5.
    animator_->Advance(0.5f);
    EXPECT_TRUE(log_->Contains("Exception in OnStateFrame of Animator on 'Hero': boom"));
    EXPECT_NEAR(NormTime(), 0.5f, 1e-5) << "a state without a clip times as 1 s";
}

TEST_F(AnimatorTest, BehaviourInstancesArePerAnimator) {
    Animator* other = MakeAnimator("Other");
    animator_->Advance(0);
    other->Advance(0);
    // Both animators share one controller, so a behaviour stored in the controller itself would be
    // the same object for both and mix their data.
    auto* mine = animator_->GetBehaviour<RecordingBehaviour>();
    auto* theirs = other->GetBehaviour<RecordingBehaviour>();
    ASSERT_NE(mine, nullptr);
    EXPECT_NE(mine, theirs);
}

// Asks for jump during the third frame's update and records the state seen in the late frame. If
// animators advanced before OnFrame or after OnLateFrame, the late frame of frame 3 would still
// see idle.
class PlaysInUpdate : public Component {
  public:
    Animator* animator = nullptr;
    std::string seenInLateFrame;
    void OnFrame() override {
        if (Time::FrameCount() == 3)
            animator->Play("jump");
    }
    void OnLateFrame() override { seenInLateFrame = animator->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(AnimatorTest, TheEngineAdvancesAnimatorsAfterUpdateAndBeforeLateFrame) {
    auto* probe = animator_->GetSceneObject().AddComponent<PlaysInUpdate>();
    // Must be set before the first Step, because OnLateFrame reads through this pointer in every
    // frame.
    probe->animator = animator_;
    Step(3);
    EXPECT_EQ(probe->seenInLateFrame, "jump");
    Step(6);  // the first frame entered idle; jump entered in frame 3; 6 frames advance it
    EXPECT_EQ(Current(), "jump");
    // Jump was entered at 0 in frame 3, so just the six later frames count, divided by its 0.5 s
    // length.
    EXPECT_NEAR(NormTime(), 6 * kFrame / 0.5f, 1e-4);

    const float before = NormTime();
    animator_->SetEnabled(false);
    Step(6);
    EXPECT_FLOAT_EQ(NormTime(), before) << "a disabled animator does not advance";
    animator_->SetEnabled(true);
    // The default state can be read at once after enabling, but its enter call is made by the next
    // frame.
    EXPECT_EQ(Current(), "idle") << "re-enabling rebinds to the default state";
    EXPECT_FLOAT_EQ(NormTime(), 0.0f);
    Take();
    Step(1);
    EXPECT_EQ(Take(), (Calls{"Enter idle 0.00"}));
}

}  // namespace
}  // namespace engine::testing
