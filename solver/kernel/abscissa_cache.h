// Values computed at a wave number m, kept for reuse: the integrals of one run are all taken on the
// same quadrature table, so the same abscissae recur for every component, point and load.
//
// Every point looks up each abscissa it visits, so look-ups are cheap: the points of a depth or a
// radius visit the abscissae mostly in the order in which the first of them met them, so the entry
// after the last one found is tried first; otherwise a multiplicative hash of the bits of m leads into
// an open-addressed slot table. An entry holds its key beside its value, so the first try reads one
// place. clear() is O(1): it starts a new generation, and slots of older generations count as empty.
// The entries are reused after a clear. Their room grows as they fill, twice as large each time (from
// kFirstEntries), so that the memory of a cache follows the values it holds; a cache given a CacheRoom
// grows only within it, and a value it has no room for is made without being kept. A reference
// returned by get() stays valid until the next get() or clear().
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/kernel/cache_room.h"

namespace torvi {

template <class Value>
class AbscissaCache {
public:
    // The value stored for m, made by make() on first use; if make() throws, nothing is stored. Within
    // `room` (null: as much room as the values fill): a new value that the room cannot hold is made into
    // `unkept` and not stored, and the reference returned is to `unkept`.
    template <class Make>
    Value& get(double m, Make&& make, CacheRoom* room, Value& unkept) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(m);
        if (next_ < count_ && entries_[next_].key == key) return entries_[next_++].value;
        return find(key, make, room, unkept);
    }

    // The value stored for m when it is the entry after the last one found, else null; stores nothing.
    Value* next(double m) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(m);
        if (next_ < count_ && entries_[next_].key == key) return &entries_[next_++].value;
        return nullptr;
    }

    // The value stored for m, or null; stores nothing.
    Value* lookup(double m) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(m);
        if (next_ < count_ && entries_[next_].key == key) return &entries_[next_++].value;
        if (slots_.empty()) return nullptr;
        const Slot& s = slots_[probe(key)];
        if (s.generation != generation_) return nullptr;
        next_ = s.index + 1;
        return &entries_[s.index].value;
    }

    void clear() {
        count_ = 0;
        next_ = 0;
        if (++generation_ == 0) {  // after 2^32 clears: forget every slot for real
            for (Slot& s : slots_) s.generation = 0;
            generation_ = 1;
        }
    }
    std::size_t size() const { return count_; }

private:
    struct Entry {
        std::uint64_t key;  // bits of m
        Value value;
    };

public:
    // The room one value takes (its hash slot aside), and one slot of the hash table.
    static constexpr std::size_t kEntryBytes = sizeof(Entry);
    static constexpr std::size_t kSlotBytes = 8;
    // The values the first room holds.
    static constexpr std::size_t kFirstEntries = 64;

private:
    struct Slot {
        std::uint32_t generation = 0;  // 0: never used
        std::uint32_t index = 0;       // into entries_
    };
    static_assert(sizeof(Slot) == kSlotBytes);
    // The first slot table: 2^6 slots.
    static constexpr unsigned kFirstSlotBits = 6;

    // The look-up by hash, and the insertion of a new value. Whatever may fail to allocate (a larger
    // room for the entries, a larger slot table) or throw (make) comes before anything changes, so a
    // cache whose insertion threw is as it was before.
    template <class Make>
    Value& find(std::uint64_t key, Make& make, CacheRoom* room, Value& unkept) {
        std::size_t i = 0;
        if (!slots_.empty()) {
            i = probe(key);
            if (slots_[i].generation == generation_) {
                next_ = slots_[i].index + 1;
                return entries_[slots_[i].index].value;
            }
        }
        // A new value: first the room it needs, a larger slot table (more than half full after it) and
        // a larger room for the entries (none left after those of earlier generations).
        const bool moreSlots = 2 * (count_ + 1) > slots_.size();
        const std::size_t slotsNow = slots_.size();
        const std::size_t slotsThen =
            moreSlots ? (slotsNow == 0 ? std::size_t{1} << kFirstSlotBits : 2 * slotsNow) : slotsNow;
        const bool moreEntries = count_ == entries_.size() && entries_.size() == entries_.capacity();
        const std::size_t entriesNow = entries_.capacity();
        const std::size_t entriesThen = moreEntries ? (entriesNow == 0 ? kFirstEntries : 2 * entriesNow) : entriesNow;
        if (room != nullptr && (moreSlots || moreEntries)) {
            const std::size_t added =
                (slotsThen - slotsNow) * sizeof(Slot) + (entriesThen - entriesNow) * sizeof(Entry);
            const std::size_t passing = std::max(slotsNow * sizeof(Slot), entriesNow * sizeof(Entry));
            if (!room->take(added, passing)) {
                unkept = make();
                next_ = count_;
                return unkept;
            }
        }
        if (moreSlots) {
            resize(slotsNow == 0 ? kFirstSlotBits : bits_ + 1);
            i = probe(key);
        }
        if (moreEntries) entries_.reserve(entriesThen);
        if (count_ < entries_.size()) {
            entries_[count_] = Entry{key, make()};
        } else {
            entries_.push_back(Entry{key, make()});
        }
        slots_[i] = Slot{generation_, static_cast<std::uint32_t>(count_)};
        ++count_;
        next_ = count_;
        return entries_[count_ - 1].value;
    }

    // The slot of key: the one holding it, or the free slot where it would go.
    std::size_t probe(std::uint64_t key) const {
        std::size_t i = slotOf(key, bits_);
        while (slots_[i].generation == generation_ && entries_[slots_[i].index].key != key) i = (i + 1) & mask_;
        return i;
    }

    static std::size_t slotOf(std::uint64_t key, unsigned bits) {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }

    // A slot table of 2^bits entries holding the values of the current generation, built beside the old
    // one and put in its place only once it is complete.
    void resize(unsigned bits) {
        const std::size_t mask = (std::size_t{1} << bits) - 1;
        std::vector<Slot> slots(mask + 1);
        for (std::size_t k = 0; k < count_; ++k) {
            std::size_t i = slotOf(entries_[k].key, bits);
            while (slots[i].generation == 1) i = (i + 1) & mask;
            slots[i] = Slot{1, static_cast<std::uint32_t>(k)};
        }
        slots_.swap(slots);
        bits_ = bits;
        mask_ = mask;
        generation_ = 1;
    }

    std::vector<Slot> slots_;
    unsigned bits_ = 0;
    std::size_t mask_ = 0;
    std::uint32_t generation_ = 1;
    std::size_t count_ = 0;
    std::size_t next_ = 0;  // the entry tried first
    std::vector<Entry> entries_;
};

}  // namespace torvi
