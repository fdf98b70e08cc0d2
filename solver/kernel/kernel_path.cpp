#include "solver/kernel/kernel_path.h"

namespace torvi {

namespace {
KernelPath gDefaultPath = KernelPath::Shared;
}  // namespace

KernelPath defaultKernelPath() { return gDefaultPath; }
void setDefaultKernelPath(KernelPath path) { gDefaultPath = path; }

}  // namespace torvi
