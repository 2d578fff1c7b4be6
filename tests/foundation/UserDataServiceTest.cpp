// UserDataService: gold, clothing, characters, quests and maps on the in-memory record.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/game/Draft.h"
#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "foundation/game/events/DailyQuestEvent.h"
#include "platform/events/EventBus.h"
#include "support/FoundationTest.h"

namespace {

using foundation_testing::FoundationTest;
using S = UserDataService;

// These texts must match the service's warnings to the letter, because the gold cases compare the
// complete list of warnings.
const std::string kNoCounter = "UserDataService: no UIManager; gold counter not updated";
const std::string kNoClaimPanel = "UserDataService: no UIManager; WatchAdClaimGold not shown";

// Records the type of each DailyQuestEvent raised during a test, so that a test can check both
// which events came and how many.
class UserDataServiceTest : public FoundationTest {
  protected:
    void SetUp() override {
        FoundationTest::SetUp();
        // The handler writes to events_ of this fixture, so the token is kept as a member beside
        // it instead of being a local of SetUp.
        token_ = engine::EventBus<DailyQuestEvent>::Subscribe(
            this, [this](const DailyQuestEvent& e) { events_.push_back(e.EventType); });
    }
    // Adds the slots in the order given, so a test can write its outfit in one expression.
    S::ClothingMap Clothing(std::vector<std::pair<CustomType, int>> slots) {
        S::ClothingMap map;
        for (auto [slot, id] : slots)
            map.Add(slot, id);
        return map;
    }
    engine::SubscriptionToken token_;
    std::vector<DailyQuestEventType> events_;
};

// One row of the gold table. act receives the callback to pass on; operations that take none
// ignore it, and their callbackCalled is false.
struct GoldCase {
    const char* name;
    int gold;
    std::function<void(const std::function<void()>&)> act;
    int goldAfter;
    bool callbackCalled;
    std::vector<std::string> warnings;  // without a UIManager in the scene
    bool unlocked;                      // "Shirt12" stored afterwards
};

TEST_F(UserDataServiceTest, GoldOperations) {
    // Paying needs gold of at least the price. With 10 against 15 the gold stays 10, the callback
    // is not run and no key is stored; with 15 against 15 the gold becomes 0 and the callback
    // runs. Only the Try calls check: SpentGold(15) on 10 leaves -5. In the last row called stays
    // false although the purchase succeeds, because no callback was handed over.
    const std::vector<GoldCase> cases = {
        {"add", 10, [](auto&) { S::AddGold(5); }, 15, false, {kNoCounter}, false},
        {"add takes negative amounts",
         10,
         [](auto&) { S::AddGold(-3); },
         7,
         false,
         {kNoCounter},
         false},
        {"spend without a check goes below zero",
         10,
         [](auto&) { S::SpentGold(15); },
         -5,
         false,
         {kNoCounter},
         false},
        {"try spend when short opens the claim panel",
         10,
         [](auto& cb) { S::TrySpentGold(15, cb); },
         10,
         false,
         {kNoClaimPanel},
         false},
        {"try spend exactly the gold",
         15,
         [](auto& cb) { S::TrySpentGold(15, cb); },
         0,
         true,
         {kNoCounter},
         false},
        {"try unlock when short",
         10,
         [](auto& cb) { S::TryUnlockClothing(15, "Shirt12", cb); },
         10,
         false,
         {kNoClaimPanel},
         false},
        {"try unlock pays and stores the key",
         20,
         [](auto& cb) { S::TryUnlockClothing(15, "Shirt12", cb); },
         5,
         true,
         {kNoCounter},
         true},
        {"try unlock without a callback",
         20,
         [](auto&) { S::TryUnlockClothing(15, "Shirt12"); },
         5,
         false,
         {kNoCounter},
         true},
    };
    for (const GoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The record and the log are shared by the whole loop, so both start anew for each row;
        // otherwise gold, a stored "Shirt12" or old warnings would leak into the next one.
        UserData::SetInstance(nullptr);
        UserData::Instance().gold = c.gold;
        log_->Clear();
        bool called = false;
        c.act([&called] { called = true; });
        EXPECT_EQ(S::GetGold(), c.goldAfter);
        EXPECT_EQ(called, c.callbackCalled);
        // Comparing the lists, not searching them, also catches an extra warning, such as a
        // counter update after a refused payment.
        EXPECT_EQ(Lines(engine::LogLevel::Warning), c.warnings);
        EXPECT_EQ(S::CheckClothingUnlocked("Shirt12"), c.unlocked);
    }
}

TEST_F(UserDataServiceTest, GoldChangesReachTheUIManagerWhenThereIsOne) {
    // With a UIManager in the scene, neither the counter update nor the claim panel may log its
    // warning. The gold runs from 10 to 15, stays there when 100 is asked, then drops to 0.
    Make("UI")->AddComponent<UIManager>();
    S::AddGold(5);
    S::TrySpentGold(100, [] { FAIL() << "callback on short gold"; });
    // An empty callback is allowed: the payment goes through and there is nothing to call.
    S::TrySpentGold(15, {});
    EXPECT_EQ(S::GetGold(), 0);
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 0);
}

TEST_F(UserDataServiceTest, ClothingKeysAndUnlockLists) {
    // The key is the slot's enum name followed directly by the item id, so 12 in the Shirt slot
    // gives "Shirt12". Renaming an enumerator would orphan keys that are already stored.
    EXPECT_EQ(ClothingUnlockKey(CustomType::Shirt, 12), "Shirt12");
    EXPECT_EQ(ClothingUnlockKey(CustomType::BodySize, 0), "BodySize0");
    S::UnlockClothing("Shirt12");
    S::UnlockClothing("Shirt12");
    EXPECT_TRUE(S::CheckClothingUnlocked("Shirt12"));
    // "Shirt1" is the beginning of the stored "Shirt12", so this fails if the lookup matches
    // prefixes instead of whole keys.
    EXPECT_FALSE(S::CheckClothingUnlocked("Shirt1"));
    // Unlocking does not look for an existing key, so two calls leave two equal entries; callers
    // that count this list would count both.
    EXPECT_EQ(UserData::Instance().unlockedClothing,
              (std::vector<std::string>{"Shirt12", "Shirt12"}));

    // One row for each unlock list that follows the same pattern: absent at first, found after
    // unlocking, and stored once per call. size reads the record directly, since the service's
    // check cannot show duplicates.
    struct ListCase {
        const char* name;
        std::function<void()> unlock;
        std::function<bool()> check;
        std::function<std::size_t()> size;
    };
    // The size functions hold this reference, so the record must not be replaced while the table
    // is in use.
    UserData& d = UserData::Instance();
    const std::vector<ListCase> lists = {
        {"presets", [] { S::UnlockCharacterAvailable(4); },
         [] { return S::CharacterAvailableUnlocked(4); },
         [&d] { return d.characterAvailableUnlocked.size(); }},
        {"slots", [] { S::UnlockCharacterSlot(2); },
         [] { return S::CheckCharacterSlotUnlocked(2); },
         [&d] { return d.characterSlotUnlocked.size(); }},
        {"items", [] { S::UnlockItemInBuilding(170); },
         [] { return S::ItemInBuildingUnlocked(170); }, [&d] { return d.itemInBuilding.size(); }},
        {"animations", [] { S::UnlockCharacterAnimation("Dance"); },
         [] { return S::CharacterAnimationUnlocked("Dance"); },
         [&d] { return d.characterAnimationUnlocked.size(); }},
        {"checkpoints", [] { S::SaveCheckPoint(5); }, [] { return S::CheckPointed(5); },
         [&d] { return d.checkPoint.size(); }},
    };
    for (const ListCase& c : lists) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.check());
        c.unlock();
        c.unlock();
        EXPECT_TRUE(c.check());
        EXPECT_EQ(c.size(), 2u);  // appends even when present
    }
}

TEST_F(UserDataServiceTest, SaveCharacterGrowsTheListAndAdvancesTheQuestOnce) {
    // Saving at index 3 of an empty list first fills 0 to 2 with default characters, then writes
    // the fourth. The right hand is left out of the call, and its default means no change.
    S::SaveCharacterData(3, Clothing({{CustomType::Hat, 4}, {CustomType::Shirt, 12}}),
                         BodySize::Big, 0, 2, 55);
    // This is the stored list itself, so the saves further down show through it without another
    // lookup.
    auto& list = S::UserCharacter();
    // ASSERT guards the indexing below: with a shorter list, list[3] would read past the end.
    ASSERT_EQ(list.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(engine::ToJson(*list[i]), engine::ToJson(CharacterInfor())) << i;
    }
    EXPECT_EQ(list[3]->characterID, 3);
    EXPECT_TRUE(list[3]->userCharacter);
    EXPECT_EQ(list[3]->hairColorID, 2);
    EXPECT_EQ(list[3]->leftHandObj, 55);
    EXPECT_EQ(list[3]->rightHandObj, -1);  // -2: kept
    EXPECT_EQ(list[3]->clothingDict.GetValueByKey(CustomType::Shirt), 12);
    // The three fillers are not counted; only the entry saved as a user character is.
    EXPECT_EQ(S::UserCharacterCount(), 1);
    EXPECT_EQ(S::GetDailyQuestProgress(QuestType::MakeCharacter)->currentProgress, 1);
    // One save raises exactly one UpdateUI, although it also creates three fillers.
    EXPECT_EQ(events_, std::vector<DailyQuestEventType>{DailyQuestEventType::UpdateUI});
    // The second line pairs a count of 1 with a quest value of 0: it is logged before the quest
    // moves to 1, so the order of these steps is part of what is checked.
    EXPECT_EQ(Lines(engine::LogLevel::Info),
              (std::vector<std::string>{"Save user character: index-3, data-2",
                                        "user char: 1 - Character Quest: 0", "Update quest"}));

    // A Small body without clothing counts; -1 clears a hand; the slot map is a copy.
    S::ClothingMap none;
    // Index 0 already exists as a filler, so the list keeps its four entries. The count goes from
    // 1 to 2, and the quest follows to 2.
    S::SaveCharacterData(0, none, BodySize::Small, 0, -1, -1, -1);
    EXPECT_EQ(S::UserCharacterCount(), 2);
    // A Big body with an empty slot map falls out of the count, which goes from 2 back to 1.
    // Passing -2 for both hands leaves the stored 55 in place, where -1 would clear it. The quest
    // keeps the 2 it had reached.
    S::SaveCharacterData(3, none, BodySize::Big, 0, 0, -2, -2);  // the editor's delete
    EXPECT_EQ(list[3]->leftHandObj, 55);
    EXPECT_TRUE(list[3]->clothingDict.dicts.empty());
    EXPECT_EQ(S::UserCharacterCount(), 1);
    EXPECT_EQ(S::GetDailyQuestProgress(QuestType::MakeCharacter)->currentProgress, 2);
    EXPECT_EQ(events_.size(), 2u);  // the delete does not lower the quest or raise

    none.Add(CustomType::Pant, 1);
    EXPECT_TRUE(list[3]->clothingDict.dicts.empty());
}

TEST_F(UserDataServiceTest, CharacterLookupsAndPresetChanges) {
    // Lookups outside the list, below zero or past the end, give null instead of failing, so
    // callers must test the result.
    EXPECT_EQ(S::GetChar(0), nullptr);
    EXPECT_EQ(S::GetCharacterData(1), nullptr);
    EXPECT_EQ(S::GetChar(-1), nullptr);
    // A negative index is ignored on saving too: nothing is added, not even fillers.
    S::SaveCharacterData(-1, S::ClothingMap(), BodySize::Big, 0, 0);
    EXPECT_TRUE(S::UserCharacter().empty());

    S::SaveCharacterData(1, Clothing({{CustomType::Hair, 3}}), BodySize::Big, 2, 1);
    ASSERT_NE(S::GetCharacterData(1), nullptr);
    EXPECT_TRUE(log_->Contains("2-1"));
    EXPECT_EQ(S::GetCharacterData(1)->GetValueByKey(CustomType::Hair), 3);
    S::GetChar(1)->bodyColorID = 9;  // the stored object itself
    EXPECT_EQ(UserData::Instance().characterData.characterInfors[1]->bodyColorID, 9);

    // The save above logged and raised an event, so both records are emptied before checking that
    // the preset save does neither.
    log_->Clear();
    events_.clear();
    // Presets live in a list of their own. Saving one grows that list to index 2 in the same way,
    // but leaves userCharacter false and does not touch the character quest.
    S::SaveCharacterAvailableChangeData(2, Clothing({{CustomType::Dress, 6}}), BodySize::Small, 1,
                                        4, 8);
    auto preset = S::GetCharacterAvailableChangeData(2);
    ASSERT_NE(preset, nullptr);
    EXPECT_FALSE(preset->userCharacter);
    EXPECT_EQ(preset->characterID, 2);
    EXPECT_EQ(preset->leftHandObj, 8);
    EXPECT_EQ(S::GetCharacterAvailableChangeData(3), nullptr);
    EXPECT_TRUE(events_.empty());
    EXPECT_TRUE(log_->Texts().empty());
}

// One row of the quest table. map stays empty except for quests kept per building, where it is the
// key of the record.
struct QuestCase {
    const char* name;
    std::function<void()> act;
    QuestType type;
    std::string map;
    int dailyProgress;
    int currentProgress;
    float time;
    const char* storedIn;  // which map holds the record
};

TEST_F(UserDataServiceTest, QuestProgressOperations) {
    // UpdateQuestProgress works in two ways: with a number it sets the progress, without one it
    // adds 1, for a building too when its name is given.
    const std::vector<QuestCase> cases = {
        {"set progress", [] { S::UpdateQuestProgress(QuestType::Online, 5); }, QuestType::Online,
         "", 0, 5, 0, "daily"},
        {"add one twice",
         [] {
             // The first call creates the record at 1 and the second raises it to 2; setting
             // instead of adding would leave 1.
             S::UpdateQuestProgress(QuestType::FeedCharacter);
             S::UpdateQuestProgress(QuestType::FeedCharacter);
         },
         QuestType::FeedCharacter, "", 0, 2, 0, "daily"},
        {"per building", [] { S::UpdateQuestProgress(QuestType::PlayInMap, "MapHome"); },
         QuestType::PlayInMap, "MapHome", 0, 1, 0, "map"},
        {"make character is a normal quest",
         [] { S::UpdateQuestProgress(QuestType::MakeCharacter, 3); }, QuestType::MakeCharacter, "",
         0, 3, 0, "normal"},
        {"time in whole minutes",
         [] {
             // UpdateDailyQuestTime adds seconds: 100 + 19.9 = 119.9. Progress is then the number
             // of full minutes, and since 119.9 / 60 is just under 2, it is 1; rounding would give
             // 2.
             S::UpdateDailyQuestTime(QuestType::Online, 100.0f);
             S::UpdateDailyQuestTime(QuestType::Online, 19.9f);
             S::UpdateQuestProgressByTime(QuestType::Online);
         },
         QuestType::Online, "", 0, 1, 119.9f, "daily"},
        {"set time",
         [] {
             // SetDailyQuestTime replaces the time instead of adding to it. 300 seconds make 5
             // minutes, stored under "Town".
             S::SetDailyQuestTime(QuestType::PlayInMap, 300, "Town");
             S::UpdateQuestProgressByTime(QuestType::PlayInMap, "Town");
         },
         QuestType::PlayInMap, "Town", 0, 5, 300, "map"},
        {"stage claimed", [] { S::UpdateDailyProgress(QuestType::StyleHair, ""); },
         QuestType::StyleHair, "", 1, 0, 0, "daily"},
    };
    for (const QuestCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs an empty record, since the map sizes checked below must come from this
        // row alone.
        UserData::SetInstance(nullptr);
        c.act();
        auto p = S::GetDailyQuestProgress(c.type, c.map);
        EXPECT_EQ(p->dailyProgress, c.dailyProgress);
        EXPECT_EQ(p->currentProgress, c.currentProgress);
        EXPECT_FLOAT_EQ(p->time, c.time);
        DailyQuestData& q = UserData::Instance().dailyQuestData;
        const std::string where = std::string(c.storedIn);
        // Exactly one of the three maps may hold an entry. A quest written to the wrong map could
        // still be read back correctly by the getter, so the maps are examined directly.
        EXPECT_EQ(q.dailyQuestProgress.dicts.size(), where == "daily" ? 1u : 0u);
        EXPECT_EQ(q.normalQuestProgress.dicts.size(), where == "normal" ? 1u : 0u);
        EXPECT_EQ(q.playInMapQuestProgress.dicts.size(), where == "map" ? 1u : 0u);
    }

    // The last row left an entry in the daily map, so the record is replaced before checking that
    // reading a quest stores nothing.
    UserData::SetInstance(nullptr);
    auto untouched = S::GetDailyQuestProgress(QuestType::CureCharacter);
    ASSERT_NE(untouched, nullptr);
    EXPECT_EQ(untouched->currentProgress, 0);
    untouched->currentProgress = 9;  // a fresh record: not stored
    EXPECT_TRUE(UserData::Instance().dailyQuestData.dailyQuestProgress.dicts.empty());
    EXPECT_EQ(S::GetDailyQuestProgress(QuestType::CureCharacter)->currentProgress, 0);
}

TEST_F(UserDataServiceTest, MapsTutorialAndPlayTime) {
    // Unlike the other unlock lists, the map list takes a name once: the second call changes
    // nothing.
    S::SaveMapData("MapHome");
    S::SaveMapData("MapHome");
    EXPECT_TRUE(S::CheckMapUnlocked("MapHome"));
    EXPECT_EQ(UserData::Instance().unlockedMaps, std::vector<std::string>{"MapHome"});
    S::SaveMapData("Hospital");
    // Logs the unlocked maps in the order they were added, one line each.
    S::test();
    EXPECT_EQ(Lines(engine::LogLevel::Info), (std::vector<std::string>{"MapHome", "Hospital"}));

    // Unlocking a map and storing its layout are separate: MapHome is unlocked here but has no
    // layout until SetMapData.
    EXPECT_EQ(S::GetMapData("MapHome"), nullptr);
    auto first = Tessik::Shared<MapData>::Make();
    S::SetMapData("MapHome", first);
    EXPECT_EQ(S::GetMapData("MapHome"), first);
    auto second = Tessik::Shared<MapData>::Make();
    second->characterInMap.emplace_back(true, 1, engine::Vector3(), engine::Vector3(),
                                        MainAnimType::Stand, "Idle", -1);
    // A second layout under the same name replaces the first, so the map still has one entry.
    S::SetMapData("MapHome", second);
    EXPECT_EQ(S::GetMapData("MapHome"), second);
    EXPECT_EQ(UserData::Instance().mapData.dicts.size(), 1u);
    S::GetMapData("MapHome")->characterInMap.clear();  // the stored object itself
    EXPECT_TRUE(UserData::Instance().mapData.dicts[0].Value->characterInMap.empty());

    // A scene with no stored step reads as 0, so callers cannot tell it from a stored 0.
    EXPECT_EQ(S::GetCurrentTutorialStep(SceneTutorial::Home), 0);
    S::SetTutorialStep(SceneTutorial::Home, 2);
    S::SetTutorialStep(SceneTutorial::Home, 3);
    S::SetTutorialStep(SceneTutorial::MainScene, 1);
    EXPECT_EQ(S::GetCurrentTutorialStep(SceneTutorial::Home), 3);
    // Entries keep the order in which their keys were first added: Home (1) stays ahead of
    // MainScene (0), and setting Home again changes its value in place.
    EXPECT_EQ(engine::ToJson(UserData::Instance().tutorialStep),
              R"({"dicts":[{"Key":1,"Value":3},{"Key":0,"Value":1}]})");

    EXPECT_EQ(S::GetPlayTimeInBuilding("MapHome"), 0);
    S::UpdatePlayTimeInBuilding("MapHome", 20);
    // Time in a building accumulates, 20 + 15 = 35, in one entry, while a building never visited
    // reads as 0.
    S::UpdatePlayTimeInBuilding("MapHome", 15);
    EXPECT_EQ(S::GetPlayTimeInBuilding("MapHome"), 35);
    EXPECT_EQ(UserData::Instance().playTimeInBuilding.dicts.size(), 1u);

    // AdditionPlayTime adds, 30 + 12.5 = 42.5, whereas SetPlayTime below discards the sum and
    // stores 1.
    S::AdditionPlayTime(30);
    S::AdditionPlayTime(12.5f);
    EXPECT_FLOAT_EQ(S::GetPlayTime(), 42.5f);
    S::SetPlayTime(1);
    EXPECT_FLOAT_EQ(S::GetPlayTime(), 1);
    S::NextPlayTimeTrackingStep();
    EXPECT_EQ(S::PlayTimeTrackingStep(), 1);

    // Zero differs from the default volume of 1, so these checks fail if the setters do nothing.
    S::SetMusicVolume(0);
    S::SetSoundVolume(0);
    EXPECT_EQ(S::GetMusicVolume(), 0);
    EXPECT_EQ(S::GetSoundVolume(), 0);
}

TEST_F(UserDataServiceTest, QuestTitles) {
    struct Case {
        QuestType type;
        int target;
        const char* map;
        const char* title;
    };
    // The wording depends on the target: 1 takes the singular, as in "Online 1 Min", while 5 and
    // also 0 take the plural. PlayInMap alone puts the map name in its title. The value 42 is no
    // known quest type and must give an empty title.
    const Case cases[] = {
        {QuestType::Login, 1, "", "Login Game"},
        {QuestType::Online, 1, "", "Online 1 Min"},
        {QuestType::Online, 5, "", "Online 5 Mins"},
        {QuestType::MakeCharacter, 1, "", "Make 1 Character"},
        {QuestType::PlayInMap, 10, "MapHome", "Play In MapHome 10 Mins"},
        {QuestType::FeedCharacter, 1, "", "Feed Character 1 Time"},
        {QuestType::GiveCharacterADrink, 2, "", "Give Character A Drink 2 Times"},
        {QuestType::CureCharacter, 3, "", "Cure Character 3  Times"},
        {QuestType::StyleHair, 0, "", "Style Hair For 0 Characters"},
        {static_cast<QuestType>(42), 1, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Draft::QuestTile(c.type, c.target, c.map), c.title);
}

}  // namespace
