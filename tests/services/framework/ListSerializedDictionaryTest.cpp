/*
 * Checks a map that is stored in JSON as two parallel lists, keys and values, and rebuilt from
 * them on load. The plain tests go through the serialiser or the map's own operations, while the
 * table suite fills the two lists by hand and calls the rebuild hook directly, so uneven and
 * repeated input can be tried without any JSON. Maps are compared as vectors of pairs, which makes
 * insertion order part of what is checked.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "services/framework/utilities/ListSerializedDictionary.h"
#include "support/EngineTest.h"

namespace {

using Orvik::Utilities::ListSerializedDictionary;
using Map = ListSerializedDictionary<std::string, int>;
using Pairs = std::vector<std::pair<std::string, int>>;

Pairs PairsOf(const Map& map) {
    return Pairs(map.begin(), map.end());
}

using ListSerializedDictionaryTest = engine::testing::EngineTest;

TEST_F(ListSerializedDictionaryTest, StoresAsTwoListsAndRebuildsUnchanged) {
    Map map{{"a", 1}, {"b", 2}};
    // The serialiser runs both hooks itself: no owner step is needed either way.
    const std::string json = engine::ToJson(map);
    EXPECT_EQ(json, R"({"keys":["a","b"],"values":[1,2]})");
    EXPECT_EQ(map.keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(map.values, (std::vector<int>{1, 2}));

    Map loaded;
    ASSERT_TRUE(engine::FromJsonOverwrite(json, loaded));
    EXPECT_EQ(PairsOf(loaded), (Pairs{{"a", 1}, {"b", 2}}));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);
}

struct StoredCase {
    const char* name;
    std::vector<std::string> keys;
    std::vector<int> values;
    Pairs expected;
    const char* error;  // "" when none
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const StoredCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredListsTest : public engine::testing::EngineTest,
                        public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredListsTest, RebuildKeepsThePairsBothListsHave) {
    // The stale pair is in the map but in neither list, and no case expects it, so a rebuild has
    // to empty the map first rather than merge into it.
    Map map{{"stale", 9}};
    map.keys = GetParam().keys;
    map.values = GetParam().values;
    map.OnAfterDeserialize();
    EXPECT_EQ(PairsOf(map), GetParam().expected);
    const std::string error = GetParam().error;
    if (error.empty()) {
        EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);
    } else {
        EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log_->Contains(error));
    }
}

// The shorter list sets the limit: key a with values 1, 2, 3 gives only a=1 and a single error. A
// repeated key costs just its own pair, so a, b, a, c with 1 to 4 gives a=1, b=2, c=4, and index 2
// is the second a counted from zero.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredListsTest,
    ::testing::Values(
        StoredCase{"Matching", {"a", "b"}, {1, 2}, {{"a", 1}, {"b", 2}}, ""},
        StoredCase{"Empty", {}, {}, {}, ""},
        StoredCase{"FewerValues",
                   {"a", "b"},
                   {1},
                   {{"a", 1}},
                   "Tried to deserialize a SerializableDictionary, but the amount of keys (2) "
                   "does not match the number of values (1) which indicates that something went "
                   "wrong"},
        StoredCase{"FewerKeys",
                   {"a"},
                   {1, 2, 3},
                   {{"a", 1}},
                   "Tried to deserialize a SerializableDictionary, but the amount of keys (1) "
                   "does not match the number of values (3) which indicates that something went "
                   "wrong"},
        StoredCase{"RepeatedKeyKeepsTheFirstPair",
                   {"a", "b", "a", "c"},
                   {1, 2, 3, 4},
                   {{"a", 1}, {"b", 2}, {"c", 4}},
                   "Tried to deserialize a SerializableDictionary, but the key (a) at index 2 "
                   "occurs more than once; the first pair is kept"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListSerializedDictionaryTest, MapOperationsKeepInsertionOrder) {
    Map map;
    map.Add("x", 1);
    map.Add("y", 2);
    map["z"] = 3;
    EXPECT_THROW(map.Add("x", 5), std::invalid_argument);
    // The refused value 5 must not be written either, which the y=2 in the final order shows.
    EXPECT_FALSE(map.TryAdd("y", 5));
    EXPECT_TRUE(map.Remove("x"));
    EXPECT_FALSE(map.Remove("x"));
    map["w"] = 4;
    EXPECT_EQ(PairsOf(map), (Pairs{{"y", 2}, {"z", 3}, {"w", 4}}));
    int value = -1;
    EXPECT_TRUE(map.TryGetValue("z", value));
    EXPECT_EQ(value, 3);
    // A failed lookup leaves the out parameter alone, so value still holds the 3 from the lookup
    // before.
    EXPECT_FALSE(map.TryGetValue("x", value));
    EXPECT_EQ(value, 3);
    EXPECT_EQ(map.At("w"), 4);
    EXPECT_THROW(map.At("x"), std::out_of_range);
    map.OnBeforeSerialize();
    EXPECT_EQ(map.keys, (std::vector<std::string>{"y", "z", "w"}));
}

}  // namespace
