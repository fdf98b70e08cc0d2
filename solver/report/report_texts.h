// The report text table: 32 line layouts per language (1 Japanese, 2 English), each a sequence of
// literal words, runs of blanks, number fields and line breaks. Japanese words are held in code page
// 932 bytes, and every column of a layout counts bytes.
#pragma once

#include "solver/report/field_format.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace torvi {

// A number field of a layout: where it starts in the layout's bytes, and its form.
using LayoutField = FieldSlot;

// A layout as it is written: all its bytes, line ends included, with blanks where the number fields
// go, and the fields, each naming its value by its place in the order the values come. Writing a row is
// one copy of the bytes and the fields written over their blanks, form by form (the fields are kept
// sorted by their form, so that the writing does not switch between forms at every field). A layout
// never built is empty and writes an empty line.
struct ReportLayout {
    std::string frame;
    std::vector<LayoutField> fields;

    bool empty() const { return frame.empty(); }
};

inline constexpr int kReportTextCount = 32;

struct ReportTexts {
    int language = 0;                                  // 1 or 2 when filled; 0 when the language number was neither
    std::array<ReportLayout, kReportTextCount> texts;  // texts[n - 1] is text n

    bool filled() const { return language == 1 || language == 2; }
    const ReportLayout& text(int n) const { return texts.at(static_cast<std::size_t>(n - 1)); }
};

// Fills the table of the given language; any other number leaves every text empty.
ReportTexts reportTexts(int language);

// Writes one layout with its number fields filled in order from values (integer fields take the value
// rounded to the nearest whole number; fields past the values take 0). Each line ends in CR LF.
void renderLayout(std::string& out, const ReportLayout& layout, std::initializer_list<double> values = {});
void renderLayout(std::string& out, const ReportLayout& layout, const double* values, std::size_t count);

// The layouts one after the other as one layout, written in one piece: renderLayout of the whole gives
// the same bytes as renderLayout of each part with its own values in turn. A null part is a blank record.
ReportLayout joinLayouts(std::initializer_list<const ReportLayout*> parts);

// A blank record: one blank and CR LF.
void appendBlankRecord(std::string& out);

}  // namespace torvi
