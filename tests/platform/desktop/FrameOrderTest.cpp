// One whole frame with every module of the engine present: each step's entries and the callbacks
// they make run in the order of the frame table, whatever order the modules were first used in.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/data/AddressedAssets.h"
#include "platform/data/SceneManager.h"
#include "platform/desktop/Desktop.h"
#include "platform/events/EventsModule.h"
#include "platform/input/InputSystem.h"
#include "platform/media/AnimatorSystem.h"
#include "platform/physics/Physics.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/Ui.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Points at the running test's local log and is null otherwise, so callbacks outside the measured
// part record nothing.
std::vector<std::string>* frameLog = nullptr;

void Note(const std::string& line) {
    if (frameLog)
        frameLog->push_back(line);
}

// The test makes two of these, so each plain component callback appears twice in the expected log.
struct Recorder : Component {
    void OnFirstFrame() override { Note("component OnFirstFrame"); }
    void OnFixedStep() override { Note("component OnFixedStep"); }
    void OnFrame() override { Note("component OnFrame"); }
    void OnLateFrame() override { Note("component OnLateFrame"); }
    void OnDestroyed() override { Note("component OnDestroyed"); }
    void Later() { Note("component delayed call"); }
    Routine WaitAFrame() {
        // Suspends the routine, so the note below is written from the Routines step of the frame
        // and not while the routine is being started.
        co_await NextFrame{};
        Note("component routine");
    }
};

using ModuleUse = std::function<void(Engine&)>;

// The position here says nothing about the place in the frame: SceneLoader is first in this list,
// yet its entry runs in EndOfFrame.
std::vector<ModuleUse> ModulesInDependencyOrder() {
    return {
        [](Engine& e) { e.GetModule<SceneLoader>(); },
        [](Engine& e) { e.GetModule<AddressedAssetLoader>(); },
        [](Engine& e) { e.GetModule<PhysicsWorld>(); },
        [](Engine& e) { e.GetModule<InputModule>(); },
        [](Engine& e) { e.GetModule<EventSystem>(); },
        [](Engine& e) { e.GetModule<AnimatorSystem>(); },
        [](Engine& e) { e.GetModule<TweenModule>(); },
        [](Engine& e) { e.GetModule<EventsModule>(); },
        [](Engine& e) { e.GetModule<RenderModule>(); },
    };
}

// The name becomes the last part of the test's name. The order is a function, so its list is built
// when the test runs.
struct FirstUse {
    const char* name;
    std::function<std::vector<ModuleUse>()> order;
};

class FrameOrderTest : public testing::EngineTest, public ::testing::WithParamInterface<FirstUse> {
  protected:
    void TearDown() override {
        // Must come before the base TearDown. The log is a local of the finished test, and a
        // Recorder destroyed while the engine shuts down would otherwise write to a dead vector.
        frameLog = nullptr;
        EngineTest::TearDown();
    }
};

TEST_P(FrameOrderTest, EveryStepRunsInTableOrder) {
    // Every module is used before the objects exist and before logging starts, so the parameter
    // changes only the order of first use.
    for (const ModuleUse& use : GetParam().order())
        use(*engine_);
    std::vector<std::string> log;
    frameLog = &log;
    SceneObject* object = Make("recorder");
    auto* recorder = object->AddComponent<Recorder>();
    // Even with a delay of 0 the call waits for the DelayedCalls step, which comes after OnFrame.
    recorder->CallLater(&Recorder::Later, 0);
    recorder->StartRoutine(recorder->WaitAFrame());
    engine_->GetModule<InputModule>().AddPointerListener([] { Note("pointer listener"); });
    // Destruction is deferred to the end of the frame. The doomed component therefore still gets
    // all its frame callbacks, and only it logs OnDestroyed, as the last line.
    Destroy(Make("doomed")->AddComponent<Recorder>());
    // The trace reports an entry before running it, so each entry's name stands above the
    // callbacks it makes.
    engine_->Frame().SetTrace([](FrameStep step, const std::string& name) {
        Note(std::string(FrameStepName(step)) + ": " + name);
    });

    engine_->Step(0.02f);  // exactly one fixed step

    // Steps with several entries need a fixed order inside the step as well: physics follows the
    // components' OnFixedStep, and Input runs InputModule, then EventSystem, then AddressedAssets.
    // EventsModule is used above but has no entry of its own. The pending destroys come last,
    // after the scene loader.
    const std::vector<std::string> expected = {
        "Clocks: clocks",
        "FirstFrame: OnFirstFrame",
        "component OnFirstFrame",
        "component OnFirstFrame",
        "FixedStep: OnFixedStep",
        "component OnFixedStep",
        "component OnFixedStep",
        "FixedStep: PhysicsWorld",
        "Input: InputModule",
        "pointer listener",
        "Input: EventSystem",
        "Input: AddressedAssets",
        "Frame: OnFrame",
        "component OnFrame",
        "component OnFrame",
        "DelayedCalls: delayed calls",
        "component delayed call",
        "Routines: routines",
        "component routine",
        "Tweens: TweenModule",
        "Animation: AnimatorSystem",
        "LateFrame: OnLateFrame",
        "component OnLateFrame",
        "component OnLateFrame",
        "Render: RenderModule",
        "EndOfFrame: SceneLoader",
        "EndOfFrame: pending destroys",
        "component OnDestroyed",
    };
    // Compares the complete list, so a missing, repeated or additional entry fails as surely as a
    // swapped one.
    EXPECT_EQ(log, expected);
}

// The names must be plain letters and digits, because GoogleTest accepts no spaces or dashes in
// parameter names.
INSTANTIATE_TEST_SUITE_P(
    ModuleFirstUse, FrameOrderTest,
    ::testing::Values(FirstUse{"DependencyOrder", ModulesInDependencyOrder},
                      FirstUse{"Reversed",
                               [] {
                                   // Each module is now first used before the ones that precede it
                                   // in the dependency list.
                                   auto uses = ModulesInDependencyOrder();
                                   std::reverse(uses.begin(), uses.end());
                                   return uses;
                               }},
                      FirstUse{"Interleaved",
                               [] {
                                   auto uses = ModulesInDependencyOrder();
                                   std::vector<ModuleUse> out;
                                   // Takes the odd positions first and then the even ones: with
                                   // nine modules that is 1, 3, 5, 7, 0, 2, 4, 6, 8. Neighbours in
                                   // the list are thus separated, which a plain reversal does not
                                   // do.
                                   for (std::size_t i = 1; i < uses.size(); i += 2)
                                       out.push_back(uses[i]);
                                   for (std::size_t i = 0; i < uses.size(); i += 2)
                                       out.push_back(uses[i]);
                                   return out;
                               }}),
    [](const ::testing::TestParamInfo<FirstUse>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
