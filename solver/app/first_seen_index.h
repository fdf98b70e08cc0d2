// Numbers keys in the order in which they are first seen. The load loop groups tens of thousands of
// points per load this way; an open-addressing table (linear probing over a power-of-two number of
// slots, at least twice the keys it may hold) does it without a node on the heap for every key.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace torvi {

// A 64-bit mix whose every output bit depends on every input bit (the finaliser of MurmurHash3), so that
// the low bits that pick a slot vary even for doubles whose low mantissa bits are all zero.
constexpr std::uint64_t mixBits(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return h;
}

// Key: equality-comparable; Hash: a callable giving a 64-bit hash of a key.
template <class Key, class Hash>
class FirstSeenIndex {
public:
    // Room for mostKeys different keys; inserting more is not allowed.
    explicit FirstSeenIndex(std::size_t mostKeys)
        : mask_(std::bit_ceil(std::max<std::size_t>(2 * mostKeys, 16)) - 1), slots_(mask_ + 1, 0) {
        keys_.reserve(mostKeys);
    }

    // The number of the key (0 for the first key seen, 1 for the next new one, ...), and whether it is
    // seen for the first time now.
    std::pair<std::size_t, bool> insert(const Key& key) {
        for (std::size_t s = static_cast<std::size_t>(mixBits(Hash{}(key))) & mask_;; s = (s + 1) & mask_) {
            const std::size_t slot = slots_[s];
            if (slot == 0) {
                keys_.push_back(key);
                slots_[s] = keys_.size();
                return {keys_.size() - 1, true};
            }
            if (keys_[slot - 1] == key) return {slot - 1, false};
        }
    }

    // The keys by number.
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::size_t mask_;
    std::vector<std::size_t> slots_;  // a key's number + 1; 0 for a free slot
    std::vector<Key> keys_;
};

}  // namespace torvi
