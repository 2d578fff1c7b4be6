// TimeUtility: "o" text by kind and zone, exact parsing back, UTC comparisons, formats.

#include <gtest/gtest.h>

#include "foundation/framework/TimeUtility.h"
#include "support/FoundationTest.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using foundation_testing::FoundationTest;
using foundation_testing::UtcTicks;
using Tessik::TimeUtility;

// Pins the wall clock and zone, then drives times through text, preferences, comparisons,
// arithmetic and display formats. The tests start at 2024-05-01 03:20:30 UTC with a +07:00 zone,
// and some move the zone to show which results depend on it. Local times are the sensitive ones:
// their text carries the offset, and they are converted to UTC before being compared. Failures
// show up as a fallback value plus a log line, so the log is checked along with the results.
constexpr std::int64_t kFraction = 1234567;  // .1234567 s

// AddTicks supplies the sub-second part at ten million ticks to the second, which makes all seven
// fractional digits non-zero and exposes a loss of precision in the text.
DateTime At(int h, int mi, int s, DateTimeKind kind, int day = 1) {
    return DateTime(2024, 5, day, h, mi, s, 0, kind).AddTicks(kFraction);
}

// The two fields must agree, since offset is the text expected for zoneMinutes: 420 / 60 gives
// "+07:00" and -300 / 60 gives "-05:00".
struct ZoneCase {
    int zoneMinutes;
    const char* offset;
};

class TimeUtilityTest : public FoundationTest {};

TEST_F(TimeUtilityTest, RoundTripTextKeepsTheKindInTwoZones) {
    for (ZoneCase zone : {ZoneCase{420, "+07:00"}, ZoneCase{-300, "-05:00"}}) {
        SCOPED_TRACE(zone.offset);
        // The zone is set before any text is made. Only the Local row depends on it; the Utc row
        // ends in Z and the Unspecified row has no suffix in both zones.
        engine::WallClock::SetFixedZoneMinutes(zone.zoneMinutes);
        struct Case {
            DateTime time;
            std::string text;
        };
        const Case cases[] = {
            {At(3, 20, 30, DateTimeKind::Utc), "2024-05-01T03:20:30.1234567Z"},
            {At(10, 20, 30, DateTimeKind::Local),
             std::string("2024-05-01T10:20:30.1234567") + zone.offset},
            {At(10, 20, 30, DateTimeKind::Unspecified), "2024-05-01T10:20:30.1234567"},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(TimeUtility::DateTimeToString(c.time), c.text);
            DateTime back = TimeUtility::StringToDateTime(c.text);
            EXPECT_EQ(back.Ticks(), c.time.Ticks()) << c.text;
            // The kind is compared apart from the ticks, so a correct clock reading that came back
            // with the wrong kind still fails.
            EXPECT_EQ(back.Kind(), c.time.Kind()) << c.text;
        }
    }
    // A parse that fell back to the default would have logged a warning.
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 0);
}

TEST_F(TimeUtilityTest, LocalTextReadInAnotherZoneBecomesThatZonesLocalTime) {
    const std::string text = TimeUtility::DateTimeToString(At(10, 20, 30, DateTimeKind::Local));
    ASSERT_EQ(text, "2024-05-01T10:20:30.1234567+07:00");
    // The zone moves only after the text is written. 10:20:30 at +07:00 is 03:20:30 UTC, which at
    // -05:00 is 22:20:30 on the previous day, so the date changes too.
    engine::WallClock::SetFixedZoneMinutes(-300);
    DateTime back = TimeUtility::StringToDateTime(text);
    EXPECT_EQ(back.Kind(), DateTimeKind::Local);
    EXPECT_EQ(
        back.Ticks(),
        DateTime(2024, 4, 30, 22, 20, 30, 0, DateTimeKind::Local).AddTicks(kFraction).Ticks());
    EXPECT_EQ(TimeUtility::DateTimeToString(back), "2024-04-30T22:20:30.1234567-05:00");
}

TEST_F(TimeUtilityTest, UnreadableTextWarnsAndGivesTheDefault) {
    const DateTime fallback(2000, 1, 1);
    EXPECT_EQ(TimeUtility::StringToDateTime("", fallback), fallback);
    // A space stands where the "o" format needs a T, and the fraction is absent as well.
    EXPECT_EQ(TimeUtility::StringToDateTime("2024-05-01 10:20:30", fallback), fallback);
    EXPECT_EQ(TimeUtility::StringToDateTime("2024-05-01T10:20:30Z").Ticks(), 0);  // no fraction
    // The three warnings are compared as a whole list, so their order must match the calls above.
    // The empty text has a message of its own, apart from the one for text that cannot be parsed.
    EXPECT_EQ(Lines(engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "StringToDateTime: Chuỗi đầu vào rỗng hoặc null.",
                  "StringToDateTime: Không thể phân tích chuỗi '2024-05-01 10:20:30' với định "
                  "dạng 'o'. Trả về giá trị mặc định.",
                  "StringToDateTime: Không thể phân tích chuỗi '2024-05-01T10:20:30Z' với định "
                  "dạng 'o'. Trả về giá trị mặc định."}));
}

TEST_F(TimeUtilityTest, PreferencesStoreTheTextAndReportMissingKeys) {
    const DateTime t = At(10, 20, 30, DateTimeKind::Local);
    TimeUtility::SaveDateTimeToPreferences("Last", t);
    // What is stored is the same round-trip text, offset included, so the value keeps its seven
    // digits and its kind.
    EXPECT_EQ(engine::PreferenceStore::GetString("Last"), "2024-05-01T10:20:30.1234567+07:00");
    EXPECT_EQ(TimeUtility::LoadDateTimeFromPreferences("Last").Ticks(), t.Ticks());

    const DateTime fallback(1999, 12, 31);
    EXPECT_EQ(TimeUtility::LoadDateTimeFromPreferences("Missing", fallback), fallback);
    EXPECT_EQ(TimeUtility::LoadDateTimeFromPreferences("", fallback), fallback);
    TimeUtility::SaveDateTimeToPreferences("", t);
    EXPECT_TRUE(log_->Contains(
        "LoadDateTimeFromPreferences: Không tìm thấy khóa 'Missing'. Trả về giá trị mặc định."));
    // The list is in call order: the load with an empty key came before the save. The missing key
    // is absent from it, so that case is reported below error level.
    EXPECT_EQ(
        Lines(engine::LogLevel::Error),
        (std::vector<std::string>{"LoadDateTimeFromPreferences: Khóa không được rỗng hoặc null.",
                                  "SaveDateTimeToPreferences: Khóa không được rỗng hoặc null."}));
}

// Each row gives both spans, and the one that does not apply is zero rather than negative. The Utc
// rows ignore the zone: 03:00 is 20 min 30 s before now, and 04:00 is 39 min 30 s after it.
TEST_F(TimeUtilityTest, PastAndFutureCompareLocalTimesAsUtcInTwoZones) {
    // Now is 2024-05-01 03:20:30 UTC.
    struct Case {
        int zone;
        DateTime time;
        bool past;
        TimeSpan remaining;
        TimeSpan elapsed;
    };
    const Case cases[] = {
        // 10:00 at UTC+7 is 03:00 UTC: 20.5 minutes ago (its clock value alone looks later).
        {420, DateTime(2024, 5, 1, 10, 0, 0, 0, DateTimeKind::Local), true, TimeSpan::Zero(),
         TimeSpan(0, 20, 30)},
        // 23:30 on Apr 30 at UTC-5 is 04:30 UTC: in 69.5 minutes (its clock value looks earlier).
        {-300, DateTime(2024, 4, 30, 23, 30, 0, 0, DateTimeKind::Local), false, TimeSpan(1, 9, 30),
         TimeSpan::Zero()},
        {420, DateTime(2024, 5, 1, 3, 0, 0, 0, DateTimeKind::Utc), true, TimeSpan::Zero(),
         TimeSpan(0, 20, 30)},
        {-300, DateTime(2024, 5, 1, 4, 0, 0, 0, DateTimeKind::Utc), false, TimeSpan(0, 39, 30),
         TimeSpan::Zero()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TimeUtility::DateTimeToString(c.time));
        engine::WallClock::SetFixedZoneMinutes(c.zone);
        EXPECT_EQ(TimeUtility::IsTimeInPast(c.time), c.past);
        EXPECT_EQ(TimeUtility::IsTimeInFuture(c.time), !c.past);
        EXPECT_EQ(TimeUtility::GetTimeRemaining(c.time), c.remaining);
        EXPECT_EQ(TimeUtility::GetTimeElapsed(c.time), c.elapsed);
    }
    // Both comparisons are strict, so the present moment is neither past nor future. This needs a
    // clock that stands still between the calls.
    const DateTime now = TimeUtility::GetCurrentUtcTime();
    EXPECT_FALSE(TimeUtility::IsTimeInPast(now));
    EXPECT_FALSE(TimeUtility::IsTimeInFuture(now));
    EXPECT_EQ(TimeUtility::GetTimeRemaining(now), TimeSpan::Zero());
}

TEST_F(TimeUtilityTest, ArithmeticNowAndUnixTime) {
    EXPECT_EQ(TimeUtility::GetCurrentUtcTime().Ticks(), UtcTicks(2024, 5, 1, 3, 20, 30));
    EXPECT_EQ(TimeUtility::GetCurrentUtcTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(TimeUtility::DateTimeToString(TimeUtility::GetCurrentLocalTime()),
              "2024-05-01T10:20:30.0000000+07:00");
    const DateTime t(2024, 5, 1, 10, 0, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(TimeUtility::AddDuration(t, TimeSpan(1, 0, 0)).Hour(), 11);
    EXPECT_EQ(TimeUtility::SubtractDuration(t, TimeSpan(1, 0, 0)).Hour(), 9);
    // The difference is positive when the second argument is the later one.
    EXPECT_EQ(TimeUtility::GetTimeDifference(t, t.AddMinutes(5)), TimeSpan(0, 5, 0));
    // 10:00 at UTC+7 = 03:00 UTC.
    EXPECT_EQ(TimeUtility::ToUnixTimestamp(t), 1714532400);
    const DateTime back = TimeUtility::FromUnixTimestamp(1714532400);
    EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(TimeUtility::DateTimeToString(back), "2024-05-01T03:00:00.0000000Z");
}

TEST_F(TimeUtilityTest, FriendlyFormats) {
    const DateTime t = At(14, 5, 9, DateTimeKind::Local);  // a Wednesday
    struct Case {
        const char* format;
        const char* text;
    };
    // The rows cover the standard one-letter formats, custom fields, a quoted literal and an
    // escaped colon. The fraction is cut to the digits asked for, so .1234567 under fff gives 123,
    // and hour 14 under h with tt gives 2 PM.
    const Case cases[] = {
        {"G", "05/01/2024 14:05:09"},
        {"d", "05/01/2024"},
        {"t", "14:05"},
        {"yyyy-MM-dd HH:mm:ss.fff", "2024-05-01 14:05:09.123"},
        {"dddd, MMMM d", "Wednesday, May 1"},
        {"ddd dd MMM yy", "Wed 01 May 24"},
        {"h:mm tt", "2:05 PM"},
        {"'at' HH\\:mm zzz", "at 14:05 +07:00"},
        {"o", "2024-05-01T14:05:09.1234567+07:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeUtility::FormatDateTimeFriendly(t, c.format), c.text);
    EXPECT_EQ(TimeUtility::FormatDateTimeFriendly(t), "05/01/2024 14:05:09");
    // Checked before the bad formats below, because the log keeps what earlier calls wrote.
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0);

    // An unknown letter and an unclosed quote both give the same text as the default format, plus
    // one error that names the rejected format.
    EXPECT_EQ(TimeUtility::FormatDateTimeFriendly(t, "Q"), "05/01/2024 14:05:09");
    EXPECT_EQ(TimeUtility::FormatDateTimeFriendly(t, "'open"), "05/01/2024 14:05:09");
    EXPECT_EQ(Lines(engine::LogLevel::Error),
              (std::vector<std::string>{
                  "FormatDateTimeFriendly: Định dạng không hợp lệ 'Q'. Lỗi: Input string was not "
                  "in a correct format.",
                  "FormatDateTimeFriendly: Định dạng không hợp lệ ''open'. Lỗi: Input string was "
                  "not in a correct format."}));
}

}  // namespace
