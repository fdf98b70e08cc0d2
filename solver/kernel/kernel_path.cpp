/*
 * Holds a process-wide default kernel path and shared-path precision flag as plain globals, each
 * with a getter and a setter.
 */
#include "solver/kernel/kernel_path.h"

namespace torvi {

namespace {
KernelPath gDefaultPath = KernelPath::Shared;
bool gKeepPrecision = true;
}  // namespace

KernelPath defaultKernelPath() { return gDefaultPath; }
void setDefaultKernelPath(KernelPath path) { gDefaultPath = path; }
bool sharedPathKeepsPrecision() { return gKeepPrecision; }
void setSharedPathKeepsPrecision(bool keep) { gKeepPrecision = keep; }

}  // namespace torvi
