#pragma once
// Counts every allocation made through operator new, for benchmarks that report allocations a
// frame. The replacement operators are defined here, so include this header in exactly one
// source file of a benchmark program.

#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {

/// Allocations made so far by this program.
inline std::atomic<long long> allocations{0};

}  // namespace bench

// The compiler sees the malloc inside operator new and the free inside operator delete as a
// mismatch once it inlines them; they are the pair these replacements are meant to be.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
