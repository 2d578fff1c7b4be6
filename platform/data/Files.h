#pragma once
// Files: whole-text file access for the persistent data folder. Relative paths are taken inside
// Application::PersistentDataPath(); absolute paths are used as they are. Writes are atomic and
// durable: the text goes to a temporary file of its own ("<file>.<process>-<n>.tmp"), is flushed
// to the device, and is renamed over the file, whose folder is then flushed too; so a failed write
// or a power loss leaves the old or the new file, never a half-written one. Every I/O failure
// comes back as a FileResult with the reason; nothing throws.
//
// A FolderSyncBatch lets the writes of one save (the record file and the preference file) share
// one folder sync: each write still syncs its own file and renames it into place before it
// returns, and the folder is synced once when the batch ends. WriteAllTexts replaces several files
// in one go: every temporary file is written before any is flushed, so the device takes them in
// one flush, then each is renamed into place and each folder is synced once.
//
// Tests can make operations fail: Files::InjectFailure(FileOperation::Write, "UserData.json",
// "disk full") makes every write to a path ending in "UserData.json" fail with that message
// (for the current engine, until ClearInjectedFailures).

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The operations that can be made to fail in tests.
enum class FileOperation : int {
    Read = 0,   ///< Reading a file.
    Write = 1,  ///< Writing a file.
    Delete = 2  ///< Deleting a file.
};

/// Result of a file operation: ok, or the reason it failed.
struct FileResult {
    bool ok = false;    ///< True when the operation succeeded.
    std::string text;   ///< The text read (ReadAllText).
    std::string error;  ///< Why it failed ("Could not find file '/x/y.json'.").
    explicit operator bool() const { return ok; }
};

/// One file of a WriteAllTexts call: where it goes and its whole new text.
struct FileText {
    std::filesystem::path path;  ///< The file (relative paths inside the persistent data folder).
    std::string_view text;       ///< Its new text; must outlive the call.
};

/// Whole-text file operations.
class Files {
  public:
    /// A path inside the persistent data folder (absolute paths are returned unchanged).
    static std::filesystem::path Resolve(const std::filesystem::path& path);
    /// True when a regular file exists at the path.
    static bool Exists(const std::filesystem::path& path);
    /// Reads the whole file as text.
    static FileResult ReadAllText(const std::filesystem::path& path);
    /// Replaces the file's text atomically (temp file + rename); creates missing folders.
    static FileResult WriteAllText(const std::filesystem::path& path, std::string_view text);
    /// Replaces each file's text durably, all in one batch; one result per file, in order. When
    /// it returns, every file reported ok holds its new text; a file whose write failed keeps its
    /// old text and is reported, and the other files are still replaced. A crash midway leaves
    /// each file old or new, never torn. Two entries for one path are written in order (the last
    /// one wins).
    static std::vector<FileResult> WriteAllTexts(std::span<const FileText> files);
    /// Deletes the file; a missing file is not an error.
    static FileResult Delete(const std::filesystem::path& path);
    /// Renames a file (replacing the destination).
    static FileResult Move(const std::filesystem::path& from, const std::filesystem::path& to);
    /// The path when nothing exists there, else the first free "<path>.2", "<path>.3", ...
    static std::filesystem::path UnusedName(const std::filesystem::path& path);

    /// Makes operations of this kind on paths ending in pathSuffix fail with message.
    static void InjectFailure(FileOperation operation, std::string pathSuffix, std::string message);
    /// Removes every injected failure.
    static void ClearInjectedFailures();
};

/// While one lives, durable writes on this thread leave their folder sync to the end of the
/// outermost batch: each written file is synced and renamed into place before its write returns
/// (a crash finds the old file or the new one), and each folder written into is synced once when
/// the outermost batch ends, from when on the new names survive a power loss. Batches nest.
class FolderSyncBatch {
  public:
    /// Starts leaving folder syncs to the batch's end.
    FolderSyncBatch();
    /// Syncs every folder written into since the outermost batch began.
    ~FolderSyncBatch();
    /// Not copyable: one batch, one end.
    FolderSyncBatch(const FolderSyncBatch&) = delete;
    /// Not copyable.
    FolderSyncBatch& operator=(const FolderSyncBatch&) = delete;
};

}  // namespace engine
