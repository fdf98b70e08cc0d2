// The two reports of a run: the results file (layer profile, then the one-load block or the totals
// block of result rows) and the principal-values file (layer profile, then one block per point).
// Each call appends whole lines (CR LF, code page 932) to a text buffer; writing the buffer to its
// file is the caller's business. Values come in the solver's units (m, MPa) and are converted here:
// lengths to cm, and for unit system 1 stresses, moduli and the strain energy to kgf/cm2.
#pragma once

#include "solver/model/result_tables.h"
#include "solver/model/solver_tables.h"
#include "solver/report/report_texts.h"
#include "solver/results/principal_values.h"

#include <array>
#include <cstddef>
#include <string>

namespace torvi {

inline constexpr double kMetresToCentimetres = 100.0;
inline constexpr double kMpaToKgfPerCm2 = 10.19367991845056;

class ReportWriter {
public:
    // texts: a filled table (reportTexts of language 1 or 2); unitSystem 1, 2 or 3.
    ReportWriter(const ReportTexts& texts, int unitSystem);

    // The layer profile that opens both reports: the layers as read, nlread rows.
    void layerProfile(std::string& out, const LayerProfileTable& layers, int nlread) const;

    // Heading of the results block: the one-load block, or the totals block of a run with several loads.
    void resultsHeading(std::string& out, bool totals) const;

    // One result row: the point's coordinates (m) and its Cartesian row (CARTRES or TOTRES).
    void resultRow(std::string& out, double x, double y, double z, const CartRow& row, bool totals) const;

    // One point block of the principal-values file.
    void pointBlock(std::string& out, double x, double y, double z, const PrincipalValues& values) const;

    // What the rows after the layer profile can write. Each check takes the values as the writing above
    // converts them and tells whether every field would hold its value as a number that reads back (no
    // asterisks, no value that is not finite, no three-digit exponent: field_format.h). The layer
    // profile has no such check: it echoes the input, a value too wide for its column as asterisks.

    // A point's coordinates (m) in its result rows and, with `principal`, in its point block.
    bool coordinatesHeld(double x, double y, double z, bool principal) const;

    // The values of a result row and of a point block after the point's coordinates, which
    // coordinatesHeld has checked once for all of them.
    bool resultsHeld(const CartRow& row, bool totals) const;
    bool principalValuesHeld(const PrincipalValues& values) const;

private:
    // The checks of the coordinates (values 0 to 2) and of the other values of the result rows
    // (ResultRow and OneLoadResultRow) and of the point block.
    struct RowChecks {
        FieldChecks coordinates, values;
    };

    static constexpr std::size_t kResultRowValues = 18;
    static constexpr std::size_t kPointBlockValues = 3 + 3 * 6 + 1 + 3 * 10;
    static constexpr std::size_t kLayerRowValues = 5;

    const ReportLayout& resultLayout(bool totals) const;
    const RowChecks& resultChecks(bool totals) const;
    const ReportLayout& layerLayout(int row, int nlread) const;
    std::array<double, kLayerRowValues> layerRowValues(const LayerProfileTable& layers, int row) const;
    std::array<double, 3> coordinateValues(double x, double y, double z) const;
    std::array<double, kResultRowValues> resultRowValues(double x, double y, double z, const CartRow& row) const;
    std::array<double, kPointBlockValues> pointBlockValues(double x, double y, double z,
                                                           const PrincipalValues& values) const;

    const ReportTexts& texts_;
    bool kgf_;                 // unit system 1: stresses and moduli in kgf/cm2
    double stress_;            // factor from MPa to the report's stress unit
    ReportLayout pointBlock_;  // the whole point block as one layout, written in one piece
    RowChecks totalsRow_, loadRow_, pointBlockChecks_;
};

}  // namespace torvi
