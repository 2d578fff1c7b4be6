// DataAssetManager: lookups over the character designer data, checked against bad indexes and
// missing assets.

#include <gtest/gtest.h>

#include "foundation/game/DataAssetManager.h"
#include "support/ShellTest.h"

namespace {

// Fills the asset store with small designer assets, builds a one-object scene whose
// DataAssetManager names them by address, and queries the manager through its Instance(). The
// assets are added before Build, so the addresses in the scene text can be resolved. One test asks
// for data that is there or may be absent and expects no error; the other asks beyond the lists
// and expects a neutral value with one error per call.
class DataAssetManagerTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::AssetStore& store = engine::AssetStore::Current();
        auto form = std::make_unique<CharacterFormSO>();
        // With a single form in the list, RandomForm has just one possible answer and can be
        // compared exactly.
        form->form = {CharacterForm{{CustomType::Hair, CustomType::Shirt}}};
        form->color = {engine::Color(1, 0, 0, 1), engine::Color(0, 1, 0, 1)};
        form->itemColor = {engine::Color(0, 0, 1, 1)};
        // The store takes ownership, so the local pointer must not be used after the move; the
        // same holds for the assets below.
        store.Add<CharacterFormSO>("Test/Forms", std::move(form));
        auto request = std::make_unique<CharacterRequetSO>();
        request->requestEmotionTypes.Add(CharacterRequestType::Food,
                                         {EmotionType::Request1, EmotionType::Request2});
        // Bath has an entry with an empty list, while Drink has no entry at all. Both give
        // EmotionType::None, but only the empty list is reported as an error.
        request->requestEmotionTypes.Add(CharacterRequestType::Bath, {});
        store.Add<CharacterRequetSO>("Test/Requests", std::move(request));
        auto emotions = std::make_unique<EmotionOffsetSO>();
        emotions->emotionOffset.Add(EmotionType::Emo1, EmotionOffsetInfor{{0.25f, 0}, {0, 0.5f}});
        store.Add<EmotionOffsetSO>("Test/Emotions", std::move(emotions));
        auto items = std::make_unique<HandheldItemSO>();
        items->assetReferences = {Tessik::AssetReference("Items/Cup")};
        store.Add<HandheldItemSO>("Test/Items", std::move(items));

        Build(R"({"objects": [{"name": "Data", "components": [{"type": "DataAssetManager",
            "fields": {"_characterFormSO": "Test/Forms", "_characterRequetSO": "Test/Requests",
                       "_emotionOffsetSO": "Test/Emotions", "_handheldItemSO": "Test/Items"}}]}]})");
        data_ = DataAssetManager::Instance();
        // Stops the set-up here when the scene gave no manager, as the tests use data_ without
        // checking it.
        ASSERT_NE(data_, nullptr);
    }
    DataAssetManager* data_ = nullptr;
};

TEST_F(DataAssetManagerTest, LookupsInsideTheListsAnswerTheDesignerData) {
    EXPECT_EQ(data_->GetBodyColor(1), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(data_->GetItemColor(0), engine::Color(0, 0, 1, 1));
    // Index -1 is an accepted value that gives a fully transparent colour without an error, unlike
    // the other indexes outside the list.
    EXPECT_EQ(data_->GetItemColor(-1), engine::Color(0, 0, 0, 0));
    EXPECT_EQ(data_->RandomForm(), (std::vector<CustomType>{CustomType::Hair, CustomType::Shirt}));
    EXPECT_EQ(data_->GetHandheldItemAsset(0).address, "Items/Cup");
    ASSERT_TRUE(data_->GetEmotionOffsetInfor(EmotionType::Emo1).has_value());
    EXPECT_FLOAT_EQ(data_->GetEmotionOffsetInfor(EmotionType::Emo1)->eyesOffset.x, 0.25f);
    EXPECT_FALSE(data_->GetEmotionOffsetInfor(EmotionType::Emo2).has_value());
    // The pick is random, so the loop checks that 20 draws stay within the two listed faces, not
    // how often each comes up.
    for (int i = 0; i < 20; ++i) {
        const EmotionType face = data_->GetRandomRequestEmotionType(CharacterRequestType::Food);
        EXPECT_TRUE(face == EmotionType::Request1 || face == EmotionType::Request2);
    }
    EXPECT_EQ(data_->GetRandomRequestEmotionType(CharacterRequestType::Drink), EmotionType::None);
    // Covers the quiet misses above as well: item colour -1, the unlisted Emo2 and the unlisted
    // Drink.
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);
}

TEST_F(DataAssetManagerTest, BadIndexesAndEmptyListsGiveNeutralValuesWithAnError) {
    struct Case {
        // Used twice: as the label of a failed case and as the name expected in the log right
        // after "DataAssetManager:".
        const char* what;
        std::function<bool()> neutral;
    };
    // The limits follow from SetUp: two body colours make 2 the first index past the end, and one
    // handheld item does the same for 1. Request sprites and available characters were given no
    // data, so even index 0 fails.
    const std::vector<Case> cases = {
        {"GetBodyColor", [&] { return data_->GetBodyColor(2) == engine::Color::White(); }},
        {"GetBodyColor", [&] { return data_->GetBodyColor(-3) == engine::Color::White(); }},
        {"GetItemColor", [&] { return data_->GetItemColor(5) == engine::Color::White(); }},
        {"GetHandheldItemAsset",
         [&] { return !data_->GetHandheldItemAsset(1).RuntimeKeyIsValid(); }},
        {"GetRequestSprite", [&] { return data_->GetRequestSprite(0) == nullptr; }},
        {"GetRandomRequestEmotionType",
         [&] {
             return data_->GetRandomRequestEmotionType(CharacterRequestType::Bath) ==
                    EmotionType::None;
         }},
        {"characterAvailableData", [&] { return data_->characterAvailableData().empty(); }},
    };
    for (const Case& c : cases) {
        // Cleared for each case so that the count of exactly one error belongs to the call made
        // next; neutral() makes that call, so it has to run before the log is read.
        log_->Clear();
        EXPECT_TRUE(c.neutral()) << c.what;
        EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1) << c.what;
        EXPECT_TRUE(log_->ContainsFragment(std::string("DataAssetManager:") + c.what)) << c.what;
    }
}

}  // namespace
