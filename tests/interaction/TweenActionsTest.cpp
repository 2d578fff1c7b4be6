// Tween actions and the rotation tweener: shakes, spins, pose toggles, squashes, the composites,
// delayed events and ObjectRotate's poses and request bubble.

#include <cmath>

#include "DragScene.h"
#include "interaction/orther/O_GetChildFromParent.h"
#include "interaction/tween/PlayTweenAnim.h"
#include "interaction/tween/TA_Effects.h"
#include "interaction/tween/TA_Rotate.h"
#include "interaction/tween/TA_UpdateTransform.h"

namespace interaction_testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Compares the length of the difference with a strict less-than, so one eps bounds the combined
// error of x, y and z. Callers widen eps to sample a pose in mid-motion, or tighten it to show
// that a small offset is really there.
bool Near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return (a - b).Magnitude() < eps;
}

/// Journals "<label>:<method>" for the by-name methods "Before", "After" and "Fire", and counts
/// its tween plays and stops.
class TweenProbe : public journal_testing::Labelled<TweenAnim> {
  public:
    void PlayTween() override { Note("play"); }
    void StopTween() override { Note("stop"); }
    void Before() { Note("Before"); }
    void After() { Note("After"); }
    void Fire() { Note("Fire"); }
    // The strings are the names a scene event can use: an entry such as {"target": 11, "method":
    // "Fire"} reaches Fire() through this list. Renaming a string breaks the scene text in the
    // tests, not the build. PlayTween and StopTween are left out because the tests reach them
    // through the component's own interface.
    template <class V>
    void VisitMethods(V& v) {
        v("Before", &TweenProbe::Before);
        v("After", &TweenProbe::After);
        v("Fire", &TweenProbe::Fire);
    }
};

/// A reaction that journals "<label>:OnPlay" and "<label>:OnStop".
class ReactionProbe : public journal_testing::Labelled<OrtherAction> {
  public:
    void OnPlay() override { Note("OnPlay"); }
    void OnStop() override { Note("OnStop"); }
};

// Each test opens a small scene from text, drives the component by direct calls and steps frames
// between checks. Times are chosen a few frames to either side of an expected change, so altering
// a duration in the scene text means altering the steps that follow it.
class TweenActionsTest : public DragTest {
  protected:
    // The base sets up first, then the probes are registered under the type strings that the scene
    // text uses. Registration has to come before the first Open that mentions them.
    void SetUp() override {
        DragTest::SetUp();
        engine::TypeRegistry::Current().Component<TweenProbe>("TweenProbe");
        engine::TypeRegistry::Current().Component<ReactionProbe>("ReactionProbe");
    }
    // The time scale is global and some tests leave it at another value, such as 0.5, so it goes
    // back to 1 here, where a failed assertion in the body cannot skip it.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        DragTest::TearDown();
    }
    /// One object "Body" with the given components.
    void OpenBody(const std::string& components, const std::string& extraObjects = "") {
        // Body starts at y = 0.1, the same point most shake tests give as _oldTransform, so their
        // rest position is also the opening position. The separating comma is added only when
        // there are extra objects, which keeps the object list well formed.
        Open(R"({"name": "Body", "id": 10, "transform": {"position": {"x": 0, "y": 0.1, "z": 0}},
                 "components": [)" +
             components + "]}" + (extraObjects.empty() ? "" : ",\n" + extraObjects));
    }
    // Lets one test open several scenes in turn. Destroyed objects go at the end of the frame,
    // hence the Step: without it the next lookup of "Body" by name could still find the old one.
    void Clear() {
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
            for (engine::SceneObject* root : scene->GetRootObjects())
                engine::Destroy(root);
        Step();
    }
    static engine::Transform& Body() { return FindObject("Body")->GetTransform(); }
    /// Clips playing on the hub's effect sources.
    static std::vector<std::string> Sounds() {
        // Names come out in the order of the sources in EffectAudio, so comparisons with a list
        // also check which source took which clip. Empty entries, silent sources and sources
        // without a clip are skipped.
        std::vector<std::string> names;
        for (const auto& s : FindObject("Hub")->GetComponent<Tessik::AudioManager>()->EffectAudio)
            if (s && s->IsPlaying() && s->Clip())
                names.push_back(s->Clip()->Name());
        return names;
    }
};

// --- TA_Shake --------------------------------------------------------------------------------

TEST_F(TweenActionsTest, AFiniteShakeRepeatsTheNearestEvenRoundedCountAndEndsAtRest) {
    struct Case {
        float shake, total;
        int loops;
    };
    // The count is total / shake with ties going to the even number: 2 / 0.1 = 20, 5 / 2 = 2.5
    // gives 2, 3 / 2 = 1.5 gives 2 and 7 / 2 = 3.5 gives 4. The 2.5 case tells this from rounding
    // halves up, which would give 3.
    for (const Case c : {Case{0.1f, 2, 20}, Case{2, 5, 2}, Case{2, 3, 2}, Case{2, 7, 4}}) {
        SCOPED_TRACE(std::to_string(c.shake) + " over " + std::to_string(c.total));
        OpenBody(R"({"type": "TA_Shake", "fields": {"_isShakeInfinite": false, "_strenght": 0.05,
                    "_vibrato": 10, "_oldTransform": {"x": 0, "y": 0.1, "z": 0}, "_shakeDuration": )" +
                 std::to_string(c.shake) + R"(, "_totalDuration": )" + std::to_string(c.total) +
                 "}}");
        auto& shake = Comp<TA_Shake>("Body");
        EXPECT_EQ(shake.FiniteLoops(), c.loops);
        shake.PlayTween();
        // The run lasts whole loops, not _totalDuration: 2 s shakes over a total of 3 s run for 2
        // * 2 = 4 s, and over 5 s also for 4 s. The checks fall 0.05 s before and after that end.
        const double length = c.loops * c.shake;
        StepSeconds(length - 0.05);
        EXPECT_TRUE(shake.IsRunning());
        EXPECT_FALSE(shake.isShaking());  // a finite shake never counts as shaking
        StepSeconds(0.1);
        EXPECT_FALSE(shake.IsRunning());
        EXPECT_TRUE(Near(Body().LocalPosition(), {0, 0.1f, 0}));
        Clear();
    }
}

TEST_F(TweenActionsTest, AFiniteShakeOfNoLengthWarnsAndOnlyReturnsToRest) {
    // With a zero duration there is no loop count to derive. The rest position (1, 2, 3) differs
    // from where Body opens, so reaching it shows that the play moved the object and did not
    // merely leave it alone.
    OpenBody(R"({"type": "TA_Shake", "fields": {"_isShakeInfinite": false, "_shakeDuration": 0,
                "_oldTransform": {"x": 1, "y": 2, "z": 3}}})");
    Comp<TA_Shake>("Body").PlayTween();
    Step();
    EXPECT_FALSE(Comp<TA_Shake>("Body").IsRunning());
    EXPECT_TRUE(Near(Body().LocalPosition(), {1, 2, 3}));
    EXPECT_TRUE(
        Logged(engine::LogLevel::Warning, "TA_Shake: _shakeDuration must be above 0 on 'Body'"));
}

TEST_F(TweenActionsTest, ASecondPlayRestartsAFiniteShakeAndStopsAnEndlessOne) {
    OpenBody(R"({"type": "TA_Shake", "fields": {"_isShakeInfinite": false, "_shakeDuration": 0.5,
                "_totalDuration": 1, "_strenght": 0.05, "_vibrato": 10,
                "_oldTransform": {"x": 0, "y": 0.1, "z": 0}}})");
    // Two loops of 0.5 s make a run of 1 s, so a play at 0 alone would have ended well before the
    // check at 1.6 s.
    auto& finite = Comp<TA_Shake>("Body");
    finite.PlayTween();
    StepSeconds(0.8);
    finite.PlayTween();
    StepSeconds(0.8);  // 1.6 s after the first play: still on, restarted at 0.8
    EXPECT_TRUE(finite.IsRunning());
    // Now 1.1 s after the second play, just past its 1 s run.
    StepSeconds(0.3);
    EXPECT_FALSE(finite.IsRunning());
    Clear();

    // _isShakeInfinite is left out here, and the default is an endless shake.
    OpenBody(R"({"type": "TA_Shake", "fields": {"_shakeDuration": 0.2, "_strenght": 0.05,
                "_vibrato": 10, "_oldTransform": {"x": 0, "y": 0.1, "z": 0}}})");
    auto& endless = Comp<TA_Shake>("Body");
    endless.PlayTween();
    // 1.05 s is five shakes of 0.2 s and a quarter of the sixth. Stopping inside a shake matters,
    // since at the end of one the body could be back at rest and the offset check below would
    // fail.
    StepSeconds(1.05);
    EXPECT_TRUE(endless.isShaking());
    EXPECT_TRUE(endless.IsRunning());
    EXPECT_FALSE(Near(Body().LocalPosition(), {0, 0.1f, 0}, 1e-5f));
    // No frame is stepped after this call, so the checks require the stop and the return to rest
    // to happen inside PlayTween itself.
    endless.PlayTween();
    EXPECT_FALSE(endless.isShaking());
    EXPECT_FALSE(endless.IsRunning());
    EXPECT_TRUE(Near(Body().LocalPosition(), {0, 0.1f, 0}));
}

// --- TA_Rotate -------------------------------------------------------------------------------

TEST_F(TweenActionsTest, ASpedUpSpinTurnsOncePerSecondForThreeSecondsThenOncePerFour) {
    // A turn takes _duration / _speedMultiplier = 4 / 4 = 1 s while sped up, for _durationSpeedUp
    // = 3 s, and then the plain 4 s.
    OpenBody(R"({"type": "TA_Rotate", "fields": {"_playAwake": false, "_duration": 4,
                "_speedMultiplier": 4, "_durationSpeedUp": 3, "_routateZ": false, "_routateY": true}})");
    auto& spin = Comp<TA_Rotate>("Body");
    spin.PlayTween();
    // The angle turned, summed frame by frame (each frame's turn is small, so the sum counts
    // whole turns); the largest single frame's turn shows that the angle never jumps.
    float turned = 0, largest = 0;
    Quaternion last = Body().LocalRotation();
    // Steps at 60 frames a second and adds to turned, largest and last by reference, so successive
    // calls continue from the same pose. Comparing just the start and end poses would not do:
    // after whole turns they are nearly equal.
    const auto run = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) {
            Step();
            const float d = Quaternion::Angle(last, Body().LocalRotation());
            turned += d;
            largest = std::max(largest, d);
            last = Body().LocalRotation();
        }
    };
    run(3);
    EXPECT_NEAR(turned, 3 * 360.0f, 15.0f);
    // Only the sum restarts. largest carries over, so the later limit also covers the frame where
    // the speed changes.
    turned = 0;
    run(4);
    EXPECT_NEAR(turned, 360.0f, 15.0f);
    // The fast spin turns 360 / 60 = 6 degrees a frame and the normal one 1.5, so 6.5 leaves room
    // for rounding but not for a jump.
    EXPECT_LT(largest, 6.5f);
    EXPECT_EQ(spin.ActiveTweens(), 1);

    // The normal spin is still running at this point, so a count of 2 and not 3 shows that a new
    // play replaces the old tween.
    spin.PlayTween();
    EXPECT_EQ(spin.ActiveTweens(), 2);  // the fast spin and its return to normal speed
    spin.StopTween();
    EXPECT_EQ(spin.ActiveTweens(), 0);
    // Sampled again because the second play and the stop may have changed the pose since the last
    // run.
    last = Body().LocalRotation();
    StepSeconds(0.5);
    EXPECT_LT(Quaternion::Angle(last, Body().LocalRotation()), 0.01f);
}

TEST_F(TweenActionsTest, ASpinThatPlaysAwakeStartsAtItsFirstFrameAndDiesWithItsObject) {
    // With _playAwake and the axes left out, the body spins about Z by itself. It does so at
    // normal speed: 0.5 s of a 2 s turn is 90 degrees, whereas the multiplier of 2 would have
    // given 180.
    OpenBody(R"({"type": "TA_Rotate", "fields": {"_duration": 2, "_speedMultiplier": 2}})");
    StepSeconds(0.5);
    EXPECT_LT(Quaternion::Angle(Body().LocalRotation(), Quaternion::Euler(0, 0, 90)), 4.5f);
    auto& spin = Comp<TA_Rotate>("Body");
    spin.PlayTween();
    EXPECT_EQ(spin.ActiveTweens(), 2);
    // Taken before the destroy, because Body() looks the object up by name and could not be used
    // once it is gone.
    const engine::Ref<engine::Transform> body(&Body());
    engine::Destroy(FindObject("Body"));
    StepSeconds(1.2);
    EXPECT_FALSE(engine::Tween::IsTweening(body));
    EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
}

TEST_F(TweenActionsTest, SeveralAxesSpinAtOnceFromThePoseTheSpinStartedIn) {
    OpenBody(R"({"type": "TA_Rotate", "fields": {"_playAwake": false, "_duration": 1,
                "_routateX": true, "_routateY": true, "_routateZ": false}})");
    // The starting tilt of 30 about Z has to survive: the expected pose adds 54 degrees to X and Y
    // and keeps Z at 30.
    Body().SetLocalEulerAngles({0, 0, 30});
    // Passing false gives the spin without the speed-up, so there is one tween for each of the two
    // chosen axes and no extra ones for a return to normal speed.
    Comp<TA_Rotate>("Body").Rotate(false);
    Step(9);  // 0.15 s: 54 degrees about each axis
    EXPECT_LT(Quaternion::Angle(Body().LocalRotation(), Quaternion::Euler(54, 54, 30)), 3.0f);
    EXPECT_EQ(Comp<TA_Rotate>("Body").ActiveTweens(), 2);
}

// --- TA_UpdateTransform ----------------------------------------------------------------------

constexpr const char* kPoses = R"("_updatePosition": true, "_updateScale": true,
    "_oldTransform": {"_position": {"x": 0, "y": 0, "z": 0}},
    "_newTransform": {"_position": {"x": 0, "y": 1, "z": 0}, "_scale": {"x": 2, "y": 2, "z": 2}},
    "_duration": 0.2)";

TEST_F(TweenActionsTest, AClickPlayedToggleGoesToTheOtherPoseOnEveryCall) {
    OpenBody(std::string(R"({"type": "TA_UpdateTransform", "fields": {)") + kPoses + "}}");
    auto& toggle = Comp<TA_UpdateTransform>("Body");
    const Vector3 a{0, 0, 0}, b{0, 1, 0};
    struct Call {
        bool play;
        Vector3 end;
    };
    // The last two rows use StopTween and still expect a move to the other pose: in click mode
    // both calls toggle. Four calls make an even number, so the body finishes at the first pose
    // with scale 1.
    for (const Call call : {Call{true, b}, Call{true, a}, Call{false, b}, Call{false, a}}) {
        if (call.play)
            toggle.PlayTween();
        else
            toggle.StopTween();
        StepSeconds(0.25);
        EXPECT_TRUE(Near(Body().LocalPosition(), call.end));
        // isPlaying means "at or heading for the second pose", not "a tween is running": it stays
        // true after the 0.2 s tween has finished there. The height test picks that pose, at y =
        // 1, from the one at y = 0.
        EXPECT_EQ(toggle.isPlaying(), call.end.y > 0.5f);
    }
    EXPECT_TRUE(Near(Body().LocalScale(), {1, 1, 1}));
}

TEST_F(TweenActionsTest, WithoutClickPlayPlayGoesToBOnceAndStopBackToAOnce) {
    OpenBody(std::string(R"({"type": "TA_UpdateTransform", "fields": {"_clickPlay": false, )") +
             kPoses + "}}");
    auto& toggle = Comp<TA_UpdateTransform>("Body");
    // Body opens at y = 0.1, not exactly on the first pose, yet the stop starts no tween: what
    // counts is the toggle's state, not the measured position.
    toggle.StopTween();  // at A already: nothing
    EXPECT_FALSE(toggle.IsTweening());
    toggle.PlayTween();
    StepSeconds(0.1);
    toggle.PlayTween();  // already playing: the tween runs on
    // 0.25 s after the first play but 0.15 s after the second. Had the second play restarted the
    // 0.2 s tween, the body would still be short of the pose checked next.
    StepSeconds(0.15);
    EXPECT_TRUE(Near(Body().LocalPosition(), {0, 1, 0}));
    EXPECT_TRUE(Near(Body().LocalScale(), {2, 2, 2}));
    toggle.StopTween();
    StepSeconds(0.25);
    EXPECT_TRUE(Near(Body().LocalPosition(), {0, 0, 0}));
    EXPECT_FALSE(toggle.isPlaying());
    toggle.StopTween();  // back at A: nothing
    EXPECT_FALSE(toggle.IsTweening());
}

TEST_F(TweenActionsTest, TheAutomaticReturnRunsItsCallbacksInOrderAndSetIsPlayTweenDropsIt) {
    OpenBody(std::string(R"({"type": "TA_UpdateTransform", "fields": {"_returnOldTransform": true,
                 "_returnDelay": 0.3, "_callBackBeforReturn": [{"target": 11, "method": "Before"}],
                 "_callBackAfterReturn": [{"target": 11, "method": "After"}], )") +
             kPoses + R"(}}, {"type": "TweenProbe", "id": 11, "fields": {"_label": "t"}})");
    auto& toggle = Comp<TA_UpdateTransform>("Body");
    // The move takes 0.2 s and the 0.3 s delay counts from its arrival, so the return starts at
    // 0.5 s and ends at 0.7 s. The checks fall at 0.25, 0.55 and 0.8 s.
    toggle.PlayTween();
    StepSeconds(0.25);
    EXPECT_TRUE(Near(Body().LocalPosition(), {0, 1, 0}));
    EXPECT_TRUE(g_journal.empty());
    StepSeconds(0.3);  // the return started
    EXPECT_EQ(g_journal, (std::vector<std::string>{"t:Before"}));
    // Already false while the body is still on its way back, since the flag follows the direction
    // and not the arrival.
    EXPECT_FALSE(toggle.isPlaying());
    StepSeconds(0.25);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"t:Before", "t:After"}));
    EXPECT_TRUE(Near(Body().LocalPosition(), {0, 0, 0}));

    // A holder taking the item out stops it at once: no return, no callbacks.
    g_journal.clear();
    toggle.PlayTween();
    // Stops inside the delay, with the return still pending, which is the state in which a
    // leftover callback could fire.
    StepSeconds(0.25);
    toggle.SetIsPlayTween(false);
    EXPECT_TRUE(Near(Body().LocalPosition(), {0, 0, 0}));
    EXPECT_TRUE(Near(Body().LocalScale(), {1, 1, 1}));
    // Longer than the 0.45 s in which the dropped return would have started and finished.
    StepSeconds(1.0);
    EXPECT_TRUE(g_journal.empty());
    // Both values of SetIsPlayTween place the body at once; no frame is stepped before the checks.
    toggle.SetIsPlayTween(true);
    EXPECT_TRUE(Near(Body().LocalPosition(), {0, 1, 0}));
    EXPECT_TRUE(toggle.isPlaying());
}

// --- TA_SquashAndStretch, TA_DelayCall, TA_MoveTo --------------------------------------------

TEST_F(TweenActionsTest, ASquashPlayedAgainRestartsFromScaleOneAndEndsThere) {
    OpenBody(R"({"type": "TA_SquashAndStretch", "fields": {"_time": 0.2}})");
    auto& squash = Comp<TA_SquashAndStretch>("Body");
    squash.PlayTween();
    // Stops within the first 0.2 s leg, so the second play begins from a distorted scale. Without
    // the reset to one, the squash would start from that scale.
    StepSeconds(0.15);
    EXPECT_FALSE(Near(Body().LocalScale(), {1, 1, 1}, 0.05f));
    squash.PlayTween();
    EXPECT_TRUE(Near(Body().LocalScale(), {1, 1, 1}));
    // _time covers one leg: the extreme comes 0.2 s after the play and the return to one takes
    // another 0.2 s. The looser eps allows for the frame on which the extreme is sampled.
    StepSeconds(0.2);
    EXPECT_TRUE(Near(Body().LocalScale(), {0.8f, 1.2f, 1}, 0.02f));
    StepSeconds(0.25);
    EXPECT_TRUE(Near(Body().LocalScale(), {1, 1, 1}));
}

TEST_F(TweenActionsTest, DelayedEventsRunInRealTimeEvenWhenTheGameIsStopped) {
    OpenBody(R"({"type": "TA_DelayCall", "fields": {"_delay": 0.3,
                  "_event": [{"target": 11, "method": "Fire"}]}},
                {"type": "TweenProbe", "id": 11, "fields": {"_label": "t"}},
                {"type": "TA_MoveTo", "fields": {"_duration": 0.2,
                  "_target": {"_position": {"x": 2, "y": 0, "z": 0}}}})");
    // At scale 0 no game time passes, so the event can fire at 0.3 s only if the delay counts real
    // time. The checks at 0.25 and 0.35 s lie on either side of it.
    engine::Time::SetTimeScale(0);
    Comp<TA_DelayCall>("Body").PlayTween();
    Comp<TA_DelayCall>("Body").StopTween();  // a pending call still fires
    StepSeconds(0.25);
    EXPECT_TRUE(g_journal.empty());
    StepSeconds(0.1);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"t:Fire"}));
    engine::Time::SetTimeScale(1);
    Comp<TA_MoveTo>("Body").PlayTween();
    StepSeconds(0.25);
    EXPECT_TRUE(Near(Body().LocalPosition(), {2, 0, 0}));
}

// --- PlayTweenAnim, StopTweenAnim ------------------------------------------------------------

TEST_F(TweenActionsTest, PlayTweenAnimBesideAnEmptyHolderDoesNothingAtAll) {
    // The holder text goes in front of other components in the array, so a non-empty one must end
    // with its own comma. An empty text also makes _getChildFromParent null below, which covers
    // playing with no holder to ask.
    struct Case {
        const char* what;
        const char* holder;  // the holder's components, beside the O_GetChildFromParent
        bool plays;
    };
    // Every row gets both slots: 32 has no child and 33 holds the item 31. The holder's _parent
    // list alone decides whether it counts as empty or full.
    const char* const item = R"({"name": "Item", "components": [
        {"type": "InteractiveObjects", "id": 31, "fields": {"_objectID": 5}}]},
      {"name": "Slot", "components": [{"type": "Targeted_Parent", "id": 32}]},
      {"name": "TakenSlot", "components": [{"type": "Targeted_Parent", "id": 33, "fields": {"_child": 31}}]})";
    const Case cases[] = {
        {"no holder", "", true},
        {"an empty hand-out",
         R"({"type": "Drag_GetChildFromParent", "fields": {"_parent": [32]}},)", false},
        {"an empty pile", R"({"type": "O_StackObject", "fields": {"_parent": [32]}},)", false},
        {"a full hand-out", R"({"type": "Drag_GetChildFromParent", "fields": {"_parent": [33]}},)",
         true},
        {"a full pile", R"({"type": "O_StackObject", "fields": {"_parent": [33]}},)", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenBody(std::string(c.holder) +
                     R"({"type": "O_GetChildFromParent", "id": 12},
                 {"type": "TweenProbe", "id": 11, "fields": {"_label": "t"}},
                 {"type": "ReactionProbe", "id": 13, "fields": {"_label": "r"}},
                 {"type": "ObjectAudio", "fields": {"_clipType": "Tap"}},
                 {"type": "PlayTweenAnim", "fields": {"_tweenAnims": [11, null],
                   "_ortherActionsOnPlay": [13], "_ortherActionsOnStop": [13], "_audio": true,
                   "_subClip": "Drop", "_getChildFromParent": )" +
                     (std::string(c.holder).empty() ? "null" : "12") + "}}",
                 item);
        // The null in _tweenAnims must be passed over. Reaction 13 stands in both lists, so one
        // play gives OnPlay and then OnStop, after the tween has started.
        Comp<PlayTweenAnim>("Body").PlayTween();
        if (c.plays) {
            EXPECT_EQ(g_journal, (std::vector<std::string>{"t:play", "r:OnPlay", "r:OnStop"}));
            EXPECT_EQ(Sounds(), (std::vector<std::string>{"Sounds/Tap", "Sounds/Drop"}));
        } else {
            EXPECT_TRUE(g_journal.empty());
            EXPECT_TRUE(Sounds().empty());
        }
        // The journal is emptied after the scene, so nothing noted during the destruction can leak
        // into the next row, which compares the whole list.
        Clear();
        g_journal.clear();
    }
}

TEST_F(TweenActionsTest, StopTweenAnimActsATenthOfAGameSecondLater) {
    OpenBody(R"({"type": "TweenProbe", "id": 11, "fields": {"_label": "t"}},
                {"type": "ReactionProbe", "id": 13, "fields": {"_label": "r"}},
                {"type": "ObjectAudio", "fields": {"_clipType": "Tap", "_loop": true}},
                {"type": "StopTweenAnim", "fields": {"_tweenAnims": [11], "_ortherActionsOnPlay": [13],
                  "_audio": true, "_audioClip": "Drop"}})");
    // A looping clip would go on by itself, so its absence from the final list of sounds shows
    // that the stop silenced it before "Drop" was played.
    Comp<ObjectAudio>("Body").Play();
    // Half speed separates game time from real time: at 0.15 s real time a real-time delay of 0.1
    // s would have fired already. At 0.25 s, 0.125 game seconds have passed.
    engine::Time::SetTimeScale(0.5f);
    Comp<StopTweenAnim>("Body").PlayTween();
    StepSeconds(0.15);  // 0.075 game seconds
    EXPECT_TRUE(g_journal.empty());
    StepSeconds(0.1);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"t:stop", "r:OnPlay"}));
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"Sounds/Drop"}));
}

// --- ObjectRotate ----------------------------------------------------------------------------

TEST_F(TweenActionsTest, ObjectRotateTweensToEachPoseAndStopSnapsToRest) {
    OpenBody(R"({"type": "ObjectRotate", "fields": {"_defaultRotation": {"x": 0, "y": 10, "z": 0},
                 "_dragRotation": {"x": 30, "y": 0, "z": 0}, "_dragDuration": 0.4}})");
    auto& rotate = Comp<ObjectRotate>("Body");
    rotate.OnPlay(RotationEvent::Drag);
    StepSeconds(0.2);
    EXPECT_TRUE(rotate.IsTurning());
    // Halfway through the 0.4 s turn the body must still be away from the carried pose; otherwise
    // the stop below would not interrupt anything.
    const float halfway = Quaternion::Angle(Body().LocalRotation(), Quaternion::Euler(30, 0, 0));
    EXPECT_GT(halfway, 1.0f);
    rotate.StopTween();
    EXPECT_FALSE(rotate.IsTurning());
    EXPECT_LT(Quaternion::Angle(Body().LocalRotation(), Quaternion::Euler(0, 10, 0)), 0.1f);
    EXPECT_EQ(rotate.currentRotation(), RotationEvent::Default);
    // Longer than the 0.2 s the interrupted turn had left, so a tween that survived the stop would
    // have pulled the body off its rest pose.
    StepSeconds(0.3);
    EXPECT_LT(Quaternion::Angle(Body().LocalRotation(), Quaternion::Euler(0, 10, 0)), 0.1f);

    // A repeat of the last event is skipped until RestDefaulRotation forgets it.
    rotate._setParentRotation = {0, 90, 0};
    rotate.OnPlay(RotationEvent::SetParent);
    StepSeconds(0.3);
    // The new target makes the skip visible: after the repeated event the body must still be at
    // 90, and it reaches 45 once the last event has been forgotten.
    rotate._setParentRotation = {0, 45, 0};
    rotate.OnPlay(RotationEvent::SetParent);
    StepSeconds(0.3);
    EXPECT_LT(Quaternion::Angle(Body().LocalRotation(), Quaternion::Euler(0, 90, 0)), 0.1f);
    rotate.RestDefaulRotation();
    rotate.OnPlay(RotationEvent::SetParent);
    StepSeconds(0.3);
    EXPECT_LT(Quaternion::Angle(Body().LocalRotation(), Quaternion::Euler(0, 45, 0)), 0.1f);
    // DefaultRotation turns even when the rest pose was the last event.
    rotate.RestDefaulRotation();
    Body().SetLocalEulerAngles({0, 70, 0});
    rotate.DefaultRotation();
    StepSeconds(0.3);
    EXPECT_LT(Quaternion::Angle(Body().LocalRotation(), Quaternion::Euler(0, 10, 0)), 0.1f);
}

TEST_F(TweenActionsTest, TheReturnFlagsSnapTheWorldRotationToRestOrCarriedOrLeaveIt) {
    struct Case {
        bool toDefault, toDrag;
        Vector3 world;  // expected world pose; the parent is turned by 90 about Y
        bool stopped;
    };
    // With both flags set the rest pose wins. With neither, the turn goes on, and the pose is
    // still (0, 0, 0) because no frame is stepped after OnPlay.
    for (const Case c :
         {Case{true, false, {0, 10, 0}, true}, Case{true, true, {0, 10, 0}, true},
          Case{false, true, {30, 0, 0}, true}, Case{false, false, {0, 0, 0}, false}}) {
        SCOPED_TRACE(std::to_string(c.toDefault) + std::to_string(c.toDrag));
        Open(std::string(R"({"name": "Turned", "transform": {"euler": {"x": 0, "y": 90, "z": 0}},
               "children": [{"name": "Body", "components": [{"type": "ObjectRotate", "fields": {
                 "_defaultRotation": {"x": 0, "y": 10, "z": 0}, "_dragRotation": {"x": 30, "y": 0, "z": 0},
                 "_returnDefaultRotation": )") +
             (c.toDefault ? "true" : "false") + R"(, "_returnDragRotation": )" +
             (c.toDrag ? "true" : "false") + "}}]}]}");
        auto& rotate = Comp<ObjectRotate>("Body");
        // Cancels the parent's 90 degrees. The snap has to set the world rotation: writing (0, 10,
        // 0) as a local rotation would give a world turn of 100 about Y and fail.
        Body().SetLocalEulerAngles({0, -90, 0});  // world pose (0, 0, 0)
        rotate.OnPlay(RotationEvent::Drag);
        rotate.ReturAndRotateAndStopTween();
        EXPECT_EQ(rotate.IsTurning(), !c.stopped);
        // The recorded event goes to Default even when the body was snapped to the carried pose,
        // so it does not tell which pose the body is in.
        EXPECT_EQ(rotate.currentRotation(),
                  c.stopped ? RotationEvent::Default : RotationEvent::Drag);
        EXPECT_LT(Quaternion::Angle(Body().Rotation(), Quaternion::Euler(c.world)), 0.1f);
        Clear();
    }
}

TEST_F(TweenActionsTest, TheRequestBubbleTurnsUprightAndStaysAtTheHead) {
    Open(R"({"name": "Body", "components": [{"type": "ObjectRotate", "fields": {
               "_defaultRotation": {"x": 0, "y": 20, "z": 0}, "_dragRotation": {"x": 0, "y": 90, "z": 0},
               "_dragDuration": 0.4, "_requestObject": 20, "_headPos": 31}}],
             "children": [{"name": "Head", "id": 30, "transform": {"position": {"x": 0, "y": 2, "z": 0}},
               "children": [{"name": "HeadPos", "id": 31, "transform": {"position": {"x": 1, "y": 0, "z": 0}}}]}]},
           {"name": "Bubble", "id": 20, "transform": {"euler": {"x": 0, "y": 0, "z": 40}}})");
    engine::Transform& bubble = FindObject("Bubble")->GetTransform();
    const engine::Transform& head = FindObject("HeadPos")->GetTransform();
    // The bubble is left where the scene put it for about half a second after opening; the checks
    // at 0.45 and 0.55 s lie on either side of the moment it is placed.
    StepSeconds(0.45);
    EXPECT_TRUE(Near(bubble.Position(), {0, 0, 0}));  // not yet
    StepSeconds(0.1);
    EXPECT_TRUE(Near(bubble.Position(), head.Position()));
    EXPECT_LT(Quaternion::Angle(bubble.Rotation(), Quaternion::Euler(0, 20, 0)), 0.1f);

    Comp<ObjectRotate>("Body").OnPlay(RotationEvent::Drag);
    // 30 frames are 0.5 s, past the 0.4 s turn. Checking after each frame catches a bubble that
    // lags behind the moving head and catches up only at the end.
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_TRUE(Near(bubble.Position(), head.Position())) << i;
    }
    // The body has turned to 90 about Y, but the bubble ends unrotated in the world, so it takes
    // the head's position and not the body's rotation.
    EXPECT_LT(Quaternion::Angle(bubble.Rotation(), Quaternion::Identity()), 0.1f);
    // The head point sits at (1, 2, 0) before the turn, and 90 degrees about Y carries its x
    // offset of 1 to z = -1. This keeps the loop above from passing with a head that never moved.
    EXPECT_TRUE(Near(head.Position(), {0, 2, -1}));  // the head went round with the body
}

}  // namespace
}  // namespace interaction_testing
