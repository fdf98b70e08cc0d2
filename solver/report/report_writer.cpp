#include "solver/report/report_writer.h"

#include <stdexcept>

namespace torvi {

ReportWriter::ReportWriter(const ReportTexts& texts, int unitSystem)
    : texts_(texts), kgf_(unitSystem == 1), stress_(unitSystem == 1 ? kMpaToKgfPerCm2 : 1.0) {
    if (!texts.filled()) throw std::invalid_argument("report texts are not filled");
}

void ReportWriter::layerProfile(std::string& out, const LayerProfileTable& layers, int nlread) const {
    const double cm = kMetresToCentimetres;
    appendBlankRecord(out);
    renderLayout(out, texts_.text(1));
    appendBlankRecord(out);
    renderLayout(out, texts_.text(kgf_ ? 3 : 2));
    for (int i = 0; i < nlread; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double modulus = layers.E[k] * stress_;
        if (i + 1 < nlread)
            renderLayout(out, texts_.text(5), {double(i + 1), modulus, layers.MU[k], layers.H[k] * cm, layers.SLIP[k]});
        else
            renderLayout(out, texts_.text(4), {double(i + 1), modulus, layers.MU[k]});
    }
}

void ReportWriter::resultsHeading(std::string& out, bool totals) const {
    appendBlankRecord(out);
    renderLayout(out, texts_.text(totals ? 29 : 11));
    renderLayout(out, texts_.text(kgf_ ? 13 : 12));
}

void ReportWriter::resultRow(std::string& out, double x, double y, double z, const CartRow& r, bool totals) const {
    const double cm = kMetresToCentimetres, s = stress_;
    // Text 16 serves the totals and the one-load rows of unit system 1, text 17 the other one-load rows;
    // the two have the same layout.
    renderLayout(out, texts_.text(totals || kgf_ ? 16 : 17),
                 {x * cm, y * cm, z * cm, r[0] * cm, r[1] * cm, r[2] * cm, r[3] * s, r[4] * s, r[5] * s,
                  r[6] * s, r[7] * s, r[8] * s, r[9], r[10], r[11], r[12], r[13], r[14]});
}

void ReportWriter::pointBlock(std::string& out, double x, double y, double z, const PrincipalValues& v) const {
    const double cm = kMetresToCentimetres, s = stress_;
    appendBlankRecord(out);
    renderLayout(out, texts_.text(18));
    renderLayout(out, texts_.text(19));
    renderLayout(out, texts_.text(20), {x * cm, y * cm, z * cm});
    appendBlankRecord(out);
    renderLayout(out, texts_.text(21));
    appendBlankRecord(out);
    renderLayout(out, texts_.text(kgf_ ? 24 : 22));
    for (int k = 0; k < 3; ++k) {
        const auto& e = v.PDIR[0][k];
        renderLayout(out, texts_.text(23), {double(k + 1), v.PVAL[0][k] * s, v.PVAL[1][k], e[0], e[1], e[2]});
    }
    appendBlankRecord(out);
    renderLayout(out, texts_.text(32), {v.SENERGY * s});
    appendBlankRecord(out);
    renderLayout(out, texts_.text(25));
    appendBlankRecord(out);
    renderLayout(out, texts_.text(kgf_ ? 28 : 26));
    for (int k = 0; k < 3; ++k) {
        const auto& a = v.PDIR[1][k];
        const auto& b = v.PDIR[2][k];
        renderLayout(out, texts_.text(27),
                     {double(k + 1), v.PVAL[2][k] * s, v.PVAL[3][k], a[0], a[1], a[2], v.PVAL[4][k] * s, b[0], b[1], b[2]});
    }
}

}  // namespace torvi
