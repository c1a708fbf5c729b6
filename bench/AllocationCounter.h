#pragma once

// Counts heap allocations, so a benchmark can show that its steady loop makes none. It replaces
// the global operators, so only the one source file of a benchmark program includes it.

#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> allocations{0};

// GCC cannot see that this pair replaces the global operators together, and warns that they mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    ++allocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
