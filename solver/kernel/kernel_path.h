// How the kernel evaluates its integrands.
//
// Literal: every integrand value solves the layered system anew and evaluates its own Bessel functions.
// Shared: the layer coefficients at each abscissa are computed once per load and layer and reused by
// every point, and the factors of one point at one abscissa are computed once for all its components.
// Both give the same bits: the shared path only stores what the literal path would recompute.
#pragma once

namespace torvi {

enum class KernelPath { Literal, Shared };

// The path of kernels constructed without an explicit one (Shared unless changed, e.g. by a test).
KernelPath defaultKernelPath();
void setDefaultKernelPath(KernelPath path);

}  // namespace torvi
