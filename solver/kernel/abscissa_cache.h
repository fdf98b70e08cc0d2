// Values computed at a wave number m, kept for reuse: the integrals of one run are all taken on the
// same quadrature table, so the same abscissae recur for every component, point and load.
//
// Every point looks up each abscissa it visits, so look-ups are cheap: the points of a depth or a
// radius visit the abscissae mostly in the order in which the first of them met them, so the entry
// after the last one found is tried first; otherwise a multiplicative hash of
// the bits of m leads into an open-addressed slot table. clear() is O(1): it starts a new generation,
// and slots of older generations count as empty. The values are reused after a clear, so nothing is
// allocated once the cache has grown to its working size. A reference returned by get() stays valid
// until the next get() or clear().
#pragma once

#include <bit>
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
        if (next_ < count_ && keys_[next_] == key) return values_[next_++];
        return find(key, make);
    }

    // The value stored for m when it is the entry after the last one found, else null; stores nothing.
    Value* next(double m) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(m);
        if (next_ < count_ && keys_[next_] == key) return &values_[next_++];
        return nullptr;
    }

    // The value stored for m, or null; stores nothing.
    Value* lookup(double m) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(m);
        if (next_ < count_ && keys_[next_] == key) return &values_[next_++];
        if (slots_.empty()) return nullptr;
        for (std::size_t i = slotOf(key);; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.generation != generation_) return nullptr;
            if (s.key == key) {
                next_ = s.index + 1;
                return &values_[s.index];
            }
        }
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
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t generation = 0;  // 0: never used
        std::uint32_t index = 0;       // into values_ and keys_
    };

    // The look-up by hash, and the insertion of a new value.
    template <class Make>
    Value& find(std::uint64_t key, Make& make) {
        if (slots_.empty()) resize(6);
        std::size_t i = slotOf(key);
        for (;; i = (i + 1) & mask_) {
            const Slot& s = slots_[i];
            if (s.generation != generation_) break;
            if (s.key == key) {
                next_ = s.index + 1;
                return values_[s.index];
            }
        }
        if (count_ < values_.size()) {
            values_[count_] = make();
            keys_[count_] = key;
        } else {
            values_.push_back(make());
            keys_.push_back(key);
        }
        slots_[i] = Slot{key, generation_, static_cast<std::uint32_t>(count_)};
        ++count_;
        next_ = count_;
        if (2 * count_ > slots_.size()) resize(bits_ + 1);
        return values_[count_ - 1];
    }

    std::size_t slotOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
    }

    // A slot table of 2^bits entries holding the values of the current generation.
    void resize(unsigned bits) {
        bits_ = bits;
        mask_ = (std::size_t{1} << bits) - 1;
        slots_.assign(mask_ + 1, Slot{});
        generation_ = 1;
        for (std::size_t k = 0; k < count_; ++k) {
            std::size_t i = slotOf(keys_[k]);
            while (slots_[i].generation == generation_) i = (i + 1) & mask_;
            slots_[i] = Slot{keys_[k], generation_, static_cast<std::uint32_t>(k)};
        }
    }

    std::vector<Slot> slots_;
    unsigned bits_ = 0;
    std::size_t mask_ = 0;
    std::uint32_t generation_ = 1;
    std::size_t count_ = 0;
    std::size_t next_ = 0;  // the entry tried first
    std::vector<Value> values_;
    std::vector<std::uint64_t> keys_;
};

}  // namespace torvi
