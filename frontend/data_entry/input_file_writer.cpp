/*
 * Builds an input file's head as bytes, line by line with CR LF ends: label lines from the text
 * source converted to code page 932, the names, the counts row, and layer and load rows written in
 * fixed fields from the cells' numbers. appendPointRow writes the point rows that a caller adds
 * after the head, with the point widths.
 */
#include "frontend/data_entry/input_file_writer.h"

#include "frontend/data_entry/text_ids.h"
#include "frontend/data_entry/unit_system.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::data_entry {
namespace {

constexpr const char* kLineEnd = "\r\n";

// A row index outside rows gives an empty cell, so a count larger than the vector writes its extra
// rows without reading past the end.
template <typename Row>
std::string_view cell(const std::vector<Row>& rows, long long r, int c) {
    if (r < 0 || static_cast<std::size_t>(r) >= rows.size()) return {};
    return rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
}

// A cell's text is turned into its number and written back in general form, so the file holds that
// form rather than the text typed into the cell.
std::string valueText(std::string_view cellText) { return generalNumberText(cellNumericValue(cellText)); }

}  // namespace

std::string inputFileHeadBytes(const InputFileHead& head, int unitSystem, const TextSource& texts) {
    // Null row pointers stand for no rows at all; these statics give the cell lookup an empty
    // vector to test against.
    static const std::vector<LayerCells> kNoLayers;
    static const std::vector<LoadCells> kNoLoads;
    const std::vector<LayerCells>& layers = head.layers ? *head.layers : kNoLayers;
    const std::vector<LoadCells>& loads = head.loads ? *head.loads : kNoLoads;
    // Unit systems kUnitsKgf to kUnitsKnMpa get header lines, and only kUnitsKnMpa takes the
    // metric ones.
    const bool metric = unitSystem == kUnitsKnMpa;
    const bool hasHeaders = unitSystem >= kUnitsKgf && unitSystem <= kUnitsKnMpa;

    std::string out;
    const auto line = [&out](const std::string& text) {
        out += text;
        out += kLineEnd;
    };
    const auto label = [&](int k) { line(labelToCp932(texts(k))); };

    label(text::kOutputFilenameLabel);
    line(head.resultsName);
    if (head.principalName) line(*head.principalName);
    line("");
    label(text::kCountsLabel);
    {
        std::string row;
        // Only the first field of a row is marked as opening it, so it alone gets no blank in
        // front of a text that fills its field.
        appendField(row, wholeNumberText(head.layerCount), head.widths.counts[0], true);
        appendField(row, wholeNumberText(head.loadCount), head.widths.counts[1], false);
        appendField(row, wholeNumberText(head.pointCount), head.widths.counts[2], false);
        line(row);
    }
    line("");
    label(text::kLayerPropertiesLabel);
    if (hasHeaders) label(metric ? text::kLayerHeaderMpa : text::kLayerHeaderKgf);
    for (long long r = 0; r < head.layerCount; ++r) {
        // The last layer row gets two columns; a layer count of 0 writes no rows, and a negative
        // one writes none either.
        const int columns = r == head.layerCount - 1 ? 2 : 4;
        std::string row;
        // Layer rows always use kLayerWidths, since only the counts and load widths differ between
        // files.
        for (int c = 0; c < columns; ++c) appendField(row, valueText(cell(layers, r, c)), kLayerWidths[c], c == 0);
        line(row);
    }
    line("");
    label(text::kLoadPointLabel);
    if (hasHeaders) label(metric ? text::kLoadHeaderKn : text::kLoadHeaderKgf);
    for (long long r = 0; r < head.loadCount; ++r) {
        std::string row;
        for (int c = 0; c < 6; ++c) {
            appendField(row, valueText(cell(loads, r, c)), head.widths.loads[static_cast<std::size_t>(c)], c == 0);
        }
        line(row);
    }
    line("");
    label(text::kPointOfInterestLabel);
    label(text::kPointHeader);
    return out;
}

// The layer field opens the row, so a layer number that fills its field of 5 gets no blank before
// it.
void appendPointRow(std::string& out, const std::string& layer, const std::string& x, const std::string& y,
                    const std::string& z) {
    appendField(out, layer, kPointWidths[0], true);
    appendField(out, x, kPointWidths[1], false);
    appendField(out, y, kPointWidths[2], false);
    appendField(out, z, kPointWidths[3], false);
    out += kLineEnd;
}

}  // namespace torvi::data_entry
