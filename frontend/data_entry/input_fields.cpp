/*
 * Reads an input file item by item from its lines, using a line and column cursor that every
 * reading method shares. Callers first name the part and index being read with reading(), then
 * take whole lines, skip comma-separated texts, or read numbers separated by blanks or commas.
 * Each item may be kept with its line, text and value. A failure is stored with its part, index,
 * line and field so the caller can report it. The reading methods return nullopt or false once
 * reading fails.
 */
#include "frontend/data_entry/input_fields.h"

#include <cmath>
#include <string>

#include "frontend/shell/grid_editor/grid_numbers.h"
#include "protocol/line_split.h"

namespace torvi::data_entry {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

InputFieldReader::InputFieldReader(std::string_view bytes) : lines_(splitLines(bytes)) {}

// Starting a new record clears recordStarted_, which endsEarly uses to choose the line it reports.
void InputFieldReader::reading(FilePart part, int index) {
    part_ = part;
    index_ = index;
    recordStarted_ = false;
}

// The rest of the current line, from the column on, is one item. It is kept with value 0, and the
// cursor moves to the next line.
std::optional<std::string_view> InputFieldReader::wholeLine() {
    if (line_ >= lines_.size()) return endsEarly(false);
    const std::string_view text = lines_[line_].substr(column_);
    lastItemLine_ = line_ + 1;
    keep(lastItemLine_, text, 0.0);
    nextLine();
    return text;
}

// A text ends at the next comma, and the cursor then stays on the same line just past it. Without
// a comma, the whole rest of the line is skipped.
bool InputFieldReader::skipText() {
    if (line_ >= lines_.size()) {
        endsEarly(false);
        return false;
    }
    lastItemLine_ = line_ + 1;
    const std::string_view rest = lines_[line_].substr(column_);
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos)
        nextLine();
    else
        column_ += comma + 1;
    return true;
}

bool InputFieldReader::skipTexts(int count) {
    for (int i = 0; i < count; ++i) {
        if (!skipText()) return false;
    }
    return true;
}

std::optional<double> InputFieldReader::number() {
    // Lines whose remainder is blank are skipped, so a number may stand on a later line. Running
    // out of lines is an early end of a number item.
    for (;;) {
        if (line_ >= lines_.size()) return endsEarly(true);
        const std::string_view text = lines_[line_];
        while (column_ < text.size() && isBlank(text[column_])) ++column_;
        if (column_ < text.size()) break;
        nextLine();
    }
    const std::size_t line = line_ + 1;
    lastItemLine_ = line;
    recordStarted_ = true;
    const std::string_view text = lines_[line_];
    const std::size_t start = column_;
    while (column_ < text.size() && !isBlank(text[column_]) && text[column_] != ',') ++column_;
    lastField_ = text.substr(start, column_ - start);
    lastFieldLine_ = line;
    const std::optional<double> value = wholeTextNumber(lastField_);
    while (column_ < text.size() && isBlank(text[column_])) ++column_;
    if (column_ < text.size() && text[column_] == ',')
        ++column_;
    else if (column_ >= text.size())
        nextLine();
    // The cursor has already moved past the field, whether or not the field is a number, and the
    // failure names that field and its line.
    if (!value) return fail(ReadProblem::NotANumber, line, lastField_);
    // A cell shows 15 significant digits: a finite number they round past the largest double would come
    // back from its cell as an infinity (and be saved as "Infinity").
    char cell[kGeneralNumberRoom];
    const char* cellEnd = writeGeneralNumber(cell, *value);
    if (std::isfinite(*value) && !std::isfinite(cellNumericValue(std::string_view(cell, cellEnd - cell))))
        return fail(ReadProblem::RoundsPastLargest, line, lastField_);
    keep(line, lastField_, *value);
    return value;
}

// Values read before a failure are already stored in values; the rest of the array keeps its old
// contents.
bool InputFieldReader::numbers(double* values, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<double> value = number();
        if (!value) return false;
        values[i] = *value;
    }
    return true;
}

std::optional<int> InputFieldReader::wholeNumber(bool roundFraction) {
    const std::optional<double> value = number();
    if (!value) return std::nullopt;
    // A fraction is refused unless roundFraction is set, in which case it goes to
    // roundedLayerNumber, whose refusal is reported as out of range. Infinities skip the fraction
    // test and reach that range test.
    if (!roundFraction && std::isfinite(*value) && std::trunc(*value) != *value) {
        return fail(ReadProblem::NotAWholeNumber, lastFieldLine_, lastField_);
    }
    const std::optional<int> whole = roundedLayerNumber(*value);
    if (!whole) return fail(ReadProblem::OutOfRange, lastFieldLine_, lastField_);
    return whole;
}

// Lets a caller refuse the last number field after a check of its own, recording the limit that
// was exceeded.
std::nullopt_t InputFieldReader::failLastField(ReadProblem problem, std::uintmax_t limit) {
    fail(problem, lastFieldLine_, lastField_);
    failure_.limit = limit;
    return std::nullopt;
}

std::string_view InputFieldReader::lineText(std::size_t number) const {
    // Line numbers count from 1; a 0 or a number past the last line gives an empty view.
    return number >= 1 && number <= lines_.size() ? lines_[number - 1] : std::string_view{};
}

void InputFieldReader::keep(std::size_t line, std::string_view text, double value) {
    // Items are recorded only while keepFields_ is set, each tagged with the current part and
    // index.
    if (keepFields_) taken_.push_back({line, text, value, part_, index_});
}

void InputFieldReader::nextLine() {
    ++line_;
    column_ = 0;
}

std::nullopt_t InputFieldReader::fail(ReadProblem problem, std::size_t line, std::string_view field) {
    // The failure is reset first, so no value from an earlier failure, such as its limit, carries
    // over.
    failure_ = ReadFailure{};
    failure_.problem = problem;
    failure_.line = line;
    failure_.part = part_;
    failure_.index = index_;
    failure_.field = std::string(field);
    return std::nullopt;
}

std::nullopt_t InputFieldReader::endsEarly(bool numberItem) {
    // The layout writes a record's numbers on one line, and the counts on one line too; every other item
    // (a label line, the first number of a record) stands on the line after the item before it.
    const bool sameLine = numberItem && (recordStarted_ || (part_ == FilePart::Counts && index_ > 1));
    return fail(ReadProblem::EndsEarly, sameLine ? lastItemLine_ : lastItemLine_ + 1);
}

}  // namespace torvi::data_entry
