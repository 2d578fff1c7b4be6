// The character animation system: the bar's clips of the selected posture, clips played on the
// selected character (an emotion clip stands a seated character up first), posture controllers,
// and the state reports routed to the character whose animator raised them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CharacterAnimTest.h"

namespace characters_testing {
namespace {

// Each test builds its own scene, drives the animation system through static events or direct
// calls, and reads the outcome back from the bar, the animators, the scene and the log. The
// helpers look objects up by name on each call, so they keep no pointer from one scene to the
// next.
class CharacterAnimationSystemTest : public CharacterAnimTest {
  protected:
    // Copies the names in the bar's own order, so a comparison checks the order of the clips as
    // well as their presence.
    static std::vector<std::string> BarClips() {
        std::vector<std::string> out;
        for (const auto& clip : Bar().ClipInfor())
            out.push_back(clip->clipName);
        return out;
    }
    static bool SwitchInteractable() {
        return Require("SwitchButton")->GetComponent<engine::Button>()->Interactable();
    }
    // An empty name sends a null animator, which stands for a report without a source; other names
    // are resolved to that object's animator.
    static void Raise(CharacterOnStateEventType kind, const std::string& animator) {
        CharacterOnStateEvent::OnEvent(kind, animator.empty() ? nullptr : &AnimatorOf(animator));
    }
};

TEST_F(CharacterAnimationSystemTest, TheBarGetsTheClipsOfTheGroupsThatThePostureHas) {
    BuildAnimated({});
    struct Case {
        const char* what;
        // Being a set, the groups reach the system in ascending order without repeats, so a
        // duplicate clip can only come from two groups offering it.
        std::set<int> groups;
        MainAnimType posture;
        bool hideEmoBar;
        // False in one case only: no clips were found and the emotion list is hidden too. With
        // either of them present the bar stays on.
        bool enabled;
        std::vector<std::string> clips;
    };
    // Group 1 alone shows the posture filter: standing it gives Wave and Dance, sitting only Sit.
    // Adding group 2 while standing appends Eat and must not repeat or move the clips already
    // listed.
    const Case cases[] = {
        {"a clip only in another posture",
         {1},
         MainAnimType::Stand,
         false,
         true,
         {"Wave", "Dance"}},
        {"sitting", {1}, MainAnimType::Sit, false, true, {"Sit"}},
        {"duplicates keep their first place",
         {1, 2},
         MainAnimType::Stand,
         false,
         true,
         {"Wave", "Dance", "Eat"}},
        {"a missing group", {9}, MainAnimType::Stand, false, true, {}},
        {"nothing with the emotion list hidden", {9}, MainAnimType::Down, true, false, {}},
        {"clips with the emotion list hidden", {2}, MainAnimType::Sit, true, true, {"Eat"}},
    };
    for (const Case& c : cases) {
        // The bar is switched on and emptied first, so neither the clips nor the disabled state of
        // the previous case can satisfy the next one.
        Bar().EnableAnimBar();
        Bar().ReloadAnimUI({}, false);
        System().ReloadAnimUI(c.groups, c.posture, c.hideEmoBar);
        EXPECT_EQ(Bar().enabled(), c.enabled) << c.what;
        if (c.enabled) {
            EXPECT_EQ(BarClips(), c.clips) << c.what;
            // The switch works only while the action list has clips and may be left.
            EXPECT_EQ(SwitchInteractable(), !c.hideEmoBar && !c.clips.empty()) << c.what;
        }
    }
    // The sitting dictionary's own descriptor is the one offered.
    System().ReloadAnimUI({2}, MainAnimType::Sit, false);
    // The size is asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(Bar().ClipInfor().size(), 1u);
    EXPECT_EQ(Bar().ClipInfor()[0]->groupID, 2);
}

// Playing the clip has to release the cup, switch to the Stand controller and move the character
// from the seat to the map before the fade begins, since the fade needs a state of the new
// controller.
TEST_F(CharacterAnimationSystemTest, AnEmotionClipStandsASeatedCharacterUpBeforeTheFade) {
    BuildAnimated({AnimatedNode("Kid", R"(, "_mainAnimType": "Sit")")},
                  {ItemNode("Cup", 2100, 3, 1, "Drink", "[1]"), R"({"name": "Seat"})"});
    // After this frame the Sit controller is in place and Kid is the selected character, although
    // the test has not selected anyone itself.
    Step();
    ASSERT_EQ(ControllerOf("Kid"), "Sit");
    EXPECT_EQ(System().character().Get(), &Character("Kid"));
    Require("Kid")->GetTransform().SetParent(&Require("Seat")->GetTransform());
    Hold(Rig("Kid"), "Cup", HandType::Left);
    // Cleared after the setup, so the exact journal comparison and the log positions below cover
    // only what PlayAnim causes.
    g_journal.clear();
    log_->Clear();

    auto wave = Clip("EmoWave", 1);
    CharacterAnimationEvent::PlayAnim("EmoWave", wave, nullptr);
    EXPECT_EQ(g_journal, std::vector<std::string>{"Cup:cdrop"});
    EXPECT_EQ(ControllerOf("Kid"), "Stand");
    EXPECT_EQ(Character("Kid").mainAnimType(), MainAnimType::Stand);
    engine::Transform& kid = Require("Kid")->GetTransform();
    EXPECT_EQ(kid.Parent(), &Require("Map")->GetTransform());
    EXPECT_EQ(kid.Position(), engine::Vector3(5, 0, 0));
    const std::vector<std::string> info = Lines(engine::LogLevel::Info);
    // Gives the index of the first matching line, or the size of the list when there is none. The
    // check against the size proves that the play line exists; the order check then proves that
    // EmoAnim exists as well, because a missing line would have the larger index.
    const auto at = [&](const std::string& line) {
        return std::find(info.begin(), info.end(), line) - info.begin();
    };
    EXPECT_LT(at("EmoAnim"), at("Play Animation - EmoWave - 0.25"));
    EXPECT_LT(at("Play Animation - EmoWave - 0.25"), static_cast<long>(info.size()));
    Step();
    // After one frame the fade may be under way or finished, so the clip may be either the next
    // state or the current one.
    EXPECT_TRUE(AnimatorOf("Kid").GetCurrentAnimatorStateInfo(0).IsName("EmoWave") ||
                AnimatorOf("Kid").GetNextAnimatorStateInfo(0).IsName("EmoWave"));

    // A standing character fades from the state it plays.
    Step(10);
    auto plain = Clip("Wave", 1);
    CharacterAnimationEvent::PlayAnim("Wave", plain, nullptr);
    // Advancing by zero makes the animator take up the requested fade without using any of its
    // time, so the transition can still be observed.
    AnimatorOf("Kid").Advance(0);
    EXPECT_TRUE(AnimatorOf("Kid").IsInTransition(0));
    EXPECT_TRUE(AnimatorOf("Kid").GetNextAnimatorStateInfo(0).IsName("Wave"));
}

// The scene has no animated character, so a clip, a posture switch and a state report each meet an
// empty selection and must return without playing or selecting anything.
TEST_F(CharacterAnimationSystemTest, NothingPlaysWithoutASelectedCharacter) {
    BuildAnimated({});
    auto wave = Clip("EmoWave", 1);
    CharacterAnimationEvent::PlayAnim("EmoWave", wave, nullptr);
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "Play Animation - EmoWave - 0.25"));
    CharacterAnimationEvent::SwicthMainAnimType(MainAnimType::Sit);
    CharacterOnStateEvent::OnEvent(CharacterOnStateEventType::EatAndDrink);
    EXPECT_FALSE(System().charAnimator());
}

TEST_F(CharacterAnimationSystemTest, AReportReachesTheCharacterWhoseAnimatorRaisedIt) {
    // Stranger has an animator like the others but is placed in the second list and never becomes
    // selected, so the system has no character on record for it.
    BuildAnimated({AnimatedNode("A"), AnimatedNode("B")},
                  {FoodItemNode("BunA", 2100, false), FoodItemNode("BunB", 2200, false),
                   AnimatedNode("Stranger")});
    Step();
    Character("B").SetMainAnimType(MainAnimType::Stand);  // B is the selected one
    ASSERT_EQ(System().character().Get(), &Character("B"));
    // Both characters hold food before any report is raised, so the bun that disappears tells
    // which of them received it.
    Feed("A", "BunA", HandType::Right);
    Feed("B", "BunB", HandType::Right);

    Raise(CharacterOnStateEventType::EatAndDrink, "A");
    EXPECT_FALSE(Require("BunA")->ActiveSelf());  // A's food is finished
    EXPECT_TRUE(Require("BunB")->ActiveSelf());
    // An animator the system never selected: nobody eats.
    CharacterAnimationEvent::SelectCharacter(nullptr, nullptr);
    CharacterAnimationEvent::SelectCharacter(&AnimatorOf("B"), &Character("B"));
    // B is selected and still has its bun, so wrongly falling back to the selected character for
    // an unknown animator would hide BunB here.
    Raise(CharacterOnStateEventType::EatAndDrink, "Stranger");
    EXPECT_TRUE(Require("BunB")->ActiveSelf());
    // No animator: the selected character.
    Raise(CharacterOnStateEventType::EatAndDrink, "");
    EXPECT_FALSE(Require("BunB")->ActiveSelf());
}

TEST_F(CharacterAnimationSystemTest, TheFaceAfterEatingLastsOnlyWhileNoRequestShows) {
    struct Case {
        const char* what;
        bool requesting;
        bool known;
        // Expected directly after the report and again 2.9 seconds later.
        float eyesAtOnce;
        // Expected 5.1 seconds after the report.
        float eyesLater;
    };
    const Case cases[] = {
        {"not requesting: back to neutral in 3-5 s", false, true, 0.5f, 0},
        {"requesting: the request face at once", true, true, 0.75f, 0.75f},
        {"an animator never selected", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        Reset();
        // The requesting case gets its Drink request from the character's own fields; the other
        // cases add no fields.
        BuildAnimated({AnimatedNode(
            "A",
            c.requesting ? R"(, "_useDefaultRequest": true, "_defaultRequest": "Drink")" : "")});
        engine::Ref<engine::Animator> stranger = Make("Stranger")->AddComponent<engine::Animator>();
        State().existRequest = !c.requesting;  // another bubble shows: A's draw is rejected
        Step();
        // Leaves time for the request to appear; the assertion below stops the test if the
        // starting state is not the intended one.
        StepSeconds(0.6);
        ASSERT_EQ(Character("A").isRequesting(), c.requesting) << c.what;
        log_->Clear();
        CharacterOnStateEvent::SwitchEmotionAfterEating(EmotionType::AfterEating1,
                                                        c.known ? &AnimatorOf("A") : stranger);
        EXPECT_FLOAT_EQ(Eyes("A"), c.eyesAtOnce) << c.what;
        // The line is logged only when the after-eating face is really put on; a showing request
        // or an unknown animator takes another path.
        EXPECT_EQ(Logged(engine::LogLevel::Info, "Switch Emotion After Eating"),
                  !c.requesting && c.known)
            << c.what;
        // Just short of the 3 second minimum, so the face must not have changed yet.
        StepSeconds(2.9);
        EXPECT_FLOAT_EQ(Eyes("A"), c.eyesAtOnce) << c.what;
        // 2.9 + 2.2 = 5.1 seconds, just past the 5 second maximum, so a random delay in the range
        // has run out whatever its value.
        StepSeconds(2.2);
        EXPECT_FLOAT_EQ(Eyes("A"), c.eyesLater) << c.what;
    }
}

// Only the character component is destroyed. Its animator lives on and can still raise reports, so
// the system has to notice that the character behind a known animator is gone.
TEST_F(CharacterAnimationSystemTest, AReportForADestroyedCharacterDoesNothing) {
    BuildAnimated({AnimatedNode("A")});
    Step();
    engine::Animator& animator = AnimatorOf("A");
    engine::DestroyNow(&Character("A"));
    CharacterOnStateEvent::SwitchEmotionAfterEating(EmotionType::AfterEating1, &animator);
    CharacterOnStateEvent::SwitchEmotion(EmotionType::Emo2, &animator);
    CharacterOnStateEvent::PlaySFX(Tessik::AudioClipType::Vui, &animator);
    CharacterOnStateEvent::OnEvent(CharacterOnStateEventType::EatAndDrink, &animator);
    EXPECT_FLOAT_EQ(Eyes("A"), 0);
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "Switch Emotion After Eating"));
}

TEST_F(CharacterAnimationSystemTest,
       AMissingPostureControllerOrStateIsReportedAndTheCharacterStays) {
    BuildAnimated({AnimatedNode("Kid")});
    Step();
    // Takes away the Down entry, so the lookup for that posture fails while the other postures
    // keep their controllers.
    System().controllerType().RemoveByKey(MainAnimType::Down);
    Character("Kid").SetMainAnimType(MainAnimType::Down);
    EXPECT_TRUE(
        Logged(engine::LogLevel::Warning,
               "CharacterAnimationSystem: no animator controller for the posture Down (Anim)"));
    // The previous controller is not kept after the failed switch; "-" is what the helper gives
    // here.
    EXPECT_EQ(ControllerOf("Kid"), "-");
    // Returning to a posture that still has its controller proves the failure is not lasting, and
    // both warnings below name Stand.
    Character("Kid").SetMainAnimType(MainAnimType::Stand);
    ASSERT_EQ(ControllerOf("Kid"), "Stand");
    auto missing = Clip("Cartwheel", 1);
    CharacterAnimationEvent::PlayAnim("Cartwheel", missing, nullptr);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "PlayAnim: the animator controller 'Stand' has no state 'Cartwheel' (Kid)"));
    // The same missing state is asked for directly on the character. This path has its own
    // warning, with the character's name in another place than in the event's warning.
    Character("Kid").PlayAnim("Cartwheel");
    EXPECT_TRUE(
        Logged(engine::LogLevel::Warning,
               "PlayAnim: the animator controller 'Stand' of Kid has no state 'Cartwheel'"));
    // Several frames pass, so a delayed removal or a late state change would show before the final
    // checks.
    Step(3);
    EXPECT_TRUE(FindObject("Kid"));
    EXPECT_TRUE(AnimatorOf("Kid").GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

}  // namespace
}  // namespace characters_testing
