/*
 * Checks how remote-configuration text becomes typed field values, and where the local client
 * takes its values and answers from. The conversion cases compare a success flag and the resulting
 * field as one pair, so a refused text must also leave the field as it was. The client cases use
 * the fixture's server file and services hub: a request is made first, and what its callback
 * reported is read after DeliverAnswers or stepped frames.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RemoteConfigTest.h"
#include "services/framework/firebase/RemoteConfigFieldUpdate.h"

namespace {

using namespace remoteconfig_testing;
using Orvik::Firebase::RemoteConfig::ConfigValue;
using Orvik::Firebase::RemoteConfig::ConvertRemoteValue;
using Orvik::Firebase::RemoteConfig::ValueSource;

// A structured field type: VisitFields names the members that JSON text can fill.
struct Range {
    int low = 1;
    int high = 2;
    template <class V>
    void VisitFields(V& v) {
        v("low", low);
        v("high", high);
    }
};

// F is named at the calls because the literal 5 alone would deduce int, and the 64-bit row would
// then test the wrong conversion.
template <class F>
std::pair<bool, F> Convert(const std::string& text, F start) {
    F field = start;
    const bool ok = ConvertRemoteValue(ConfigValue{text, ValueSource::RemoteValue}, field);
    return {ok, field};
}

// Each field type reads the text its own way; a text that does not hold the type changes nothing.
TEST(RemoteConfigConversion, ByFieldType) {
    // Cut to 32 bits this would be 20 and the next row -1, both plausible settings, so the full
    // number has to be checked against the range of int.
    EXPECT_EQ(Convert<int>("4294967316", 5), std::make_pair(false, 5));  // 2^32 + 20
    EXPECT_EQ(Convert<int>("-4294967297", 5), std::make_pair(false, 5));
    EXPECT_EQ(Convert<int>("2147483647", 5), std::make_pair(true, 2147483647));
    // Written as a subtraction because the literal 2147483648 does not fit an int and would give
    // the expression a wider type.
    EXPECT_EQ(Convert<int>("-2147483648", 5), std::make_pair(true, -2147483647 - 1));
    EXPECT_EQ(Convert<int>("2147483648", 5), std::make_pair(false, 5));
    EXPECT_EQ(Convert<int>("-7", 5), std::make_pair(true, -7));
    EXPECT_EQ(Convert<int>("20.5", 5), std::make_pair(false, 5));
    EXPECT_EQ(Convert<int>("", 5), std::make_pair(false, 5));
    // Twenty digits exceed even a 64-bit integer, so reading the number fails before any check
    // against int.
    EXPECT_EQ(Convert<int>("99999999999999999999", 5), std::make_pair(false, 5));
    EXPECT_EQ(Convert<std::int64_t>("4294967316", 5),
              std::make_pair(true, std::int64_t{4294967316}));
    EXPECT_EQ(Convert<bool>("false", true), std::make_pair(true, false));
    EXPECT_EQ(Convert<bool>("1", false), std::make_pair(true, true));
    EXPECT_EQ(Convert<bool>("TRUE", false), std::make_pair(true, true));
    EXPECT_EQ(Convert<bool>("maybe", true), std::make_pair(false, true));
    EXPECT_EQ(Convert<double>("0.25", 1.0), std::make_pair(true, 0.25));
    EXPECT_EQ(Convert<double>("nan", 1.0), std::make_pair(false, 1.0));
    EXPECT_EQ(Convert<float>("1.5", 1.0f), std::make_pair(true, 1.5f));
    // Valid as a double, but beyond the largest float, about 3.4e38.
    EXPECT_EQ(Convert<float>("1e40", 1.0f), std::make_pair(false, 1.0f));
    EXPECT_EQ(Convert<std::string>("hello", std::string("x")),
              std::make_pair(true, std::string("hello")));
    EXPECT_EQ(Convert<std::vector<std::uint8_t>>("ab", {}),
              std::make_pair(true, std::vector<std::uint8_t>{'a', 'b'}));

    // A member the JSON leaves out keeps its value: low stays 1 while high goes from 2 to 9.
    auto [ok, range] = Convert<Range>(R"({"high": 9})", Range{});
    EXPECT_TRUE(ok);
    EXPECT_EQ(range.low, 1);
    EXPECT_EQ(range.high, 9);
    // The start differs from the defaults of Range, so a high of 4 shows the value was kept and
    // not reset to 2.
    auto [bad, kept] = Convert<Range>("{not json", Range{3, 4});
    EXPECT_FALSE(bad);
    EXPECT_EQ(kept.high, 4);
}

// The local client answers a key from the activated remote values, else the defaults, else
// static; fetched values apply only once activated.
TEST_F(RemoteConfigTest, ValuesBySource) {
    // Key a has a default and a server value, b and c have defaults alone, d has a server value
    // alone, and e is null on the server.
    client_->SetDefaultsAsync({{"a", std::int64_t{1}}, {"b", true}, {"c", 0.5}}, nullptr);
    client_->SetServerValues(engine::ParseJson(R"({"a": 7, "d": {"x": 1}, "e": null})").value);
    client_->FetchAsync(engine::TimeSpan::Zero(), nullptr);
    EXPECT_EQ(client_->GetValue("a").source, ValueSource::DefaultValue);

    bool changed = false;
    client_->ActivateAsync([&](bool c) { changed = c; });
    DeliverAnswers();
    EXPECT_TRUE(changed);
    struct Row {
        const char* key;
        const char* text;
        ValueSource source;
    };
    // Values come back as text whatever their JSON type, an object as compact JSON. The null of e
    // counts as no value, and without a default it ends as static with empty text, like the
    // unknown zzz.
    for (const Row& row :
         {Row{"a", "7", ValueSource::RemoteValue}, Row{"b", "true", ValueSource::DefaultValue},
          Row{"c", "0.5", ValueSource::DefaultValue},
          Row{"d", R"({"x":1})", ValueSource::RemoteValue}, Row{"e", "", ValueSource::StaticValue},
          Row{"zzz", "", ValueSource::StaticValue}}) {
        const ConfigValue value = client_->GetValue(row.key);
        EXPECT_EQ(value.text, row.text) << row.key;
        EXPECT_EQ(value.source, row.source) << row.key;
    }
    // A second activation without a new fetch changes nothing.
    client_->ActivateAsync([&](bool c) { changed = c; });
    // changed is still true from the first activation, so false shows that the second callback ran
    // and reported no change.
    DeliverAnswers();
    EXPECT_FALSE(changed);
}

TEST_F(RemoteConfigTest, TheLocalClientReadsItsServerFileAndTreatsABadOneAsNoNetwork) {
    using Orvik::Firebase::RemoteConfig::LastFetchStatus;
    using Orvik::Firebase::RemoteConfig::TaskStatus;
    struct Row {
        const char* file;  // null: no file
        TaskStatus task;
        LastFetchStatus status;
    };
    for (const Row& row :
         {Row{nullptr, TaskStatus::Faulted, LastFetchStatus::Failure},
          Row{"{broken", TaskStatus::Faulted, LastFetchStatus::Failure},
          Row{"[1, 2]", TaskStatus::Faulted, LastFetchStatus::Failure},
          Row{R"({"k": "v"})", TaskStatus::RanToCompletion, LastFetchStatus::Success}}) {
        // Removing first keeps a row from reading its predecessor's file; an absent file is no
        // error here.
        std::filesystem::remove(ServerFile());
        if (row.file)
            WriteText(ServerFile(), row.file);
        RemoteConfigLocalClient client(ServerFile());
        // No row expects Canceled, so it would reveal a callback that never ran.
        TaskStatus task = TaskStatus::Canceled;
        client.FetchAsync(engine::TimeSpan::Zero(), [&](auto t) { task = t.status; });
        DeliverAnswers();
        EXPECT_EQ(task, row.task) << (row.file ? row.file : "no file");
        EXPECT_EQ(client.Info().lastFetchStatus, row.status) << (row.file ? row.file : "no file");
    }
}

// The services settings file times the client's answers: here each arrives after half a second.
TEST_F(RemoteConfigTest, TheSettingsFileTimesTheAnswers) {
    WriteText(dataDir_->Path() / engine::services::ServiceHub::kSettingsFile,
              R"({"RemoteConfig": {"answers": {"mode": "Delayed", "delaySeconds": 0.5}}})");
    // The delay comes from the file just written, so it has to be loaded before the request is
    // made.
    engine::services::ServiceHub::Current().ReloadSettings();
    // No server file exists, so the fetch fails; the test counts when the answer comes, not what
    // it says.
    RemoteConfigLocalClient client(ServerFile());
    int answered = 0;
    client.FetchAsync(engine::TimeSpan::Zero(), [&](auto) { ++answered; });
    // 0.4 s falls short of the 0.5 s delay; the next 0.2 s brings the total to 0.6 s.
    StepSeconds(0.4);
    EXPECT_EQ(answered, 0);
    StepSeconds(0.2);
    EXPECT_EQ(answered, 1);
}

}  // namespace
