/*
 * Opens or creates the lock file and keeps its descriptor for as long as the lock is held.
 */
#include "DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0)
        ::close(fd_);  // closing the file releases the lock
}

DataFolderLock::Outcome DataFolderLock::Take(const std::filesystem::path& folder,
                                             std::string& error) {
    const std::filesystem::path file = folder / kFileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open '" + file.string() + "': " + std::strerror(errno);
        return Outcome::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, since close may overwrite errno before it is tested.
        const int why = errno;
        ::close(fd);
        if (why == EWOULDBLOCK)
            return Outcome::InUse;
        error = "cannot lock '" + file.string() + "': " + std::strerror(why);
        return Outcome::Unavailable;
    }
    // An earlier lock is let go only after the new one is held, so a failed Take leaves it in
    // place.
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = fd;
    return Outcome::Held;
}
