// Touch input: gestures through the engine's simulated touches, camera panning and the edge
// scroll, the drag-step rays, the release and tap work, the interaction state's queries, and bad
// designer data.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "InputTestScene.h"
#include "characters/character/Targeted_Character.h"
#include "interaction/click/Click_ToggleObject.h"
#include "interaction/drag/Drag_ShowPoint.h"
#include "town/bar/CharacterBarSystem.h"

using namespace interaction_testing;
using engine::SimulatedInput;
using engine::Vector2;
using engine::Vector3;
using Texts = std::vector<std::string>;

namespace {

// Centre of the toy's box. The main camera shares its x and y, so a touch here is the middle of
// the screen and its ray runs straight along +z to the box's front face at z = -0.5.
const Vector3 kToy{0, 1, 0};
// Centre of the kid's box, which spans x 1.5 to 2.5. The toy ends at x 0.5, so a press here can't
// pick up the toy.
const Vector3 kKid{2, 1, 0};
// Where the raised rays meet the hand, head, shelf and mannequin (all at (-2, 2, 0)).
const Vector3 kTargets{-2, 1, 0};
// Screen points over nothing but the drag plane and the ground wall.
const Vector2 kEmpty{1200, 900};

// Works on the squared distance: 1e-4 means less than 0.01 units apart, so y values of -1.9 and
// -1.905 still match.
bool Near(Vector3 a, Vector3 b) {
    return (a - b).SqrMagnitude() < 1e-4f;
}

class InputHandleTest : public InputTest {
  protected:
    // Looks only at clips playing at this moment, so ask while the clip still runs; one that had
    // ended would count as never played.
    bool Playing(const std::string& clip) const {
        const Texts s = Sounds();
        return std::find(s.begin(), s.end(), clip) != s.end();
    }
    // Counts lines whose whole text is equal, which lets a test tell one PointerDown1 from two.
    int LogCount(engine::LogLevel level, const std::string& text) const {
        const auto lines = Lines(level);
        return static_cast<int>(std::count(lines.begin(), lines.end(), text));
    }
    // Removes the fixture scene, so a case table can open it again.
    static void Clear() {
        for (auto* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            engine::DestroyNow(root);
    }
    // The scene creates this system with playOnCreate off, so true means that something started it
    // after the scene was built.
    static bool ParticlePlaying() {
        return FindObject("TapVFX")->GetComponent<engine::ParticleSystem>()->IsPlaying();
    }
};

// --- Gestures ------------------------------------------------------------------------------

TEST_F(InputHandleTest, ATapSendsOnlyTheClickWithTheTapEffect) {
    Open();
    Gesture(Screen(kToy), {});
    // RecObjects writes the capital entry before it runs the base event, and the toy's RecClick
    // action, labelled toy, adds the lower-case one. Comparing the whole journal also rules out a
    // stray Drag or Drop.
    EXPECT_EQ(g_journal, (Texts{"Toy:Click", "toy:click"}));
    EXPECT_TRUE(Playing("Sounds/Tap"));
    EXPECT_FALSE(Playing("Sounds/Drop"));
    EXPECT_TRUE(ParticlePlaying());
    // The numbered lines mark how far the handler got. A tap reaches PointerUp5 but skips
    // PointerUp2, while a drag logs all five.
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "PointerDown1"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "PointerDown3"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "PointerUp5"));
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "PointerUp2"));
    // The handler lets go; the state keeps the object.
    EXPECT_FALSE(Handle().CurrentHoldObject());
    EXPECT_EQ(State().currentHoldObject().Get(), &Obj("Toy"));
    EXPECT_EQ(Handle().touchCount, 0);
}

TEST_F(InputHandleTest, ADragGivesOneDragEventPerStepThenTheDropSoundAndOneDropEvent) {
    Open();
    const Vector2 start = Screen(kToy);
    // Each point is 40 pixels past the one before and gets its own frame, so the gesture holds
    // exactly three drag steps.
    Gesture(start, {start + Vector2{40, 0}, start + Vector2{80, 0}, start + Vector2{120, 0}});
    // Three moves give three entries from the object and three from its action; the press and
    // release frames add none.
    EXPECT_EQ(Count("Toy:Drag"), 3);
    EXPECT_EQ(Count("toy:drag"), 3);
    EXPECT_EQ(Count("Toy:Drop"), 1);
    // Once the object was dragged, the release ends in a drop and no click follows.
    EXPECT_EQ(Count("Toy:Click"), 0);
    EXPECT_TRUE(Playing("Sounds/Drag"));
    EXPECT_TRUE(Playing("Sounds/Drop"));
    for (const char* line : {"PointerUp1", "PointerUp2", "PointerUp3", "PointerUp4", "PointerUp5"})
        EXPECT_TRUE(Logged(engine::LogLevel::Info, line)) << line;
}

TEST_F(InputHandleTest, AnObjectWithoutTapActionsGetsTheClickWithoutTheTapEffect) {
    Open();
    // Aims at the centre of Plain. Its InteractiveAction lists no actions at all, so the entry
    // from RecObjects is the only one expected.
    Gesture(Screen({0, -1, 0}), {});
    EXPECT_EQ(g_journal, (Texts{"Plain:Click"}));
    EXPECT_FALSE(Playing("Sounds/Tap"));
    EXPECT_FALSE(ParticlePlaying());
}

TEST_F(InputHandleTest, APressOnTheHudNeverReachesTheSurface) {
    Open();
    // The Back button is anchored to the top left corner and 200 units square, so on a 1920 by
    // 1080 screen it covers x 0 to 200 and y 880 to 1080. Its canvas has sorting order 5 and takes
    // the press at (100, 1000) ahead of the surface.
    Gesture({100, 1000}, {});
    EXPECT_FALSE(Logged(engine::LogLevel::Warning, "PointerDown1"));
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "PointerUp1"));
    EXPECT_TRUE(g_journal.empty());
}

TEST_F(InputHandleTest, WithTwoFingersOnlyTheLastReleaseDoesTheReleaseWork) {
    Open();
    SimulatedInput::Press(0, Screen(kToy));
    Step();
    SimulatedInput::Press(1, kEmpty);
    Step();
    // The second finger raises the touch count but must not run the press work again, or it would
    // replace what the first finger holds.
    EXPECT_EQ(LogCount(engine::LogLevel::Warning, "PointerDown1"), 1);
    SimulatedInput::Release(1);
    Step();
    // Lifting finger 1 leaves one touch down, and the release work waits until the count reaches
    // zero.
    EXPECT_FALSE(Logged(engine::LogLevel::Info, "PointerUp1"));
    EXPECT_EQ(Handle().touchCount, 1);
    SimulatedInput::Release(0);
    Step();
    // Exactly one line shows that the earlier release of finger 1 didn't run this work as well.
    EXPECT_EQ(LogCount(engine::LogLevel::Info, "PointerUp1"), 1);
    EXPECT_EQ(LogCount(engine::LogLevel::Info, "PointerUp5"), 1);
    EXPECT_EQ(Handle().touchCount, 0);
}

// --- Camera pan and edge scroll ---------------------------------------------------------------

TEST_F(InputHandleTest, PanningPassesTheFingersMoveScaledToA1920WideScreen) {
    struct Case {
        int width;
        float dx;
        // Equals -dx * 1920 / width: a move of -100 on a 960 wide screen gives 100 * 2 = 200, and
        // the sign turns around with the finger's direction.
        float expected;  // in fixed steps
    };
    for (const Case c : {Case{1920, -100, 100}, Case{960, -100, 200}, Case{1920, 100, -100}}) {
        // Set before Open, so that the scene starts at this size. The height keeps 16:9: 1920
        // gives 1080 and 960 gives 540.
        engine::Screen::SetSize(c.width, c.width * 9 / 16);
        Open();
        // The same spot of the view at both sizes, (1152, 864) and (576, 432). It lies over no
        // interactive object, so the finger pans; the empty journal below confirms it.
        const Vector2 start{c.width * 0.6f, c.width * 9 / 16 * 0.8f};
        SimulatedInput::Press(0, start);
        Step();
        SimulatedInput::Move(0, start + Vector2{c.dx, 0});
        Step();
        // The rail gets the scaled pixels times one fixed step, so the 960 wide case expects 200
        // times FixedDeltaTime.
        EXPECT_NEAR(Rail().lastMove(), c.expected * engine::Time::FixedDeltaTime(), 1e-4f)
            << c.width << " " << c.dx;
        SimulatedInput::Release(0);
        Step();
        EXPECT_TRUE(g_journal.empty());
        // Each pass builds the whole scene anew. If the old one stayed, a lookup by name could
        // return the rail of the previous pass.
        Clear();
    }
}

TEST_F(InputHandleTest, TheEdgeScrollStartsOnlyOnDragPlaneHitsAndStopsAtTheRelease) {
    Open();
    SimulatedInput::Press(0, Screen(kToy));
    Step();
    // With the toy held, three points on the middle row set the direction: x 100 scrolls left, 960
    // stops and 1850 scrolls right.
    SimulatedInput::Move(0, {100, 540});
    Step();
    EXPECT_EQ(Rail().autoDirection(), (Vector2{-1, 0}));
    SimulatedInput::Move(0, {960, 540});
    Step();
    EXPECT_EQ(Rail().autoDirection(), (Vector2{0, 0}));
    SimulatedInput::Move(0, {1850, 540});
    Step();
    EXPECT_EQ(Rail().autoDirection(), (Vector2{1, 0}));
    // Without the drag plane: no drag action runs and the scroll keeps its direction.
    FindObject("DragPlane")->SetActive(false);
    g_journal.clear();
    // The centre stopped the scroll a moment ago. That the direction now stays at 1 shows that
    // stopping needs a drag plane hit just as starting does.
    SimulatedInput::Move(0, {960, 540});
    Step();
    EXPECT_EQ(Count("Toy:Drag"), 0);
    EXPECT_EQ(Rail().autoDirection(), (Vector2{1, 0}));
    SimulatedInput::Release(0);
    Step();
    // The release resets the direction by itself, even though the plane is still switched off.
    EXPECT_EQ(Rail().autoDirection(), (Vector2{0, 0}));
}

TEST_F(InputHandleTest, TheEdgeScrollRunsTheDragStepEachFrameAtTheLastPosition) {
    Open();
    SimulatedInput::Press(0, Screen(kToy));
    Step();
    SimulatedInput::Move(0, {1850, 540});
    Step();
    // Drops the entry of the move step, so that the three counted below belong to the three
    // resting frames.
    g_journal.clear();
    Step(3);  // the finger rests: only the scroll's drag steps run
    EXPECT_EQ(Count("Toy:Drag"), 3);
    // The scroll moves RailCam, which is a separate object from the main camera, so screen points
    // taken through the main camera keep their meaning meanwhile.
    EXPECT_GT(FindObject("RailCam")->GetTransform().Position().x, 0.0f);
}

// --- Drag-step rays -------------------------------------------------------------------------

TEST_F(InputHandleTest, RaisedRaysFindTheTargetsButNeverTheHeldObject) {
    Open();
    SimulatedInput::Press(0, Screen(kToy));
    Step();
    // The four targets fill the same space on four layers, so one finger position meets them all
    // and each ray must pick the object of its own layer.
    SimulatedInput::Move(0, Screen(kTargets));
    Step();
    EXPECT_EQ(State()._targetHand.Get(), &Obj("Hand"));
    EXPECT_EQ(State()._targetHead.Get(), &Obj("Head"));
    EXPECT_EQ(State()._targetInteractiveObject.Get(), &Obj("Shelf"));
    EXPECT_EQ(State()._targetManequin.Get(), &Obj("Manequin"));
    // The raised object ray through the toy itself leaves the object target empty.
    SimulatedInput::Move(0, Screen({0, 0, 0}));
    Step();
    // The shelf found by the step before must be cleared too, not merely left unreplaced.
    EXPECT_FALSE(State()._targetInteractiveObject);
    EXPECT_FALSE(State()._targetHand);
    // The plane is centred at z = 5 and 0.1 thick, so the ray lands on its front face at 5 - 0.05
    // = 4.95.
    EXPECT_NEAR(State().shostRayPoint.z, 4.95f, 1e-3f);
}

TEST_F(InputHandleTest, TheMannequinRayIs25LongWhateverTheRayDistanceSays) {
    std::string fields = kInputFields;
    // Index 1 is just behind the opening brace, and the trailing comma joins the new field to the
    // rest, so the text stays valid JSON.
    fields.insert(1, R"("_raycastDistance": 9.4, )");
    Open(fields);
    SimulatedInput::Press(0, Screen(kToy));
    Step();
    SimulatedInput::Move(0, Screen(kTargets));
    Step();
    // From the near plane the toy is 9.2 away, the targets 9.6: too far for the 9.4-long rays,
    // not for the mannequin's.
    EXPECT_FALSE(State()._targetHand);
    EXPECT_FALSE(State()._targetInteractiveObject);
    EXPECT_EQ(State()._targetManequin.Get(), &Obj("Manequin"));
    EXPECT_EQ(Count("Toy:Drag"), 0);  // the drag plane, 15 away, is out of reach too
}

TEST_F(InputHandleTest, DragActionsSeeThisStepsHandButTheLastStepsMannequinAndGround) {
    Open();
    SimulatedInput::Press(0, Screen(kToy));
    Step();
    SimulatedInput::Move(0, Screen(kTargets));
    Step();
    SimulatedInput::Move(0, Screen({0.5f, 1, 0}));
    Step();
    // Two moves make two drag steps and so two probes. This has to stop the test on failure,
    // because the lines below index into the vector.
    ASSERT_EQ(g_probes.size(), 2u);
    // First step: the hand ray runs before the drag actions, so they see its result at once. The
    // mannequin and ground are looked up after the actions, so they are still empty, with the
    // ground at its default origin.
    EXPECT_TRUE(g_probes[0].hand);
    EXPECT_FALSE(g_probes[0].manequin);
    EXPECT_TRUE(Near(g_probes[0].ground, {0, 0, 0}));
    // Second step: the finger has left the targets, so the hand is already gone, while the
    // mannequin and the ground wall's front face, 8 - 0.05 = 7.95, remain from the first step.
    EXPECT_FALSE(g_probes[1].hand);
    EXPECT_TRUE(g_probes[1].manequin);
    EXPECT_NEAR(g_probes[1].ground.z, 7.95f, 1e-3f);
}

TEST_F(InputHandleTest, TheGroundIsFoundBelowABlindSpotAndKeptWithoutAGroundHit) {
    Open();
    SimulatedInput::Press(0, Screen(kToy));
    Step();
    // Aims at the front face of Blind, z = -0.5. The ground is then sought straight down from the
    // hit: Below is centred at y = -2 and 0.2 thick, so its top is at -1.9, and x stays 3.
    SimulatedInput::Move(0, Screen({3, 3, -0.5f}));
    Step();
    EXPECT_NEAR(State().groundPoint.y, -1.9f, 1e-3f);
    EXPECT_NEAR(State().groundPoint.x, 3.0f, 1e-3f);
    const Vector3 kept = State().groundPoint;
    // With the wall and the blind spot gone, the next ray runs level at y = 1 and passes far above
    // Below, so no ground is hit and the old point must survive.
    FindObject("Ground")->SetActive(false);
    FindObject("Blind")->SetActive(false);
    SimulatedInput::Move(0, Screen({0.5f, 1, 0}));
    Step();
    EXPECT_TRUE(Near(State().groundPoint, kept));
}

// --- Release ---------------------------------------------------------------------------------

TEST_F(InputHandleTest, TheReleaseHidesThePointsButNotTheMannequinThenTellsTheHeldObject) {
    Open();
    Gesture(Screen(kToy), {Screen(kTargets)});
    // One drag step, then the targets hide their points in the order shelf, hand, head, and only
    // then the toy hears of the drop. The mannequin carries the same RecTargeted action, so its
    // missing entry shows that the release skips it.
    EXPECT_EQ(g_journal, (Texts{"Toy:Drag", "toy:drag", "Shelf:HidePoint", "Hand:HidePoint",
                                "Head:HidePoint", "Toy:Drop", "toy:drop"}));
    EXPECT_EQ(FindObject("Toy")->GetComponent<CountingShowPoint>()->pointerUps, 1);
    // The targets of the last drag step stay for the release logic.
    EXPECT_EQ(State()._targetManequin.Get(), &Obj("Manequin"));
}

TEST_F(InputHandleTest, ACharacterDroppedBelowTheBarLineGoesBackIntoTheBar) {
    Open();
    // BarLine is anchored to the bottom edge with an offset of 200, which sets the height that the
    // release is compared with.
    EXPECT_NEAR(State().characterBarCheckPoint().y, 200.0f, 1e-3f);
    BusRecorder<CharacterInteractiveColliderEvent> colliders;
    State().characterBarActive = true;
    const Vector2 kid = Screen(kKid);
    // Goes straight down from the kid: y 300 is still above the line at 200, and 100, where the
    // finger lifts, is below it.
    Gesture(kid, {{kid.x, 300}, {kid.x, 100}});
    EXPECT_EQ(FindObject("Bar")->GetComponent<CharacterBarSystem>()->putInCount(), 1);
    ASSERT_EQ(colliders.got.size(), 1u);
    EXPECT_EQ(colliders.got[0].EventType, CharacterInteractiveColliderEventType::Disable);
    // Going back into the bar replaces the usual drop, so neither the Drop event nor its sound may
    // appear.
    EXPECT_EQ(Count("Kid:Drop"), 0);
    EXPECT_FALSE(Playing("Sounds/Drop"));
    EXPECT_TRUE(Playing("Sounds/PickSmall"));  // clip index 1 for a Small character
}

TEST_F(InputHandleTest, DraggingACharacterWithTheAnimationBarUpClearsTheCharacterBarFlag) {
    Open();
    // Subscribed after Open, so events published while the scene starts are not counted.
    BusRecorder<CharacterAnimationEvent> anims;
    State().characterBarActive = true;
    State().animBarActive = true;
    const Vector2 kid = Screen(kKid);
    Gesture(kid, {{kid.x, 300}, {kid.x, 100}});
    // One HideAnimBar for each of the two drag steps.
    EXPECT_EQ(std::count_if(anims.got.begin(), anims.got.end(),
                            [](const CharacterAnimationEvent& e) {
                                return e.EventType == CharacterAnimationEventType::HideAnimBar;
                            }),
              2);
    // The drag has cleared the flag before the finger lifts. So although it ends at y 100, below
    // the line, the release is an ordinary drop and the bar takes nobody in.
    EXPECT_FALSE(State().characterBarActive);
    EXPECT_TRUE(State().animBarActive);
    EXPECT_EQ(FindObject("Bar")->GetComponent<CharacterBarSystem>()->putInCount(), 0);
    EXPECT_EQ(Count("Kid:Drop"), 1);
}

// --- Tap on a character ----------------------------------------------------------------------

TEST_F(InputHandleTest, ATapOnACharacterOpensTheAnimationPanelAndBar) {
    // Both passes must open the panel and reload the character; only the ShowAnimBar event depends
    // on the two hide flags.
    for (const bool hidden : {false, true}) {
        Open();
        auto kid = FindObject("Kid")->GetComponent<Targeted_Character>();
        kid->hideActionBar = hidden;
        kid->hideEmoBar = hidden;
        // Read before the tap, so reloads done while the scene starts don't disturb the
        // comparison.
        const int reloads = kid->reloadCount();
        BusRecorder<CharacterAnimationEvent> anims;
        Gesture(Screen(kKid), {});
        EXPECT_TRUE(State().firstClickCharacter);
        EXPECT_TRUE(State().animBarActive);
        EXPECT_TRUE(UIManager::Instance()->UIActive(UIType::CharacterAnimationPanel));
        EXPECT_EQ(kid->reloadCount(), reloads + 1);
        const bool shown = std::any_of(anims.got.begin(), anims.got.end(), [](const auto& e) {
            return e.EventType == CharacterAnimationEventType::ShowAnimBar;
        });
        EXPECT_EQ(shown, !hidden);
        EXPECT_EQ(Count("Kid:Click"), 1);
        // The kid's InteractiveAction lists no click actions, so the tap effect stays off although
        // the tap does its work.
        EXPECT_FALSE(Playing("Sounds/Tap"));
        Clear();
    }
}

// --- State queries ---------------------------------------------------------------------------

TEST_F(InputHandleTest, GetStandPosTakesTheNearestTheFirstOfATieAndTheFirstWhenAllAreFar) {
    Open();
    struct Case {
        Vector3 at;
        const char* expected;
    };
    engine::SceneObject* probe = Make("Probe");
    // StandA is at x -2, StandB at x 2 and StandC at z 3. At the origin A and B are both 2 away
    // and A, listed first, wins. At z 2.5, C is 0.5 away and the others about 3.2. At x 5000 B is
    // the nearest with 4998, yet A is returned, because points that far off are not considered and
    // the first one is the fallback.
    for (const Case c :
         {Case{{-1.9f, 0, 0}, "StandA"}, Case{{0, 0, 0}, "StandA"}, Case{{1.9f, 0, 0}, "StandB"},
          Case{{0, 0, 2.5f}, "StandC"}, Case{{5000, 0, 0}, "StandA"}}) {
        probe->GetTransform().SetPosition(c.at);
        auto point = State().GetStandPos(probe->GetTransform());
        ASSERT_TRUE(point);
        EXPECT_EQ(point->GetSceneObject().Name(), c.expected);
    }
}

TEST_F(InputHandleTest, AnEmptyStandUpListAnswersNoneWithAWarning) {
    // Id 38 is the MapInfor of EmptyMap, which sets no _standUPPos.
    Open(kInputFields, R"({"_mapInfor": 38, "_characterBarCheckPos": 24, "_inputHandle": 20})");
    EXPECT_FALSE(State().GetStandPos(FindObject("Toy")->GetTransform()));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "InputState: _standUPPos of 'EmptyMap' holds no stand-up point"));
}

TEST_F(InputHandleTest, TargetQueriesFollowTheirLockAndOrderRules) {
    Open();
    InputState& s = State();
    // The targets are set by hand, so no ray or touch takes part. Their object ids are 9 for
    // Shelf, -2 for Hand, -3 for Head and 247 for Manequin.
    s._targetInteractiveObject = &Obj("Shelf");
    s._targetHand = &Obj("Hand");
    s._targetHead = &Obj("Head");
    s._targetManequin = &Obj("Manequin");
    engine::Ref<InteractiveObjects> target;
    // All three ids match a target, and the object target wins although its id comes last in the
    // list.
    EXPECT_TRUE(s.CanShowPoint({-3, -2, 9}, target));
    EXPECT_EQ(target.Get(), &Obj("Shelf"));
    // The hand goes before the head, again regardless of the order of the ids.
    EXPECT_TRUE(s.CanShowPoint({-3, -2}, target));
    EXPECT_EQ(target.Get(), &Obj("Hand"));
    EXPECT_TRUE(s.CanShowPoint({247}, target));
    EXPECT_EQ(target.Get(), &Obj("Manequin"));
    // No target has id 1. The call must also empty target, which still holds the mannequin from
    // the call before.
    EXPECT_FALSE(s.CanShowPoint({1}, target));
    EXPECT_FALSE(target);
    EXPECT_TRUE(s.CanInteractWithManequin({247}));
    EXPECT_FALSE(s.CanInteractWithManequin({9}));
    // A locked object target: the plain form refuses it, the form with the target does not.
    FindObject("Shelf")->GetComponent<LockInteractiveObject>()->unlocked = false;
    EXPECT_FALSE(s.CanInteractTarget({9}));
    EXPECT_TRUE(s.CanInteractTarget({9}, target));
    EXPECT_EQ(target.Get(), &Obj("Shelf"));
    FindObject("Shelf")->GetComponent<LockInteractiveObject>()->unlocked = true;
    EXPECT_TRUE(s.CanInteractTarget({9}));
    // The shelf is unlocked and still targeted, but its id 9 is not in the list, so the answer is
    // no and target is cleared.
    EXPECT_FALSE(s.CanInteractTarget({5}, target));
    EXPECT_FALSE(target);
    // SetCurentObject sets both held objects.
    s.SetCurentObject(&Obj("Kid"));
    EXPECT_EQ(Handle().CurrentHoldObject().Get(), &Obj("Kid"));
    EXPECT_EQ(s.currentHoldObject().Get(), &Obj("Kid"));
}

// --- Bad designer data -----------------------------------------------------------------------

TEST_F(InputHandleTest, MissingMapOrCameraSystemIsReportedAndTheGestureGoesOn) {
    // Leaves out the camera system, the tap particle and the map, but keeps the object and drag
    // plane layers, so presses still find objects.
    Open(R"({"_interactiveObjectLayer": 128, "_ghostLayer": 256, "_tapVFX": 22})",
         R"({"_characterBarCheckPos": 24, "_inputHandle": 20})");
    // Without a map the queries give neutral answers, 0 and an empty reference.
    EXPECT_EQ(State().NewYPos(1), 0.0f);
    EXPECT_FALSE(State().mapDefaultParent());
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "InputState: _mapInfor missing on 'State'"));
    // A drag that starts on empty space pans, which is what needs the absent camera system.
    Gesture(kEmpty, {kEmpty + Vector2{-100, 0}});
    EXPECT_TRUE(
        Logged(engine::LogLevel::Error, "InputHandle: _cameraMoveSystem missing on 'Surface'"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "PointerUp5"));
    // A tap with no particle system still clicks.
    Gesture(Screen(kToy), {});
    EXPECT_EQ(Count("Toy:Click"), 1);
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "InputHandle: _tapParticle missing on 'Surface'"));
}

// --- The lamp's toggle -----------------------------------------------------------------------

TEST_F(InputHandleTest, ToggleObjectFlipsItsTargetAtEachTap) {
    // A small scene of its own, linked by ids: the lamp's InteractiveObjects names action 2, which
    // lists click action 3, which toggles object 4.
    Build(R"({"objects": [{"name": "Lamp", "components": [
      {"type": "InteractiveObjects", "fields": {"_interactiveAction": 2}},
      {"type": "InteractiveAction", "id": 2, "fields": {"_actionClicks": [3]}},
      {"type": "Click_ToggleObject", "id": 3, "fields": {"_target": 4}}],
      "children": [{"name": "Light", "id": 4}]},
      {"name": "Broken", "components": [{"type": "Click_ToggleObject"}]}]})");
    Step();
    Obj("Lamp").ClickEvent();
    // Reached through the lamp's transform because the light is inactive at this point.
    EXPECT_FALSE(FindObject("Lamp")->GetTransform().GetChild(0)->GetSceneObject().ActiveSelf());
    Obj("Lamp").ClickEvent();
    EXPECT_TRUE(FindObject("Light")->ActiveSelf());
    // Broken has no InteractiveObjects to click, so its action is run directly.
    FindObject("Broken")->GetComponent<Click_ToggleObject>()->OnEvent();
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Click_ToggleObject: _target missing on 'Broken'"));
}

}  // namespace
