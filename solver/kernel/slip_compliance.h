// Interface slip compliances of the layers in force.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "solver/model/solver_tables.h"

namespace torvi {

// KSLIP, entry k-1 for layer k = 1..NL: the dimensionless compliance of the interface at the top of
// layer k (horizontal displacement above minus below = -KSLIP(k) x interface shear, in lengths divided
// by the load radius). KSLIP(1) = 0: the surface is no interface. For k >= 2, with s the slip rate of
// the interface between layers k-1 and k:
//     KSLIP(k) = ((1 + MU(k))/E(k) + (1 + MU(k-1))/E(k-1)) * (RMAXA * s)/(1 - s)
void computeSlipCompliances(const LayerTable& layers, int NL, double RMAXA, std::vector<double>& KSLIP);

// The slip compliances of the load being computed. A load enters them through RMAXA only; they are
// computed again whenever a call asks for another RMAXA than the last, so whatever the order of the
// calls, every reader gets the table of its own load, never an empty one.
class LoadSlipCompliances {
public:
    const std::vector<double>& forLoad(const LayerTable& layers, int NL, double RMAXA) {
        const std::uint64_t key = std::bit_cast<std::uint64_t>(RMAXA);
        if (KSLIP_.empty() || key != RMAXA_) {
            computeSlipCompliances(layers, NL, RMAXA, KSLIP_);
            RMAXA_ = key;
        }
        return KSLIP_;
    }

private:
    std::vector<double> KSLIP_;
    std::uint64_t RMAXA_ = 0;  // bits
};

}  // namespace torvi
