// Field-by-field reading of the front-end's input files (the analysis and the graphics input file): the
// label lines are passed over as text fields, the numbers are taken as fields that may run on over lines.
// Lines end in CR LF or LF.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace torvi::analysis {

class InputFieldReader {
public:
    explicit InputFieldReader(std::string_view bytes);

    // The rest of the current line as one text; reading goes on at the next line. Empty optional at
    // the end of the file.
    std::optional<std::string_view> wholeLine();

    // A text field: up to a comma (reading goes on after it) or to the end of the line (an empty line
    // is one empty field). False at the end of the file.
    bool skipText();

    // A number field: blanks and empty lines before it are passed over; it ends at a blank, a comma or
    // the end of its line, and a comma or line end after it is consumed. Empty optional at the end of
    // the file or when the field is not a number as a whole. A number too large for a double comes back
    // as an infinity, so that the caller can refuse it.
    std::optional<double> number();

    // number(), but a value that is not finite counts as unreadable.
    std::optional<double> finiteNumber();

    // A whole number of the 16-bit range (a count or a layer number); with roundFraction false a
    // fraction is unreadable, with it true the value is rounded (halfway to even).
    std::optional<int> wholeNumber(bool roundFraction);

private:
    void nextLine();

    std::vector<std::string_view> lines_;
    std::size_t line_ = 0;
    std::size_t column_ = 0;
};

}  // namespace torvi::analysis
