#include "protocol/free_form_reader.h"

#include <charconv>
#include <climits>
#include <system_error>

#include "protocol/line_split.h"

namespace torvi {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool endsField(char c) { return isBlank(c) || c == ',' || c == '/'; }

}  // namespace

std::string fitToNameWidth(std::string_view text) {
    std::string out(text.substr(0, kNameWidth));
    out.resize(kNameWidth, ' ');
    return out;
}

bool parseReal(std::string_view field, double& value) {
    std::size_t i = 0;
    const std::size_t n = field.size();
    bool negative = false;
    if (i < n && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    // The number as from_chars reads it: the sign only when negative, 'e' before the exponent. It is
    // never longer than the field; a short one is built on the stack.
    char onStack[64];
    std::string onHeap;
    char* normal = onStack;
    if (n > sizeof onStack) {
        onHeap.resize(n);
        normal = onHeap.data();
    }
    std::size_t length = 0;
    if (negative) normal[length++] = '-';
    std::size_t intDigits = 0, fracDigits = 0;
    long long leadingFracZeros = 0;  // zeros after the point before the first non-zero digit
    bool nonZeroSeen = false;
    long long significantIntDigits = 0;
    for (; i < n && isDigit(field[i]); ++i, ++intDigits) {
        normal[length++] = field[i];
        if (field[i] != '0') nonZeroSeen = true;
        if (nonZeroSeen) ++significantIntDigits;
    }
    if (i < n && field[i] == '.') {
        normal[length++] = '.';
        for (++i; i < n && isDigit(field[i]); ++i, ++fracDigits) {
            normal[length++] = field[i];
            if (field[i] != '0') nonZeroSeen = true;
            if (!nonZeroSeen) ++leadingFracZeros;
        }
    }
    if (intDigits + fracDigits == 0) return false;
    long long exponent = 0;
    if (i < n && (field[i] == 'E' || field[i] == 'e' || field[i] == 'D' || field[i] == 'd')) {
        ++i;
        normal[length++] = 'e';
        bool expNegative = false;
        if (i < n && (field[i] == '+' || field[i] == '-')) {
            expNegative = field[i] == '-';
            normal[length++] = field[i++];
        }
        const std::size_t start = i;
        for (; i < n && isDigit(field[i]); ++i) {
            normal[length++] = field[i];
            if (exponent < 1000000000LL) exponent = exponent * 10 + (field[i] - '0');
        }
        if (i == start) return false;
        if (expNegative) exponent = -exponent;
    }
    if (i != n) return false;

    double parsed = 0.0;
    const auto [end, ec] = std::from_chars(normal, normal + length, parsed, std::chars_format::general);
    if (end != normal + length) return false;
    if (ec == std::errc::result_out_of_range) {
        // Decimal exponent of the leading digit: beyond the largest double is an overflow (a read
        // error); below the smallest is an underflow, read as zero.
        const long long leading = significantIntDigits > 0 ? exponent + significantIntDigits - 1
                                                           : exponent - leadingFracZeros - 1;
        if (leading >= 0) return false;
        value = negative ? -0.0 : 0.0;
        return true;
    }
    if (ec != std::errc()) return false;
    value = parsed;
    return true;
}

bool parseInteger(std::string_view field, int& value) {
    // from_chars takes a leading "-" but not "+"; a "+" is allowed once, before a digit.
    if (!field.empty() && field[0] == '+') {
        field.remove_prefix(1);
        if (field.empty() || !isDigit(field[0])) return false;
    }
    int parsed = 0;
    const char* last = field.data() + field.size();
    const auto [end, ec] = std::from_chars(field.data(), last, parsed, 10);
    if (ec != std::errc() || end != last || field.empty()) return false;
    value = parsed;
    return true;
}

FreeFormReader::FreeFormReader(std::string content) : content_(std::move(content)) {
    for (const std::string_view line : splitLines(content_)) {
        lines_.push_back({static_cast<std::size_t>(line.data() - content_.data()), line.size()});
    }
}

bool FreeFormReader::nextLine(std::string_view& line) {
    if (next_ >= lines_.size()) return false;
    const Line& l = lines_[next_++];
    line = std::string_view(content_).substr(l.begin, l.length);
    return true;
}

ReadStatus FreeFormReader::read(std::initializer_list<ReadItem> items) {
    std::size_t k = 0;
    while (k < items.size()) {
        std::string_view line;
        if (!nextLine(line)) return ReadStatus::EndOfFile;
        std::size_t pos = 0;
        bool afterValue = false;  // a comma right after a value only separates; otherwise it is an empty field
        while (k < items.size()) {
            while (pos < line.size() && isBlank(line[pos])) ++pos;
            if (pos == line.size()) break;  // on to the next line
            const char c = line[pos];
            if (c == '/') return ReadStatus::Slash;
            const ReadItem& item = items.begin()[k];
            if (c == ',') {
                ++pos;
                if (afterValue) {
                    afterValue = false;
                    continue;
                }
                // An empty field: a text item keeps its value; a number is missing.
                if (!item.text) return ReadStatus::BadValue;
                ++k;
                continue;
            }
            if (item.text && (c == '\'' || c == '"')) {
                std::string text;
                ++pos;
                while (pos < line.size()) {
                    if (line[pos] == c) {
                        if (pos + 1 < line.size() && line[pos + 1] == c) {  // a doubled quote
                            text += c;
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    text += line[pos++];
                }
                *item.text = item.whole ? text : fitToNameWidth(text);
            } else {
                const std::size_t start = pos;
                while (pos < line.size() && !endsField(line[pos])) ++pos;
                const std::string_view field = line.substr(start, pos - start);
                if (item.text) {
                    *item.text = item.whole ? std::string(field) : fitToNameWidth(field);
                } else if (item.integer) {
                    int v = 0;
                    if (!parseInteger(field, v)) return ReadStatus::BadValue;
                    *item.integer = v;
                } else {
                    double v = 0.0;
                    if (!parseReal(field, v)) return ReadStatus::BadValue;
                    *item.real = v;
                }
            }
            ++k;
            afterValue = true;
        }
    }
    return ReadStatus::Ok;
}

ReadStatus FreeFormReader::readLabel() {
    std::string scratch;
    return read({ReadItem::of(scratch)});
}

ReadStatus FreeFormReader::readWholeLine(std::string& line) {
    std::string_view view;
    if (!nextLine(view)) return ReadStatus::EndOfFile;
    line = fitToNameWidth(view);
    return ReadStatus::Ok;
}

}  // namespace torvi
