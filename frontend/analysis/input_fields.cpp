/*
 * Reads input file bytes field by field, keeping a cursor of line index and column into lines
 * split once at construction. wholeLine, skipText and number each take from the cursor and move it
 * past what they consumed, so calls must follow the file's order of fields. finiteNumber and
 * wholeNumber only narrow what number returns.
 */
#include "frontend/analysis/input_fields.h"

#include <cmath>

#include "frontend/shell/grid_editor/grid_numbers.h"
#include "protocol/line_split.h"

namespace torvi::analysis {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

// The lines are views, so the bytes passed in must outlive the reader.
InputFieldReader::InputFieldReader(std::string_view bytes) : lines_(splitLines(bytes)) {}

std::optional<std::string_view> InputFieldReader::wholeLine() {
    if (line_ >= lines_.size()) return std::nullopt;
    const std::string_view text = lines_[line_].substr(column_);
    nextLine();
    return text;
}

bool InputFieldReader::skipText() {
    if (line_ >= lines_.size()) return false;
    const std::string_view rest = lines_[line_].substr(column_);
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) nextLine();
    else column_ += comma + 1;
    return true;
}

std::optional<double> InputFieldReader::number() {
    for (;;) {
        if (line_ >= lines_.size()) return std::nullopt;
        const std::string_view text = lines_[line_];
        while (column_ < text.size() && isBlank(text[column_])) ++column_;
        if (column_ < text.size()) break;
        nextLine();
    }
    const std::string_view text = lines_[line_];
    const std::size_t start = column_;
    while (column_ < text.size() && !isBlank(text[column_]) && text[column_] != ',') ++column_;
    const std::optional<double> value = wholeTextNumber(text.substr(start, column_ - start));
    while (column_ < text.size() && isBlank(text[column_])) ++column_;
    // Only one comma is consumed. A field followed by a blank and more text leaves the cursor
    // there, so "1 2,3" gives 1, 2 and 3 on three calls.
    if (column_ < text.size() && text[column_] == ',') ++column_;
    else if (column_ >= text.size()) nextLine();
    return value;
}

std::optional<double> InputFieldReader::finiteNumber() {
    const std::optional<double> value = number();
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> InputFieldReader::wholeNumber(bool roundFraction) {
    const std::optional<double> value = finiteNumber();
    if (!value) return std::nullopt;
    // With roundFraction false, 2.0 passes and 2.5 is refused; with it true, 2.5 rounds to 2.
    if (!roundFraction && std::trunc(*value) != *value) return std::nullopt;
    return roundedLayerNumber(*value);
}

void InputFieldReader::nextLine() {
    ++line_;
    column_ = 0;
}

}  // namespace torvi::analysis
