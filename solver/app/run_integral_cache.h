// The response integrals of a run's groups of points, kept from one load to the next. A section's grid
// is built around its loads, so with several equal loads the same layer, depth and distance from the
// load's axis recur around each of them, and the integrals of such a group are those already computed
// for another load.
//
// The integrals of a load part at a point read every field of its context but the point's direction
// (SINPHI, COSPHI) and the fields the kernel writes (ICV, ICH, NDAMP): the load's radius ALOAD, RMAXA
// and AA, the pressure PRES of the part and IMODE, which are those of the load part, and the point's
// layer LAYP, ZA and RA. The layer tables are those of the run. Integrals are kept under the bits of
// all these fields, so integrals found for a context are the bits its own computation gives.
#pragma once

#include "solver/kernel/horizontal_load_response.h"
#include "solver/kernel/vertical_load_response.h"
#include "solver/model/integration_context.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace torvi {

class RunIntegralCache {
public:
    // The most memory the kept integrals take by default; beyond it (or when memory runs out) the
    // integrals of further groups are not kept and are computed again for each load.
    static constexpr std::size_t kMostBytes = std::size_t{64} << 20;

    explicit RunIntegralCache(std::size_t mostBytes = kMostBytes) : mostBytes_(mostBytes) {}

    // The fields of a context that the integrals read, as bits.
    struct Key {
        std::uint64_t ALOAD = 0, RMAXA = 0, AA = 0, PRES = 0, ZA = 0, RA = 0;
        int IMODE = 0, LAYP = 0;
        bool operator==(const Key&) const = default;
    };
    static Key keyOf(const IntegrationContext& ctx);

    // The integrals kept for a context of that key, or null.
    const VerticalIntegrals* findVertical(const Key& key) const { return find(vertical_, key); }
    const HorizontalIntegrals* findHorizontal(const Key& key) const { return find(horizontal_, key); }

    // Keeps the integrals computed for a context of that key, while the memory allows.
    void keep(const Key& key, const VerticalIntegrals& v) { keep(vertical_, key, v); }
    void keep(const Key& key, const HorizontalIntegrals& h) { keep(horizontal_, key, h); }

    std::size_t keptBytes() const { return keptBytes_; }
    std::size_t keptCount() const { return vertical_.size() + horizontal_.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    template <class Integrals>
    using Map = std::unordered_map<Key, Integrals, KeyHash>;

    // Bytes of one kept entry: the key and the integrals, the node's link and hash, and its bucket.
    template <class Integrals>
    static constexpr std::size_t kEntryBytes = sizeof(Key) + sizeof(Integrals) + 4 * sizeof(void*);

    template <class Integrals>
    static const Integrals* find(const Map<Integrals>& map, const Key& key) {
        const auto it = map.find(key);
        return it == map.end() ? nullptr : &it->second;
    }
    template <class Integrals>
    void keep(Map<Integrals>& map, const Key& key, const Integrals& integrals);

    std::size_t mostBytes_;
    std::size_t keptBytes_ = 0;
    bool full_ = false;
    Map<VerticalIntegrals> vertical_;
    Map<HorizontalIntegrals> horizontal_;
};

}  // namespace torvi
