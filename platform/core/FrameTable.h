#pragma once
// FrameTable: the steps of one frame (Engine::Step) as one table. The engine and every module
// register their work into a named step with an explicit priority; a step runs its entries by
// ascending priority, so the order never depends on which module was used first.
//
// The table of one engine, with the priorities of FramePriority:
//   step          entry                                                        priority
//   Clocks        clocks advance (unscaled, game, frame count)                 Engine 0
//   FirstFrame    OnFirstFrame of components pending it                        Engine 0
//   FixedStep     run once per fixed step while the accumulator holds one; the fixed clock
//                 advances after the step's entries
//                 OnFixedStep of components                                    Engine 0
//                 physics: bodies move, contact and trigger callbacks          Physics 100
//   Input         touches are read, pointer listeners run                      Touches 0
//                 UI pointer events                                            UiEvents 100
//                 addressed asset loads that are due complete                  AssetLoads 200
//                 outside services' answers reach their callbacks              ServiceAnswers 300
//   Frame         OnFrame                                                      Engine 0
//   DelayedCalls  delayed and repeating calls that are due                     Engine 0
//   Routines      routines that are due                                        Engine 0
//   Tweens        tweens and tween delayed calls                               Tweens 0
//   Animation     animators advance, state behaviours get their calls          Animators 0
//   LateFrame     OnLateFrame                                                  Engine 0
//   Render        drawing, when a front end is attached                        Render 0
//   EndOfFrame    queued scene unloads, then loads, finish                     SceneLoads 0
//                 pending destroys take effect                                 Destroys 100
//
// Two entries of one step never share a priority (Add refuses it). An entry added while a step
// runs joins that same pass when its priority lies after the running entry's, otherwise from the
// step's next run; an entry removed while a step runs is not called again, even in that pass
// (one that removes itself finishes its call). An exception that escapes an entry is logged with
// the step and entry names and the frame goes on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The named steps of a frame, in the order they run.
enum class FrameStep : int {
    Clocks = 0,    ///< Clocks advance.
    FirstFrame,    ///< OnFirstFrame of components pending it.
    FixedStep,     ///< Once per fixed step due: OnFixedStep, then physics.
    Input,         ///< Touches, UI events, asset loads and service answers.
    Frame,         ///< OnFrame.
    DelayedCalls,  ///< Delayed and repeating calls that are due.
    Routines,      ///< Routines that are due.
    Tweens,        ///< Tweens and tween delayed calls.
    Animation,     ///< Animators advance.
    LateFrame,     ///< OnLateFrame.
    Render,        ///< Drawing, when a front end is attached.
    EndOfFrame,    ///< Scene unloads and loads, then pending destroys.
};

/// Number of frame steps.
inline constexpr int kFrameStepCount = static_cast<int>(FrameStep::EndOfFrame) + 1;

/// The name of a step ("Clocks", "FixedStep", ...); "?" for a value outside the enumeration.
std::string_view FrameStepName(FrameStep step);

/// The priorities the engine and its modules register with (lower runs first within a step).
struct FramePriority {
    static constexpr int kEngine = 0;            ///< The engine's own work in a step.
    static constexpr int kPhysics = 100;         ///< FixedStep: after every OnFixedStep.
    static constexpr int kTouches = 0;           ///< Input: touches are read.
    static constexpr int kUiEvents = 100;        ///< Input: after the touches are read.
    static constexpr int kAssetLoads = 200;      ///< Input: after the UI has had the touches.
    static constexpr int kServiceAnswers = 300;  ///< Input: outside services' answers.
    static constexpr int kTweens = 0;            ///< Tweens.
    static constexpr int kAnimators = 0;         ///< Animation.
    static constexpr int kRender = 0;            ///< Render.
    static constexpr int kSceneLoads = 0;        ///< EndOfFrame: before pending destroys.
    static constexpr int kDestroys = 100;        ///< EndOfFrame: the last thing of a frame.
};

/// One registered entry, as listed by FrameTable::Entries.
struct FrameEntryInfo {
    FrameStep step = FrameStep::Clocks;  ///< Its step.
    int priority = 0;                    ///< Its priority within the step.
    std::string name;                    ///< Its name (log lines, traces).
};

/// The frame's steps and the entries registered into them.
class FrameTable {
  public:
    /// Adds fn to step at priority under name; returns an id for Remove. Throws std::logic_error
    /// when the step already holds an entry at that priority, naming both.
    int Add(FrameStep step, int priority, std::string name, std::function<void()> fn);
    /// Removes an entry; unknown ids are ignored. Safe inside any entry.
    void Remove(int id);
    /// Runs the entries of step by ascending priority.
    void Run(FrameStep step);
    /// Every entry in run order (step, then priority).
    std::vector<FrameEntryInfo> Entries() const;
    /// Called with the step and name of each entry just before it runs (empty: none). Tests record
    /// the frame order with it.
    void SetTrace(std::function<void(FrameStep, const std::string&)> trace);

  private:
    struct Entry {
        int id = 0;
        int priority = 0;
        std::string name;
        std::function<void()> fn;
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    List* ListOf(FrameStep step);

    List steps_[kFrameStepCount];
    std::function<void(FrameStep, const std::string&)> trace_;
    std::uint64_t version_ = 0;
    int nextId_ = 1;
};

}  // namespace engine
