#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Lifecycle.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

std::vector<std::string>* journal = nullptr;

// Writes "<object>.<callback>" for every callback it receives.
struct Recorder : Component {
    void Note(const std::string& what) {
        if (journal) journal->push_back(GetSceneObject().Name() + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    std::function<void(Recorder&)> onUpdate;
};

// A component without per-frame callbacks.
struct Quiet : Component {};

class LifecycleTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal = &calls;
    }
    void TearDown() override {
        journal = nullptr;
        EngineTest::TearDown();
    }
    // The journal since the last take; fixed steps depend on frame lengths, so they are left out
    // unless asked for.
    std::vector<std::string> Take(bool withFixed = false) {
        std::vector<std::string> out;
        for (auto& c : std::exchange(calls, {}))
            if (withFixed || c.find(".FixedUpdate") == std::string::npos) out.push_back(c);
        return out;
    }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, OneFrameRunsCallbacksInTheEngineOrder) {
    Time::SetFixedDeltaTime(0.02f);
    Make("a")->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    Step(1, 0.02f);
    EXPECT_EQ(Take(true), (Calls{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    Step(1, 0.01f);  // half a fixed step: no FixedUpdate
    EXPECT_EQ(Take(true), (Calls{"a.Update", "a.LateUpdate"}));
    Step(1, 0.05f);  // two and a half steps, with the half left over from before: three
    EXPECT_EQ(Take(true), (Calls{"a.FixedUpdate", "a.FixedUpdate", "a.FixedUpdate", "a.Update",
                                 "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectsCreatedMidFrameStartNextFrame) {
    auto* a = Make("a")->AddComponent<Recorder>();
    Step();
    Take();
    a->onUpdate = [this](Recorder& self) {
        self.onUpdate = nullptr;
        Make("b")->AddComponent<Recorder>();
    };
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnActivation) {
    SceneObject* o = Make("a");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    Step();
    EXPECT_TRUE(Take().empty());
    o->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
    o->SetActive(true);  // no change, nothing runs
    EXPECT_TRUE(Take().empty());
    o->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    o->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"a.OnEnable"}));
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ParentActivationReachesChildrenThatAreActiveThemselves) {
    SceneObject* parent = Make("p");
    SceneObject* on = Make("on", &parent->GetTransform());
    SceneObject* off = Make("off", &parent->GetTransform());
    off->SetActive(false);
    parent->SetActive(false);
    parent->AddComponent<Recorder>();
    on->AddComponent<Recorder>();
    off->AddComponent<Recorder>();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"p.Awake", "p.OnEnable", "on.Awake", "on.OnEnable"}));
    EXPECT_FALSE(off->ActiveInHierarchy());
    EXPECT_TRUE(on->ActiveInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentWaitsForStartUntilEnabled) {
    auto* r = Make("a")->AddComponent<Recorder>();
    r->SetEnabled(false);
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    Step();
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameChildrenAttached) {
    SceneObject* parent = Make("p");
    SceneObject* child = Make("c", &parent->GetTransform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    Step();
    Take();
    Ref<SceneObject> childRef(child);
    parent->GetComponent<Recorder>()->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        Destroy(&self.GetSceneObject());
        // Still attached and readable for the rest of the frame.
        EXPECT_EQ(self.GetTransform().ChildCount(), 1);
    };
    Step();
    EXPECT_EQ(Take(), (Calls{"p.Update", "c.Update", "p.LateUpdate", "c.LateUpdate", "p.OnDisable",
                             "c.OnDisable", "c.OnDestroy", "p.OnDestroy"}));
    EXPECT_FALSE(childRef);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    SceneObject* o = Make("a");
    Ref<Recorder> r(o->AddComponent<Recorder>());
    Take();
    Destroy(r);
    Step();
    EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(r);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(o->Components().size(), 1u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Ref<SceneObject> o(Make("a"));
    Destroy(o, 0.5f);
    StepSeconds(0.4);
    EXPECT_TRUE(o);
    StepSeconds(0.2);
    EXPECT_FALSE(o);
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    auto* bad = Make("bad")->AddComponent<Recorder>();
    Make("good")->AddComponent<Recorder>();
    bad->onUpdate = [](Recorder&) { throw std::runtime_error("broken data"); };
    Step();
    Calls got = Take();
    EXPECT_NE(std::find(got.begin(), got.end(), "good.Update"), got.end());
    EXPECT_TRUE(log_->Contains("Exception in Update of Recorder on 'bad': broken data"));
}

TEST_F(LifecycleTest, NullReferenceInACallbackIsLogged) {
    auto* r = Make("a")->AddComponent<Recorder>();
    r->onUpdate = [](Recorder&) {
        Ref<SceneObject> none;
        none->SetActive(false);
    };
    Step();
    EXPECT_TRUE(log_->ContainsFragment("NullReference in Update of Recorder on 'a'"));
}

TEST_F(LifecycleTest, PauseQuitAndKilledInBackground) {
    Make("a")->AddComponent<Recorder>();
    Step();
    Take();
    engine_->Pause(true);
    engine_->Pause(false);
    engine_->Quit();
    EXPECT_EQ(Take(), (Calls{"a.Pause", "a.Resume", "a.Quit", "a.OnDisable", "a.OnDestroy"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, KilledInBackgroundPausesAndNeverQuits) {
    Make("a")->AddComponent<Recorder>();
    engine_->SimulateKilledInBackground();
    engine_.reset();
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable", "a.Pause"}));
}

TEST_F(LifecycleTest, ComponentsWithoutPerFrameCallbacksAreNeverVisited) {
    Make("q")->AddComponent<Quiet>();
    Make("r")->AddComponent<Recorder>();
    Step();
    EXPECT_EQ(engine_->Life().List(Lifecycle::kUpdate).Size(), 1u);
    EXPECT_EQ(engine_->Life().List(Lifecycle::kFixedUpdate).Size(), 1u);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    SceneObject* off = Make("off");
    off->SetActive(false);
    SceneObject* a = Make("a");
    a->AddComponent<Recorder>();
    Take();
    a->GetTransform().SetParent(&off->GetTransform());
    EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
    a->GetTransform().SetParent(nullptr);
    EXPECT_EQ(Take(), (Calls{"a.OnEnable"}));
}

TEST_F(LifecycleTest, UnloadingASceneRunsEveryDisableBeforeAnyDestroyWhileReadable) {
    Scene& map = engine_->CreateScene("MapHome");
    SceneObject* a = SceneObject::CreateIn("a", map);
    SceneObject* b = SceneObject::CreateIn("b", map);
    a->AddComponent<Recorder>();
    Ref<SceneObject> bRef(b);
    b->AddComponent<Recorder>();
    Take();
    engine_->UnloadSceneNow(map);
    EXPECT_EQ(Take(), (Calls{"a.OnDisable", "b.OnDisable", "b.OnDestroy", "a.OnDestroy"}));
    EXPECT_FALSE(bRef);
    EXPECT_EQ(engine_->FindScene("MapHome"), nullptr);
}

TEST_F(LifecycleTest, ActivationBatchDefersAwakeUntilItCloses) {
    Recorder* r = nullptr;
    {
        ActivationBatch batch;
        SceneObject* o = Make("a");
        r = o->AddComponent<Recorder>();
        EXPECT_TRUE(Take().empty());
        r->onUpdate = nullptr;  // fields set here are visible in Awake
    }
    EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));
}

}  // namespace
}  // namespace engine
