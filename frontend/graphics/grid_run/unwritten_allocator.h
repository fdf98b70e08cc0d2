// The allocator of large arrays that are filled later, by several threads (the values of a plot grid,
// up to 3000 x 3000 numbers; the bytes of a results file): its vectors leave the elements they make
// room for unwritten (a vector sized with a value still writes that value), so that the memory is
// first touched by the threads that fill it, each in its own part, and not once more before by the
// thread that sizes it.
#pragma once

#include <memory>
#include <new>
#include <utility>

namespace torvi::graphics {

template <typename T>
struct UnwrittenAllocator : std::allocator<T> {
    UnwrittenAllocator() = default;
    template <typename U>
    UnwrittenAllocator(const UnwrittenAllocator<U>&) noexcept {}
    template <typename U>
    struct rebind {
        using other = UnwrittenAllocator<U>;
    };
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

}  // namespace torvi::graphics
