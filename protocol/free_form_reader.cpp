#include "protocol/free_form_reader.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>
#include <system_error>

namespace torvi {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string fitToNameWidth(std::string_view text) {
    std::string out(text.substr(0, kNameWidth));
    out.resize(kNameWidth, ' ');
    return out;
}

namespace {

// A field read by the strict decimal grammar and written as from_chars reads it (the sign only when
// negative, 'e' before the exponent) into a buffer with room for the whole field; with what its digits
// tell of the size of the number.
class RealField {
public:
    RealField(std::string_view field, char* normal) : field_(field), normal_(normal) {}

    // Sign, digits and exponent: false when the field is not such a number.
    bool scan() {
        if (i_ < field_.size() && (field_[i_] == '+' || field_[i_] == '-')) negative_ = field_[i_++] == '-';
        if (negative_) put('-');
        if (!scanDigits()) return false;
        if (!scanExponent()) return false;
        return i_ == field_.size();
    }

    // The value of a scanned field: false when it is too large for a double; one too small is zero.
    bool value(double& out) const {
        double parsed = 0.0;
        const auto [end, ec] = std::from_chars(normal_, normal_ + length_, parsed, std::chars_format::general);
        if (end != normal_ + length_) return false;
        if (ec == std::errc::result_out_of_range) {
            // Decimal exponent of the leading digit: beyond the largest double is an overflow (a read
            // error); below the smallest is an underflow, read as zero.
            const long long leading =
                significantIntDigits_ > 0 ? exponent_ + significantIntDigits_ - 1 : exponent_ - leadingFracZeros_ - 1;
            if (leading >= 0) return false;
            out = negative_ ? -0.0 : 0.0;
            return true;
        }
        if (ec != std::errc()) return false;
        out = parsed;
        return true;
    }

private:
    void put(char c) { normal_[length_++] = c; }

    // The digits before the point and after it: false when there are none.
    bool scanDigits() {
        const std::size_t n = field_.size();
        std::size_t intDigits = 0, fracDigits = 0;
        bool nonZeroSeen = false;
        for (; i_ < n && isDigit(field_[i_]); ++i_, ++intDigits) {
            put(field_[i_]);
            if (field_[i_] != '0') nonZeroSeen = true;
            if (nonZeroSeen) ++significantIntDigits_;
        }
        if (i_ < n && field_[i_] == '.') {
            put('.');
            for (++i_; i_ < n && isDigit(field_[i_]); ++i_, ++fracDigits) {
                put(field_[i_]);
                if (field_[i_] != '0') nonZeroSeen = true;
                if (!nonZeroSeen) ++leadingFracZeros_;
            }
        }
        return intDigits + fracDigits != 0;
    }

    // The exponent, when the field has one (E, e, D or d, a sign, digits): false when it has no digits.
    bool scanExponent() {
        const std::size_t n = field_.size();
        if (!(i_ < n && (field_[i_] == 'E' || field_[i_] == 'e' || field_[i_] == 'D' || field_[i_] == 'd')))
            return true;
        ++i_;
        put('e');
        bool expNegative = false;
        if (i_ < n && (field_[i_] == '+' || field_[i_] == '-')) {
            expNegative = field_[i_] == '-';
            put(field_[i_++]);
        }
        const std::size_t start = i_;
        for (; i_ < n && isDigit(field_[i_]); ++i_) {
            put(field_[i_]);
            if (exponent_ < 1000000000LL) exponent_ = exponent_ * 10 + (field_[i_] - '0');
        }
        if (i_ == start) return false;
        if (expNegative) exponent_ = -exponent_;
        return true;
    }

    std::string_view field_;
    char* normal_;
    std::size_t i_ = 0;       // the next character of the field
    std::size_t length_ = 0;  // characters written to normal_
    bool negative_ = false;
    long long significantIntDigits_ = 0;  // digits before the point from the first non-zero one on
    long long leadingFracZeros_ = 0;      // zeros after the point before the first non-zero digit
    long long exponent_ = 0;              // as written (its size capped)
};

// A quoted text from line[pos], its opening quote, to its closing quote (or the end of the line); a
// doubled quote inside stands for one. pos ends after the closing quote.
std::string quotedText(std::string_view line, std::size_t& pos) {
    const char quote = line[pos];
    std::string text;
    ++pos;
    while (pos < line.size()) {
        if (line[pos] == quote) {
            if (quoteMarkAt(line, pos, true) == QuoteMark::Doubled) {
                text += quote;
                pos += 2;
                continue;
            }
            ++pos;
            break;
        }
        text += line[pos++];
    }
    return text;
}

}  // namespace

bool parseReal(std::string_view field, double& value) {
    // The normalised number is never longer than the field; a short one is built on the stack.
    char onStack[64];
    std::string onHeap;
    char* normal = onStack;
    if (field.size() > sizeof onStack) {
        onHeap.resize(field.size());
        normal = onHeap.data();
    }
    RealField real(field, normal);
    return real.scan() && real.value(value);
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

FreeFormReader::FreeFormReader(std::string content) : kept_(std::move(content)), content_(kept_) {}

bool FreeFormReader::nextLine(std::string_view& line) {
    const std::size_t n = content_.size();
    if (next_ >= n) return false;
    const char* begin = content_.data();
    const void* found = std::memchr(begin + next_, '\n', n - next_);
    const std::size_t end = found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - begin) : n;
    // A CR before the LF belongs to the line end, and so does one at the very end of the content.
    std::size_t stop = end;
    if (stop > next_ && lineEndAt(content_, stop - 1, true) != 0) --stop;
    line = content_.substr(next_, stop - next_);
    next_ = found != nullptr ? end + 1 : n;
    ++taken_;
    return true;
}

std::size_t FreeFormReader::linesLeft() const {
    const std::string_view rest = content_.substr(next_);
    std::size_t lines = static_cast<std::size_t>(std::count(rest.begin(), rest.end(), '\n'));
    if (!rest.empty() && rest.back() != '\n') ++lines;  // a last line without its line end
    return lines;
}

namespace {

// An unquoted field into its item: BadValue when it is not a value of the item's kind.
ReadStatus storeField(const ReadItem& item, std::string_view field) {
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
    return ReadStatus::Ok;
}

}  // namespace

ReadStatus FreeFormReader::read(std::initializer_list<ReadItem> items) {
    std::size_t k = 0;
    while (k < items.size()) {
        std::string_view line;
        if (!nextLine(line)) return ReadStatus::EndOfFile;
        std::size_t pos = 0;
        bool afterValue = false;  // a comma right after a value only separates; otherwise it is an empty field
        while (k < items.size()) {
            while (pos < line.size() && isFreeFormBlank(line[pos])) ++pos;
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
                const std::string text = quotedText(line, pos);
                *item.text = item.whole ? text : fitToNameWidth(text);
            } else {
                const std::size_t start = pos;
                while (pos < line.size() && !endsFreeFormField(line[pos])) ++pos;
                const ReadStatus stored = storeField(item, line.substr(start, pos - start));
                if (stored != ReadStatus::Ok) return stored;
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
