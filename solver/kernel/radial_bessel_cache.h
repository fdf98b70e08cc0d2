// J0(m r), J1(m r) and J2(m r) at the abscissae m of the quadrature table, kept per radius r (RA).
//
// Both load responses integrate on the same table, so the vertical part of a point meets mostly
// abscissae at which its horizontal part has already evaluated these functions, and so do the other
// points of the load at the same radius (at other depths or in other layers). The load loop names the
// radii that several of its points share: their values are kept until it names others. Any other
// radius keeps its values only while it is the current one. Every value is the Bessel function's own
// result at r m, so it does not matter which point asked for it first.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "solver/kernel/abscissa_cache.h"
#include "solver/kernel/bessel.h"

namespace torvi {

class RadialBesselCache {
public:
    struct Values {
        double J0 = 0, J1 = 0, J2 = 0;
        bool hasJ2 = false;
    };

    // The most radii whose values are kept at once (each holds a few kilobytes per thread).
    static constexpr std::size_t kMostKeptRadii = 256;

    // The radii whose values are kept from now on, the first kMostKeptRadii of them; the values of the
    // radii named before are forgotten.
    void keepRadii(const std::vector<double>& radii) {
        for (std::size_t k = 0; k < kept_.size(); ++k) tables_[k].clear();
        const std::size_t n = std::min(radii.size(), kMostKeptRadii);
        if (tables_.size() < n) tables_.resize(n);
        kept_.clear();
        for (std::size_t k = 0; k < n; ++k) kept_.try_emplace(std::bit_cast<std::uint64_t>(radii[k]), k);
        current_ = nullptr;
    }

    // J0(r m) and J1(r m), and J2(r m) too when withJ2 is true.
    const Values& get(double r, double m, bool withJ2 = false) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(r);
        if (current_ == nullptr || key != r_) select(key);
        Values& v = current_->get(m, [&] {
            const double mr = r * m;
            return Values{bessel::J0(mr), bessel::J1(mr)};
        });
        if (withJ2 && !v.hasJ2) {
            v.J2 = bessel::J2(r * m);
            v.hasJ2 = true;
        }
        return v;
    }

private:
    // Makes the table of radius `key` the current one: its kept table, or the passing one, emptied.
    void select(std::uint64_t key) {
        r_ = key;
        const auto it = kept_.find(key);
        if (it != kept_.end()) {
            current_ = &tables_[it->second];
        } else {
            passing_.clear();
            current_ = &passing_;
        }
    }

    std::unordered_map<std::uint64_t, std::size_t> kept_;  // radius bits -> index into tables_
    std::vector<AbscissaCache<Values>> tables_;
    AbscissaCache<Values> passing_;
    std::uint64_t r_ = 0;
    AbscissaCache<Values>* current_ = nullptr;
};

}  // namespace torvi
