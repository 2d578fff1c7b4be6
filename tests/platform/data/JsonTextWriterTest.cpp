// The streaming writer behind ToJson and DumpJson: the text it writes is byte for byte the text of
// the JSON tree dumped by the library, over records and values with floats, escapes, unicode,
// invalid UTF-8, empty lists and maps, nesting and the depth limit.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "DataTest.h"

namespace engine::testing {
namespace {

// For the cases that need an engine: objects to refer to, the log.
class JsonTextWriterEngineTest : public DataTest {};

// The text the tree gives, as every file was written before the writer streamed.
std::string TreeText(const Json& value, bool indented) {
    // An indent of -1 asks the library for one line. The false keeps non-ASCII text unescaped, and
    // the replace handler swaps malformed UTF-8 for U+FFFD, where the library's default handler
    // would throw.
    return value.dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

// Takes the record by non-const reference because writing can change it, as the hook in Hooked
// does.
template <class T>
std::string RecordTreeText(T& record, bool indented) {
    FieldWriteContext ctx(FieldMode::Record);
    return TreeText(WriteRecord(record, ctx), indented);
}

struct Scores {
    std::vector<Item> dicts;
    template <class V>
    void VisitFields(V& v) {
        v("dicts", dicts);
    }
};

// Collects the harder field kinds: lists in lists, records that hold lists, integers of several
// widths, a char, a reference and an event. std::vector<bool> needs care in a writer, since its
// elements are packed bits and not real bool objects.
struct Nested {
    std::vector<std::vector<int>> grid;
    std::vector<Scores> maps;
    std::vector<bool> flags;
    unsigned count = 0;
    std::uint64_t big = 0;
    std::int64_t small = 0;
    char letter = 'a';
    Ref<SceneObject> owner;
    Event<> onChange;  // not written in records
    std::vector<std::string> texts;
    template <class V>
    void VisitFields(V& v) {
        v("grid", grid);
        v("maps", maps);
        v("flags", flags);
        v("count", count);
        v("big", big);
        v("small", small);
        v("letter", letter);
        v("owner", owner);
        v("onChange", onChange);
        v("texts", texts);
    }
};

// A record that names one field twice: the tree keeps the first key's place and the last value.
struct Repeated {
    int a = 1;
    int b = 2;
    std::string c = "x";
    template <class V>
    void VisitFields(V& v) {
        v("a", a);
        v("c", c);
        // Reuses the name a for the value of b, so the expected text is {"a":2,"c":"x"}. Writing
        // each field as it is visited would give two keys named a.
        v("a", b);
    }
};

// A record that counts its hook, which both writers call once a write.
struct Hooked {
    int calls = 0;
    std::vector<int> stored;
    void OnBeforeSerialize() {
        ++calls;
        // Makes the number of calls visible in the text: the first write gives [1], a second on
        // the same record would give [2,2]. A writer that ran the hook twice, or not at all, would
        // differ from the tree.
        stored.assign(static_cast<std::size_t>(calls), calls);
    }
    template <class V>
    void VisitFields(V& v) {
        v("stored", stored);
    }
};

// A record that holds a list of its own type, so it can be nested to a chosen depth.
struct Chain {
    std::vector<Chain> next;
    template <class V>
    void VisitFields(V& v) {
        v("next", next);
    }
};

// Builds from the innermost link outwards, moving the chain so far into a new outer link each
// round. A depth of 1 skips the loop and gives one link with an empty list; a depth of 3 wraps
// twice.
Chain ChainOf(int depth) {
    Chain c;
    for (int i = 1; i < depth; ++i) {
        Chain outer;
        outer.next.push_back(std::move(c));
        c = std::move(outer);
    }
    return c;
}

// Strings for escaping and UTF-8 checks. Where bytes are malformed, the writer must match the
// library in where it puts replacement characters and in how many it writes, not merely produce
// valid text.
const char* const kTexts[] = {
    "",
    "Lan",
    "xin chào, Thảo Nguyên",   // Vietnamese
    "\xF0\x9F\x98\x80 smile",  // a 4-byte character
    "quote \" backslash \\ slash /",
    "\b\f\n\r\t\x01\x1F\x7F",
    "bad \x80 byte",
    "overlong \xC0\xAF",
    "surrogate \xED\xA0\x80",
    "cut \xE1\x80",
    "past the end \xF4\x90\x80\x80",
    "stray \xF5 and \xFF",
    "mixed \xC3\xA0\xC3 end",
    "{\n    \"Key\": 0,\n        \"Value\": \"Th\xE1\xBA\xA3o\\n\"\n}",  // a record's text
    "                                        \"\x1F after forty "
    "blanks\x7F\x7F\x7F\x7F\x7F\x7F\x7F\x7F\"",
};

// Covers signed zero, values without a short decimal, very large and very small magnitudes, and
// the subnormal 1e-45. NaN and infinity have no JSON form, and the library writes them as null.
const float kFloats[] = {0.0f,
                         -0.0f,
                         0.1f,
                         1.0f,
                         -2.5f,
                         1.0f / 3.0f,
                         1e-7f,
                         1e-5f,
                         123456.79f,
                         1e15f,
                         1e16f,
                         3.4028235e38f,
                         1.17549435e-38f,
                         1e-45f,
                         std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity()};

TEST(JsonTextWriterTest, RecordsWriteTheTreesBytes) {
    // Each case is a name and a function that takes the indent choice and returns the tree's text
    // and the streamed text, in that order.
    std::vector<std::pair<std::string, std::function<std::pair<std::string, std::string>(bool)>>>
        cases;
    const auto add = [&](std::string name, auto make) {
        // Captures make by value, because the stored function runs long after this call to add has
        // returned.
        cases.emplace_back(name, [make](bool indented) {
            auto record = make();
            std::string tree = RecordTreeText(record, indented);
            // A second, fresh record for the streaming writer. Sharing one would let the hook of
            // the first write change what the second one sees.
            auto again = make();
            return std::make_pair(tree, ToJson(again, indented));
        });
    };
    add("defaults", [] { return Profile{}; });
    add("filled", [] {
        Profile p;
        p.speed = 1e-7f;
        p.ratio = 1.0 / 3.0;
        // The smallest 64-bit value has no positive counterpart, so a writer that negated first
        // and then wrote the digits would overflow.
        p.ticks = std::numeric_limits<std::int64_t>::min();
        p.items = {{1, "a", {0.5f, -1, 2}}, {2, "", {}}};
        p.words = {"", "xin chào"};
        p.moods = {Mood::Happy, Mood::Angry};
        p.ids.clear();
        return p;
    });
    for (const char* text : kTexts)
        add(std::string("text ") + text, [text] {
            Profile p;
            p.name = text;
            p.words = {text, text};
            return p;
        });
    // The case names come from std::to_string, which prints six decimals, so tiny values such as
    // 1e-7 and 1e-45 share the name of zero; tell them apart by the text in the failure.
    for (float f : kFloats)
        add("float " + std::to_string(f), [f] {
            Profile p;
            p.speed = f;
            p.ratio = f;
            // For the largest float, f * 3 overflows to infinity, which puts a finite and an
            // infinite component in one vector.
            p.v3 = {f, -f, f * 3};
            return p;
        });
    add("nested and empty", [] {
        Nested n;
        n.grid = {{}, {1, 2}, {}};
        n.maps = {Scores{}, Scores{{{3, "c", {}}}}};
        n.flags = {true, false};
        // Above 2147483647, so treating the value as a signed 32-bit int would print a negative
        // number.
        n.count = 4000000000u;
        n.big = std::numeric_limits<std::uint64_t>::max();
        n.small = -5;
        n.texts = {"\x01", "\xC3\xA0"};
        return n;
    });
    add("all empty", [] { return Nested{}; });
    add("repeated names", [] { return Repeated{}; });
    add("hook", [] { return Hooked{}; });
    add("deep but allowed", [] { return ChainOf(kMaxJsonDepth / 2); });
    for (auto& [name, run] : cases) {
        for (bool indented : {true, false}) {
            auto [tree, streamed] = run(indented);
            EXPECT_EQ(streamed, tree) << name << (indented ? " (indented)" : " (one line)");
        }
    }
}

TEST_F(JsonTextWriterEngineTest, RecordReferencesWriteTheTreesBytes) {
    Nested n;
    n.owner = SceneObject::Create("Owner");
    EXPECT_EQ(ToJson(n, true), RecordTreeText(n, true));
    // Comparing the two writers would not notice a mistake they share, so the reference's form is
    // also checked against literal text. The search uses the one-line form, which has no blank
    // after the colon.
    EXPECT_NE(ToJson(n).find(
                  "\"owner\":{\"instanceID\":" + std::to_string(n.owner->GetInstanceID()) + "}"),
              std::string::npos);
}

TEST(JsonTextWriterTest, ValuesWriteTheTreesBytes) {
    std::vector<Json> values = {Json(),
                                Json(true),
                                Json(-3),
                                Json(18446744073709551615ull),
                                Json(0.1),
                                Json(1e300),
                                Json(-0.0),
                                Json(5e-324),
                                Json(std::nan("")),
                                Json::array(),
                                Json::object()};
    for (const char* text : kTexts) {
        values.push_back(Json(text));
        Json keyed = Json::object();
        // Uses the text as key and as value, since keys need the same escaping and byte
        // replacement; the first text also gives an empty key.
        keyed[text] = text;
        values.push_back(keyed);
    }
    values.push_back(Json::parse(R"({"a": [], "b": {}, "c": [[], [{}], {"d": [1, 2.5, "x"]}],
                                     "e": {"f": {"g": null}}, "UserData": "{\n    \"gold\": 7\n}"})"));
    for (const Json& value : values)
        for (bool indented : {true, false})
            EXPECT_EQ(DumpJson(value, indented), TreeText(value, indented))
                << TreeText(value, false);
}

TEST_F(JsonTextWriterEngineTest, TooDeepValuesAreWrittenAsNullWithAnError) {
    Json deep = Json::array();
    Json* inner = &deep;
    // The outer array is level 1 and the loop starts at 1, so the result has exactly kMaxJsonDepth
    // levels. Afterwards inner points at the deepest array, ready to take one more.
    for (int i = 1; i < kMaxJsonDepth; ++i)
        inner = &inner->emplace_back(Json::array());
    EXPECT_EQ(DumpJson(deep), TreeText(deep, false));  // exactly at the limit
    // One level too many turns the whole value into null; it is not cut off at the limit with the
    // outer levels kept.
    inner->emplace_back(Json::array());
    EXPECT_EQ(DumpJson(deep, true), "null");
    // Each link is two levels: its object and its "next" list.
    Chain atLimit = ChainOf(kMaxJsonDepth / 2);
    EXPECT_EQ(ToJson(atLimit), RecordTreeText(atLimit, false));
    EXPECT_EQ(ToJson(ChainOf(kMaxJsonDepth / 2 + 1), true), "null");
    const std::string error = "DumpJson: the value is nested deeper than " +
                              std::to_string(kMaxJsonDepth) + " levels; it is written as null";
    // One error for each of the two values that were too deep, and none for those at the limit.
    // ToJson reports under the DumpJson name as well.
    EXPECT_EQ(log_->Texts(), (std::vector<std::string>{error, error}));
}

TEST(JsonTextWriterTest, RecordsReadBackAsWritten) {
    Profile p;
    p.name = "xin chào \"Lan\"\n";
    p.speed = 1.0f / 3.0f;
    p.items = {{1, "a\tb", {0.25f, -1, 2}}};
    p.moods = {Mood::Angry};
    const std::string text = ToJson(p, true);
    Profile back;
    // The text holds p's default ids, so the 9 must be gone after reading; if it stayed, the two
    // texts below would differ.
    back.ids = {9};
    ASSERT_TRUE(FromJsonOverwrite(text, back));
    EXPECT_EQ(ToJson(back, true), text);
    EXPECT_EQ(back.items, p.items);
    EXPECT_EQ(back.speed, p.speed);
}

}  // namespace
}  // namespace engine::testing
