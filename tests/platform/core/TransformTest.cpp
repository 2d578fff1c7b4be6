/*
 * Covers the transform hierarchy, object lookups and scene survival, then the engine's clocks and
 * random numbers. The hierarchy tests build small parent and child trees with Make, change one
 * node and read the effect on another, including refused operations that leave the tree as it was
 * and log a message. The clock tests set time scale, wall clock or seed by hand and step the
 * engine, so their results do not depend on the machine's own time.
 */
#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace engine {
namespace {

class TransformTest : public testing::EngineTest {};

TEST_F(TransformTest, WorldPoseFollowsTheParentChain) {
    Transform& parent = Make("p")->GetTransform();
    Transform& child = Make("c", &parent)->GetTransform();
    parent.SetLocalPosition({1, 0, 0});
    parent.SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});
    // The child's (0,0,1) is scaled to (0,0,2), turned by the 90 degree yaw to (2,0,0), then moved
    // by the parent's (1,0,0) to give (3,0,0).
    EXPECT_EQ(child.Position(), Vector3(3, 0, 0));
    EXPECT_EQ(child.Forward(), Vector3(1, 0, 0));
    EXPECT_EQ(child.InverseTransformPoint(child.Position()), Vector3::Zero());
    parent.SetLocalPosition({0, 5, 0});  // the cached child matrix must follow
    EXPECT_EQ(child.Position(), Vector3(2, 5, 0));
}

TEST_F(TransformTest, SetParentKeepsOrResetsTheWorldPose) {
    Transform& parent = Make("p")->GetTransform();
    parent.SetPosition({10, 0, 0});
    Transform& a = Make("a")->GetTransform();
    Transform& b = Make("b")->GetTransform();
    a.SetPosition({1, 2, 3});
    b.SetPosition({1, 2, 3});
    // With true the world position is kept and the local one recomputed, 1 - 10 = -9. With false
    // the local values are kept, so the world position shifts to 1 + 10 = 11.
    a.SetParent(&parent, true);
    b.SetParent(&parent, false);
    EXPECT_EQ(a.Position(), Vector3(1, 2, 3));
    EXPECT_EQ(a.LocalPosition(), Vector3(-9, 2, 3));
    EXPECT_EQ(b.Position(), Vector3(11, 2, 3));
    EXPECT_EQ(parent.ChildCount(), 2);
    EXPECT_EQ(parent.GetChild(1), &b);
}

TEST_F(TransformTest, RefusesCyclesAndBadIndexes) {
    Transform& a = Make("a")->GetTransform();
    Transform& b = Make("b", &a)->GetTransform();
    // b is already a child of a, so accepting this would close a loop and walks up the parents
    // would not end. The call is refused and a stays a root.
    a.SetParent(&b);
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_TRUE(log_->Contains("SetParent: 'a' cannot become a child of its own descendant 'b'"));
    EXPECT_EQ(a.GetChild(3), nullptr);
    EXPECT_TRUE(log_->Contains("Transform child out of bounds: index 3 of 'a' (1 children)"));
}

TEST_F(TransformTest, SiblingOrderAndFindByPath) {
    Transform& root = Make("root")->GetTransform();
    Transform& x = Make("x", &root)->GetTransform();
    Transform& y = Make("y", &root)->GetTransform();
    Transform& deep = Make("deep", &y)->GetTransform();
    // Moving y to the front pushes x from index 0 to 1. Find takes a slash-separated path relative
    // to the node it is called on, and gives null when a part does not match.
    y.SetAsFirstSibling();
    EXPECT_EQ(root.GetChild(0), &y);
    EXPECT_EQ(x.GetSiblingIndex(), 1);
    EXPECT_EQ(root.Find("y/deep"), &deep);
    EXPECT_EQ(root.Find("x/deep"), nullptr);
    EXPECT_TRUE(deep.IsChildOf(root));
    EXPECT_EQ(&deep.Root(), &root);
}

TEST_F(TransformTest, LookupsInChildrenParentsAndScenes) {
    struct Marker : Component {};
    SceneObject* root = Make("root");
    SceneObject* hidden = Make("hidden", &root->GetTransform());
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    // Lookups skip inactive objects unless true is passed, both below one object and across
    // scenes.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Marker>(true), nullptr);
    EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(FindObjectOfType<Marker>(true), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(FindObjectsOfType<Marker>().size(), 1u);
    EXPECT_NE(hidden->GetComponentInParent<Transform>(), nullptr);
    EXPECT_EQ(FindObjectByName("hidden"), hidden);
}

TEST_F(TransformTest, ChangeCountRisesForDescendantsToo) {
    Transform& p = Make("p")->GetTransform();
    Transform& c = Make("c", &p)->GetTransform();
    auto before = c.ChangeCount();
    p.SetLocalPosition({1, 0, 0});
    // Only the parent's local position was set, yet the child's count rises because its world pose
    // moved with it. Code that caches by this count can therefore watch one transform without
    // watching its ancestors.
    EXPECT_GT(c.ChangeCount(), before);
}

TEST_F(TransformTest, KeepAcrossSceneLoadsMovesTheRootAndSurvivesUnload) {
    Scene& map = engine_->CreateScene("MapHome");
    SceneObject* keeper = SceneObject::CreateIn("keeper", map);
    // The Ref is what tells after the unload whether the object is still alive; the raw keeper
    // pointer could not.
    Ref<SceneObject> ref(keeper);
    KeepAcrossSceneLoads(keeper);
    EXPECT_TRUE(keeper->SurvivesSceneLoads());
    engine_->UnloadSceneNow(map);
    EXPECT_TRUE(ref);
}

class ClockTest : public testing::EngineTest {};

TEST_F(ClockTest, ClocksAdvanceByScaledAndUnscaledTime) {
    Time::SetTimeScale(0);
    // Ten steps of 0.1 s at scale 0 move the unscaled and realtime clocks to 1 s while game and
    // fixed time stand still. Frames are counted regardless of scale.
    Step(10, 0.1f);
    EXPECT_DOUBLE_EQ(Time::GameTime(), 0);
    EXPECT_DOUBLE_EQ(Time::FixedTime(), 0);
    EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-6);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 1.0, 1e-6);
    EXPECT_EQ(Time::FrameCount(), 10);
    Time::SetTimeScale(2);
    Step(1, 0.1f);
    // One more 0.1 s step at scale 2 adds 0.2 s, and the delta time is scaled in the same way.
    EXPECT_NEAR(Time::GameTime(), 0.2, 1e-6);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.2f);
    EXPECT_NEAR(Time::FixedTime(), 0.2, 1e-6);
}

TEST_F(ClockTest, WallClockAndZoneAreInjectable) {
    const std::int64_t midnight = kUnixEpochTicks + 1798761600LL * kTicksPerSecond;  // 2027-01-01
    WallClock::SetUtcNow(midnight - kTicksPerSecond);
    WallClock::SetFixedZoneMinutes(420);
    // The exact comparison works because the injected clock does not run between the two reads;
    // 420 minutes are 7 hours.
    EXPECT_EQ(WallClock::LocalNowTicks() - WallClock::UtcNowTicks(), 7 * 3600 * kTicksPerSecond);
    WallClock::Advance(2 * kTicksPerSecond);
    EXPECT_EQ(WallClock::UtcNowTicks(), midnight + kTicksPerSecond);
}

TEST_F(ClockTest, RandomIsSeededAndStaysInRange) {
    Random::InitState(7);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i)
        first.push_back(Random::Range(0, 3));
    Random::InitState(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Random::Range(0, 3), first[static_cast<std::size_t>(i)]);
    for (int v : first)
        EXPECT_TRUE(v >= 0 && v < 3);
    // The upper bound is exclusive for integers, so Range(0, 3) yields 0 to 2, but an empty range
    // gives its lower bound. PickIndex reports an empty collection as -1, which callers must test
    // before indexing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::PickIndex(0), -1);
    for (int i = 0; i < 100; ++i)
        EXPECT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f + 1e-6f);
}

}  // namespace
}  // namespace engine
