#include "frontend/analysis/subdivision_view.h"

#include "protocol/line_split.h"

#include <array>
#include <vector>

namespace torvi::analysis {
namespace {

// Byte length of the UTF-8 character that starts with this byte (1 for a stray continuation byte).
std::size_t characterLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// Cuts a line into six runs of the given numbers of characters; cells past the end get what is left.
std::array<std::string, 6> cutLine(std::string_view line, const int (&widths)[6]) {
    std::array<std::string, 6> cells;
    std::size_t pos = 0;
    for (std::size_t group = 0; group < 6; ++group) {
        const std::size_t start = pos;
        for (int k = 0; k < widths[group] && pos < line.size(); ++k) {
            pos += characterLength(static_cast<unsigned char>(line[pos]));
            if (pos > line.size()) pos = line.size();
        }
        cells[group] = std::string(line.substr(start, pos - start));
    }
    return cells;
}

}  // namespace

std::string subdivisionView(std::string_view fileText, int pointCount, bool japanese) {
    const std::size_t rows = static_cast<std::size_t>(pointCount > 0 ? pointCount : 0) + 2;
    std::vector<std::array<std::string, 6>> table(rows);

    std::string out;
    int markers = 0;
    std::size_t after = 0, row = 0;
    for (const std::string_view line : splitLines(fileText)) {
        if (line.substr(0, 6) == "   ===") ++markers;
        if (markers <= 1) {
            out += line;
            out += "\r\n";
        } else if (markers == 2) {
            ++after;
            if (after == 1) {
                out += "\r\n";
                out += line;
                out += "\r\n\r\n";
            } else if (row < rows) {  // lines beyond the table's rows are ignored
                table[row] = cutLine(line, japanese && row == 0 ? kJapaneseFirstRowWidths : kBandWidths);
                ++row;
            }
        }
    }

    for (std::size_t group = 1; group < 6; ++group) {
        for (const auto& cells : table) {
            out += cells[0];
            out += cells[group];
            out += "\r\n";
        }
        out += "\r\n";
    }
    return out;
}

}  // namespace torvi::analysis
