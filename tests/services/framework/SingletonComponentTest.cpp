/*
 * Checks how a SingletonComponent answers Instance(): it must find a component already in the
 * scene, even on an inactive object, or create one, and a single component must remain afterwards.
 * A table of cases drives one shared test body. Each case builds a scene and returns the component
 * it expects, or null when a new one has to appear, and the body then looks up, steps and counts.
 * Separate tests cover a created instance's defaults, a duplicate whose destruction is still
 * pending, and the move to the surviving scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/core/Core.h"
#include "services/framework/utilities/singleton/SingletonComponent.h"
#include "support/EngineTest.h"

namespace {

using Orvik::Utilities::Singleton::SingletonComponent;

class ProbeSingleton : public SingletonComponent<ProbeSingleton> {
  public:
    int value = 7;
};

class SingletonComponentTest : public engine::testing::EngineTest {};

// The cases with an inactive holder also expect a count of 1, so the search has to include
// inactive objects; the true argument asks for that.
int LiveCount() {
    return static_cast<int>(engine::FindObjectsOfType<ProbeSingleton>(true).size());
}

struct LookupCase {
    const char* name;
    // Builds the scene; returns the component Instance must answer with (null: a new one).
    std::function<ProbeSingleton*(SingletonComponentTest&)> build;
    const char* expectedObjectName;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const LookupCase& c, std::ostream* os) {
    *os << c.name;
}

class SingletonLookupTest : public SingletonComponentTest,
                            public ::testing::WithParamInterface<LookupCase> {};

TEST_P(SingletonLookupTest, InstanceFindsOrCreatesExactlyOne) {
    ProbeSingleton* expected = GetParam().build(*this);
    ProbeSingleton* instance = ProbeSingleton::Instance();
    ASSERT_NE(instance, nullptr);
    // With a null expectation there is no pointer to compare, so the object name checked below is
    // what identifies the new component.
    if (expected) {
        EXPECT_EQ(instance, expected);
    }
    EXPECT_EQ(instance->GetSceneObject().Name(), GetParam().expectedObjectName);
    // Asks again before a frame runs: a created instance must already be the one found, or this
    // read would make a second.
    EXPECT_EQ(ProbeSingleton::Instance(), instance);
    // A duplicate's destruction stays pending until a step, so a count taken before this could
    // still include it.
    Step(2);
    EXPECT_EQ(LiveCount(), 1);
    EXPECT_EQ(ProbeSingleton::Instance(), instance);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SingletonLookupTest,
    ::testing::Values(
        LookupCase{"NoneInAnyScene", [](SingletonComponentTest&) { return nullptr; },
                   "ProbeSingleton"},
        LookupCase{"OneOnAnInactiveObject",
                   [](SingletonComponentTest&) {
                       auto* holder = engine::SceneObject::Create("Holder");
                       // Deactivating before the component is added keeps its creation step from
                       // running, so Instance cannot depend on that step having registered it.
                       holder->SetActive(false);
                       return holder->AddComponent<ProbeSingleton>();
                   },
                   "Holder"},
        LookupCase{"OneOnAnInactiveChild",
                   [](SingletonComponentTest&) {
                       auto* parent = engine::SceneObject::Create("Parent");
                       auto* child = engine::SceneObject::Create("Child", &parent->GetTransform());
                       // Only the parent is switched off; the child is inactive through its
                       // parent, not by its own flag.
                       parent->SetActive(false);
                       return child->AddComponent<ProbeSingleton>();
                   },
                   "Child"},
        LookupCase{"ADuplicateDestroysItsOwnObject",
                   [](SingletonComponentTest&) {
                       auto* first =
                           engine::SceneObject::Create("First")->AddComponent<ProbeSingleton>();
                       // Added while First already holds the singleton, so this component is the
                       // one that must go, together with its object Second.
                       engine::SceneObject::Create("Second")->AddComponent<ProbeSingleton>();
                       return first;
                   },
                   "First"},
        LookupCase{"TheRegisteredOneDestroyed",
                   [](SingletonComponentTest&) {
                       auto* gone =
                           engine::SceneObject::Create("Gone")->AddComponent<ProbeSingleton>();
                       EXPECT_EQ(ProbeSingleton::Instance(), gone);
                       engine::Destroy(&gone->GetSceneObject());
                       // The destruction completes in this frame, so the lookup in the test body
                       // starts with the earlier answer gone and has to create a new object.
                       engine::Engine::Current().Step(1.0f / 60);
                       return static_cast<ProbeSingleton*>(nullptr);
                   },
                   "ProbeSingleton"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingletonComponentTest, CreatedInstanceHasCodeDefaultsAndStaysInItsScene) {
    ProbeSingleton* instance = ProbeSingleton::Instance();
    EXPECT_EQ(instance->value, 7);
    EXPECT_FALSE(instance->GetSceneObject().SurvivesSceneLoads());
}

TEST_F(SingletonComponentTest, DuplicateWhoseDestroyIsPendingDoesNotReplaceTheFirst) {
    auto* first = Make("First")->AddComponent<ProbeSingleton>();
    auto* second = Make("Second")->AddComponent<ProbeSingleton>();
    // The Ref turns false once the object is destroyed, so it can still be tested after the step,
    // when a raw pointer would dangle.
    engine::Ref<engine::SceneObject> secondObject(&second->GetSceneObject());
    EXPECT_TRUE(secondObject->DestroyPending());
    Step();
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(ProbeSingleton::Instance(), first);
}

TEST_F(SingletonComponentTest, KeepAcrossSceneLoadsMovesTheObjectToTheSurvivingScene) {
    auto* holder = Make("Holder");
    // On an active object the creation step would run inside AddComponent, before
    // dontDestroyOnLoad could be set; the inactive holder delays it until the flag is true.
    holder->SetActive(false);
    auto* c = holder->AddComponent<ProbeSingleton>();
    c->dontDestroyOnLoad = true;
    holder->SetActive(true);  // the creation step runs now
    EXPECT_TRUE(holder->SurvivesSceneLoads());
    EXPECT_EQ(ProbeSingleton::Instance(), c);
}

}  // namespace
