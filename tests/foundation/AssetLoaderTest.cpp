// Loading by address with the per-key cache, and the designers' service hub with its sound list.

#include <gtest/gtest.h>

#include "foundation/framework/AssetLoaderService.h"
#include "foundation/framework/TessikOmnipotent.h"
#include "foundation/game/QuickAudio.h"
#include "platform/data/Data.h"
#include "platform/media/MediaRegistration.h"
#include "support/FoundationTest.h"

namespace {

using foundation_testing::FoundationTest;
using Tessik::AssetLoaderService;
using Tessik::AssetReference;

// Requests clips by address, moves the pending loads on by a step or by hand, and compares a
// repeated request with the earlier one by operation identity, which shows whether the cache
// answered. The load mode set on AddressedAssets decides whether a load finishes on the next step,
// fails, or waits for CompleteAll. The last test takes another path: it instantiates the
// TessikOmnipotent prefab and plays sounds through QuickAudio, checking the audio sources behind
// the hub.
class AssetLoaderTest : public FoundationTest {
  protected:
    void SetUp() override {
        FoundationTest::SetUp();
        engine::AssetStore& store = engine::AssetStore::Current();
        // The guard keeps the audio loader from being registered again on a store that already has
        // one.
        if (!store.HasLoader(typeid(engine::AudioClip)))
            engine::RegisterMediaAssets(store);
        engine::RegisterMediaTypes(engine::TypeRegistry::Current());
    }
    // The key type is spelled out as std::string; the AssetReference form of the same call is used
    // in a later test.
    static engine::AssetHandle<engine::AudioClip> Load(const std::string& address) {
        return AssetLoaderService::LoadAssetAsync<std::string, engine::AudioClip>(address);
    }
    // Matches whole lines and counts from the start of the log, so a second failure of the same
    // address is seen as 2 and not as a new 1.
    int Errors(const std::string& text) const {
        int n = 0;
        for (const std::string& line : Lines(engine::LogLevel::Error))
            n += line == text ? 1 : 0;
        return n;
    }
};

TEST_F(AssetLoaderTest, TheFirstSuccessIsCachedAndLateCallbacksStillSeeTheAsset) {
    auto first = Load("Sounds/Tap");
    EXPECT_FALSE(first.IsDone());
    Step();
    ASSERT_EQ(first.Status(), engine::AsyncOperationStatus::Succeeded);
    EXPECT_EQ(first.Result()->Length(), 0.15f);

    auto again = Load("Sounds/Tap");
    EXPECT_EQ(again.Operation(), first.Operation());  // no second load
    EXPECT_TRUE(engine::AddressedAssets::PendingAddresses().empty());
    engine::Ref<engine::AudioClip> seen;
    // The callback is attached after the load has finished and no Step() follows, so seen can be
    // filled only during this call.
    again.Completed([&](const engine::AssetHandle<engine::AudioClip>& h) { seen = h.Result(); });
    EXPECT_EQ(seen, first.Result());  // called at once, with the same asset
}

TEST_F(AssetLoaderTest, AFailureIsNotCachedSoTheNextRequestLoadsAgain) {
    auto missing = Load("Sounds/Nothing");
    Step();
    EXPECT_EQ(missing.Status(), engine::AsyncOperationStatus::Failed);
    EXPECT_EQ(Errors("Load Failed: Sounds/Nothing"), 1);
    auto retry = Load("Sounds/Nothing");
    // A different operation plus a second error line after one more step shows that the retry
    // really loaded again.
    EXPECT_NE(retry.Operation(), missing.Operation());
    Step();
    EXPECT_EQ(Errors("Load Failed: Sounds/Nothing"), 2);

    // A forced failure, then the same address loads and is cached.
    engine::AddressedAssets::SetLoadMode(engine::AddressedAssetLoadMode::Fail);
    Load("Sounds/Drag");
    Step();
    EXPECT_EQ(Errors("Load Failed: Sounds/Drag"), 1);
    // Restored before the retry, or that request would fail as well.
    engine::AddressedAssets::SetLoadMode(engine::AddressedAssetLoadMode::NextFrame);
    auto ok = Load("Sounds/Drag");
    Step();
    EXPECT_EQ(ok.Status(), engine::AsyncOperationStatus::Succeeded);
    // No step runs between these two requests, so an equal operation has to come from the cache.
    EXPECT_EQ(Load("Sounds/Drag").Operation(), ok.Operation());
}

TEST_F(AssetLoaderTest, RequestsBeforeTheFirstCompletionEachLoadAndTheFirstSuccessStays) {
    // Manual mode holds both loads open, so the second request is made while nothing is cached
    // yet.
    engine::AddressedAssets::SetLoadMode(engine::AddressedAssetLoadMode::Manual);
    const AssetReference ref("Sounds/Drop");
    auto a = AssetLoaderService::LoadAssetAsync<AssetReference, engine::AudioClip>(ref);
    auto b = AssetLoaderService::LoadAssetAsync<AssetReference, engine::AudioClip>(
        AssetReference("Sounds/Drop"));
    EXPECT_EQ(engine::AddressedAssets::PendingAddresses().size(), 2u);
    engine::AddressedAssets::CompleteAll();
    // Both loads succeeded, but the cache still answers with a: the later success of b did not
    // replace it.
    auto c = AssetLoaderService::LoadAssetAsync<AssetReference, engine::AudioClip>(ref);
    EXPECT_EQ(c.Operation(), a.Operation());
    EXPECT_NE(c.Operation(), b.Operation());
    EXPECT_TRUE(engine::AddressedAssets::PendingAddresses().empty());
}

TEST_F(AssetLoaderTest, TheDesignersHubPlaysItsSoundsByType) {
    engine::Ref<engine::Prefab> prefab =
        engine::Resources::Load<engine::Prefab>("TessikOmnipotent");
    ASSERT_TRUE(prefab);
    ASSERT_NE(engine::Instantiate(*prefab), nullptr);
    Tessik::TessikOmnipotent* hub = Tessik::TessikOmnipotent::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_TRUE(hub->audioManager() && hub->objectPoolingManager() && hub->timerManager());
    Tessik::AudioManager& audio = *hub->audioManager();
    EXPECT_EQ(audio.Sounds.size(), static_cast<size_t>(Tessik::kAudioClipTypeCount));

    QuickAudio::PlaySFX(AudioClipType::NhanVatPickUp, 1);
    // The clip name ends in _Small, which the enum value lacks, so a clip cannot be found from the
    // spelling of its type alone.
    EXPECT_EQ(audio.EffectAudio[0]->Clip()->Name(), "Sounds/NhanVatPickUp_Small");
    QuickAudio::PlayMusic(AudioClipType::BackgroundMusic);
    EXPECT_TRUE(audio.MusicAudio[0]->IsPlaying());
    EXPECT_TRUE(Lines(engine::LogLevel::Error).empty());
}

}  // namespace
