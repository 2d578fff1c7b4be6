// The cash register: the cooldown between counts, the amounts, the blink and its sound.

#include <set>

#include "PropsTest.h"
#include "characters/devices/Targeted_CashRegister.h"
#include "foundation/framework/AudioManager.h"

namespace props_testing {
namespace {

/// The register (its interactive object answers through it) with its blink object, the money
/// text and the tap sound; fields are added to the register's.
std::string Till(const std::string& fields = "", bool withText = true) {
    return R"({"name": "Till", "components": [
        {"type": "InteractiveObjects", "fields": {"_objectID": 20, "_interactiveAction": 7002}},
        {"type": "InteractiveAction", "id": 7002, "fields": {"_actionTargeted": [7003]}},
        {"type": "Targeted_CashRegister", "id": 7003, "fields": {"enableObject": 7010)" +
           std::string(withText ? R"(, "_moneyText": 7021)" : "") + fields + R"(}},
        {"type": "ObjectAudio", "fields": {"_clipType": "Tap"}}],
      "children": [{"name": "Blink", "id": 7010, "active": false},
                   {"name": "Money", "components": [{"type": "UiTransform"},
                      {"type": "Text", "id": 7021, "fields": {"text": "0"}}]}]})";
}

class CashRegisterTest : public PropsTest {
  protected:
    static Targeted_CashRegister& Register() { return Comp<Targeted_CashRegister>("Till"); }
    /// A card over the register.
    static void Card() { Obj("Till").TargetedEvent(TargetedEventType::CheckCashRegister); }
    static std::string Money() { return Comp<engine::Text>("Money").GetText(); }
    /// How many effect sources play the tap sound.
    static int TapsPlaying() {
        int n = 0;
        for (const auto& s : FindObject("Hub")->GetComponent<Tessik::AudioManager>()->EffectAudio)
            n += s && s->IsPlaying() && s->Clip() && s->Clip()->Name() == "Sounds/Tap" ? 1 : 0;
        return n;
    }
};

TEST_F(CashRegisterTest, CountsAtMostOncePerCooldown) {
    Open(Till(R"(, "_moneyRange": {"x": 5, "y": 6})"));
    Card();  // in the first second of the game: within the cooldown of the start
    EXPECT_EQ(Register().currentMoney(), 0);
    StepSeconds(1.1);
    Card();
    EXPECT_EQ(Register().currentMoney(), 5);
    EXPECT_EQ(Money(), "5");
    StepSeconds(0.5);
    Card();  // half a second later: not counted
    EXPECT_EQ(Register().currentMoney(), 5);
    StepSeconds(0.55);
    Card();
    EXPECT_EQ(Register().currentMoney(), 10);
    EXPECT_EQ(Money(), "10");
    // Other events do nothing.
    StepSeconds(1.1);
    for (TargetedEventType other : {TargetedEventType::ShowPoint, TargetedEventType::NewChild})
        Obj("Till").TargetedEvent(other);
    EXPECT_EQ(Register().currentMoney(), 10);
    EXPECT_EQ(Register().checkCount(), 4);
}

TEST_F(CashRegisterTest, AmountsStayInsideTheRangeWithItsMaximumLeftOut) {
    Open(Till(R"(, "timeCheckCooldown": 0, "_moneyRange": {"x": 3, "y": 5})"));
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        Step();
        const int before = Register().currentMoney();
        Card();
        seen.insert(Register().currentMoney() - before);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
    EXPECT_EQ(Money(), std::to_string(Register().currentMoney()));
}

TEST_F(CashRegisterTest, TheBlinkFlipsAndFlipsBackHalfASecondLater) {
    Open(Till());
    StepSeconds(1.1);
    Card();
    EXPECT_TRUE(Shown("Blink"));
    StepSeconds(0.45);
    EXPECT_TRUE(Shown("Blink"));
    StepSeconds(0.1);
    EXPECT_FALSE(Shown("Blink"));
    // A register without a money text still blinks and counts nothing.
    Clear();
    Open(Till("", false));
    StepSeconds(1.1);
    Card();
    EXPECT_TRUE(Shown("Blink"));
    EXPECT_EQ(Register().currentMoney(), 0);
}

TEST_F(CashRegisterTest, ANewSoundStopsTheLastOnlyWithoutSoundStack) {
    for (const bool stack : {true, false}) {
        SCOPED_TRACE(stack ? "stacking" : "not stacking");
        Open(
            Till(std::string(R"(, "_audio": true, "_soundStack": )") + (stack ? "true" : "false")));
        StepSeconds(1.1);
        Card();
        EXPECT_EQ(TapsPlaying(), 1);
        StepSeconds(1.1);
        Card();
        EXPECT_EQ(TapsPlaying(), stack ? 2 : 1);
        Clear();
    }
    // Without _audio the register stays silent.
    Open(Till());
    StepSeconds(1.1);
    Card();
    EXPECT_EQ(TapsPlaying(), 0);
}

TEST_F(CashRegisterTest, ResetMoneyLogsAndShowsZero) {
    Open(Till(R"(, "_moneyRange": {"x": 7, "y": 8})"));
    StepSeconds(1.1);
    Card();
    ASSERT_EQ(Money(), "7");
    Register().ResetMoney();
    EXPECT_EQ(Register().currentMoney(), 0);
    EXPECT_EQ(Money(), "0");
    EXPECT_TRUE(Logged(engine::LogLevel::Info, "Resetting money in Cash Register"));
}

}  // namespace
}  // namespace props_testing
