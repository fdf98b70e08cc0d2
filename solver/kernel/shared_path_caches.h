// The values a load response keeps on its shared path, per abscissa m of the quadrature table:
//   - per layer, for the current load: the layer coefficients and J1(AA m);
//   - for the current depth (layer and ZA): the point factors that the integrands read, without the
//     Bessel functions of m r, with the damping factors of the damped integrals.
// The vertical and the horizontal response keep the same caches; only their factors differ.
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

    // mostAbscissae: the most abscissae the integrals can visit (OscillatoryDEQuadrature::mostAbscissae),
    // as many values as each cache can hold; room for them is taken when the first value is kept, and
    // only the part that is used is touched.
    SharedPathCaches(int NL, const std::array<int, NExponents>& exponents, std::size_t mostAbscissae)
        : exponents_(exponents), mostAbscissae_(mostAbscissae), loadCache_(static_cast<std::size_t>(NL)) {
        depthCache_.reserve(mostAbscissae);
        for (auto& cache : loadCache_) cache.reserve(mostAbscissae);
    }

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
        return depthCache_.get(m, [&] {
            auto& layerCache = loadCache_[static_cast<std::size_t>(ctx.LAYP - 1)];
            const LoadFactors& l = layerCache.get(m, [&] {
                return LoadFactors{response.layerCoefficients(ctx, m), bessel::J1(ctx.AA * m)};
            });
            DepthFactors e;
            const auto f = response.depthFactors(ctx, m, l.c, l.J1a);
            e.f = response.keptFactors(f);
            if (damped_)
                for (std::size_t k = 0; k < exponents_.size(); ++k) e.D[k] = torvi::dampingFactor(exponents_[k], f.m2);
            return e;
        });
    }

    // Whether the integrals of the current point are damped (it lies near the top of its layer).
    bool damped() const { return damped_; }

    // The room taken for the values (their hash tables aside) of the current depth, and of each layer
    // in which a point is computed; taken once, with the first value, and kept.
    std::size_t depthRoomBytes() const { return mostAbscissae_ * AbscissaCache<DepthFactors>::kEntryBytes; }
    std::size_t layerRoomBytes() const { return mostAbscissae_ * AbscissaCache<LoadFactors>::kEntryBytes; }

private:
    struct LoadFactors {
        Coefficients c{};
        double J1a = 0;
    };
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
    std::size_t mostAbscissae_;
    LoadKey loadKey_;
    DepthKey depthKey_;
    bool damped_ = false;
    std::vector<AbscissaCache<LoadFactors>> loadCache_;  // per layer
    AbscissaCache<DepthFactors> depthCache_;
};

}  // namespace torvi
