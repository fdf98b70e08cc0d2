// Values computed at a wave number m, kept for reuse: the integrals of one run are all taken on the
// same quadrature table, so the same abscissae recur for every component, point and load.
//
// Every point looks up each abscissa it visits, so look-ups are cheap: the points of a depth or a
// radius visit the abscissae mostly in the order in which the first of them met them, so the entry
// after the last one found is tried first; otherwise a multiplicative hash of the bits of m leads into
// an open-addressed slot table. An entry holds its key beside its value, so the first try reads one
// place. clear() is O(1): it starts a new generation, and slots of older generations count as empty.
// The entries are reused after a clear, and their room is taken once for as many as the owner expects
// at most (reserve), so a cache that stays within it is never copied and touches only the memory of
// the entries it holds. A reference returned by get() stays valid until the next get() or clear().
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace torvi {

template <class Value>
class AbscissaCache {
public:
    // The value stored for m, made by make() on first use. If make() throws, nothing is stored.
    template <class Make>
    Value& get(double m, Make&& make) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(m);
        if (next_ < count_ && entries_[next_].key == key) return entries_[next_++].value;
        return find(key, make);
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

    // Room for n values, taken when the first is stored; more still fit, at the cost of a copy.
    void reserve(std::size_t n) { expected_ = n; }

private:
    struct Entry {
        std::uint64_t key;  // bits of m
        Value value;
    };

public:
    // The room one value takes (its hash slot aside).
    static constexpr std::size_t kEntryBytes = sizeof(Entry);

private:
    struct Slot {
        std::uint32_t generation = 0;  // 0: never used
        std::uint32_t index = 0;       // into entries_
    };

    // The look-up by hash, and the insertion of a new value. Whatever may fail to allocate (the room for
    // the entries, a larger slot table) or throw (make) comes before anything changes, so a cache whose
    // insertion threw is as it was before.
    template <class Make>
    Value& find(std::uint64_t key, Make& make) {
        if (slots_.empty()) {
            entries_.reserve(expected_);
            resize(6);
        }
        std::size_t i = probe(key);
        if (slots_[i].generation == generation_) {
            next_ = slots_[i].index + 1;
            return entries_[slots_[i].index].value;
        }
        if (2 * (count_ + 1) > slots_.size()) {
            resize(bits_ + 1);
            i = probe(key);
        }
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
    std::size_t expected_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace torvi
