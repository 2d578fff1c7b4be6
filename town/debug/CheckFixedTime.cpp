/*
 * Logs the fixed-step clock and the game clock together each frame, so their values can be
 * compared directly.
 */
#include "town/debug/CheckFixedTime.h"

#include "platform/data/Data.h"

void CheckFixedTime::OnFrame() {
    engine::Debug::Log(
        "Fixed Time: " + engine::FormatFloating(engine::Time::FixedTime(), "", true) +
        " Time: " + engine::FormatFloating(engine::Time::GameTime(), "", true));
}
