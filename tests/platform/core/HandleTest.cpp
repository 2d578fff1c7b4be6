/*
 * Checks what a Ref reports as its target goes from alive to destroyed. Destroy only marks the
 * object, and the Step that follows carries it out, so the tests read the handle on both sides of
 * that Step. A dead handle tests false and throws when used, yet keeps its identity as a map key.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "support/EngineTest.h"

namespace engine {
namespace {

class HandleTest : public testing::EngineTest {};

struct Probe : Component {
    int value = 7;
};

TEST_F(HandleTest, ReadsNoneOnceTheDestroyTakesEffect) {
    SceneObject* o = Make("box");
    Ref<SceneObject> obj(o);
    Ref<Probe> probe(o->AddComponent<Probe>());
    ASSERT_TRUE(obj);
    Destroy(obj);
    // Still readable until the end of the frame.
    EXPECT_TRUE(obj);
    EXPECT_EQ(probe->value, 7);
    Step();
    EXPECT_FALSE(obj);
    EXPECT_FALSE(probe);
    EXPECT_TRUE(obj == nullptr);
    // Going through a dead handle throws instead of touching freed memory; the cast to void only
    // silences the unused value.
    EXPECT_THROW((void)probe->value, NullReference);
}

TEST_F(HandleTest, IdentityKeysSurviveDeath) {
    Ref<SceneObject> a(Make("a"));
    Ref<SceneObject> b(Make("b"));
    std::unordered_map<Ref<SceneObject>, int> table{{a, 1}, {b, 2}};
    Destroy(a);
    Step();
    // Hash and equality must not depend on the target being alive, or this lookup would throw.
    EXPECT_EQ(table.at(a), 1);
    EXPECT_EQ(table.at(b), 2);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(Ref<SceneObject>() == Ref<SceneObject>(nullptr));
}

TEST_F(HandleTest, DestroyingTwiceOrDestroyingNoneIsHarmless) {
    Ref<SceneObject> a(Make("a"));
    Destroy(a);
    Destroy(a);
    Step();
    Destroy(a);
    // The cast gives the null a pointer type for the call.
    Destroy(static_cast<Object*>(nullptr));
    Step();
    EXPECT_FALSE(a);
}

TEST_F(HandleTest, AsChecksTheDynamicType) {
    SceneObject* o = Make("a");
    Ref<Component> c(o->AddComponent<Probe>());
    EXPECT_TRUE(c.As<Probe>());
    EXPECT_FALSE(c.As<Transform>());
}

}  // namespace
}  // namespace engine
