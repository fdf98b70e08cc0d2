// Memory for the value caches of the kernels, kept when a cache lets it go and handed to the caches
// that come after it.
//
// Every run of the solver makes kernels of its own, whose caches grow from empty. A process that runs
// the solver again (a front-end or a benchmark that solves in-process) would otherwise get fresh pages
// from the system for them every time -- the C library gives large blocks back as soon as they are
// freed -- and the first touch of a fresh page costs more than a hundred look-ups. A kept block goes to
// a request that it holds and that is at least half its size; at most kKeptBlocks blocks are kept, and
// beyond them the largest goes back. Thread-safe.
#pragma once

#include <cstddef>
#include <new>

namespace torvi {

namespace cache_memory {

inline constexpr std::size_t kKeptBlocks = 4096;

// A block of at least `bytes` bytes, aligned as operator new aligns; throws std::bad_alloc.
void* take(std::size_t bytes);
// Gives back a block that take() returned for `bytes` bytes.
void give(void* block, std::size_t bytes) noexcept;

}  // namespace cache_memory

// An allocator for the containers of the caches, on cache_memory.
template <class T>
class CacheAllocator {
public:
    using value_type = T;

    CacheAllocator() = default;
    template <class U>
    CacheAllocator(const CacheAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(cache_memory::take(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { cache_memory::give(p, n * sizeof(T)); }

    template <class U>
    bool operator==(const CacheAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace torvi
