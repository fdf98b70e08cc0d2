// The cores the calling process may run on, for the programs that share their work among threads.
#pragma once

namespace torvi {

// The CPUs of the calling thread's affinity mask (so a run under taskset, or in a container limited to
// some cores, counts only those); the machine's cores where the mask cannot be read. At least 1.
int availableCores();

}  // namespace torvi
