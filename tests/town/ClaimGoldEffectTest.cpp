// The flying coins: many coins from the counter's start point, one coin from a point in the 3D
// scene, overlapping effects, and the missing references.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/framework/AudioManager.h"
#include "foundation/game/UIManager.h"
#include "platform/input/Camera.h"
#include "platform/media/AudioClip.h"
#include "support/ShellTest.h"
#include "town/hud/ClaimGoldEffect.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Coins copy "Coin" under "Effect"; StartPoint sits at (100, -200), TargetPoint at (100, 100).
const char* const kEffect = R"({"objects": [
  {"name": "Hub", "components": [
     {"type": "TessikOmnipotent", "fields": {"_audioManager": 51}},
     {"type": "AudioManager", "id": 51, "fields": {"Sounds": [
        {"type": "ClaimCoin", "clip": ["Sounds/ClaimCoin"]}]}}]},
  {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": {"x": 0, "y": 0, "z": -10}},
   "components": [{"type": "Camera", "id": 60}]},
  {"name": "Effect", "components": [{"type": "ClaimGoldEffect", "id": 2, "fields": {
      "goldTemplate": 10, "startPoint": 11, "targetPoint": 12, "startPoint3d": 13}}],
   "children": [
     {"name": "Coin", "id": 10, "active": false},
     {"name": "StartPoint", "id": 11, "transform": {"position": {"x": 100, "y": -200, "z": 0}}},
     {"name": "TargetPoint", "id": 12, "transform": {"position": {"x": 100, "y": 100, "z": 0}}},
     {"name": "StartPoint3d", "id": 13}]},
  {"name": "UIManager", "components": [{"type": "UIManager", "fields": {"_claimGoldEffect": 2}}]}
]})";

// Builds one effect with its sound manager and main camera. Tests start coins, then read them
// either live through Coins or as a history that Watch collects: when each coin appeared and when
// it went.
class ClaimGoldEffectTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The clip has to be in the store before Build, since the scene names it. Its 30 seconds
        // outlast each test, so each sound that was started is still playing when CoinSounds
        // counts.
        coinClip_ = engine::AssetStore::Current().Add(
            "Sounds/ClaimCoin", std::make_unique<engine::AudioClip>("ClaimCoin", 30.0f));
        Build(kEffect);
        // Plain pointers are enough because no test destroys the Effect or Hub objects themselves.
        effect_ = FindObject("Effect")->GetComponent<ClaimGoldEffect>().Get();
        audio_ = FindObject("Hub")->GetComponent<Tessik::AudioManager>().Get();
    }
    /// The live coins, in creation order.
    std::vector<SceneObject*> Coins() const {
        // The name leaves out the template and the three points, which are children too. A landed
        // coin awaiting its removal is also left out.
        std::vector<SceneObject*> out;
        for (const auto& child : effect_->GetSceneObject().Children())
            if (child->Name() == "Coin (Clone)" && !child->DestroyPending())
                out.push_back(child.get());
        return out;
    }
    // Counts sources still playing the coin clip at this moment, which equals the coins landed so
    // far only because the clip is so long.
    int CoinSounds() const {
        int n = 0;
        for (const auto& s : audio_->EffectAudio)
            n += s->IsPlaying() && s->Clip() == coinClip_ ? 1 : 0;
        return n;
    }
    /// Steps frames for seconds, noting when each coin appeared and went (game seconds).
    void Watch(double seconds) {
        // The small margin keeps rounding in the summed frame times from adding a frame.
        const double end = engine::Time::GameTime() + seconds - 1e-6;
        while (engine::Time::GameTime() < end) {
            Note();
            Step();
        }
        // Records the state after the last Step, which the loop would otherwise miss.
        Note();
    }
    // Compares the live coins with those already known. A new one gets its birth time and a known
    // one no longer live gets its end time, each once. Times are therefore exact only to a frame,
    // and a coin that came and went between two calls would go unseen.
    void Note() {
        const double now = engine::Time::GameTime();
        std::map<const engine::LifeToken*, bool> live;
        for (SceneObject* coin : Coins()) {
            // Coins are told apart by their life token, not by object address, which could be
            // reused once a coin is deleted.
            live[coin->Token().get()] = true;
            if (!born_.count(coin->Token().get())) {
                born_[coin->Token().get()] = now;
                tokens_.push_back(coin->Token());
            }
        }
        for (const auto& token : tokens_)
            if (!live.count(token.get()) && !gone_.count(token.get()))
                gone_[token.get()] = now;
    }

    engine::Ref<engine::AudioClip> coinClip_;
    ClaimGoldEffect* effect_ = nullptr;
    Tessik::AudioManager* audio_ = nullptr;
    // Holding the tokens keeps them alive after their coins, so a key in the maps below can't come
    // to mean another coin. The order is that of appearance.
    std::vector<std::shared_ptr<engine::LifeToken>> tokens_;
    std::map<const engine::LifeToken*, double> born_, gone_;
};

TEST_F(ClaimGoldEffectTest, TenCoinsScatterThenFlyAndLandOneByOne) {
    const Vector3 start(100, -200, 0), target(100, 100, 0);
    // The first coin is made inside this call, so Note must run before any Step to catch its
    // birth.
    effect_->PlayEffect();
    Note();
    ASSERT_EQ(Coins().size(), 1u);  // the first coin appears at once, at the start point
    EXPECT_EQ(Coins()[0]->GetTransform().Position(), start);
    EXPECT_TRUE(Coins()[0]->ActiveSelf());

    Watch(0.35);  // the first coin's scatter is over: it waits within the radius of the start
    SceneObject* first = Coins().front();
    // The scatter is random, so only the distance from the start can be checked, with a little
    // room for rounding.
    EXPECT_LE(Vector3::Distance(first->GetTransform().Position(), start), 100.0f + 1e-3f);
    // The tenth coin appears at about 9 * 0.05 = 0.45 s and lives 0.9 s, so all have landed by
    // 1.35 s, well inside the 2.35 s watched.
    Watch(2.0);

    ASSERT_EQ(tokens_.size(), 10u);
    for (size_t i = 0; i < tokens_.size(); ++i) {
        const double born = born_[tokens_[i].get()];
        ASSERT_TRUE(gone_.count(tokens_[i].get())) << "coin " << i;
        // Each coin lives equally long however late it started; the tolerance covers the frame
        // steps.
        EXPECT_NEAR(gone_[tokens_[i].get()] - born, 0.9, 0.04) << "coin " << i;
        if (i > 0)
            EXPECT_NEAR(born - born_[tokens_[i - 1].get()], 0.05, 0.02) << "coin " << i;
    }
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(CoinSounds(), 10);
    EXPECT_FALSE(FindObject("Coin")->ActiveSelf());  // the template itself stays asleep
}

// A second call must neither stop the first run nor wait for it.
TEST_F(ClaimGoldEffectTest, AnEffectStartedWhileAnotherRunsAddsItsCoins) {
    effect_->goldCount = 4;
    UIManager::Instance()->ClaimGoldEffect();
    // After 0.1 s the first run is still making its four coins, one each 0.05 s.
    Watch(0.1);
    UIManager::Instance()->ClaimGoldEffect();
    // At 0.5 s the second run has made its last coin, due near 0.25 s, and the oldest has yet to
    // reach its 0.9 s.
    Watch(0.4);
    EXPECT_EQ(Coins().size(), 8u);  // all made, none landed yet: the coins of both fly together
    Watch(1.5);
    EXPECT_EQ(tokens_.size(), 8u);
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(CoinSounds(), 8);
}

TEST_F(ClaimGoldEffectTest, ASceneCoinRisesFromItsScreenPointSquashesAndFlies) {
    const Vector3 world(1, 2, 0);
    // Worked out with the same camera the effect uses, to compare with where the coin appears.
    const Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
    UIManager::Instance()->ClaimGoldEffectWithWorldPos(world);
    EXPECT_TRUE(Coins().empty());  // it waits one frame
    Step();
    ASSERT_EQ(Coins().size(), 1u);
    SceneObject* coin = Coins()[0];
    // The effect moves this point to the screen position first and the coin starts from it, so
    // both are checked.
    const Vector3 from = FindObject("StartPoint3d")->GetTransform().Position();
    EXPECT_NEAR(from.x, screen.x, 1e-3f);
    EXPECT_NEAR(from.y, screen.y, 1e-3f);
    EXPECT_NEAR(coin->GetTransform().Position().x, screen.x, 1e-3f);

    Step(8);  // 0.15 s after the coin's first frame
    // Caught in the middle of the rise, when the coin is narrowed to half and stretched to 1.2.
    const Vector3 squashed = coin->GetTransform().LocalScale();
    EXPECT_NEAR(squashed.x, 0.5f, 1e-3f);
    EXPECT_NEAR(squashed.y, 1.2f, 1e-3f);
    StepSeconds(0.17);  // the rise is over: at or above the counter's start point, within reach
    // The height reached is random: the start point's -200 plus up to 100.
    const float y = coin->GetTransform().Position().y;
    EXPECT_GE(y, -200.0f - 1e-3f);
    EXPECT_LE(y, -100.0f + 1e-3f);
    EXPECT_NEAR(coin->GetTransform().LocalScale().x, 1.0f, 1e-3f);

    StepSeconds(0.7);
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(CoinSounds(), 1);
}

TEST_F(ClaimGoldEffectTest, TheTemplateGoingMidEffectEndsItAndTheFlyingCoinsStillLand) {
    effect_->PlayEffect();
    StepSeconds(0.12);
    // About three coins exist by now. The exact number hangs on the frame steps, so it is read
    // here and compared later.
    const size_t made = Coins().size();
    ASSERT_GE(made, 2u);
    // DestroyNow acts at once, so the run finds its template gone when it is due to make the next
    // coin. It then warns and stops, while coins already made need the template no more.
    engine::DestroyNow(effect_->goldTemplate.Get());
    Watch(1.5);
    EXPECT_EQ(tokens_.size(), made);
    EXPECT_EQ(CoinSounds(), static_cast<int>(made));
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              std::vector<std::string>{"ClaimGoldEffect: missing goldTemplate on Effect"});
}

// One way to break a wired effect and the single warning it must give.
struct MissingCase {
    const char* name;
    // Runs on the finished effect, just before it is played.
    std::function<void(ClaimGoldEffect&)> breakIt;
    bool fromScene;  // SpawnGoldWithWorldPos, else SpawnGold
    const char* warning;
};

const MissingCase kMissingCases[] = {
    {"NoTemplate", [](ClaimGoldEffect& e) { e.goldTemplate = nullptr; }, false,
     "ClaimGoldEffect: missing goldTemplate on Effect"},
    {"NoStartPoint", [](ClaimGoldEffect& e) { e.startPoint = nullptr; }, false,
     "ClaimGoldEffect: missing startPoint on Effect"},
    {"NoTargetNorTemplate",
     [](ClaimGoldEffect& e) {
         // The target is cleared first, yet the warning names the template first: the order is the
         // effect's own, and both names share one line.
         e.targetPoint = nullptr;
         e.goldTemplate = nullptr;
     },
     false, "ClaimGoldEffect: missing goldTemplate targetPoint on Effect"},
    {"SceneCoinWithoutStart3d", [](ClaimGoldEffect& e) { e.startPoint3d = nullptr; }, true,
     "ClaimGoldEffect: missing startPoint3d on Effect"},
    {"SceneCoinWithoutStartPoint", [](ClaimGoldEffect& e) { e.startPoint = nullptr; }, true,
     "ClaimGoldEffect: missing startPoint on Effect"},
    {"SceneCoinWithoutCamera",
     [](ClaimGoldEffect&) { engine::DestroyNow(&engine::Camera::Main()->GetSceneObject()); }, true,
     "ClaimGoldEffect: no main camera for Effect"},
};

// Inherits the fixture's setup, so each case breaks a fresh scene.
class MissingReferenceCases : public ClaimGoldEffectTest,
                              public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingReferenceCases, LogOnceAndMakeNoCoin) {
    const MissingCase& c = GetParam();
    c.breakIt(*effect_);
    if (c.fromScene)
        effect_->PlayEffectWithWorldPos(Vector3(1, 2, 0));
    else
        effect_->PlayEffect();
    // Long enough for several coins to appear if the effect had gone on in spite of the gap.
    Watch(1.0);
    EXPECT_TRUE(tokens_.empty());
    EXPECT_EQ(CoinSounds(), 0);
    // Compares the whole list, so a second warning, such as one per coin, would fail too.
    EXPECT_EQ(Lines(engine::LogLevel::Warning), std::vector<std::string>{c.warning});
    EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>{});
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Effect, MissingReferenceCases, ::testing::ValuesIn(kMissingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
