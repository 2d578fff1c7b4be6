#include "platform/data/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineModule.h"

namespace engine {

namespace {

struct InjectedFailure {
    FileOperation operation;
    std::string suffix;
    std::string message;
};

// Injected failures belong to one engine, so a test's faults never leak into the next test.
class FileFaults : public EngineModule {
  public:
    explicit FileFaults(Engine&) {}
    std::vector<InjectedFailure> failures;
};

bool Injected(FileOperation operation, const std::filesystem::path& path, std::string& message) {
    Engine* engine = Engine::TryCurrent();
    if (!engine)
        return false;
    FileFaults* faults = engine->FindModule<FileFaults>();
    if (!faults)
        return false;
    const std::string text = path.string();
    for (auto& f : faults->failures) {
        if (f.operation != operation)
            continue;
        if (text.size() >= f.suffix.size() &&
            text.compare(text.size() - f.suffix.size(), f.suffix.size(), f.suffix) == 0) {
            message = f.message;
            return true;
        }
    }
    return false;
}

FileResult Fail(std::string error) {
    FileResult r;
    r.error = std::move(error);
    return r;
}

FileResult Ok() {
    FileResult r;
    r.ok = true;
    return r;
}

}  // namespace

std::filesystem::path Files::Resolve(const std::filesystem::path& path) {
    if (path.is_absolute() || !Engine::TryCurrent())
        return path;
    return Application::PersistentDataPath() / path;
}

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(Resolve(path), ec);
}

FileResult Files::ReadAllText(const std::filesystem::path& path) {
    const std::filesystem::path full = Resolve(path);
    std::string injected;
    if (Injected(FileOperation::Read, full, injected))
        return Fail(injected);
    std::error_code ec;
    if (!std::filesystem::exists(full, ec))
        return Fail("Could not find file '" + full.string() + "'.");
    if (std::filesystem::is_directory(full, ec))
        return Fail("Access to the path '" + full.string() + "' is denied.");
    std::ifstream in(full, std::ios::binary);
    if (!in)
        return Fail("Could not open file '" + full.string() + "': " + std::strerror(errno));
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad())
        return Fail("Could not read file '" + full.string() + "'.");
    FileResult r = Ok();
    r.text = buffer.str();
    return r;
}

namespace {

// A temporary name no other writer uses: two games on one folder, or two writes of one file, never
// share (and truncate) one temporary file.
std::filesystem::path TempNameFor(const std::filesystem::path& full) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = full;
    temp += "." + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".tmp";
    return temp;
}

// Writes every byte and flushes them to the device; false with errno set on a failure. The data
// sync also flushes what reading the data back needs (the size, the blocks), which is all a new
// temporary file has; its times need not survive.
bool WriteDurably(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return ::fdatasync(fd) == 0;
}

// Flushes the folder's entry list, so a completed rename survives a power loss.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Folders whose sync a FolderSyncBatch on this thread has taken over.
struct PendingFolderSyncs {
    int depth = 0;
    std::vector<std::filesystem::path> folders;
};
thread_local PendingFolderSyncs pendingSyncs;

// Syncs the folder now, or at the end of the open batch.
void SyncFolderOrDefer(const std::filesystem::path& folder) {
    if (pendingSyncs.depth == 0) {
        SyncFolder(folder);
        return;
    }
    for (const auto& f : pendingSyncs.folders)
        if (f == folder)
            return;
    pendingSyncs.folders.push_back(folder);
}

}  // namespace

FolderSyncBatch::FolderSyncBatch() {
    ++pendingSyncs.depth;
}

FolderSyncBatch::~FolderSyncBatch() {
    if (--pendingSyncs.depth > 0)
        return;
    for (const auto& folder : pendingSyncs.folders)
        SyncFolder(folder);
    pendingSyncs.folders.clear();
}

FileResult Files::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path full = Resolve(path);
    std::string injected;
    if (Injected(FileOperation::Write, full, injected))
        return Fail(injected);
    std::error_code ec;
    if (full.has_parent_path())
        std::filesystem::create_directories(full.parent_path(), ec);
    const std::filesystem::path temp = TempNameFor(full);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return Fail("Could not write file '" + full.string() + "': " + std::strerror(errno));
    const bool written = WriteDurably(fd, text);
    const int writeError = errno;
    if (::close(fd) != 0 || !written) {
        std::filesystem::remove(temp, ec);
        return Fail("Could not write file '" + full.string() +
                    "': " + std::strerror(written ? errno : writeError));
    }
    std::filesystem::rename(temp, full, ec);
    if (ec) {
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        return Fail("Could not replace file '" + full.string() + "': " + ec.message());
    }
    SyncFolderOrDefer(full.parent_path());
    return Ok();
}

std::filesystem::path Files::UnusedName(const std::filesystem::path& path) {
    std::filesystem::path candidate = path;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(Resolve(candidate), ec); ++n) {
        candidate = path;
        candidate += "." + std::to_string(n);
    }
    return candidate;
}

FileResult Files::Delete(const std::filesystem::path& path) {
    const std::filesystem::path full = Resolve(path);
    std::string injected;
    if (Injected(FileOperation::Delete, full, injected))
        return Fail(injected);
    std::error_code ec;
    std::filesystem::remove(full, ec);
    if (ec)
        return Fail("Could not delete file '" + full.string() + "': " + ec.message());
    return Ok();
}

FileResult Files::Move(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::filesystem::path a = Resolve(from), b = Resolve(to);
    std::string injected;
    if (Injected(FileOperation::Write, b, injected))
        return Fail(injected);
    std::error_code ec;
    std::filesystem::rename(a, b, ec);
    if (ec)
        return Fail("Could not move file '" + a.string() + "': " + ec.message());
    SyncFolderOrDefer(b.parent_path());
    return Ok();
}

void Files::InjectFailure(FileOperation operation, std::string pathSuffix, std::string message) {
    Engine::Current().GetModule<FileFaults>().failures.push_back(
        {operation, std::move(pathSuffix), std::move(message)});
}

void Files::ClearInjectedFailures() {
    if (auto* faults = Engine::Current().FindModule<FileFaults>())
        faults->failures.clear();
}

}  // namespace engine
