#include "platform/core/Debug.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>

#include "platform/core/Ref.h"

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Both sinks hold their lines and write them out together: at once for a warning or an error
// (with every line before it), when a sink holds kMaxPending bytes, when a line comes
// kMaxDelay or more after the oldest one held, on Debug::Flush (the engine flushes at the end of
// every frame) and when the process exits normally (the state's destructor), so no line is lost
// on a crash-free exit and a long line is one write, not a storm of small ones.
constexpr std::size_t kMaxPending = 64 * 1024;
constexpr Clock::duration kMaxDelay = std::chrono::milliseconds(250);

struct LogState {
    std::mutex mutex;
    bool stderrEnabled = true;
    LogLevel stderrLevel = LogLevel::Info;
    std::string stderrPending;  // lines not yet written to stderr
    std::ofstream file;         // buffered by the stream
    std::size_t filePending = 0;
    Clock::time_point oldestPending{};  // of the lines either sink holds
    std::vector<LogCapture*> captures;

    void FlushLocked() {
        if (!stderrPending.empty()) {
            std::cerr.flush();  // keep order with anything streamed to it directly
            std::fwrite(stderrPending.data(), 1, stderrPending.size(), stderr);
            std::fflush(stderr);
            stderrPending.clear();
        }
        if (filePending != 0 && file.is_open())
            file.flush();
        filePending = 0;
    }
    ~LogState() { FlushLocked(); }
};

LogState& State() {
    static LogState state;
    return state;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
        default:
            return "";
    }
}

}  // namespace

void Debug::Log(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Debug::LogWarning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Debug::LogError(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Debug::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    // One buffer per line, so a long line is one write to each sink, never a storm of small
    // unbuffered ones under the lock.
    thread_local std::string line;
    line.assign(LevelTag(level));
    line.append(text);
    line.push_back('\n');
    std::lock_guard lock(s.mutex);
    const bool held = !s.stderrPending.empty() || s.filePending != 0;
    const Clock::time_point now = Clock::now();
    if (s.stderrEnabled && level >= s.stderrLevel)
        s.stderrPending.append(line);
    if (s.file.is_open()) {
        s.file.write(line.data(), static_cast<std::streamsize>(line.size()));
        s.filePending += line.size();
    }
    if (!held)
        s.oldestPending = now;
    if (level >= LogLevel::Warning || s.stderrPending.size() >= kMaxPending ||
        s.filePending >= kMaxPending || now - s.oldestPending >= kMaxDelay)
        s.FlushLocked();
    for (LogCapture* capture : s.captures)
        capture->entries_.push_back({level, std::string(text)});
}

void Debug::LogException(const std::exception_ptr& error, std::string_view callback,
                         std::string_view context) {
    std::string what = "unknown exception";
    std::string kind = "Exception";
    try {
        std::rethrow_exception(error);
    } catch (const NullReference& e) {
        kind = "NullReference";
        what = e.what();
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string line = kind;
    line += " in ";
    line += callback;
    line += " of ";
    line += context;
    line += ": ";
    line += what;
    LogError(line);
}

void Debug::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().FlushLocked();  // what was logged while it was on still goes out
    State().stderrEnabled = enabled;
}

void Debug::SetStderrLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().stderrLevel = level;
}

void Debug::Flush() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.FlushLocked();
}

void Debug::SetLogFile(const std::filesystem::path& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.FlushLocked();
    if (s.file.is_open())
        s.file.close();
    if (!path.empty())
        s.file.open(path, std::ios::app);
}

LogCapture::LogCapture() {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.captures.erase(std::remove(s.captures.begin(), s.captures.end(), this), s.captures.end());
}

std::vector<std::string> LogCapture::Texts() const {
    std::vector<std::string> out;
    for (const LogEntry& e : entries_)
        out.push_back(e.text);
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.text == text; });
}

bool LogCapture::ContainsFragment(std::string_view fragment) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
