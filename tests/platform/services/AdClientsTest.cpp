// The simulated ad clients' scripts as the services settings file gives them (bad values are
// named and leave the script as it was), and the native-ad library's answers.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/services/Services.h"
#include "support/EngineTest.h"

namespace {

using namespace engine::services;
using engine::Files;

// Adds nothing to EngineTest; log_, Step and StepSeconds used below are inherited from it.
class AdClientsTest : public engine::testing::EngineTest {};

// Three kinds of unit are looked up: one with good values, one with only bad values, and one the
// file does not name. A unit's entry is laid over the "default" section, which in turn is laid
// over the values built into the script type.
TEST_F(AdClientsTest, TheMaxScriptComesFromTheSettingsFile) {
    Files::WriteAllText(ServiceHub::kSettingsFile, R"({"AppLovinMax": {
        "countryCode": "VN",
        "initialize": {"error": {"code": 1, "message": "offline"}},
        "default": {"load": {"mode": "Delayed", "delaySeconds": 1}},
        "units": {"5123456789abcdef": {"load": {"mode": "WorkerThread", "times": 2},
                                       "close": {"times": 2},
                                       "rewarded": false, "revenue": 0.0015},
                  "6123456789abcdef": {"revenue": -1, "rewarded": "yes"}}}})");
    // Makes the hub take up the file just written before the client's script is looked at.
    ServiceHub::Current().ReloadSettings();
    MaxClient& client = ServiceHub::Current().Client<MaxClient>();
    EXPECT_EQ(client.CountryCode(), "VN");
    ASSERT_TRUE(client.initialize.error.has_value());
    EXPECT_EQ(client.initialize.error->code, 1);
    const MaxUnitScript& rewarded = client.Script("5123456789abcdef");
    EXPECT_EQ(rewarded.load.mode, AnswerMode::WorkerThread);
    EXPECT_EQ(rewarded.load.times, 2);
    EXPECT_EQ(rewarded.close.times, 2);
    EXPECT_FALSE(rewarded.rewarded);
    EXPECT_DOUBLE_EQ(rewarded.revenue, 0.0015);
    // Both settings of this unit are refused, -1 for being below 0 and "yes" for not being a
    // boolean. The file's default section sets neither, so the built-in 0.001 and true remain.
    const MaxUnitScript& bad = client.Script("6123456789abcdef");
    EXPECT_EQ(bad.load.mode, AnswerMode::Delayed);  // from the default
    EXPECT_TRUE(bad.rewarded);
    EXPECT_DOUBLE_EQ(bad.revenue, 0.001);
    // This id is not in the file, so it answers with the default section's delay of 1 second.
    EXPECT_EQ(client.Script("7123456789abcdef").load.delaySeconds, 1);
    EXPECT_TRUE(log_->Contains(
        "SimulatedServices.json: AppLovinMax.units.6123456789abcdef.revenue: expected a number "
        "not below 0"));
    EXPECT_TRUE(log_->Contains(
        "SimulatedServices.json: AppLovinMax.units.6123456789abcdef.rewarded: expected true or "
        "false"));
}

// No settings file is written here, so both clients run on their built-in scripts.
TEST_F(AdClientsTest, WithoutASectionNoLoadIsEverAnswered) {
    MaxClient& max = ServiceHub::Current().Client<MaxClient>();
    AdmobClient& admob = ServiceHub::Current().Client<AdmobClient>();
    int answers = 0;
    // Max reports a load through an event and AdMob through the callback given to Load. Both raise
    // the same counter, so a final 0 means that neither answered.
    max.Events(MaxAdFormat::Rewarded).loaded.Subscribe([&](const std::string&, const MaxAdInfo&) {
        ++answers;
    });
    max.Load(MaxAdFormat::Rewarded, "u");
    admob.Load(AdmobFormat::Rewarded, "ca-app-pub-0000000000000000/0000000001",
               [&](auto, const auto&) { ++answers; });
    // Leaves time for a late answer; checking right after Load could not tell silence from a
    // delay.
    StepSeconds(5);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(max.IsReady(MaxAdFormat::Rewarded, "u"));
    EXPECT_EQ(max.CountryCode(), "US");
}

TEST_F(AdClientsTest, TheAdmobScriptComesFromTheSettingsFile) {
    // The second unit's 1.5 is a number but not a whole one, so it is reported and the unit keeps
    // the built-in 1000, while the first unit takes its 1500.
    Files::WriteAllText(ServiceHub::kSettingsFile, R"({"AdMob": {
        "adapters": {"GADMobileAds": "Ready", "Vungle": "NotReady"},
        "units": {"ca-app-pub-0000000000000000/0000000001": {"load": {"mode": "Immediate"}, "revenueMicros": 1500,
                  "loadAnswersNeither": true},
                  "ca-app-pub-0000000000000000/0000000002": {"revenueMicros": 1.5}}}})");
    ServiceHub::Current().ReloadSettings();
    AdmobClient& client = ServiceHub::Current().Client<AdmobClient>();
    // An adapter listed as NotReady still counts as an entry.
    EXPECT_EQ(client.adapters.size(), 2u);
    const AdmobUnitScript& one = client.Script("ca-app-pub-0000000000000000/0000000001");
    EXPECT_EQ(one.load.mode, AnswerMode::Immediate);
    EXPECT_EQ(one.revenueMicros, 1500);
    EXPECT_TRUE(one.loadAnswersNeither);
    EXPECT_EQ(client.Script("ca-app-pub-0000000000000000/0000000002").revenueMicros, 1000);
    EXPECT_TRUE(log_->ContainsFragment("revenueMicros: expected a whole number not below 0"));
}

TEST_F(AdClientsTest, TheNativeScriptComesFromTheAdmobSectionAndDrivesItsAds) {
    const std::string unit = "ca-app-pub-0000000000000000/0000000003";
    // The unit's "load" gives only times, so the mode and the delay still come from the default:
    // the merge goes field by field inside "load" and does not replace it whole. In "refuse" the
    // unknown "Stars" is dropped with an error and "Headline" stays.
    Files::WriteAllText(ServiceHub::kSettingsFile, R"({"AdMob": {"native": {
        "default": {"load": {"mode": "Delayed", "delaySeconds": 1}},
        "units": {"ca-app-pub-0000000000000000/0000000003": {"load": {"times": 2},
                  "refuse": ["Headline", "Stars"], "revenueMicros": 1500}}}}})");
    ServiceHub::Current().ReloadSettings();
    NativeAdClient& client = ServiceHub::Current().Client<NativeAdClient>();
    EXPECT_EQ(client.Script("ca-app-pub-0000000000000000/0000000004").load.delaySeconds, 1);
    // Held by value, so the changed script below is built from what the file gave, whatever
    // SetScript does to the client's own entry.
    const NativeUnitScript script = client.Script(unit);
    EXPECT_EQ(script.load.mode, AnswerMode::Delayed);  // from the default
    EXPECT_EQ(script.refuse, std::set<NativeAsset>{NativeAsset::Headline});
    EXPECT_TRUE(log_->Contains("SimulatedServices.json: AdMob.native.units." + unit +
                               ".refuse: unknown asset \"Stars\""));

    // Changes only the mode: the ads now come without the 1 second wait, while the two answers,
    // the refused Headline and the 1500 micros from the file stay in force.
    client.SetScript(unit, [&] {
        NativeUnitScript s = script;
        s.load.mode = AnswerMode::Immediate;
        return s;
    }());
    std::vector<std::shared_ptr<NativeAd>> ads;
    std::vector<long long> paid;
    std::shared_ptr<NativeAdLoader> loader = client.MakeLoader(unit);
    // Subscribed before LoadAd so that no answer is missed. The handler also subscribes to each
    // ad's paid event at once, before an asset is registered and an impression can be paid. The
    // vector shares ownership, which keeps the ads usable after the loader is let go.
    loader->adLoaded.Subscribe([&](const std::shared_ptr<NativeAd>& ad) {
        ads.push_back(ad);
        ad->paid.Subscribe([&](const AdmobAdValue& value) { paid.push_back(value.valueMicros); });
    });
    loader->LoadAd();
    loader.reset();  // the answers keep their loader alive
    Step();
    // Two ads because times is 2; the assertion ends the test here rather than let ads[0] or
    // ads[1] index past the end.
    ASSERT_EQ(ads.size(), 2u);
    engine::SceneObject* object = engine::SceneObject::Create("Slot");
    // Headline is on the script's refuse list, so registering it fails, while Icon and Body on the
    // same object succeed.
    EXPECT_FALSE(ads[0]->RegisterAsset(NativeAsset::Headline, object));
    EXPECT_TRUE(ads[0]->RegisterAsset(NativeAsset::Icon, object));
    EXPECT_TRUE(ads[0]->RegisterAsset(NativeAsset::Body, object));
    Step();
    EXPECT_EQ(paid, std::vector<long long>{1500});  // one impression, at the first asset
    // The same Icon was accepted for ads[0] under the same script, so the refusal here comes from
    // Destroy.
    ads[1]->Destroy();
    EXPECT_FALSE(ads[1]->RegisterAsset(NativeAsset::Icon, object));
}

}  // namespace
