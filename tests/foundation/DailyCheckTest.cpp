// The daily check: a reset at the first start on a new local calendar day, on an injected clock.

#include <gtest/gtest.h>

#include "foundation/framework/Shared.h"
#include "foundation/framework/TimeUtility.h"
#include "foundation/game/UserDataService.h"
#include "support/FoundationTest.h"

namespace {

using foundation_testing::FoundationTest;
using foundation_testing::UtcTicks;

// Runs CheckLastDayLogin on a clock the test sets and reads the outcome from UserData: quest
// progress, lastDayLogin and the warnings in the log. The table test fills the quests, overwrites
// the stored date and the flag, sets the clock, and runs the check once for each case. Stored
// dates are local text with a +07:00 offset while the clock takes UTC ticks, so the cases turn on
// the conversion between the two.
class DailyCheckTest : public FoundationTest {
  protected:
    /// Progress in every quest map, the Login quest at 5.
    void FillQuests() {
        // The amounts are all above zero so that a reset to 0 shows; Login starts at 5 so that an
        // untouched value differs from the 1 the check sets.
        UserDataService::UpdateQuestProgress(QuestType::Online, 3);
        UserDataService::UpdateQuestProgress(QuestType::FeedCharacter, 2);
        UserDataService::UpdateQuestProgress(QuestType::PlayInMap, 4, "MapHome");
        UserDataService::UpdateQuestProgress(QuestType::MakeCharacter, 2);
        UserDataService::UpdateQuestProgress(QuestType::Login, 5);
    }
    // PlayInMap has to be asked for with the map it was filled for, "MapHome"; the other quests
    // are recorded without a map.
    int Progress(QuestType type, const std::string& map = "") {
        return UserDataService::GetDailyQuestProgress(type, map)->currentProgress;
    }
};

struct DailyCase {
    const char* name;
    std::string stored;   // lastDayLogin before the check ("" keeps the creation moment)
    std::int64_t nowUtc;  // the clock at the check (zone UTC+7)
    bool firstLogin;
    bool reset;  // daily maps cleared and lastDayLogin moved to now
    // A start on the same day still sets Login to 1 while the other quests keep their progress;
    // with firstLogin set on the same day it stays at 5.
    int login;   // Login progress afterwards
};

TEST_F(DailyCheckTest, ResetsOnlyOnALaterLocalCalendarDay) {
    // 23:50 local is 16:50 UTC. A clock at 17:10 UTC reads 00:10 on 2 May and resets; one at 16:55
    // UTC reads 23:55 on 1 May and does not.
    const std::string lateEvening = "2024-05-01T23:50:00.0000000+07:00";
    const std::vector<DailyCase> cases = {
        {"across local midnight", lateEvening, UtcTicks(2024, 5, 1, 17, 10), false, true, 1},
        {"same local day", lateEvening, UtcTicks(2024, 5, 1, 16, 55), false, false, 1},
        {"UTC date changes but the local one does not", "2024-05-02T06:00:00.0000000+07:00",
         UtcTicks(2024, 5, 2, 16, 0), false, false, 1},
        {"clock set back a day", "2024-05-02T10:00:00.0000000+07:00", UtcTicks(2024, 5, 1, 3, 0),
         false, false, 1},
        {"unreadable stored date", "yesterday", UtcTicks(2024, 5, 1, 3, 20, 30), false, true, 1},
        {"first-login flag on the same day stops", lateEvening, UtcTicks(2024, 5, 1, 16, 55), true,
         false, 5},
        {"first-login flag on a new day still resets", lateEvening, UtcTicks(2024, 5, 1, 17, 10),
         true, true, 1},
    };
    for (const DailyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the record of the previous case, so its progress and dates cannot leak into this
        // one; the reference below is therefore fetched anew each time.
        UserData::SetInstance(nullptr);
        FillQuests();
        UserData& data = UserData::Instance();
        data.lastDayLogin = c.stored;
        data.firstLogin = c.firstLogin;
        engine::WallClock::SetUtcNow(c.nowUtc);
        // Cleared last, so that the warning checks below cover the daily check and not the
        // filling.
        log_->Clear();

        UserDataService::CheckLastDayLogin();

        // The injected clock does not move by itself, so the time read here equals the one the
        // check saw.
        const std::string nowText =
            Tessik::TimeUtility::DateTimeToString(Tessik::TimeUtility::GetCurrentLocalTime());
        EXPECT_EQ(data.lastDayLogin, c.reset ? nowText : c.stored);
        EXPECT_EQ(Progress(QuestType::Online), c.reset ? 0 : 3);
        EXPECT_EQ(Progress(QuestType::FeedCharacter), c.reset ? 0 : 2);
        EXPECT_EQ(Progress(QuestType::PlayInMap, "MapHome"), c.reset ? 0 : 4);
        EXPECT_EQ(Progress(QuestType::MakeCharacter), 2);  // never reset
        EXPECT_EQ(Progress(QuestType::Login), c.login);
        if (c.stored == "yesterday") {
            EXPECT_EQ(Lines(engine::LogLevel::Warning),
                      std::vector<std::string>{"StringToDateTime: Không thể phân tích chuỗi "
                                               "'yesterday' với định dạng 'o'. Trả về giá trị "
                                               "mặc định."});
        } else {
            EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 0);
        }
    }
}

TEST_F(DailyCheckTest, FirstStartGivesTheDefaultsAndTheLoginQuest) {
    UserDataService::CheckLastDayLogin();
    UserData& data = UserData::Instance();
    EXPECT_EQ(data.gold, 10);
    EXPECT_EQ(data.musicVolume, 1);
    EXPECT_EQ(data.soundVolume, 1);
    // The test sets no clock of its own, so this is the fixture's starting moment, 03:20:30 UTC.
    EXPECT_EQ(data.lastDayLogin, "2024-05-01T10:20:30.0000000+07:00");
    EXPECT_EQ(Progress(QuestType::Login), 1);
    // Quests without progress have no entry: the login is the single one recorded.
    ASSERT_EQ(data.dailyQuestData.dailyQuestProgress.dicts.size(), 1u);
    EXPECT_EQ(data.dailyQuestData.dailyQuestProgress.dicts[0].Key, QuestType::Login);
    EXPECT_TRUE(data.unlockedMaps.empty());
    EXPECT_TRUE(data.characterData.characterInfors.empty());
}

}  // namespace
