/*
 * Formats the section's result rows as CSV text, either as one string or as a header piece
 * followed by point lines built in row ranges on several threads; each line holds X, Y, Z and EPSz
 * or EPSx, written from the digits the results file held where they are known.
 */
#include "frontend/graphics/grid_run/csv_grid_file.h"

#include <algorithm>

#include "frontend/graphics/grid_run/parallel_work.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/shell/texts/program_title.h"

namespace torvi::graphics {
namespace {

// Passed to rowThreads with the row count to choose how many parts the point lines are split into.
constexpr std::size_t kRowsPerThread = 4000;
// Four numbers, each with a blank before and after, plus room for the three commas and CR LF.
constexpr std::size_t kLineRoom = 4 * (kGeneralNumberRoom + 2) + 8;

// The number's text from its digits as the results file writes them where they are known, otherwise
// from the double: the same text (short_decimal.h).
char* writePlainPrintForm(char* out, double value, const ShortDecimal& text = {}) {
    char* const start = out;
    *out++ = ' ';
    char* const end = text.known() ? writeShortDecimal(out, text) : writeGeneralNumber(out, value);
    // E.g. -3 gives "-3 " rather than " -3 ", while 12.5 gives " 12.5 ".
    if (*out == '-') {  // the minus sign takes the blank's place
        std::copy(out, end, start);
        // The copied text now ends one byte earlier, at end - 1, where the trailing blank goes.
        out = end - 1;
    } else {
        out = end;
    }
    *out++ = ' ';
    return out;
}

void appendPointLines(std::string& out, const GridResultRow* rows, std::size_t count, bool epsZ) {
    char line[kLineRoom];
    for (std::size_t k = 0; k < count; ++k) {
        const GridResultRow& r = rows[k];
        char* p = writePlainPrintForm(line, r.x, r.xText);
        *p++ = ',';
        p = writePlainPrintForm(p, r.y, r.yText);
        *p++ = ',';
        p = writePlainPrintForm(p, r.z, r.zText);
        *p++ = ',';
        // The fourth column holds EPSz for that component and EPSx for any other.
        p = epsZ ? writePlainPrintForm(p, r.epsZ, r.epsZText) : writePlainPrintForm(p, r.epsX, r.epsXText);
        *p++ = '\r';
        *p++ = '\n';
        out.append(line, p);
    }
}

}  // namespace

std::string plainPrintForm(double value) {
    char text[kGeneralNumberRoom + 2];
    return std::string(text, writePlainPrintForm(text, value));
}

std::string csvGridFileHeader(OutputComponentId component) {
    std::string out = "# " + programTitle(3).toStdString() + "\r\n";
    out += component == OutputComponentId::EpsZ ? "# X,Y,Z,EPSz\r\n" : "# X,Y,Z,EPSx\r\n";
    out += "# (cm),(cm),(cm),micro\r\n";
    return out;
}

std::string csvGridFileBytes(const std::vector<GridResultRow>& rows, OutputComponentId component) {
    std::string out = csvGridFileHeader(component);
    out.reserve(out.size() + rows.size() * 48);
    appendPointLines(out, rows.data(), rows.size(), component == OutputComponentId::EpsZ);
    return out;
}

std::vector<std::string> csvGridFilePieces(const std::vector<GridResultRow>& rows, OutputComponentId component) {
    const int parts = rowThreads(rows.size(), kRowsPerThread);
    std::vector<std::string> pieces(static_cast<std::size_t>(parts) + 1);
    pieces[0] = csvGridFileHeader(component);
    // Each part appends only to its own string, pieces[part + 1], so the pieces taken in order
    // give the same bytes as csvGridFileBytes.
    forEachRowRange(rows.size(), parts, [&](int part, std::size_t begin, std::size_t end) {
        std::string& out = pieces[static_cast<std::size_t>(part) + 1];
        out.reserve((end - begin) * 48);
        appendPointLines(out, rows.data() + begin, end - begin, component == OutputComponentId::EpsZ);
    });
    return pieces;
}

}  // namespace torvi::graphics
