// The building map's memory: the saved layout replaces the designer's characters at the opening
// and is written back at every save and when the map closes; the floor height by depth and the
// request kinds of the map.

#include <string>
#include <vector>

#include "characters/character/Targeted_Character.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/UserDataService.h"
#include "interaction/core/InteractiveActionTargeted.h"
#include "interaction/input/InputState.h"
#include "interaction/orther/O_SetParent.h"
#include "support/ShellTest.h"
#include "town/map/MapInfor.h"

namespace {

using engine::Vector3;

/// A seat that always answers: itself as the base and its seat point; counts ResetChild.
class TestSeat : public InteractiveActionTargeted {
  public:
    // Other events are ignored, so the counter shows only how often the seat was told to reset its
    // child.
    void OnEvent(TargetedEventType type) override {
        if (type == TargetedEventType::ResetChild)
            ++resets;
    }
    ::TargetedValue GetValue(TargetedEventType type) override {
        // Names the seat's own object as the base, so a character asking for its seat gets this
        // object.
        if (type == TargetedEventType::GetChildBase)
            return GetComponent<InteractiveObjects>();
        if (type == TargetedEventType::GetNewParent)
            return _seat;
        // An empty value for the kinds CanGetValue refuses.
        return {};
    }
    // Must list exactly the kinds GetValue answers; a kind added to one belongs in the other too.
    bool CanGetValue(TargetedEventType type) override {
        return type == TargetedEventType::GetChildBase || type == TargetedEventType::GetNewParent;
    }
    // Binds the JSON field to the member, so SeatNode can set the seat point by its id.
    template <class V>
    void VisitFields(V& v) {
        v("_seat", _seat);
    }
    // The child transform a seated character is attached to, with id base + 4 in SeatNode.
    engine::Ref<engine::Transform> _seat;
    int resets = 0;
};

/// A character node with ids base..base+3 (object, InteractiveObjects, character, seat action).
std::string CharacterNode(const std::string& name, int base, const std::string& extra) {
    // With base 300 the character component gets 302, which is the id the map's character list
    // refers to. The extra text follows the object's id, so it must be empty or start with a
    // comma.
    const auto id = [base](int k) { return std::to_string(base + k); };
    return R"({"name": ")" + name + R"(", "id": )" + id(0) + extra + R"(, "components": [
        {"type": "InteractiveObjects", "id": )" +
           id(1) + R"(, "fields": {"_objectID": -1, "_isCharacter": true}},
        {"type": "Targeted_Character", "id": )" +
           id(2) + R"(},
        {"type": "O_SetParent", "id": )" +
           id(3) + R"(, "fields": {"_isCharacter": true, "_move": true}}]})";
}

// Uses five ids. For base 400 they are 400 for the object, 401 for its InteractiveObjects, 402 for
// the action, 403 for the TestSeat and 404 for the seat point. Each refers to the next, so a
// request to 401 passes through 402 and 403 and ends at the point, 0.5 above the seat. Bases must
// lie at least five apart.
std::string SeatNode(const std::string& name, int base, float x) {
    const auto id = [base](int k) { return std::to_string(base + k); };
    return R"({"name": ")" + name + R"(", "id": )" + id(0) +
           R"(, "transform": {"position": {"x": )" + std::to_string(x) +
           R"(, "y": 0, "z": 0}}, "components": [
        {"type": "InteractiveObjects", "id": )" +
           id(1) + R"(, "fields": {"_objectID": 60, "_interactiveAction": )" + id(2) + R"(}},
        {"type": "InteractiveAction", "id": )" +
           id(2) + R"(, "fields": {"_actionTargeted": [)" + id(3) + R"(]}},
        {"type": "TestSeat", "id": )" +
           id(3) + R"(, "fields": {"_seat": )" + id(4) + R"(}}],
      "children": [{"name": ")" +
           name + R"(Point", "id": )" + id(4) +
           R"(, "transform": {"position": {"x": 0, "y": 0.5, "z": 0}}}]})";
}

// Stores a layout if the test needs one, opens a small map named MapTest and reads back what the
// map saved. The order matters, since the map takes the stored layout when it opens.
class MapLayoutTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // Registered before any Build, because the seats in the scene name this type.
        engine::TypeRegistry::Current().Component<TestSeat>("TestSeat");
    }

    /// The map with a template, two designer characters, two listed seats and one unlisted.
    void Open(const std::string& mapFields = "") {
        // The extra fields go behind the last one, so they must start with a comma. A key repeated
        // there replaces the earlier value, which is how a test removes the template. The parent
        // list holds Bench at index 0 and Chair at index 1; Loose, with id 421, is left out on
        // purpose.
        Build(R"({"objects": [
  {"name": "Map", "components": [{"type": "MapInfor", "id": 101, "fields": {
      "_mapName": "MapTest", "_characterTemplate": 212, "_maxYPos1": 102, "_maxYPos2": 103,
      "_characterList": [302, 312], "_parentList": [401, 411], "_requestInMap": ["Food"])" +
              mapFields + R"(}}],
   "children": [
     {"name": "FloorNear", "id": 102, "transform": {"position": {"x": 0, "y": 1, "z": -2}}},
     {"name": "FloorFar", "id": 103, "transform": {"position": {"x": 0, "y": 3, "z": 2}}},
     )" + CharacterNode("Template", 210, R"(, "active": false)") +
              R"(]},
  )" + CharacterNode("DesignerA", 300, "") +
              ", " + CharacterNode("DesignerB", 310, "") + ", " + SeatNode("Bench", 400, 2) + ", " +
              SeatNode("Chair", 410, -2) + ", " + SeatNode("Loose", 420, 5) + R"(,
  {"name": "State", "components": [{"type": "InputState", "fields": {"_mapInfor": 101}}]}]})");
    }
    // Not checked for null: use it only after Open and before the map is destroyed.
    MapInfor& Map() { return *FindObject("Map")->GetComponent<MapInfor>(); }
    static InteractiveObjects& Seat(const std::string& name) {
        return *FindObject(name)->GetComponent<InteractiveObjects>();
    }
    // Writes under the same name as the map's _mapName; under another name the map would not find
    // the layout. To affect the opening it must run before Open.
    static void Store(const std::vector<CharacterInMap>& characters) {
        auto layout = Tessik::Shared<MapData>::Make();
        layout->characterInMap = characters;
        UserDataService::SetMapData("MapTest", layout);
    }
    // A missing layout and an empty one both come back as an empty list. A test that has to tell
    // them apart asks GetMapData itself.
    static std::vector<CharacterInMap> Stored() {
        auto layout = UserDataService::GetMapData("MapTest");
        return layout ? layout->characterInMap : std::vector<CharacterInMap>{};
    }
    bool Warned(const std::string& text) const { return Logged(engine::LogLevel::Warning, text); }
    // The limit is on the squared distance, so 1e-6 allows an error of 0.001 units. Float rounding
    // in positions and angles stays below it.
    static void Near(Vector3 got, Vector3 want, const std::string& what) {
        EXPECT_LT((got - want).SqrMagnitude(), 1e-6f)
            << what << ": got " << got.x << "," << got.y << "," << got.z;
    }
};

// With nothing stored the map takes its characters from the list in the scene, in that order, and
// still reports the setup as completed. Opening alone must not write a layout, which the last
// check shows.
TEST_F(MapLayoutTest, WithoutALayoutTheDesignerCharactersStay) {
    Open();
    Step();
    EXPECT_TRUE(InputState::Instance()->characterSetupCompleted);
    ASSERT_EQ(Map().characters().size(), 2u);
    EXPECT_EQ(Map().characters()[0]->GetSceneObject().Name(), "DesignerA");
    EXPECT_TRUE(FindObject("DesignerA"));
    EXPECT_FALSE(UserDataService::GetMapData("MapTest"));
}

// A stored layout with no characters is not the same as no layout: the player emptied the map, so
// the designer's characters must go.
TEST_F(MapLayoutTest, AnEmptyLayoutOpensAnEmptyMap) {
    Store({});
    Open();
    Step();
    EXPECT_TRUE(InputState::Instance()->characterSetupCompleted);
    EXPECT_TRUE(Map().characters().empty());
    // Hidden at once, destroyed half a second of unscaled time later.
    EXPECT_FALSE(FindObject("DesignerA")->ActiveSelf());
    EXPECT_EQ(Map().destroyList().size(), 2u);
    // The listed seat is told once to reset its child, so it does not keep a character that is
    // being removed.
    EXPECT_EQ(FindObject("Bench")->GetComponent<TestSeat>()->resets, 1);
    // Stops game time, so only unscaled time can run the delay down. At about 0.4 s the characters
    // still exist; after 0.2 s more the half second has passed.
    engine::Time::SetTimeScale(0);
    StepSeconds(0.4);
    EXPECT_TRUE(Map().destroyList()[0]);
    StepSeconds(0.2);
    // The list keeps its entries; a reference to a destroyed object simply tests false.
    EXPECT_FALSE(Map().destroyList()[0]);
    EXPECT_FALSE(Map().destroyList()[1]);
}

// Opens a stored layout, saves it again and compares the two. The fields of a row are user
// character, id, position, angle, pose, animation and parent index, where -1 means free and 0 is
// Bench.
TEST_F(MapLayoutTest, ARestoredLayoutIsSavedBackAsItWas) {
    // Free, two on one seat, an own character, the same preset twice.
    const std::vector<CharacterInMap> layout = {
        {false, 2, {1, 0, -1}, {0, 30, 0}, MainAnimType::Stand, "", -1},
        {true, 0, {0, 0, 0}, {0, 90, 0}, MainAnimType::Sit, "Wave", 0},
        {false, 1, {0, 0, 0}, {0, 180, 0}, MainAnimType::Sit, "", 0},
        {false, 2, {-3, 0, 1}, {0, 0, 0}, MainAnimType::Stand, "", -1},
    };
    Store(layout);
    Open();
    Step();
    ASSERT_EQ(Map().characters().size(), 4u);
    // Restored characters follow the order of the layout, so restored[i] belongs to layout[i]. The
    // checks below and the comparison after saving depend on this.
    const auto& restored = Map().characters();
    EXPECT_EQ(restored[0]->GetSceneObject().Name(), "Template (Clone)");
    // The template is inactive in the scene, so a copy has to be switched on after cloning.
    EXPECT_TRUE(restored[0]->GetSceneObject().ActiveSelf());
    EXPECT_TRUE(restored[1]->userCharacter);
    EXPECT_EQ(restored[2]->characterID(), 1);
    // Index 0 leads to Bench, and the character hangs on the seat's point, not on the bench
    // itself. The next line shows that a seat takes a second character.
    EXPECT_EQ(restored[1]->GetTransform().Parent(), &FindObject("BenchPoint")->GetTransform());
    EXPECT_EQ(restored[2]->GetTransform().Parent(), &FindObject("BenchPoint")->GetTransform());
    EXPECT_EQ(restored[1]->defaultAnim(), "Wave");
    EXPECT_TRUE(Warned("Template (Clone) - Bench"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "usercharacter:True"));
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Play Wave"));
    Near(restored[0]->GetTransform().Position(), {1, 0, -1}, "free character");
    Near(restored[0]->GetTransform().LocalEulerAngles(), {0, 30, 0}, "saved angle");

    Map().SaveLayout();
    const std::vector<CharacterInMap> saved = Stored();
    // Stops here on a different size, since the loop reads both lists with the same index.
    ASSERT_EQ(saved.size(), layout.size());
    // Position is left out of the loop and checked below for a free character, because one on a
    // seat is placed by its parent.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(saved[i].userChar, layout[i].userChar);
        EXPECT_EQ(saved[i].characterID, layout[i].characterID);
        EXPECT_EQ(saved[i].animType, layout[i].animType);
        EXPECT_EQ(saved[i].currentAnim, layout[i].currentAnim);
        EXPECT_EQ(saved[i].parentIndex, layout[i].parentIndex);
        Near(saved[i].angle, layout[i].angle, "angle");
    }
    Near(saved[3].position, {-3, 0, 1}, "position");
}

// The list has two parents, so 7 is past its end, and -3 is negative without being the usual -1.
// Both characters must still appear, standing at their saved positions.
TEST_F(MapLayoutTest, BadSavedParentsWarnAndTheCharacterStandsAtItsPosition) {
    Store({{false, 0, {1, 0, 1}, {}, MainAnimType::Stand, "", 7},
           {false, 1, {2, 0, 2}, {}, MainAnimType::Stand, "", -3}});
    Open();
    Step();
    ASSERT_EQ(Map().characters().size(), 2u);
    EXPECT_TRUE(Warned(
        "MapInfor: map 'MapTest' has no parent 7 in _parentList; the character stands at its "
        "position"));
    Near(Map().characters()[0]->GetTransform().Position(), {1, 0, 1}, "out of range");
    Near(Map().characters()[1]->GetTransform().Position(), {2, 0, 2}, "negative");
    Map().SaveLayout();
    ASSERT_EQ(Stored().size(), 2u);
    // The unusable index is not carried along: the character stands free now, so it is saved as
    // -1.
    EXPECT_EQ(Stored()[0].parentIndex, -1);
}

// Loose works as a seat but is not in _parentList, so there is no index to save and the character
// is stored as free. Chair is the second entry, hence 1.
TEST_F(MapLayoutTest, ACharacterOnAnUnlistedParentIsSavedAsFree) {
    Open();
    Step();
    auto seat = Map().characters()[0]->GetComponent<O_SetParent>();
    seat->SetInteractiveParent(engine::Ref<InteractiveObjects>(&Seat("Loose")));
    Map().characters()[1]->GetComponent<O_SetParent>()->SetInteractiveParent(
        engine::Ref<InteractiveObjects>(&Seat("Chair")));
    Map().SaveLayout();
    ASSERT_EQ(Stored().size(), 2u);
    EXPECT_EQ(Stored()[0].parentIndex, -1);
    EXPECT_EQ(Stored()[1].parentIndex, 1);
}

// The list goes from a, b to a, b, a, and removing b leaves a twice, which is the 2 at the end.
// Adding does not check for duplicates, and removing an empty or absent character changes nothing.
TEST_F(MapLayoutTest, AddedAndRemovedCharactersAreWhatTheSaveHolds) {
    Open();
    Step();
    // Own references, so both characters stay reachable while the list they came from changes.
    engine::Ref<Targeted_Character> a = Map().characters()[0];
    engine::Ref<Targeted_Character> b = Map().characters()[1];
    Map().AddCharacter(a);  // twice in the list: saved twice
    Map().RemoveCharacter(engine::Ref<Targeted_Character>());
    Map().RemoveCharacter(b);
    Map().RemoveCharacter(b);  // absent: nothing changes
    Map().SaveLayout();
    EXPECT_EQ(Stored().size(), 2u);
}

// One character is removed between the two writes, so the count falls from 2 to 1. Without that,
// the second check would also pass if closing the map wrote nothing.
TEST_F(MapLayoutTest, TheLayoutIsWrittenAtEverySaveAndWhenTheMapCloses) {
    Open();
    Step();
    GameManager::RaiseBeforeSave();
    EXPECT_EQ(Stored().size(), 2u);
    Map().RemoveCharacter(Map().characters()[0]);
    engine::Destroy(&Map().GetSceneObject());
    // Destroy takes effect during the step, and the map writes its layout as it goes.
    Step();
    EXPECT_EQ(Stored().size(), 1u);
}

// Without a template no saved character can be built, so the designer's two stay. Saving them
// would replace the player's layout; the count of 1, not 2, shows that the stored one was kept.
TEST_F(MapLayoutTest, WithoutATemplateTheStoredLayoutIsKept) {
    Store({{false, 0, {1, 0, 1}, {}, MainAnimType::Stand, "", -1}});
    Open(R"(, "_characterTemplate": null)");
    Step();
    EXPECT_TRUE(FindObject("DesignerA"));
    GameManager::RaiseBeforeSave();
    EXPECT_EQ(Stored().size(), 1u);
}

// The near marker is at z -2 with height 1 and the far one at z 2 with height 3. At z 1 the share
// is 3 / 4, so the height is 1 + 0.75 * 2 = 2.5. Depths outside the markers keep the nearer
// marker's height: -5 gives 1 and 9 gives 3.
TEST_F(MapLayoutTest, TheFloorHeightFollowsTheMarkers) {
    Open();
    Step();
    struct Case {
        float z, want;
    };
    for (const Case& c : {Case{-5, 1}, Case{-2, 1}, Case{0, 2}, Case{1, 2.5f}, Case{9, 3}})
        EXPECT_FLOAT_EQ(Map().NewYPos(c.z), c.want) << c.z;
    // Markers at one depth: the first marker's height everywhere.
    FindObject("FloorFar")->GetTransform().SetPosition({0, 3, -2});
    // Equal depths leave no distance to divide by, so depths before, at and behind the markers are
    // all tried.
    for (float z : {-9.0f, -2.0f, 4.0f})
        EXPECT_FLOAT_EQ(Map().NewYPos(z), 1.0f) << z;
}

TEST_F(MapLayoutTest, RequestKinds) {
    Open();
    Step();
    // The list holds one kind, so the random choice has a single possible result.
    EXPECT_EQ(Map().RandomRequest(), CharacterRequestType::Food);
    Open(R"(, "_requestInMap": [])");
    Step();
    // This map has no request field at all. It must answer None and log a warning with its name,
    // not pick from an empty list.
    MapInfor& empty = *Build(R"({"objects": [{"name": "Empty", "components": [
        {"type": "MapInfor", "fields": {"_mapName": "MapEmpty"}}]}]})")[0]
                           ->GetComponent<MapInfor>();
    EXPECT_EQ(empty.RandomRequest(), CharacterRequestType::None);
    EXPECT_TRUE(Warned("No request available in the map: MapEmpty"));
}

}  // namespace
