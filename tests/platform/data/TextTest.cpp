/*
 * Pins the exact text that dates, time spans and composite formats produce, and checks that
 * round-trip text parses back to the same ticks and kind. Tests set the clock and the zone offset
 * through WallClock, so results do not depend on the machine. Bad input gives an empty result, a
 * fallback value or a logged error instead of an exception.
 */
#include <gtest/gtest.h>

#include "DataTest.h"

namespace engine::testing {
namespace {

class TextTest : public DataTest {};

TEST_F(TextTest, RoundTripTextPerKind) {
    // Offsets are in minutes: 420 is +07:00, so 11:20 UTC becomes 18:20 local time.
    WallClock::SetFixedZoneMinutes(420);
    DateTime utc(2026, 12, 27, 11, 20, 31, 0, DateTimeKind::Utc);
    // The constructor stops at milliseconds. A tick is 100 ns, so 1234567 ticks fill all seven
    // decimals.
    utc = utc.AddTicks(1234567);
    EXPECT_EQ(utc.ToRoundTripString(), "2026-12-27T11:20:31.1234567Z");
    EXPECT_EQ(utc.ToLocalTime().ToRoundTripString(), "2026-12-27T18:20:31.1234567+07:00");
    // The suffix carries the kind: "Z" for UTC, an offset for local time, nothing for unspecified.
    EXPECT_EQ(utc.WithKind(DateTimeKind::Unspecified).ToRoundTripString(),
              "2026-12-27T11:20:31.1234567");
    EXPECT_EQ(DateTime().ToRoundTripString(), "0001-01-01T00:00:00.0000000");
    // A negative offset with a half hour: 11:20 less 2:30 is 08:50, and the sign is written once,
    // before the hours.
    WallClock::SetFixedZoneMinutes(-150);
    EXPECT_EQ(utc.ToLocalTime().ToRoundTripString(), "2026-12-27T08:50:31.1234567-02:30");
}

TEST_F(TextTest, ParseRoundTripKeepsKindAndConvertsOffsets) {
    WallClock::SetFixedZoneMinutes(420);
    for (DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Local, DateTimeKind::Unspecified}) {
        // A leap day in its last second. For the local kind the text is written and read in the
        // same zone, so the ticks come back unchanged.
        DateTime t(2024, 2, 29, 23, 59, 59, 999, kind);
        auto back = DateTime::ParseRoundTrip(t.ToRoundTripString());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Ticks(), t.Ticks());
        EXPECT_EQ(back->Kind(), kind);
    }
    // Written in UTC+7, read in UTC+1: the same instant as the new local time.
    WallClock::SetFixedZoneMinutes(60);
    auto moved = DateTime::ParseRoundTrip("2024-05-01T10:20:30.1234567+07:00");
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->Kind(), DateTimeKind::Local);
    // 10:20:30 at +07:00 is 03:20:30 UTC, which is 04:20:30 at +01:00.
    EXPECT_EQ(moved->ToRoundTripString(), "2024-05-01T04:20:30.1234567+01:00");

    // Parsing is strict: the time is required, the fraction has exactly seven digits, the offset
    // hour has two, and no characters may come before or after. Month 13, hour 24 and 29 February
    // in a common year are refused too.
    for (const char* bad : {"", "2024-05-01", "2024-05-01T10:20:30Z", "2024-05-01T10:20:30.123456Z",
                            "2024-13-01T10:20:30.1234567Z", "2023-02-29T10:20:30.1234567Z",
                            "2024-05-01T24:00:00.0000000", "2024-05-01T10:20:30.1234567+7:00",
                            "2024-05-01T10:20:30.1234567Zx", " 2024-05-01T10:20:30.1234567Z"}) {
        EXPECT_FALSE(DateTime::ParseRoundTrip(bad)) << bad;
    }
}

TEST_F(TextTest, CalendarArithmeticAndClock) {
    WallClock::SetUtcNow(DateTime(2026, 3, 1, 0, 30, 0, 0, DateTimeKind::Utc).Ticks());
    WallClock::SetFixedZoneMinutes(-60);
    DateTime now = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    // 00:30 UTC on 1 March less 60 minutes is 23:30 on 28 February, as 2026 is not a leap year.
    EXPECT_EQ(now.Day(), 28);  // crossed midnight back into February
    EXPECT_EQ(now.Month(), 2);
    EXPECT_EQ(DateTime::UtcNow().Hour(), 0);
    EXPECT_EQ(DateTime::UtcNow().GetDayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ((DateTime::UtcNow() - now).TotalHours(), 1.0);  // ticks only, kinds ignored
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).Ticks(), kUnixEpochTicks);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(86400).ToRoundTripString(),
              "1970-01-02T00:00:00.0000000Z");
    // Unlike the subtraction above, this conversion takes the kind into account, so both forms of
    // the same instant give the same number.
    EXPECT_EQ(now.ToUnixTimeSeconds(), DateTime::UtcNow().ToUnixTimeSeconds());
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());  // saturates
    EXPECT_EQ(DateTime().AddSeconds(-1), DateTime::MinValue());
    // 90061.5 s is 86400 + 3600 + 60 + 1.5: one day, one hour, one minute and 1.5 seconds.
    EXPECT_EQ(TimeSpan::FromSeconds(90061.5).ToString(), "1.01:01:01.5000000");
    EXPECT_EQ(TimeSpan(-1, -30, 0).ToString(), "-01:30:00");
    // An impossible date gives the minimum value.
    EXPECT_EQ(DateTime(2026, 2, 30), DateTime::MinValue());
}

struct FormatCase {
    std::string got;
    std::string want;
};

TEST_F(TextTest, CompositeFormats) {
    // All Format calls run while this list is built, before the first comparison. Some results
    // need care: 2.675 gives 2.67 because the nearest double lies just below it, while the exact
    // halves 2.5 and -9876.5 round away from zero to 3 and -9,877. D3 counts digits without the
    // sign, so -7 becomes -007. A Mood without a name prints as its number.
    const std::vector<FormatCase> cases = {
        {Format("{0}:ShowBanner: {1}", "Ads", true), "Ads:ShowBanner: True"},
        {Format("{0} {1}", false, std::string("x")), "False x"},
        {Format("checkpoint_{0}_{1:D2}", 1, 5), "checkpoint_1_05"},
        {Format("{0:D2} {1:D3} {2:D2}", 123, -7, 0), "123 -007 00"},
        {Format("{0:0.00}|{1:0.00}|{2:0.##}|{3:0.#}", 1.5f, 2.675, 3.10, 0.04), "1.50|2.67|3.1|0"},
        {Format("{0:00}|{1:#,##0}|{2:0%}", 7, 1234567, 12), "07|1,234,567|12%"},
        {Format("{0:F2}|{1:F0}|{2:N2}|{3:N0}|{4:P1}|{5:F1}", 3.14159, 2.5, 1234.5, -9876.5, 0.125,
                9.96),
         "3.14|3|1,234.50|-9,877|12.5 %|10.0"},
        {Format("{0}|{1}|{2}|{3}|{4}", 0.1f, 1.0f, 1e20f, 1e-7, 100.0), "0.1|1|1E+20|1E-07|100"},
        {Format("{0:X}|{1:x4}", 255, 10), "FF|000a"},
        {Format("[{0,5}][{0,-5}]", 42), "[   42][42   ]"},
        {Format("{{literal}} {0}", 1), "{literal} 1"},
        {Format("{0} {1} {2}", Mood::Happy, static_cast<Mood>(7), Vector3(1, 2, 3)),
         "Happy 7 " + Vector3(1, 2, 3).ToString()},
        {Format("{0:o}", DateTime(2024, 5, 1, 10, 20, 30, 0, DateTimeKind::Utc)),
         "2024-05-01T10:20:30.0000000Z"},
        {Format("{0}", -0.0), "-0"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
    // Covers the whole list: none of the formats above may report an error.
    EXPECT_TRUE(log_->Texts().empty());
}

TEST_F(TextTest, MalformedFormatsAreLoggedNotThrown) {
    // The unclosed "{0" spoils the whole string, so it comes back unchanged, and the missing
    // argument for {1} adds no second message.
    EXPECT_EQ(Format("{1} and {0", 5), "{1} and {0");
    EXPECT_EQ(log_->Texts(),
              std::vector<std::string>{"Format: invalid format string '{1} and {0'"});
}

}  // namespace
}  // namespace engine::testing
