/*
 * Tests that enum values are written as numbers and can be read back from either a number or a
 * name. The same Mood values go through record JSON, a scene file, the free name functions, the
 * type registry and Format. The tests also fix how an unknown name is treated: a record logs it
 * and keeps the old value, while a scene load reports it as an error.
 */
#include <gtest/gtest.h>

#include "DataTest.h"

namespace engine::testing {
namespace {

using EnumNamesTest = DataTest;

TEST_F(EnumNamesTest, AnEnumIsWrittenAsItsNumberAndReadByNameOrNumber) {
    Profile profile;
    profile.mood = Mood::Angry;
    profile.moods = {Mood::Happy, Mood::Calm};
    Json written = ToJsonValue(profile);
    // Mood's numbers have gaps: Calm is 0, Happy 2 and Angry 5. The stored number is the enum
    // value, not a position in the name table.
    EXPECT_EQ(written["mood"], 5);
    EXPECT_EQ(written["moods"], Json::parse("[2, 0]"));

    Profile byNumber;
    ASSERT_TRUE(FromJsonOverwrite(DumpJson(written), byNumber));
    EXPECT_EQ(byNumber.mood, Mood::Angry);
    EXPECT_EQ(byNumber.moods, profile.moods);

    Profile byName;
    // Names and numbers may be mixed in one list: "Happy" and 0 read as Happy and Calm.
    ASSERT_TRUE(FromJsonOverwrite(R"({"mood": "Angry", "moods": ["Happy", 0]})", byName));
    EXPECT_EQ(byName.mood, Mood::Angry);
    EXPECT_EQ(byName.moods, profile.moods);
    EXPECT_EQ(log_->Count(LogLevel::Warning), 0);
}

TEST_F(EnumNamesTest, AnUnknownStoredNameIsRefusedNamingTheEnumAndTheText) {
    Profile profile;
    profile.mood = Mood::Happy;
    // The call still returns true, since a refused value costs only its own field. Names are
    // case-sensitive, so "happy" is refused although "Happy" exists, and the valid "Calm" before
    // it is not stored either.
    ASSERT_TRUE(FromJsonOverwrite(R"({"mood": "Sleepy", "moods": ["Calm", "happy"]})", profile));
    EXPECT_EQ(profile.mood, Mood::Happy);
    EXPECT_TRUE(profile.moods.empty());  // a list with a bad element is kept whole
    EXPECT_TRUE(log_->Contains(
        "FromJsonOverwrite: field 'mood': unknown name 'Sleepy' for enum Mood; value ignored"));
    EXPECT_TRUE(log_->Contains(
        "FromJsonOverwrite: field 'moods[1]': unknown name 'happy' for enum Mood; value ignored"));

    Scene& scene = engine_->CreateScene("Loaded");
    SceneBuildResult result = SceneFile::LoadTextInto(
        scene,
        R"({"objects": [{"name": "A", "components": [{"type": "Door", "fields": {"mood": "Sleepy"}}]}]})",
        "scenes/Test.json");
    EXPECT_EQ(result.errors, std::vector<std::string>{
                                 "scenes/Test.json: object 'A', component Door, field 'mood': "
                                 "unknown name 'Sleepy' for enum Mood"});
}

TEST_F(EnumNamesTest, NameFunctionsTheRegistryAndFormatsReadTheOneTable) {
    EXPECT_EQ(EnumNameOf(Mood::Happy), std::optional<std::string_view>("Happy"));
    // 3 lies in the gap between Happy and Angry. EnumNameOf gives nothing for it, while EnumText
    // falls back to the number as text.
    EXPECT_EQ(EnumNameOf(static_cast<Mood>(3)), std::nullopt);
    EXPECT_EQ(EnumFromName<Mood>("Angry"), Mood::Angry);
    EXPECT_EQ(EnumFromName<Mood>("angry"), std::nullopt);
    EXPECT_EQ(EnumText(Mood::Calm), "Calm");
    EXPECT_EQ(EnumText(static_cast<Mood>(3)), "3");

    const TypeRegistry& registry = TypeRegistry::Current();
    for (const EnumName<Mood>& entry : EnumNameTable<Mood>()) {
        // Starts at -1 so that a lookup which leaves it untouched cannot pass for Calm, whose
        // value is 0.
        std::int64_t value = -1;
        std::string name;
        EXPECT_TRUE(registry.EnumValue(typeid(Mood), entry.name, value));
        EXPECT_EQ(value, static_cast<std::int64_t>(entry.value));
        EXPECT_TRUE(registry.EnumName(typeid(Mood), value, name));
        EXPECT_EQ(name, entry.name);
        EXPECT_EQ(Format("{0}", entry.value), entry.name);
    }
}

}  // namespace
}  // namespace engine::testing
