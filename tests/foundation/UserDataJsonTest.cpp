// The saved record's JSON shape: field names, order, defaults, enums as numbers, maps as "dicts".

#include <gtest/gtest.h>

#include "foundation/framework/JsonHandle.h"
#include "foundation/game/UserData.h"
#include "support/FoundationTest.h"

namespace {

using foundation_testing::FoundationTest;
using Tessik::Shared;

// The tests here compare whole JSON texts, so a renamed, moved or added field, a changed default
// or a different number style makes them fail.
class UserDataJsonTest : public FoundationTest {};

TEST_F(UserDataJsonTest, FreshRecordWritesEveryFieldInOrderWithItsDefault) {
    // The text also pins how numbers look: musicVolume prints as 1 while the floating-point
    // playTime prints as 0.0. lastDayLogin is a fixed moment with a +07:00 offset, so the
    // comparison holds only when the record is created under that clock and time zone.
    const std::string expected = R"({
    "musicVolume": 1,
    "soundVolume": 1,
    "gold": 10,
    "characterData": {
        "characterInfors": []
    },
    "characterAvailableChangeData": {
        "characterInfors": []
    },
    "characterAvailableUnlocked": [],
    "unlockedClothing": [],
    "characterSlotUnlocked": [],
    "unlockedMaps": [],
    "firstLogin": false,
    "lastDayLogin": "2024-05-01T10:20:30.0000000+07:00",
    "dailyQuestData": {
        "normalQuestProgress": {
            "dicts": []
        },
        "dailyQuestProgress": {
            "dicts": []
        },
        "playInMapQuestProgress": {
            "dicts": []
        }
    },
    "itemInBuilding": [],
    "mapData": {
        "dicts": []
    },
    "tutorialStep": {
        "dicts": []
    },
    "characterAnimationUnlocked": [],
    "checkPoint": [],
    "playTime": 0.0,
    "playTimeTackingStep": 0,
    "playTimeInBuilding": {
        "dicts": []
    }
})";
    // The second argument asks for the indented form; the calls without it in the next test give
    // the text on one line.
    EXPECT_EQ(engine::ToJson(UserData::Instance(), true), expected);
}

TEST_F(UserDataJsonTest, CharacterAndMapEntriesUseTheStoredShape) {
    CharacterInfor c;
    // Enum keys and enum values are stored as numbers: Shirt is 13, so this slot becomes
    // {"Key":13,"Value":12}, and Ads and Small below become 2 and 1. Renumbering an enum would
    // change the meaning of records already saved.
    c.clothingDict.Add(CustomType::Shirt, 12);
    c.unlockBy = UnlockBy::Ads;
    c.bodySize = BodySize::Small;
    EXPECT_EQ(engine::ToJson(c),
              R"({"characterID":-1,"priority":false,"userCharacter":false,"unlockBy":2,)"
              R"("bodySize":1,"bodyColorID":0,"hairColorID":-1,"leftHandObj":-1,)"
              R"("rightHandObj":-1,"clothingDict":{"dicts":[{"Key":13,"Value":12}]}})");

    MapData map;
    // The arguments follow the order of the JSON fields, from userChar to parentIndex. Distinct
    // numbers in the two vectors make a swapped axis, or position exchanged with angle, show up in
    // the text.
    map.characterInMap.emplace_back(true, 3, engine::Vector3(1, 2, 3), engine::Vector3(0, 90, 0),
                                    MainAnimType::Sit, "Idle", 2);
    EXPECT_EQ(engine::ToJson(map),
              R"({"characterInMap":[{"userChar":true,"characterID":3,)"
              R"("position":{"x":1.0,"y":2.0,"z":3.0},"angle":{"x":0.0,"y":90.0,"z":0.0},)"
              R"("animType":1,"currentAnim":"Idle","parentIndex":2}]})");

    // The default is checked apart, because the entry above sets parentIndex to 2.
    CharacterInMap empty;
    EXPECT_EQ(empty.parentIndex, -1);
}

TEST_F(UserDataJsonTest, FilledRecordRoundTripsThroughJsonHandle) {
    UserData& data = UserData::Instance();
    // The values differ from the defaults, such as 0 against 1 here and 345 against 10 for gold,
    // so a field lost on save or load would return as its default and break the text comparison.
    data.musicVolume = 0;
    data.gold = 345;
    auto own = Shared<CharacterInfor>::Make();
    own->characterID = 0;
    own->userCharacter = true;
    own->clothingDict.Add(CustomType::Hat, 4);
    own->clothingDict.Add(CustomType::Pant, 7);
    data.characterData.characterInfors.push_back(own);
    data.characterAvailableChangeData.characterInfors.push_back(Shared<CharacterInfor>::Make());
    // The repeated 5 must survive: the list is stored as it stands, and a load that dropped
    // duplicates would give a different text.
    data.characterAvailableUnlocked = {5, 5};
    data.unlockedClothing = {"Shirt12"};
    data.characterSlotUnlocked = {1};
    data.unlockedMaps = {"MapHome"};
    data.firstLogin = true;
    auto login = Shared<DailyQuestProgress>::Make();
    login->currentProgress = 1;
    data.dailyQuestData.dailyQuestProgress.Add(QuestType::Login, login);
    auto make = Shared<DailyQuestProgress>::Make();
    make->dailyProgress = 2;
    data.dailyQuestData.normalQuestProgress.Add(QuestType::MakeCharacter, make);
    auto play = Shared<DailyQuestProgress>::Make();
    play->time = 12.5f;
    data.dailyQuestData.playInMapQuestProgress.Add("MapHome", play);
    data.itemInBuilding = {170};
    auto layout = Shared<MapData>::Make();
    layout->characterInMap.emplace_back(false, 8, engine::Vector3(0.5f, 0, -1),
                                        engine::Vector3(0, 180, 0), MainAnimType::Down, "Sleep",
                                        -1);
    data.mapData.Add("MapHome", layout);
    data.tutorialStep.Add(SceneTutorial::Home, 3);
    data.characterAnimationUnlocked = {"Dance"};
    data.checkPoint = {1, 5};
    data.playTime = 61.25f;
    data.playTimeTackingStep = 2;
    data.playTimeInBuilding.Add("MapHome", 40);

    Tessik::JsonHandle::JsonSavePreferences(&data, "UserData", true);
    // The text is taken while data still refers to the current record; after SetInstance(nullptr)
    // below, that reference must not be used again.
    const std::string saved = engine::ToJson(data, true);

    UserData::SetInstance(nullptr);
    UserData& loaded = UserData::Instance();
    // This load fills an existing object, here the new default record that Instance() makes after
    // the reset. ASSERT ends the test on failure, since the checks below reach into the loaded
    // maps.
    ASSERT_TRUE(Tessik::JsonHandle::JsonLoadAndPopulatePreferences(&loaded, "UserData"));
    EXPECT_EQ(engine::ToJson(loaded, true), saved);
    ASSERT_NE(loaded.mapData.GetValueByKey("MapHome"), nullptr);
    EXPECT_EQ(loaded.mapData.GetValueByKey("MapHome")->characterInMap.at(0).currentAnim, "Sleep");
    EXPECT_EQ(loaded.dailyQuestData.playInMapQuestProgress.GetValueByKey("MapHome")->time, 12.5f);
    EXPECT_EQ(
        loaded.characterData.characterInfors.at(0)->clothingDict.GetValueByKey(CustomType::Pant),
        7);
    EXPECT_EQ(loaded.tutorialStep.GetValueByKey(SceneTutorial::Home), 3);

    // The second way to load builds a new record and returns it as an optional, leaving loaded
    // alone; both ways must give the same text.
    std::optional<UserData> built = Tessik::JsonHandle::JsonLoad<UserData>("UserData", true);
    ASSERT_TRUE(built.has_value());
    EXPECT_EQ(engine::ToJson(*built, true), saved);
}

}  // namespace
