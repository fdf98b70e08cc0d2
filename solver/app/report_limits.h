// Rows that must read back as numbers: a point's coordinates, which every result row and point block
// of the point writes, and the results themselves. A value that its field cannot hold as a number that
// reads back (asterisks, a value that is not finite, a three-digit exponent) refuses the run with a
// console message naming the point (and the load), and no result file is written. The layer profile,
// an echo of the input, is never refused: a value too wide for its column prints as asterisks.
//
// The coordinates are checked before anything is computed; the results of every load, the sums and
// the principal values before they are written.
#pragma once

#include "solver/input/input_checks.h"
#include "solver/model/result_tables.h"
#include "solver/model/solver_tables.h"
#include "solver/report/report_writer.h"

#include <cstddef>
#include <vector>

namespace torvi {

// Every point's coordinates, in the results file and, with `principal`, in the principal-values file.
// The fields are the same in both languages, so a point is refused alike in both.
CheckResult checkPointCoordinates(const SolverInput& in, const ReportWriter& writer, bool principal);

// The rows of load `load` (0-based) just computed, one per point (their coordinates were checked
// before). With `printed` (a run of one load) each row is written as it stands and every field must
// hold it; otherwise only the sums are written, and a value that is not finite would make every sum
// it enters not finite.
CheckResult checkLoadRows(const ReportWriter& writer, const std::vector<CartRow>& rows, std::size_t load, bool printed);

// The sums over the loads, as the totals block writes them.
CheckResult checkTotalRows(const ReportWriter& writer, const std::vector<CartRow>& rows);

}  // namespace torvi
