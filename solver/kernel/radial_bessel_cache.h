// J0(m r), J1(m r) and J2(m r) at the abscissae m of the quadrature table, kept per radius r (RA).
//
// Both load responses integrate on the same table, so the vertical part of a point meets mostly
// abscissae at which its horizontal part has already evaluated these functions, and so do the other
// points of the load at the same radius (at other depths or in other layers). The load loop names the
// radii that several of its points share: their values are kept until it names others. Any other
// radius keeps its values only while it is the current one, and only when the load has both parts
// (one point's integrals meet every abscissa once). Every value is the Bessel function's own result
// at r m, so it does not matter which point asked for it first.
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

    // The most radii whose values are kept at once, and the most values that the caches of all threads
    // keep together (each takes about 90 bytes); beyond these, values are computed as for a radius
    // that is not kept.
    static constexpr std::size_t kMostKeptRadii = 256;
    static constexpr std::size_t kMostKeptValues = std::size_t{1} << 18;

    // The radii whose values are kept from now on, the first kMostKeptRadii of them, at most
    // mostValues values for all of them; the values of the radii named before are forgotten. bothParts:
    // whether both load parts of a point will ask for the values of its radius, one after the other.
    void keepRadii(const std::vector<double>& radii, std::size_t mostValues = kMostKeptValues, bool bothParts = true) {
        mostValues_ = mostValues;
        bothParts_ = bothParts;
        for (std::size_t k = 0; k < kept_.size(); ++k) tables_[k].clear();
        const std::size_t n = std::min(radii.size(), kMostKeptRadii);
        if (tables_.size() < n) tables_.resize(n);
        kept_.clear();
        for (std::size_t k = 0; k < n; ++k) kept_.try_emplace(std::bit_cast<std::uint64_t>(radii[k]), k);
        keptValues_ = 0;
        current_ = nullptr;
    }

    // J0(r m) and J1(r m), and J2(r m) too when withJ2 is true.
    const Values& get(double r, double m, bool withJ2 = false) {
        // Mostly the abscissae come in the order in which the current radius first met them.
        if (current_ != nullptr && std::bit_cast<std::uint64_t>(r) == r_) {
            if (Values* v = current_->next(m); v != nullptr) return withJ2 ? withJ2Added(*v, r, m) : *v;
        }
        return find(r, m, withJ2);
    }

private:
    const Values& find(double r, double m, bool withJ2) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(r);
        if (current_ == nullptr || key != r_) select(key);
        const auto make = [&] {
            const double mr = r * m;
            return Values{bessel::J0(mr), bessel::J1(mr)};
        };
        Values* found = nullptr;
        if (current_ == &passing_) {
            if (bothParts_) {
                found = &passing_.get(m, make);
            } else {
                spare_ = make();  // no other part to keep it for
                found = &spare_;
            }
        } else if (keptValues_ < mostValues_) {
            const std::size_t before = current_->size();
            found = &current_->get(m, make);
            keptValues_ += current_->size() - before;
        } else if ((found = current_->lookup(m)) == nullptr) {
            spare_ = make();  // no room to keep it
            found = &spare_;
        }
        return withJ2 ? withJ2Added(*found, r, m) : *found;
    }

    static Values& withJ2Added(Values& v, double r, double m) {
        if (!v.hasJ2) {
            v.J2 = bessel::J2(r * m);
            v.hasJ2 = true;
        }
        return v;
    }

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
    std::size_t keptValues_ = 0;  // values in tables_
    std::size_t mostValues_ = kMostKeptValues;
    bool bothParts_ = true;
    Values spare_;                // a value computed when there is no room to keep it
    std::uint64_t r_ = 0;
    AbscissaCache<Values>* current_ = nullptr;
};

}  // namespace torvi
