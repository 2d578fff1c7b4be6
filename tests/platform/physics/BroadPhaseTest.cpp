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

// The broad phase re-syncs only the colliders whose transforms told it they moved: each must be
// found where it is now, however often it moved between queries and whoever moved it.
struct WiderTransform : Transform {};

TEST_F(BroadPhaseTest, OnlyMovedCollidersAreResyncedAndEachIsHitWhereItIsNow) {
    SceneObject* pair = Place("pair", {40, 0, 0});
    AddBox(pair);
    AddSphere(pair);  // two colliders on one transform
    SceneObject* parent = Place("parent", {0, 0, 40});
    SceneObject* grandchild = SceneObject::Create(
        "grandchild", &SceneObject::Create("child", &parent->GetTransform())->GetTransform());
    AddBox(grandchild);
    SceneObject* still = Place("still", {-40, 0, 0});
    AddBox(still);
    const Ray downAt40{{40, 10, 0}, {0, -1, 0}};
    const Ray downAtMinus40{{-40, 10, 0}, {0, -1, 0}};
    EXPECT_EQ(FirstHit(downAt40), "pair");
    EXPECT_EQ(FirstHit(down_), "");

    // Several moves between two queries: the last pose counts.
    pair->GetTransform().SetPosition({0, 0, 0});
    pair->GetTransform().SetPosition({20, 0, 0});
    pair->GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(FirstHit(down_), "pair");
    EXPECT_EQ(Physics::RaycastAll(down_).size(), 2u);  // both colliders followed
    EXPECT_EQ(FirstHit(downAt40), "");

    // Moved again after a query: heard of again.
    pair->GetTransform().SetPosition({40, 0, 0});
    EXPECT_EQ(FirstHit(downAt40), "pair");
    EXPECT_EQ(FirstHit(down_), "");

    // A grandparent's move reaches the grandchild's collider.
    parent->GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(FirstHit(down_), "grandchild");

    // A replaced transform: the collider follows the new one's moves.
    grandchild->GetTransform().SetParent(nullptr);
    grandchild->AddComponent<WiderTransform>();
    EXPECT_EQ(FirstHit(down_), "grandchild");
    grandchild->GetTransform().SetPosition({0, 0, 20});
    EXPECT_EQ(FirstHit(down_), "");
    grandchild->GetTransform().SetPosition({-40, 3, 0});  // above the unmoved one
    EXPECT_EQ(FirstHit(downAtMinus40), "grandchild");
    EXPECT_EQ(Physics::RaycastAll(downAtMinus40).size(), 2u);
}

// A ray does not re-bin a collider that left its grid cells (it tests it directly until the next
// fixed step or another kind of query re-bins it): it must be hit where it is now at every
// stage, agree with the brute-force answer, and never be found once disabled or destroyed.
TEST_F(BroadPhaseTest, ACollidersThatLeftItsCellsIsHitWhereItIsNowBeforeAndAfterRebinning) {
    SceneObject* o = Place("box", {0, 0, 0});
    BoxCollider* box = AddBox(o);
    PhysicsWorld& world = Engine::Current().GetModule<PhysicsWorld>();
    auto downAt = [](float x) { return Ray({x, 10, 0}, {0, -1, 0}); };
    struct Stage {
        float x;
        bool fixedStepFirst;  // a frame with fixed steps before the look
    };
    const Stage stages[] = {{30, false}, {-30, false}, {31, false}, {10, true}, {-20, false}};
    float before = 0;
    for (const Stage& stage : stages) {
        SCOPED_TRACE("x " + std::to_string(stage.x));
        o->GetTransform().SetPosition({stage.x, 0, 0});
        if (stage.fixedStepFirst)
            Step();
        EXPECT_EQ(FirstHit(downAt(stage.x)), "box");
        EXPECT_EQ(FirstHit(downAt(before)), "");
        auto brute = world.RaycastBruteForce(downAt(stage.x));
        ASSERT_TRUE(brute);
        EXPECT_EQ(brute->collider.Get(), box);
        before = stage.x;
    }
    o->GetTransform().SetPosition({25, 0, 0});
    box->SetEnabled(false);
    EXPECT_EQ(FirstHit(downAt(25)), "");
    box->SetEnabled(true);
    EXPECT_EQ(FirstHit(downAt(25)), "box");

    o->GetTransform().SetPosition({-25, 0, 0});
    EXPECT_EQ(FirstHit(downAt(-25)), "box");
    DestroyNow(o);                                  // while waiting for its new cells
    SceneObject* next = Place("next", {25, 0, 0});  // may take the freed slot
    AddBox(next);
    EXPECT_EQ(FirstHit(downAt(-25)), "");
    EXPECT_EQ(FirstHit(downAt(25)), "next");
    Step();
    EXPECT_EQ(FirstHit(downAt(-25)), "");
    EXPECT_EQ(FirstHit(downAt(25)), "next");
}

// The body a hit names is the one attached now: added to a parent, then removed.
TEST_F(BroadPhaseTest, AHitNamesTheBodyAttachedNow) {
    SceneObject* parent = Place("parent", {0, 0, 0});
    SceneObject* child = SceneObject::Create("child", &parent->GetTransform());
    AddBox(child);
    auto hit = Physics::Raycast(down_);
    ASSERT_TRUE(hit);
    EXPECT_FALSE(hit->rigidbody);
    auto* body = parent->AddComponent<RigidBody>();
    body->SetIsKinematic(true);
    hit = Physics::Raycast(down_);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->rigidbody.Get(), body);
    DestroyNow(body);
    hit = Physics::Raycast(down_);
    ASSERT_TRUE(hit);
    EXPECT_FALSE(hit->rigidbody);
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

// A ray tests a moved collider from its current pose and computes its exact shape only when it
// may meet it: with a few colliders moving every frame (children of scaled, turned parents
// among them, shapes off their object's origin), each ray cast while they wait must answer what
// testing every current shape answers, rays aimed at and beside the movers included.
TEST_F(BroadPhaseTest, AgreesWithBruteForceWhileAFewCollidersMoveEveryFrame) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> pos(-15, 15), unit(-1, 1), size(0.2f, 2), angle(0, 360);
    std::vector<SceneObject*> movers;
    std::vector<std::pair<SceneObject*, Vector3>> targets;  // object, local shape center
    for (int i = 0; i < 120; ++i) {
        Transform* parent = nullptr;
        if (i % 4 == 0) {
            SceneObject* p =
                Place("p" + std::to_string(i), {pos(rng), pos(rng), pos(rng)},
                      {angle(rng), angle(rng), angle(rng)}, Vector3::One() * size(rng));
            parent = &p->GetTransform();  // an even scale: a turned child of an uneven one shears
            if (movers.size() < 30)
                movers.push_back(p);
        }
        SceneObject* o =
            Place("o" + std::to_string(i), {pos(rng), pos(rng), pos(rng)},
                  {angle(rng), angle(rng), angle(rng)}, {size(rng), size(rng), size(rng)}, parent);
        const Vector3 center(unit(rng), unit(rng), unit(rng));
        switch (i % 3) {
            case 0:
                AddBox(o, {size(rng), size(rng), size(rng)}, center);
                break;
            case 1:
                AddSphere(o, size(rng) * 0.5f, center);
                break;
            default:
                AddCapsule(o, size(rng) * 0.3f, size(rng) * 2, i % 2 ? 0 : 2)->SetCenter(center);
                break;
        }
        if (i % 4 != 0 && movers.size() < 50)
            movers.push_back(o);
        targets.emplace_back(o, center);
    }
    auto& world = engine_->GetModule<PhysicsWorld>();
    for (int frame = 0; frame < 12; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        for (SceneObject* o : movers) {
            o->GetTransform().Translate({unit(rng), unit(rng), unit(rng)});
            o->GetTransform().Rotate({unit(rng) * 30, unit(rng) * 30, 0});
        }
        if (frame % 4 == 3)
            Step();  // a frame with fixed steps between the moves and the rays
        std::vector<std::tuple<Ray, float>> rays;
        for (int r = 0; r < 60; ++r) {
            auto& [o, center] = targets[static_cast<std::size_t>(r * 7 % targets.size())];
            const Vector3 at = o->GetTransform().TransformPoint(center) +
                               Vector3(unit(rng), unit(rng), unit(rng)) * (r % 3 * 0.5f);
            const Vector3 from(pos(rng) * 2, pos(rng) * 2, pos(rng) * 2);
            rays.emplace_back(Ray(from, at - from),
                              r % 4 == 0 ? PhysicsWorld::kInfinity : (at - from).Magnitude());
        }
        std::vector<std::optional<RayHit>> fast;
        for (auto& [ray, reach] : rays)  // every ray while the movers wait to be resynced
            fast.push_back(world.Raycast(ray, reach));
        for (std::size_t r = 0; r < rays.size(); ++r) {
            auto slow = world.RaycastBruteForce(std::get<0>(rays[r]), std::get<1>(rays[r]));
            ASSERT_EQ(bool(fast[r]), bool(slow)) << "ray " << r;
            if (slow) {
                EXPECT_EQ(fast[r]->collider, slow->collider) << "ray " << r;
                EXPECT_FLOAT_EQ(fast[r]->distance, slow->distance) << "ray " << r;
            }
        }
    }
}

}  // namespace
}  // namespace engine::testing
