/*
 * Casts rays at small scenes and checks which collider is hit, how far away, where and with what
 * normal. Most of the checks sit in a table whose entries pair a scene builder with a ray and the
 * expected result; one parameterized test runs each entry through both Raycast and
 * RaycastBruteForce and wants the same collider from both. The table is also read while tests are
 * registered, to count and name them, so scenes are built only when an entry's function is called
 * inside a running test. Separate tests cover cast-all, degenerate rays and the body reported with
 * a hit.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "PhysicsScene.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

// Entries fill the fields by position, so the two defaulted fields before expectHit still have to
// be written out in each row. Leaving the normal empty skips that check.
struct RayCase {
    const char* name;
    std::function<void()> build;
    Ray ray;
    float maxDistance = PhysicsWorld::kInfinity;
    int mask = kDefaultRaycastLayers;
    const char* expectHit;  // "" for a miss
    float distance = 0;
    std::optional<Vector3> normal;
};

const Vector3 kOrigin{0, 0, 0};
const Vector3 kFwd{0, 0, 1};

// A wall far behind every target, so a skipped collider shows which one the ray found beyond.
void Backstop() {
    // The front face is at 20 - 0.5 = 19.5, the distance expected wherever the nearer collider
    // must be passed over.
    AddBox(Place("backstop", {0, 0, 20}), {40, 40, 1});
}

// Shapes have unit size or radius 0.5 unless a row says otherwise, so a target centered at z = 5
// is met at 4.5. Tests refer to rows by index.
std::vector<RayCase> Cases() {
    return {
        {"box front face",
         [] {
             AddBox(Place("box", {0, 0, 5}));
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "box", 4.5f,
         Vector3(0, 0, -1)},
        {"sphere",
         [] {
             AddSphere(Place("ball", {0, 0, 5}));
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "ball", 4.5f,
         Vector3(0, 0, -1)},
        {"capsule side",
         [] {
             AddCapsule(Place("cap", {0, 0, 5}), 0.5f, 2.0f);
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "cap", 4.5f,
         Vector3(0, 0, -1)},
        {"capsule cap",
         [] {
             // The upper end is a sphere centered at y = 0.5. The ray passes 0.4 above that center
             // and meets the surface sqrt(0.25 - 0.16) = 0.3 before z = 5, at 4.7. The normal is
             // (0, 0.4, -0.3) / 0.5.
             AddCapsule(Place("cap", {0, 0, 5}), 0.5f, 2.0f);
         },
         Ray({0, 0.9f, 0}, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "cap", 4.7f,
         Vector3(0, 0.8f, -0.6f)},
        {"capsule along x, hit end-on",
         [] {
             // The tip lies at x = 1, half the height from the center, so a ray from x = 10
             // travels 9.
             AddCapsule(Place("cap", {0, 0, 5}), 0.5f, 2.0f, 0);
         },
         Ray({10, 0, 5}, {-1, 0, 0}), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "cap", 9.0f,
         Vector3(1, 0, 0)},
        {"capsule shorter than its diameter is a sphere",
         [] {
             // Height 0.2 is less than the diameter 1, which leaves a sphere of radius 0.5. At y =
             // 0.45 the surface is sqrt(0.25 - 0.2025) = 0.2179 before the center.
             AddCapsule(Place("cap", {0, 0, 5}), 0.5f, 0.2f);
         },
         Ray({0, 0.45f, 0}, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "cap",
         5.0f - 0.2179449f, std::nullopt},
        {"rotated box",
         [] {
             // The quarter turn lays the 4-unit side along z, so the face is at 5 - 2 = 3.
             AddBox(Place("long", {0, 0, 5}, {0, 90, 0}), {4, 1, 1});
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "long", 3.0f,
         Vector3(0, 0, -1)},
        {"box rotated 45 degrees about y, edge first",
         [] {
             // Half the diagonal of a unit square is 0.7071. The ray meets an edge shared by two
             // faces, so no single normal is expected.
             AddBox(Place("diamond", {0, 0, 5}, {0, 45, 0}));
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "diamond",
         5.0f - 0.7071068f, std::nullopt},
        {"scaled box",
         [] {
             AddBox(Place("deep", {0, 0, 10}, {}, {1, 1, 4}));
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "deep", 8.0f,
         Vector3(0, 0, -1)},
        {"box center offset is scaled",
         [] {
             // The offset -1 doubles to -2, which moves the center to z = 8, and the doubled depth
             // puts the face at 7. An unscaled offset would give 8.
             AddBox(Place("off", {0, 0, 10}, {}, {1, 1, 2}), Vector3::One(), {0, 0, -1});
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "off", 7.0f,
         std::nullopt},
        {"sphere radius takes the largest scale",
         [] {
             // The y scale of 3 makes the radius 1.5 in every direction, so even along z the
             // surface is at 10 - 1.5 = 8.5.
             AddSphere(Place("big", {0, 0, 10}, {}, {1, 3, 1}));
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "big", 8.5f,
         std::nullopt},
        {"capsule radius scales with the cross axes",
         [] {
             // The capsule stands along y, so its cross axes are x and z with scales 2 and 1. The
             // larger one counts: radius 1, surface at 9.
             AddCapsule(Place("fat", {0, 0, 10}, {}, {2, 1, 1}), 0.5f, 4.0f);
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "fat", 9.0f,
         std::nullopt},
        {"child of a rotated, scaled parent",
         [] {
             SceneObject* parent = Place("parent", {0, 0, 10}, {0, 90, 0}, {2, 2, 2});
             SceneObject* child = SceneObject::Create("child", &parent->GetTransform());
             AddBox(child);
             // The local offset doubles to 2 and the quarter turn points it towards -z. The box
             // inherits the scale too, so its half depth is 1 and its face is at 7.
             child->GetTransform().SetLocalPosition({1, 0, 0});  // world (0, 0, 8)
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "child", 7.0f,
         Vector3(0, 0, -1)},
        {"triggers are hit",
         [] {
             AddBox(Place("zone", {0, 0, 5}))->SetIsTrigger(true);
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "zone", 4.5f,
         std::nullopt},
        {"disabled collider is skipped",
         [] {
             Backstop();
             AddBox(Place("off", {0, 0, 5}))->SetEnabled(false);
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "backstop", 19.5f,
         std::nullopt},
        {"inactive object is skipped",
         [] {
             Backstop();
             SceneObject* o = Place("hidden", {0, 0, 5});
             AddBox(o);
             o->SetActive(false);
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "backstop", 19.5f,
         std::nullopt},
        {"object under an inactive parent is skipped",
         [] {
             Backstop();
             SceneObject* parent = Place("parent", {});
             AddBox(Place("kid", {0, 0, 5}, {}, Vector3::One(), &parent->GetTransform()));
             parent->SetActive(false);
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "backstop", 19.5f,
         std::nullopt},
        {"origin inside a box finds what lies beyond",
         [] {
             Backstop();
             // The ray leaves through the face at z = 1, and that exit must not count as a hit.
             AddBox(Place("around", {}), {2, 2, 2});
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "backstop", 19.5f,
         std::nullopt},
        {"origin inside a sphere finds what lies beyond",
         [] {
             Backstop();
             AddSphere(Place("around", {}), 1.0f);
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "backstop", 19.5f,
         std::nullopt},
        {"origin inside a capsule finds what lies beyond",
         [] {
             Backstop();
             // The lower end is centered at y = 0.3, so the origin is inside the rounded part, 0.3
             // from that center with radius 0.5, and below the straight section.
             AddCapsule(Place("around", {0, 0.8f, 0}), 0.5f, 2.0f);
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "backstop", 19.5f,
         std::nullopt},
        {"grazing just outside a box misses",
         [] {
             AddBox(Place("box", {0, 0, 5}));
         },
         Ray({0.501f, 0, 0}, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "", 0,
         std::nullopt},
        {"grazing just inside a box hits",
         [] {
             AddBox(Place("box", {0, 0, 5}));
         },
         Ray({0.499f, 0, 0}, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "box", 4.5f,
         std::nullopt},
        {"grazing just outside a sphere misses",
         [] {
             AddSphere(Place("ball", {0, 0, 5}));
         },
         Ray({0, 0.501f, 0}, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "", 0,
         std::nullopt},
        {"grazing just outside a capsule misses",
         [] {
             AddCapsule(Place("cap", {0, 0, 5}), 0.5f, 2.0f);
         },
         Ray({0, 1.501f, 0}, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "", 0,
         std::nullopt},
        {"target behind the origin misses",
         [] {
             AddBox(Place("box", {0, 0, -5}));
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "", 0, std::nullopt},
        {"beyond max distance misses",
         [] {
             AddBox(Place("box", {0, 0, 5}));
         },
         Ray(kOrigin, kFwd), 4.4f, kDefaultRaycastLayers, "", 0, std::nullopt},
        {"at max distance hits",
         [] {
             // The limit is inclusive: a face at exactly 4.5 is still hit, while the row above
             // stops short at 4.4.
             AddBox(Place("box", {0, 0, 5}));
         },
         Ray(kOrigin, kFwd), 4.5f, kDefaultRaycastLayers, "box", 4.5f, std::nullopt},
        {"layer outside the mask is skipped",
         [] {
             Backstop();
             // The mask holds only bit 0, the layer the backstop stays on, so the nearer box on
             // layer 6 is passed over.
             AddBox(Place("ground", {0, 0, 5}))->GetSceneObject().SetLayer(6);
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, 1 << 0, "backstop", 19.5f, std::nullopt},
        {"mask picks its layer behind another",
         [] {
             AddBox(Place("front", {0, 0, 3}));
             // "front" is nearer but on layer 0, outside the mask, so the ray goes on to this face
             // at 6 - 0.5 = 5.5.
             AddBox(Place("item", {0, 0, 6}))->GetSceneObject().SetLayer(7);
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, 1 << 7, "item", 5.5f, std::nullopt},
        {"Ignore Raycast is skipped by the default mask",
         [] {
             Backstop();
             AddBox(Place("ignored", {0, 0, 5}))->GetSceneObject().SetLayer(2);
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "backstop", 19.5f,
         std::nullopt},
        {"nearest of several, whatever the creation order",
         [] {
             AddBox(Place("far", {0, 0, 9}));
             AddSphere(Place("near", {0, 0, 3}));
             AddCapsule(Place("middle", {0, 0, 6}), 0.5f, 2.0f);
         },
         Ray(kOrigin, kFwd), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "near", 2.5f,
         std::nullopt},
        {"diagonal ray through the grid",
         [] {
             // The decoy lies under the ray's path: at x = z = 3 the ray is at y = 3, while this
             // box reaches only y = 0.25. The target is entered at (6.5, 6.5, 6.5), and the
             // distance is a true length, 6.5 times the square root of 3, although the direction
             // is given as (1, 1, 1).
             AddBox(Place("decoy", {3, 0, 3}), {0.5f, 0.5f, 0.5f});
             AddBox(Place("target", {7, 7, 7}));
         },
         Ray({0, 0, 0}, {1, 1, 1}), PhysicsWorld::kInfinity, kDefaultRaycastLayers, "target",
         6.5f * 1.7320508f, std::nullopt},
    };
}

class RaycastCases : public EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(RaycastCases, HitsWhatTheTableSays) {
    // The table is rebuilt for each test and the row copied out, so no row shares state with
    // another.
    RayCase c = Cases()[GetParam()];
    SCOPED_TRACE(c.name);
    c.build();
    auto hit = Physics::Raycast(c.ray, c.maxDistance, c.mask);
    auto brute = engine_->GetModule<PhysicsWorld>().RaycastBruteForce(c.ray, c.maxDistance, c.mask);
    if (std::string(c.expectHit).empty()) {
        // The message is evaluated only if the expectation fails, which means there is a hit to
        // read the name from.
        EXPECT_FALSE(hit) << "hit " << hit->sceneObject->Name();
        EXPECT_FALSE(brute);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->sceneObject->Name(), c.expectHit);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    // The point is compared with the one at the expected distance along the ray, so it is checked
    // independently of the distance the hit reports.
    EXPECT_LT((hit->point - c.ray.GetPoint(c.distance)).Magnitude(), 1e-3f);
    EXPECT_EQ(hit->collider->GetSceneObject().Name(), c.expectHit);
    if (c.normal) {
        EXPECT_LT((hit->normal - *c.normal).Magnitude(), 1e-4f) << hit->normal;
    }
    ASSERT_TRUE(brute);
    EXPECT_EQ(brute->collider, hit->collider);
}

INSTANTIATE_TEST_SUITE_P(Table, RaycastCases, ::testing::Range(0, static_cast<int>(Cases().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             std::string n = Cases()[info.param].name;
                             // Test names may hold only letters, digits and underscores, so "box
                             // front face" becomes "box_front_face". Rows that differ only in
                             // punctuation would end up with the same name, and names must be
                             // unique.
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

class RaycastTest : public EngineTest {};

TEST_F(RaycastTest, RaycastAllListsEveryHitNearestFirst) {
    AddBox(Place("c", {0, 0, 9}));
    AddBox(Place("a", {0, 0, 3}))->SetIsTrigger(true);
    AddSphere(Place("b", {0, 0, 6}));
    AddBox(Place("aside", {5, 0, 6}));
    // Hits lie at 2.5, 5.5 and 8.5, the reverse of neither creation order nor names by accident:
    // "c" is created first. The trigger counts, and "aside" starts at x = 4.5, clear of the ray.
    auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].sceneObject->Name(), "a");
    EXPECT_EQ(hits[1].sceneObject->Name(), "b");
    EXPECT_EQ(hits[2].sceneObject->Name(), "c");
    // A limit of 6 keeps the hits at 2.5 and 5.5 and drops the one at 8.5.
    EXPECT_EQ(Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), 6.0f).size(), 2u);
}

TEST_F(RaycastTest, ZeroDirectionAndNegativeDistanceHitNothing) {
    AddBox(Place("box", {0, 0, 0}), {10, 10, 10});
    // This face is 9.5 ahead of a ray from z = 10 along +z, so only the negative limit keeps the
    // second cast from hitting it.
    AddBox(Place("other", {0, 0, 20}));
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 10), Vector3::Zero()));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 10}, {0, 0, 1}), -1.0f));
    EXPECT_TRUE(Physics::RaycastAll(Ray({0, 0, 10}, Vector3::Zero())).empty());
}

TEST_F(RaycastTest, HitReportsTheAttachedBody) {
    SceneObject* item = Place("item", {0, 0, 5});
    // The body sits on the parent and the collider on the child. The hit names the child as the
    // object struck but reports the parent's body.
    auto* body = item->AddComponent<RigidBody>();
    body->SetIsKinematic(true);
    AddBox(Place("part", {0, 0, 5}, {}, Vector3::One(), &item->GetTransform()));
    auto hit = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->sceneObject->Name(), "part");
    EXPECT_EQ(hit->rigidbody.Get(), body);
}

}  // namespace
}  // namespace engine::testing
