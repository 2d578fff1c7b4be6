/*
 * Tests loading JSON assets in two ways: directly through Resources and asynchronously through
 * AddressedAssets. The fixture writes small quest files, two good and two damaged, and registers
 * their type so that both routes can build it. Asynchronous loads return a handle that fires
 * callbacks when it completes, and Step() advances the frames that complete them in the default
 * mode. The later tests switch the load mode to control when, or whether, a load finishes.
 */
#include <gtest/gtest.h>

#include "DataTest.h"

namespace engine::testing {
namespace {

class QuestData : public Asset {
  public:
    int reward = 0;
    Mood mood = Mood::Calm;
    std::vector<Item> steps;
    Ref<QuestData> next;
    // Ties JSON keys to members, so these strings must match the files, and they reappear in load
    // errors such as "field 'reward'". The enum is read from its name and the reference from the
    // path of another asset.
    template <class V>
    void VisitFields(V& v) {
        v("reward", reward);
        v("mood", mood);
        v("steps", steps);
        v("next", next);
    }
};

class AssetsTest : public DataTest {
  protected:
    void SetUp() override {
        // The base set-up runs first, before the current store is asked for and files are written.
        // One test calls this method a second time, so it has to work again after TearDown().
        DataTest::SetUp();
        AssetStore::Current().RegisterDataAsset<QuestData>();
        WriteAsset(
            "resources/Quests/Daily.json",
            R"({"reward": 50, "mood": "Happy", "steps": [{"id": 1}], "next": "Quests/Weekly"})");
        WriteAsset("resources/Quests/Weekly.json", R"({"reward": 300})");
        WriteAsset("resources/Quests/Broken.json", R"({"reward": "lots"})");
        // The text stops after 11 characters, which is why the expected parse error points at
        // column 12.
        WriteAsset("resources/Quests/Truncated.json", R"({"reward": )");
    }
};

TEST_F(AssetsTest, ResourcesLoadByNameOnceWithAssetReferences) {
    Ref<QuestData> daily = Resources::Load<QuestData>("Quests/Daily");
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->Name(), "Quests/Daily");
    EXPECT_EQ(daily->reward, 50);
    EXPECT_EQ(daily->mood, Mood::Happy);
    ASSERT_EQ(daily->steps.size(), 1u);
    ASSERT_TRUE(daily->next);
    EXPECT_EQ(daily->next->reward, 300);
    EXPECT_EQ(Resources::Load<QuestData>("Quests/Daily"), daily);
    // Weekly was already loaded through Daily's reference, and asking for it by name has to give
    // that same asset, not a second copy.
    EXPECT_EQ(Resources::Load<QuestData>("Quests/Weekly"), daily->next);
}

TEST_F(AssetsTest, MissingAndBrokenAssetsGiveNone) {
    EXPECT_FALSE(Resources::Load<QuestData>("Quests/Nope"));
    // Checked before the damaged files are loaded, as those do write to the log.
    EXPECT_TRUE(log_->Texts().empty());  // simply absent: no log
    EXPECT_FALSE(Resources::Load<QuestData>("Quests/Broken"));
    EXPECT_FALSE(Resources::Load<QuestData>("Quests/Truncated"));
    // The file exists and is valid, but nothing was registered to load a Lamp, so the type alone
    // makes this fail.
    EXPECT_FALSE(Resources::Load<Lamp>("Quests/Daily").Get());
    EXPECT_EQ(log_->Texts(),
              (std::vector<std::string>{
                  "Resources.Load: resources/Quests/Broken.json: field 'reward': expected int, "
                  "found string",
                  "Resources.Load: " +
                      (assets_->Path() / "resources/Quests/Truncated.json").generic_string() +
                      ": parse error at line 1, column 12: syntax error while parsing value - "
                      "unexpected end of input; expected '[', '{', or a literal",
                  "Resources.Load: no loader is registered for assets of type Lamp"}));
}

TEST_F(AssetsTest, AddressedAssetLoadCompletesOnALaterFrameWithCallbacks) {
    std::vector<std::string> calls;
    AssetHandle<QuestData> h = AddressedAssets::LoadAssetAsync<QuestData>("Quests/Weekly");
    // Registered while the load is pending, so it runs during Step(). The one added after
    // completion runs at once, within the call to Completed().
    h.Completed([&](const AssetHandle<QuestData>& r) {
        calls.push_back("first " + std::to_string(r.Result()->reward));
    });
    EXPECT_FALSE(h.IsDone());
    EXPECT_EQ(h.Status(), AsyncOperationStatus::None);
    Step();
    EXPECT_TRUE(h.IsDone());
    EXPECT_EQ(h.Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(calls, std::vector<std::string>{"first 300"});
    h.Completed([&](const AssetHandle<QuestData>&) { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");

    // A load asked for inside a frame completes on the next frame, not in the same one.
    class Asker : public Component {
      public:
        AssetHandle<QuestData> handle;
        int askedFrame = -1;
        int doneFrame = -1;
        void OnFrame() override {
            // Asks only once, with -1 meaning not yet asked, so the later frames of Step(3) cannot
            // overwrite the recorded numbers.
            if (askedFrame >= 0)
                return;
            askedFrame = Time::FrameCount();
            handle = AddressedAssets::LoadAssetAsync<QuestData>("Quests/Daily");
            handle.Completed(
                [this](const AssetHandle<QuestData>&) { doneFrame = Time::FrameCount(); });
        }
    };
    auto* asker = Make("Asker")->AddComponent<Asker>();
    Step(3);
    EXPECT_EQ(asker->doneFrame, asker->askedFrame + 1);
}

// A completion callback does not keep its load alive: a load still pending when its engine ends
// is freed with the engine's loader, and one that answered is freed once nobody holds its handle.
TEST_F(AssetsTest, ACompletionCallbackDoesNotKeepItsLoadAlive) {
    AddressedAssets::SetLoadMode(AddressedAssetLoadMode::Manual);
    int reward = 0;
    // Weak pointers watch the operations without keeping them alive.
    std::weak_ptr<AsyncOperation> answered, pending;
    {
        // The handles live only in this block, so afterwards nothing in the test holds either
        // operation.
        auto a = AddressedAssets::LoadAssetAsync<QuestData>("Quests/Weekly");
        a.Completed([&](const AssetHandle<QuestData>& r) { reward = r.Result()->reward; });
        answered = a.Operation();
        auto b = AddressedAssets::LoadAssetAsync<QuestData>("Quests/Daily");
        b.Completed([](const AssetHandle<QuestData>&) {});
        pending = b.Operation();
    }
    EXPECT_TRUE(AddressedAssets::Complete("Quests/Weekly"));
    EXPECT_EQ(reward, 300);
    EXPECT_TRUE(answered.expired());
    EXPECT_FALSE(pending.expired());  // the loader still waits on it
    // Ends the engine by hand to see the pending load released. SetUp() then builds a new one,
    // because the test framework will call TearDown() once more after the test.
    TearDown();
    EXPECT_TRUE(pending.expired());
    SetUp();
}

TEST_F(AssetsTest, TestLoaderModes) {
    AddressedAssets::SetLoadMode(AddressedAssetLoadMode::Immediate);
    auto now = AddressedAssets::LoadAssetAsync<QuestData>("Quests/Daily");
    EXPECT_TRUE(now.IsDone());
    EXPECT_EQ(now.Result()->reward, 50);

    AddressedAssets::SetLoadMode(AddressedAssetLoadMode::Manual);
    std::vector<std::string> order;
    auto a = AddressedAssets::LoadAssetAsync<QuestData>("Quests/Daily");
    auto b = AddressedAssets::LoadAssetAsync<QuestData>("Quests/Weekly");
    a.Completed([&](const AssetHandle<QuestData>&) { order.push_back("a"); });
    b.Completed([&](const AssetHandle<QuestData>&) { order.push_back("b"); });
    // In manual mode frames complete nothing, however many pass. The pending list keeps the order
    // of the requests, while callbacks follow the order of the Complete() calls.
    Step(5);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(AddressedAssets::PendingAddresses(),
              (std::vector<std::string>{"Quests/Daily", "Quests/Weekly"}));
    EXPECT_TRUE(AddressedAssets::Complete("Quests/Weekly"));
    EXPECT_TRUE(AddressedAssets::Complete("Quests/Daily"));
    // Nothing is pending at this address any more, so there is nothing to complete.
    EXPECT_FALSE(AddressedAssets::Complete("Quests/Daily"));
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));

    AddressedAssets::SetLoadMode(AddressedAssetLoadMode::Fail);
    // Daily loaded without trouble earlier in this test, so the failure comes from the mode and
    // not from the asset.
    auto failing = AddressedAssets::LoadAssetAsync<QuestData>("Quests/Daily");
    Step();
    EXPECT_EQ(failing.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(failing.Error(), "AddressedAssets: forced failure for 'Quests/Daily'");
    EXPECT_FALSE(failing.Result());

    AddressedAssets::SetLoadMode(AddressedAssetLoadMode::NextFrame);
    // A missing asset also reports its failure only after a frame, and the reason arrives through
    // the handle's error text.
    auto missing = AddressedAssets::LoadAssetAsync<QuestData>("Quests/Nope");
    Step();
    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(missing.Error(),
              "AddressedAssets: cannot load QuestData at 'Quests/Nope': not found");
}

}  // namespace
}  // namespace engine::testing
