/*
 * Stamps a new record with the current time, so a daily check on the same day clears nothing.
 */
#include "foundation/game/UserData.h"

#include "foundation/framework/TimeUtility.h"

UserData::UserData()
    : lastDayLogin(
          Tessik::TimeUtility::DateTimeToString(Tessik::TimeUtility::GetCurrentLocalTime())) {}
