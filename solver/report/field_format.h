// Fixed-column number fields of the result reports, in the manner of Fortran edit descriptors:
//   fixed       Fw.d   right-aligned, d decimals, a zero before the point when there is room
//   integer     Iw     right-aligned decimal digits
//   scientific  12 columns, one non-zero digit before the point, 4 decimals, "E+dd"; a three-digit
//               exponent drops the letter E ("1.0000+100")
// A value that does not fit fills its whole field with asterisks. Formatting never uses the locale.
#pragma once

#include <string>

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

// Convenience forms returning the field alone.
std::string fixedField(double value, int width, int decimals);
std::string integerField(long long value, int width);
std::string scientificField(double value);

}  // namespace torvi
