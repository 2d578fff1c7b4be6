#pragma once
// Shared pieces of the animator tests: a recording state behaviour, a fixture that registers it,
// a small controller and a table check of refused controllers.

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/media/Media.h"
#include "support/EngineTest.h"

namespace engine::testing {

/// Records every call as "Enter idle 0.00" (kind, state, normalized time) into a shared log.
class RecordingBehaviour : public StateBehaviour {
  public:
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    void OnStateBegin(Animator&, const AnimatorStateInfo& info, int layer) override {
        Record("Enter", info, layer);
    }
    void OnStateFrame(Animator&, const AnimatorStateInfo& info, int layer) override {
        Record("Update", info, layer);
    }
    void OnStateEnd(Animator&, const AnimatorStateInfo& info, int layer) override {
        Record("Exit", info, layer);
    }

    template <class V>
    void VisitFields(V& v) {
        v("label", label);
    }
    std::string label;

  private:
    void Record(const char* kind, const AnimatorStateInfo& info, int layer) {
        char time[32];
        std::snprintf(time, sizeof time, "%.2f", info.normalizedTime);
        std::string line = std::string(kind) + " " + info.name + " " + time;
        if (layer != 0)
            line += " L" + std::to_string(layer);
        if (!label.empty())
            line += " [" + label + "]";
        Calls().push_back(line);
    }
};

/// idle (1 s, loops) is the default; walk (2 s, loops); jump (0.5 s, once); wave (1 s, loops).
///   idle -> walk   when Walk, fade 0.25 of idle
///   walk -> idle   when not Walk, instant
///   any  -> jump   on trigger Jump, instant
///   jump -> idle   exit time 1, fade 0.2 of jump
///   idle -> wave   exit time 0.5 and Wave, instant
inline nlohmann::json CharacterControllerJson() {
    auto rec = [] { return nlohmann::json::array({{{"type", "RecordingBehaviour"}}}); };
    return {{"name", "Character"},
            {"parameters",
             {{{"name", "Walk"}, {"type", "Bool"}},
              {{"name", "Wave"}, {"type", "Bool"}},
              {{"name", "Jump"}, {"type", "Trigger"}},
              {{"name", "Mode"}, {"type", "Int"}, {"default", 2}},
              {{"name", "Blend"}, {"type", "Float"}, {"default", 0.5}}}},
            {"clips",
             {{{"name", "idle"}, {"length", 1.0}, {"frameRate", 30}, {"loop", true}},
              {{"name", "walk"}, {"length", 2.0}, {"frameRate", 24}, {"loop", true}}}},
            {"layers",
             {{{"name", "Base Layer"},
               {"defaultState", "idle"},
               {"states",
                {{{"name", "idle"}, {"clip", "idle"}, {"behaviours", rec()}},
                 {{"name", "walk"}, {"clip", "walk"}, {"behaviours", rec()}},
                 {{"name", "jump"},
                  {"clip", {{"name", "jump"}, {"length", 0.5}, {"frameRate", 30}}},
                  {"behaviours", rec()}},
                 {{"name", "wave"}, {"clip", "idle"}, {"behaviours", rec()}}}},
               {"transitions",
                {{{"from", "idle"},
                  {"to", "walk"},
                  {"duration", 0.25},
                  {"conditions", {{{"parameter", "Walk"}, {"mode", "If"}}}}},
                 {{"from", "walk"},
                  {"to", "idle"},
                  {"duration", 0},
                  {"conditions", {{{"parameter", "Walk"}, {"mode", "IfNot"}}}}},
                 {{"anyState", true},
                  {"to", "jump"},
                  {"duration", 0},
                  {"canTransitionToSelf", false},
                  {"conditions", {{{"parameter", "Jump"}, {"mode", "If"}}}}},
                 {{"from", "jump"},
                  {"to", "idle"},
                  {"hasExitTime", true},
                  {"exitTime", 1.0},
                  {"duration", 0.2}},
                 {{"from", "idle"},
                  {"to", "wave"},
                  {"hasExitTime", true},
                  {"exitTime", 0.5},
                  {"duration", 0},
                  {"conditions", {{{"parameter", "Wave"}, {"mode", "If"}}}}}}}}}}};
}

/// Engine fixture with RecordingBehaviour registered by its name.
class RecordingBehaviourTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        StateBehaviour::Register<RecordingBehaviour>("RecordingBehaviour");
    }
};

/// A controller's JSON and the error it must be refused with.
struct RefusedController {
    nlohmann::json value;
    std::string error;
};

/// Each case's controller is refused (no controller) with exactly its error.
inline void ExpectRefused(std::span<const RefusedController> cases) {
    for (const RefusedController& c : cases) {
        SCOPED_TRACE(c.value.dump());
        std::string error;
        EXPECT_EQ(AnimatorController::FromJson(c.value, error), nullptr);
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace engine::testing
