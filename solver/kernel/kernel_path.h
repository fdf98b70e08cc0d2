// How the kernel evaluates its integrands.
//
// Literal: every integrand value solves the layered system anew and evaluates its own Bessel functions.
// Shared: the layer coefficients at each abscissa are computed once per load and layer and reused by
// every point, and the factors of one point at one abscissa are computed once for all its components.
// Both give the same bits wherever the layer formulas keep their precision: the shared path stores what
// the literal path would recompute, and it checks the layer solution of each wave number against a
// recursion with decaying exponentials only, whose values it takes where the product of the layers'
// transfer matrices has lost its precision (vertical_layer_system.h).
#pragma once

namespace torvi {

enum class KernelPath { Literal, Shared };

// What a kernel is built with: its path, and whether on the shared path it checks its layer solutions
// (the benchmark and the tests that compare the two paths bit for bit turn the check off). The program
// itself runs with the defaults.
struct KernelOptions {
    KernelPath path = KernelPath::Shared;
    bool checkLayerSolutions = true;
};

}  // namespace torvi
