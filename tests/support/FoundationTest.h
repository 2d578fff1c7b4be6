#pragma once
// Fixture of the foundation tests: a fresh engine with the foundation types registered, a frozen
// wall clock (2024-05-01 03:20:30 UTC) in a fixed zone (UTC+7 unless a test changes it), and a
// fresh player record built on that clock.

#include <cstdint>

#include "foundation/FoundationTypes.h"
#include "foundation/game/UserData.h"
#include "platform/core/Core.h"
#include "platform/data/Data.h"
#include "support/EngineTest.h"

namespace foundation_testing {

/// Ticks of a UTC calendar time.
inline std::int64_t UtcTicks(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return engine::DateTime(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc).Ticks();
}

class FoundationTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterFoundationTypes(engine::TypeRegistry::Current());
        engine::WallClock::SetFixedZoneMinutes(420);
        engine::WallClock::SetUtcNow(UtcTicks(2024, 5, 1, 3, 20, 30));
        UserData::SetInstance(nullptr);
    }
    void TearDown() override {
        UserData::SetInstance(nullptr);
        EngineTest::TearDown();
    }
    /// The captured lines of a level, in order.
    std::vector<std::string> Lines(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const engine::LogEntry& e : log_->Entries())
            if (e.level == level)
                out.push_back(e.text);
        return out;
    }
    /// Whether the log holds this exact line at this level.
    bool Logged(engine::LogLevel level, const std::string& text) const {
        for (const engine::LogEntry& e : log_->Entries())
            if (e.level == level && e.text == text)
                return true;
        return false;
    }
};

}  // namespace foundation_testing
