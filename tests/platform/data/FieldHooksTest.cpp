/*
 * Tests that stored field values pass through the same setters and checks as values set in code,
 * and that a component is told once when all its fields are in place. Scene text is built around a
 * Gauge and loaded into a fresh scene, while Budget covers plain record JSON. The loaded
 * component's counters and its derived step size show when the notification ran. Prefab instances,
 * copies and failed loads are covered as well.
 */
#include <gtest/gtest.h>

#include "DataTest.h"

namespace engine::testing {
namespace {

class FieldHooksTest : public DataTest {
  protected:
    // Makes a new scene for each call. sceneOut is set before loading, so it is valid even when
    // the load fails. The path is just the name that error texts carry; the content comes from
    // text.
    SceneBuildResult Load(const std::string& text, Scene** sceneOut = nullptr) {
        Scene& scene = engine_->CreateScene("Loaded");
        if (sceneOut)
            *sceneOut = &scene;
        return SceneFile::LoadTextInto(scene, text, "scenes/Test.json");
    }
    // fields must be a complete JSON object with its braces, such as {"level": 25}, because it is
    // spliced in unchanged.
    static std::string GaugeScene(const std::string& fields) {
        return R"({"objects": [{"name": "Meter", "components": [{"type": "Gauge", "fields": )" +
               fields + "}]}]}";
    }
};

// 25 ends up as 10 on both routes. Comparing with the gauge set in code shows that the loader did
// not write the raw value.
TEST_F(FieldHooksTest, ASceneValueGoesThroughTheSetterAsACodeValueDoes) {
    Gauge inCode;
    inCode.SetLevel(25);
    Scene* scene = nullptr;
    SceneBuildResult result = Load(GaugeScene(R"({"level": 25})"), &scene);
    ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors[0]);
    Gauge* loaded = scene->GetRootObjects()[0]->GetComponent<Gauge>().Get();
    EXPECT_EQ(loaded->Level(), inCode.Level());
    EXPECT_EQ(loaded->Level(), 10.0f);
}

// The same refusal has two outcomes: in code it is logged and steps stays 2, while in a scene it
// fails the whole load and leaves no objects, even though the level was fine.
TEST_F(FieldHooksTest, AValueTheValidationRefusesFailsTheLoadNamingTheField) {
    Gauge inCode;
    inCode.SetSteps(9);
    EXPECT_EQ(inCode.Steps(), 2);
    EXPECT_TRUE(log_->Contains("Gauge: steps must be 1..4, not 9"));

    SceneBuildResult result = Load(GaugeScene(R"({"level": 3, "steps": 9})"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.errors,
              std::vector<std::string>{"scenes/Test.json: object 'Meter', component Gauge, field "
                                       "'steps': steps must be 1..4, not 9"});
    EXPECT_TRUE(result.roots.empty());
}

TEST_F(FieldHooksTest, RecordJsonGoesThroughTheSetterAndAWrongTypeNeverReachesIt) {
    Budget budget;
    ASSERT_TRUE(FromJsonOverwrite(R"({"coins": -5})", budget));
    EXPECT_EQ(budget.coins, 0);
    ASSERT_TRUE(FromJsonOverwrite(R"({"coins": 7})", budget));
    EXPECT_EQ(budget.coins, 7);
    // A value of the wrong type leaves 7 in place and the call still returns true; only a
    // warning-style text in the log tells of it.
    ASSERT_TRUE(FromJsonOverwrite(R"({"coins": "many"})", budget));
    EXPECT_EQ(budget.coins, 7);
    EXPECT_TRUE(log_->Contains(
        "FromJsonOverwrite: field 'coins': expected int, found string; value ignored"));
    EXPECT_EQ(ToJson(budget), R"({"coins":7})");
}

TEST_F(FieldHooksTest, FieldsAppliedRunsOnceAfterSceneLoadBeforeCreate) {
    Scene* scene = nullptr;
    SceneBuildResult result = Load(GaugeScene(R"({"level": 6, "steps": 3})"), &scene);
    ASSERT_TRUE(result.ok);
    Gauge* gauge = scene->GetRootObjects()[0]->GetComponent<Gauge>().Get();
    EXPECT_EQ(gauge->applied, 1);
    // The gauge had already been notified once when its create step ran, which proves the order.
    EXPECT_EQ(gauge->appliedAtCreate, 1);
    // Level 6 over 3 steps gives a step size of 2.
    EXPECT_FLOAT_EQ(gauge->stepSize, 2.0f);
}

TEST_F(FieldHooksTest, FieldsAppliedRunsForPrefabOverridesAndForEveryCopy) {
    WriteAsset(
        "prefabs/Meter.json",
        R"({"name": "Meter", "components": [{"type": "Gauge", "id": 1, "fields": {"level": 4}}]})");
    Scene* scene = nullptr;
    SceneBuildResult result = Load(
        R"({"objects": [{"prefab": "Meter", "overrides": [{"target": 1, "fields": {"steps": 4}}]}]})",
        &scene);
    ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors[0]);
    Gauge* instance = scene->GetRootObjects()[0]->GetComponent<Gauge>().Get();
    EXPECT_EQ(instance->applied, 1);  // once, after the prefab's fields and the override
    // The prefab's level 4 over the override's 4 steps gives 1. Had the hook run before the
    // override, the default of 2 steps would have given 2.
    EXPECT_FLOAT_EQ(instance->stepSize, 1.0f);

    Ref<Prefab> prefab = Resources::Load<Prefab>("Meter");
    ASSERT_TRUE(prefab);
    SceneObject* fromPrefab = Instantiate(*prefab);
    ASSERT_NE(fromPrefab, nullptr);
    Gauge* made = fromPrefab->GetComponent<Gauge>().Get();
    EXPECT_EQ(made->applied, 1);
    EXPECT_EQ(made->appliedAtCreate, 1);
    // The override belongs to the scene instance, so a copy of the prefab itself keeps 2 steps: 4
    // / 2 = 2.
    EXPECT_FLOAT_EQ(made->stepSize, 2.0f);

    instance->SetLevel(8);
    SceneObject* copy = Instantiate(instance->GetSceneObject());
    Gauge* copied = copy->GetComponent<Gauge>().Get();
    // The count is 1, not 2, so the copy starts its own count and does not inherit the source's.
    EXPECT_EQ(copied->applied, 1);
    EXPECT_EQ(copied->appliedAtCreate, 1);
    // The copy takes the level set in code and the overridden steps: 8 / 4 = 2.
    EXPECT_FLOAT_EQ(copied->stepSize, 2.0f);
}

TEST_F(FieldHooksTest, AFailedLoadRunsNoFieldsApplied) {
    // The counter is static and shared with the other tests, so it has to start from zero here.
    Gauge::appliedAnywhere = 0;
    // The valid Gauge comes before the Door that fails, so the hook must wait until the whole text
    // has been accepted.
    SceneBuildResult result = Load(R"({"objects": [{"name": "A", "components": [
        {"type": "Gauge"}, {"type": "Door", "fields": {"code": "x"}}]}]})");
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(FindObjectsOfType<Gauge>(true).empty());
    EXPECT_EQ(Gauge::appliedAnywhere, 0);
}

}  // namespace
}  // namespace engine::testing
