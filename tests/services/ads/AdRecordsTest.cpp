/*
 * Checks the ad layer's plain records with no engine running: the retry delay of an ad unit, the
 * conversion of client errors, revenue and rewards, the optional parts of a report, and the
 * callback slots. The conversions accept the fake client records declared here, so they rely on
 * member names and not on one client type. Every test builds its own objects and shares no state
 * with the others, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "services/framework/ads/AdEventCallbacks.h"
#include "services/framework/ads/AdReportInfo.h"
#include "services/framework/ads/AdReward.h"
#include "services/framework/ads/AdUnitInfo.h"

namespace {

using namespace Orvik::Ads;

struct RetryCase {
    int failures;
    int cap;
    int seconds;
};

// The delay is 2 to the power of the smaller of failures and cap, in seconds, and 0 while nothing
// has failed: 9 failures with cap 3 give 2^3 = 8. A cap of 0 still waits 2^0 = 1 second, and a
// negative count is treated as no failure.
TEST(AdUnitInfoTest, RetryDelayDoublesUpToTheCap) {
    const std::vector<RetryCase> cases = {
        {0, 5, 0},
        {1, 5, 2},
        {2, 5, 4},
        {3, 5, 8},
        {4, 5, 16},
        {5, 5, 32},
        {6, 5, 32},
        {9, 5, 32},
        {9, 3, 8},
        {0, 3, 0},
        {2, 0, 1},
        {-1, 5, 0},
        // A huge cap from scene data saturates instead of overflowing.
        {40, 40, INT_MAX},
    };
    for (const RetryCase& c : cases) {
        AdUnitInfo unit;
        unit.currentNumberOfRetries = c.failures;
        unit.maximumNumberOfRetries = c.cap;
        EXPECT_EQ(unit.GetAdRetryDelay(), c.seconds) << c.failures << " failures, cap " << c.cap;
    }
}

// Either outcome clears isLoading; a failure adds one to the count and a success sets it back to
// 0. Two failures therefore wait 2^2 = 4 seconds.
TEST(AdUnitInfoTest, CountingAttemptsStopsLoadingAndResets) {
    AdUnitInfo unit;
    EXPECT_EQ(unit.maximumNumberOfRetries, 5);
    unit.isLoading = true;
    unit.CountAdRetryAttempt(false);
    unit.CountAdRetryAttempt(false);
    EXPECT_EQ(unit.currentNumberOfRetries, 2);
    EXPECT_FALSE(unit.isLoading);
    EXPECT_EQ(unit.GetAdRetryDelay(), 4);
    unit.isLoading = true;
    unit.CountAdRetryAttempt(true);
    EXPECT_EQ(unit.currentNumberOfRetries, 0);
    EXPECT_FALSE(unit.isLoading);
    // At INT_MAX the count stays where it is, since one more would overflow a signed int.
    unit.currentNumberOfRetries = INT_MAX;
    unit.CountAdRetryAttempt(false);
    EXPECT_EQ(unit.currentNumberOfRetries, INT_MAX);
}

// Client records as the network libraries hand them over.
struct FakeAdmobError {
    // The AdMob error offers getters where the Max one has fields, so each needs its own
    // conversion.
    int GetCode() const { return 3; }
    std::string GetMessage() const { return "No fill."; }
    std::string ToString() const { return "{ Code: 3, Message: No fill. }"; }
};
// A scoped enum does not turn into an int by itself, so FromMax has to cast it to reach the plain
// 204.
enum class FakeMaxCode : int { NoFill = 204 };
struct FakeMaxError {
    FakeMaxCode Code = FakeMaxCode::NoFill;
    std::string Message = "No Fill";
    std::string AdLoadFailureInfo = "waterfall: 3 networks, none filled";
};
struct FakeMaxAdInfo {
    std::string NetworkName = "Mintegral";
    std::string AdUnitIdentifier = "unit-7";
    std::string AdFormat = "REWARDED";
    double Revenue = 0.0125;
    std::string RevenuePrecision = "exact";
    std::string Placement = "daily_quest";
};
struct FakeAdmobReward {
    std::string Type = "coins";
    double Amount = 2.5;
};
struct FakeMaxReward {
    std::string Label = "gems";
    int Amount = 7;
};

TEST(AdRecordsTest, ConversionsCopyTheClientFields) {
    const AdErrorInfo admob = AdErrorInfo::FromAdmob(FakeAdmobError{});
    EXPECT_EQ(admob.Code, 3);
    EXPECT_EQ(admob.Message, "No fill.");
    EXPECT_EQ(admob.AdLoadFailureInfo, "{ Code: 3, Message: No fill. }");

    const AdErrorInfo max = AdErrorInfo::FromMax(FakeMaxError{});
    EXPECT_EQ(max.Code, 204);
    EXPECT_EQ(max.Message, "No Fill");
    EXPECT_EQ(max.AdLoadFailureInfo, "waterfall: 3 networks, none filled");

    // An error raised by the framework itself has no client code: it gets 0, and the one text
    // fills both string fields.
    const AdErrorInfo framework = AdErrorInfo::FromFramework("Ad mediation cant start");
    EXPECT_EQ(framework.Code, 0);
    EXPECT_EQ(framework.Message, "Ad mediation cant start");
    EXPECT_EQ(framework.AdLoadFailureInfo, "Ad mediation cant start");

    const AdRevenueInfo revenue = AdRevenueInfo::FromMax(FakeMaxAdInfo{});
    EXPECT_EQ(revenue.AdPlatform, "AppLovin");
    EXPECT_EQ(revenue.AdSource, "Mintegral");
    EXPECT_EQ(revenue.AdUnitName, "unit-7");
    EXPECT_EQ(revenue.AdFormat, "REWARDED");
    EXPECT_DOUBLE_EQ(revenue.Value, 0.0125);
    EXPECT_EQ(revenue.RevenuePrecision, "exact");
    EXPECT_EQ(revenue.Placement, "daily_quest");
    EXPECT_EQ(revenue.Currency, "USD");
    EXPECT_EQ(AdRevenueInfo::FromMax(FakeMaxAdInfo{}, "EUR").Currency, "EUR");

    const AdReward coins = AdReward::FromAdmob(FakeAdmobReward{});
    EXPECT_EQ(coins.Label, "coins");
    EXPECT_DOUBLE_EQ(coins.Amount, 2.5);
    const AdReward gems = AdReward::FromMax(FakeMaxReward{});
    EXPECT_EQ(gems.Label, "gems");
    EXPECT_DOUBLE_EQ(gems.Amount, 7.0);
}

TEST(AdRecordsTest, ReportInfoLeavesTheFieldsNotGivenNone) {
    const AdReportInfo plain("unit");
    EXPECT_EQ(plain.adUnitId, "unit");
    EXPECT_FALSE(plain.errorInfo);
    EXPECT_FALSE(plain.adRevenueInfo);

    const AdReportInfo failed("unit", AdErrorInfo{5, "m", "d"});
    // ASSERT stops the test here, because reading through an empty errorInfo on the next line
    // would be undefined.
    ASSERT_TRUE(failed.errorInfo);
    EXPECT_EQ(failed.errorInfo->Code, 5);
    EXPECT_FALSE(failed.adRevenueInfo);

    AdRevenueInfo paid;
    paid.Value = 1.5;
    const AdReportInfo impression("unit", paid);
    EXPECT_FALSE(impression.errorInfo);
    ASSERT_TRUE(impression.adRevenueInfo);
    EXPECT_DOUBLE_EQ(impression.adRevenueInfo->Value, 1.5);
}

TEST(AdEventCallbacksTest, SlotsRunCallbacksInTheOrderAdded) {
    AdEventCallbacks callbacks;
    EXPECT_TRUE(callbacks._onAdLoadFailedEvent.Empty());
    std::vector<std::string> calls;
    callbacks._onAdLoadFailedEvent += [&](const std::string& id, const AdErrorInfo& e) {
        calls.push_back("first:" + id + ":" + e.Message);
        // Added during a raise: runs from the next raise on.
        callbacks._onAdLoadFailedEvent +=
            [&](const std::string& i, const AdErrorInfo&) { calls.push_back("late:" + i); };
    };
    callbacks._onAdLoadFailedEvent +=
        [&](const std::string& id, const AdErrorInfo&) { calls.push_back("second:" + id); };
    callbacks._onAdLoadFailedEvent.Add(
        nullptr);  // ignored: an empty slot entry would crash a raise
    EXPECT_FALSE(callbacks._onAdLoadFailedEvent.Empty());
    EXPECT_TRUE(callbacks._onAdLoadedEvent.Empty());

    callbacks._onAdLoadFailedEvent.Invoke("u1", AdErrorInfo{1, "boom", ""});
    EXPECT_EQ(calls, (std::vector<std::string>{"first:u1:boom", "second:u1"}));
    calls.clear();
    // This raise runs first, second and the one late callback that the first raise added, so 3
    // calls. The late callback added during this raise would have to wait for a third one.
    callbacks._onAdLoadFailedEvent.Invoke("u2", AdErrorInfo{});
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2], "late:u2");
}

}  // namespace
