// The room a kernel's caches may take together, in bytes. A cache asks for the room a new value needs
// (a larger array of values, a larger hash table) before it takes it, and makes a value it has no room
// for without keeping it: a kernel short of room computes more, never other values. The caches of one
// kernel share one room; a kernel is used by one thread at a time.
#pragma once

#include <cstddef>
#include <limits>

namespace torvi {

class CacheRoom {
public:
    explicit CacheRoom(std::size_t bytes = std::numeric_limits<std::size_t>::max()) : bytes_(bytes), left_(bytes) {}

    // Takes `added` bytes for good when they fit beside `passing` bytes more, held only while a
    // cache's values or hash table are copied into their larger room; false, and nothing taken, when
    // they do not.
    bool take(std::size_t added, std::size_t passing) {
        if (added > left_ || passing > left_ - added) return false;
        left_ -= added;
        return true;
    }

    // The room taken so far.
    std::size_t taken() const { return bytes_ - left_; }

private:
    std::size_t bytes_;
    std::size_t left_;
};

}  // namespace torvi
