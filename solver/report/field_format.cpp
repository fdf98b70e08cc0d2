#include "solver/report/field_format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace torvi {
namespace {

// Every field is written over blanks already in place: only its text, or its asterisks, is written.
char* writeRightAligned(char* out, std::string_view text, int width) {
    const auto w = static_cast<std::size_t>(width);
    if (text.size() > w) return std::fill_n(out, w, '*');
    return std::copy(text.begin(), text.end(), out + (w - text.size()));
}

// Fortran prints a value that is not a number as its name, right-aligned.
char* writeNonFinite(char* out, double value, int width) {
    std::string_view text = std::isnan(value) ? "NaN" : (value < 0 ? "-Infinity" : "Infinity");
    if (static_cast<int>(text.size()) > width && !std::isnan(value)) text = value < 0 ? "-Inf" : "Inf";
    return writeRightAligned(out, text, width);
}

// Exact decimal rounding of a double without the general-purpose conversion.
// The value x = |value| * 10^p (or |value| / 10^-p) is first taken to its nearest integer n in double
// arithmetic, which may be one off; then one fused multiply-add per side, x - (n +- 1/2), which is
// correctly rounded and so has the sign of the exact difference, settles n exactly, halves going to
// the even integer like std::to_chars. The product itself is correctly rounded, and rounding keeps
// order, so a product strictly between two doubles such as n - 1/2 and n + 1/2 has its exact value
// there too: it settles n on its own, and the exact test is left to products on a half. Powers of ten
// up to 10^22 are exact doubles; outside that range, and for results beyond 2^50, the callers fall
// back to std::to_chars.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxPower = 22;

// magnitude * 10^p, correctly rounded (|p| <= kMaxPower).
double scaledBy(double magnitude, int p) { return p >= 0 ? magnitude * kPowersOfTen[p] : magnitude / kPowersOfTen[-p]; }

// The sign of magnitude * 10^p - c, exactly (magnitude > 0, c a double).
double scaledMinus(double magnitude, int p, double c) {
    return p >= 0 ? std::fma(magnitude, kPowersOfTen[p], -c) : std::fma(-c, kPowersOfTen[-p], magnitude);
}

bool isOdd(double integer) { return (static_cast<std::uint64_t>(integer) & 1) != 0; }

// The integer n nearest to magnitude * 10^p when the rounded product lies on a half or within a
// rounding error of one: the exact differences settle it, halves going to the even integer.
bool settleHalf(double magnitude, int p, double n, std::uint64_t& result) {
    const double above = scaledMinus(magnitude, p, n + 0.5);
    if (above > 0 || (above == 0 && isOdd(n))) {
        n += 1;
    } else {
        const double below = scaledMinus(magnitude, p, n - 0.5);
        if (below < 0 || (below == 0 && isOdd(n))) n -= 1;
    }
    result = static_cast<std::uint64_t>(n);
    return true;
}

// The integer nearest to scaled when the rounded product alone settles it: a product strictly between
// n - 1/2 and n + 1/2 (the rounded difference keeps its order with 1/2 as well); false otherwise, or when
// outside the method's range. The conversions are signed ones, exact below 2^50 and cheaper.
[[gnu::always_inline]] inline bool roundNear(double scaled, std::uint64_t& result) {
    if (!(scaled < 0x1p50)) return false;
    const auto n = static_cast<std::int64_t>(scaled + 0.5);  // floor: scaled >= 0
    if (!(std::fabs(scaled - static_cast<double>(n)) < 0.5)) return false;
    result = static_cast<std::uint64_t>(n);
    return true;
}

// magnitude * 10^p rounded to the nearest integer, ties to even, given scaled = scaledBy(magnitude, p);
// false when outside the method's range.
bool roundScaled(double magnitude, int p, double scaled, std::uint64_t& result) {
    if (roundNear(scaled, result)) return true;
    if (!(scaled < 0x1p50)) return false;
    return settleHalf(magnitude, p, static_cast<double>(static_cast<std::int64_t>(scaled + 0.5)), result);
}

// "00" to "99": digits are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<std::size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<std::size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Writes the lowest count decimal digits of x so that they end at end; returns their start.
template <typename Unsigned>
char* digitsBefore(char* end, Unsigned x, int count) {
    for (; count >= 2; count -= 2) {
        const auto pair = static_cast<std::size_t>(x % 100);
        x /= 100;
        end -= 2;
        end[0] = kDigitPairs[2 * pair];
        end[1] = kDigitPairs[2 * pair + 1];
    }
    if (count == 1) *--end = static_cast<char>('0' + x % 10);
    return end;
}

// The number of decimal digits of x, one for zero.
template <typename Unsigned>
int digitCount(Unsigned x) {
    int n = 1;
    for (; x >= 100; x /= 100) n += 2;
    return x >= 10 ? n + 1 : n;
}

// The fixed field written straight into place from its right end, the digits taken from the rounded
// integer |value| * 10^decimals; false when the value lies outside the fast method's range.
bool fastFixed(char* out, double value, int width, int decimals) {
    if (decimals < 0 || decimals > 9) return false;
    const double magnitude = std::fabs(value);
    std::uint64_t scaled = 0;  // stays zero far below half a unit of the last decimal kept
    if (magnitude >= 1e-12 && !roundScaled(magnitude, decimals, scaledBy(magnitude, decimals), scaled)) return false;
    const auto unit = static_cast<std::uint64_t>(kPowersOfTen[decimals]);
    const std::uint64_t whole = scaled / unit;
    const std::uint64_t fraction = scaled % unit;  // below 10^9
    const int sign = std::signbit(value) ? 1 : 0;
    const int wholeDigits = digitCount(whole);
    const int point = decimals > 0 ? 1 : 0;
    // The zero before the point is optional: it gives way when only it is in the way.
    const bool dropZero = whole == 0 && point == 1 && sign + 1 + point + decimals == width + 1;
    const int length = sign + (dropZero ? 0 : wholeDigits) + point + decimals;
    if (length > width) {
        std::fill_n(out, width, '*');
        return true;
    }
    char* p = digitsBefore(out + width, static_cast<std::uint32_t>(fraction), decimals);
    if (point == 1) *--p = '.';
    if (!dropZero) {
        p = whole < (std::uint64_t{1} << 32) ? digitsBefore(p, static_cast<std::uint32_t>(whole), wholeDigits)
                                             : digitsBefore(p, whole, wholeDigits);
    }
    if (sign == 1) *--p = '-';
    return true;
}

// The fixed field with a decimal count known at compile time, the common forms of the reports (2 and
// 4 decimals): the same method as fastFixed with the divisions by the unit and the digit loops of the
// fraction made constant, for the values the rounded product settles alone; false for any other
// (a product on a half, or not finite, or too large), which the general path takes.
template <int Decimals>
[[gnu::always_inline]] inline bool fastFixedOf(char* out, double value, int width) {
    static_assert(Decimals == 2 || Decimals == 4);
    constexpr std::uint64_t unit = Decimals == 2 ? 100 : 10000;
    const double magnitude = std::fabs(value);
    std::uint64_t scaled = 0;  // zero rounds to itself
    if (!roundNear(magnitude * kPowersOfTen[Decimals], scaled)) return false;
    if (scaled >= 10000 * unit) return false;  // whole parts of five digits or more go the general way
    const auto whole = static_cast<std::uint32_t>(scaled / unit);
    const auto fraction = static_cast<std::uint32_t>(scaled - whole * unit);
    const int sign = value < 0 ? 1 : 0;
    const int wholeDigits = whole < 100 ? (whole < 10 ? 1 : 2) : (whole < 1000 ? 3 : 4);
    // The zero before the point is optional: it gives way when only it is in the way.
    const bool dropZero = whole == 0 && sign + 1 + Decimals == width;
    const int length = sign + (dropZero ? 0 : wholeDigits) + 1 + Decimals;
    if (length > width) [[unlikely]] {
        std::fill_n(out, width, '*');
        return true;
    }
    char* p = out + width - Decimals;
    if constexpr (Decimals == 2) {
        std::memcpy(p, &kDigitPairs[2 * fraction], 2);
    } else {
        std::memcpy(p, &kDigitPairs[2 * (fraction / 100)], 2);
        std::memcpy(p + 2, &kDigitPairs[2 * (fraction % 100)], 2);
    }
    *--p = '.';
    if (!dropZero) {
        p -= wholeDigits;
        const std::uint32_t high = whole / 100;  // the digits before the last two
        char* last = p + wholeDigits - 2;        // where the last two digits go
        if (wholeDigits == 1) {
            *p = static_cast<char>('0' + whole);
        } else {
            std::memcpy(last, &kDigitPairs[2 * (whole - high * 100)], 2);
            if (wholeDigits == 3) *p = static_cast<char>('0' + high);
            if (wholeDigits == 4) std::memcpy(p, &kDigitPairs[2 * high], 2);
        }
    }
    // The sign, or the blank already there: no branch on the sign of the value.
    if (p > out) p[-1] = static_cast<char>(' ' + sign * ('-' - ' '));
    return true;
}

// floor(e * log10(2)) in integers, exact or one off for |e| < 1000.
int floorLog10Pow2(int e) { return (e * 78913) >> 18; }

// The five significant digits and the decimal exponent of a finite non-zero value, rounded like
// std::to_chars in scientific notation with 4 decimals; false outside the fast method's range.
// floor(log10(2^e)) <= floor(log10(magnitude)) <= floor(log10(2^e)) + 1 for 2^e <= magnitude < 2^(e+1),
// so the estimate is right or one too low. The rounded product places the value among the five-digit
// integers; only a product exactly on either end of [10^4, 10^5) leaves the exact sign to decide.
// Exact = false: only the values the rounded products settle alone, for a lean common path.
template <bool Exact>
[[gnu::always_inline]] inline bool fastScientific(double magnitude, std::uint64_t& digits, int& exponent) {
    if (!(magnitude >= 1e-17 && magnitude < 1e25)) return false;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;  // a normal double: 2^e <= magnitude
    int k = floorLog10Pow2(binaryExponent);
    double scaled = scaledBy(magnitude, 4 - k);  // |4 - k| <= 22 over the range above
    if (scaled >= 100000.0) {
        if (scaled == 100000.0 && (!Exact || scaledMinus(magnitude, 4 - k, 100000.0) < 0)) {
            if (!Exact) return false;
        } else {
            ++k;  // the estimate was one too low
            scaled = scaledBy(magnitude, 4 - k);
            if (scaled >= 100000.0) return false;  // cannot happen; left to the general conversion
        }
    }
    if (scaled <= 10000.0 && (scaled < 10000.0 || !Exact || scaledMinus(magnitude, 4 - k, 10000.0) < 0)) return false;
    std::uint64_t q = 0;
    if (Exact ? !roundScaled(magnitude, 4 - k, scaled, q) : !roundNear(scaled, q)) return false;
    if (q == 100000) {  // the rounding carried into a new digit
        q = 10000;
        ++k;
    }
    digits = q;
    exponent = k;
    return true;
}

// The five significant digits and the exponent of std::to_chars's scientific form "d.dddde+dd".
void slowScientific(double value, std::uint64_t& digits, int& exponent) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 4);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    digits = 0;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] != '.') digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
}

// Any fixed field: the fast method where it applies, else the general conversion.
[[gnu::noinline]] char* generalFixed(char* out, double value, int width, int decimals) {
    if (!std::isfinite(value)) return writeNonFinite(out, value, width);
    if (value == 0.0) value = 0.0;  // a negative zero prints without its sign
    if (fastFixed(out, value, width, decimals)) return out + width;
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (res.ec != std::errc()) return std::fill_n(out, static_cast<std::size_t>(width), '*');
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    // The zero before the point is optional: drop it when only it is in the way.
    if (static_cast<int>(text.size()) == width + 1) {
        const bool negative = text.front() == '-';
        const std::size_t digit = negative ? 1 : 0;
        if (text.size() > digit + 1 && text[digit] == '0' && text[digit + 1] == '.') {
            if (negative) *out++ = '-';
            return std::copy(text.begin() + static_cast<std::ptrdiff_t>(digit) + 1, text.end(), out);
        }
    }
    return writeRightAligned(out, text, width);
}

// Any scientific field, by the exact method where it applies, else the general conversion.
[[gnu::noinline]] char* generalScientific(char* out, double value) {
    if (!std::isfinite(value)) return writeNonFinite(out, value, kScientificWidth);
    constexpr std::string_view zero = "  0.0000E+00";
    if (value == 0.0) return std::copy_n(zero.data(), kScientificWidth, out);  // zero, of either sign
    // Correctly rounded decimal digits "ddddd" and exponent of the double itself.
    std::uint64_t digits = 0;
    int exponent = 0;
    if (!fastScientific<true>(std::fabs(value), digits, exponent)) slowScientific(value, digits, exponent);
    // A magnitude that rounds below 1.0000E-99 has no two-digit exponent, and the field shows nothing
    // closer to zero than zero itself: such a value (the round-off of a zero, say) is written as zero.
    if (exponent < -99) return std::copy_n(zero.data(), kScientificWidth, out);

    // Written from the right: the exponent, the mantissa, the sign, then blanks.
    char* const end = out + kScientificWidth;
    char* p = end;
    const int magnitude = std::abs(exponent);
    if (magnitude > 999) return std::fill_n(out, static_cast<std::size_t>(kScientificWidth), '*');
    p -= 2;
    std::memcpy(p, &kDigitPairs[2 * static_cast<std::size_t>(magnitude % 100)], 2);
    if (magnitude > 99) *--p = static_cast<char>('0' + magnitude / 100);
    *--p = exponent < 0 ? '-' : '+';
    if (magnitude <= 99) *--p = 'E';
    const auto mantissa = static_cast<std::uint32_t>(digits);
    const std::uint32_t decimals = mantissa % 10000;
    p -= 4;
    std::copy_n(&kDigitPairs[2 * (decimals / 100)], 2, p);
    std::copy_n(&kDigitPairs[2 * (decimals % 100)], 2, p + 2);
    *--p = '.';
    *--p = static_cast<char>('0' + mantissa / 10000);
    if (value < 0) *--p = '-';
    return end;
}

}  // namespace

namespace {

[[gnu::always_inline]] inline char* fixedFieldAt(char* out, double value, int width, int decimals) {
    // The common forms first; a value they do not take (not finite, or too large) goes on below.
    if (decimals == 4) {
        if (fastFixedOf<4>(out, value, width)) [[likely]]
            return out + width;
    } else if (decimals == 2) {
        if (fastFixedOf<2>(out, value, width)) [[likely]]
            return out + width;
    }
    return generalFixed(out, value, width, decimals);
}

[[gnu::always_inline]] inline char* scientificFieldAt(char* out, double value);

}  // namespace

char* writeFixed(char* out, double value, int width, int decimals) { return fixedFieldAt(out, value, width, decimals); }

char* writeInteger(char* out, long long value, int width) {
    if (value >= 0 && value < 10) {  // a single digit, always in its field
        out[width - 1] = static_cast<char>('0' + value);
        return out + width;
    }
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return writeRightAligned(out, std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), width);
}

namespace {

[[gnu::always_inline]] inline char* scientificFieldAt(char* out, double value) {
    const double magnitude = std::fabs(value);
    std::uint64_t digits = 0;
    int exponent = 0;
    if (!fastScientific<false>(magnitude, digits, exponent)) [[unlikely]]
        return generalScientific(out, value);
    // Written from the right: the exponent, the mantissa, the sign; the blanks before are in place.
    char* const end = out + kScientificWidth;
    char* p = end - 4;
    std::memcpy(p, exponent < 0 ? "E-" : "E+", 2);
    std::memcpy(p + 2, &kDigitPairs[2 * static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)], 2);
    const auto mantissa = static_cast<std::uint32_t>(digits);
    const std::uint32_t lead = mantissa / 10000;
    const std::uint32_t decimals = mantissa - lead * 10000;
    p -= 6;
    p[0] = static_cast<char>('0' + lead);
    p[1] = '.';
    std::memcpy(p + 2, &kDigitPairs[2 * (decimals / 100)], 2);
    std::memcpy(p + 4, &kDigitPairs[2 * (decimals % 100)], 2);
    p[-1] = value < 0 ? '-' : ' ';  // the sign, or the blank already there
    return end;
}

}  // namespace

char* writeScientific(char* out, double value) { return scientificFieldAt(out, value); }

namespace {

// An integer field from a value, rounded half away from zero as llround does.
void writeRoundedInteger(char* field, double v, int width) {
    if (std::fabs(v) < 0x1p52) {
        const auto whole = static_cast<long long>(v);
        const double part = v - static_cast<double>(whole);  // exact below 2^52
        writeInteger(field, whole + (part >= 0.5) - (part <= -0.5), width);
    } else if (std::isfinite(v) && std::fabs(v) < 1e18) {
        writeInteger(field, std::llround(v), width);
    } else {
        std::fill_n(field, width, '*');
    }
}

// Whether write(field) fills a field of the given width with something other than asterisks.
template <typename Write>
bool writtenWithoutAsterisks(int width, Write write) {
    char small[32];
    std::string large;
    char* field = small;
    if (width > static_cast<int>(sizeof small)) {
        large.resize(static_cast<std::size_t>(width));
        field = large.data();
    }
    std::fill_n(field, width, ' ');
    write(field);
    return field[0] != '*';
}

}  // namespace

void writeFields(char* row, const FieldSlot* slots, std::size_t slotCount, const double* values, std::size_t count) {
    for (std::size_t i = 0; i < slotCount; ++i) {
        const FieldSlot& slot = slots[i];
        const auto at = static_cast<std::size_t>(slot.value);
        const double v = at < count ? values[at] : 0.0;
        char* const field = row + slot.offset;
        switch (slot.kind) {
            case FieldSlot::Kind::Fixed:
                fixedFieldAt(field, v, slot.width, slot.decimals);
                break;
            case FieldSlot::Kind::Scientific:
                scientificFieldAt(field, v);
                break;
            case FieldSlot::Kind::Integer:
                writeRoundedInteger(field, v, slot.width);
                break;
        }
    }
}

namespace {

// The tests of the common values, made in place; the rare others are written out and looked at.
// Fixed: the digits before the point with room for a sign; a value below the largest of them rounds
// to a number of that many digits at most.
[[gnu::always_inline]] inline bool fixedSurelyHolds(double value, int width, int decimals) {
    const int whole = width - decimals - 2;
    return decimals > 0 && whole >= 1 && whole <= kMaxPower && std::fabs(value) < kPowersOfTen[whole] - 1.0;
}

// Scientific: every value of this range rounds to an exponent of -99 to 99, or is written as zero
// (0.0000E+00) when it is zero or rounds below 1.0000E-99. The comparison fails for NaN.
[[gnu::always_inline]] inline bool scientificSurelyHolds(double value) { return std::fabs(value) < 9.9999e99; }

[[gnu::noinline]] bool fixedWrittenHolds(double value, int width, int decimals) {
    if (!std::isfinite(value)) return false;
    return writtenWithoutAsterisks(width, [&](char* field) { writeFixed(field, value, width, decimals); });
}

[[gnu::noinline]] bool scientificWrittenHolds(double value) {
    if (!std::isfinite(value)) return false;
    char field[kScientificWidth];
    std::fill_n(field, kScientificWidth, ' ');
    writeScientific(field, value);
    return field[kScientificWidth - 4] == 'E';  // "d.ddddE+dd": a two-digit exponent after its letter
}

[[gnu::always_inline]] inline bool integerHolds(double value, int width) {
    if (!std::isfinite(value)) return false;
    // Rounded half away from zero, the value keeps within width digits, or width - 1 and its sign
    // (10^n - 1/2 is exact).
    if (width >= 1 && width <= 15)
        return value >= 0 ? value < kPowersOfTen[width] - 0.5 : -value < kPowersOfTen[width - 1] - 0.5;
    return writtenWithoutAsterisks(width, [&](char* field) { writeRoundedInteger(field, value, width); });
}

[[gnu::always_inline]] inline bool holds(const FieldSlot& slot, double value) {
    switch (slot.kind) {
        case FieldSlot::Kind::Fixed:
            return fixedSurelyHolds(value, slot.width, slot.decimals) ||
                   fixedWrittenHolds(value, slot.width, slot.decimals);
        case FieldSlot::Kind::Scientific:
            return scientificSurelyHolds(value) || scientificWrittenHolds(value);
        case FieldSlot::Kind::Integer:
            return integerHolds(value, slot.width);
    }
    return false;
}

}  // namespace

bool fixedFieldHolds(double value, int width, int decimals) {
    return fixedSurelyHolds(value, width, decimals) || fixedWrittenHolds(value, width, decimals);
}

bool integerFieldHolds(double value, int width) { return integerHolds(value, width); }

bool scientificFieldHolds(double value) { return scientificSurelyHolds(value) || scientificWrittenHolds(value); }

bool fieldHolds(const FieldSlot& slot, double value) { return holds(slot, value); }

int firstValueNotHeld(const FieldSlot* slots, std::size_t slotCount, const double* values, std::size_t count) {
    int first = -1;
    for (std::size_t i = 0; i < slotCount; ++i) {
        const FieldSlot& slot = slots[i];
        const auto at = static_cast<std::size_t>(slot.value);
        if (holds(slot, at < count ? values[at] : 0.0)) continue;
        if (first < 0 || slot.value < first) first = slot.value;
    }
    return first;
}

FieldChecks::FieldChecks(const FieldSlot* slots, std::size_t slotCount, int first, int end) {
    for (std::size_t i = 0; i < slotCount; ++i)
        if (slots[i].value >= first && slots[i].value < end) slots_.push_back(slots[i]);
    for (const FieldSlot& slot : slots_) places_ = std::max(places_, static_cast<std::size_t>(slot.value) + 1);
    for (const FieldSlot& slot : slots_) {
        const int whole = slot.width - slot.decimals - 2;
        if (slot.kind == FieldSlot::Kind::Scientific) {
            scientific_.push_back(slot.value);
        } else if (slot.kind == FieldSlot::Kind::Fixed && slot.decimals > 0 && whole >= 1 && whole <= kMaxPower) {
            fixed_.push_back(slot.value);
            fixedBound_.push_back(kPowersOfTen[whole] - 1.0);  // as fixedSurelyHolds
        } else {
            others_.push_back(slot);
        }
    }
}

int FieldChecks::firstValueNotHeld(const double* values, std::size_t count) const {
    // The common values pass these tests, made without a branch per value, when the row has all the
    // values its fields show.
    if (count >= places_) [[likely]] {
        bool sure = true;
        for (const int place : scientific_) sure &= scientificSurelyHolds(values[place]);
        for (std::size_t k = 0; k < fixed_.size(); ++k) sure &= std::fabs(values[fixed_[k]]) < fixedBound_[k];
        for (const FieldSlot& slot : others_) sure &= holds(slot, values[slot.value]);
        if (sure) [[likely]]
            return -1;
    }
    return torvi::firstValueNotHeld(slots_.data(), slots_.size(), values, count);
}

namespace {

// Appends a field of the given width written by write(char*).
template <typename Write>
void appendField(std::string& out, int width, Write write) {
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(width), ' ');
    write(out.data() + at);
}

}  // namespace

void appendFixed(std::string& out, double value, int width, int decimals) {
    appendField(out, width, [&](char* p) { writeFixed(p, value, width, decimals); });
}

void appendInteger(std::string& out, long long value, int width) {
    appendField(out, width, [&](char* p) { writeInteger(p, value, width); });
}

void appendScientific(std::string& out, double value) {
    appendField(out, kScientificWidth, [&](char* p) { writeScientific(p, value); });
}

std::string fixedField(double value, int width, int decimals) {
    std::string s;
    appendFixed(s, value, width, decimals);
    return s;
}

std::string integerField(long long value, int width) {
    std::string s;
    appendInteger(s, value, width);
    return s;
}

std::string scientificField(double value) {
    std::string s;
    appendScientific(s, value);
    return s;
}

}  // namespace torvi
