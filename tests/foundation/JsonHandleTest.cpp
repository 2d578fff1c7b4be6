// JsonHandle: saving to and loading from the preference store and the file copy, with the exact
// log texts of every failure; bad texts change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/framework/JsonHandle.h"
#include "support/FoundationTest.h"

namespace {

using foundation_testing::FoundationTest;
using Tessik::JsonHandle;

// Nested and Sample are the objects these tests save and load through JsonHandle. Each names its
// fields in VisitFields, which serves both for writing JSON and for populating from it. Their
// defaults are neither zero nor empty, so a field left alone can be told from one that was
// cleared. Tests arrange the preference store and the file copy, call JsonHandle, then compare the
// whole object as text and the log lines by level.
struct Nested {
    int a = 1;
    int b = 2;
    // Passes the members by reference under their JSON keys, so one method lets a visitor read a
    // field or overwrite it.
    template <class V>
    void VisitFields(V& v) {
        v("a", a);
        v("b", b);
    }
};

struct Sample {
    int gold = 10;
    std::string name = "start";
    std::vector<int> list = {1, 2};
    Nested nested;
    template <class V>
    void VisitFields(V& v) {
        // The order of these calls is the order of the keys in the written text, which the exact
        // comparisons below depend on.
        v("gold", gold);
        v("name", name);
        v("list", list);
        v("nested", nested);
    }
};

// Turns the whole object into one compact line, so a single comparison catches a change in any
// field.
std::string Describe(const Sample& s) {
    return engine::ToJson(s);
}

class JsonHandleTest : public FoundationTest {
  protected:
    // Builds the full path as the log messages print it. It depends on the data folder of the
    // test, so it cannot be a constant.
    std::string FilePath(const std::string& key) {
        return engine::Files::Resolve(key + ".json").string();
    }
};

TEST_F(JsonHandleTest, SaveStoresTheTextAndOptionallyTheFile) {
    Sample s;
    s.gold = 42;
    // The second argument asks for the indented form, which is what JsonHandle stores.
    const std::string json = engine::ToJson(s, true);

    JsonHandle::JsonSavePreferences(&s, "Key");
    EXPECT_EQ(engine::PreferenceStore::GetString("Key"), json);
    EXPECT_TRUE(log_->Contains("Đã lưu vào PreferenceStore với khóa 'Key': " + json));
    // Without the third argument the preference store alone is written.
    EXPECT_FALSE(engine::Files::Exists("Key.json"));

    JsonHandle::JsonSavePreferences(&s, "Key", true);
    EXPECT_EQ(engine::Files::ReadAllText("Key.json").text, json);
    EXPECT_TRUE(log_->Contains("Đã lưu vào file: " + FilePath("Key")));
}

TEST_F(JsonHandleTest, SaveFailuresAreLoggedAndAbsorbed) {
    Sample s;
    // The type is spelled out because it cannot be deduced from nullptr. A null object is logged
    // as a warning, an empty key as an error.
    JsonHandle::JsonSavePreferences<Sample>(nullptr, "Key");
    JsonHandle::JsonSavePreferences(&s, "");
    EXPECT_FALSE(engine::PreferenceStore::HasKey("Key"));
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              std::vector<std::string>{
                  "JsonSavePreferences: Đối tượng cho khóa 'Key' là null. Không lưu."});
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              std::vector<std::string>{"JsonSavePreferences: nameData không được rỗng hoặc null."});

    log_->Clear();
    // Makes the write of this one file fail, leaving the preference store working.
    engine::Files::InjectFailure(engine::FileOperation::Write, "Key.json", "disk full");
    JsonHandle::JsonSavePreferences(&s, "Key", true);
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              std::vector<std::string>{
                  "JsonSavePreferences: Không thể lưu vào file 'Key.json'. Lỗi: disk full"});
    // The key did not exist before this call, so the value proves that a failed file write does
    // not hold back the preference.
    EXPECT_EQ(engine::PreferenceStore::GetString("Key"), engine::ToJson(s, true));
}

TEST_F(JsonHandleTest, PopulateFromPreferencesOrFileOverwritesOnlyPresentKeys) {
    engine::PreferenceStore::SetString("Key", R"({"gold": 5, "nested": {"b": 9}})");
    Sample s;
    // Differs from the default "start", so the check below also shows that loading does not reset
    // absent fields to their defaults.
    s.name = "kept";
    ASSERT_TRUE(JsonHandle::JsonLoadAndPopulatePreferences(&s, "Key"));
    // The text holds gold and nested.b. These become 5 and 9, while name, list and nested.a keep
    // what they had, so nested objects are merged field by field.
    EXPECT_EQ(Describe(s), R"({"gold":5,"name":"kept","list":[1,2],"nested":{"a":1,"b":9}})");
    EXPECT_TRUE(
        log_->Contains("Đã tải và điền dữ liệu cho khóa 'Key' từ PreferenceStore (khóa 'Key'): "
                       R"({"gold": 5, "nested": {"b": 9}})"));

    ASSERT_TRUE(engine::Files::WriteAllText("Key.json", R"({"list": [7]})").ok);
    // The preference still exists, but with file priority the file is read. Its list replaces the
    // old one, giving {7} and not {1,2,7}.
    ASSERT_TRUE(JsonHandle::JsonLoadAndPopulatePreferences(&s, "Key", true));
    EXPECT_EQ(s.list, std::vector<int>{7});
    EXPECT_EQ(s.gold, 5);
    EXPECT_TRUE(log_->Contains("Đã tải và điền dữ liệu cho khóa 'Key' từ file '" + FilePath("Key") +
                               R"(': {"list": [7]})"));
}

// One row of the failure table: arrange sets up the storage, the rest is the expected outcome.
// populated is the expected return value, which can be true even when an error was logged.
struct PopulateFailure {
    const char* name;
    std::function<void()> arrange;
    bool filePriority;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
    bool populated;
};

TEST_F(JsonHandleTest, PopulateFailuresLogTheirExactTexts) {
    const std::string op = "JsonLoadAndPopulatePreferences: ";
    // With file priority, a missing file and missing key log nothing, while an empty file leads to
    // a warning. A key holding an empty value has a warning text different from that of a missing
    // key.
    const std::vector<PopulateFailure> cases = {
        {"no key, no file priority",
         [] {},
         false,
         {op + "Không tìm thấy khóa PreferenceStore 'Key'."},
         {},
         false},
        {"no key, no file", [] {}, true, {}, {}, false},
        {"no key, empty file",
         [] { engine::Files::WriteAllText("Key.json", ""); },
         true,
         {op + "Không tìm thấy dữ liệu cho khóa 'Key' cả trong file ưu tiên và PreferenceStore."},
         {},
         false},
        {"empty preference value",
         [] { engine::PreferenceStore::SetString("Key", ""); },
         false,
         {op + "Không có dữ liệu JSON cho khóa 'Key'."},
         {},
         false},
        {"unreadable file falls back to the preference",
         [] {
             // The file exists and holds valid JSON, so the injected read error alone is what
             // sends the loader to the preference.
             engine::Files::WriteAllText("Key.json", R"({"gold": 1})");
             engine::Files::InjectFailure(engine::FileOperation::Read, "Key.json", "denied");
             engine::PreferenceStore::SetString("Key", R"({"gold": 2})");
         },
         true,
         {},
         {"@read"},
         true},
    };
    for (const PopulateFailure& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from empty storage with no injected failure left over from an earlier
        // one.
        engine::PreferenceStore::DeleteAll();
        engine::Files::Delete("Key.json");
        engine::Files::ClearInjectedFailures();
        c.arrange();
        // Cleared after arrange, so the comparisons see just the lines logged by the load itself.
        log_->Clear();
        Sample s;
        EXPECT_EQ(JsonHandle::JsonLoadAndPopulatePreferences(&s, "Key", c.filePriority),
                  c.populated);
        EXPECT_EQ(Lines(engine::LogLevel::Warning), c.warnings);
        // Works on a copy because the table is const. The "@read" marker is replaced by the full
        // message, which contains the path.
        std::vector<std::string> errors = c.errors;
        for (std::string& e : errors)
            if (e == "@read")
                e = op + "Không thể đọc từ file '" + FilePath("Key") + "'. Lỗi: denied";
        EXPECT_EQ(Lines(engine::LogLevel::Error), errors);
    }

    log_->Clear();
    Sample s;
    EXPECT_FALSE(JsonHandle::JsonLoadAndPopulatePreferences<Sample>(nullptr, "Key"));
    EXPECT_FALSE(JsonHandle::JsonLoadAndPopulatePreferences(&s, ""));
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              std::vector<std::string>{op + "objToPopulate cho khóa 'Key' là null. Không tải."});
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              std::vector<std::string>{op + "nameData không được rỗng hoặc null."});
}

TEST_F(JsonHandleTest, TruncatedOrForeignTextChangesNoField) {
    // Covers two kinds of failure: texts that do not parse, and texts that parse but are not
    // objects. Both must be refused before any field is written.
    const std::vector<std::string> texts = {
        R"({"gold": 5, "name": "x)",  // truncated
        R"({"gold": 5,)",             // truncated after a complete pair
        "[1, 2, 3]",                  // not an object
        R"("UserData")",              // a bare string
        "not json at all",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        engine::PreferenceStore::SetString("Key", text);
        log_->Clear();
        Sample s;
        const std::string before = Describe(s);
        EXPECT_FALSE(JsonHandle::JsonLoadAndPopulatePreferences(&s, "Key"));
        // In the first two texts the pair "gold": 5 is complete before the cut, yet gold stays 10.
        // The whole text has to parse before populating starts.
        EXPECT_EQ(Describe(s), before);
        engine::JsonParseResult parsed = engine::ParseJson(text);
        // The reason comes from the same parser the loader's message quotes, so the test pins the
        // text around it and not the parser's own wording. For "[1, 2, 3]" parsing succeeds, and
        // the reason names the kind of value found.
        std::string why =
            parsed.ok ? "expected a JSON object, found " + engine::JsonKindName(parsed.value)
                      : parsed.error;
        EXPECT_EQ(Lines(engine::LogLevel::Error),
                  std::vector<std::string>{
                      "JsonLoadAndPopulatePreferences: Lỗi khi phân tích JSON cho khóa 'Key' từ "
                      "PreferenceStore (khóa 'Key'). JSON: '" +
                      text + "'. Lỗi: " + why});
    }

    // Well-formed but foreign: unknown keys and wrong-typed values leave every field alone.
    engine::PreferenceStore::SetString("Key", R"({"other": 1, "gold": "many", "list": [1, "x"]})");
    Sample s;
    const std::string before = Describe(s);
    // Returns true although nothing changed: the result says the text was a readable object, not
    // that a field matched. One wrong element rejects the whole list, so it stays {1,2} and does
    // not become {1}.
    EXPECT_TRUE(JsonHandle::JsonLoadAndPopulatePreferences(&s, "Key"));
    EXPECT_EQ(Describe(s), before);
}

TEST_F(JsonHandleTest, JsonLoadBuildsANewObjectWithItsOwnTexts) {
    const std::string op = "JsonLoad<T>: ";
    EXPECT_FALSE(JsonHandle::JsonLoad<Sample>("").has_value());
    // The same missing key is asked for twice, without and with file priority, because the two
    // calls log different warnings.
    EXPECT_FALSE(JsonHandle::JsonLoad<Sample>("Key").has_value());
    EXPECT_FALSE(JsonHandle::JsonLoad<Sample>("Key", true).has_value());
    engine::Files::WriteAllText("Key.json", "");
    EXPECT_FALSE(JsonHandle::JsonLoad<Sample>("Key", true).has_value());  // read, empty: silent
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              std::vector<std::string>{op + "nameData không được rỗng hoặc null."});
    EXPECT_EQ(
        Lines(engine::LogLevel::Warning),
        (std::vector<std::string>{
            op + "Không tìm thấy dữ liệu cho khóa 'Key' trong PreferenceStore.",
            op +
                "Không tìm thấy dữ liệu cho khóa 'Key' trong PreferenceStore hoặc file ưu tiên."}));

    log_->Clear();
    // The key now exists with an empty value, which has its own warning apart from that of a
    // missing key.
    engine::PreferenceStore::SetString("Key", "");
    EXPECT_FALSE(JsonHandle::JsonLoad<Sample>("Key").has_value());
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              std::vector<std::string>{op + "Không có dữ liệu JSON cho khóa 'Key'."});

    engine::Files::WriteAllText("Key.json", R"({"gold": 3})");
    std::optional<Sample> built = JsonHandle::JsonLoad<Sample>("Key", true);
    ASSERT_TRUE(built.has_value());
    // The object is built new, so keys absent from the file have Sample's defaults: gold is 3 and
    // the rest is as declared.
    EXPECT_EQ(Describe(*built), R"({"gold":3,"name":"start","list":[1,2],"nested":{"a":1,"b":2}})");
    EXPECT_TRUE(log_->Contains("Đã tải và tạo đối tượng mới cho khóa 'Key' từ file '" +
                               FilePath("Key") + R"(': {"gold": 3})"));

    log_->Clear();
    engine::PreferenceStore::SetString("Key", "{");
    EXPECT_FALSE(JsonHandle::JsonLoad<Sample>("Key").has_value());
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              std::vector<std::string>{op +
                                       "Lỗi khi phân tích JSON cho khóa 'Key' từ PreferenceStore "
                                       "(khóa 'Key'). JSON: '{'. Lỗi: " +
                                       engine::ParseJson("{").error});
}

TEST_F(JsonHandleTest, ConversionHelpers) {
    Sample s;
    EXPECT_EQ(JsonHandle::ConvertObjectToJson<Sample>(nullptr), std::nullopt);
    EXPECT_EQ(JsonHandle::ConvertObjectToJson(&s), engine::ToJson(s, true));
    EXPECT_EQ(JsonHandle::ConvertJsonToNewObject<Sample>(""), std::nullopt);
    // Dereferences the result directly, so this line needs the conversion to succeed.
    EXPECT_EQ(JsonHandle::ConvertJsonToNewObject<Sample>(R"({"gold": 8})")->gold, 8);
    EXPECT_EQ(JsonHandle::ConvertJsonToNewObject<Sample>("{x"), std::nullopt);

    JsonHandle::PopulateFromJson(&s, R"({"name": "pop"})");
    EXPECT_EQ(s.name, "pop");
    // An empty text and a null object are ignored without an error. Of these three calls only the
    // malformed text adds an error line, as the list below shows.
    JsonHandle::PopulateFromJson(&s, "");
    JsonHandle::PopulateFromJson<Sample>(nullptr, "{}");
    JsonHandle::PopulateFromJson(&s, "{x");
    // Still the value from the valid text, so the failed calls left the object alone.
    EXPECT_EQ(s.name, "pop");
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "ConvertJsonToNewObject<T>: Lỗi khi phân tích JSON. JSON: '{x'. Lỗi: " +
                      engine::ParseJson("{x").error,
                  "PopulateFromJson: Lỗi khi phân tích JSON. JSON: '{x'. Lỗi: " +
                      engine::ParseJson("{x").error}));
}

}  // namespace
