#pragma once
// The engine log: UTF-8 lines with a level, sent to stderr, to an optional log file and to any
// open LogCapture (tests assert on exact texts through it).

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Severity of a log line.
enum class LogLevel : int {
    Info = 0,     ///< An informational line.
    Warning = 1,  ///< Something odd that the code worked around.
    Error = 2     ///< Something failed.
};

/// One captured log line.
struct LogEntry {
    LogLevel level = LogLevel::Info;  ///< Level the line was written at.
    std::string text;                 ///< The line's text.
};

/// The log facade used by engine and game code.
class Debug {
  public:
    /// Logs an informational line.
    static void Log(std::string_view text);
    /// Logs a warning line.
    static void LogWarning(std::string_view text);
    /// Logs an error line.
    static void LogError(std::string_view text);
    /// Logs a line at the given level.
    static void Write(LogLevel level, std::string_view text);
    /// Logs an exception caught at a callback boundary: "<callback> of <context>: <what>".
    static void LogException(const std::exception_ptr& error, std::string_view callback,
                             std::string_view context);

    /// Turns the stderr sink on or off (on by default; the test helper turns it off).
    static void SetStderrEnabled(bool enabled);
    /// Lowest level written to stderr (default Info).
    static void SetStderrLevel(LogLevel level);
    /// Also appends every line to this file; an empty path closes the file sink. The file is
    /// buffered: warnings and errors reach it at once, other lines at the latest when the
    /// frame ends (Engine::Step flushes) or the sink closes.
    static void SetLogFile(const std::filesystem::path& path);
    /// Writes what the file sink holds to the file.
    static void Flush();
};

/// Records every log line written while it lives (nesting is allowed; each capture sees all).
class LogCapture {
  public:
    /// Starts recording lines from every thread.
    LogCapture();
    /// Stops recording.
    ~LogCapture();
    /// Not copyable: the log holds its address.
    LogCapture(const LogCapture&) = delete;
    /// Not copyable.
    LogCapture& operator=(const LogCapture&) = delete;

    /// Every line captured so far, in order.
    const std::vector<LogEntry>& Entries() const { return entries_; }
    /// Just the texts, in order.
    std::vector<std::string> Texts() const;
    /// True when some captured line has exactly this text.
    bool Contains(std::string_view text) const;
    /// True when some captured line contains this fragment.
    bool ContainsFragment(std::string_view fragment) const;
    /// How many captured lines have this level.
    int Count(LogLevel level) const;
    /// Forgets what was captured.
    void Clear() { entries_.clear(); }

  private:
    friend class Debug;
    std::vector<LogEntry> entries_;
};

}  // namespace engine
