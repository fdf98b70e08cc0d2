/*
 * Each check walks its rows in point order and returns the first failing one as a Refusal with
 * 1-based numbers, or nullopt when every row passes, including when there are no rows.
 */
#include "solver/app/report_limits.h"

#include <cmath>

namespace torvi {
namespace {

// Turns a 0-based index into the 1-based number a console message prints, e.g. index 0 is point 1.
long long number(std::size_t index) { return static_cast<long long>(index) + 1; }

}  // namespace

CheckResult checkPointCoordinates(const SolverInput& in, const ReportWriter& writer, bool principal) {
    const PointTable& p = in.points;
    for (std::size_t j = 0; j < static_cast<std::size_t>(in.NPOINT); ++j)
        if (!writer.coordinatesHeld(p.X[j], p.Y[j], p.Z[j], principal))
            return Refusal{MessageId::PointTooFar, number(j)};
    return std::nullopt;
}

CheckResult checkLoadRows(const ReportWriter& writer, const std::vector<CartRow>& rows, std::size_t load,
                          bool printed) {
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const CartRow& row = rows[j];
        bool held = true;
        if (printed) {
            held = writer.resultsHeld(row, false);
        } else {
            for (const double v : row) held = held && std::isfinite(v);
        }
        // The point number comes first and the load number second, both 1-based.
        if (!held) return Refusal{MessageId::LoadResults, number(j), number(load)};
    }
    return std::nullopt;
}

CheckResult checkTotalRows(const ReportWriter& writer, const std::vector<CartRow>& rows) {
    for (std::size_t j = 0; j < rows.size(); ++j)
        if (!writer.resultsHeld(rows[j], true)) return Refusal{MessageId::TotalResults, number(j)};
    return std::nullopt;
}

}  // namespace torvi
