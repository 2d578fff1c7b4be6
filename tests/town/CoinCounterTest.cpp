// The gold counter: the delayed count in unscaled time, counts that cut each other off, spending
// at once, the switchboard's refresh from the record, and a counter without its label.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/game/UIManager.h"
#include "foundation/game/UserDataService.h"
#include "platform/ui/Ui.h"
#include "support/ShellTest.h"
#include "town/hud/CoinCounter.h"

namespace {

const char* const kCounter = R"({"objects": [
  {"name": "GoldCounter", "components": [{"type": "CoinCounter", "id": 2, "fields": {"coinText": 3}}],
   "children": [{"name": "Amount", "components": [{"type": "Text", "id": 3, "fields": {"text": "start"}}]}]},
  {"name": "UIManager", "active": false, "components": [{"type": "UIManager", "fields": {"_coinCounter": 2}}]}
]})";

class CoinCounterTest : public foundation_testing::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Build(kCounter);
        counter_ = FindObject("GoldCounter")->GetComponent<CoinCounter>().Get();
        text_ = FindObject("Amount")->GetComponent<engine::Text>().Get();
    }
    std::string Shown() const { return text_->GetText(); }
    int ShownValue() const { return std::stoi(text_->GetText()); }
    /// Runs frames until the unscaled clock reaches t seconds after the test began.
    void RunTo(double t) {
        while (engine::Time::UnscaledTime() - start_ < t - 1e-6)
            Step();
    }

    CoinCounter* counter_ = nullptr;
    engine::Text* text_ = nullptr;
    double start_ = 0;
};

struct CountCall {
    double at;  // seconds after the start
    int amount;
    float delay;
};
struct Check {
    double at;
    int low, high;  // the label's value lies within [low, high]
};
struct CountCase {
    const char* name;
    int startCoins;  // reached by a quick count before the scenario
    std::vector<CountCall> calls;
    std::vector<Check> checks;
    int finalCoins;
};

// Every count lasts 0.5 s, so an out-quad count from a to b reads a + (b - a) * 0.75 at its middle.
const CountCase kCountCases[] = {
    {"WaitsItsDelayThenCountsUp",
     0,
     {{0, 100, 0.75f}},
     {{0.70, -1, -1}, {1.0, 70, 80}, {1.25, 100, 100}},
     100},
    {"EarningTwiceRestartsFromTheSameStart",
     0,
     {{0, 50, 0.75f}, {0.3, 80, 0.75f}},
     {{1.0, 33, 42}, {1.10, 10, 20}, {1.30, 55, 65}, {1.55, 80, 80}},
     80},
    {"SpendingCountsDownAtOnce",
     100,
     {{0, 60, 0}},
     {{0.05, 90, 99}, {0.25, 67, 73}, {0.5, 60, 60}},
     60},
    // The earn's delay ends after the spend's count started: its older total is dropped.
    {"EarningThenSpendingWithinTheDelayEndsOnTheSpentTotal",
     0,
     {{0, 40, 0.75f}, {0.1, 30, 0}},
     {{0.6, 30, 30}, {1.0, 30, 30}, {1.25, 30, 30}},
     30},
    // A spend after the earn's count started cuts it off from the same start.
    {"SpendingWhileAnEarnCountsCutsItOff",
     0,
     {{0, 40, 0.75f}, {0.9, 25, 0}},
     {{1.0, 1, 39}, {1.5, 25, 25}},
     25},
};

class CoinCounterCases : public CoinCounterTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CoinCounterCases, CountsInUnscaledTime) {
    const CountCase& c = GetParam();
    if (c.startCoins != 0) {
        counter_->UpdateCoins(c.startCoins, 0, 0);
        Step(2);
        ASSERT_EQ(counter_->CurrentCoins(), c.startCoins);
    }
    // The game's clock stands still (a paused game, an advertisement): the counter must go on.
    engine::Time::SetTimeScale(0);
    start_ = engine::Time::UnscaledTime();
    size_t nextCall = 0, nextCheck = 0;
    const std::string before = Shown();
    while (nextCheck < c.checks.size()) {
        const double now = engine::Time::UnscaledTime() - start_;
        while (nextCall < c.calls.size() && c.calls[nextCall].at <= now + 1e-6) {
            const CountCall& call = c.calls[nextCall++];
            counter_->UpdateCoins(call.amount, 0.5f, call.delay);
        }
        const Check& check = c.checks[nextCheck];
        if (check.at <= now + 1e-6) {
            if (check.low < 0)
                EXPECT_EQ(Shown(), before) << "at " << check.at;
            else {
                EXPECT_GE(ShownValue(), check.low) << "at " << check.at;
                EXPECT_LE(ShownValue(), check.high) << "at " << check.at;
            }
            ++nextCheck;
        }
        Step();
    }
    RunTo(3);
    EXPECT_EQ(Shown(), std::to_string(c.finalCoins));
    EXPECT_EQ(counter_->CurrentCoins(), c.finalCoins);
    EXPECT_FALSE(counter_->IsCounting());
}

INSTANTIATE_TEST_SUITE_P(Scenarios, CoinCounterCases, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinCounterTest, TheSwitchboardRefreshesFromTheRecordWithOrWithoutDelay) {
    FindObject("UIManager")->SetActive(true);
    Step();  // UIManager's first frame asks for the record's gold after 0.75 s
    const int gold = UserDataService::GetGold();
    StepSeconds(1.3);
    EXPECT_EQ(Shown(), std::to_string(gold));

    UserDataService::AddGold(5);  // earning waits for the coins to arrive
    StepSeconds(0.5);
    EXPECT_EQ(Shown(), std::to_string(gold));
    StepSeconds(0.8);
    EXPECT_EQ(Shown(), std::to_string(gold + 5));

    UserDataService::SpentGold(3);  // spending shows at once
    StepSeconds(0.55);
    EXPECT_EQ(Shown(), std::to_string(gold + 2));
}

TEST_F(CoinCounterTest, WithoutALabelTheCountIsRememberedAndLogged) {
    engine::SceneObject* bare = Make("BareCounter");
    auto* counter = bare->AddComponent<CoinCounter>();
    counter->UpdateCoins(25, 0.5f, 0.1f);
    StepSeconds(1);
    EXPECT_EQ(counter->CurrentCoins(), 25);
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              std::vector<std::string>{"CoinCounter: coinText is missing on BareCounter"});
    EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>{});
}

TEST_F(CoinCounterTest, ACounterDestroyedWhileWaitingOrCountingIsLeftAlone) {
    counter_->UpdateCoins(10, 0.5f, 0.5f);
    counter_->UpdateCoins(20, 0.5f, 0);
    Step(3);
    ASSERT_TRUE(counter_->IsCounting());
    engine::Destroy(&counter_->GetSceneObject());
    StepSeconds(1.5);
    EXPECT_EQ(Lines(engine::LogLevel::Error), std::vector<std::string>{});
    EXPECT_EQ(FindObject("GoldCounter"), nullptr);
}

}  // namespace
