// J0(m r), J1(m r) and J2(m r) at the abscissae m of the quadrature table, kept per radius r (RA).
//
// Both load responses integrate on the same table, so the vertical part of a point meets mostly
// abscissae at which its horizontal part has already evaluated these functions, and so do the other
// points of the load at the same radius (at other depths or in other layers). The load loop names the
// radii that several of its points share: their values are kept until it names others. Any other
// radius keeps its values only while it is the current one, and only when the load has both parts
// (one point's integrals meet every abscissa once). Every value is the Bessel function's own result
// at r m, so it does not matter which point asked for it first.
//
// The values of the named radii lie in one array, taken once for as many as the cache may keep, in the
// order in which they were computed; each value links to the next one of its radius, which is tried
// first (the points of a radius visit the abscissae mostly in the order in which the first of them met
// them), and a hash table per radius finds the others. J2 lies in an array of its own, made when a
// horizontal part first asks for it: a load with a vertical part only never needs it. The values of the
// passing radius take room as they fill, within the room of the kernel's caches (cache_room.h) when
// the cache is given one.
#pragma once

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "solver/kernel/abscissa_cache.h"
#include "solver/kernel/bessel.h"
#include "solver/kernel/cache_room.h"

namespace torvi {

class RadialBesselCache {
public:
    // room: the room the values of a passing radius may take, shared with the kernel's other caches;
    // null: as much as they fill.
    explicit RadialBesselCache(CacheRoom* room = nullptr) : room_(room) {}

    // J2 is a quiet NaN when it was not asked for: J2 of a finite r m never is one.
    struct Values {
        double J0 = 0, J1 = 0, J2 = std::numeric_limits<double>::quiet_NaN();
    };

    // The most radii whose values are kept at once, and the most values that the caches of all threads
    // keep together (each takes about 45 bytes); beyond these, values are computed as for a radius
    // that is not kept.
    static constexpr std::size_t kMostKeptRadii = 256;
    static constexpr std::size_t kMostKeptValues = std::size_t{1} << 18;
    // The room a value of a passing radius takes, with its hash slots (more than half stay empty).
    static constexpr std::size_t kPassingValueBytes =
        AbscissaCache<Values>::kEntryBytes + 2 * AbscissaCache<Values>::kSlotBytes;

    // The radii whose values are kept from now on, the first kMostKeptRadii of them, at most
    // mostValues values for all of them; the values of the radii named before are forgotten. bothParts:
    // whether both load parts of a point will ask for the values of its radius, one after the other.
    // What may fail to allocate is made first, beside the values kept so far: a cache whose keepRadii
    // threw has no current radius and goes on with the radii named before.
    void keepRadii(const std::vector<double>& radii, std::size_t mostValues = kMostKeptValues, bool bothParts = true) {
        r_ = 0;
        keptCurrent_ = nullptr;
        passingCurrent_ = false;
        const std::size_t n = std::min(radii.size(), kMostKeptRadii);
        const std::size_t most = n == 0 ? 0 : std::min<std::size_t>(mostValues, kNone);
        std::unordered_map<std::uint64_t, std::size_t> kept;
        kept.reserve(n);
        for (std::size_t k = 0; k < n; ++k) kept.try_emplace(std::bit_cast<std::uint64_t>(radii[k]), k);
        if (radii_.size() < n) radii_.resize(n);
        if (entries_.capacity() < most) {
            decltype(entries_) entries;
            entries.reserve(most);
            entries_.swap(entries);
        }
        // nothing below allocates
        bothParts_ = bothParts;
        mostValues_ = most;
        kept_.swap(kept);
        for (Radius& radius : radii_) radius.clear();
        entries_.clear();
        J2_.clear();
    }

    // J0(r m) and J1(r m), and J2(r m) too when withJ2 is true.
    Values get(double r, double m, bool withJ2 = false) {
        // Mostly the abscissae come in the order in which the current radius first met them.
        if (std::bit_cast<std::uint64_t>(r) == r_) {
            if (keptCurrent_ != nullptr) {
                const std::uint32_t e = keptCurrent_->next;
                if (e != kNone && entries_[e].m == std::bit_cast<std::uint64_t>(m)) {
                    keptCurrent_->next = entries_[e].after;
                    return keptValues(e, r, m, withJ2);
                }
            } else if (passingCurrent_) {
                if (Values* v = passing_.next(m); v != nullptr) return withJ2 ? withJ2Added(*v, r, m) : *v;
            }
        }
        return find(r, m, withJ2);
    }

private:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    // A radius' first hash table: 2^10 slots (4 KB), room for the 512 values that about the longest
    // walk of one point keeps, so that it is seldom rebuilt (a rebuild follows the radius' values one
    // by one).
    static constexpr unsigned kFirstSlotBits = 10;

    // J0 and J1 of a kept radius at one m.
    struct Entry {
        std::uint64_t m;  // bits of m
        double J0, J1;
        std::uint32_t after;  // the next value of the same radius, or kNone
    };
    // A kept radius: its values in the order in which they were kept, and an open-addressed hash table
    // of them.
    struct Radius {
        std::uint32_t first = kNone, last = kNone;
        std::uint32_t next = kNone;  // the value tried first
        std::size_t count = 0;
        unsigned bits = 0;
        std::vector<std::uint32_t> slots;  // indices into entries_, kNone: empty

        void clear() {
            first = last = next = kNone;
            count = 0;
            std::fill(slots.begin(), slots.end(), kNone);
        }
    };

    static Values make(double r, double m) {
        const bessel::J01 j = bessel::j0AndJ1(r * m);
        return Values{j.J0, j.J1};
    }

    Values find(double r, double m, bool withJ2) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(r);
        if ((keptCurrent_ == nullptr && !passingCurrent_) || key != r_) select(key);
        if (keptCurrent_ != nullptr) {
            const std::uint32_t e = keptValue(*keptCurrent_, r, m);
            if (e != kNone) return keptValues(e, r, m, withJ2);
        } else if (bothParts_) {
            Values& v = passing_.get(
                m, [&] { return make(r, m); }, room_, unkept_);
            return withJ2 ? withJ2Added(v, r, m) : v;
        }
        // no room to keep it, or no other part to keep it for
        Values v = make(r, m);
        return withJ2 ? withJ2Added(v, r, m) : v;
    }

    static Values& withJ2Added(Values& v, double r, double m) {
        if (std::isnan(v.J2)) v.J2 = bessel::j2From(r * m, v.J0, v.J1);
        return v;
    }

    // The values of entry e, with J2 when withJ2 is true.
    Values keptValues(std::uint32_t e, double r, double m, bool withJ2) {
        Values v{entries_[e].J0, entries_[e].J1};
        if (withJ2) {
            if (J2_.size() <= e) keepJ2();
            if (std::isnan(J2_[e])) J2_[e] = bessel::j2From(r * m, v.J0, v.J1);
            v.J2 = J2_[e];
        }
        return v;
    }

    // From now on J2_ holds J2 of every kept value, a quiet NaN where it was not asked for.
    [[gnu::noinline]] void keepJ2() {
        J2_.reserve(entries_.capacity());
        J2_.resize(entries_.size(), std::numeric_limits<double>::quiet_NaN());
        keepsJ2_ = true;
    }

    // Makes radius `key` the current one: a kept radius, or the passing one, emptied. (This and
    // keptValue are out of line, so that get() stays small enough to be inlined into the integrands'
    // loops.)
    [[gnu::noinline]] void select(std::uint64_t key) {
        r_ = key;
        const auto it = kept_.find(key);
        if (it != kept_.end()) {
            keptCurrent_ = &radii_[it->second];
            passingCurrent_ = false;
        } else {
            passing_.clear();
            keptCurrent_ = nullptr;
            passingCurrent_ = true;
        }
    }

    // The entry of kept radius `radius` at m: found by hash, or made and kept; kNone when there is no
    // room to keep it.
    [[gnu::noinline]] std::uint32_t keptValue(Radius& radius, double r, double m) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(m);
        std::size_t i = 0;
        if (!radius.slots.empty()) {
            const std::size_t mask = radius.slots.size() - 1;
            for (i = slotOf(key, radius.bits);; i = (i + 1) & mask) {
                const std::uint32_t e = radius.slots[i];
                if (e == kNone) break;
                if (entries_[e].m == key) {
                    radius.next = entries_[e].after;
                    return e;
                }
            }
        }
        if (entries_.size() >= mostValues_) return kNone;
        const auto e = static_cast<std::uint32_t>(entries_.size());
        const Values v = make(r, m);
        // A larger hash table and room for J2 first: a value is kept whole or not at all. (entries_ has
        // room for mostValues_ values.)
        std::vector<std::uint32_t> grown;
        const bool grow = 2 * (radius.count + 1) > radius.slots.size();
        const unsigned bits = radius.slots.empty() ? kFirstSlotBits : radius.bits + (grow ? 1 : 0);
        if (grow) grown = slotTable(radius, bits);
        if (keepsJ2_) J2_.push_back(v.J2);
        entries_.push_back(Entry{key, v.J0, v.J1, kNone});
        if (radius.last == kNone) {
            radius.first = e;
        } else {
            entries_[radius.last].after = e;
        }
        radius.last = e;
        radius.next = kNone;
        ++radius.count;
        if (grow) {
            radius.slots.swap(grown);
            radius.bits = bits;
            const std::size_t mask = radius.slots.size() - 1;
            for (i = slotOf(key, bits); radius.slots[i] != kNone; i = (i + 1) & mask) {}
        }
        radius.slots[i] = e;
        return e;
    }

    static std::size_t slotOf(std::uint64_t key, unsigned bits) {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> (64 - bits));
    }

    // A hash table of 2^bits slots holding the values of `radius`, filled in the order in which they were
    // kept (mostly the order in which they lie).
    std::vector<std::uint32_t> slotTable(const Radius& radius, unsigned bits) const {
        std::vector<std::uint32_t> slots(std::size_t{1} << bits, kNone);
        const std::size_t mask = slots.size() - 1;
        for (std::uint32_t e = radius.first; e != kNone; e = entries_[e].after) {
            std::size_t i = slotOf(entries_[e].m, bits);
            while (slots[i] != kNone) i = (i + 1) & mask;
            slots[i] = e;
        }
        return slots;
    }

    std::unordered_map<std::uint64_t, std::size_t> kept_;  // radius bits -> index into radii_
    std::vector<Radius> radii_;
    std::vector<Entry> entries_;  // the values of the kept radii, at most mostValues_
    std::vector<double> J2_;      // J2 of entry e, once keepsJ2_
    bool keepsJ2_ = false;
    std::size_t mostValues_ = 0;
    AbscissaCache<Values> passing_;
    CacheRoom* room_;
    Values unkept_;  // a value of the passing radius made without room to keep it
    bool bothParts_ = true;
    std::uint64_t r_ = 0;
    Radius* keptCurrent_ = nullptr;  // the current radius when it is kept
    bool passingCurrent_ = false;    // the current radius is the passing one
};

}  // namespace torvi
