#include "platform/data/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineModule.h"
#include "platform/data/detail/ReplacedFileCloser.h"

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

// Flushes the folder's entry list, so a completed rename survives a power loss.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Folders whose sync a FolderSyncBatch on this thread has taken over, and the replaced files
// held open until then.
struct PendingFolderSyncs {
    int depth = 0;
    std::vector<std::filesystem::path> folders;
    std::vector<int> replaced;
};
thread_local PendingFolderSyncs pendingSyncs;

// Opens the file a rename is about to replace, or -1. While it is open the rename only moves
// names: releasing the old text's blocks (about as costly as flushing them) waits for the last
// close, which ReleaseReplaced leaves to the closer's thread once the save is durable. Never
// blocks (a pipe) and never follows a link (the rename replaces the link, not its target).
int HoldReplaced(const std::filesystem::path& full) {
    return ::open(full.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
}

// Closes the held files away from the saving thread (the process's closer); on this thread when no
// thread can start.
void ReleaseReplaced(std::vector<int> fds) {
    if (!fds.empty())
        detail::ReplacedFileCloser::Release(std::move(fds));
}

// Syncs the folder now, or at the end of the open batch; a held replaced file (or -1) is released
// after that sync.
void SyncFolderOrDefer(const std::filesystem::path& folder, int replaced = -1) {
    if (pendingSyncs.depth == 0) {
        SyncFolder(folder);
        if (replaced >= 0)
            ReleaseReplaced({replaced});
        return;
    }
    if (replaced >= 0)
        pendingSyncs.replaced.push_back(replaced);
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
    ReleaseReplaced(std::exchange(pendingSyncs.replaced, {}));
}

namespace {

// One file of a durable replacement on its way: its temporary file is open and written.
struct StagedWrite {
    std::filesystem::path full;
    std::filesystem::path temp;
    int fd = -1;
    int replaced = -1;  // the file renamed over, held open (see HoldReplaced)
    FileResult result;
};

// Writes every byte; false with errno set on a failure.
bool WriteAll(int fd, std::string_view text) {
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
    return true;
}

// Gives a write up: its temporary file goes, its file stays as it was.
void Abandon(StagedWrite& w, const std::string& why) {
    if (w.fd >= 0)
        ::close(w.fd);
    w.fd = -1;
    std::error_code ec;
    std::filesystem::remove(w.temp, ec);
    w.result = Fail("Could not write file '" + w.full.string() + "': " + why);
}

// Creates the temporary file and writes the text into it, then asks the device to start
// writing it out, so the flush that follows finds the blocks of every staged file on their way.
StagedWrite Stage(const std::filesystem::path& path, std::string_view text) {
    StagedWrite w;
    w.full = Files::Resolve(path);
    std::string injected;
    if (Injected(FileOperation::Write, w.full, injected)) {
        w.result = Fail(injected);
        return w;
    }
    std::error_code ec;
    if (w.full.has_parent_path())
        std::filesystem::create_directories(w.full.parent_path(), ec);
    w.temp = TempNameFor(w.full);
    w.fd = ::open(w.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (w.fd < 0) {
        w.result = Fail("Could not write file '" + w.full.string() + "': " + std::strerror(errno));
        return w;
    }
    if (!WriteAll(w.fd, text)) {
        Abandon(w, std::strerror(errno));
        return w;
    }
#ifdef SYNC_FILE_RANGE_WRITE
    ::sync_file_range(w.fd, 0, 0, SYNC_FILE_RANGE_WRITE);  // a hint: the flush below decides
#endif
    w.result.ok = true;
    return w;
}

// Flushes the staged file's data to the device and closes it; a failure abandons the write, so
// Replace never puts a text that may not survive in place. The data sync also flushes what
// reading the data back needs (the size, the blocks), which is all a new temporary file has; its
// times need not survive.
void Flush(StagedWrite& w) {
    if (!w.result.ok)
        return;
    if (::fdatasync(w.fd) != 0) {
        Abandon(w, std::strerror(errno));
        return;
    }
    const int fd = w.fd;
    w.fd = -1;
    if (::close(fd) != 0) {
        Abandon(w, std::strerror(errno));
        return;
    }
}

// Renames a flushed temporary file over its file.
void Replace(StagedWrite& w) {
    if (!w.result.ok)
        return;
    w.replaced = HoldReplaced(w.full);
    std::error_code ec;
    std::filesystem::rename(w.temp, w.full, ec);
    if (ec) {
        if (w.replaced >= 0)
            ::close(w.replaced);  // still in place: closing it releases nothing
        w.replaced = -1;
        std::error_code ignored;
        std::filesystem::remove(w.temp, ignored);
        w.result = Fail("Could not replace file '" + w.full.string() + "': " + ec.message());
    }
}

}  // namespace

FileResult Files::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    StagedWrite w = Stage(path, text);
    Flush(w);
    Replace(w);
    if (w.result.ok)
        SyncFolderOrDefer(w.full.parent_path(), w.replaced);
    return std::move(w.result);
}

std::vector<FileResult> Files::WriteAllTexts(std::span<const FileText> files) {
    // The folder syncs wait for the last rename: the batch makes every rename's sync the same one.
    FolderSyncBatch batch;
    std::vector<StagedWrite> staged;
    staged.reserve(files.size());
    for (const FileText& file : files)
        staged.push_back(Stage(file.path, file.text));
    for (StagedWrite& w : staged)
        Flush(w);
    std::vector<FileResult> results;
    results.reserve(staged.size());
    for (StagedWrite& w : staged) {
        Replace(w);
        if (w.result.ok)
            SyncFolderOrDefer(w.full.parent_path(), w.replaced);
        results.push_back(std::move(w.result));
    }
    return results;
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
