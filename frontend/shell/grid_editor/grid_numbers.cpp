/*
 * Reads and writes the numbers held in grid cells as text. matchNumber finds the longest number at
 * the start of a text, and numberValue converts exactly that match. cellNumericValue reads a
 * leading number after dropping every space, while wholeTextNumber accepts only a text that is one
 * number between blanks. writeGeneralNumber formats doubles with up to 15 significant digits, in
 * plain or E notation. The other helpers build on these for layer numbers, count captions and
 * right-aligned row fields.
 */
#include "frontend/shell/grid_editor/grid_numbers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace torvi {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Length of the longest number at the start of text (which holds no blanks): sign, mantissa with at
// least one digit and at most one ".", optional exponent with at least one digit. 0 when there is none.
std::size_t matchNumber(std::string_view text) {
    std::size_t i = 0;
    // Example: "-1.5e" matches "-1.5" (length 4), since an exponent letter without digits is left
    // out.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // A lone sign or "." has no digit, so nothing matches.
    if (digits == 0) return 0;
    std::size_t end = i;
    if (i < text.size() && isExponentLetter(text[i])) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t exponentDigits = 0;
        while (j < text.size() && isDigit(text[j])) ++j, ++exponentDigits;
        if (exponentDigits > 0) end = j;
    }
    return end;
}

// Value of a number that matchNumber accepted whole. Overflow and underflow are decided from the decimal
// magnitude first, so that no exponent, however long, reaches the conversion.
double numberValue(std::string_view number) {
    bool negative = false;
    // Precondition: number is non-empty and was matched whole by matchNumber.
    if (number.front() == '+' || number.front() == '-') {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    const double sign = negative ? -1.0 : 1.0;

    std::size_t exponentPos = 0;
    while (exponentPos < number.size() && !isExponentLetter(number[exponentPos])) ++exponentPos;
    const std::string_view mantissa = number.substr(0, exponentPos);
    long long exponent = 0;
    if (exponentPos < number.size()) {
        std::size_t j = exponentPos + 1;
        const bool exponentNegative = number[j] == '-';
        if (number[j] == '+' || number[j] == '-') ++j;
        for (; j < number.size(); ++j) {
            // Accumulation stops near 1e9, so the long long cannot overflow; an exponent that
            // large is far past the ±400 limit anyway.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (number[j] - '0');
        }
        if (exponentNegative) exponent = -exponent;
    }

    // Decimal exponent of the first non-zero digit of the mantissa.
    const std::size_t point = mantissa.find('.');
    const std::string_view integerPart = mantissa.substr(0, point);
    const std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    long long lead = 0;
    const std::size_t firstInteger = integerPart.find_first_not_of('0');
    if (firstInteger != std::string_view::npos) {
        // Example: "0012.5" has its first non-zero at index 2 of 4, so lead is 1 (1.25e1); ".0034"
        // finds it at fraction index 2, so lead is -3 (3.4e-3).
        lead = static_cast<long long>(integerPart.size() - 1 - firstInteger);
    } else {
        const std::size_t firstFraction = fractionPart.find_first_not_of('0');
        // An all-zero mantissa gives a signed zero: "-0.0" returns -0.0.
        if (firstFraction == std::string_view::npos) return sign * 0.0;
        lead = -static_cast<long long>(firstFraction + 1);
    }
    const long long magnitude = lead + exponent;
    // Doubles reach only about 1.8e308 and down to about 4.9e-324, so magnitudes beyond ±400 are
    // decided here without conversion.
    if (magnitude > 400) return sign * std::numeric_limits<double>::infinity();
    if (magnitude < -400) return sign * 0.0;

    std::string text(mantissa);
    // The exponent is rewritten with 'e', so that 'D' and 'd' forms convert too; the sign was
    // removed earlier.
    if (exponentPos < number.size()) text += 'e' + std::to_string(exponent);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Example: "1e309" passes the ±400 test, but from_chars reports it out of range, so it becomes
    // infinity.
    if (result.ec == std::errc::result_out_of_range) {
        return magnitude > 0 ? sign * std::numeric_limits<double>::infinity() : sign * 0.0;
    }
    return sign * value;
}

}  // namespace

double cellNumericValue(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        // Spaces anywhere are dropped: "1 2 3" reads 123, "12abc" reads 12 and "abc" reads 0.
        if (c != ' ') compact.push_back(c);
    }
    const std::size_t length = matchNumber(compact);
    if (length == 0) return 0.0;
    return numberValue(std::string_view(compact).substr(0, length));
}

std::optional<double> wholeTextNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // Only outer spaces are trimmed: in "1 2" the match has length 1, not 3, so the text is
    // refused.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const std::size_t length = matchNumber(text);
    if (length == 0 || length != text.size()) return std::nullopt;
    return numberValue(text);
}

std::optional<int> roundedLayerNumber(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    // Example: 2.5 gives 2, 3.5 gives 4; results outside the 16-bit signed range are refused.
    const double rounded = std::nearbyint(value);  // the default rounding mode: halfway to even
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<int>(rounded);
}

std::int64_t countFromCaption(std::string_view caption) {
    const double value = cellNumericValue(caption);
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    constexpr double kLimit = 2147483647.0;
    // Clamped to ±2147483647: a caption of "1e999" reads as infinity and gives 2147483647.
    if (rounded > kLimit) return static_cast<std::int64_t>(kLimit);
    if (rounded < -kLimit) return -static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(rounded);
}

// Writes without a terminator and returns the end; the caller's buffer needs room for the longest
// form, as kGeneralNumberRoom gives generalNumberText.
char* writeGeneralNumber(char* out, double value) {
    const auto copy = [&out](std::string_view text) {
        for (const char c : text) *out++ = c;
        return out;
    };
    if (std::isnan(value)) return copy("NaN");
    if (std::isinf(value)) return copy(value < 0 ? "-Infinity" : "Infinity");
    if (value == 0.0) return copy("0");

    // Round to 15 significant digits first: the rounded value decides the exponent (9.9999999999999999
    // becomes 10, not 9.99...). The text is [-]d.ddddddddddddddde(+|-)xx.
    char buffer[64];
    // Precision 14 after the point makes 15 significant digits: 9.9999999999999999 becomes
    // "1.00000000000000e+01".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[20];
    int count = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    while (count > 1 && digits[count - 1] == '0') --count;
    ++p;  // the e
    const bool negativeExponent = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    int exponent = 0;
    for (; p < result.ptr; ++p) exponent = exponent * 10 + (*p - '0');
    if (negativeExponent) exponent = -exponent;

    if (negative) *out++ = '-';
    // Example: 1e15 gives "1E+15", 0.000012 gives "1.2E-05", while 0.00012 (exponent -4) stays
    // "0.00012".
    if (exponent < -4 || exponent >= 15) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            copy(std::string_view(digits + 1, static_cast<std::size_t>(count - 1)));
        }
        *out++ = 'E';
        *out++ = exponent < 0 ? '-' : '+';
        const int magnitude = std::abs(exponent);
        // The exponent gets at least two digits, as in "1E+05".
        if (magnitude < 10) *out++ = '0';
        out = std::to_chars(out, out + 8, magnitude).ptr;
    } else if (exponent >= 0) {
        const int integerDigits = exponent + 1;
        // Example: 1200 has digits "12" and exponent 3, so two zeros pad it to "1200"; 12.5 gives
        // "12" then ".5".
        if (count <= integerDigits) {
            copy(std::string_view(digits, static_cast<std::size_t>(count)));
            for (int i = count; i < integerDigits; ++i) *out++ = '0';
        } else {
            copy(std::string_view(digits, static_cast<std::size_t>(integerDigits)));
            *out++ = '.';
            copy(std::string_view(digits + integerDigits, static_cast<std::size_t>(count - integerDigits)));
        }
    } else {
        copy("0.");
        // Example: 0.00012 has exponent -4, giving "0." followed by three zeros and then "12".
        for (int i = 0; i < -exponent - 1; ++i) *out++ = '0';
        copy(std::string_view(digits, static_cast<std::size_t>(count)));
    }
    return out;
}

std::string generalNumberText(double value) {
    char text[kGeneralNumberRoom];
    return std::string(text, writeGeneralNumber(text, value));
}

std::string wholeNumberText(std::int64_t value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The caption carries one leading blank: 5 gives " 5".
std::string countCaptionText(std::int64_t value) { return " " + wholeNumberText(value); }

void appendField(std::string& row, const std::string& text, int width, bool opensRow) {
    const std::size_t w = static_cast<std::size_t>(width);
    // Example with width 6: "12" becomes "    12"; "1234567" gets one blank in front unless it
    // opens the row.
    if (text.size() < w) {
        row.append(w - text.size(), ' ');
    } else if (!opensRow) {
        row += ' ';
    }
    row += text;
}

}  // namespace torvi
