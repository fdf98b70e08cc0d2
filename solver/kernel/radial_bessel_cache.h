// J0(m r) and J1(m r) of the current point, kept for its other load part: both load responses
// integrate on the same quadrature table, so the vertical part of a point meets mostly abscissae at
// which its horizontal part has already evaluated these Bessel functions.
#pragma once

#include <bit>
#include <cstdint>

#include "solver/kernel/abscissa_cache.h"
#include "solver/kernel/bessel.h"

namespace torvi {

class RadialBesselCache {
public:
    struct Values {
        double J0 = 0, J1 = 0;
    };

    // J0(r m) and J1(r m); a new r forgets the values of the previous one.
    const Values& get(double r, double m) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(r);
        if (key != r_ || !valid_) {
            values_.clear();
            r_ = key;
            valid_ = true;
        }
        return values_.get(m, [&] {
            const double mr = r * m;
            return Values{bessel::J0(mr), bessel::J1(mr)};
        });
    }

private:
    std::uint64_t r_ = 0;
    bool valid_ = false;
    AbscissaCache<Values> values_;
};

}  // namespace torvi
