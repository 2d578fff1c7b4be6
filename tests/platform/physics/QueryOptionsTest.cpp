// Query options: a trigger mode and one object left out with its children (the held item of a
// drag), the same for ray casts, cast-all, overlaps and the brute-force reference.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

struct OptionCase {
    const char* name;
    TriggerMode triggers;
    const char* ignore;  // "" for none, "dead" for a handle to a destroyed object
    std::vector<std::string> found;
};

class QueryOptionsTest : public EngineTest, public ::testing::WithParamInterface<OptionCase> {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Along +z from the origin: a trigger zone, the held item with a child part, a wall.
        AddBox(Place("zone", {0, 0, 3}))->SetIsTrigger(true);
        SceneObject* held = Place("held", {0, 0, 5});
        AddBox(held);
        AddSphere(Place("handle", {0, 0, 6}, {}, Vector3::One(), &held->GetTransform()));
        AddBox(Place("wall", {0, 0, 9}));
        SceneObject* gone = Place("gone", {0, 0, 20});
        dead_ = Ref<SceneObject>(gone);
        DestroyNow(gone);
    }
    QueryOptions Options() const {
        const OptionCase& c = GetParam();
        QueryOptions options{.triggers = c.triggers};
        if (std::string(c.ignore) == "dead")
            options.ignore = dead_;
        else if (*c.ignore)
            options.ignore = Ref<SceneObject>(FindObjectByName(c.ignore));
        return options;
    }
    Ref<SceneObject> dead_;
};

std::vector<std::string> Names(const std::vector<RayHit>& hits) {
    std::vector<std::string> out;
    for (const RayHit& h : hits)
        out.push_back(h.sceneObject->Name());
    return out;
}

std::vector<std::string> Names(const std::vector<Ref<Collider>>& colliders) {
    std::vector<std::string> out;
    for (const Ref<Collider>& c : colliders)
        out.push_back(c->GetSceneObject().Name());
    return out;
}

TEST_P(QueryOptionsTest, EveryQueryLeavesOutWhatTheOptionsSay) {
    const QueryOptions options = Options();
    const std::vector<std::string>& found = GetParam().found;
    const Ray ray({0, 0, 0}, {0, 0, 1});
    PhysicsWorld& world = engine_->GetModule<PhysicsWorld>();

    EXPECT_EQ(Names(Physics::RaycastAll(ray, 50, kDefaultRaycastLayers, options)), found);
    // The sphere reaches every collider of the row; overlaps list them oldest first, which here
    // is also the order along the ray.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 6}, 4, kAllLayers, options)), found);
    auto hit = Physics::Raycast(ray, 50, kDefaultRaycastLayers, options);
    auto reference = world.RaycastBruteForce(ray, 50, kDefaultRaycastLayers, options);
    ASSERT_TRUE(hit);
    ASSERT_TRUE(reference);
    EXPECT_EQ(hit->sceneObject->Name(), found.front());
    EXPECT_EQ(reference->collider, hit->collider);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QueryOptionsTest,
    ::testing::Values(
        OptionCase{"Defaults", TriggerMode::Hit, "", {"zone", "held", "handle", "wall"}},
        OptionCase{"SkipTriggers", TriggerMode::Skip, "", {"held", "handle", "wall"}},
        OptionCase{"IgnoreHeldAndItsChildren", TriggerMode::Hit, "held", {"zone", "wall"}},
        OptionCase{"IgnoreAChildOnly", TriggerMode::Hit, "handle", {"zone", "held", "wall"}},
        OptionCase{"SkipTriggersAndIgnoreHeld", TriggerMode::Skip, "held", {"wall"}},
        OptionCase{"DeadIgnoreLeavesOutNothing",
                   TriggerMode::Hit,
                   "dead",
                   {"zone", "held", "handle", "wall"}}),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
