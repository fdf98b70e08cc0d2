// Fixed-column number fields of the result reports, in the manner of Fortran edit descriptors:
//   fixed       Fw.d   right-aligned, d decimals, a zero before the point when there is room
//   integer     Iw     right-aligned decimal digits
//   scientific  12 columns, one non-zero digit before the point, 4 decimals, "E+dd"; a three-digit
//               exponent drops the letter E ("1.0000+100"); zero, and a value that rounds below
//               1.0000E-99, is written "0.0000E+00"
// A value that does not fit fills its whole field with asterisks. Formatting never uses the locale.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace torvi {

// Appends the field to out.
void appendFixed(std::string& out, double value, int width, int decimals);
void appendInteger(std::string& out, long long value, int width);
void appendScientific(std::string& out, double value);  // always 12 columns

inline constexpr int kScientificWidth = 12;

// Writes the field in place over the width blanks at out (width at least 1), leaving the blanks that
// pad it on the left as they are; returns the end of the field.
char* writeFixed(char* out, double value, int width, int decimals);
char* writeInteger(char* out, long long value, int width);
char* writeScientific(char* out, double value);

// A number field at its place in a row of text: where it starts, its form, width and decimals, and
// which of the row's values it shows.
struct FieldSlot {
    enum class Kind { Fixed, Integer, Scientific };
    Kind kind = Kind::Fixed;
    int offset = 0;    // byte offset from the start of the row
    int width = 0;     // Scientific is always 12
    int decimals = 0;  // Fixed: decimals
    int value = 0;     // index of its value
};

// Writes the field of each slot over its blanks in row, each slot showing values[slot.value] (0 when
// that is past count; integer fields take the value rounded to the nearest whole number, halves away
// from zero). The slots may come in any order: fields of one form one after the other write fastest.
// The fixed and scientific fields are written by hand, with the digits std::to_chars gives: on a result
// row about 7 times faster than std::to_chars into the same fields (15 against 110 ns a field,
// build/bench/number_format_bench).
void writeFields(char* row, const FieldSlot* slots, std::size_t slotCount, const double* values, std::size_t count);

// Whether a field shows the value as a number that reads back as that value (to the field's digits):
// not asterisks, not the name of a value that is not finite, and in a scientific field an exponent of
// two digits (a three-digit exponent drops the letter E, and no reader takes such a field back). A value
// too small for a two-digit exponent is held: it is written, and read back, as zero.
bool fixedFieldHolds(double value, int width, int decimals);
bool integerFieldHolds(double value, int width);  // the value rounded as writeFields rounds it
bool scientificFieldHolds(double value);
bool fieldHolds(const FieldSlot& slot, double value);

// The lowest value index among the slots whose fields do not hold their values (as writeFields would
// write them), or -1 when every field holds its value.
int firstValueNotHeld(const FieldSlot* slots, std::size_t slotCount, const double* values, std::size_t count);

// The same answer for the fields of one row that show the values of places first to end - 1,
// checked row after row: the common values are tested first, all of them without a branch per value,
// and only a row with a value outside those tests is looked at field by field.
class FieldChecks {
public:
    FieldChecks() = default;
    FieldChecks(const FieldSlot* slots, std::size_t slotCount, int first, int end);
    int firstValueNotHeld(const double* values, std::size_t count) const;

private:
    std::vector<FieldSlot> slots_;
    std::size_t places_ = 0;          // one more than the highest value place of the fields
    std::vector<int> scientific_;     // value places of the scientific fields
    std::vector<int> fixed_;          // value places of the fixed fields with decimals and room for a digit
    std::vector<double> fixedBound_;  // the magnitude below which each of those surely holds
    std::vector<FieldSlot> others_;   // tested one by one
};

// Convenience forms returning the field alone.
std::string fixedField(double value, int width, int decimals);
std::string integerField(long long value, int width);
std::string scientificField(double value);

}  // namespace torvi
