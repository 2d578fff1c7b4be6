// The delivery drone, its request board and its exit: ticking and unticking by name, when the
// drone departs, one whole trip on the test clock, and the draw of the next order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/devices/Drone.h"
#include "characters/devices/DroneBroad.h"
#include "characters/devices/DroneExit.h"
#include "interaction/drag/Drag_GetChildFromParent.h"
#include "interaction/drop/Drop_Item.h"
#include "interaction/drop/Drop_ObjectOntoStack.h"
#include "interaction/orther/O_CheckBool.h"
#include "interaction/tween/TA_UpdateTransform.h"
#include "platform/data/SceneManager.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/Ui.h"
#include "support/ShellTest.h"

namespace characters_testing {
namespace {

// Writes the names as a JSON array: Apple and Pear become ["Apple", "Pear"], and no names become
// []. Nothing is escaped, so a name must not contain quotes or backslashes.
std::string Names(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "\"" : ", \"") + n + "\"";
    return "[" + out + "]";
}

/// A board "Board" (DroneBroad 10) with one order per entry of orders, pictures "Order<i>",
/// three marks M0..M2 (Images 31, 33, 35, hidden) and the picture image 21; startIndex is the
/// designer's current order.
std::string Board(const std::vector<std::vector<std::string>>& orders, int startIndex,
                  const std::string& more = "") {
    // Order i gets the picture "Order" plus i, and SetUp stores only Order0 to Order2. A board
    // with more than three orders needs more sprites there.
    std::string requests;
    for (std::size_t i = 0; i < orders.size(); ++i)
        requests += std::string(i ? ", " : "") + R"({"_questSprite": "Order)" + std::to_string(i) +
                    R"(", "_nameQuestObjects": )" + Names(orders[i]) + "}";
    std::string marks;
    // The image ids are 31 + 2 * i, giving 31, 33 and 35. They must agree with the fixed
    // _checkedImages list below.
    for (int i = 0; i < 3; ++i)
        marks +=
            std::string(i ? ", " : "") + R"({"name": "M)" + std::to_string(i) +
            R"(", "active": false, "components": [{"type": "UiTransform"}, {"type": "Image", "id": )" +
            std::to_string(31 + 2 * i) + "}]}";
    // The text in more follows the last field and must begin with a comma, as kWithDrone does.
    // Note that startIndex is not the order a test sees: the first frame draws again, and takes
    // another order if there is one.
    return R"({"name": "Board", "components": [{"type": "DroneBroad", "id": 10, "fields": {
        "_requestImage": 21, "_requests": [)" +
           requests + R"(], "_checkedImages": [31, 33, 35], "_currentRequestIndex": )" +
           std::to_string(startIndex) + more + R"(}}],
      "children": [{"name": "Picture", "components": [{"type": "UiTransform"}, {"type": "Image", "id": 21}]}, )" +
           marks + "]}";
}

/// A pad slot "Slot<i>" holding the item named item (none for "").
std::string PadSlot(int i, const std::string& item) {
    // Each slot has its own block of ten ids: slot 1 uses 410 for the object, 411 for
    // InteractiveObjects, 412 for Targeted_Parent and 415 for the item. The pad in Trip lists 402,
    // 412 and 422, so these numbers must change together.
    const std::string id = std::to_string(400 + 10 * i);
    const std::string child =
        item.empty() ? ""
                     : R"({"name": ")" + item +
                           R"(", "components": [{"type": "InteractiveObjects", "id": )" +
                           std::to_string(405 + 10 * i) + "}]}";
    // The _child field is left out for an empty slot, because no object would then carry the id it
    // names.
    return R"({"name": "Slot)" + std::to_string(i) + R"(", "id": )" + id +
           R"(, "components": [{"type": "InteractiveObjects", "id": )" +
           std::to_string(401 + 10 * i) + R"(}, {"type": "Targeted_Parent", "id": )" +
           std::to_string(402 + 10 * i) + R"(, "fields": {"_parent": )" + id +
           (item.empty() ? "" : R"(, "_child": )" + std::to_string(405 + 10 * i)) +
           R"(}}], "children": [)" + child + "]}";
}

/// The drone "Drone" (Drone 40 at the origin) with its pad (two items on it), its hatch (a
/// Click_PlayTweenAnim 71 of a TA_UpdateTransform that only opens, and an O_CheckBool), the end
/// point (0, 10, 0), three waypoints at x = 3, 2, 1 and the exit "Exit" (DroneExit 60, closed
/// unless exitOpen) with its buttons "OpenButton" and "CloseButton" and a door tween.
std::string Trip(bool exitOpen, const std::string& droneFields = "") {
    // Returns several top-level objects joined by commas, ready to go into the objects list that
    // Open writes. The drone and the exit both refer to board 10, so Board must be opened in the
    // same scene. droneFields comes last and can give a field again, as the test with the short
    // wait does.
    return R"({"name": "Drone", "components": [{"type": "Drone", "id": 40, "fields": {
        "_droneBroad": 10, "_droneExit": 60, "_endPoint": 50, "_waypoints": [52, 53, 54],
        "_clickPlayTweenAnim": 71)" +
           droneFields + R"(}}],
      "children": [
        {"name": "Pad", "components": [{"type": "InteractiveObjects", "fields": {"_objectID": 170}},
           {"type": "Drag_GetChildFromParent", "fields": {"_parent": [402, 412, 422]}}],
         "children": [)" +
           PadSlot(0, "") + ", " + PadSlot(1, "Apple") + ", " + PadSlot(2, "Pear (Clone)") + R"(]},
        {"name": "Hatch", "components": [
           {"type": "Click_PlayTweenAnim", "id": 71, "fields": {"tweenAnims": [72]}},
           {"type": "TA_UpdateTransform", "id": 72, "fields": {"_clickPlay": false, "_updateScale": true,
              "_newTransform": {"_scale": {"x": 2, "y": 2, "z": 2}}}},
           {"type": "O_CheckBool", "id": 73}]}]},
    {"name": "End", "id": 50, "transform": {"position": {"x": 0, "y": 10, "z": 0}}},
    {"name": "W0", "id": 52, "transform": {"position": {"x": 3, "y": 5, "z": 0}}},
    {"name": "W1", "id": 53, "transform": {"position": {"x": 2, "y": 2, "z": 0}}},
    {"name": "W2", "id": 54, "transform": {"position": {"x": 1, "y": 0, "z": 0}}},
    {"name": "Exit", "components": [{"type": "DroneExit", "id": 60, "fields": {"_droneBroad": 10,
        "_colliderOpenButton": 61, "_colliderCloseButton": 62, "_clickPlayTweenAnim": 63,
        "_isOpen": )" +
           (exitOpen ? "true" : "false") + R"(}},
        {"type": "Click_PlayTweenAnim", "id": 63, "fields": {"tweenAnims": [64]}},
        {"type": "TA_UpdateTransform", "id": 64, "fields": {"_updatePosition": true,
           "_newTransform": {"_position": {"x": 0, "y": 1, "z": 0}}}}],
      "children": [
        {"name": "OpenButton", "components": [{"type": "BoxCollider", "id": 61, "enabled": )" +
           (exitOpen ? "false" : "true") + R"(}]},
        {"name": "CloseButton", "components": [{"type": "BoxCollider", "id": 62, "enabled": )" +
           (exitOpen ? "true" : "false") + R"(}]}]})";
}

// Fixture for tests that open scenes from the text builders above and run them on the test clock.
// The accessors look their object up by name on each call, so they keep working after Clear and a
// new Open.
class DroneTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        for (const char* name : {"Order0", "Order1", "Order2"})
            engine::AssetStore::Current().Add(name, std::make_unique<engine::Sprite>(name));
    }
    // The step runs the first frame, so by the time Open returns the board has already drawn an
    // order.
    void Open(const std::vector<std::string>& objects) {
        std::string text;
        for (const std::string& o : objects)
            text += (text.empty() ? "" : ",\n") + o;
        Build(R"({"objects": [)" + text + "]}");
        Step();
    }
    // Empties every loaded scene and the log, so that Count and Lines in the next case see only
    // that case's lines.
    void Clear() {
        for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
            for (engine::SceneObject* root : scene->GetRootObjects())
                engine::Destroy(root);
        Step();
        log_->Clear();
    }
    template <class T>
    static T& Comp(const std::string& object) {
        // Checked here so that a wrong name is reported by name and not as a null dereference.
        engine::SceneObject* o = FindObject(object);
        if (!o)
            throw std::runtime_error("no object " + object);
        return *o->GetComponent<T>();
    }
    static DroneBroad& TheBoard() { return Comp<DroneBroad>("Board"); }
    static Drone& TheDrone() { return Comp<Drone>("Drone"); }
    static DroneExit& TheExit() { return Comp<DroneExit>("Exit"); }
    /// The marks, "x" shown and "-" hidden.
    static std::string Marks() {
        // One character per mark in the board's own order, which is also the order of the names in
        // a request: "-x-" means that only the second name is ticked.
        std::string out;
        for (const auto& mark : TheBoard().checkedImages())
            out += mark->GetSceneObject().ActiveSelf() ? "x" : "-";
        return out;
    }
    /// A loose object of that name (kept until the scene is cleared).
    engine::Ref<engine::SceneObject> Loose(const std::string& name) { return Make(name); }
    /// The lines of a level.
    std::vector<std::string> Lines(engine::LogLevel level) const {
        // Lines come out in the order they were logged, so back() is the latest one of that level.
        std::vector<std::string> out;
        for (const engine::LogEntry& e : log_->Entries())
            if (e.level == level)
                out.push_back(e.text);
        return out;
    }
    // Counts entries of every level whose whole text is equal; a longer line that merely contains
    // the text does not count.
    int Count(const std::string& text) const {
        int n = 0;
        for (const engine::LogEntry& e : log_->Entries())
            n += e.text == text;
        return n;
    }
    static engine::Vector3 DronePosition() { return TheDrone().GetTransform().Position(); }
    /// Drops objects of the order's names (loose copies; the pad's own items keep their names).
    void Tick(const std::vector<std::string>& names = {"Apple", "Pear", "Plum"}) {
        // The board drops the " (9)" before comparing, so "Apple (9)" ticks Apple. With the
        // default names, the third call completes kOnce and may send the drone before Tick
        // returns.
        for (const std::string& name : names)
            TheBoard().CheckObjectRequest(Loose(name + " (9)"));
    }
    // Counts every running tween in the engine, the door's included. A test that wants only the
    // drone's tweens has to let the door finish first.
    static int LiveTweens() {
        return engine::Engine::Current().GetModule<engine::TweenModule>().ActiveCount();
    }
};

// Links the board to the drone with id 40. The tests of ticking alone leave it out, so a complete
// order has no drone to send.
const char* const kWithDrone = R"(, "_drone": 40)";
const std::vector<std::string> kOnce = {"Apple", "Pear", "Plum"};
// Apple stands at positions 0 and 2, so a single apple must tick only one of the two marks.
const std::vector<std::string> kTwice = {"Apple", "Pear", "Apple"};

TEST_F(DroneTest, TheBoardTicksByCleanedNameAndCountsThePadsObjects) {
    // Each row plays a list of drops and removals on a new board, then compares the marks and the
    // last line logged at the given level.
    struct Case {
        const char* what;
        std::vector<std::string> order;
        // "+Name" drops an object of that name on the pad, "-Name" takes it off.
        std::vector<std::string> steps;
        const char* marks;
        engine::LogLevel level;
        const char* lastLine;
    };
    using L = engine::LogLevel;
    // The mark follows a count and is not a plain switch. With Apple listed once and two apples
    // dropped, taking one off leaves one, which still covers the mark. With Apple listed twice,
    // two apples show "x-x", and taking one off clears the later mark first, leaving "x--". Names
    // must match whole once the suffix is cut, so Apples is not Apple.
    const Case cases[] = {
        {"a listed name",
         kOnce,
         {"+Apple"},
         "x--",
         L::Info,
         "Object is part of the current request: Apple"},
        {"a copy",
         kOnce,
         {"+Apple (Clone)"},
         "x--",
         L::Info,
         "Object is part of the current request: Apple (Clone)"},
        {"a numbered copy",
         kOnce,
         {"+Apple (2)"},
         "x--",
         L::Info,
         "Object is part of the current request: Apple (2)"},
        {"a longer name",
         kOnce,
         {"+Apples"},
         "---",
         L::Warning,
         "Object is NOT part of the current request: Apples"},
        {"another name",
         kOnce,
         {"+Pear"},
         "-x-",
         L::Info,
         "Object is part of the current request: Pear"},
        {"an unlisted name",
         kOnce,
         {"+Kiwi"},
         "---",
         L::Warning,
         "Object is NOT part of the current request: Kiwi"},
        {"taken off",
         kOnce,
         {"+Apple", "-Apple"},
         "---",
         L::Info,
         "Object removed from the current request: Apple"},
        {"one of two objects of a name listed once taken off",
         kOnce,
         {"+Apple", "+Apple (2)", "-Apple"},
         "x--",
         L::Info,
         "Object removed from the current request: Apple"},
        {"both taken off",
         kOnce,
         {"+Apple", "+Apple (2)", "-Apple", "-Apple (2)"},
         "---",
         L::Info,
         "Object removed from the current request: Apple (2)"},
        {"an unlisted name taken off",
         kOnce,
         {"+Pear", "-Apples"},
         "-x-",
         L::Warning,
         "Object not found in the current request: Apples"},
        {"a name listed twice, one object",
         kTwice,
         {"+Apple"},
         "x--",
         L::Info,
         "Object is part of the current request: Apple"},
        {"a name listed twice, two objects",
         kTwice,
         {"+Apple", "+Apple (Clone)"},
         "x-x",
         L::Info,
         "Object is part of the current request: Apple (Clone)"},
        {"a name listed twice, one of two taken off",
         kTwice,
         {"+Apple", "+Apple (Clone)", "-Apple (Clone)"},
         "x--",
         L::Info,
         "Object removed from the current request: Apple (Clone)"},
        {"a name listed twice completes the order",
         kTwice,
         {"+Apple", "+Pear", "+Apple (2)"},
         "xxx",
         L::Info,
         "Object is part of the current request: Apple (2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The designer's index 1 lies beyond the single order: the first draw takes order 0.
        Open({Board({c.order}, 1)});
        for (const std::string& step : c.steps) {
            // The sign is cut off and a new object made for each step, removals included. "-Apple"
            // thus takes off an object the board has never seen, which works only because the
            // board goes by name and not by identity.
            const auto object = Loose(step.substr(1));
            if (step[0] == '+')
                TheBoard().CheckObjectRequest(object);
            else
                TheBoard().RemoveObjectRequest(object);
        }
        EXPECT_EQ(Marks(), c.marks);
        // The order counts as complete only with all three marks shown, so this holds for one row
        // of the table and must be false for the others.
        EXPECT_EQ(TheBoard().CheckFullTrueAllRequest(), std::string(c.marks) == "xxx");
        // Filtered by level first, so that a later line of another level cannot hide the one
        // expected.
        const auto lines = Lines(c.level);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.lastLine);
        Clear();
    }
}

TEST_F(DroneTest, TheFirstFrameShowsAnOrderAndAnEmptyBoardIsComplete) {
    Open({Board({kOnce, kTwice}, 0)});
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "DroneBroad Start"));
    // The designer's index is 0 and there are two orders, so the first draw can only move to 1.
    EXPECT_EQ(TheBoard().currentRequestIndex(), 1);
    EXPECT_EQ(TheBoard().currentRequestNameObjects(), kTwice);
    EXPECT_EQ(Comp<engine::Image>("Picture").SpriteName(), "Order1");
    // A suffix begins with a space and a bracket, and several in a row are all cut. "Apple(2)" has
    // no space, so it is a name of its own and stays whole.
    EXPECT_EQ(DroneBroad::CleanName("Apple (Clone) (2)"), "Apple");
    EXPECT_EQ(DroneBroad::CleanName("Apple(2)"), "Apple(2)");
    Clear();

    // No marks: complete at once. No orders: a warning, and every object is unlisted.
    Open({R"({"name": "Board", "components": [{"type": "DroneBroad"}]})"});
    // No mark is left unshown, so a board without marks reports a complete order.
    EXPECT_TRUE(TheBoard().CheckFullTrueAllRequest());
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "DroneBroad: no orders on 'Board'"));
    TheBoard().CheckObjectRequest(Loose("Apple"));
    // An empty reference is accepted and logged under the name "null", as the last check expects.
    TheBoard().CheckObjectRequest({});
    EXPECT_TRUE(
        Logged(engine::LogLevel::Warning, "Object is NOT part of the current request: Apple"));
    EXPECT_TRUE(
        Logged(engine::LogLevel::Warning, "Object is NOT part of the current request: null"));
}

TEST_F(DroneTest, GetRandomQuestChangesTheOrderWhenItCanAndKeepsALoneOne) {
    // A fixed seed makes the draws the same on every run, so a failure can be repeated.
    engine::Random::InitState(7);
    Open({Board({kOnce}, 0)});
    for (int i = 0; i < 5; ++i) {
        TheBoard().GetRandomQuest();
        EXPECT_EQ(TheBoard().currentRequestIndex(), 0);
        EXPECT_EQ(TheBoard().currentRequestNameObjects(), kOnce);
    }
    Clear();

    engine::Random::InitState(7);
    Open({Board({kOnce, kTwice, {"Fig", "Lime", "Date"}}, 0)});
    // Starts with the order drawn in the first frame, so the first draw of the loop is also
    // compared with the one before it.
    std::vector<int> seen = {TheBoard().currentRequestIndex()};
    for (int i = 0; i < 20; ++i) {
        TheBoard().GetRandomQuest();
        const int index = TheBoard().currentRequestIndex();
        EXPECT_NE(index, seen.back());
        // These two stop the test at once, because the index is used on the requests list right
        // below.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        EXPECT_EQ(TheBoard().currentRequestNameObjects(),
                  TheBoard().requests()[index]._nameQuestObjects);
        EXPECT_EQ(Comp<engine::Image>("Picture").SpriteName(), "Order" + std::to_string(index));
        seen.push_back(index);
    }
    // Never repeating the last order is not enough, since a draw that swaps between two of them
    // would do that too. Over the 21 values each of the three orders has to turn up.
    for (int order = 0; order < 3; ++order)
        EXPECT_NE(std::find(seen.begin(), seen.end(), order), seen.end()) << order;
}

TEST_F(DroneTest, TheDroneDepartsOnlyWhenTheOrderIsCompleteTheExitOpenAndTheDroneFree) {
    // Each row is played twice: once with the last tick as the trigger, once with the opening of
    // the exit.
    struct Case {
        bool allTicked;
        bool exitOpen;
        bool canMove;
    };
    const Case cases[] = {
        {true, true, true},   {true, false, true}, {false, true, true},
        {false, false, true}, {true, true, false}, {true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("ticked ") + (c.allTicked ? "all" : "some") + ", exit " +
                     (c.exitOpen ? "open" : "closed") + ", drone " + (c.canMove ? "free" : "busy"));
        // The exit is left out on purpose. A closed exit does not hold the drone back on ticking,
        // because the board opens it, so only the ticks and a free drone decide.
        const bool departs = c.allTicked && c.canMove;
        const std::vector<std::string> ticked =
            c.allTicked ? std::vector<std::string>{"Apple", "Pear", "Plum"}
                        : std::vector<std::string>{"Apple", "Pear"};

        // On ticking: the last tick sends the drone, opening a closed exit on the way (the
        // departure it starts there logs its own line).
        Open({Board({kOnce}, 0, kWithDrone), Trip(c.exitOpen)});
        // Must come before the ticks, since the last of them makes the decision.
        TheBoard().SetCanDroneMove(c.canMove);
        Tick(ticked);
        // With the exit closed the line appears twice: the departure opens the exit, opening it
        // starts a departure inside the first one, and both log.
        EXPECT_EQ(Count("Moving to end point"), departs ? (c.exitOpen ? 1 : 2) : 0);
        EXPECT_EQ(TheExit().IsOpen(), c.exitOpen || departs);
        // The flight out and the wait before the return start together, so either both are running
        // or neither is.
        EXPECT_EQ(TheDrone().moveTween().IsActive(), departs);
        EXPECT_EQ(TheDrone().delayTween().IsActive(), departs);
        EXPECT_EQ(TheBoard().canInteractDroneExit(), !departs);
        // A departure takes both flags away until the drone is back. Without one, the flag stays
        // as the row set it.
        EXPECT_EQ(TheBoard().canDroneMove(), c.canMove && !departs);
        StepSeconds(0.5);  // the door's tween is over; one flight and one pending return stay
        // However many lines were logged, there must be just two tweens: the nested departure may
        // not leave a second flight or a second pending return behind.
        EXPECT_EQ(LiveTweens(), departs ? 2 : 0);
        Clear();

        // On opening: the same ticks behind a closed exit, then its open button.
        Open({Board({kOnce}, 0, kWithDrone), Trip(false)});
        // Keeps the drone busy while the marks are ticked; otherwise the last tick would send it
        // and open the exit before the button is tried. The row's own value is set afterwards.
        TheBoard().SetCanDroneMove(false);
        Tick(ticked);
        TheBoard().SetCanDroneMove(c.canMove);
        TheExit().OpenDoor();
        EXPECT_EQ(Count("Moving to end point"), departs ? 1 : 0);
        EXPECT_TRUE(TheExit().IsOpen());
        EXPECT_TRUE(Logged(engine::LogLevel::Info, "Opening drone exit..."));
        EXPECT_TRUE(Logged(engine::LogLevel::Info, "Drone exit opened."));
        // The door's own effects do not depend on the drone: the buttons swap and the tween plays
        // in every row, whether or not the drone leaves.
        EXPECT_FALSE(Comp<engine::BoxCollider>("OpenButton").Enabled());
        EXPECT_TRUE(Comp<engine::BoxCollider>("CloseButton").Enabled());
        EXPECT_TRUE(Comp<TA_UpdateTransform>("Exit").isPlaying());
        EXPECT_EQ(TheDrone().moveTween().IsActive(), departs);
        StepSeconds(0.5);
        EXPECT_EQ(LiveTweens(), departs ? 2 : 0);
        Clear();
    }
}

TEST_F(DroneTest, TheExitIsLockedDuringATripAndADroneBehindAClosedExitStays) {
    Open({Board({kOnce}, 0, kWithDrone), Trip(false)});
    // The move would take 1 second and the clock runs for 1.5, so the callback would have failed
    // the test if the refused move had been started or queued.
    TheDrone().MoveTo({0, 3, 0}, 1, [] { FAIL() << "moved"; });
    StepSeconds(1.5);
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "Drone exit is closed, cannot move."));
    EXPECT_EQ(DronePosition(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(TheDrone().moveTween().IsActive());

    // Opening and closing by the buttons swaps their colliders and plays the door each time.
    TheExit().TriggerDoor();
    EXPECT_TRUE(TheExit().IsOpen());
    TheExit().TriggerDoor();
    EXPECT_FALSE(TheExit().IsOpen());
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Drone exit closed."));
    EXPECT_TRUE(Comp<engine::BoxCollider>("OpenButton").Enabled());
    EXPECT_FALSE(Comp<engine::BoxCollider>("CloseButton").Enabled());
    // The one door tween serves both directions: the first play sets it going and the second takes
    // it back, so after open and close it is no longer playing.
    EXPECT_FALSE(Comp<TA_UpdateTransform>("Exit").isPlaying());

    // During a trip neither button does anything.
    TheExit().OpenDoor();
    Tick();
    // The rest of this test means nothing unless the trip has begun, so it stops here if the lock
    // is not on.
    ASSERT_FALSE(TheBoard().canInteractDroneExit());
    // Cleared so that the zero counts below speak only of the two calls made under the lock.
    log_->Clear();
    TheExit().CloseDoor();
    TheExit().TriggerDoor();
    EXPECT_TRUE(TheExit().IsOpen());
    EXPECT_FALSE(Comp<engine::BoxCollider>("OpenButton").Enabled());
    EXPECT_EQ(Count("DroneExit OpenDoor called"), 0);
    EXPECT_EQ(Count("Drone exit closed."), 0);

    // SetOpen only sets the flag; true lets the board try to send the drone (busy: nothing).
    TheExit().SetOpen(false);
    // Unlike the buttons, SetOpen works during a trip. The buttons' colliders are not checked here
    // because it moves nothing but the flag.
    EXPECT_FALSE(TheExit().IsOpen());
    TheExit().SetOpen(true);
    EXPECT_EQ(Count("Moving to end point"), 0);
}

TEST_F(DroneTest, ATripDeliversTheLoadAndComesBackAlongTheWaypoints) {
    // Times in this test add up: the flight out ends at 5 s and the return takes 10 s more. The
    // steps stop at 4.9, 5.1, 14.7 and 15.1 s, just before and just after each change. Starting
    // from index 1 of two orders, the first draw gives order 0, which Tick can complete.
    Open({Board({kOnce, kTwice}, 1, kWithDrone), Trip(true)});
    ASSERT_EQ(TheBoard().currentRequestIndex(), 0);
    // This is the item on the pad, not one of the loose objects that Tick makes. The pointer is
    // taken before the trip so that its state can still be read after the delivery.
    engine::SceneObject* apple = FindObject("Apple");
    ASSERT_TRUE(apple);
    Tick();
    // One line only, because the exit is already open and no second departure is started from it.
    ASSERT_EQ(Count("Moving to end point"), 1);
    EXPECT_FALSE(TheBoard().canDroneMove());
    EXPECT_FALSE(TheBoard().canInteractDroneExit());
    EXPECT_TRUE(TheDrone().delayTween().IsActive());

    // Flying out: the load is still there just before the end point.
    StepSeconds(4.9);
    EXPECT_GT(DronePosition().y, 9.0f);
    EXPECT_EQ(Marks(), "xxx");
    EXPECT_TRUE(apple->ActiveSelf());

    // At 5 s: at the end point, the load deleted, the marks reset and the other order drawn; the
    // return begins with the hatch opened and the drone at the first waypoint.
    StepSeconds(0.2);
    EXPECT_EQ(Marks(), "---");
    EXPECT_EQ(TheBoard().currentRequestIndex(), 1);
    EXPECT_EQ(TheBoard().currentRequestNameObjects(), kTwice);
    EXPECT_FALSE(apple->ActiveSelf());
    for (const char* slot : {"Slot0", "Slot1", "Slot2"})
        EXPECT_FALSE(Comp<Targeted_Parent>(slot).child()) << slot;
    EXPECT_TRUE(Comp<TA_UpdateTransform>("Hatch").isPlaying());
    EXPECT_FALSE(TheDrone().moveTween().IsActive());
    EXPECT_TRUE(TheDrone().returnTween().IsActive());
    // The drone is placed at the first waypoint and not flown there from the end point. The
    // tolerance of 0.5 allows for the tenth of a second it has already travelled towards the next
    // one.
    EXPECT_LT((DronePosition() - engine::Vector3(3, 5, 0)).Magnitude(), 0.5f);
    EXPECT_FALSE(TheBoard().canDroneMove());

    // Back at the last waypoint at 15 s, the flags free again.
    StepSeconds(9.6);
    // At 14.7 s the drone is almost home but still busy; the flags may change only when the return
    // is over.
    EXPECT_FALSE(TheBoard().canDroneMove());
    StepSeconds(0.4);
    EXPECT_TRUE(TheBoard().canDroneMove());
    EXPECT_TRUE(TheBoard().canInteractDroneExit());
    EXPECT_LT((DronePosition() - engine::Vector3(1, 0, 0)).Magnitude(), 0.01f);
    EXPECT_FALSE(TheDrone().returnTween().IsActive());
    // The second order has no ticks, so being free again must not send the drone out a second
    // time.
    EXPECT_EQ(Count("Moving to end point"), 1);
}

TEST_F(DroneTest, AShortWaitStillDeliversAndADroneWithoutWaypointsFliesBack) {
    // The return begins at 2 s, before the flight out is over: the load is delivered first.
    Open({Board({kOnce}, 0, kWithDrone), Trip(true, R"(, "_timeRepeat": 2, "_waypoints": [])")});
    EXPECT_TRUE(Logged(engine::LogLevel::Warning, "No waypoints set for the drone."));
    engine::SceneObject* apple = FindObject("Apple");
    Tick();
    StepSeconds(2.1);
    // At 2.1 s the flight out would still have almost 3 s to go. Reset marks and a hidden apple
    // show that the early return delivers the load itself and does not lose it.
    EXPECT_EQ(Marks(), "---");
    EXPECT_FALSE(apple->ActiveSelf());
    EXPECT_TRUE(TheDrone().returnTween().IsActive());
    // The return runs from 2 s to 12 s, and the clock now stands at 12.1 s. Without waypoints the
    // drone ends where it started, at the origin.
    StepSeconds(10.0);
    EXPECT_LT(DronePosition().Magnitude(), 0.01f);
    EXPECT_TRUE(TheBoard().canDroneMove());
}

TEST_F(DroneTest, AnOpenHatchStaysOpenOnTheReturn) {
    Open({Board({kOnce}, 0, kWithDrone), Trip(true)});
    // This flag tells the drone that the hatch is open already. Playing the tween again would
    // close it, so the return must leave it alone.
    Comp<O_CheckBool>("Hatch")._checkBool = true;
    Tick();
    // Just after the return begins, the moment at which the ordinary trip finds the hatch playing.
    StepSeconds(5.1);
    EXPECT_FALSE(Comp<TA_UpdateTransform>("Hatch").isPlaying());
}

TEST_F(DroneTest, TheHomeBuildingsOrdersNameAsManyCarriableItemsAsTheBoardHasMarks) {
    // Checks the real scene's data and not a scene built here, so it can fail after a change to
    // the map alone.
    ASSERT_TRUE(engine::SceneManager::LoadScene("MapHome", engine::LoadSceneMode::Additive));
    Step();
    std::vector<DroneBroad*> boards;
    std::vector<engine::SceneObject*> objects;
    // Collects the objects of all loaded scenes, inactive ones included, in one walk. The visitor
    // returns true to go on, since every object is needed for the item search later.
    for (engine::Scene* scene : engine::Engine::Current().LoadedScenes())
        for (engine::SceneObject* root : scene->GetRootObjects())
            root->VisitSubtree(true, [&](const engine::SceneObject& o) {
                auto* object = const_cast<engine::SceneObject*>(&o);
                objects.push_back(object);
                if (auto board = object->GetComponent<DroneBroad>())
                    boards.push_back(board.Get());
                return true;
            });
    // Without a board the loops below would check nothing and the test would pass.
    ASSERT_FALSE(boards.empty());
    // An item the pad takes: one of that name that the release checks on the board and stacks
    // onto the pad.
    const auto carriable = [&objects](const std::string& name) {
        for (engine::SceneObject* o : objects) {
            // The scene's item may carry a copy suffix, so its name is cleaned in the same way the
            // board cleans a dropped object's name.
            if (DroneBroad::CleanName(o->Name()) != name || !o->GetComponent<Drop_Item>())
                continue;
            for (const auto& stack : o->GetComponents<Drop_ObjectOntoStack>()) {
                const auto& ids = stack->GetObjectIDs();
                // 170 is the object id that the pad carries in Trip as well. One item can have
                // several stack components, and it is enough if one of them accepts the pad.
                if (std::find(ids.begin(), ids.end(), 170) != ids.end())
                    return true;
            }
        }
        return false;
    };
    for (DroneBroad* board : boards) {
        SCOPED_TRACE(board->GetSceneObject().Name());
        // With fewer than two orders, the draw after a delivery would bring the same order again.
        EXPECT_GE(board->requests().size(), 2u);
        EXPECT_TRUE(board->GetDrone());
        for (const auto& mark : board->checkedImages())
            EXPECT_TRUE(mark);
        for (const auto& request : board->requests()) {
            EXPECT_TRUE(request._questSprite);
            // Each name has its own mark. With fewer names than marks some mark would never be
            // shown, the order could not become complete, and the drone would never leave.
            EXPECT_EQ(request._nameQuestObjects.size(), board->checkedImages().size());
            for (const std::string& name : request._nameQuestObjects)
                EXPECT_TRUE(carriable(name)) << name;
        }
    }
}

}  // namespace
}  // namespace characters_testing
