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

// The path of kernels constructed without an explicit one (Shared unless changed, e.g. by a test).
KernelPath defaultKernelPath();
void setDefaultKernelPath(KernelPath path);

// Whether kernels constructed from now on check their layer solutions on the shared path (true unless
// changed; the benchmark turns it off to time the shared path without the check).
bool sharedPathKeepsPrecision();
void setSharedPathKeepsPrecision(bool keep);

}  // namespace torvi
