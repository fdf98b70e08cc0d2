// Speed of the hand-made number writers and readers beside the standard library's conversions that
// give the same bytes and values (protocol/README.md lists the number rules and where each is used):
//   1. the report's result row (3 fixed fields of 2 decimals, 15 scientific fields, as writeFields
//      writes them) beside std::to_chars and a right-aligned copy into the same fields;
//   2. the quick read of the results file's numbers (scanShortDecimal) beside std::from_chars;
//   3. the CSV grid file's numbers written from their digits (writeShortDecimal) beside
//      writeGeneralNumber, which rounds the double through std::to_chars.
// Each pair is checked to give the same bytes or values before it is timed (a difference is printed
// and the program ends with status 1). The values are those of a result row: coordinates within 300 cm,
// results of magnitude 1e-8 to 10 of either sign.
//
//   build/bench/number_format_bench [rows, default 200000]
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "bench/fastest_seconds.h"
#include "frontend/graphics/grid_run/short_decimal.h"
#include "frontend/shell/grid_editor/grid_numbers.h"
#include "solver/report/field_format.h"

namespace {

constexpr int kCoordinates = 3;
constexpr int kResults = 15;
constexpr int kRowValues = kCoordinates + kResults;
constexpr int kCoordinateWidth = 9;
constexpr int kCoordinateDecimals = 2;
constexpr int kRowWidth = kCoordinates * (kCoordinateWidth + 1) + kResults * torvi::kScientificWidth;

using torvi::bench::fastestSeconds;

std::vector<double> rowValues(std::size_t rows) {
    std::mt19937_64 random(20240601);
    std::uniform_real_distribution<double> coordinate(-300.0, 300.0), exponent(-8.0, 1.0), unit(0.0, 1.0);
    std::vector<double> values;
    values.reserve(rows * kRowValues);
    for (std::size_t r = 0; r < rows; ++r) {
        for (int i = 0; i < kCoordinates; ++i) values.push_back(coordinate(random));
        for (int i = 0; i < kResults; ++i) {
            const double magnitude = std::pow(10.0, exponent(random));
            values.push_back(unit(random) < 0.5 ? -magnitude : magnitude);
        }
    }
    return values;
}

// The result row's fields: X, Y, Z with a blank after each, then the scientific fields.
std::vector<torvi::FieldSlot> rowSlots() {
    std::vector<torvi::FieldSlot> slots;
    int offset = 0;
    for (int i = 0; i < kRowValues; ++i) {
        const bool coordinate = i < kCoordinates;
        torvi::FieldSlot slot;
        slot.kind = coordinate ? torvi::FieldSlot::Kind::Fixed : torvi::FieldSlot::Kind::Scientific;
        slot.offset = offset;
        slot.width = coordinate ? kCoordinateWidth : torvi::kScientificWidth;
        slot.decimals = coordinate ? kCoordinateDecimals : 0;
        slot.value = i;
        slots.push_back(slot);
        offset += coordinate ? kCoordinateWidth + 1 : torvi::kScientificWidth;
    }
    return slots;
}

// The same fields through std::to_chars: right-aligned over the blanks, "e" written "E". Enough for
// these values (no asterisks, no three-digit exponent, no zero to drop before the point).
void writeRowWithToChars(char* row, const double* values) {
    char text[64];
    char* field = row;
    for (int i = 0; i < kRowValues; ++i) {
        const bool coordinate = i < kCoordinates;
        const auto result =
            coordinate
                ? std::to_chars(text, text + sizeof text, values[i], std::chars_format::fixed, kCoordinateDecimals)
                : std::to_chars(text, text + sizeof text, values[i], std::chars_format::scientific, 4);
        const auto length = static_cast<std::size_t>(result.ptr - text);
        if (!coordinate) *std::find(text, result.ptr, 'e') = 'E';
        const int width = coordinate ? kCoordinateWidth : torvi::kScientificWidth;
        std::memcpy(field + width - length, text, length);
        field += coordinate ? width + 1 : width;
    }
}

// The blank-separated numbers of the written rows.
std::vector<std::string_view> tokensOf(const std::string& text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\n')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\n') ++i;
        if (i > start) tokens.push_back(std::string_view(text).substr(start, i - start));
    }
    return tokens;
}

bool fail(const char* what, std::size_t at) {
    std::printf("%s differ at %zu\n", what, at);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const std::size_t rows = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 200000;
    constexpr int kRuns = 5;
    const std::vector<double> values = rowValues(rows);
    const std::vector<torvi::FieldSlot> slots = rowSlots();

    // 1. The result rows.
    std::string handMade(rows * (kRowWidth + 1), ' '), standard(rows * (kRowWidth + 1), ' ');
    const auto writeHandMade = [&] {
        for (std::size_t r = 0; r < rows; ++r)
            torvi::writeFields(handMade.data() + r * (kRowWidth + 1), slots.data(), slots.size(),
                               values.data() + r * kRowValues, kRowValues);
    };
    const auto writeStandard = [&] {
        for (std::size_t r = 0; r < rows; ++r)
            writeRowWithToChars(standard.data() + r * (kRowWidth + 1), values.data() + r * kRowValues);
    };
    writeHandMade();
    writeStandard();
    for (std::size_t r = 0; r < rows; ++r) {
        handMade[r * (kRowWidth + 1) + kRowWidth] = '\n';
        standard[r * (kRowWidth + 1) + kRowWidth] = '\n';
    }
    if (handMade != standard) {
        const auto at = std::mismatch(handMade.begin(), handMade.end(), standard.begin()).first - handMade.begin();
        return fail("report rows", static_cast<std::size_t>(at)), 1;
    }
    const double fieldCount = static_cast<double>(rows) * kRowValues;
    const double fieldsHandMade = fastestSeconds(kRuns, writeHandMade) / fieldCount * 1e9;
    const double fieldsStandard = fastestSeconds(kRuns, writeStandard) / fieldCount * 1e9;
    std::printf("report fields (writeFields)       %6.1f ns per field, std::to_chars %6.1f ns: %.1fx\n", fieldsHandMade,
                fieldsStandard, fieldsStandard / fieldsHandMade);

    // 2. The quick read of the rows' numbers.
    const std::vector<std::string_view> tokens = tokensOf(handMade);
    std::vector<double> quick(tokens.size()), general(tokens.size());
    std::vector<torvi::graphics::ShortDecimal> digits(tokens.size());
    const auto readQuick = [&] {
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const char* const first = tokens[i].data();
            torvi::graphics::scanShortDecimal(first, first + tokens[i].size(), &quick[i], &digits[i]);
        }
    };
    const auto readGeneral = [&] {
        for (std::size_t i = 0; i < tokens.size(); ++i)
            std::from_chars(tokens[i].data(), tokens[i].data() + tokens[i].size(), general[i]);
    };
    readQuick();
    readGeneral();
    for (std::size_t i = 0; i < tokens.size(); ++i)
        if (!digits[i].known() || quick[i] != general[i]) return fail("read values", i), 1;
    const double count = static_cast<double>(tokens.size());
    const double readHandMade = fastestSeconds(kRuns, readQuick) / count * 1e9;
    const double readStandard = fastestSeconds(kRuns, readGeneral) / count * 1e9;
    const auto readValues = [&] {
        for (std::size_t i = 0; i < tokens.size(); ++i)
            torvi::graphics::readShortDecimal(tokens[i].data(), tokens[i].data() + tokens[i].size(), quick[i]);
    };
    const double readValuesOnly = fastestSeconds(kRuns, readValues) / count * 1e9;
    std::printf(
        "results read (scanShortDecimal)   %6.1f ns per number with its digits, %.1f ns the value alone "
        "(readShortDecimal); std::from_chars %6.1f ns: %.1fx, %.1fx\n",
        readHandMade, readValuesOnly, readStandard, readStandard / readHandMade, readStandard / readValuesOnly);

    // 3. The CSV grid file's numbers.
    std::string fromDigits(tokens.size() * torvi::kGeneralNumberRoom, ' '), fromDouble = fromDigits;
    const auto writeDigits = [&] {
        for (std::size_t i = 0; i < tokens.size(); ++i)
            torvi::graphics::writeShortDecimal(fromDigits.data() + i * torvi::kGeneralNumberRoom, digits[i]);
    };
    const auto writeDoubles = [&] {
        for (std::size_t i = 0; i < tokens.size(); ++i)
            torvi::writeGeneralNumber(fromDouble.data() + i * torvi::kGeneralNumberRoom, quick[i]);
    };
    writeDigits();
    writeDoubles();
    if (fromDigits != fromDouble) return fail("written numbers", 0), 1;
    const double writeHandMadeNs = fastestSeconds(kRuns, writeDigits) / count * 1e9;
    const double writeStandardNs = fastestSeconds(kRuns, writeDoubles) / count * 1e9;
    std::printf("CSV numbers (writeShortDecimal)   %6.1f ns per number, writeGeneralNumber %6.1f ns: %.1fx\n",
                writeHandMadeNs, writeStandardNs, writeStandardNs / writeHandMadeNs);
    return 0;
}
