/*
 * Pins the JSON text that ToJson writes for records and the rules by which FromJsonOverwrite
 * merges text into an existing record. Profile, whose defaults are non-trivial, is the usual
 * subject: a test changes a few fields, or reads a small JSON text into a fresh one, and checks
 * both the fields and the exact log. Problems in a single field leave that field alone, log a
 * warning and still return true, whereas text that does not parse or is not an object returns
 * false and changes nothing. The last tests cover object references and events inside records, and
 * the general ParseJson and DumpJson pair.
 */
#include <gtest/gtest.h>

#include "TestRecords.h"
#include "support/EngineTest.h"

namespace engine::testing {
namespace {

class JsonSerializerTest : public EngineTest {};

// Only items and moods are set; the rest comes from Profile's defaults. The text shows the number
// rules: floating-point fields keep a decimal part (1.0), integers have none, enums are written as
// their number (Happy is 2), and an empty list stays on one line as [].
TEST_F(JsonSerializerTest, IndentedTextHasDeclarationOrderAndEngineLayout) {
    Profile p;
    p.items = {{1, "a", {1, 0, 0}}};
    p.moods = {Mood::Happy};
    EXPECT_EQ(ToJson(p, true), R"({
    "sound": true,
    "gold": 10,
    "mood": 0,
    "speed": 0.1,
    "ratio": 0.5,
    "name": "Lan",
    "v2": {
        "x": 1.0,
        "y": 2.0
    },
    "v3": {
        "x": 1.0,
        "y": 2.0,
        "z": 3.0
    },
    "v4": {
        "x": 1.0,
        "y": 2.0,
        "z": 3.0,
        "w": 4.0
    },
    "rotation": {
        "x": 0.0,
        "y": 0.0,
        "z": 0.0,
        "w": 1.0
    },
    "tint": {
        "r": 1.0,
        "g": 0.5,
        "b": 0.0,
        "a": 1.0
    },
    "area": {
        "x": 0.0,
        "y": 0.0,
        "width": 10.0,
        "height": 20.0
    },
    "best": {
        "id": 7,
        "label": "cup",
        "pos": {
            "x": 0.0,
            "y": 1.0,
            "z": 0.0
        }
    },
    "ids": [
        1,
        2
    ],
    "items": [
        {
            "id": 1,
            "label": "a",
            "pos": {
                "x": 1.0,
                "y": 0.0,
                "z": 0.0
            }
        }
    ],
    "words": [],
    "moods": [
        2
    ],
    "ticks": 0
})");
}

TEST_F(JsonSerializerTest, OneLineTextAndUtf8AreKept) {
    Item item{3, "Bánh mì", {0.5f, 0, 0}};
    EXPECT_EQ(ToJson(item), R"({"id":3,"label":"Bánh mì","pos":{"x":0.5,"y":0.0,"z":0.0}})");
}

TEST_F(JsonSerializerTest, RoundTripGivesTheSameRecord) {
    Profile a;
    a.sound = false;
    a.gold = -42;
    a.mood = Mood::Angry;
    // Neither value has a short exact decimal. As a double, 0.1 + 0.2 is 0.30000000000000004 and
    // not 0.3, so a writer that rounded to fewer digits would fail the exact comparisons below.
    a.speed = 1.0f / 3.0f;
    a.ratio = 0.1 + 0.2;
    a.name = "Tiệm \"bánh\"\n";
    a.v3 = {1e-7f, -3.25f, 123456.789f};
    a.tint = {0.2f, 0.4f, 0.6f, 0.8f};
    a.best = {9, "x", {1, 2, 3}};
    a.ids = {};
    a.items = {{1, "a", {}}, {2, "b", {0, 0, 1}}};
    a.words = {"", "two"};
    a.moods = {Mood::Happy, Mood::Calm};
    a.ticks = 638000000000000000LL;
    Profile b;
    // Filled beforehand because a.ids is empty: an empty list in the text must clear the old
    // elements, not be skipped or appended.
    b.ids = {9, 9, 9};
    ASSERT_TRUE(FromJsonOverwrite(ToJson(a, true), b));
    EXPECT_EQ(ToJson(b), ToJson(a));
    EXPECT_EQ(b.speed, a.speed);  // floats survive bit for bit
    EXPECT_EQ(b.v3.x, a.v3.x);
    EXPECT_EQ(b.ratio, a.ratio);
    EXPECT_EQ(b.name, a.name);
    EXPECT_EQ(b.items, a.items);
    EXPECT_TRUE(b.ids.empty());
    // Text written by ToJson must read back without a single warning, so each written form has to
    // be one the reader accepts.
    EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
}

// One row of the table: the text is read into a default Profile, check looks at the fields, and
// warnings is the complete expected log in order. An empty list therefore demands silence.
struct PopulateCase {
    const char* name;
    const char* json;
    std::function<void(const Profile&)> check;
    std::vector<std::string> warnings;
};

TEST_F(JsonSerializerTest, PopulateRules) {
    const std::vector<PopulateCase> cases = {
        {"present key replaces, absent keys keep",
         R"({"gold": 99})",
         [](const Profile& p) {
             EXPECT_EQ(p.gold, 99);
             EXPECT_EQ(p.name, "Lan");
             EXPECT_EQ(p.ids, (std::vector<int>{1, 2}));
         },
         {}},
        {"nested record merges key by key",
         R"({"best": {"label": "bowl", "pos": {"y": 5}}})",
         [](const Profile& p) {
             // The key id is absent, so it keeps its default of 7. In pos only y is given, which
             // turns the default (0, 1, 0) into (0, 5, 0).
             EXPECT_EQ(p.best.id, 7);
             EXPECT_EQ(p.best.label, "bowl");
             EXPECT_EQ(p.best.pos, Vector3(0, 5, 0));
         },
         {}},
        {"list is replaced whole",
         R"({"ids": [5], "items": [{"label": "n"}]})",
         [](const Profile& p) {
             EXPECT_EQ(p.ids, std::vector<int>{5});
             ASSERT_EQ(p.items.size(), 1u);
             // New elements start from a default Item and not from an old element or from zeroed
             // text: id is absent and becomes 0.
             EXPECT_EQ(p.items[0], (Item{0, "n", {}}));
         },
         {}},
        {"unknown keys are ignored",
         R"({"nope": 1, "best": {"extra": true}, "gold": 3})",
         [](const Profile& p) { EXPECT_EQ(p.gold, 3); },
         {}},
        {"enum and long as numbers",
         R"({"mood": 5, "ticks": 9007199254740993, "moods": [2, 0]})",
         [](const Profile& p) {
             // Enums are read by underlying value, not by position: 5 is Angry, 2 is Happy and 0
             // is Calm.
             EXPECT_EQ(p.mood, Mood::Angry);
             // This is 2^53 + 1, the first whole number a double cannot hold. Reading it by way of
             // a double would give 9007199254740992.
             EXPECT_EQ(p.ticks, 9007199254740993LL);
             EXPECT_EQ(p.moods, (std::vector<Mood>{Mood::Happy, Mood::Calm}));
         },
         {}},
        {"integral float reads into an int",
         R"({"gold": 12.0})",
         [](const Profile& p) { EXPECT_EQ(p.gold, 12); },
         {}},
        {"wrong types are ignored with a warning",
         R"({"gold": "many", "sound": 1, "name": null, "v3": [1, 2, 3], "speed": true, "gold2": 1})",
         [](const Profile& p) {
             // Warnings come in the record's field order and not in the text's: gold is the first
             // key here, but the warning for sound is expected first. The unknown key gold2 gives
             // no warning.
             EXPECT_EQ(p.gold, 10);
             EXPECT_TRUE(p.sound);
             EXPECT_EQ(p.name, "Lan");
             // The rejected list holds the same numbers as the default, so this check passes
             // either way; it is the expected warning that shows the list was refused.
             EXPECT_EQ(p.v3, Vector3(1, 2, 3));
             EXPECT_FLOAT_EQ(p.speed, 0.1f);
         },
         {"FromJsonOverwrite: field 'sound': expected bool, found number 1; value ignored",
          "FromJsonOverwrite: field 'gold': expected int, found string; value ignored",
          "FromJsonOverwrite: field 'speed': expected number, found bool; value ignored",
          "FromJsonOverwrite: field 'name': expected string, found null; value ignored",
          "FromJsonOverwrite: field 'v3': expected Vector3, found list; value ignored"}},
        {"a bad element keeps the whole old list",
         R"({"ids": [1, "two", 3], "items": [{"id": 1}, {"id": "x"}]})",
         [](const Profile& p) {
             // A list is taken whole or not at all: the good 1 and 3 are dropped along with "two".
             // The warning path names the failing element by its zero-based index, and for records
             // inside a list also the field, as in items[1].id.
             EXPECT_EQ(p.ids, (std::vector<int>{1, 2}));
             EXPECT_TRUE(p.items.empty());
         },
         {"FromJsonOverwrite: field 'ids[1]': expected int, found string; value ignored",
          "FromJsonOverwrite: field 'items[1].id': expected int, found string; value ignored"}},
        {"bad vector component keeps the others",
         R"({"v2": {"x": 9, "y": "no"}, "gold": 2147483648})",
         [](const Profile& p) {
             // The vector changes only as a unit: x = 9 is valid, but the bad y leaves v2 at its
             // old (1, 2). For gold, 2147483648 is one more than a 32-bit int can hold, and it is
             // refused instead of wrapped.
             EXPECT_EQ(p.v2, Vector2(1, 2));
             EXPECT_EQ(p.gold, 10);
         },
         {"FromJsonOverwrite: field 'gold': value 2147483648 is out of range; value ignored",
          "FromJsonOverwrite: field 'v2.y': expected number, found string; value ignored"}},
        {"fractional number into int",
         R"({"gold": 1.5, "best": 3})",
         [](const Profile& p) {
             // The counterpart of the 12.0 case: a number with a fraction is refused, not
             // truncated to 1.
             EXPECT_EQ(p.gold, 10);
             EXPECT_EQ(p.best.id, 7);
         },
         {"FromJsonOverwrite: field 'gold': expected int, found number 1.5; value ignored",
          "FromJsonOverwrite: field 'best': expected object, found number 3; value ignored"}},
    };
    for (const PopulateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is shared by all rows, so it is emptied first; otherwise the exact comparison at
        // the end would include warnings of earlier rows.
        log_->Clear();
        Profile p;
        // Ignored values do not make the call fail. A caller that needs to know about them has to
        // look at the log.
        EXPECT_TRUE(FromJsonOverwrite(c.json, p));
        c.check(p);
        EXPECT_EQ(log_->Texts(), c.warnings);
    }
}

struct ParseFailureCase {
    const char* name;
    const char* json;
    const char* error;
};

TEST_F(JsonSerializerTest, ParseFailuresChangeNothing) {
    // The columns count from 1. The truncated text has 22 characters, so its error sits one past
    // the end, at column 23.
    const std::vector<ParseFailureCase> cases = {
        {"truncated", R"({"gold": 5, "name": "x)",
         "FromJsonOverwrite: parse error at line 1, column 23: syntax error while parsing value - "
         "invalid string: missing closing quote; last read: '\"x'"},
        {"empty", "",
         "FromJsonOverwrite: parse error at line 1, column 1: syntax error while parsing value - "
         "unexpected end of input; expected '[', '{', or a literal"},
        {"trailing garbage", R"({"gold": 5} x)",
         "FromJsonOverwrite: parse error at line 1, column 13: syntax error while parsing value - "
         "invalid literal; last read: '5} x'; expected end of input"},
        {"not an object", "[1, 2]", "FromJsonOverwrite: expected a JSON object, found list"},
    };
    for (const ParseFailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        log_->Clear();
        Profile p;
        // Neither the default 10 nor the 5 in the texts, so both a reset record and a partly
        // applied one would show. Two rows give a valid gold before the error, and even that must
        // not be written.
        p.gold = 77;
        const std::string before = ToJson(p);
        EXPECT_FALSE(FromJsonOverwrite(c.json, p));
        EXPECT_EQ(ToJson(p), before);
        EXPECT_EQ(log_->Texts(), std::vector<std::string>{c.error});
    }
}

TEST_F(JsonSerializerTest, ErrorOutParameterReplacesTheLog) {
    Profile p;
    std::string error;
    // With an error string passed in, the message goes there and the log stays empty, which lets a
    // caller treat bad text as an expected case.
    EXPECT_FALSE(FromJsonOverwrite("{", p, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(log_->Texts().empty());
}

// Mixes a plain field with kinds that records treat specially: a reference, a list of references
// and an event.
struct Holder {
    int n = 1;
    Ref<SceneObject> target;
    std::vector<Ref<SceneObject>> targets;
    Event<> changed;
    template <class V>
    void VisitFields(V& v) {
        v("n", n);
        v("target", target);
        v("targets", targets);
        v("changed", changed);
    }
};

TEST_F(JsonSerializerTest, RecordReferencesAreWrittenAsInstanceIdsAndNeverRead) {
    SceneObject* o = Make("O");
    Holder h;
    h.target = o;
    h.targets = {Ref<SceneObject>(o), nullptr};
    // Ids are assigned at run time, so the expected text is put together from the real one. A null
    // reference is written as id 0, and the event leaves no key at all.
    const std::string id = std::to_string(o->GetInstanceID());
    EXPECT_EQ(ToJson(h), R"({"n":1,"target":{"instanceID":)" + id +
                             R"(},"targets":[{"instanceID":)" + id + R"(},{"instanceID":0}]})");
    Holder back;
    // Reading skips references and events silently: target stays null although an id is given, and
    // the number for the event causes no warning. Only n changes.
    ASSERT_TRUE(FromJsonOverwrite(
        R"({"n": 2, "target": {"instanceID": 5}, "targets": [], "changed": 1})", back));
    EXPECT_EQ(back.n, 2);
    EXPECT_EQ(back.target, nullptr);
    EXPECT_TRUE(back.targets.empty());
    EXPECT_TRUE(log_->Texts().empty());
}

TEST_F(JsonSerializerTest, GeneralReaderAndWriter) {
    // The key b stands before a and must stay there: objects keep the order of the text instead of
    // being sorted by key.
    JsonParseResult r = ParseJson(R"({"b": 1, "a": [true, null, "x"], "c": {"d": 0.25}})");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(DumpJson(r.value), R"({"b":1,"a":[true,null,"x"],"c":{"d":0.25}})");
    EXPECT_FALSE(ParseJson("{\"a\":").ok);
    std::string bad = "\xff";
    EXPECT_EQ(DumpJson(Json(bad)), "\"\xEF\xBF\xBD\"");  // invalid UTF-8 is replaced, never thrown
}

}  // namespace
}  // namespace engine::testing
