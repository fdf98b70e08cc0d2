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

// The texts of the table, in its order, named by what each is. "Mpa" and "Kgf" name the two forms of a
// heading whose units follow the unit system (kgf/cm2 for unit system 1, MPa for the others).
enum class ReportText {
    // The layer profile that opens both reports.
    LayerProfileTitle,  // "====  LAYER PROFILE ===="
    LayerHeadingMpa,    // the layer table's head
    LayerHeadingKgf,
    BottomLayerRow,  // layer number, modulus, Poisson ratio
    LayerRow,        // the same, then thickness and slip rate
    // A per-load cylindrical table, which no report writes.
    HorizontalLoadTitle,
    LoadCentre,
    CylindricalHeading,
    CylindricalRow,
    VerticalLoadTitle,
    // The results file's block of result rows: its title (one load, or the totals of several), its head
    // and its rows; the two rows have the same layout.
    ResultsTitle,  // "===== ANALYTICAL RESULTS ====="
    ResultHeadingMpa,
    ResultHeadingKgf,
    CylindricalStrainHeadingMpa,  // a per-load cylindrical stress and strain table's head, never written
    CylindricalStrainHeadingKgf,
    ResultRow,         // a row of the totals, and of one load in unit system 1
    OneLoadResultRow,  // a row of one load in the other unit systems
    // The point block of the principal-values file.
    PointTitle,    // "POINT OF MEASUREMENT"
    PointHeading,  // X, Y, Z over (cm)
    PointRow,
    PrincipalTitle,  // "PRINCIPAL STRESS AND STRAINS AND THEIR  DIRECTION COSINES"
    PrincipalHeadingMpa,
    PrincipalRow,  // k, stress, strain, three direction cosines
    PrincipalHeadingKgf,
    ShearTitle,  // "MAXIMUM VALUES AND DIRECTION COSINES OF SHEAR STRESSES ..."
    ShearHeadingMpa,
    ShearRow,  // the principal row's fields, then the normal stress and its direction cosines
    ShearHeadingKgf,
    // The totals' title, two more heads never written, and the point block's strain energy.
    TotalsTitle,  // "====  TOTAL STRESS AND DISPLACEMENT RESULTS  ===="
    TotalCylindricalStrainHeadingMpa,
    TotalCylindricalStrainHeadingKgf,
    StrainEnergyRow,  // "STRAIN ENERGY : " and its value
};

inline constexpr int kReportTextCount = static_cast<int>(ReportText::StrainEnergyRow) + 1;

struct ReportTexts {
    int language = 0;  // 1 or 2 when filled; 0 when the language number was neither
    std::array<ReportLayout, kReportTextCount> texts;

    bool filled() const { return language == 1 || language == 2; }
    const ReportLayout& text(ReportText which) const { return texts[static_cast<std::size_t>(which)]; }
    ReportLayout& text(ReportText which) { return texts[static_cast<std::size_t>(which)]; }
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
