#pragma once
// UrlOpener: hands web addresses to the desktop's browser. Only http and https addresses without
// spaces or control characters go out, as one argument of `xdg-open` started directly (never
// through a shell, so an address cannot run commands); anything else is logged and dropped.

#include <string>
#include <string_view>

namespace engine {

/// True for an address the opener hands on: "http://" or "https://" (any case) followed by at
/// least one character, and no whitespace or control characters.
bool IsOpenableUrl(std::string_view url);
/// Starts `xdg-open <url>` in the background; false (logged) when the address is refused or the
/// process cannot start.
bool OpenUrlWithSystem(const std::string& url);

}  // namespace engine
