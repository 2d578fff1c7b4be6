// Controller entries of the wrong JSON type are errors naming the entry, never exceptions.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AnimatorTestSupport.h"
#include "platform/data/AssetStore.h"
#include "platform/media/Media.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

using nlohmann::json;

class WrongTypedControllerEntriesTest : public RecordingBehaviourTest {};

// Wraps one layer into a whole controller, which is why the expected errors say layers[0]. The
// declared Bool "On" gives conditions a real parameter to name, leaving the mode as the only wrong
// entry in the last case.
json Layer(json layer) {
    return {{"parameters", {{{"name", "On"}, {"type", "Bool"}}}}, {"layers", {std::move(layer)}}};
}

TEST_F(WrongTypedControllerEntriesTest, AWrongTypedEntryIsAnErrorNamingIt) {
    const json a = {{"name", "a"}};
    const json b = {{"name", "b"}};
    // Each case has one entry of the wrong type, and its message gives the zero-based path to it.
    // In these braced lists {"b"} becomes a one-element array, not text, and nullptr becomes a
    // JSON null, which is refused rather than taken as a missing entry.
    const RefusedController cases[] = {
        {{{"parameters", {{{"name", "x"}, {"type", 3}}}}}, "parameters[0]: \"type\" must be text"},
        {Layer({{"name", 7}, {"states", json::array({a})}}), "layers[0]: \"name\" must be text"},
        {Layer({{"states", {{{"name", "a"}, {"behaviours", {{{"type", true}}}}}}}}),
         "layers[0], states[0], behaviour 0: \"type\" must be text"},
        {Layer({{"states", {a, b}}, {"transitions", {{{"from", 1}, {"to", "b"}}}}}),
         "layers[0], transitions[0]: \"from\" must be text"},
        {Layer({{"states", {a, b}}, {"transitions", {{{"from", "a"}, {"to", {"b"}}}}}}),
         "layers[0], transitions[0]: \"to\" must be text"},
        {Layer({{"states", {a, b}}, {"transitions", {{{"anyState", "yes"}, {"to", "b"}}}}}),
         "layers[0], transitions[0]: \"anyState\" must be true or false"},
        {Layer({{"states", {a, b}},
                {"transitions",
                 {{{"from", "a"}, {"to", "b"}, {"conditions", {{{"parameter", 1}}}}}}}}),
         "layers[0], transitions[0], condition 0: \"parameter\" must be text"},
        {Layer({{"states", {a, b}},
                {"transitions",
                 {{{"from", "a"},
                   {"to", "b"},
                   {"conditions", {{{"parameter", "On"}, {"mode", nullptr}}}}}}}}),
         "layers[0], transitions[0], condition 0: \"mode\" must be text"},
    };
    ExpectRefused(cases);
}

TEST_F(WrongTypedControllerEntriesTest, AControllerFileNestedPastTheLimitIsAnErrorNamingTheFile) {
    AssetStore& store = AssetStore::Current();
    store.SetRoot(dataDir_->Path());
    RegisterMediaAssets(store);
    std::filesystem::create_directories(dataDir_->Path() / "resources");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load reads it. The text before the brackets is 52 bytes long and leaves 5 levels open; 123
    // brackets reach level 128 at byte 175, so the bracket at byte 176 is the first one too deep.
    std::ofstream(dataDir_->Path() / "resources" / "Deep.json")
        << R"({"layers": [{"states": [{"name": "a", "behaviours": )" + std::string(3000, '[') +
               std::string(3000, ']') + "}]}]}";
    std::string error;
    // The asset is asked for by its name under "resources", without the extension, yet the error
    // gives the full path.
    EXPECT_EQ(store.Load(typeid(AnimatorController), "Deep", error), nullptr);
    EXPECT_EQ(error, (dataDir_->Path() / "resources" / "Deep.json").generic_string() +
                         ": nested deeper than 128 levels at byte 176");
}

}  // namespace
}  // namespace engine::testing
