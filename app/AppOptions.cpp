/*
 * Turns argv into an AppOptions in one left-to-right pass, starting after the program name. Each
 * argument is matched against the known names; an option that takes a value reads the next
 * argument, checks it and steps past it, so the loop never takes a value for an option. The first
 * bad option ends the pass with error set, and fields filled before it keep their new values. A
 * repeated option overwrites the earlier value.
 */
#include "AppOptions.h"

#include <charconv>
#include <string_view>

namespace {

bool ParseInt(std::string_view text, long long& out) {
    // from_chars skips no spaces and takes no leading '+'. It stops at the first non-digit, so
    // "12x" yields 12 but is refused because end falls short of the text's end.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool ParseSize(std::string_view text, int& width, int& height) {
    std::size_t x = text.find('x');
    long long w = 0, h = 0;
    if (x == std::string_view::npos || !ParseInt(text.substr(0, x), w) ||
        !ParseInt(text.substr(x + 1), h))
        return false;
    if (w < 16 || h < 16 || w > 8192 || h > 8192)
        return false;
    // Written only once both numbers pass, so a refused size such as 8x720 leaves the caller's
    // width and height as they were.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

const char* AppUsage() {
    return "usage: townlet [--headless] [--frames N] [--script FILE] [--screenshot-dir DIR]\n"
           "               [--data-dir DIR] [--seed N] [--offline] [--size WxH]\n"
           "               [--scene NAME]\n";
}

bool ParseAppOptions(int argc, char** argv, AppOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        long long number = 0;
        // Returns false in every case, so a branch can set the error and leave with one return.
        auto needs = [&](const char* what) {
            error = "option '" + std::string(arg) + "' needs " + what;
            return false;
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--frames") {
            if (!value || !ParseInt(value, number) || number < 0 || number > 100000000)
                return needs("a frame count (0 or more)");
            options.frames = static_cast<int>(number);
            ++i;
        } else if (arg == "--seed") {
            // The upper bound is the largest 32-bit unsigned value, so the cast below loses
            // nothing.
            if (!value || !ParseInt(value, number) || number < 0 || number > 0xFFFFFFFFll)
                return needs("a number from 0 to 4294967295");
            options.seed = static_cast<std::uint32_t>(number);
            ++i;
        } else if (arg == "--size") {
            if (!value || !ParseSize(value, options.width, options.height))
                return needs("a size such as 1280x720");
            ++i;
        } else if (arg == "--scene") {
            if (!value || !*value)
                return needs("a scene name");
            options.scene = value;
            ++i;
        } else if (arg == "--script" || arg == "--screenshot-dir" || arg == "--data-dir") {
            if (!value || !*value)
                return needs("a path");
            std::filesystem::path path = value;
            if (arg == "--script")
                options.script = path;
            else if (arg == "--screenshot-dir")
                options.screenshotDir = path;
            else
                options.dataDir = path;
            ++i;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return false;
        }
    }
    return true;
}
