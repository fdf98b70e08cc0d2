#include "frontend/graphics/grid_run/csv_grid_file.h"

#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/shell/texts/program_title.h"

namespace torvi::graphics {

std::string PlainPrintForm(double value) {
    std::string text = generalNumberText(value);
    if (text.front() != '-') text.insert(text.begin(), ' ');
    text += ' ';
    return text;
}

std::string CsvGridFileBytes(const std::vector<GridResultRow>& rows, OutputComponentId component) {
    const bool epsZ = component == OutputComponentId::EpsZ;
    std::string out;
    out.reserve(rows.size() * 60 + 64);
    out += "# " + ProgramTitle(3).toStdString() + "\r\n";
    out += epsZ ? "# X,Y,Z,EPSz\r\n" : "# X,Y,Z,EPSx\r\n";
    out += "# (cm),(cm),(cm),micro\r\n";
    for (const GridResultRow& r : rows) {
        out += PlainPrintForm(r.x);
        out += ',';
        out += PlainPrintForm(r.y);
        out += ',';
        out += PlainPrintForm(r.z);
        out += ',';
        out += PlainPrintForm(epsZ ? r.epsZ : r.epsX);
        out += "\r\n";
    }
    return out;
}

}  // namespace torvi::graphics
