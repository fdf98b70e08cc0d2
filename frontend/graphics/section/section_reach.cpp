#include "frontend/graphics/section/section_reach.h"

#include <cmath>

#include "frontend/graphics/section/section_start.h"
#include "frontend/shell/grid_editor/grid_numbers.h"

namespace torvi::graphics {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text, its blanks skipped, opens with a number: a sign, then a digit or a point and a digit.
bool beginsWithNumber(const std::string& text) {
    std::string compact;
    for (char c : text) {
        if (c != ' ') compact.push_back(c);
    }
    std::size_t i = 0;
    if (i < compact.size() && (compact[i] == '+' || compact[i] == '-')) ++i;
    if (i < compact.size() && isDigit(compact[i])) return true;
    return i + 1 < compact.size() && compact[i] == '.' && isDigit(compact[i + 1]);
}

bool withinReach(double magnitude) { return std::isfinite(magnitude) && magnitude <= kMaxSectionReach; }

}  // namespace

std::optional<double> sectionPosition(const std::string& text) {
    if (!beginsWithNumber(text)) return std::nullopt;
    const double value = positionValue(text);
    if (!withinReach(std::fabs(value))) return std::nullopt;
    return value;
}

bool loadsWithinReach(const GraphicsDataView& data, int loadCount) {
    for (int i = 1; i <= loadCount; ++i) {
        const double radius = std::fabs(loadCellValue(data, i, 2));
        const double x = std::fabs(loadCellValue(data, i, 3));
        const double y = std::fabs(loadCellValue(data, i, 4));
        if (!withinReach(x + radius) || !withinReach(y + radius)) return false;
    }
    return true;
}

bool drawnDepthWithinReach(const std::vector<double>& drawnThicknesses) {
    double depth = 0.0;
    for (double h : drawnThicknesses) depth += std::fabs(h);
    return withinReach(depth);
}

std::string positionTitleText(double position) { return generalNumberText(position); }

}  // namespace torvi::graphics
