#pragma once
// The process's open file descriptors, for tests that check a file was let go.

#include <fcntl.h>

#include <cstddef>
#include <filesystem>

namespace engine::testing {

/// How many descriptors the process has open now.
inline std::size_t OpenDescriptorCount() {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

/// True while fd names an open descriptor.
inline bool IsOpenDescriptor(int fd) {
    return ::fcntl(fd, F_GETFD) != -1;
}

}  // namespace engine::testing
