// The object reactions: the once-per-play/stop reactions, the swaps, the delayed runs, the state
// pairs, the target lights, the drag-collider event and the spawning into a multi-point slot.

#include <functional>

#include "PlacementScene.h"
#include "foundation/game/events/DragInteractiveObjectEvent.h"
#include "interaction/orther/O_ChangeLayer.h"
#include "interaction/orther/O_SpawnObject.h"
#include "interaction/orther/O_StateChange.h"
#include "interaction/orther/O_ToggleColliderEvent.h"
#include "interaction/orther/O_ToggleObject.h"
#include "interaction/orther/O_ToggleTargetObject.h"
#include "interaction/orther/O_WithDelay.h"
#include "interaction/receivers/Targeted_Effects.h"

namespace interaction_testing {
namespace {

/// A tween action that journals "<label>:play" and "<label>:stop".
class RecPlayStopTween : public journal_testing::Labelled<TweenAnim> {
  public:
    // The overrides journal the call and animate nothing, so a play or a stop is seen as one line
    // each.
    void PlayTween() override { Note("play"); }
    void StopTween() override { Note("stop"); }
};

// Each test loads a small scene, calls OnPlay and OnStop directly on the reaction of "R", and
// checks the effect. Many turn the visible state into a short string after each call and compare
// the whole list, so a failure shows at which call the course went wrong.
class ObjectReactionsTest : public PlacementTest {
  protected:
    // Scenes name the component by this string, so it has to be registered before the first Open
    // that uses it.
    void SetUp() override {
        PlacementTest::SetUp();
        engine::TypeRegistry::Current().Component<RecPlayStopTween>("RecPlayStopTween");
    }
    /// The reaction on the object "R".
    static OrtherAction& Reaction() { return Comp<OrtherAction>("R"); }
    // Reads the object's own active flag, not that of its parents. The object must exist, since
    // the lookup result is dereferenced.
    static bool Shown(const std::string& name) { return FindObject(name)->ActiveSelf(); }
    /// Destroys every object of the loaded scenes.
    void Clear() {
        // Destroying the roots is enough, as children go with their parent. The step completes the
        // destruction, so the next scene can reuse the same names and ids without lookups meeting
        // the old objects.
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
            for (engine::SceneObject* root : scene->GetRootObjects())
                engine::Destroy(root);
        Step();
    }
    static std::string Journal() {
        // Joins the lines with single spaces and none in front, for example "a:play b:play"; an
        // empty journal gives an empty string.
        std::string text;
        for (const std::string& line : g_journal)
            text += (text.empty() ? "" : " ") + line;
        return text;
    }
};

// One reaction, the scene it lives in, and a function that renders its effect as text. afterEach
// needs exactly four strings, one per call; equal neighbours mean that the repeated call changed
// nothing.
struct OnceCase {
    const char* reaction;
    std::string objects;  // the scene objects, the reaction on "R"
    std::function<std::string()> observe;
    std::vector<std::string> afterEach;  // after play, play, stop, stop
};

// A reaction that acted on the second play would show it here: a second sound would start, the
// tweens would be journaled twice, and O_ChangeLayer would record layer 9 as the original and
// could no longer restore 7 and 8.
TEST_F(ObjectReactionsTest, OnceReactionsActOnTheFirstPlayAndTheFirstStopOnly) {
    const auto shown = [] {
        // Names the active objects and puts a dash for a hidden one: "-/default" is the scene as
        // loaded, "new/-" the swapped state.
        return std::string(Shown("New") ? "new" : "-") + "/" + (Shown("Default") ? "default" : "-");
    };
    const OnceCase cases[] = {
        {"O_ToggleObject",
         R"({"name": "Default", "id": 900}, {"name": "New", "id": 901, "active": false},
            {"name": "R", "components": [{"type": "O_ToggleObject", "fields": {
               "_toggleDefaultObject": true, "_defaultObject": 900, "_newObject": 901}}]})",
         shown,
         {"new/-", "new/-", "-/default", "-/default"}},
        {"O_PlaySound",
         R"({"name": "R", "components": [{"type": "ObjectAudio", "fields": {"_clipType": "Tap"}},
                                         {"type": "O_PlaySound"}]})",
         [] {
             // The count comes first, then the first sound's name, so a sound added by the second
             // play would read "2 Sounds/Tap" and fail.
             const auto sounds = Sounds();
             return std::to_string(sounds.size()) + (sounds.empty() ? "" : " " + sounds[0]);
         },
         {"1 Sounds/Tap", "1 Sounds/Tap", "0", "0"}},
        {"O_PlayTween",
         R"({"name": "R", "components": [
               {"type": "RecPlayStopTween", "id": 910, "fields": {"_label": "a"}},
               {"type": "RecPlayStopTween", "id": 911, "fields": {"_label": "b"}},
               {"type": "O_PlayTween", "fields": {"tweens": [910, null, 911]}}]})",
         [] { return Journal(); },
         {"a:play b:play", "a:play b:play", "a:play b:play a:stop b:stop",
          "a:play b:play a:stop b:stop"}},
        {"O_ChangeLayer",
         R"({"name": "R", "layer": 3, "components": [{"type": "O_ChangeLayer", "fields": {
               "_targetLayer": 9}}], "children": [
             {"name": "Body", "layer": 7, "components": [{"type": "MeshRenderer"}]},
             {"name": "Skin", "layer": 8, "components": [{"type": "SkinnedMeshRenderer"}]},
             {"name": "Plain", "layer": 4}]})",
         [] {
             // One digit per object, in the order R, Body, Skin, Plain, which works while layers
             // stay below 10. From 3784 the two objects with a renderer move to layer 9, giving
             // 3994; R and Plain have none and keep 3 and 4.
             std::string layers;
             for (const char* name : {"R", "Body", "Skin", "Plain"})
                 layers += std::to_string(FindObject(name)->Layer());
             return layers;
         },
         {"3994", "3994", "3784", "3784"}},
        {"O_DisableChildCollider",
         Slot("Shelf", 1000, 50, {0, 0, 0}) + ",\n" + Plate("Cup", 2000, 5, {3, 0, 0}) + R"(,
            {"name": "R", "components": [{"type": "O_DisableChildCollider", "fields": {
               "_parents": [1002]}}]})",
         [] { return std::string(Comp<engine::Collider>("Cup").Enabled() ? "on" : "off"); },
         {"off", "off", "on", "on"}},
    };
    for (const OnceCase& c : cases) {
        SCOPED_TRACE(c.reaction);
        Clear();
        // The tween row compares the whole journal, so lines from earlier rows must be gone.
        g_journal.clear();
        Open(c.objects);
        // The scene text does not seat the cup, so this row does it between loading and the first
        // play. Without it the shelf would hold nothing whose collider could be switched off.
        if (std::string(c.reaction) == "O_DisableChildCollider")
            SlotOf("Shelf").SetChild(&Obj("Cup"));
        std::vector<std::string> seen;
        OrtherAction& reaction = Reaction();
        // The effect is read after each call and not just at the end, because a repeated call that
        // wrongly acted could be hidden by the call after it.
        reaction.OnPlay();
        seen.push_back(c.observe());
        reaction.OnPlay();
        seen.push_back(c.observe());
        reaction.OnStop();
        seen.push_back(c.observe());
        reaction.OnStop();
        seen.push_back(c.observe());
        EXPECT_EQ(seen, c.afterEach);
    }
}

// Here play and stop do the same thing: each call flips the default object against the whole list
// of new ones, with no guard against repeats.
TEST_F(ObjectReactionsTest, ToggleActiveObjectSwapsOnEveryCall) {
    Open(R"({"name": "Default", "id": 900}, {"name": "A", "id": 901, "active": false},
            {"name": "B", "id": 902, "active": false},
            {"name": "R", "components": [{"type": "O_ToggleActiveObject", "fields": {
               "_toggleDefaultObject": true, "_defaultObject": 900, "_newObject": [901, null, 902]}}]})");
    const auto state = [] {
        return std::string(Shown("Default") ? "D" : "-") + (Shown("A") ? "A" : "-") +
               (Shown("B") ? "B" : "-");
    };
    std::vector<std::string> seen;
    OrtherAction& reaction = Reaction();
    // After an odd number of calls the default is hidden and A and B are shown, after an even
    // number the reverse, whichever method was called. The null between 901 and 902 must not keep
    // B from switching.
    for (bool play : {true, true, false, true, false, false}) {
        play ? reaction.OnPlay() : reaction.OnStop();
        seen.push_back(state());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"-AB", "D--", "-AB", "D--", "-AB", "D--"}));
}

// Three runs are scheduled: a play at 0, then a play and a stop at about 0.1. With a delay of 1
// they are due at 1.0, 1.1 and 1.1, so a later call neither restarts nor cancels an earlier one,
// and each runs its own list.
TEST_F(ObjectReactionsTest, WithDelayRunsEachScheduledListAfterTheDelayUntilDestroyed) {
    Open(R"({"name": "L", "components": [
               {"type": "RecReaction", "id": 910, "fields": {"_label": "a"}},
               {"type": "RecReaction", "id": 911, "fields": {"_label": "b"}}]},
            {"name": "R", "components": [{"type": "O_WithDelay", "fields": {"_delay": 1, "_ortherActionsOnPlay": [910],
                  "_ortherActionsOnStop": [911]}}]})");
    auto& delay = Comp<O_WithDelay>("R");
    const double start = engine::Time::GameTime();
    delay.OnPlay();
    StepSeconds(0.1);
    delay.OnPlay();
    delay.OnStop();
    std::vector<std::pair<std::string, double>> runs;
    // Two seconds reach well past the last due time of 1.1, so a surplus run would be caught as
    // well.
    while (engine::Time::GameTime() - start < 2) {
        // Lines added during this step are stamped with the game time after it, which ties each
        // run to the frame it happened in.
        const std::size_t before = g_journal.size();
        Step();
        for (std::size_t i = before; i < g_journal.size(); ++i)
            runs.emplace_back(g_journal[i], engine::Time::GameTime() - start);
    }
    // An ASSERT, because the loop below indexes the three expected entries by the number of runs.
    ASSERT_EQ(runs.size(), 3u);
    const std::pair<const char*, double> expected[] = {
        {"a:play", 1.0}, {"a:play", 1.1}, {"b:stop", 1.1}};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].first, expected[i].first);
        // The tolerance covers the frame raster, since a run can happen only in a frame and not at
        // the exact due time. It is still far smaller than the 0.1 between the two plays.
        EXPECT_NEAR(runs[i].second, expected[i].second, 0.02) << i;
    }

    // A destroyed reaction object takes its pending runs with it.
    g_journal.clear();
    delay.OnPlay();
    // The listed action sits on "L", which stays alive, so an empty journal can come only from the
    // pending run having gone with "R". The reference delay must not be used after this.
    engine::Destroy(FindObject("R"));
    StepSeconds(2);
    EXPECT_TRUE(g_journal.empty()) << Journal();
}

TEST_F(ObjectReactionsTest, ChangeLayerReachesInactiveRenderersAndSkipsDestroyedOnes) {
    Open(R"({"name": "R", "layer": 3, "components": [{"type": "O_ChangeLayer", "fields": {
               "_targetLayer": 9}}], "children": [
             {"name": "Hidden", "layer": 7, "active": false, "components": [{"type": "MeshRenderer"}]},
             {"name": "Gone", "layer": 7, "components": [{"type": "MeshRenderer"}]}]})");
    // Hidden is inactive while the reaction looks for renderers, so a search limited to active
    // children would leave it on layer 7.
    Reaction().OnPlay();
    EXPECT_EQ(FindObject("Hidden")->Layer(), 9);
    // Goes between play and stop, when the reaction has already changed its layer. The stop has to
    // pass over the dead renderer and still put Hidden back.
    engine::Destroy(FindObject("Gone"));
    Step();
    Reaction().OnStop();
    EXPECT_EQ(FindObject("Hidden")->Layer(), 7);
    // A new play records afresh.
    Reaction().OnPlay();
    EXPECT_EQ(FindObject("Hidden")->Layer(), 9);
}

// The scene starts with One shown and Two hidden, and the four calls below alternate between the
// two states. Each call therefore has to change something, and one that did nothing would repeat
// the string before it.
TEST_F(ObjectReactionsTest, StateChangeShowsTheStateThatTheTargetUnderTheItemCallsFor) {
    Open(Slot("Shelf", 1000, 50, {0, 0, 0}) + ",\n" + Plate("Cup", 2000, 5, {3, 0, 0}) + R"(,
        {"name": "Dummy", "components": [{"type": "InteractiveObjects", "id": 3001,
           "fields": {"_objectID": 247}}]},
        {"name": "R", "components": [
           {"type": "BoxCollider", "id": 910}, {"type": "BoxCollider", "id": 911},
           {"type": "O_StateChange", "fields": {"_state1": 920, "_state2": 921, "_coll1": 910,
              "_coll2": 911, "_objectIDs": [50, 247]}}],
         "children": [{"name": "One", "id": 920}, {"name": "Two", "id": 921, "active": false}]})");
    SlotOf("Shelf").SetChild(&Obj("Cup"));
    const auto state = [] {
        // The colliders come in component order, so the third character stands for _coll1 and the
        // fourth for _coll2. "-2-c" reads: One hidden, Two shown, first collider off, second on.
        const auto c = FindObject("R")->GetComponents<engine::Collider>();
        return std::string(Shown("One") ? "1" : "-") + (Shown("Two") ? "2" : "-") +
               (c[0]->Enabled() ? "c" : "-") + (c[1]->Enabled() ? "c" : "-");
    };
    std::vector<std::string> seen;
    Over("Shelf");
    Reaction().OnPlay();  // the listed slot holds a child
    seen.push_back(state());
    // Clears the slot as target, so that the mannequin alone decides the next play. Its object id
    // 247 is in _objectIDs, just as the shelf's 50 is.
    Over("");
    State()._targetManequin = &Obj("Dummy");
    Reaction().OnPlay();  // a listed mannequin
    seen.push_back(state());
    // With neither a slot nor a mannequin left as target, the play falls back to the second state,
    // the same as for the filled slot.
    State()._targetManequin = {};
    Reaction().OnPlay();  // nothing under the item
    seen.push_back(state());
    Reaction().OnStop();
    seen.push_back(state());
    EXPECT_EQ(seen, (std::vector<std::string>{"-2-c", "1---", "-2-c", "1---"}));
}

TEST_F(ObjectReactionsTest, ToggleColliderEventEnablesOncePerPlayAndDisablesOnEveryStop) {
    Open(R"({"name": "R", "components": [
               {"type": "InteractiveObjects", "id": 901, "fields": {"_objectID": 5}},
               {"type": "O_ToggleColliderEvent", "fields": {"_interactiveObjects": 901}}]})");
    // Created before the first call so that it receives every event the reaction sends.
    Recorder<DragInteractiveObjectEvent> events;
    // Four calls give three events: the second play is swallowed, while both stops send
    // DisableCollider.
    for (bool play : {true, true, false, false})
        play ? Reaction().OnPlay() : Reaction().OnStop();
    std::vector<DragInteractiveObjectEventType> types;
    for (const auto& e : events.got) {
        types.push_back(e.eventType);
        EXPECT_EQ(e.interactiveObjects.Get(), &Obj("R"));
    }
    EXPECT_EQ(types, (std::vector<DragInteractiveObjectEventType>{
                         DragInteractiveObjectEventType::EnableCollider,
                         DragInteractiveObjectEventType::DisableCollider,
                         DragInteractiveObjectEventType::DisableCollider}));
    // The test does not call GetParentObjectIDs itself, so the flag was raised by the object's
    // start or by the reaction.
    EXPECT_TRUE(Obj("R")._hasGetParentObjectIDs);
}

// The roles are turned round compared with the tests above: OnStop stands for a drag step and
// lights the target, OnPlay for the release and puts the light out.
TEST_F(ObjectReactionsTest, ToggleTargetObjectLightsTheListedTargetUnderTheItemUntilRelease) {
    // Each lamp takes four ids in a row: its InteractiveObjects, the action list, the receiver and
    // the ring that lights up. The ids passed in must lie at least four apart; 900 and 910 give
    // 900 to 903 and 910 to 913.
    const auto lamp = [](const std::string& name, int id) {
        return R"({"name": ")" + name + R"(", "components": [
            {"type": "InteractiveObjects", "id": )" +
               std::to_string(id) + R"(, "fields": {"_objectID": 60, "_interactiveAction": )" +
               std::to_string(id + 1) + R"(}},
            {"type": "InteractiveAction", "id": )" +
               std::to_string(id + 1) + R"(, "fields": {"_actionTargeted": [)" +
               std::to_string(id + 2) + R"(]}},
            {"type": "Targeted_ToggleObject", "id": )" +
               std::to_string(id + 2) + R"(, "fields": {"_targetObject": )" +
               std::to_string(id + 3) + R"(}}], "children": [{"name": ")" + name +
               R"(Ring", "id": )" + std::to_string(id + 3) + R"(, "active": false}]})";
    };
    Open(lamp("A", 900) + ",\n" + lamp("B", 910) + R"(,
        {"name": "R", "components": [{"type": "O_ToggleTargetObject", "fields": {
           "_objectIDs": [60]}}]})");
    const auto lit = [] {
        return std::string(Shown("ARing") ? "A" : "-") + (Shown("BRing") ? "B" : "-");
    };
    std::vector<std::string> seen;
    Over("A");
    Reaction().OnStop();  // drag step over A
    seen.push_back(lit());
    // Both lamps have the listed object id 60. Moving on to B must put A out in the same call,
    // hence "-B" and not "AB".
    Over("B");
    Reaction().OnStop();  // drag step over B
    seen.push_back(lit());
    Reaction().OnPlay();  // release
    seen.push_back(lit());
    EXPECT_EQ(seen, (std::vector<std::string>{"A-", "-B", "--"}));
}

/// The scene of the spawning tests: a hub with pools, a shelf of `points` points (objectID 32),
/// the template seed, the held item and the spawner "R" with fields.
std::string SpawnScene(int points, const std::string& fields) {
    // The text in fields is pasted after a trailing comma and before the closing braces, so it
    // must hold at least one JSON member and may not end in a comma.
    return R"({"objects": [
  {"name": "Hub", "components": [
     {"type": "TessikOmnipotent", "fields": {"_audioManager": 2, "_objectPoolingManager": 5}},
     {"type": "AudioManager", "id": 2}, {"type": "ObjectPoolingManager", "id": 5}]},
  {"name": "Map", "components": [{"type": "MapInfor", "id": 3, "fields": {"_maxZPos": 4}}],
   "children": [{"name": "MaxZ", "id": 4, "transform": {"position": {"x": 0, "y": 0, "z": -5}}}]},
  {"name": "State", "components": [{"type": "InputState", "fields": {"_mapInfor": 3}}]},
)" + Slot("Shelf", 1000, 32, {0, 0, 0}, "", points) +
           ",\n" +
           Plate("Seed", 3000, 5, {20, 0, 0},
                 R"("_useMultiPoint": true, "_multiPointObjectIDs": [32])") +
           ",\n" + Plate("Held", 4000, 6, {30, 0, 0}) + R"(,
  {"name": "R", "components": [{"type": "O_SpawnObject", "fields": {"_key": "seeds",
     "_template": 3005, "_activeCount": 5, "_count": 2, )" +
           fields + "}}]}]}";
}

TEST_F(ObjectReactionsTest, SpawnObjectSeatsAtMostItsCountIntoTheFreePointsAndKeepsTheHeldItem) {
    // freeAfter is what remains of the points once up to 5 items are seated: 3 points leave 0, 7
    // leave 2. In the last row the first play fills all 3 points and the second finds none.
    struct Case {
        const char* what;
        int points;
        bool setParent;
        int plays;
        int freeAfter;
    } cases[] = {
        {"3 free points, 5 asked", 3, true, 1, 0},
        {"7 free points, 5 asked", 7, true, 1, 2},
        {"a full slot spawns nothing more", 3, true, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        Build(SpawnScene(c.points, R"("_setParentTemplate": true)"));
        Step();
        // Spawning happens while another item is in hand and the shelf is the target under it, so
        // the held item is at risk of being replaced by a spawned one.
        Hold("Held");
        Over("Shelf");
        for (int i = 0; i < c.plays; ++i)
            Reaction().OnPlay();
        // Asks the shelf through its own query, so the count reflects how many points it regards
        // as taken.
        EXPECT_EQ(Obj("Shelf").TargetedValue(TargetedEventType::GetEmptyCountPoint).AsInt(),
                  c.freeAfter);
        // Seating the spawned items must not leave one of them behind as the held object.
        EXPECT_EQ(State()._currentHoldObject.Get(), &Obj("Held"));
        // The pool is made by the first play only.
        int pools = 0;
        // The pool is a root object named after _key, and each match adds 1. Clear has removed the
        // pool of the row before, so the count covers this row's plays alone.
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
            for (engine::SceneObject* root : scene->GetRootObjects())
                pools += root->Name() == "seeds";
        EXPECT_EQ(pools, 1);
    }
}

}  // namespace
}  // namespace interaction_testing
