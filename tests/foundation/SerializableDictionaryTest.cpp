// SerializableDictionary: the list/cache contract over its operations and edge cases.

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "foundation/framework/SerializableDictionary.h"
#include "foundation/framework/Shared.h"
#include "foundation/game/DailyQuestData.h"
#include "foundation/game/GameEnums.h"
#include "support/FoundationTest.h"

namespace {

using foundation_testing::FoundationTest;
using IntMap = Tessik::SerializableDictionary<int, int>;
using Pairs = std::vector<std::pair<int, int>>;

// Checks that the two sides of a SerializableDictionary agree: the public dicts list, which is
// what JSON holds, and the lookups answered from a cache over it. The table test builds a map,
// runs an operation and compares both sides, so an operation that updates one and forgets the
// other fails. Further tests cover absent keys, object keys, shared values and JSON. FromList
// writes to dicts directly instead of calling Add, which would refuse the repeated keys some cases
// need.
IntMap FromList(const Pairs& pairs) {
    IntMap map;
    for (auto [k, v] : pairs)
        map.dicts.push_back({k, v});
    return map;
}

// Order and repeated keys are kept, so comparing the result checks positions as well as contents.
Pairs ListOf(const IntMap& map) {
    Pairs out;
    for (const auto& d : map.dicts)
        out.emplace_back(d.Key, d.Value);
    return out;
}

// One row of the table test. An expected lookup of 0 means the key is absent, and the test then
// wants Contains to be false too, so no case may store a real value of 0 and look it up.
struct OperationCase {
    const char* name;
    Pairs initial;                     // designer data: dicts as loaded
    std::function<void(IntMap&)> act;  // the operations under test
    Pairs list;                        // dicts afterwards
    Pairs lookups;                     // GetValueByKey(key) == value afterwards
};

class SerializableDictionaryTest : public FoundationTest {};

TEST_F(SerializableDictionaryTest, OperationsKeepListAndLookupsInStep) {
    const std::vector<OperationCase> cases = {
        {"Add appends a new key",
         {{1, 10}},
         [](IntMap& m) { m.Add(2, 20); },
         {{1, 10}, {2, 20}},
         {{1, 10}, {2, 20}}},
        {"Add of a present key keeps the old value",
         {{1, 10}},
         [](IntMap& m) { m.Add(1, 99); },
         {{1, 10}},
         {{1, 10}}},
        {"Set of an absent key without add changes nothing",
         {{1, 10}},
         [](IntMap& m) { m.SetValueByKey(2, 20); },
         {{1, 10}},
         {{1, 10}, {2, 0}}},
        {"Set of an absent key with add appends one entry",
         {{1, 10}},
         [](IntMap& m) { m.SetValueByKey(2, 20, true); },
         {{1, 10}, {2, 20}},
         {{2, 20}}},
        {"Set of a repeated key changes only its first entry",
         {{1, 10}, {2, 20}, {1, 11}},
         [](IntMap& m) { m.SetValueByKey(1, 15); },
         {{1, 15}, {2, 20}, {1, 11}},
         {{1, 15}}},
        {"A repeated key is looked up by its first entry",
         {{1, 10}, {1, 11}},
         [](IntMap&) {},
         {{1, 10}, {1, 11}},
         {{1, 10}}},
        {"RemoveByKey removes every entry of the key",
         {{1, 10}, {2, 20}, {1, 11}},
         [](IntMap& m) {
             // This lookup fills the cache, so the removal has to deal with both list and cache.
             // If only the first entry of key 1 went, the later lookup would find 11 instead of 0.
             m.GetValueByKey(1);
             m.RemoveByKey(1);
         },
         {{2, 20}},
         {{1, 0}, {2, 20}}},
        {"Remove takes that very entry; the next one of its key shows",
         {{1, 10}, {1, 11}},
         [](IntMap& m) {
             m.GetValueByKey(1);
             // The argument is a reference into the list and selects that element, not its key:
             // entry 0 goes, and key 1 then resolves to the remaining 11.
             m.Remove(m.dicts[0]);
         },
         {{1, 11}},
         {{1, 11}}},
        {"Remove of an entry of another map changes nothing",
         {{1, 10}},
         [](IntMap& m) {
             IntMap other = FromList({{1, 10}});
             // The foreign entry has the same key and value as the map's own, so a comparison by
             // content would wrongly remove it.
             m.Remove(other.dicts[0]);
         },
         {{1, 10}},
         {{1, 10}}},
        {"A direct append is seen at the next lookup",
         {{1, 10}},
         [](IntMap& m) {
             // The cache is built here with key 1 alone; the lookup of 2 after the append must
             // still give 20.
             m.GetValueByKey(1);
             m.dicts.push_back({2, 20});
         },
         {{1, 10}, {2, 20}},
         {{2, 20}}},
        {"An in-place value edit is not seen while the cache is fresh",
         {{1, 10}, {2, 20}},
         [](IntMap& m) {
             // The lookup caches 10 for key 1. The edit below bypasses the map's methods, so the
             // list then says 99 while the lookup still says 10. Code that edits entries in place
             // must not count on seeing the change at once.
             m.GetValueByKey(1);
             m.dicts[0].Value = 99;
         },
         {{1, 99}, {2, 20}},
         {{1, 10}}},
        {"An in-place key edit is not seen while the cache is fresh",
         {{1, 10}, {2, 20}},
         [](IntMap& m) {
             m.GetValueByKey(1);
             // Key 1 goes on answering 10 although no entry has it any more, and key 3 gives 0
             // although the list holds it.
             m.dicts[0].Key = 3;
         },
         {{3, 10}, {2, 20}},
         {{1, 10}, {3, 0}}},
        {"Remove marks the cache stale, so in-place edits show",
         {{1, 10}, {2, 20}, {3, 30}},
         [](IntMap& m) {
             m.GetValueByKey(1);
             m.dicts[0].Value = 99;
             // The same value edit as in the earlier case, but removing the entry of key 3 forces
             // a rebuild, so key 1 now answers 99 instead of the cached 10.
             m.Remove(m.dicts[2]);
         },
         {{1, 99}, {2, 20}},
         {{1, 99}, {3, 0}}},
        {"Clear empties list and cache",
         {{1, 10}, {2, 20}},
         [](IntMap& m) { m.Clear(); },
         {},
         {{1, 0}}},
        {"CloneFrom replaces the list in the other map's order",
         {{9, 90}},
         [](IntMap& m) {
             IntMap other = FromList({{2, 20}, {1, 10}});
             // Caches the old content first; if CloneFrom left that cache in place, key 9 would
             // still answer 90.
             m.GetValueByKey(9);
             m.CloneFrom(other);
         },
         {{2, 20}, {1, 10}},
         {{9, 0}, {2, 20}, {1, 10}}},
    };
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.name);
        IntMap map = FromList(c.initial);
        c.act(map);
        EXPECT_EQ(ListOf(map), c.list);
        for (auto [key, value] : c.lookups) {
            EXPECT_EQ(map.GetValueByKey(key), value) << "key " << key;
            EXPECT_EQ(map.Contains(key), value != 0) << "key " << key;
        }
    }
}

// An empty component is enough here: the maps only need an object to refer to, as a value and as a
// key.
struct Probe : engine::Component {};

TEST_F(SerializableDictionaryTest, MissingKeyGivesTheValueTypesDefault) {
    Probe* probe = Make("probe")->AddComponent<Probe>();
    Tessik::SerializableDictionary<int, int> ints;
    Tessik::SerializableDictionary<int, CustomType> enums;
    Tessik::SerializableDictionary<int, engine::Ref<Probe>> refs;
    Tessik::SerializableDictionary<int, engine::Vector3> vectors;
    Tessik::SerializableDictionary<CustomType, int> byEnum;
    Tessik::SerializableDictionary<QuestType, Tessik::Shared<DailyQuestProgress>> records;
    Tessik::SerializableDictionary<engine::Ref<Probe>, bool> flags;
    Tessik::SerializableDictionary<std::string, int> seconds;
    Tessik::SerializableDictionary<std::string, std::string> texts;
    // Only ints and refs get an entry, under key 1, so their misses on key 2 happen in a filled
    // map; the other maps are asked while empty.
    ints.Add(1, 5);
    refs.Add(1, probe);

    EXPECT_EQ(ints.GetValueByKey(2), 0);
    // The default of an enum value is an ordinary enumerator, so the result alone does not tell a
    // missing key from a stored Backpack; Contains does.
    EXPECT_EQ(enums.GetValueByKey(2), CustomType::Backpack);
    EXPECT_EQ(refs.GetValueByKey(2), nullptr);
    EXPECT_EQ(refs.GetValueByKey(1).Get(), probe);
    const engine::Vector3 zero = vectors.GetValueByKey(2);
    EXPECT_EQ(zero.x, 0.0f);
    EXPECT_EQ(zero.y, 0.0f);
    EXPECT_EQ(zero.z, 0.0f);
    EXPECT_EQ(byEnum.GetValueByKey(CustomType::Hat), 0);
    EXPECT_EQ(records.GetValueByKey(QuestType::Login), nullptr);
    EXPECT_FALSE(flags.GetValueByKey(probe));
    EXPECT_EQ(seconds.GetValueByKey("MapHome"), 0);
    EXPECT_EQ(texts.GetValueByKey("x"), "");
}

TEST_F(SerializableDictionaryTest, ObjectKeysCompareByIdentityAndValuesAreShared) {
    // Both objects get the same name on purpose, so that only their identity can tell the keys
    // apart.
    Probe* a = Make("same")->AddComponent<Probe>();
    Probe* b = Make("same")->AddComponent<Probe>();
    Tessik::SerializableDictionary<engine::Ref<Probe>, bool> flags;
    flags.Add(a, true);
    EXPECT_TRUE(flags.Contains(a));
    EXPECT_FALSE(flags.Contains(b));

    using Records = Tessik::SerializableDictionary<QuestType, Tessik::Shared<DailyQuestProgress>>;
    Records original;
    original.Add(QuestType::Online, Tessik::Shared<DailyQuestProgress>::Make());
    Records clone;
    clone.CloneFrom(original);
    // CloneFrom copies the entries but not the records behind Shared. Both maps point to one
    // record, so the 7 written through the clone is read back from the original.
    clone.GetValueByKey(QuestType::Online)->currentProgress = 7;
    EXPECT_EQ(original.GetValueByKey(QuestType::Online)->currentProgress, 7);
    EXPECT_EQ(original.dicts.size(), 1u);
}

TEST_F(SerializableDictionaryTest, JsonFormAndRestoredMapsLookUpTheirList) {
    Tessik::SerializableDictionary<std::string, int> map;
    EXPECT_EQ(engine::ToJson(map), R"({"dicts":[]})");
    map.Add("MapHome", 40);
    EXPECT_EQ(engine::ToJson(map), R"({"dicts":[{"Key":"MapHome","Value":40}]})");

    // Populating in place with the same number of entries: lookups follow the new list.
    ASSERT_TRUE(engine::FromJsonOverwrite(R"({"dicts":[{"Key":"Town","Value":7}]})", map));
    // A cache surviving from before the overwrite would give 0 for Town and still claim to contain
    // MapHome.
    EXPECT_EQ(map.GetValueByKey("Town"), 7);
    EXPECT_FALSE(map.Contains("MapHome"));
}

}  // namespace
