#include "frontend/graphics/grid_run/csv_grid_file.h"

#include <algorithm>

#include "frontend/graphics/grid_run/parallel_work.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/shell/texts/program_title.h"

namespace torvi::graphics {
namespace {

constexpr std::size_t kRowsPerThread = 4000;
constexpr std::size_t kLineRoom = 4 * (kGeneralNumberRoom + 2) + 8;

// The number's text from its digits as the results file writes them where they are known, otherwise
// from the double: the same text (short_decimal.h).
char* WritePlainPrintForm(char* out, double value, const ShortDecimal& text = {}) {
    char* const start = out;
    *out++ = ' ';
    char* const end = text.known() ? WriteShortDecimal(out, text) : writeGeneralNumber(out, value);
    if (*out == '-') {  // the minus sign takes the blank's place
        std::copy(out, end, start);
        out = end - 1;
    } else {
        out = end;
    }
    *out++ = ' ';
    return out;
}

void AppendPointLines(std::string& out, const GridResultRow* rows, std::size_t count, bool epsZ) {
    char line[kLineRoom];
    for (std::size_t k = 0; k < count; ++k) {
        const GridResultRow& r = rows[k];
        char* p = WritePlainPrintForm(line, r.x, r.xText);
        *p++ = ',';
        p = WritePlainPrintForm(p, r.y, r.yText);
        *p++ = ',';
        p = WritePlainPrintForm(p, r.z, r.zText);
        *p++ = ',';
        p = epsZ ? WritePlainPrintForm(p, r.epsZ, r.epsZText) : WritePlainPrintForm(p, r.epsX, r.epsXText);
        *p++ = '\r';
        *p++ = '\n';
        out.append(line, p);
    }
}

}  // namespace

std::string PlainPrintForm(double value) {
    char text[kGeneralNumberRoom + 2];
    return std::string(text, WritePlainPrintForm(text, value));
}

std::string CsvGridFileHeader(OutputComponentId component) {
    std::string out = "# " + ProgramTitle(3).toStdString() + "\r\n";
    out += component == OutputComponentId::EpsZ ? "# X,Y,Z,EPSz\r\n" : "# X,Y,Z,EPSx\r\n";
    out += "# (cm),(cm),(cm),micro\r\n";
    return out;
}

std::string CsvGridFileBytes(const std::vector<GridResultRow>& rows, OutputComponentId component) {
    std::string out = CsvGridFileHeader(component);
    out.reserve(out.size() + rows.size() * 48);
    AppendPointLines(out, rows.data(), rows.size(), component == OutputComponentId::EpsZ);
    return out;
}

std::vector<std::string> CsvGridFilePieces(const std::vector<GridResultRow>& rows, OutputComponentId component) {
    const int parts = RowThreads(rows.size(), kRowsPerThread);
    std::vector<std::string> pieces(static_cast<std::size_t>(parts) + 1);
    pieces[0] = CsvGridFileHeader(component);
    ForEachRowRange(rows.size(), parts, [&](int part, std::size_t begin, std::size_t end) {
        std::string& out = pieces[static_cast<std::size_t>(part) + 1];
        out.reserve((end - begin) * 48);
        AppendPointLines(out, rows.data() + begin, end - begin, component == OutputComponentId::EpsZ);
    });
    return pieces;
}

}  // namespace torvi::graphics
