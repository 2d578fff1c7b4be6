/*
 * Pins down the order in which the engine calls a component's callbacks, from creation through
 * frames to destruction. Recorder writes each callback into a shared journal that the fixture
 * points at its own list, and Take hands over and clears what has gathered since the last look.
 * Tests change activity, parents, scenes or the engine's state, step frames, and compare the
 * journal with the exact expected sequence. The onUpdate hook lets a test act from inside OnFrame,
 * where the timing of changes matters most.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/detail/Lifecycle.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Shared by all recorders and set only while a test runs; Note skips writing when it is null.
std::vector<std::string>* journal = nullptr;

// Writes "<object>.<callback>" for every callback it receives.
struct Recorder : Component {
    void Note(const std::string& what) {
        if (journal)
            journal->push_back(GetSceneObject().Name() + "." + what);
    }
    void OnCreate() override { Note("OnCreate"); }
    void OnActivate() override { Note("OnActivate"); }
    void OnFirstFrame() override { Note("OnFirstFrame"); }
    void OnFixedStep() override { Note("OnFixedStep"); }
    void OnFrame() override {
        // Noted before the hook runs, so the entry precedes whatever the hook causes and is kept
        // even if the hook throws.
        Note("OnFrame");
        if (onUpdate)
            onUpdate(*this);
    }
    void OnLateFrame() override { Note("OnLateFrame"); }
    void OnDeactivate() override { Note("OnDeactivate"); }
    void OnDestroyed() override { Note("OnDestroyed"); }
    void OnPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnQuit() override { Note("Quit"); }
    // Empty by default, and then OnFrame only writes its entry.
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
        // Cleared before the base tears down, so callbacks that run from here on are not recorded.
        journal = nullptr;
        EngineTest::TearDown();
    }
    // The journal since the last take; fixed steps depend on frame lengths, so they are left out
    // unless asked for.
    std::vector<std::string> Take(bool withFixed = false) {
        std::vector<std::string> out;
        // The exchange empties calls in the same move, so the next Take sees only newer entries.
        for (auto& c : std::exchange(calls, {}))
            if (withFixed || c.find(".OnFixedStep") == std::string::npos)
                out.push_back(c);
        return out;
    }
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(LifecycleTest, OneFrameRunsCallbacksInTheEngineOrder) {
    Time::SetFixedDeltaTime(0.02f);
    Make("a")->AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"a.OnCreate", "a.OnActivate"}));
    Step(1, 0.02f);
    EXPECT_EQ(Take(true), (Calls{"a.OnFirstFrame", "a.OnFixedStep", "a.OnFrame", "a.OnLateFrame"}));
    Step(1, 0.01f);  // half a fixed step: no OnFixedStep
    EXPECT_EQ(Take(true), (Calls{"a.OnFrame", "a.OnLateFrame"}));
    Step(1, 0.05f);  // two and a half steps, with the half left over from before: three
    EXPECT_EQ(Take(true), (Calls{"a.OnFixedStep", "a.OnFixedStep", "a.OnFixedStep", "a.OnFrame",
                                 "a.OnLateFrame"}));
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
    // OnCreate and OnActivate run at once inside AddComponent, between the two callbacks of a. The
    // new object gets no OnLateFrame in the frame that made it.
    EXPECT_EQ(Take(), (Calls{"a.OnFrame", "b.OnCreate", "b.OnActivate", "a.OnLateFrame"}));
    Step();
    // OnFirstFrame is a pass of its own ahead of every OnFrame: b, though newer, has it before
    // a.OnFrame.
    EXPECT_EQ(Take(), (Calls{"b.OnFirstFrame", "a.OnFrame", "b.OnFrame", "a.OnLateFrame",
                             "b.OnLateFrame"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeOnActivation) {
    SceneObject* o = Make("a");
    o->SetActive(false);
    o->AddComponent<Recorder>();
    Step();
    // While the object is inactive even OnCreate is held back, and a passing frame does not change
    // that.
    EXPECT_TRUE(Take().empty());
    o->SetActive(true);
    EXPECT_EQ(Take(), (Calls{"a.OnCreate", "a.OnActivate"}));
    o->SetActive(true);  // no change, nothing runs
    EXPECT_TRUE(Take().empty());
    o->SetActive(false);
    EXPECT_EQ(Take(), (Calls{"a.OnDeactivate"}));
    o->SetActive(true);
    // OnCreate does not run a second time; only the activation repeats.
    EXPECT_EQ(Take(), (Calls{"a.OnActivate"}));
    Step();
    // No frame had passed while the object was active, so OnFirstFrame was still owed.
    EXPECT_EQ(Take(), (Calls{"a.OnFirstFrame", "a.OnFrame", "a.OnLateFrame"}));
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
    // Activation goes from the parent down. The child off gets nothing, not even OnCreate, because
    // its own flag is still false.
    EXPECT_EQ(Take(), (Calls{"p.OnCreate", "p.OnActivate", "on.OnCreate", "on.OnActivate"}));
    EXPECT_FALSE(off->ActiveInHierarchy());
    EXPECT_TRUE(on->ActiveInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentWaitsForStartUntilEnabled) {
    auto* r = Make("a")->AddComponent<Recorder>();
    r->SetEnabled(false);
    // AddComponent had already created and activated the component, so disabling it adds
    // OnDeactivate.
    EXPECT_EQ(Take(), (Calls{"a.OnCreate", "a.OnActivate", "a.OnDeactivate"}));
    Step();
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    Step();
    // OnFirstFrame stayed owed through the disabled frame and comes in the first enabled one.
    EXPECT_EQ(Take(), (Calls{"a.OnActivate", "a.OnFirstFrame", "a.OnFrame", "a.OnLateFrame"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameChildrenAttached) {
    SceneObject* parent = Make("p");
    SceneObject* child = Make("c", &parent->GetTransform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    Step();
    Take();
    // Only the parent is destroyed, so this handle shows whether the destruction reaches the
    // child.
    Ref<SceneObject> childRef(child);
    parent->GetComponent<Recorder>()->onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        Destroy(&self.GetSceneObject());
        // Still attached and readable for the rest of the frame.
        EXPECT_EQ(self.GetTransform().ChildCount(), 1);
    };
    Step();
    // The destroy is asked for in p.OnFrame, yet both objects finish the frame. Then all
    // deactivation runs, parent first, followed by OnDestroyed, child first.
    EXPECT_EQ(Take(),
              (Calls{"p.OnFrame", "c.OnFrame", "p.OnLateFrame", "c.OnLateFrame", "p.OnDeactivate",
                     "c.OnDeactivate", "c.OnDestroyed", "p.OnDestroyed"}));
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
    // The destroy waits for the end of the frame, so the component still gets its whole first
    // frame.
    EXPECT_EQ(Take(), (Calls{"a.OnFirstFrame", "a.OnFrame", "a.OnLateFrame", "a.OnDeactivate",
                             "a.OnDestroyed"}));
    EXPECT_FALSE(r);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    // One component that the test did not add stays on the object.
    EXPECT_EQ(o->Components().size(), 1u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Ref<SceneObject> o(Make("a"));
    Destroy(o, 0.5f);
    // 0.4 s is short of the 0.5 s delay; the next 0.2 s passes it.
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
    // Only good's entry matters here: the exception from bad must not keep other components from
    // their OnFrame.
    EXPECT_NE(std::find(got.begin(), got.end(), "good.OnFrame"), got.end());
    EXPECT_TRUE(log_->Contains("Exception in OnFrame of Recorder on 'bad': broken data"));
}

TEST_F(LifecycleTest, NullReferenceInACallbackIsLogged) {
    auto* r = Make("a")->AddComponent<Recorder>();
    r->onUpdate = [](Recorder&) {
        Ref<SceneObject> none;
        // Using an empty handle throws NullReference, which is logged under its own heading and
        // not as a general exception.
        none->SetActive(false);
    };
    Step();
    EXPECT_TRUE(log_->ContainsFragment("NullReference in OnFrame of Recorder on 'a'"));
}

TEST_F(LifecycleTest, PauseQuitAndKilledInBackground) {
    Make("a")->AddComponent<Recorder>();
    Step();
    Take();
    engine_->Pause(true);
    engine_->Pause(false);
    engine_->Quit();
    // Quit also deactivates and destroys what is left, without waiting for a Step.
    EXPECT_EQ(Take(), (Calls{"a.Pause", "a.Resume", "a.Quit", "a.OnDeactivate", "a.OnDestroyed"}));
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, KilledInBackgroundPausesAndNeverQuits) {
    Make("a")->AddComponent<Recorder>();
    engine_->SimulateKilledInBackground();
    // The engine is destroyed here, while the journal is still attached, so any quit or destroy
    // callback would show up below.
    engine_.reset();
    EXPECT_EQ(Take(), (Calls{"a.OnCreate", "a.OnActivate", "a.Pause"}));
}

TEST_F(LifecycleTest, ComponentsWithoutPerFrameCallbacksAreNeverVisited) {
    Make("q")->AddComponent<Quiet>();
    Make("r")->AddComponent<Recorder>();
    Step();
    // Two components exist but the list holds one: Quiet overrides no callback and is not entered.
    EXPECT_EQ(engine_->Life().List(Lifecycle::kOnFrame).Size(), 1u);
    EXPECT_EQ(engine_->Life().List(Lifecycle::kOnFixedStep).Size(), 1u);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
    SceneObject* off = Make("off");
    off->SetActive(false);
    SceneObject* a = Make("a");
    a->AddComponent<Recorder>();
    Take();
    // The object's own active flag stays set; the inactive parent alone turns it off, and
    // returning to the root turns it on again.
    a->GetTransform().SetParent(&off->GetTransform());
    EXPECT_EQ(Take(), (Calls{"a.OnDeactivate"}));
    a->GetTransform().SetParent(nullptr);
    EXPECT_EQ(Take(), (Calls{"a.OnActivate"}));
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
    // Every OnDeactivate comes before the first OnDestroyed, so no component is destroyed while
    // another still waits to be disabled. Deactivation follows creation order and destruction
    // reverses it.
    EXPECT_EQ(Take(),
              (Calls{"a.OnDeactivate", "b.OnDeactivate", "b.OnDestroyed", "a.OnDestroyed"}));
    EXPECT_FALSE(bRef);
    EXPECT_EQ(engine_->FindScene("MapHome"), nullptr);
}

TEST_F(LifecycleTest, ActivationBatchDefersCreateUntilItCloses) {
    Recorder* r = nullptr;
    {
        // The callbacks are held until this goes out of scope, which is why the block has braces
        // of its own.
        ActivationBatch batch;
        SceneObject* o = Make("a");
        r = o->AddComponent<Recorder>();
        // AddComponent has returned, but unlike outside a batch nothing has run yet.
        EXPECT_TRUE(Take().empty());
        r->onUpdate = nullptr;  // fields set here are visible in OnCreate
    }
    EXPECT_EQ(Take(), (Calls{"a.OnCreate", "a.OnActivate"}));
}

}  // namespace
}  // namespace engine
