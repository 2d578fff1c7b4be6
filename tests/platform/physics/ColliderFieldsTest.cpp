/*
 * Checks that a capsule collider's direction is held to the same 0 to 2 range whether it is set by
 * a call or read from scene text. The fixture registers the physics types, then loads a one-object
 * scene around the given fields; a bad value is logged in the first case and returned as a build
 * error in the second.
 */
#include <gtest/gtest.h>

#include "platform/data/SceneFile.h"
#include "platform/data/TypeRegistry.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsTypes.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class ColliderFieldsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterPhysicsTypes(TypeRegistry::Current());
    }
    // Expects fields as a complete JSON object, pasted in unchanged. sceneOut is filled before
    // loading, so it is set even when the load fails.
    SceneBuildResult Load(const std::string& fields, Scene** sceneOut = nullptr) {
        Scene& scene = engine_->CreateScene("Loaded");
        if (sceneOut)
            *sceneOut = &scene;
        return SceneFile::LoadTextInto(
            scene,
            R"({"objects": [{"name": "Pill", "components": [{"type": "CapsuleCollider", "fields": )" +
                fields + "}]}]}",
            "scenes/Test.json");
    }
};

TEST_F(ColliderFieldsTest, AnAxisRefusedInCodeIsRefusedInAFile) {
    SceneObject* object = SceneObject::Create("Code");
    auto* capsule = object->AddComponent<CapsuleCollider>();
    capsule->SetDirection(5);
    // The refused 5 leaves the earlier value in place.
    EXPECT_EQ(capsule->Direction(), 1);
    EXPECT_TRUE(log_->Contains("CapsuleCollider.direction must be 0, 1 or 2, not 5"));

    SceneBuildResult refused = Load(R"({"direction": 5})");
    EXPECT_EQ(refused.errors,
              std::vector<std::string>{"scenes/Test.json: object 'Pill', component "
                                       "CapsuleCollider, field 'direction': must be 0, 1 or 2, "
                                       "not 5"});

    Scene* scene = nullptr;
    SceneBuildResult accepted = Load(R"({"direction": 2, "radius": 0.25})", &scene);
    // Stops here on failure, because the next line indexes the first root object.
    ASSERT_TRUE(accepted.ok);
    auto loaded = scene->GetRootObjects()[0]->GetComponent<CapsuleCollider>();
    EXPECT_EQ(loaded->Direction(), 2);
    EXPECT_FLOAT_EQ(loaded->Radius(), 0.25f);
}

}  // namespace
}  // namespace engine::testing
