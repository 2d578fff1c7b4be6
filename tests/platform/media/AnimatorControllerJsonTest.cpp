/*
 * Parses controller descriptions from JSON and checks both sides of the loader: faulty input is
 * refused with a message giving the path of the bad entry, and valid input yields a controller
 * that an Animator can run. A helper wraps states and transitions into a one-layer controller with
 * two fixed parameters, so a case spells out little more than its own fault.
 */
#include <gtest/gtest.h>

#include <string>

#include "AnimatorTestSupport.h"
#include "platform/media/Media.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

using nlohmann::json;

class AnimatorControllerJsonTest : public RecordingBehaviourTest {};

// Conditions in the cases can refer to On, a Bool, and Count, an Int. The result has no "name",
// which is why a log message further down shows the controller as ''.
json OneLayer(json states, json transitions = json::array()) {
    return {
        {"parameters", {{{"name", "On"}, {"type", "Bool"}}, {{"name", "Count"}, {"type", "Int"}}}},
        {"layers", {{{"states", states}, {"transitions", transitions}}}}};
}

TEST_F(AnimatorControllerJsonTest, ErrorsNameTheFaultyEntry) {
    const json a = {{"name", "a"}};
    const json b = {{"name", "b"}};
    // Indices in the messages count from zero, so the second of two states named "a" is reported
    // as states[1]. Lists with a single state use json::array because a braced list of one json
    // value may be taken as a copy of that value instead of an array.
    const RefusedController cases[] = {
        {json::array(), "an animator controller must be a JSON object"},
        {OneLayer({a, a}), "layers[0], states[1]: a state of this name already exists"},
        {OneLayer({{{"name", "a"}, {"clip", "run"}}}),
         "layers[0], states[0]: clip \"run\" is not listed"},
        {OneLayer({{{"name", "a"}, {"behaviours", {{{"type", "Nope"}}}}}}),
         "layers[0], states[0], behaviour 0: unknown behaviour type \"Nope\""},
        {OneLayer(json::array({a}), {{{"from", "a"}, {"to", "z"}}}),
         "layers[0], transitions[0]: needs \"to\" naming a state"},
        {OneLayer({a, b}, {{{"from", "a"}, {"to", "b"}, {"conditions", {{{"parameter", "Off"}}}}}}),
         "layers[0], transitions[0], condition 0: unknown parameter \"Off\""},
        {OneLayer({a, b}, {{{"from", "a"},
                            {"to", "b"},
                            {"conditions", {{{"parameter", "On"}, {"mode", "Greater"}}}}}}),
         "layers[0], transitions[0], condition 0: mode \"Greater\" does not fit parameter \"On\""},
        {OneLayer({a, b}, {{{"from", "a"}, {"to", "b"}, {"duration", -1}}}),
         "layers[0], transitions[0]: \"duration\" and \"exitTime\" must be 0 or more"},
        {{{"parameters", {{{"name", "x"}, {"type", "Colour"}}}}},
         "parameters[0]: \"type\" must be Float, Int, Bool or Trigger"},
        {{{"layers", {{{"states", json::array({a})}, {"defaultState", "b"}}}}},
         "layers[0]: \"defaultState\" must name a state of the layer"},
    };
    ExpectRefused(cases);
}

TEST_F(AnimatorControllerJsonTest, IntConditionsAndBehaviourFields) {
    std::string error;
    // The number given for the text field "label" is not a fault that refuses the controller:
    // loading succeeds and the mismatch is only logged.
    auto controller = AnimatorController::FromJson(
        OneLayer(
            {{{"name", "a"},
              {"behaviours", {{{"type", "RecordingBehaviour"}, {"fields", {{"label", 5}}}}}}},
             {{"name", "b"}}},
            {{{"from", "a"},
              {"to", "b"},
              {"duration", 0},
              {"conditions", {{{"parameter", "Count"}, {"mode", "Greater"}, {"threshold", 2}}}}}}),
        error);
    ASSERT_TRUE(controller) << error;
    auto* animator = Make("A")->AddComponent<Animator>();
    animator->SetController(controller.get());
    // Enters state "a" without letting time pass. No defaultState is given, so the first state is
    // used.
    animator->Advance(0);
    EXPECT_TRUE(
        log_->Contains("animator controller '': behaviour RecordingBehaviour, field "
                       "'label': expected string, found number 5"));
    // Greater is strict: with threshold 2, a Count of 2 stays in "a" and 3 leaves it. The duration
    // of 0 makes "b" the current state within that same update.
    animator->SetInteger("Count", 2);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "a");
    animator->SetInteger("Count", 3);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "b");
}

}  // namespace
}  // namespace engine::testing
