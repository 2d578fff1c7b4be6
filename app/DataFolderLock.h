#pragma once
// DataFolderLock: one running game per data folder. Two games saving into one folder would
// overwrite each other's saves, so the game holds an exclusive lock on "townlet.lock" in its data
// folder for as long as it runs. The lock is the operating system's, tied to the open file: it goes
// away with the process however that ends, so a game that was killed never blocks the next one.

#include <filesystem>
#include <string>

/// An exclusive hold on a data folder, released when this object goes.
class DataFolderLock {
  public:
    /// What an attempt to take the lock found.
    enum class Outcome : int { Held = 0, InUse = 1, Unavailable = 2 };
    /// The lock file's name inside the data folder.
    static constexpr const char* kFileName = "townlet.lock";

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    /// Takes the folder's lock without waiting: InUse when another process holds it,
    /// Unavailable (with error set) when the lock file cannot be opened or locked at all.
    Outcome Take(const std::filesystem::path& folder, std::string& error);

  private:
    int fd_ = -1;
};
