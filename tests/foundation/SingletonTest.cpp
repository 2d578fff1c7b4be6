// Singleton bases: registration, duplicates, destruction, survival across scene loads.

#include <gtest/gtest.h>

#include "foundation/framework/ProjectSingleton.h"
#include "foundation/framework/Singleton.h"
#include "support/FoundationTest.h"

namespace {

using foundation_testing::FoundationTest;

// Checks two kinds of single instance: a component looked up in the scene, and a plain object held
// behind a static accessor. Manager starts out as a null lookup, gains a first holder, then a
// second whose object is gone after the next step. Counter is built on demand and can be swapped
// through SetInstance.
class Manager : public Tessik::Singleton<Manager> {};

struct Counter : Tessik::ProjectSingleton<Counter> {
    int value = 0;
};

class SingletonTest : public FoundationTest {};

TEST_F(SingletonTest, InstanceIsFoundWithoutRegistrationAndDuplicatesGo) {
    EXPECT_EQ(Manager::Instance(), nullptr);
    Manager* first = Make("First")->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);

    engine::SceneObject* second = Make("Second");
    engine::Ref<engine::SceneObject> secondRef(second);
    second->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    // Destruction takes effect during the step, so the weak reference is only tested after it.
    Step();
    EXPECT_FALSE(secondRef);                // the duplicate destroyed its whole object
    EXPECT_EQ(Manager::Instance(), first);  // found again by search after its destruction

    engine::Destroy(&first->GetSceneObject());
    Step();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, SearchSkipsInactiveObjectsAndTheFlagKeepsTheObject) {
    engine::SceneObject* hidden = Make("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), nullptr);

    engine::SceneObject* kept = nullptr;
    {
        // The batch has to stay open until the record is read, because the flag must be set when
        // OnCreate runs at the closing brace.
        engine::ActivationBatch batch;  // as a scene load: fields before OnCreate
        kept = Make("Kept");
        Manager* m = kept->AddComponent<Manager>();
        engine::FieldReadContext ctx(engine::FieldMode::Scene);
        engine::ReadRecord(engine::Json{{"dontDestroyOnload", true}}, *m, ctx);
    }
    EXPECT_TRUE(kept->SurvivesSceneLoads());
    EXPECT_EQ(Manager::Instance(), kept->GetComponent<Manager>());
}

TEST_F(SingletonTest, ProjectSingletonIsCreatedOnceAndReplaceable) {
    // Passing null drops what an earlier user left; the next Instance call builds a fresh Counter,
    // as the final value of 0 shows.
    Counter::SetInstance(nullptr);
    Counter::Instance().value = 3;
    EXPECT_EQ(Counter::Instance().value, 3);
    auto mine = std::make_unique<Counter>();
    mine->value = 8;
    Counter::SetInstance(std::move(mine));
    EXPECT_EQ(Counter::Instance().value, 8);
    Counter::SetInstance(nullptr);
    EXPECT_EQ(Counter::Instance().value, 0);
}

}  // namespace
