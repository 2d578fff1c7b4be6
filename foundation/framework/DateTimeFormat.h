#pragma once
// Date-time text by a format string with the invariant culture (the only culture the
// engine has): the standard one-letter formats ("d", "D", "f", "F", "g", "G", "M", "o", "R", "s",
// "t", "T", "u", "U", "Y") and custom patterns ("yyyy-MM-dd HH:mm:ss.fff", "dddd, MMMM d", "'at'
// h:mm tt", "zzz", "K"). An empty format means "G".

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Data.h"

namespace Tessik {

/// The text of dateTime in format; nullopt with error set for an invalid format.
std::optional<std::string> FormatDateTimePattern(const engine::DateTime& dateTime,
                                                 std::string_view format, std::string& error);

}  // namespace Tessik
