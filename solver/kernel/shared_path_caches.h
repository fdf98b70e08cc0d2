// The values a load response keeps on its shared path, per abscissa m of the quadrature table:
//   - per layer, for the current load: the layer coefficients and J1(AA m);
//   - for the current depth (layer and ZA): the point factors that the integrands read, without the
//     Bessel functions of m r, with the damping factors of the damped integrals.
// The vertical and the horizontal response keep the same caches; only their factors differ. The caches
// take room as they fill, within the room of their kernel (cache_room.h): a value they have no room
// for is computed for the call alone.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "solver/kernel/abscissa_cache.h"
#include "solver/kernel/bessel.h"
#include "solver/kernel/near_surface_damping.h"
#include "solver/model/integration_context.h"

namespace torvi {

// Coefficients: the layer solution at m; KeptFactors: the point factors that the response's integrands
// read (response.keptFactors of its depthFactors); NExponents: the damping exponents (consecutive, at
// most four).
template <class Coefficients, class KeptFactors, std::size_t NExponents>
class SharedPathCaches {
    static_assert(NExponents >= 1 && NExponents <= 4);

public:
    struct DepthFactors {
        KeptFactors f;                       // without the Bessel functions of m r
        std::array<double, NExponents> D{};  // damping factor per exponent of the damped integrals
    };

    // room: the room the caches may take, shared with the kernel's other caches; null: as much as they
    // fill.
    SharedPathCaches(int NL, const std::array<int, NExponents>& exponents, CacheRoom* room)
        : exponents_(exponents), room_(room), loadCache_(static_cast<std::size_t>(NL)) {}

    // Before the integrals of a point: forgets the values of another load or depth.
    void prepare(const IntegrationContext& ctx) {
        const LoadKey key{ctx.ALOAD, ctx.PRES, ctx.AA, ctx.RMAXA};
        const DepthKey depth{ctx.LAYP, std::bit_cast<std::uint64_t>(ctx.ZA)};
        if (!(key == loadKey_)) {
            for (auto& cache : loadCache_) cache.clear();
            loadKey_ = key;
            depthKey_ = DepthKey{};
        }
        if (!(depth == depthKey_)) {
            depthCache_.clear();
            depthKey_ = depth;
        }
        damped_ = nearLayerTop(ctx);
    }

    // The factors of the current depth at m. On first use they come from response.depthFactors on the
    // load factors of the layer (response.layerCoefficients and J1(AA m), kept per layer).
    template <class Response>
    const DepthFactors& depthFactors(const IntegrationContext& ctx, double m, Response& response) {
        const auto makeDepth = [&] {
            auto& layerCache = loadCache_[static_cast<std::size_t>(ctx.LAYP - 1)];
            const auto makeLoad = [&] {
                return LoadFactors{response.layerCoefficients(ctx, m), bessel::J1(ctx.AA * m)};
            };
            const LoadFactors& l = layerCache.get(m, makeLoad, room_, unkeptLoad_);
            DepthFactors e;
            const auto f = response.depthFactors(ctx, m, l.c, l.J1a);
            e.f = response.keptFactors(f);
            if (damped_)
                for (std::size_t k = 0; k < exponents_.size(); ++k) e.D[k] = torvi::dampingFactor(exponents_[k], f.m2);
            return e;
        };
        return depthCache_.get(m, makeDepth, room_, unkeptDepth_);
    }

    // Whether the integrals of the current point are damped (it lies near the top of its layer).
    bool damped() const { return damped_; }

private:
    struct LoadFactors {
        Coefficients c{};
        double J1a = 0;
    };

public:
    // The room one value takes, with its hash slots (more than half the slots of a table stay empty):
    // for the current depth, and for a layer.
    static constexpr std::size_t kDepthValueBytes =
        AbscissaCache<DepthFactors>::kEntryBytes + 2 * AbscissaCache<DepthFactors>::kSlotBytes;
    static constexpr std::size_t kLayerValueBytes =
        AbscissaCache<LoadFactors>::kEntryBytes + 2 * AbscissaCache<LoadFactors>::kSlotBytes;

private:
    struct LoadKey {
        double ALOAD = -1, PRES = 0, AA = 0, RMAXA = 0;
        bool operator==(const LoadKey&) const = default;
    };
    struct DepthKey {
        int LAYP = 0;
        std::uint64_t ZA = 0;  // bits
        bool operator==(const DepthKey&) const = default;
    };

    std::array<int, NExponents> exponents_;
    CacheRoom* room_;
    LoadKey loadKey_;
    DepthKey depthKey_;
    bool damped_ = false;
    std::vector<AbscissaCache<LoadFactors>> loadCache_;  // per layer
    AbscissaCache<DepthFactors> depthCache_;
    LoadFactors unkeptLoad_;  // the values made without room to keep them
    DepthFactors unkeptDepth_;
};

}  // namespace torvi
