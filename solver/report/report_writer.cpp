/*
 * Turns solver results into report lines by filling the report text layouts with converted values.
 * The constructor chooses the unit system's headings, joins the whole point block into one layout,
 * and derives the field checks; later calls only read this state. The writers and the checks build
 * their values with the same helpers, so each check tests exactly the numbers that would be
 * written. Coordinate fields are checked apart from the other values, which is why the value
 * checks pass zero coordinates.
 */
#include "solver/report/report_writer.h"

#include <stdexcept>

namespace torvi {

// Unit system 1 scales stresses by kMpaToKgfPerCm2, so 2 MPa is written as about 20.39 kgf/cm2;
// the other systems keep a factor of 1.
ReportWriter::ReportWriter(const ReportTexts& texts, int unitSystem)
    : texts_(texts), kgf_(unitSystem == 1), stress_(unitSystem == 1 ? kMpaToKgfPerCm2 : 1.0) {
    // A table whose language was neither 1 nor 2 has only empty layouts, so it is refused before
    // any layout is used.
    if (!texts.filled()) throw std::invalid_argument("report texts are not filled");
    using enum ReportText;
    const auto text = [&texts](ReportText which) { return &texts.text(which); };
    // joinLayouts writes a null part as a blank record.
    const ReportLayout* const blank = nullptr;
    const ReportLayout* const principal = text(PrincipalRow);
    const ReportLayout* const shear = text(ShearRow);
    // The point (3), three principal rows (6 each), the strain energy (1), three maximum-shear rows (10 each).
    pointBlock_ = joinLayouts({blank,
                               text(PointTitle),
                               text(PointHeading),
                               text(PointRow),
                               blank,
                               text(PrincipalTitle),
                               blank,
                               text(kgf_ ? PrincipalHeadingKgf : PrincipalHeadingMpa),
                               principal,
                               principal,
                               principal,
                               blank,
                               text(StrainEnergyRow),
                               blank,
                               text(ShearTitle),
                               blank,
                               text(kgf_ ? ShearHeadingKgf : ShearHeadingMpa),
                               shear,
                               shear,
                               shear});
    // The count is 3 + 18 + 1 + 30 = 52. pointBlockValues fills the values in field order, so the
    // joined layout must have exactly that many fields for each value to reach its own field.
    if (pointBlock_.fields.size() != kPointBlockValues)
        throw std::logic_error("the point block's layouts do not hold its values");
    // The first three fields of each result layout and of the point block take the coordinates;
    // every later field takes a value that the values checks cover.
    const auto checksOf = [](const ReportLayout& layout) {
        const FieldSlot* const slots = layout.fields.data();
        const std::size_t n = layout.fields.size();
        return RowChecks{FieldChecks(slots, n, 0, 3), FieldChecks(slots, n, 3, static_cast<int>(n))};
    };
    totalsRow_ = checksOf(texts.text(ResultRow));
    loadRow_ = checksOf(texts.text(OneLoadResultRow));
    pointBlockChecks_ = checksOf(pointBlock_);
}

// Rows count from 0, so with nlread 3, rows 0 and 1 use LayerRow and row 2 uses BottomLayerRow.
const ReportLayout& ReportWriter::layerLayout(int row, int nlread) const {
    // The bottom layer's row ends after its Poisson ratio.
    return texts_.text(row + 1 < nlread ? ReportText::LayerRow : ReportText::BottomLayerRow);
}

std::array<double, ReportWriter::kLayerRowValues> ReportWriter::layerRowValues(const LayerProfileTable& layers,
                                                                               int row) const {
    const auto k = static_cast<std::size_t>(row);
    const double modulus = layers.E[k] * stress_;
    // The bottom layer has no thickness nor slip rate; its layout has no field for them.
    const bool above = k < layers.H.size();
    return {double(row + 1), modulus, layers.MU[k], above ? layers.H[k] * kMetresToCentimetres : 0.0,
            above ? layers.SLIP[k] : 0.0};
}

void ReportWriter::layerProfile(std::string& out, const LayerProfileTable& layers, int nlread) const {
    appendBlankRecord(out);
    renderLayout(out, texts_.text(ReportText::LayerProfileTitle));
    appendBlankRecord(out);
    renderLayout(out, texts_.text(kgf_ ? ReportText::LayerHeadingKgf : ReportText::LayerHeadingMpa));
    for (int i = 0; i < nlread; ++i) {
        const auto values = layerRowValues(layers, i);
        const ReportLayout& layout = layerLayout(i, nlread);
        // The count is the layout's field count, so the bottom row takes only the layer number,
        // modulus and Poisson ratio.
        renderLayout(out, layout, values.data(), layout.fields.size());
    }
}

void ReportWriter::resultsHeading(std::string& out, bool totals) const {
    appendBlankRecord(out);
    renderLayout(out, texts_.text(totals ? ReportText::TotalsTitle : ReportText::ResultsTitle));
    renderLayout(out, texts_.text(kgf_ ? ReportText::ResultHeadingKgf : ReportText::ResultHeadingMpa));
}

const ReportLayout& ReportWriter::resultLayout(bool totals) const {
    // The two result rows have the same layout.
    return texts_.text(totals || kgf_ ? ReportText::ResultRow : ReportText::OneLoadResultRow);
}

const ReportWriter::RowChecks& ReportWriter::resultChecks(bool totals) const {
    // This choice must match resultLayout, or the check would test field forms other than the ones
    // written.
    return totals || kgf_ ? totalsRow_ : loadRow_;  // as resultLayout
}

std::array<double, 3> ReportWriter::coordinateValues(double x, double y, double z) const {
    const double cm = kMetresToCentimetres;
    return {x * cm, y * cm, z * cm};
}

std::array<double, ReportWriter::kResultRowValues> ReportWriter::resultRowValues(double x, double y, double z,
                                                                                 const CartRow& r) const {
    const double cm = kMetresToCentimetres, s = stress_;
    const auto [X, Y, Z] = coordinateValues(x, y, z);
    // There are 18 values: the coordinates, then r[0] to r[2] in cm, r[3] to r[8] in the stress
    // unit, and r[9] to r[14] unscaled.
    return {X,        Y,        Z,        r[0] * cm, r[1] * cm, r[2] * cm, r[3] * s, r[4] * s, r[5] * s,
            r[6] * s, r[7] * s, r[8] * s, r[9],      r[10],     r[11],     r[12],    r[13],    r[14]};
}

void ReportWriter::resultRow(std::string& out, double x, double y, double z, const CartRow& r, bool totals) const {
    const auto values = resultRowValues(x, y, z, r);
    renderLayout(out, resultLayout(totals), values.data(), values.size());
}

std::array<double, ReportWriter::kPointBlockValues> ReportWriter::pointBlockValues(double x, double y, double z,
                                                                                   const PrincipalValues& v) const {
    const double s = stress_;
    // The values in the order of the block's fields: the point, the principal rows, the strain energy,
    // the maximum-shear rows.
    std::array<double, kPointBlockValues> values{};
    double* p = values.data();
    for (const double c : coordinateValues(x, y, z)) *p++ = c;
    // Each principal row takes 6 values: k from 1, the stress, the unscaled strain, and the three
    // cosines of PDIR[0][k].
    for (int k = 0; k < 3; ++k) {
        const auto& e = v.PDIR[0][k];
        *p++ = double(k + 1);
        *p++ = v.PVAL[0][k] * s;
        *p++ = v.PVAL[1][k];
        *p++ = e[0];
        *p++ = e[1];
        *p++ = e[2];
    }
    *p++ = v.SENERGY * s;
    // Each maximum-shear row takes 10 values: k, the scaled PVAL[2] stress, the unscaled PVAL[3],
    // the cosines of PDIR[1][k], the scaled PVAL[4] normal stress, and the cosines of PDIR[2][k].
    for (int k = 0; k < 3; ++k) {
        const auto& a = v.PDIR[1][k];
        const auto& b = v.PDIR[2][k];
        *p++ = double(k + 1);
        *p++ = v.PVAL[2][k] * s;
        *p++ = v.PVAL[3][k];
        *p++ = a[0];
        *p++ = a[1];
        *p++ = a[2];
        *p++ = v.PVAL[4][k] * s;
        *p++ = b[0];
        *p++ = b[1];
        *p++ = b[2];
    }
    return values;
}

void ReportWriter::pointBlock(std::string& out, double x, double y, double z, const PrincipalValues& v) const {
    const auto values = pointBlockValues(x, y, z, v);
    renderLayout(out, pointBlock_, values.data(), values.size());
}

bool ReportWriter::coordinatesHeld(double x, double y, double z, bool principal) const {
    const auto values = coordinateValues(x, y, z);
    // Both result layouts are checked whichever one is written. The point block is checked only
    // when `principal` is set; its null entry is skipped.
    for (const RowChecks* checks : {&totalsRow_, &loadRow_, principal ? &pointBlockChecks_ : nullptr})
        if (checks != nullptr && checks->coordinates.firstValueNotHeld(values.data(), values.size()) >= 0) return false;
    return true;
}

bool ReportWriter::resultsHeld(const CartRow& row, bool totals) const {
    // The coordinates are zero because this check covers only fields 3 onward; a negative index
    // means every value fits.
    const auto values = resultRowValues(0, 0, 0, row);
    return resultChecks(totals).values.firstValueNotHeld(values.data(), values.size()) < 0;
}

bool ReportWriter::principalValuesHeld(const PrincipalValues& v) const {
    const auto values = pointBlockValues(0, 0, 0, v);
    return pointBlockChecks_.values.firstValueNotHeld(values.data(), values.size()) < 0;
}

}  // namespace torvi
