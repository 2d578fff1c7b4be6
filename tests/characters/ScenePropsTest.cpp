// The small props: the sprite sheet, the gift box, the colliders switched by characters, the
// teleport and the two editor events.

#include <set>

#include "PropsTest.h"
#include "characters/devices/EditorEventToggle.h"
#include "characters/devices/GiftBox.h"
#include "characters/devices/SetMaterialOffset.h"
#include "characters/devices/TargetToggleColliderByCharacter.h"
#include "characters/devices/Teleport.h"
#include "foundation/game/events/CharacterInteractiveColliderEvent.h"
#include "interaction/drop/Drop_DestroyObject.h"

namespace props_testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// Positions come out of float arithmetic, so they match when they lie less than 0.0001 units apart
// instead of being compared exactly.
bool Near(Vector3 a, Vector3 b) {
    return (a - b).Magnitude() < 1e-4f;
}

class ScenePropsTest : public PropsTest {
  protected:
    void SetUp() override {
        PropsTest::SetUp();
        // The scene texts name this material by its store key "Test/Sheet", so it has to be
        // registered before a test opens its scene. The material's own name is just "Sheet".
        engine::AssetStore::Current().Add("Test/Sheet",
                                          std::make_unique<engine::Material>("Sheet"));
    }
    /// The objects under the map, by name.
    static std::multiset<std::string> InMap() {
        // A multiset keeps duplicates, so a second confetti or a leftover gift of the same name
        // shows up as an extra entry instead of vanishing.
        std::multiset<std::string> names;
        engine::Transform& map = Object("Map").GetTransform();
        for (int i = 0; i < map.ChildCount(); ++i)
            if (map.GetChild(i)->GetSceneObject().Name() != "MaxZ")  // the map's own marker
                names.insert(map.GetChild(i)->GetSceneObject().Name());
        return names;
    }
};

// --- SetMaterialOffset -----------------------------------------------------------------------

std::string Screen(const std::string& start = R"({"x": 0, "y": 0})") {
    // A sheet of 3 columns and 2 rows that moves one cell every 0.5 s. The texture offset is the
    // cell index times _offset, so cell (2, 1) gives (2 * 0.25, 1 * 0.5) = (0.5, 0.5).
    return R"({"name": "Screen", "components": [
        {"type": "MeshRenderer", "id": 8001, "fields": {"materials": ["Test/Sheet"]}},
        {"type": "SetMaterialOffset", "fields": {"_meshRenderer": 8001,
           "_gridSize": {"x": 3, "y": 2}, "_offset": {"x": 0.25, "y": 0.5}, "_coldown": 0.5,
           "_index": )" +
           start + "}}]}";
}

// The expected list walks the column first and the row second: after cell (2, 0) comes (0, 1), and
// after the last cell (2, 1) the index wraps to (0, 0). Its seventh entry equals the first, which
// proves the cycle closes after six steps.
TEST_F(ScenePropsTest, ASpriteSheetOfThreeByTwoCyclesRowByRowFromAfterItsStartCell) {
    Open(Screen());
    engine::MeshRenderer& renderer = Comp<engine::MeshRenderer>("Screen");
    const auto offset = [&] { return renderer.GetMaterial()->MainTextureOffset(); };
    // The first frame showed the cell after the start cell (0, 0).
    const Vector2 cells[] = {{0.25f, 0},   {0.5f, 0}, {0, 0.5f}, {0.25f, 0.5f},
                             {0.5f, 0.5f}, {0, 0},    {0.25f, 0}};
    for (const Vector2 cell : cells) {
        SCOPED_TRACE(std::to_string(cell.x) + ", " + std::to_string(cell.y));
        EXPECT_NEAR(offset().x, cell.x, 1e-5f);
        EXPECT_NEAR(offset().y, cell.y, 1e-5f);
        // The wait equals _coldown, so each pass advances exactly one cell. It follows the checks
        // because the first cell is already showing when the loop begins.
        StepSeconds(0.5);
    }
    // The renderer's own copy changes, never the shared material.
    EXPECT_EQ(engine::Resources::Load<engine::Material>("Test/Sheet")->MainTextureOffset(),
              Vector2(0, 0));
    // Its steps run in real time: a stopped game clock does not stop them.
    engine::Time::SetTimeScale(0);
    const IntPair before = Comp<SetMaterialOffset>("Screen").index();
    // Slightly longer than the 0.5 s between steps, so at least one step falls due while the game
    // clock stands still. One step among six cells cannot end on the same index.
    StepSeconds(0.55);
    EXPECT_NE(Comp<SetMaterialOffset>("Screen").index(), before);
    engine::Time::SetTimeScale(1);
}

TEST_F(ScenePropsTest, ASpriteSheetStartingOnTheLastCellShowsTheFirstAndItsCallDiesWithIt) {
    Open(Screen(R"({"x": 2, "y": 1})"));
    SetMaterialOffset& sheet = Comp<SetMaterialOffset>("Screen");
    // The start cell (2, 1) is last in both column and row, so the first step wraps both back to
    // 0.
    EXPECT_EQ(sheet.index(), (IntPair{0, 0}));
    // The handle is copied out before the object is destroyed, because the sheet reference must
    // not be used after the next frame.
    const engine::TweenHandle pending = sheet.tween();
    EXPECT_TRUE(pending.IsActive());
    engine::Destroy(&Object("Screen"));
    Step();
    EXPECT_FALSE(pending.IsActive());
    StepSeconds(1);  // nothing runs on a dead sheet
}

// --- GiftBox ---------------------------------------------------------------------------------

/// The box at (1, 0.5, 2) with its own slot placement, three gifts and the confetti template.
std::string Gifts() {
    // Each gift takes four consecutive ids from its base: the object, its interactive component
    // (+1), the action (+2) and the receiver that journals the drop (+3). The box's _gifts
    // therefore lists 8101, 8201 and 8301, the components and not the objects.
    const auto gift = [](const std::string& name, int id, const std::string& extra) {
        return R"({"name": ")" + name + R"(", "id": )" + std::to_string(id) +
               R"(, "components": [
            {"type": "InteractiveObjects", "id": )" +
               std::to_string(id + 1) + R"(, "fields": {"_objectID": 40, "_interactiveAction": )" +
               std::to_string(id + 2) + R"(}},
            {"type": "InteractiveAction", "id": )" +
               std::to_string(id + 2) + R"(, "fields": {"_actionCharacterDrop": [)" +
               std::to_string(id + 3) + R"(]}},
            {"type": "RecCDrop", "id": )" +
               std::to_string(id + 3) + R"(, "fields": {"_label": ")" + name + R"("}})" + extra +
               "]}";
    };
    return R"({"name": "Box", "transform": {"position": {"x": 1, "y": 0.5, "z": 2}},
      "components": [{"type": "GiftBox", "fields": {"_gifts": [8101, 8201, 8301],
          "_particleSystemTemplate": 8401, "setParent": 8002}},
        {"type": "O_SetParent", "id": 8002}]},
      {"name": "Shelf", "components": [{"type": "InteractiveObjects", "id": 8011}]},
      {"name": "GiftTemplates", "active": false, "children": [)" +
           gift("Ball", 8100, "") + ",\n" + gift("Kite", 8200, "") + ",\n" +
           gift("Sweet", 8300, R"(, {"type": "Drop_DestroyObject"})") + R"(,
        {"name": "Confetti", "components": [{"type": "ParticleSystem", "id": 8401,
            "fields": {"playOnCreate": false, "loop": false}}]}]})";
}

// The pick is random, so the test opens the box 40 times and collects the names. If the three
// gifts are equally likely, the chance that one never appears is about 3 * (2/3)^40, less than one
// in a million.
TEST_F(ScenePropsTest, AnOpenedGiftBoxDropsARandomGiftWithConfettiAndDisappears) {
    Open(Gifts());
    std::set<std::string> given;
    for (int i = 0; i < 40; ++i) {
        // Every opening hides the box, so it has to be shown again before the next click.
        Object("Box").SetActive(true);
        interaction_testing::g_journal.clear();
        Comp<GiftBox>("Box").GiftBoxClick();
        EXPECT_FALSE(Shown("Box"));
        ASSERT_EQ(interaction_testing::g_journal.size(), 1u);  // the gift falls
        // The part of the journal line before the colon is the gift's label, which equals its
        // template's name and so leads to the clone.
        const std::string name = interaction_testing::g_journal[0].substr(
            0, interaction_testing::g_journal[0].find(':'));
        given.insert(name);
        engine::SceneObject& made = Object(name + " (Clone)");
        EXPECT_EQ(made.GetTransform().Parent(), &Object("Map").GetTransform());
        EXPECT_TRUE(Near(made.GetTransform().Position(), {1, 0.5f, 2}));
        EXPECT_TRUE(made.ActiveInHierarchy());
        // Without removing the clone and letting a frame pass, a later round could find an older
        // gift of the same name, and the final look at the map would count gifts beside the
        // confetti.
        engine::Destroy(&made);
        Step();
    }
    EXPECT_EQ(given, (std::set<std::string>{"Ball", "Kite", "Sweet"}));
    // One confetti, made on the first opening under the map, plays at the box.
    EXPECT_EQ(InMap(), std::multiset<std::string>{"Confetti (Clone)"});
    auto& confetti = Comp<engine::ParticleSystem>("Confetti (Clone)");
    EXPECT_TRUE(confetti.IsPlaying());
    EXPECT_TRUE(Near(confetti.GetTransform().Position(), {1, 0.5f, 2}));
    // The box keeps the instance it made, not the template, which lets later openings replay the
    // same confetti.
    EXPECT_EQ(Comp<GiftBox>("Box").particleSystem().Get(), &confetti);
}

TEST_F(ScenePropsTest, AGiftThatCanBeConsumedIsNeverRestored) {
    Open(Gifts());
    // Only Sweet carries Drop_DestroyObject, so the box is opened until chance yields one, with 40
    // tries as the limit.
    for (int i = 0; i < 40 && !FindObject("Sweet (Clone)"); ++i) {
        Object("Box").SetActive(true);
        Comp<GiftBox>("Box").GiftBoxClick();
    }
    auto& sweet = Comp<Drop_DestroyObject>("Sweet (Clone)");
    EXPECT_FALSE(sweet.canRestore());
    EXPECT_FALSE(sweet._autoRestore);
    // Restoring is switched off on the clone alone; a change to the template would carry over to
    // later gifts.
    EXPECT_TRUE(Comp<Drop_DestroyObject>("Sweet").canRestore());  // the template keeps its own
}

TEST_F(ScenePropsTest, AGiftBoxInASlotStaysShut) {
    Open(Gifts());
    // This is the component the box's setParent field points to, so seating it on the shelf is
    // what the click takes into account.
    Comp<O_SetParent>("Box").SetInteractiveParent(engine::Ref(&Obj("Shelf")));
    Comp<GiftBox>("Box").GiftBoxClick();
    EXPECT_TRUE(Shown("Box"));
    EXPECT_TRUE(InMap().empty());
    EXPECT_TRUE(interaction_testing::g_journal.empty());
}

// --- TargetToggleColliderByCharacter ---------------------------------------------------------

TEST_F(ScenePropsTest, CharacterCollidersGoOffOnDisableAndOnEnableOnlyOnceCharactersAreSetUp) {
    Open(R"({"name": "Switch", "components": [{"type": "TargetToggleColliderByCharacter",
             "fields": {"_colliders": [8501, 8502]}}]},
           {"name": "Seesaw", "components": [{"type": "BoxCollider", "id": 8501},
                                             {"type": "SphereCollider", "id": 8502}]})");
    // One digit per collider in component order, "1" for enabled, so "00" and "11" also show that
    // both listed colliders switch together.
    const auto enabled = [] {
        std::string s;
        for (const auto& c : Object("Seesaw").GetComponents<engine::Collider>())
            s += c->Enabled() ? "1" : "0";
        return s;
    };
    // Only enabling depends on this flag: the disable event works while it is false, whereas the
    // enable event that follows leaves the colliders off.
    State().characterSetupCompleted = false;
    CharacterInteractiveColliderEvent::DisableColllider();
    EXPECT_EQ(enabled(), "00");
    CharacterInteractiveColliderEvent::EnableColllider();
    EXPECT_EQ(enabled(), "00");
    State().characterSetupCompleted = true;
    CharacterInteractiveColliderEvent::EnableColllider();
    EXPECT_EQ(enabled(), "11");
    // A destroyed switch no longer listens.
    engine::Destroy(&Object("Switch"));
    // Destruction takes effect with the frame, so the step must come before the next event is
    // raised.
    Step();
    CharacterInteractiveColliderEvent::DisableColllider();
    EXPECT_EQ(enabled(), "11");
}

// --- Teleport and EditorEventToggle ----------------------------------------------------------

std::string Signals() {
    // Neither system plays on creation, so a playing one can only have been started by the event
    // wired to its id.
    return R"({"name": "Signals", "children": [
        {"name": "One", "components": [{"type": "ParticleSystem", "id": 8601,
            "fields": {"playOnCreate": false}}]},
        {"name": "Two", "components": [{"type": "ParticleSystem", "id": 8602,
            "fields": {"playOnCreate": false}}]}]})";
}

TEST_F(ScenePropsTest, ATeleportMovesToItsTargetAndThenFiresItsEvent) {
    Open(Signals() + R"(,
        {"name": "Traveller", "components": [{"type": "Teleport", "fields": {"_target": 8701,
            "_callback": [{"target": 8601, "method": "Play"}]}}]},
        {"name": "Lost", "components": [{"type": "Teleport", "fields": {
            "_callback": [{"target": 8602, "method": "Play"}]}}]},
        {"name": "Door", "id": 8701, "transform": {"position": {"x": -3, "y": 1, "z": 2}}})");
    Comp<Teleport>("Traveller").Tele();
    EXPECT_TRUE(Near(Object("Traveller").GetTransform().Position(), {-3, 1, 2}));
    EXPECT_TRUE(Comp<engine::ParticleSystem>("One").IsPlaying());
    // Without a target the call stops at a warning and its event does not fire, so "Two" stays
    // silent.
    Comp<Teleport>("Lost").Tele();
    EXPECT_FALSE(Comp<engine::ParticleSystem>("Two").IsPlaying());
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              std::vector<std::string>{"Teleport: 'Lost' has no _target"});
}

TEST_F(ScenePropsTest, TheEditorEventToggleFiresEachEventFromItsOwnEntry) {
    Open(Signals() + R"(,
        {"name": "Toggle", "components": [{"type": "EditorEventToggle", "fields": {
            "_event1": [{"target": 8601, "method": "Play"}],
            "_event2": [{"target": 8602, "method": "Play"}]}}]})");
    auto& toggle = Comp<EditorEventToggle>("Toggle");
    // The second event goes first: "One" still being silent afterwards shows that the entries are
    // not mixed up or fired together.
    toggle.OnEvent2();
    EXPECT_FALSE(Comp<engine::ParticleSystem>("One").IsPlaying());
    EXPECT_TRUE(Comp<engine::ParticleSystem>("Two").IsPlaying());
    toggle.OnEvent1();
    EXPECT_TRUE(Comp<engine::ParticleSystem>("One").IsPlaying());
}

}  // namespace
}  // namespace props_testing
