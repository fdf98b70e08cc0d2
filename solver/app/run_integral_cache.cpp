/*
 * Keys a context by the exact bits of the fields its integrals read, with one hash map per load
 * part and a byte budget that, once passed, stops all keeping.
 */
#include "solver/app/run_integral_cache.h"

#include <bit>
#include <new>

namespace torvi {

RunIntegralCache::Key RunIntegralCache::keyOf(const IntegrationContext& ctx) {
    // Bit patterns rather than values, so 0.0 and -0.0 make different keys.
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    return Key{bits(ctx.ALOAD), bits(ctx.RMAXA), bits(ctx.AA), bits(ctx.PRES),
               bits(ctx.ZA),    bits(ctx.RA),    ctx.IMODE,    ctx.LAYP};
}

std::size_t RunIntegralCache::KeyHash::operator()(const Key& k) const {
    std::uint64_t h =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.LAYP)) << 32 | static_cast<std::uint32_t>(k.IMODE);
    for (const std::uint64_t v : {k.ALOAD, k.RMAXA, k.AA, k.PRES, k.ZA, k.RA}) h = (h ^ v) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
}

template <class Integrals>
void RunIntegralCache::keep(Map<Integrals>& map, const Key& key, const Integrals& integrals) {
    if (full_) return;
    // The first entry that would pass mostBytes_ sets full_, and from then on neither map keeps
    // anything, even entries that would still fit.
    if (keptBytes_ + kEntryBytes < Integrals >> mostBytes_) {
        full_ = true;
        return;
    }
    try {
        // A key already present keeps its first integrals and adds no bytes.
        if (map.try_emplace(key, integrals).second) keptBytes_ += kEntryBytes<Integrals>;
    } catch (const std::bad_alloc&) {
        full_ = true;  // the run goes on without keeping more
    }
}

// The template is defined only here, so the two kinds that the public keep overloads use are
// instantiated.
template void RunIntegralCache::keep(Map<VerticalIntegrals>&, const Key&, const VerticalIntegrals&);
template void RunIntegralCache::keep(Map<HorizontalIntegrals>&, const Key&, const HorizontalIntegrals&);

}  // namespace torvi
