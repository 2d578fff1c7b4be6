/*
 * Loads and unloads scenes by name, from small JSON files written for each test, a builder
 * function and a fixture folder. Tracer components append their create and destroy events to one
 * shared journal. A test clears it, starts operations, runs frames with Step and compares the
 * journal with the exact expected order. Failures are read from the operation's error text and
 * from the captured log.
 */
#include <gtest/gtest.h>

#include "DataTest.h"

namespace engine::testing {
namespace {

// Shared by every Tracer in the process, so SetUp clears it. Tests clear it again after their
// first load, to leave only the events they are about.
std::vector<std::string> journal;

class Tracer : public Component {
  public:
    // Filled from the scene file's "fields" or by a builder. It has to be set before OnCreate
    // runs, or the journal line would lack the name.
    std::string label;
    void OnCreate() override { journal.push_back("awake " + label); }
    void OnDestroyed() override {
        // The rest of the unloading scene is still readable here.
        journal.push_back("destroy " + label +
                          " roots=" + std::to_string(GetSceneObject().GetScene()->RootCount()));
    }
    template <class V>
    void VisitFields(V& v) {
        v("label", label);
    }
};

class Waiter : public Component {
  public:
    // Must be set before Wait starts, because the routine awaits it. The member also keeps the
    // operation alive while the routine is suspended.
    std::shared_ptr<AsyncOperation> op;
    bool resumed = false;
    Routine Wait() {
        co_await op;
        resumed = true;
    }
};

class SceneManagerTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        journal.clear();
        // Scene files name component types by string, so the registration has to come before any
        // load. "Nope" in Broken.json is left unregistered on purpose.
        TypeRegistry::Current().Component<Tracer>("Tracer");
        // Two roots make the destroy order and the root count during unloading visible.
        WriteAsset(
            "scenes/Town.json",
            R"({"objects": [{"name": "T1", "components": [{"type": "Tracer", "fields": {"label": "town1"}}]},
                                                       {"name": "T2", "components": [{"type": "Tracer", "fields": {"label": "town2"}}]}]})");
        WriteAsset(
            "scenes/MapHome.json",
            R"({"objects": [{"name": "H", "components": [{"type": "Tracer", "fields": {"label": "home"}}]}]})");
        WriteAsset("scenes/Broken.json",
                   R"({"objects": [{"name": "B", "components": [{"type": "Nope"}]}]})");
    }
};

TEST_F(SceneManagerTest, SingleLoadSwapsScenesDestroyingTheOldBeforeTheNewCreates) {
    ASSERT_TRUE(SceneManager::LoadScene("Town"));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Town");
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    // Drops the two "awake" lines of Town, so that the journal below holds the swap alone.
    journal.clear();

    // The call only starts the operation: Town stays active and nothing is destroyed until a frame
    // runs.
    auto op = SceneManager::LoadSceneAsync("MapHome");
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Town");
    std::vector<std::string> completed;
    op->OnCompleted(
        [&](AsyncOperation& o) { completed.push_back(o.Failed() ? "failed" : "done"); });
    Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    EXPECT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completed, std::vector<std::string>{"done"});
    // Core destroys in reverse creation order (children before parents).
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy town2 roots=2", "destroy town1 roots=2",
                                                 "awake home"}));
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "MapHome");
    EXPECT_EQ(SceneManager::GetSceneByName("Town"), nullptr);
    op->OnCompleted(
        [&](AsyncOperation&) { completed.push_back("late"); });  // after completion: at once
    EXPECT_EQ(completed.back(), "late");
}

TEST_F(SceneManagerTest, AdditiveLoadAndSwapInOneFrameKeepTheOrder) {
    ASSERT_TRUE(SceneManager::LoadScene("Town"));
    // MapShop has no scene file, so this builder is its only source.
    SceneManager::RegisterSceneBuilder("MapShop", [](Scene& s) {
        // The label is assigned after AddComponent returns, yet the journal must read "awake
        // shop". OnCreate therefore has to wait until the builder has set the fields.
        SceneObject::CreateIn("Shop", s)->AddComponent<Tracer>()->label = "shop";
    });
    auto home = SceneManager::LoadSceneAsync("MapHome", LoadSceneMode::Additive);
    Step();
    ASSERT_TRUE(home->IsDone());
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    // An additive load leaves the active scene as it was; only the count goes from 1 to 2.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Town");
    journal.clear();

    // The building swap: unload the old map and load the new one at the same moment.
    auto unload = SceneManager::UnloadSceneAsync("MapHome");
    auto load = SceneManager::LoadSceneAsync("MapShop", LoadSceneMode::Additive);
    EXPECT_FALSE(unload->IsDone());
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_TRUE(load->IsDone());
    // One Step finishes both operations in the order they were requested. MapHome has the single
    // root H, hence roots=1.
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy home roots=1", "awake shop"}));
    EXPECT_NE(SceneManager::GetSceneByName("MapShop"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneByName("MapHome"), nullptr);
}

TEST_F(SceneManagerTest, RoutinesAwaitOperations) {
    auto* waiter = Make("W")->AddComponent<Waiter>();
    waiter->op = SceneManager::LoadSceneAsync("MapHome", LoadSceneMode::Additive);
    waiter->StartRoutine(waiter->Wait());
    EXPECT_FALSE(waiter->resumed);
    // The scene loader's entry runs at the end of a frame, after the routines step. One frame can
    // thus finish the load with the routine still suspended, and the second gives the routine its
    // turn.
    Step(2);
    EXPECT_TRUE(waiter->resumed);
}

TEST_F(SceneManagerTest, UnknownNamesAndBrokenScenesFailWithoutTouchingTheLoadedScenes) {
    ASSERT_TRUE(SceneManager::LoadScene("Town"));
    journal.clear();
    log_->Clear();

    auto unknown = SceneManager::LoadSceneAsync("Nowhere");
    // A name with neither a builder nor a file fails inside the call, without a Step. The same
    // text goes to the log, once.
    EXPECT_TRUE(unknown->IsDone());
    EXPECT_TRUE(unknown->Failed());
    EXPECT_EQ(
        unknown->Error(),
        "LoadSceneAsync: scene 'Nowhere' is not registered and there is no scenes/Nowhere.json");
    EXPECT_EQ(log_->Texts(), std::vector<std::string>{unknown->Error()});

    log_->Clear();
    auto broken = SceneManager::LoadSceneAsync("Broken");
    // Broken.json exists, so this failure shows up only when the frame tries the load.
    Step();
    EXPECT_TRUE(broken->Failed());
    // The cause is logged first, then the scene that was given up because of it.
    EXPECT_EQ(log_->Texts(), (std::vector<std::string>{
                                 "scenes/Broken.json: object 'B': unknown component type 'Nope'",
                                 "LoadScene: scene 'Broken' was not loaded"}));
    // Although the default mode replaces the loaded scene, a failed load must leave Town active.
    // The empty journal shows that no Tracer was destroyed or created.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Town");
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_TRUE(journal.empty());

    auto notLoaded = SceneManager::UnloadSceneAsync("MapHome");
    EXPECT_TRUE(notLoaded->Failed());
    EXPECT_EQ(notLoaded->Error(), "UnloadSceneAsync: scene 'MapHome' is not loaded");
}

TEST_F(SceneManagerTest, UnreadableSceneFileIsReportedAsSuch) {
    // Town.json is present and valid, so only the injected read error can make this load fail. The
    // message must carry that error, not claim that the file is missing.
    Files::InjectFailure(FileOperation::Read, "Town.json", "I/O error: device not ready");
    EXPECT_FALSE(SceneManager::LoadScene("Town"));
    EXPECT_TRUE(log_->Contains("scenes/Town.json: I/O error: device not ready"));
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(SceneManagerTest, FixtureSceneFileWithPrefabInstancesLoadsByName) {
    // Has to come before the load, as scene names resolve to scenes/<name>.json under this root.
    AssetStore::Current().SetRoot(DATA_FIXTURES);
    ASSERT_TRUE(SceneManager::LoadScene("Workshop"));
    Scene& scene = SceneManager::GetActiveScene();
    EXPECT_EQ(scene.Name(), "Workshop");
    SceneObject* workshop = scene.GetRootObjects().at(0);
    Door* door = workshop->GetComponent<Door>().Get();
    EXPECT_EQ(door->code, 11);
    EXPECT_EQ(door->mood, Mood::Angry);
    // An assertion, because the next lines index children 0 and 1.
    ASSERT_EQ(workshop->GetTransform().ChildCount(), 2);
    SceneObject& left = workshop->GetTransform().GetChild(0)->GetSceneObject();
    SceneObject& right = workshop->GetTransform().GetChild(1)->GetSceneObject();
    EXPECT_EQ(left.Name(), "Left bench");
    EXPECT_EQ(right.GetTransform().LocalPosition(), Vector3(2, 0, 0));
    EXPECT_EQ(door->partner.Get(), left.GetComponent<Door>());
    // Lamp's own default is 1, so 4 and 0.5 prove that each instance got its own value from the
    // data.
    EXPECT_EQ(left.GetComponent<Lamp>()->power, 4.0f);
    EXPECT_EQ(right.GetComponent<Lamp>()->power, 0.5f);
    // Each instance's inner reference points inside that instance.
    EXPECT_EQ(left.GetComponent<Door>()->frame.Get(),
              &left.GetTransform().GetChild(0)->GetSceneObject());
    EXPECT_EQ(right.GetComponent<Door>()->frame.Get(),
              &right.GetTransform().GetChild(0)->GetSceneObject());
    // The listener comes from the loaded data: invoking the event calls Open on the left bench's
    // door, taking its count from 0 to 1.
    door->onOpen.Invoke();
    EXPECT_EQ(left.GetComponent<Door>()->opened, 1);
}

}  // namespace
}  // namespace engine::testing
