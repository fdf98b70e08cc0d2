// What the reports can write decides what a run accepts: a value that its report field cannot hold as
// a number that reads back (asterisks, a value that is not finite, a three-digit exponent) refuses the
// run with a console message naming the layer, point or load, and no result file is written.
//
// The input's own values that the reports write are checked before anything is computed; the results
// of every load, the sums and the principal values are checked before they are written.
#pragma once

#include "solver/input/input_checks.h"
#include "solver/model/result_tables.h"
#include "solver/model/solver_tables.h"
#include "solver/report/report_writer.h"

#include <cstddef>
#include <vector>

namespace torvi {

// The layer profile (the layer count, each layer's modulus and thickness) and every point's
// coordinates, in the results file and, with `principal`, in the principal-values file.
CheckResult checkReportedInput(const SolverInput& in, const ReportWriter& writer, bool principal);

// The rows of load `load` (0-based) just computed, one per point (their coordinates were checked
// before). With `printed` (a run of one load) each row is written as it stands and every field must
// hold it; otherwise only the sums are written, and a value that is not finite would make every sum
// it enters not finite.
CheckResult checkLoadRows(const ReportWriter& writer, const std::vector<CartRow>& rows, std::size_t load, bool printed);

// The sums over the loads, as the totals block writes them.
CheckResult checkTotalRows(const ReportWriter& writer, const std::vector<CartRow>& rows);

}  // namespace torvi
