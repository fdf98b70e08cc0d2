// Field-by-field reading of the front-end's input files (the analysis and the graphics input file): the
// label lines are passed over as text fields, the numbers are taken as fields that may run on over lines.
// Lines end in CR LF or LF.
//
// A read that fails keeps why (failure()): the file ends early or a field is not a number of its kind.
// The last line of a file needs no line end: the end of the file ends its last field as a line end would
// (a last line "5.0" is 5.0).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "frontend/data_entry/input_read_failure.h"

namespace torvi::data_entry {

// A field as the reader took it, kept when asked (InputFieldReader::keepFields): where it stands, what it
// belongs to and what it holds.
struct FieldTaken {
    std::size_t line = 0;   // 1-based line of the file
    std::string_view text;  // the field as the file holds it; a whole line: the rest of its line
    double value = 0.0;     // a number field's value
    FilePart part = FilePart::Labels;
    int index = 0;
};

class InputFieldReader {
public:
    explicit InputFieldReader(std::string_view bytes);

    // What the following fields belong to; a failure names it.
    void reading(FilePart part, int index = 0);

    // The rest of the current line as one text; reading goes on at the next line. Empty optional at
    // the end of the file.
    std::optional<std::string_view> wholeLine();

    // A text field: up to a comma (reading goes on after it) or to the end of the line (an empty line
    // is one empty field). False at the end of the file.
    bool skipText();
    // Passes over count text fields (skipText each); false when the file ends before the last of them.
    bool skipTexts(int count);

    // A number field: blanks and empty lines before it are passed over; it ends at a blank, a comma or
    // the end of its line, and a comma or line end after it is consumed. Empty optional at the end of
    // the file or when the field is not a number as a whole (a last line without its line end is read
    // like any other). A
    // number too large for a double comes back as an infinity, so that the caller can refuse it; one
    // whose cell text (15 digits) would round past the largest double is refused (RoundsPastLargest).
    std::optional<double> number();
    // Reads count number fields into values; false when the file ends or a field is not a number.
    bool numbers(double* values, std::size_t count);

    // A whole number of the 16-bit range (a count or a layer number); with roundFraction false a
    // fraction is unreadable, with it true the value is rounded (halfway to even).
    std::optional<int> wholeNumber(bool roundFraction);

    // Keeps every whole line and number field taken from now on (fieldsTaken), in the order taken; label
    // fields are not kept.
    void keepFields() { keepFields_ = true; }
    const std::vector<FieldTaken>& fieldsTaken() const { return taken_; }
    // Line number (1-based) without its line end; empty past the last line.
    std::string_view lineText(std::size_t number) const;

    // Why the last read failed (meaningful after a read returned nothing).
    const ReadFailure& failure() const { return failure_; }

    // Fails the read of the field just read (a count above its limit). Returns nothing, for the caller.
    std::nullopt_t failLastField(ReadProblem problem, std::uintmax_t limit);

private:
    void nextLine();
    void keep(std::size_t line, std::string_view text, double value);
    std::nullopt_t fail(ReadProblem problem, std::size_t line, std::string_view field = {});
    // The file ended where an item was wanted: the failure names the line where that item belongs.
    std::nullopt_t endsEarly(bool numberItem);

    std::vector<std::string_view> lines_;
    std::size_t line_ = 0;
    std::size_t column_ = 0;
    FilePart part_ = FilePart::Labels;
    int index_ = 0;
    std::size_t lastFieldLine_ = 0;
    std::size_t lastItemLine_ = 0;  // 1-based line of the last item read, text or number; 0 before any
    bool recordStarted_ = false;    // a number of the record named by reading() has been read
    std::string_view lastField_;
    ReadFailure failure_;
    bool keepFields_ = false;
    std::vector<FieldTaken> taken_;
};

}  // namespace torvi::data_entry
