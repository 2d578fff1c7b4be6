// The drag and drop effect actions: targeted event lists, the cash-register check, particles with
// their sound, slot tweens after placement, tween stops, spawning and the designer event.

#include "PlacementScene.h"
#include "characters/devices/Targeted_CashRegister.h"
#include "interaction/drag/Drag_CallActionTarget.h"
#include "interaction/drag/Drag_CheckCashRegister.h"
#include "interaction/drag/Drag_Particles.h"
#include "interaction/drop/Drop_CallActionTarget.h"
#include "interaction/drop/Drop_Effects.h"
#include "interaction/drop/Drop_OrtherAction.h"
#include "interaction/drop/Drop_PlayTweenAnim.h"
#include "interaction/drop/Drop_StopParticles.h"

namespace interaction_testing {
namespace {

using Texts = std::vector<std::string>;

/// A tween action that journals "<label>:stop" when stopped.
class RecStopTween : public journal_testing::Labelled<TweenAnim> {
  public:
    // Playing is not journalled, so the entries of this type are stops alone.
    void PlayTween() override {}
    void StopTween() override { Note("stop"); }
};

/// A target "name" (component ids from id) of kind objectID whose receivers journal under its
/// name; receivers and extra add more receivers and components.
std::string Target(const std::string& name, int id, int objectID, bool locked = false,
                   const std::string& receivers = "", const std::string& extra = "") {
    // Ids are offsets from id: +1 InteractiveObjects, +2 InteractiveAction, +3 the recorder, +5
    // the lock. Target("Locked", 400, ...) thus takes 400 to 403 and 405, and callers must keep
    // their own ids clear of these.
    const auto n = [id](int k) { return std::to_string(id + k); };
    // receivers is a list of component ids that goes into _actionTargeted after the recorder,
    // while extra is the JSON that defines those components. A caller adding a receiver has to
    // pass both, with the same id, and extra must begin with a comma. Without a lock, neither the
    // lock component nor the field pointing to it is written.
    return R"({"name": ")" + name + R"(", "id": )" + n(0) + R"(, "components": [
        {"type": "InteractiveObjects", "id": )" +
           n(1) + R"(, "fields": {"_objectID": )" + std::to_string(objectID) +
           R"(, "_interactiveAction": )" + n(2) +
           (locked ? R"(, "_lockInteractiveObject": )" + n(5) : "") + R"(}},
        {"type": "InteractiveAction", "id": )" +
           n(2) + R"(, "fields": {"_actionTargeted": [)" + n(3) +
           (receivers.empty() ? "" : ", " + receivers) + R"(]}},
        {"type": "RecTargeted", "id": )" +
           n(3) + R"(, "fields": {"_label": ")" + name + R"("}})" +
           (locked ? R"(, {"type": "LockInteractiveObject", "id": )" + n(5) +
                         R"(, "fields": {"_isCharacter": true, "unlocked": false}})"
                   : "") +
           extra + "]}";
}

/// The held item (InteractiveObjects 101, kind 50) with components (ids from 110).
std::string Item(const std::string& components) {
    // The item has no InteractiveAction, so nothing dispatches its actions for it: the tests call
    // OnEvent on the component they examine.
    return R"({"name": "Item", "id": 100, "components": [
        {"type": "InteractiveObjects", "id": 101, "fields": {"_objectID": 50}}, )" +
           components + "]}";
}

/// Targets A and B (kind 7), Locked (kind 7, locked), Other (kind 8) and Plain (kind 9).
std::string Targets() {
    // A and B share kind 7 so that tests can tell remembering an object from remembering its kind.
    // The bases are 100 apart, which leaves room for the offsets that Target adds.
    return Target("A", 200, 7) + ",\n" + Target("B", 300, 7) + ",\n" +
           Target("Locked", 400, 7, true) + ",\n" + Target("Other", 500, 8) + ",\n" +
           Target("Plain", 600, 9);
}

class EffectActionsTest : public PlacementTest {
  protected:
    // The type has to be registered before a test opens a scene that names "RecStopTween", and
    // after the base fixture has done its own set-up.
    void SetUp() override {
        PlacementTest::SetUp();
        engine::TypeRegistry::Current().Component<RecStopTween>("RecStopTween");
    }
    // Whatever the targets journal while the scene starts up is dropped, so a test compares only
    // what its own calls cause.
    void Open(const std::string& objects) {
        PlacementTest::Open(objects);
        g_journal.clear();
    }
    void ClearLog() { log_->Clear(); }
    // An empty name gives an empty reference without a lookup. The hand target stays as set until
    // the next call, since RunOver changes the object target alone.
    static void OverHand(const std::string& name) {
        State()._targetHand =
            name.empty() ? engine::Ref<InteractiveObjects>() : engine::Ref(&Obj(name));
    }
    static void OverHead(const std::string& name) {
        State()._targetHead =
            name.empty() ? engine::Ref<InteractiveObjects>() : engine::Ref(&Obj(name));
    }
    /// Runs the action T of the item once with name under it and returns what the targets heard.
    template <class T>
    Texts RunOver(const std::string& name) {
        // The journal is cleared first and returned by value, so the result holds this one call
        // and survives the next clear. Hand and head targets are not touched: a test that needs
        // them sets them before calling.
        g_journal.clear();
        Over(name);
        Comp<T>("Item").OnEvent();
        return g_journal;
    }
};

TEST_F(EffectActionsTest, DragCallActionTargetSendsEachListedTargetItsListOncePerEntry) {
    Open(Item(R"({"type": "Drag_CallActionTarget", "id": 110, "fields": {"_targetEventDict":
              {"dicts": [{"Key": 7, "Value": ["ShowPoint", "PlayTweenAnim"]},
                         {"Key": 8, "Value": ["HidePoint"]}]}}})") +
         ",\n" + Targets());
    // The listed ids come from the dictionary keys, in their order; the scene sets no separate id
    // list.
    EXPECT_EQ(Comp<Drag_CallActionTarget>("Item").objectIDs(), (std::vector<int>{7, 8}));
    struct DragStep {
        const char* over;
        Texts heard;
    };
    // The steps are one sequence on one component, so each result depends on the steps before it.
    // Going from A to B sends again although both are kind 7: the action remembers the object, not
    // the kind. An unlisted target or none also ends the hover, which is why Other hears its list
    // again after Plain and after the empty step.
    const DragStep steps[] = {
        {"A", {"A:ShowPoint", "A:PlayTweenAnim"}},
        {"A", {}},  // a long hover sends once
        {"A", {}},
        {"B", {"B:ShowPoint", "B:PlayTweenAnim"}},
        {"A", {"A:ShowPoint", "A:PlayTweenAnim"}},
        // A locked target of a listed kind hears nothing, and A is forgotten.
        {"Locked", {}},
        {"A", {"A:ShowPoint", "A:PlayTweenAnim"}},
        {"Other", {"Other:HidePoint"}},
        {"Plain", {}},
        {"Other", {"Other:HidePoint"}},
        {"", {}},
        {"Other", {"Other:HidePoint"}},
    };
    for (const DragStep& s : steps) {
        SCOPED_TRACE(std::string("over '") + s.over + "'");
        EXPECT_EQ(RunOver<Drag_CallActionTarget>(s.over), s.heard);
    }
}

TEST_F(EffectActionsTest, DropCallActionTargetSendsTheListAtEveryReleaseOverAListedTarget) {
    Open(Item(R"({"type": "Drop_CallActionTarget", "id": 110, "fields": {"_targetEventDict":
              {"dicts": [{"Key": 7, "Value": ["SwitchMaterial", "ShowPoint"]}]}}})") +
         ",\n" + Targets());
    // The repeated A is the point of the table: unlike the drag action, the release action keeps
    // no memory of the last target. The events arrive in list order, SwitchMaterial before
    // ShowPoint.
    const std::pair<const char*, Texts> releases[] = {
        {"A", {"A:SwitchMaterial", "A:ShowPoint"}},
        {"A", {"A:SwitchMaterial", "A:ShowPoint"}},
        {"Locked", {}},
        {"Other", {}},
        {"", {}},
    };
    for (const auto& [over, heard] : releases) {
        SCOPED_TRACE(std::string("over '") + over + "'");
        EXPECT_EQ(RunOver<Drop_CallActionTarget>(over), heard);
    }
}

TEST_F(EffectActionsTest, TheCashRegisterCheckTakesTheFirstListedTargetOncePerEntry) {
    // This is an unfinished JSON fragment; each target completes it with its own id and a closing
    // brace, as in "210}".
    const std::string registerReceiver = R"(, {"type": "Targeted_CashRegister", "id": )";
    // Till and Drawer are both of the listed kind 20, so which one is checked depends on where it
    // is found. Shelf is kind 9 and unlisted: it must not block a listed target in the hand or at
    // the head.
    Open(Item(R"({"type": "Drag_CheckCashRegister", "id": 110, "fields": {"_objectIDs": [20]}})") +
         ",\n" + Target("Till", 200, 20, false, "210", registerReceiver + "210}") + ",\n" +
         Target("Drawer", 300, 20, false, "310", registerReceiver + "310}") + ",\n" +
         Target("Shelf", 400, 9));
    struct DragStep {
        const char* object;
        const char* hand;
        const char* head;
        const char* checked;  // the register checked in this step ("" none)
    };
    // The object target comes before the hand, the hand before the head.
    const DragStep steps[] = {
        {"Till", "Drawer", "", "Till"},
        {"Till", "Drawer", "", ""},
        {"Shelf", "Drawer", "", "Drawer"},
        {"", "", "Till", "Till"},
        {"", "", "", ""},
        {"", "", "Till", "Till"},
        {"Shelf", "", "", ""},
        {"", "Drawer", "Till", "Drawer"},
    };
    // Example of the fall-through: in the third step Shelf is skipped and Drawer in the hand is
    // checked. The fifth step has no target at all, which ends the entry, so Till is checked again
    // in the sixth.
    for (const DragStep& s : steps) {
        SCOPED_TRACE(std::string("over '") + s.object + "' hand '" + s.hand + "' head '" + s.head +
                     "'");
        // The counters run on through the whole sequence, so each step compares the growth since
        // this reading, which must be 1 for the expected register and 0 for the other.
        const int till = Comp<Targeted_CashRegister>("Till").checkCount();
        const int drawer = Comp<Targeted_CashRegister>("Drawer").checkCount();
        ClearLog();
        // Hand and head are set before RunOver, because it runs the action as soon as it has set
        // the object target.
        OverHand(s.hand);
        OverHead(s.head);
        RunOver<Drag_CheckCashRegister>(s.object);
        const std::string checked = s.checked;
        EXPECT_EQ(Comp<Targeted_CashRegister>("Till").checkCount() - till, checked == "Till");
        EXPECT_EQ(Comp<Targeted_CashRegister>("Drawer").checkCount() - drawer, checked == "Drawer");
        // The log must agree with the counters: a check names its register in an Info line, and a
        // step without one writes no Info line at all.
        if (!checked.empty())
            EXPECT_TRUE(Logged(engine::LogLevel::Info, "Drag_CheckCashRegister: " + checked));
        else
            EXPECT_TRUE(Lines(engine::LogLevel::Info).empty());
    }
}

TEST_F(EffectActionsTest, DragParticlesPlayOverListedTargetsOrAlwaysAndTheSoundFollows) {
    struct DragStep {
        const char* object;
        const char* head;
        bool playing;
        Texts sounds;  // playing afterwards
    };
    struct Case {
        const char* name;
        bool always;
        std::vector<DragStep> steps;
    };
    // In the first case the particles follow a listed target, kind 7, under the object or at the
    // head. In the second _playAlways overrides the list, so even a step with no target plays.
    const Case cases[] = {
        {"by target",
         false,
         {{"", "", false, {}},
          {"Plain", "", false, {}},
          {"A", "", true, {"Sounds/Tap"}},
          {"A", "", true, {"Sounds/Tap"}},  // not restarted, no second sound
          {"", "B", true, {"Sounds/Tap"}},  // the head counts too
          {"", "", false, {}},
          {"Plain", "A", true, {"Sounds/Tap"}}}},
        {"always",
         true,
         {{"", "", true, {"Sounds/Tap"}},
          {"Plain", "", true, {"Sounds/Tap"}},
          {"", "", true, {"Sounds/Tap"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // playOnCreate is off so that a playing system can only come from the action under test.
        // The sound loops, so it is still there in later steps, and a second entry in the list
        // would reveal a restart.
        Open(Item(R"({"type": "ParticleSystem", "id": 110, "fields": {"playOnCreate": false}},
                     {"type": "ObjectAudio", "fields": {"_clipType": "Tap", "_loop": true}},
                     {"type": "Drag_Particles", "fields": {"_playAlways": )" +
                  std::string(c.always ? "true" : "false") +
                  R"(, "_objectIDs": [7], "_particleSystem": 110, "_audio": true}})") +
             ",\n" + Targets());
        for (const DragStep& s : c.steps) {
            SCOPED_TRACE(std::string("over '") + s.object + "' head '" + s.head + "'");
            OverHead(s.head);
            RunOver<Drag_Particles>(s.object);
            Step();
            EXPECT_EQ(Comp<engine::ParticleSystem>("Item").IsPlaying(), s.playing);
            EXPECT_EQ(Sounds(), s.sounds);
        }
        // The next case opens the same names and ids, so the old objects are destroyed at once;
        // otherwise a lookup by name could find the previous scene's item.
        for (auto* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            engine::DestroyNow(root);
    }
}

TEST_F(EffectActionsTest, ReleaseParticleActionsStopTheirSystemsAndWarnWhenTheyHaveNone) {
    // The Drop_Particles on the item has no list, and neither component on Bare has a system,
    // which prepares the warnings checked at the end. The list on Sparks reaches across to the
    // item's system 110, placed after a null entry.
    Open(Item(R"({"type": "ParticleSystem", "id": 110},
                 {"type": "ObjectAudio", "fields": {"_clipType": "Tap", "_loop": true}},
                 {"type": "Drop_StopParticles", "id": 112, "fields": {"particles": 110,
                    "_isClear": true, "_audio": true}}, {"type": "Drop_Particles", "id": 113})") +
         ",\n" +
         R"({"name": "Sparks", "id": 700, "components": [
              {"type": "ParticleSystem", "id": 701}, {"type": "Drop_Particles", "id": 702,
                 "fields": {"particles": [701, null, 110]}}]},
            {"name": "Bare", "id": 800, "components": [
              {"type": "Drag_Particles"}, {"type": "Drop_StopParticles"}]})");
    auto& own = Comp<engine::ParticleSystem>("Item");
    auto& sparks = Comp<engine::ParticleSystem>("Sparks");
    // Both systems start with the scene, as playOnCreate is not switched off here. The stops below
    // would prove nothing if they were idle.
    ASSERT_TRUE(own.IsPlaying() && sparks.IsPlaying());
    Comp<ObjectAudio>("Item").Play();
    // A second of simulation gives the system time to emit, so that the clearing has live
    // particles to remove.
    StepSeconds(1);
    ASSERT_TRUE(own.IsAlive());
    // The stop clears what was emitted and ends the own sound.
    Comp<Drop_StopParticles>("Item").OnEvent();
    EXPECT_FALSE(own.IsPlaying());
    // Not playing alone would allow emitted particles to live on; not alive as well shows that
    // _isClear removed them.
    EXPECT_FALSE(own.IsAlive());
    Step();
    EXPECT_EQ(Sounds(), Texts{});
    // A list with a missing entry stops the rest.
    own.Play();
    // The item's system was started again so that its stop can be seen: it is the third entry,
    // reached only if the null before it is skipped.
    Comp<Drop_Particles>("Sparks").OnEvent();
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_FALSE(own.IsPlaying());
    // Each entry pairs a call on an unassigned component with the exact warning, which ends in the
    // name of the object to repair in the scene.
    const std::pair<std::function<void()>, std::string> missing[] = {
        {[] { Comp<Drop_Particles>("Item").OnEvent(); },
         "No particles assigned for Drop_Particles action. Item"},
        {[] { Comp<Drag_Particles>("Bare").OnEvent(); }, "particleSystem is not assigned in Bare"},
        {[] { Comp<Drop_StopParticles>("Bare").OnEvent(); }, "particles is not assigned in Bare"},
    };
    for (const auto& [run, warning] : missing) {
        // The log is emptied for each call, so the comparison also rejects a second warning or one
        // left from an earlier call.
        ClearLog();
        run();
        EXPECT_EQ(Lines(engine::LogLevel::Warning), Texts{warning});
    }
}

TEST_F(EffectActionsTest, DropPlayTweenAnimPlaysOnlyForASlotHoldingThisItem) {
    const std::string slotTweens =
        R"(, {"type": "PlayTweenAnim", "id": 1190, "fields": {"_tweenAnims": [1191]}},
             {"type": "RecTween", "id": 1191, "fields": {"_label": "slot"}})";
    // Dish carries the action and lists kind 30, the kind of Tray; Rack is 31 and unlisted. The
    // null between its two tweens must be skipped, and Cup is there to occupy the tray in place of
    // Dish.
    const auto open = [&](bool playOnDrop) {
        Open(Slot("Tray", 1100, 30, {0, 0, 0}, "", 0, "", slotTweens) + ",\n" +
             Slot("Rack", 1200, 31, {2, 0, 0}) + ",\n" +
             Plate("Dish", 5000, 40, {0, 3, 0}, "",
                   R"(, {"type": "RecTween", "id": 5020, "fields": {"_label": "dish1"}},
                      {"type": "RecTween", "id": 5021, "fields": {"_label": "dish2"}},
                      {"type": "Drop_PlayTweenAnim", "id": 5022, "fields": {"_objectIDs": [30],
                         "tweenAnims": [5020, null, 5021], "_playTweenOnDrop": )" +
                       std::string(playOnDrop ? "true" : "false") + "}}") +
             ",\n" + Plate("Cup", 5100, 40, {2, 3, 0}));
    };
    const std::string called = "Drop_PlayTweenAnim OnEvent called";
    const std::string found = "Drop_PlayTweenAnim OnEvent: Target object found: Tray";
    const std::string playing =
        "Drop_PlayTweenAnim:Playing tween animations on drop for target: Tray";
    const std::string child =
        "Drop_PlayTweenAnim:Targeted_Parent found, playing tween animations for child: Dish";
    const std::string tween = "Drop_PlayTweenAnim:Playing tween animation: Dish";
    struct Case {
        const char* name;
        bool playOnDrop;
        const char* over;
        const char* child;  // seated in Tray ("" none)
        Texts logged;
        Texts played;
    };
    // The log shows how far the action got. With another child or an empty slot it stops after
    // "playing", with the flag off after "found", and with no listed target after "called". The
    // full run has two tween lines for three list entries because of the null, and the slot's own
    // tween is journalled before those of the dish.
    const Case cases[] = {
        {"slot holds this item",
         true,
         "Tray",
         "Dish",
         {called, found, playing, child, "Play tween animation on child: Dish", tween, tween},
         {"slot:tween", "dish1:tween", "dish2:tween"}},
        {"slot holds another", true, "Tray", "Cup", {called, found, playing}, {}},
        {"empty slot", true, "Tray", "", {called, found, playing}, {}},
        {"play on drop off", false, "Tray", "Dish", {called, found}, {}},
        {"unlisted target", true, "Rack", "", {called}, {}},
        {"no target", true, "", "", {called}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.playOnDrop);
        // The first character tells an empty name from a real one. The child is seated directly,
        // without a release, so the check on the slot is tested apart from placement.
        if (*c.child)
            SlotOf("Tray").SetChild(&Obj(c.child));
        Over(c.over);
        // Cleared after the seating, so that lines logged while setting up do not count as the
        // action's.
        ClearLog();
        Comp<Drop_PlayTweenAnim>("Dish").OnEvent();
        EXPECT_EQ(Lines(engine::LogLevel::Info), c.logged);
        EXPECT_EQ(g_journal, c.played);
        for (auto* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            engine::DestroyNow(root);
    }
}

TEST_F(EffectActionsTest, DropPlayTweenAnimNeedsThePlacementBeforeItInTheReleaseList) {
    for (const bool placementFirst : {true, false}) {
        SCOPED_TRACE(placementFirst ? "placement first" : "tween first");
        // 5023 does the placement by calling the plate's component 5005, and 5022 plays the
        // tweens. The list order is the call order, so swapping the two ids is the whole
        // difference between the cases.
        const std::string actions = placementFirst ? "5023, 5022" : "5022, 5023";
        Open(Slot("Tray", 1100, 30, {0, 0, 0}, "", 0, "",
                  R"(, {"type": "PlayTweenAnim", "id": 1190, "fields": {"_tweenAnims": [1191]}},
                     {"type": "RecTween", "id": 1191, "fields": {"_label": "slot"}})") +
             ",\n" +
             Plate("Dish", 5000, 40, {0, 3, 0}, R"("_objectIDs": [30])",
                   R"(, {"type": "Drop_PlayTweenAnim", "id": 5022, "fields": {"_objectIDs": [30]}},
                      {"type": "Drop_OrtherAction", "id": 5023, "fields": {"_ortherActionsDict":
                         {"dicts": [{"Key": 5005, "Value": true}]}}},
                      {"type": "InteractiveAction", "id": 5024, "fields": {"_actionDrops": [)" +
                       actions + "]}}"));
        Hold("Dish");
        Over("Tray");
        // The plate's own action list is the first InteractiveAction: release through the second.
        for (const auto& drop :
             FindObject("Dish")->GetComponents<InteractiveAction>()[1]->actionDrops())
            drop->OnEvent();
        // Dish ends up in Tray in both orders. Only the journal differs: with the tween action
        // first, the slot is still empty when it looks for its child, so nothing plays and the
        // later placement does not make up for it.
        EXPECT_EQ(ChildName(SlotOf("Tray")), "Dish");
        EXPECT_EQ(g_journal, placementFirst ? Texts{"slot:tween"} : Texts{});
        for (auto* root : engine::SceneManager::GetActiveScene().GetRootObjects())
            engine::DestroyNow(root);
    }
}

TEST_F(EffectActionsTest, TweenStopsSpawnAndTheDesignerEventFollowTheTarget) {
    // The list names 110 twice and has a null in it. Stops follow the list as it stands: the null
    // is skipped and the duplicate is stopped a second time.
    Open(Item(R"({"type": "RecStopTween", "id": 110, "fields": {"_label": "first"}},
                 {"type": "RecStopTween", "id": 111, "fields": {"_label": "second"}},
                 {"type": "Drop_StopTweenAnim", "fields": {"anims": [110, null, 111, 110]}},
                 {"type": "O_SpawnObject", "id": 113},
                 {"type": "Drop_SpawnObject", "id": 114, "fields": {"_objectIDs": [7]}},
                 {"type": "PingProbe", "id": 115},
                 {"type": "Drop_EditorEvent", "id": 116, "fields": {"_objectIDs": [7],
                    "_event": [{"target": 115, "method": "Ping"}]}})") +
         ",\n" + Targets() + ",\n" +
         R"({"name": "Auto", "id": 900, "components": [
              {"type": "PingProbe", "id": 901},
              {"type": "Drop_EditorEvent", "fields": {"_autoCall": true, "_objectIDs": [7],
                 "_event": [{"target": 901, "method": "Ping"}]}}]})");
    Comp<Drop_StopTweenAnim>("Item").OnEvent();
    EXPECT_EQ(g_journal, (Texts{"first:stop", "second:stop", "first:stop"}));
    // The spawn is wired by the editor to the object's own O_SpawnObject.
    Comp<Drop_SpawnObject>("Item").GetComp();
    struct Case {
        const char* over;
        bool listed;  // a listed, unlocked target
    };
    // A and B are both listed, so each counts. Locked is of the listed kind 7 too, yet its lock
    // rules it out, just as the unlisted kind does for Other.
    const Case cases[] = {
        {"A", true}, {"B", true}, {"Locked", false}, {"Other", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("over '") + c.over + "'");
        // Spawns and pings add up over the loop, so the values before the release are kept and the
        // growth is compared: 1 for a listed, unlocked target and 0 otherwise.
        const int spawns = Comp<O_SpawnObject>("Item").playCount();
        const int pings = Comp<PingProbe>("Item").pings;
        const int autoPings = Comp<PingProbe>("Auto").pings;
        Over(c.over);
        Comp<Drop_SpawnObject>("Item").OnEvent();
        Comp<Drop_EditorEvent>("Item").OnEvent();
        Comp<Drop_EditorEvent>("Auto").OnEvent();
        EXPECT_EQ(Comp<O_SpawnObject>("Item").playCount() - spawns, c.listed);
        EXPECT_EQ(Comp<PingProbe>("Item").pings - pings, c.listed);
        // _autoCall makes the event ignore the target: this component lists kind 7 as well, but
        // still pings once over Locked, Other or nothing.
        EXPECT_EQ(Comp<PingProbe>("Auto").pings - autoPings, 1);  // every release
    }
}

}  // namespace
}  // namespace interaction_testing
