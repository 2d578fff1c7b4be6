#include <gtest/gtest.h>

#include <random>

#include "PhysicsScene.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class BroadPhaseTest : public EngineTest {
  protected:
    const Ray down_{{0, 10, 0}, {0, -1, 0}};
};

TEST_F(BroadPhaseTest, FollowsMovesRotationsScalesAndShapeEdits) {
    SceneObject* o = Place("box", {0, 0, 0});
    BoxCollider* box = AddBox(o);
    EXPECT_EQ(FirstHit(down_), "box");

    o->GetTransform().SetPosition({30, 0, 0});  // many cells away
    EXPECT_EQ(FirstHit(down_), "");
    EXPECT_EQ(FirstHit(Ray({30, 10, 0}, {0, -1, 0})), "box");

    box->SetSize({70, 1, 1});  // now reaches back over the origin
    EXPECT_EQ(FirstHit(down_), "box");

    box->SetSize(Vector3::One());
    o->GetTransform().SetEulerAngles({0, 0, 0});
    o->GetTransform().SetLocalScale({70, 1, 1});
    EXPECT_EQ(FirstHit(down_), "box");
}

TEST_F(BroadPhaseTest, FollowsParentMoves) {
    SceneObject* parent = Place("parent", {50, 0, 0});
    SceneObject* child = SceneObject::Create("child", &parent->GetTransform());
    AddSphere(child);
    EXPECT_EQ(FirstHit(down_), "");
    parent->GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(FirstHit(down_), "child");
}

TEST_F(BroadPhaseTest, FollowsEnableDisableActivationAndDestroy) {
    SceneObject* o = Place("box", {0, 0, 0});
    BoxCollider* box = AddBox(o);
    auto& world = engine_->GetModule<PhysicsWorld>();
    EXPECT_EQ(world.ColliderCount(), 1);

    box->SetEnabled(false);
    EXPECT_EQ(FirstHit(down_), "");
    box->SetEnabled(true);
    EXPECT_EQ(FirstHit(down_), "box");

    o->SetActive(false);
    EXPECT_EQ(FirstHit(down_), "");
    EXPECT_EQ(world.ColliderCount(), 0);
    o->GetTransform().SetPosition({0, 1, 0});  // moved while inactive
    o->SetActive(true);
    auto hit = Physics::Raycast(down_);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8.5f, 1e-5f);

    Destroy(o);
    EXPECT_EQ(FirstHit(down_), "box");  // destroy takes effect at the end of the frame
    Step();
    EXPECT_EQ(FirstHit(down_), "");
    EXPECT_EQ(world.ColliderCount(), 0);
}

TEST_F(BroadPhaseTest, ColliderAddedToAnInactiveObjectJoinsOnActivation) {
    SceneObject* o = Place("late", {0, 0, 0});
    o->SetActive(false);
    AddBox(o);
    EXPECT_EQ(FirstHit(down_), "");
    o->SetActive(true);
    EXPECT_EQ(FirstHit(down_), "late");
}

TEST_F(BroadPhaseTest, LayerChangesApplyAtOnce) {
    SceneObject* o = Place("box", {0, 0, 0});
    AddBox(o);
    EXPECT_EQ(FirstHit(down_, 100, 1 << 7), "");
    o->SetLayer(7);
    EXPECT_EQ(FirstHit(down_, 100, 1 << 7), "box");
}

// Random scenes: the grid answers exactly what testing every collider answers, before and
// after half of the colliders moved, with big and small cells.
TEST_F(BroadPhaseTest, AgreesWithBruteForceOnRandomScenes) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-20, 20), unit(-1, 1), size(0.1f, 3), angle(0, 360);
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 300; ++i) {
        SceneObject* o =
            Place("o" + std::to_string(i), {pos(rng), pos(rng) * 0.3f, pos(rng)},
                  {angle(rng), angle(rng), angle(rng)}, {size(rng), size(rng), size(rng)});
        switch (i % 3) {
            case 0:
                AddBox(o, {size(rng), size(rng), size(rng)});
                break;
            case 1:
                AddSphere(o, size(rng) * 0.5f);
                break;
            default:
                AddCapsule(o, size(rng) * 0.3f, size(rng) * 2, i % 2 ? 0 : 2);
                break;
        }
        o->SetLayer(i % 4 == 0 ? 7 : 0);
        objects.push_back(o);
    }
    AddBox(Place("floor", {0, -8, 0}), {100, 1, 100});  // spans many cells
    auto& world = engine_->GetModule<PhysicsWorld>();
    auto compare = [&](int rays) {
        for (int r = 0; r < rays; ++r) {
            Ray ray({pos(rng), pos(rng), pos(rng)}, {unit(rng), unit(rng), unit(rng)});
            float maxDistance = r % 5 == 0 ? PhysicsWorld::kInfinity : size(rng) * 10;
            int mask = r % 7 == 0 ? (1 << 7) : kDefaultRaycastLayers;
            auto fast = world.Raycast(ray, maxDistance, mask);
            auto slow = world.RaycastBruteForce(ray, maxDistance, mask);
            ASSERT_EQ(bool(fast), bool(slow)) << "ray " << r;
            if (fast) {
                EXPECT_EQ(fast->collider, slow->collider) << "ray " << r;
                EXPECT_FLOAT_EQ(fast->distance, slow->distance);
            }
        }
    };
    compare(500);
    for (size_t i = 0; i < objects.size(); i += 2)
        objects[i]->GetTransform().Translate({pos(rng), 0, pos(rng)});
    compare(500);
    world.SetCellSize(0.5f);
    compare(300);
    world.SetCellSize(9.0f);
    compare(300);
}

}  // namespace
}  // namespace engine::testing
