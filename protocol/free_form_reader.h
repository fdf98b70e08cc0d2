// Free-form (list-directed) reading of the solver's input files, and whole-line reads.
//
// A read starts at the beginning of the next line and takes values separated by blanks, tabs, a comma
// (with or without blanks around it) or the end of a line; empty lines are passed over while a value
// is still wanted; a slash ends the read at once; once the read has all its values the rest of its
// last line is skipped. Lines end in LF or CR LF, a lone CR being part of its line (the lines of
// splitLines with LoneCr::InLine); they are found one by one as the reads take them, so that the reader
// needs no memory beside the content, however many lines the file holds.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "protocol/shared_limits.h"

namespace torvi {

// What a read ended with.
enum class ReadStatus {
    Ok,         // every item got a value
    Slash,      // a slash ended the read; items not reached keep what they held
    EndOfFile,  // the file ended while a value was still wanted
    BadValue,   // a field is not a value of the item's kind (or an empty field between commas)
};

// One item of a read: where its value goes. Only one of the pointers is set.
struct ReadItem {
    int* integer = nullptr;
    double* real = nullptr;
    std::string* text = nullptr;  // text items keep their first 50 bytes, padded with blanks
    bool whole = false;           // a text item kept as read, neither cut nor padded

    static ReadItem of(int& v) { return ReadItem{&v, nullptr, nullptr}; }
    static ReadItem of(double& v) { return ReadItem{nullptr, &v, nullptr}; }
    static ReadItem of(std::string& v) { return ReadItem{nullptr, nullptr, &v}; }
    static ReadItem wholeText(std::string& v) { return ReadItem{nullptr, nullptr, &v, true}; }
};

// The field rules of a read: blanks (a space, a tab) separate fields, and a blank, a comma or a slash
// ends an unquoted one.
inline bool isFreeFormBlank(char c) { return c == ' ' || c == '\t'; }
inline bool endsFreeFormField(char c) { return isFreeFormBlank(c) || c == ',' || c == '/'; }

// The line rule of a read: a line ends at a LF, and a CR just before it belongs to the line end, as does
// a CR that ends the content; any other CR is a character of its line. lineEndAt gives the length of
// the line end that starts at held[at] (1 or 2), 0 when held[at] is a character of its line, or
// kLineEndUndecided when held ends with a CR at `at` and more of the content may follow (`complete`
// false: held is only the beginning of the content).
inline constexpr std::size_t kLineEndUndecided = static_cast<std::size_t>(-1);
inline std::size_t lineEndAt(std::string_view held, std::size_t at, bool complete) {
    if (held[at] == '\n') return 1;
    if (held[at] != '\r') return 0;
    if (at + 1 < held.size()) return held[at + 1] == '\n' ? 2 : 0;
    return complete ? 1 : kLineEndUndecided;
}

// The rule of a quoted text: a text item that opens with a quotation mark (' or ") runs to the same
// mark, a doubled mark inside standing for one, or to the end of its line. quoteMarkAt tells what the
// mark at held[at] inside such a text is, when held goes on to the line's end or beyond it (`whole`) or
// may stop short of it.
enum class QuoteMark { Doubled, Closing, Undecided };
inline QuoteMark quoteMarkAt(std::string_view held, std::size_t at, bool whole) {
    if (at + 1 < held.size()) return held[at + 1] == held[at] ? QuoteMark::Doubled : QuoteMark::Closing;
    return whole ? QuoteMark::Closing : QuoteMark::Undecided;
}

// Strict decimal grammar: [sign] digits [. [digits]] | [sign] . digits, then optionally an exponent
// E or D, [sign] digits. No "nan", "inf" or hexadecimal forms; a value too large for a double is
// refused, one too small becomes zero. Returns false when the field is not such a number.
bool parseReal(std::string_view field, double& value);
// [sign] digits, within the range of a 32-bit integer.
bool parseInteger(std::string_view field, int& value);

class FreeFormReader {
public:
    // The whole content of a file, as bytes, kept by the reader.
    explicit FreeFormReader(std::string content);
    // A reader of content that the caller keeps, unchanged, as long as the reader reads it: no copy is made.
    static FreeFormReader over(std::string_view content) { return FreeFormReader(Viewing{}, content); }

    // The reader may view the content it keeps: it is neither copied nor moved.
    FreeFormReader(const FreeFormReader&) = delete;
    FreeFormReader& operator=(const FreeFormReader&) = delete;

    // One free-form read of the given items.
    ReadStatus read(std::initializer_list<ReadItem> items);
    // A label: one text item read into a scratch value and discarded.
    ReadStatus readLabel();
    // The next line whole: its first 50 bytes, padded with blanks; nothing trimmed, no field rules.
    ReadStatus readWholeLine(std::string& line);

    // Number of lines taken so far (the 1-based number of the last line a read took).
    std::size_t lineNumber() const { return taken_; }
    // Number of lines not yet taken: a bound on the reads still to succeed, as each takes a line of its own.
    // Counted through the rest of the content on each call.
    std::size_t linesLeft() const;

private:
    struct Viewing {};
    FreeFormReader(Viewing, std::string_view content) : content_(content) {}
    // The next line without its line end (LF, and a CR before it).
    bool nextLine(std::string_view& line);

    std::string kept_;          // the content, when the reader keeps it
    std::string_view content_;  // the content read: kept_, or the caller's
    std::size_t next_ = 0;      // offset of the next line's first byte
    std::size_t taken_ = 0;     // lines taken so far
};

// Pads with blanks or cuts to kNameWidth bytes.
std::string fitToNameWidth(std::string_view text);

}  // namespace torvi
