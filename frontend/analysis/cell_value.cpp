/*
 * Reads numbers out of cell and caption text, taking E, e, D or d as the exponent letter.
 * cellNumericValue drops every blank and takes the leading number, giving 0 when there is none.
 * wholeTextNumber needs the text between its outer blanks to be one whole number. Both find the
 * number with matchNumber and convert it with numberValue, which settles overflow and underflow
 * itself. roundedLayerNumber and countFromCaption round such values to bounded integers.
 */
#include "frontend/analysis/cell_value.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace torvi::analysis {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isExponentLetter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// Length of the longest number at the start of text (which holds no blanks): sign, mantissa with at
// least one digit and at most one ".", optional exponent with at least one digit. 0 when there is none.
std::size_t matchNumber(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i, ++digits;
    }
    // A sign or a point alone is no number: "+" and "." both give 0.
    if (digits == 0) return 0;
    std::size_t end = i;
    // An exponent letter without digits is not part of the number: "1.5e" matches only "1.5",
    // length 3.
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
            // Once the exponent reaches 1,000,000,000, further digits are skipped, so it cannot
            // overflow.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (number[j] - '0');
        }
        if (exponentNegative) exponent = -exponent;
    }

    // Decimal exponent of the first non-zero digit of the mantissa.
    const std::size_t point = mantissa.find('.');
    const std::string_view integerPart = mantissa.substr(0, point);
    const std::string_view fractionPart = point == std::string_view::npos ? std::string_view{} : mantissa.substr(point + 1);
    // For "0.00123e5" the first non-zero fraction digit is at index 2, so lead is -3 and magnitude
    // 2, the value being 123. For "123" lead is 2.
    long long lead = 0;
    const std::size_t firstInteger = integerPart.find_first_not_of('0');
    if (firstInteger != std::string_view::npos) {
        lead = static_cast<long long>(integerPart.size() - 1 - firstInteger);
    } else {
        const std::size_t firstFraction = fractionPart.find_first_not_of('0');
        if (firstFraction == std::string_view::npos) return sign * 0.0;
        lead = -static_cast<long long>(firstFraction + 1);
    }
    const long long magnitude = lead + exponent;
    // Beyond ±400 decades the result is an infinity or a zero with the number's sign, with no
    // conversion.
    if (magnitude > 400) return sign * std::numeric_limits<double>::infinity();
    if (magnitude < -400) return sign * 0.0;

    std::string text(mantissa);
    if (exponentPos < number.size()) text += 'e' + std::to_string(exponent);
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Values inside the ±400 window can still leave the double range, such as magnitude 309; the
    // sign of the magnitude then picks infinity or zero.
    if (result.ec == std::errc::result_out_of_range) {
        return magnitude > 0 ? sign * std::numeric_limits<double>::infinity() : sign * 0.0;
    }
    return sign * value;
}

}  // namespace

double cellNumericValue(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    // "1 2.5" becomes "12.5"; text after the number is ignored, so "3x" gives 3.
    for (char c : text) {
        if (c != ' ') compact.push_back(c);
    }
    const std::size_t length = matchNumber(compact);
    if (length == 0) return 0.0;
    return numberValue(std::string_view(compact).substr(0, length));
}

std::optional<double> wholeTextNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    // Only outer blanks are trimmed; an inner blank ends the match early, so "1 2" gives no value.
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    const std::size_t length = matchNumber(text);
    if (length == 0 || length != text.size()) return std::nullopt;
    return numberValue(text);
}

std::optional<int> roundedLayerNumber(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double rounded = std::nearbyint(value);  // the default rounding mode: halfway to even
    // The rounded value must fit a signed 16-bit integer: -32768.4 gives -32768, while 32767.6
    // gives none.
    if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
    return static_cast<int>(rounded);
}

std::int64_t countFromCaption(std::string_view caption) {
    const double value = cellNumericValue(caption);
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    constexpr double kLimit = 2147483647.0;
    // Counts saturate at ±2147483647, so "1e20" gives 2147483647, and "-1e400", read as minus
    // infinity, gives -2147483647.
    if (rounded > kLimit) return static_cast<std::int64_t>(kLimit);
    if (rounded < -kLimit) return -static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(rounded);
}

}  // namespace torvi::analysis
