/*
 * Turns script text into a list of commands, or into error messages with no commands at all. Load
 * reads a file and hands its text to Parse, which numbers the lines and passes those that are not
 * blank or comments to ParseLine. ParseLine takes words off the front of a line and checks what
 * remains, so surplus arguments are noticed. Parsing goes on after a bad line, so one pass reports
 * them all.
 */
#include "platform/desktop/InputScript.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Dropping '\r' matters because Load reads in binary mode: lines ending in "\r\n" still carry it
// here.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Splits off the first space-separated word.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = rest.find_first_of(" \t");
    std::string_view word = rest.substr(0, end);
    // npos is fine as a length for substr, but as a start position it would throw, so the last
    // word of a line is handled apart.
    rest = end == std::string_view::npos ? std::string_view() : Trim(rest.substr(end));
    return word;
}

// from_chars stops at the first character it cannot use, so the end is compared to reject "12px".
// It also accepts "inf" and "nan", which the isfinite test turns away. out may have been written
// even when the result is false.
bool ParseNumber(std::string_view word, double& out) {
    if (word.empty())
        return false;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out);
}

// Reads "x y" inside the reference screen; error text on failure.
bool ParsePoint(std::string_view rest, std::string_view op, Vector2& out, std::string& error) {
    double x = 0, y = 0;
    // The two initialisers run left to right, so wx gets the first word and wy the second; a third
    // word stays in rest and is refused below.
    std::string_view wx = NextWord(rest), wy = NextWord(rest);
    if (!ParseNumber(wx, x) || !ParseNumber(wy, y) || !rest.empty()) {
        error = std::string(op) + " needs two numbers: x y";
        return false;
    }
    // The edges count as inside: "1920 1080" is accepted.
    if (x < 0 || y < 0 || x > InputScript::kReferenceWidth || y > InputScript::kReferenceHeight) {
        error = std::string(op) + " point is outside the 1920 x 1080 reference screen";
        return false;
    }
    out = Vector2(static_cast<float>(x), static_cast<float>(y));
    return true;
}

bool ParseLine(std::string_view line, ScriptCommand& command, std::string& error) {
    std::string_view rest = line;
    std::string_view op = NextWord(rest);
    if (op == "wait") {
        command.op = ScriptOp::Wait;
        // The order of the tests matters: NextWord has to shorten rest before rest.empty() can
        // tell whether anything is left over.
        if (!ParseNumber(NextWord(rest), command.seconds) || !rest.empty() || command.seconds < 0) {
            error = "wait needs one number of seconds (0 or more)";
            return false;
        }
    } else if (op == "frames") {
        command.op = ScriptOp::Frames;
        double n = 0;
        // The upper limit keeps the cast to int below in range; 2.5 fails because its floor is 2.
        if (!ParseNumber(NextWord(rest), n) || !rest.empty() || n < 0 || n != std::floor(n) ||
            n > 1e7) {
            error = "frames needs one whole number (0 or more)";
            return false;
        }
        command.frames = static_cast<int>(n);
    } else if (op == "press" || op == "move" || op == "tap-at") {
        command.op = op == "press"  ? ScriptOp::Press
                     : op == "move" ? ScriptOp::Move
                                    : ScriptOp::TapAt;
        return ParsePoint(rest, op, command.position, error);
    } else if (op == "release" || op == "quit" || op == "pause" || op == "resume") {
        command.op = op == "release" ? ScriptOp::Release
                     : op == "quit"  ? ScriptOp::Quit
                     : op == "pause" ? ScriptOp::Pause
                                     : ScriptOp::Resume;
        if (!rest.empty()) {
            error = std::string(op) + " takes no arguments";
            return false;
        }
    } else if (op == "tap") {
        command.op = ScriptOp::Tap;
        // The whole remainder is the name, so widget names with inner spaces work here.
        command.name = std::string(rest);
        if (command.name.empty()) {
            error = "tap needs a widget name";
            return false;
        }
    } else if (op == "screenshot") {
        command.op = ScriptOp::Screenshot;
        command.name = std::string(rest);
        if (!InputScript::IsValidScreenshotName(command.name)) {
            error = "screenshot needs a name of letters, digits, '-', '_' and '.'";
            return false;
        }
    } else if (op == "expect-text") {
        command.op = ScriptOp::ExpectText;
        // One word is the name and the remainder is the text, so a name with spaces cannot be
        // given here as it can for tap.
        command.name = std::string(NextWord(rest));
        command.text = std::string(rest);
        if (command.name.empty()) {
            error = "expect-text needs a widget name and a text";
            return false;
        }
    } else {
        error = "unknown command '" + std::string(op) + "'";
        return false;
    }
    return true;
}

}  // namespace

// Slashes are refused, so a name cannot reach into another folder, and so is a leading dot; dots
// further in are allowed, as in "a..b".
bool InputScript::IsValidScreenshotName(std::string_view name) {
    if (name.empty() || name.size() > 100 || name.front() == '.')
        return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '_' || c == '.';
        if (!ok)
            return false;
    }
    return true;
}

ScriptParseResult InputScript::Parse(std::string_view text) {
    ScriptParseResult result;
    int lineNumber = 0;
    while (!text.empty() || lineNumber == 0) {
        ++lineNumber;
        std::size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (line.empty() || line.front() == '#')
            continue;
        ScriptCommand command;
        command.line = lineNumber;
        std::string error;
        if (ParseLine(line, command, error))
            result.commands.push_back(std::move(command));
        else
            result.errors.push_back("line " + std::to_string(lineNumber) + ": " + error);
    }
    result.ok = result.errors.empty();
    if (!result.ok)
        result.commands.clear();
    return result;
}

ScriptParseResult InputScript::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ScriptParseResult result;
        result.errors.push_back(path.string() + ": cannot open");
        return result;
    }
    std::ostringstream text;
    // Inserting the buffer of an empty file sets failbit on the text stream, but str() still
    // returns an empty string, which Parse accepts.
    text << file.rdbuf();
    ScriptParseResult result = Parse(text.str());
    for (auto& e : result.errors)
        e = path.string() + ": " + e;
    return result;
}

}  // namespace engine
