// The clothing catalogue: text helpers of the import tools, catalogue lookups and the seeded
// random pick of available clothing.

#include <gtest/gtest.h>

#include <set>

#include "CharacterTest.h"
#include "characters/character/ClothingManager.h"
#include "characters/character/QuickAction.h"
#include "foundation/game/UserDataService.h"

namespace characters_testing {
namespace {

// The digits are joined across other characters, so "A1B2" gives 12, and a minus sign is dropped.
// A number above the int maximum gives 0, the same result as a text without digits, so callers
// cannot tell these from a real id 0.
TEST(QuickActionTest, FilterClothingIDReadsTheDigitsInOrder) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"Hair_12 (Clone)", 12},
        {"Eye3", 3},
        {"A1B2", 12},
        {"Shirt", 0},
        {"", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"2147483648", 0},
        {"99999999999999", 0},
        {"Hat_-5", 5},
    };
    for (const auto& [text, id] : cases)
        EXPECT_EQ(QuickAction::FilterClothingID(text), id) << text;
}

// Matching is case-sensitive and finds the name anywhere in the text. A lowercase "emo" wins over
// a slot name, as in "Shirt_emo", and a text that matches nothing, such as "shirt", falls back to
// Backpack.
TEST(QuickActionTest, ConvertStringToItemType) {
    const std::vector<std::pair<std::string, CustomType>> cases = {
        {"emo_Hair", CustomType::Emotion},
        {"Shirt_emo", CustomType::Emotion},
        {"Hat_3", CustomType::Hat},
        {"HairHat", CustomType::Hair},  // lower value first
        {"Dress and Shoes", CustomType::Dress},
        {"shirt", CustomType::Backpack},
        {"Emotion", CustomType::Emotion},
        {"", CustomType::Backpack},
        {"FullOutfit", CustomType::FullOutfit},
    };
    for (const auto& [text, type] : cases)
        EXPECT_EQ(QuickAction::ConvertStringToItemType(text), type) << text;
}

// Whitespace is removed before the comparison, tabs and inner spaces included, but case still
// counts. Gold is spelled "COIN" in the source text; "GOLD" is an unknown word and, like the
// others, becomes Free.
TEST(QuickActionTest, ConvertStringToUnlockBy) {
    const std::vector<std::pair<std::string, UnlockBy>> cases = {
        {"FREE", UnlockBy::Free}, {"ADS", UnlockBy::Ads},     {" A D S ", UnlockBy::Ads},
        {"COIN", UnlockBy::Gold}, {"CO\tIN", UnlockBy::Gold}, {"coin", UnlockBy::Free},
        {"GOLD", UnlockBy::Free}, {"", UnlockBy::Free},
    };
    for (const auto& [text, unlock] : cases)
        EXPECT_EQ(QuickAction::ConvertStringToUnlockBy(text), unlock) << text;
}

// Fixture with a small catalogue in which each entry's address repeats its slot and id, so a drawn
// entry can be traced back to its id.
class ClothingManagerTest : public CharacterTest {
  protected:
    void SetUp() override {
        CharacterTest::SetUp();
        auto catalogue = std::make_unique<ClothingSO>();
        ClothingSO::SlotEntries hair;
        auto entry = [](UnlockBy unlock, const std::string& address) {
            ClothingInfor info(nullptr, Tessik::AssetReference(address));
            info.unlockBy = unlock;
            return info;
        };
        // The hair ids cover the cases of the draw: 0, 1 and 6 are free, 2 and 5 are locked behind
        // gold and ads, and -3 is free but has a negative id, which keeps it out of the draw.
        hair.Add(0, entry(UnlockBy::Free, "Hair/0"));
        hair.Add(1, entry(UnlockBy::Free, "Hair/1"));
        hair.Add(2, entry(UnlockBy::Gold, "Hair/2"));
        hair.Add(5, entry(UnlockBy::Ads, "Hair/5"));
        hair.Add(-3, entry(UnlockBy::Free, "Hair/-3"));
        hair.Add(6, entry(UnlockBy::Free, "Hair/6"));
        catalogue->clothingDict.Add(CustomType::Hair, hair);
        ClothingSO::SlotEntries hats;
        hats.Add(0, entry(UnlockBy::Free, "Hat/0"));
        hats.Add(1, entry(UnlockBy::Gold, "Hat/1"));
        catalogue->clothingDict.Add(CustomType::Hat, hats);
        // Listed but empty, unlike Glasses, which has no entry in the dictionary at all; the tests
        // expect none from both.
        catalogue->clothingDict.Add(CustomType::Shoes, {});
        // The asset must be in the store under this name before the scene that refers to it is
        // built.
        engine::AssetStore::Current().Add<ClothingSO>("Test/Clothing", std::move(catalogue));
        Build(R"({"objects": [{"name": "Clothing", "components": [{"type": "ClothingManager",
            "fields": {"_clothingSO": "Test/Clothing"}}]}]})");
        manager_ = ClothingManager::Instance();
        ASSERT_NE(manager_, nullptr);
        // A fixed seed makes the draws the same on each run.
        engine::Random::InitState(7);
    }
    /// The ids of many draws (-100 for none).
    std::set<int> Draws(CustomType slot, std::optional<int> oldId) {
        // With at most three candidates in these tests, 300 draws make it practically certain that
        // each one turns up, so the set can be compared exactly.
        std::set<int> ids;
        for (int i = 0; i < 300; ++i) {
            // Without an old id the one-argument overload is called. That is not the same as
            // passing -1: the short form leaves out id 0, while -1 matches no entry and lets 0 be
            // drawn.
            std::optional<ClothingInfor> info =
                oldId ? manager_->RandomClothing(slot, *oldId) : manager_->RandomClothing(slot);
            // FilterClothingID drops the minus sign, so "Hair/-3" would read as 3. The sign is put
            // back here so that a wrongly drawn negative entry shows up as -3.
            ids.insert(
                info ? QuickAction::FilterClothingID(info->assetReference.address) *
                           (info->assetReference.address.find('-') == std::string::npos ? 1 : -1)
                     : -100);
        }
        return ids;
    }
    ClothingManager* manager_ = nullptr;
};

TEST_F(ClothingManagerTest, RandomClothingDrawsOnlyAvailableEntries) {
    EXPECT_EQ(Draws(CustomType::Hair, std::nullopt), (std::set<int>{1, 6}));  // never id 0
    EXPECT_EQ(Draws(CustomType::Hair, 6), (std::set<int>{0, 1}));             // never the old id
    EXPECT_EQ(Draws(CustomType::Hair, -1), (std::set<int>{0, 1, 6}));         // nothing worn
    // The key is the slot name followed by the id. This opens the gold entry 2, while the ads
    // entry 5 stays locked because "Hat5" belongs to another slot.
    UserDataService::UnlockClothing("Hair2");
    UserDataService::UnlockClothing("Hat5");  // another slot's key unlocks nothing here
    EXPECT_EQ(Draws(CustomType::Hair, std::nullopt), (std::set<int>{1, 2, 6}));
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 0);
}

TEST_F(ClothingManagerTest, NothingAvailableGivesNoneWithAWarning) {
    // Hat has a free id 0, which the short form leaves out, and a locked id 1, so no candidate
    // remains.
    EXPECT_EQ(Draws(CustomType::Hat, std::nullopt), (std::set<int>{-100}));
    EXPECT_TRUE(Logged(engine::LogLevel::Warning,
                       "RandomIndex: no available clothing for slot Hat other than id 0"));
    EXPECT_EQ(Draws(CustomType::Shoes, 3), (std::set<int>{-100}));
    EXPECT_EQ(Draws(CustomType::Glasses, 3), (std::set<int>{-100}));  // slot not listed
    ClothingSO::SlotEntries empty;
    // At this level the sign for no candidate is -1, which cannot be mistaken for a drawn id
    // because negative ids are not drawn.
    EXPECT_EQ(manager_->RandomIndex(CustomType::Dress, empty, 0), -1);
    UserDataService::UnlockClothing("Hat1");
    EXPECT_EQ(Draws(CustomType::Hat, std::nullopt), (std::set<int>{1}));
}

// The lookup ignores the lock: the ads entry 5 is returned although it was not unlocked. An
// unknown id in a listed slot and a slot that is not listed both give none without logging an
// error.
TEST_F(ClothingManagerTest, GetClothingInforFindsTheEntryOrNone) {
    ASSERT_TRUE(manager_->GetClothingInfor(CustomType::Hair, 5).has_value());
    EXPECT_EQ(manager_->GetClothingInfor(CustomType::Hair, 5)->assetReference.address, "Hair/5");
    EXPECT_EQ(manager_->GetClothingInfor(CustomType::Hair, 5)->unlockBy, UnlockBy::Ads);
    EXPECT_FALSE(manager_->GetClothingInfor(CustomType::Hair, 4).has_value());
    EXPECT_FALSE(manager_->GetClothingInfor(CustomType::Pant, 1).has_value());
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace characters_testing

namespace characters_testing {
namespace {

TEST(CharacterDataAssetsTest, EditorOperationsKeyTheListsByPosition) {
    CharacterAvailableSO presets;
    for (int i = 0; i < 3; ++i)
        presets.characterInfors.push_back(Tessik::Shared<CharacterInfor>::Make());
    // An id that differs from its position shows that LoadID overwrites existing ids: this 9
    // becomes 2.
    presets.characterInfors[2]->characterID = 9;
    presets.LoadID();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(presets.characterInfors[static_cast<std::size_t>(i)]->characterID, i);

    EmotionOffsetSO offsets;
    offsets.emotionOffset.Add(EmotionType::Sleep, EmotionOffsetInfor{{0.5f, 0}, {0, 0}});
    offsets.emotionOffset.Add(EmotionType::Request1, EmotionOffsetInfor{{0.25f, 0}, {0, 0}});
    ASSERT_TRUE(offsets.emotionOffset.Contains(EmotionType::Sleep));
    // Each entry keeps its place and value and gets the emotion of its position as key. Sleep at 0
    // becomes None, and Request1 at 1 becomes Emo1 with its 0.25 offset; the old keys are gone
    // afterwards.
    offsets.KeyEntriesInEmotionOrder();
    EXPECT_EQ(offsets.emotionOffset.dicts.at(0).Key, EmotionType::None);
    EXPECT_EQ(offsets.emotionOffset.dicts.at(1).Key, EmotionType::Emo1);
    EXPECT_FLOAT_EQ(offsets.emotionOffset.GetValueByKey(EmotionType::Emo1).eyesOffset.x, 0.25f);
    EXPECT_FALSE(offsets.emotionOffset.Contains(EmotionType::Sleep));
}

}  // namespace
}  // namespace characters_testing
