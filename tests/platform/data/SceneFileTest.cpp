/*
 * Loads scenes and prefabs from JSON text and checks the objects, references, warnings and errors
 * that come out. A scene goes from text to a tree of objects with components, with ids resolved to
 * the objects or components they name; errors leave the scene empty, while warnings do not stop
 * it. Prefabs are written as asset files first, then used by name inside a scene or instantiated
 * directly. A Door's awakeCode shows whether and when it was created: it stays at -1 until then
 * and takes the value of code at that moment.
 */
#include <gtest/gtest.h>

#include "DataTest.h"

namespace engine::testing {
namespace {

class SceneFileTest : public DataTest {
  protected:
    // Builds into a new scene of the running engine. The path is just the label that messages
    // begin with; the text comes from the argument.
    SceneBuildResult Load(const std::string& text, Scene** sceneOut = nullptr) {
        Scene& scene = engine_->CreateScene("Loaded");
        // Set before loading, so a test can inspect the scene even when the load fails.
        if (sceneOut)
            *sceneOut = &scene;
        return SceneFile::LoadTextInto(scene, text, "scenes/Test.json");
    }
};

// Ids are shared by objects (1, 2) and components (10, 11, 20), and several are used before the
// part of the text that defines them, such as 2 and 20. References can therefore be resolved only
// after the whole tree is known. The two moods cover an enum given by name and by number.
constexpr const char* kHouse = R"({
  "objects": [
    {"name": "House", "id": 1, "tag": "GhostWall", "layer": 6,
     "transform": {"position": {"x": 1, "y": 2, "z": 3}, "euler": {"y": 90}, "scale": {"x": 2, "y": 2, "z": 2}},
     "components": [
       {"type": "Door", "id": 10, "fields": {
          "code": 42, "mood": "Happy", "frame": 2, "hinge": 2, "partner": 11,
          "panels": [1, 2, null], "item": {"label": "key"},
          "onOpen": [{"target": 11, "method": "Open"}, {"target": 20, "method": "Say", "argument": "xin chào"}],
          "onCode": [{"target": 11, "method": "SetCode"}]}},
       {"type": "Door", "id": 11, "enabled": false, "fields": {"mood": 5}}
     ],
     "children": [
       {"name": "Frame", "id": 2, "active": false,
        "components": [{"type": "Lamp", "fields": {"power": 0.25, "color": {"g": 0}}}, {"type": "Door", "id": 20}]}
     ]}
  ]
})";

TEST_F(SceneFileTest, SceneFileBuildsObjectsComponentsFieldsAndReferences) {
    Scene* scene = nullptr;
    SceneBuildResult result = Load(kHouse, &scene);
    // Prints the first error on failure, guarding against an empty list.
    ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors[0]);
    EXPECT_TRUE(result.warnings.empty());
    ASSERT_EQ(scene->RootCount(), 1);
    SceneObject* house = scene->GetRootObjects()[0];
    EXPECT_EQ(house->Name(), "House");
    EXPECT_EQ(house->Tag(), "GhostWall");
    EXPECT_EQ(house->Layer(), 6);
    EXPECT_EQ(house->GetTransform().LocalPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(house->GetTransform().LocalScale(), Vector3(2, 2, 2));
    // Compared with a tolerance because angles pass through floating-point rotation maths;
    // position and scale are compared exactly.
    EXPECT_NEAR(house->GetTransform().LocalEulerAngles().y, 90, 1e-3);

    auto doors = house->GetComponents<Door>();
    ASSERT_EQ(doors.size(), 2u);
    Door& main = *doors[0];
    Door& second = *doors[1];
    // A missing child becomes null here, so the assertion below fails cleanly instead of the test
    // crashing.
    SceneObject* frame = house->GetTransform().GetChild(0)
                             ? &house->GetTransform().GetChild(0)->GetSceneObject()
                             : nullptr;
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->ActiveSelf());
    EXPECT_EQ(main.code, 42);
    EXPECT_EQ(main.awakeCode, 42);  // fields are in place before OnCreate
    EXPECT_EQ(main.mood, Mood::Happy);
    EXPECT_EQ(second.mood, Mood::Angry);
    EXPECT_FALSE(second.Enabled());
    EXPECT_EQ(main.frame.Get(), frame);
    // The file gives the same id 2 for "frame" and "hinge". The type of the field decides what it
    // becomes: the object itself for one, its transform for the other.
    EXPECT_EQ(main.hinge.Get(), &frame->GetTransform());
    EXPECT_EQ(main.partner.Get(), &second);
    ASSERT_EQ(main.panels.size(), 3u);
    EXPECT_EQ(main.panels[0].Get(), house);
    // A null in the list keeps its place as an empty reference, so the size stays 3.
    EXPECT_EQ(main.panels[2], nullptr);
    EXPECT_EQ(main.item.label, "key");
    EXPECT_EQ(frame->GetComponent<Lamp>()->power, 0.25f);
    // The file sets just "g" to 0; the channels it leaves out keep the component's default of 1.
    EXPECT_EQ(frame->GetComponent<Lamp>()->color, Color(1, 0, 1, 1));

    EXPECT_EQ(main.onOpen.PersistentListenerCount(), 2);
    main.onOpen.Invoke();
    // This listener has no argument in the file, so the 7 passed to Invoke goes through to the
    // method. The "Say" listener gets its text from the file instead.
    main.onCode.Invoke(7);
    // The second Door is disabled, yet it still receives the call.
    EXPECT_EQ(second.opened, 1);
    EXPECT_EQ(second.lastCode, 7);
    Door* inactiveTarget = frame->GetComponent<Door>().Get();
    EXPECT_EQ(inactiveTarget->lastText, "xin chào");  // inactive objects still receive
    EXPECT_EQ(inactiveTarget->awakeCode, -1);         // ...and were never created
}

// The input has one unknown key at each level: file, object and component. Each gives a warning
// that names its place, and the load still succeeds. The object has no name, so messages use the
// default 'Object'.
TEST_F(SceneFileTest, UnknownKeysAreWarningsAndDefaultsMayBeLeftOut) {
    SceneBuildResult result = Load(
        R"({"objects": [{"components": [{"type": "Lamp", "fields": {"powr": 2}}], "colour": 1}], "version": 2})");
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(
        result.warnings,
        (std::vector<std::string>{
            "scenes/Test.json: unknown key 'version'",
            "scenes/Test.json: object 'Object': unknown key 'colour'",
            "scenes/Test.json: object 'Object', component Lamp, field 'powr': unknown field"}));
    SceneObject* o = result.roots.at(0);
    EXPECT_EQ(o->Name(), "Object");
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_EQ(o->Tag(), "Untagged");
    // The misspelt "powr" is not taken for "power", which keeps its default.
    EXPECT_EQ(o->GetComponent<Lamp>()->power, 1.0f);
}

// One row of the table below. An empty error list means that the text must load.
struct BadSceneCase {
    const char* name;
    const char* text;
    std::vector<std::string> errors;
};

TEST_F(SceneFileTest, BadDataIsReportedWithFileObjectAndFieldAndNothingIsKept) {
    // These two prefabs contain each other, which makes the cycle case below; the third is cut off
    // in the middle of an object.
    WriteAsset("prefabs/A.json", R"({"name": "A", "children": [{"prefab": "B"}]})");
    WriteAsset("prefabs/B.json", R"({"name": "B", "children": [{"prefab": "A"}]})");
    WriteAsset("prefabs/Broken.json", R"({"name": "B", )");
    // Expected lists are complete and in order, so a row with several mistakes also proves that
    // checking goes on after the first. Parse errors point one past the end of the text: the
    // truncated scene has 25 characters and reports column 26. Objects and components share one
    // set of ids, so an object and its Door cannot both be 1. The cycle is reported in B.json, the
    // file that names A for the second time, with the path 'A/B/A' walked to get there.
    const std::vector<BadSceneCase> cases = {
        {"truncated",
         R"({"objects": [{"name": "A")",
         {"scenes/Test.json: parse error at line 1, column 26: syntax error while parsing object - "
          "unexpected end of input; expected '}'"}},
        {"empty file",
         "",
         {"scenes/Test.json: parse error at line 1, column 1: syntax error while parsing value - "
          "unexpected end of input; expected '[', '{', or a literal"}},
        {"not a scene",
         R"([1])",
         {"scenes/Test.json: a scene file is an object with \"objects\": [ ... ]"}},
        {"wrong types",
         R"({"objects": [{"name": "A", "active": "yes", "layer": 40, "components": [{"type": "Door", "fields": {"code": "x", "item": {"pos": {"x": "1"}}}}]}]})",
         {"scenes/Test.json: object 'A', field 'active': expected bool, found string",
          "scenes/Test.json: object 'A', field 'layer': layer 40 is outside 0..31",
          "scenes/Test.json: object 'A', component Door, field 'code': expected int, found string",
          "scenes/Test.json: object 'A', component Door, field 'item.pos.x': expected number, "
          "found string"}},
        {"missing id",
         R"({"objects": [{"name": "A", "components": [{"type": "Door", "fields": {"frame": 99}}]}]})",
         {"scenes/Test.json: object 'A', component Door, field 'frame': no object or component "
          "with id 99"}},
        {"wrong reference type",
         R"({"objects": [{"name": "A", "id": 1, "components": [{"type": "Lamp", "id": 2}, {"type": "Door", "fields": {"partner": 2, "panels": [1, "x"]}}]}]})",
         {"scenes/Test.json: object 'A', component Door, field 'partner': id 2 is a Lamp, not a "
          "Door",
          "scenes/Test.json: object 'A', component Door, field 'panels[1]': expected an id, found "
          "string"}},
        {"object without the component",
         R"({"objects": [{"name": "A", "id": 1, "components": [{"type": "Door", "fields": {"partner": 1}}]}, {"name": "B", "id": 2}]})",
         {}},
        {"unknown component type",
         R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Teleporter"}]}]}]})",
         {"scenes/Test.json: object 'A/B': unknown component type 'Teleporter'"}},
        {"bad listener",
         R"({"objects": [{"name": "A", "components": [{"type": "Door", "id": 1, "fields": {"onOpen": [{"target": 1, "method": "Fly"}, {"target": 1}]}}]}]})",
         {"scenes/Test.json: object 'A', component Door, field 'onOpen[0]': Door has no method "
          "'Fly' that fits this event",
          "scenes/Test.json: object 'A', component Door, field 'onOpen[1]': a listener needs "
          "\"target\" and \"method\""}},
        {"duplicate id and unknown enum name",
         R"({"objects": [{"name": "A", "id": 1, "components": [{"type": "Door", "id": 1, "fields": {"mood": "Sleepy"}}]}]})",
         {"scenes/Test.json: object 'A', component Door: duplicate id 1",
          "scenes/Test.json: object 'A', component Door, field 'mood': unknown name 'Sleepy' for "
          "enum Mood"}},
        {"prefab cycle",
         R"({"objects": [{"prefab": "A"}]})",
         {"prefabs/B.json: object 'A/B/A': prefab cycle: A -> B -> A"}},
        {"missing and broken prefab",
         R"({"objects": [{"name": "X", "prefab": "Nope"}, {"name": "Y", "prefab": "Broken"}]})",
         {"scenes/Test.json: object 'X': prefab 'Nope' not found",
          "scenes/Test.json: object 'Y': prefab 'Broken' cannot be loaded: " +
              (assets_->Path() / "prefabs/Broken.json").generic_string() +
              ": parse error at line 1, column 15: syntax error while parsing object key - "
              "unexpected end of input; expected string literal"}},
    };
    // "object without the component": B has no Door, but partner names A, which has one.
    for (const BadSceneCase& c : cases) {
        // Adds the case name to failures, since the checks below are the same for every row.
        SCOPED_TRACE(c.name);
        Scene* scene = nullptr;
        SceneBuildResult result = Load(c.text, &scene);
        EXPECT_EQ(result.errors, c.errors);
        EXPECT_EQ(result.ok, c.errors.empty());
        // One error anywhere discards the whole scene, including objects that were valid by
        // themselves.
        if (!result.ok) {
            EXPECT_EQ(scene->RootCount(), 0);
            EXPECT_TRUE(result.roots.empty());
        }
        // Unloaded after every case, so objects of a scene that did load are not counted by the
        // search after the loop.
        engine_->UnloadSceneNow(*scene);
    }
    // A Door found here would have outlived its failed or unloaded scene.
    EXPECT_EQ(FindObjectOfType<Door>(true), nullptr);
}

// Counterpart of the case in which an object id stands for the Door on that object. Here object 2
// has none, so the message names the object instead of a component type.
TEST_F(SceneFileTest, ReferenceToNodeWithoutThatComponentIsAnError) {
    SceneBuildResult result = Load(
        R"({"objects": [{"name": "A", "components": [{"type": "Door", "fields": {"partner": 2}}]}, {"name": "B", "id": 2}]})");
    EXPECT_EQ(result.errors,
              std::vector<std::string>{"scenes/Test.json: object 'A', component Door, field "
                                       "'partner': id 2 is object 'B', which has no Door"});
}

TEST_F(SceneFileTest, PrefabInstancesTakeOverridesAndKeepInnerReferencesInside) {
    // Ids 1 to 4 belong to this file. The scene below uses 1 and 2 for its own objects, and the
    // two sets must not be mixed up.
    WriteAsset("prefabs/Chair.json", R"({
      "name": "Chair", "id": 1,
      "components": [{"type": "Door", "id": 2, "fields": {"code": 1, "frame": 3, "partner": 2}}],
      "children": [{"name": "Leg", "id": 3, "components": [{"type": "Lamp", "id": 4}]}]
    })");
    Scene* scene = nullptr;
    // The first chair is used unchanged and the second with overrides. In an override, "target" is
    // an id from the prefab, so 2 is the Door, 3 the leg and 4 its Lamp, but ids among the field
    // values belong to the scene: "panels": [1] means the first chair.
    SceneBuildResult result = Load(R"({"objects": [
      {"prefab": "Chair", "id": 1},
      {"prefab": "Chair", "name": "Red chair", "id": 2, "transform": {"position": {"x": 5}},
       "overrides": [{"target": 2, "fields": {"code": 9, "panels": [1]}}, {"target": 3, "name": "Short leg", "active": false},
                     {"target": 4, "fields": {"power": 3}}],
       "components": [{"type": "Lamp"}]}
    ]})",
                                   &scene);
    ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors[0]);
    auto roots = scene->GetRootObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->Name(), "Chair");
    EXPECT_EQ(roots[1]->Name(), "Red chair");
    // Axes left out of the position are 0.
    EXPECT_EQ(roots[1]->GetTransform().LocalPosition(), Vector3(5, 0, 0));
    Door* a = roots[0]->GetComponent<Door>().Get();
    Door* b = roots[1]->GetComponent<Door>().Get();
    EXPECT_EQ(a->code, 1);
    EXPECT_EQ(b->code, 9);
    // Both Doors say "frame": 3 in the file, but each must point to the leg of its own chair.
    EXPECT_EQ(a->frame.Get(), &roots[0]->GetTransform().GetChild(0)->GetSceneObject());
    EXPECT_EQ(b->frame.Get(), &roots[1]->GetTransform().GetChild(0)->GetSceneObject());
    // The override changes two fields of this Door; "partner" is not among them and still refers
    // to the Door itself.
    EXPECT_EQ(b->partner.Get(), b);
    ASSERT_EQ(b->panels.size(), 1u);
    EXPECT_EQ(b->panels[0].Get(), roots[0]);  // ids in overrides are the scene file's ids
    SceneObject& leg = roots[1]->GetTransform().GetChild(0)->GetSceneObject();
    EXPECT_EQ(leg.Name(), "Short leg");
    EXPECT_FALSE(leg.ActiveSelf());
    EXPECT_EQ(leg.GetComponent<Lamp>()->power, 3.0f);
    // This is the Lamp added by the scene. The one on the leg belongs to a child and is not
    // counted.
    EXPECT_EQ(roots[1]->GetComponents<Lamp>().size(), 1u);
}

TEST_F(SceneFileTest, InstantiatingAPrefabBuildsAFreshTreeEachTime) {
    WriteAsset(
        "prefabs/Lantern.json",
        R"({"name": "Lantern", "components": [{"type": "Door", "id": 1, "fields": {"partner": 1, "code": 3}}]})");
    // The asset is asked for by name, without its folder or extension.
    Ref<Prefab> prefab = Resources::Load<Prefab>("Lantern");
    ASSERT_TRUE(prefab);
    SceneObject* a = Instantiate(*prefab, nullptr, Vector3(1, 0, 0));
    SceneObject* b = Instantiate(*prefab);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->Name(), "Lantern (Clone)");
    EXPECT_EQ(a->GetTransform().Position(), Vector3(1, 0, 0));
    // The file makes the Door its own partner. In a copy that must mean the copy's Door, not the
    // template's or the other instance's.
    EXPECT_EQ(a->GetComponent<Door>()->partner.Get(), a->GetComponent<Door>());
    EXPECT_EQ(b->GetComponent<Door>()->partner.Get(), b->GetComponent<Door>());
    // The 3 from the file was in place before the Door was created.
    EXPECT_EQ(a->GetComponent<Door>()->awakeCode, 3);
    // The tree both came from is a sleeping template that no lookup finds.
    EXPECT_EQ(FindObjectsOfType<Door>(true).size(), 2u);
    ASSERT_TRUE(prefab->Template());
    EXPECT_FALSE(prefab->Template()->ActiveSelf());
    // The template's Door was never created, so building it ran none of the component's start-up
    // code.
    EXPECT_EQ(prefab->Template()->GetComponent<Door>()->awakeCode, -1);
}

TEST_F(SceneFileTest, InstancesOfAnInactivePrefabStayInactiveAndAsleep) {
    WriteAsset("prefabs/Shelf.json",
               R"({"name": "Shelf", "active": false, "components": [{"type": "Door"}]})");
    Ref<Prefab> prefab = Resources::Load<Prefab>("Shelf");
    // Instantiating must not switch on a prefab whose file says inactive.
    SceneObject* a = Instantiate(*prefab);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_EQ(a->GetComponent<Door>()->awakeCode, -1);
    // Activation is what creates the Door: awakeCode goes from -1 to 0, the code a Door has when
    // its file gives none.
    a->SetActive(true);
    EXPECT_EQ(a->GetComponent<Door>()->awakeCode, 0);
}

TEST_F(SceneFileTest, BrokenPrefabInstantiatesNothing) {
    WriteAsset("prefabs/Bad.json",
               R"({"name": "Bad", "components": [{"type": "Door", "fields": {"frame": 5}}]})");
    Ref<Prefab> prefab = Resources::Load<Prefab>("Bad");
    // Loading succeeds even though id 5 names nothing; the problem comes to light when the prefab
    // is built.
    ASSERT_TRUE(prefab);
    int before = engine_->ActiveScene().RootCount();
    EXPECT_EQ(Instantiate(*prefab), nullptr);
    // A failed build must leave no half-made root in the active scene.
    EXPECT_EQ(engine_->ActiveScene().RootCount(), before);
    // The summary comes first, then the reason, which names the prefab's file rather than a scene.
    EXPECT_EQ(log_->Texts(),
              (std::vector<std::string>{"Instantiate: prefab 'Bad' cannot be built",
                                        "prefabs/Bad.json: object 'Bad', component Door, field "
                                        "'frame': no object or component with id 5"}));
}

}  // namespace
}  // namespace engine::testing
